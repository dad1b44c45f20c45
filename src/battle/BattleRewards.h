#pragma once
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/GameSpawnSpeed.h"
#include "app/PerkType.h"

namespace Tarvex {

struct PerkData;
struct PlayableContent;
struct PlayerData;

// The sums of the end of a battle, kept apart from the battle controller so
// the tables can be checked on their own.
namespace BattleRewards {

// A float product truncated toward zero, held within the int range (NaN
// gives 0): the one conversion every reward figure goes through.
int Truncate(double value);

struct Input {
    GameMode mode = GameMode::Bodycount;  // the running mode's own value
    bool clear = false;
    int bodycount = 0;
    int clearCash = 0, clearEXP = 0;
    float killCash = 0, killEXP = 0;
    int extraCash = 0, extraEXP = 0;
    Difficulty difficulty = Difficulty::Easy;
    GameLength length = GameLength::Standard;
    int perkBonusEXP = 0;
    bool inStealth = false;
    PerkType perk = PerkType::Gunslinger;
    bool online = false;
    int roomPlayers = 1;
    float boost = 0;
    int collectedCash = 0;
    int richmanLevel = 0;
    int militarySchoolLevel = 0;
    bool veteran = false;
    Equipment hat = Equipment::None;
    Equipment back = Equipment::None;
};

struct Result {
    int cash = 0;
    int exp = 0;
    int extraCash = 0;
    int extraEXP = 0;
};

Result Compute(const Input& in);
// Share of the clear reward by game length.
double ClearLengthFactor(GameLength length);
// The EXP (and cash) share the perk's head and back gear add.
void AddGearBonus(const Input& in, int x, int c, int& xe, int& xc);

// Sets the flags a won battle opens and returns their names in the order
// they were set (flags already set add nothing).
std::vector<std::string> Unlock(PlayableContent& content, GameMode mode, Difficulty difficulty,
                                GameSpawnSpeed spawnSpeed);

// Adds the EXP to the perk and raises its level; returns the level-up cash
// earned (no cash at tier 1 and above) and calls onLevelUp per new level.
int AddPerkEXP(PerkData& perk, int exp, void (*onLevelUp)(int level));

// Kills towards the day's missions, and one battle played.
void CountDailyMissions(PlayerData& profile, int bodycount, bool online);

// Zombie modes count their kills apart.
bool IsZombieKillMode(GameMode mode);

}  // namespace BattleRewards
}  // namespace Tarvex
