#pragma once
#include <optional>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/WeaponType.h"
#include "profile/social/Achievement.h"
#include "profile/social/Leaderboard.h"

namespace Tarvex {

struct PerkData;
struct PlayerData;

// Which achievements a battle earns and which board its score goes to.
namespace BattleAchievements {

// What the end of a battle found (filled by the battle controller).
struct AchievementHelperData {
    int LevelupCashReward = 0;
    bool IsStealthMode = false;
    bool IsInStealth = false;
};

// The kill achievements of one hit or explosion.
std::vector<Achievement> ForKills(WeaponType weaponType, int kills);
// The end-of-battle achievements, in the order they are unlocked.
std::vector<Achievement> ForEndOfBattle(const AchievementHelperData& data, const PerkData& perk, GameMode mode,
                                        Difficulty difficulty, bool clear, const PlayerData& profile);
// The board of a mode and difficulty; none (and a logged error) for the
// tutorial, a mode without a board or a difficulty outside Easy..Nightmare.
std::optional<Leaderboard> HighscoreBoard(GameMode mode, Difficulty difficulty);

}  // namespace BattleAchievements
}  // namespace Tarvex
