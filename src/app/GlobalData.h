#pragma once
#include <memory>
#include <string>

#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/GameResultData.h"
#include "app/GameSpawnSpeed.h"
#include "app/PerkType.h"

namespace Tarvex {

struct PerkData;

// The battle parameters handed from the menus to a battle and back, for the
// run only (never stored).
class GlobalData {
public:
    GlobalData() = delete;

    static Tarvex::Difficulty Difficulty;
    static Tarvex::GameMode GameMode;
    static Tarvex::GameLength GameLength;
    static Tarvex::GameSpawnSpeed GameSpawnSpeed;
    // The profile's own record of the chosen perk class (not a copy); null
    // until the equipment screen chooses one. Kept pointing into the current
    // profile when that is replaced.
    static PerkData* ActivePerk;
    // The last finished battle; null before the first.
    static std::shared_ptr<Tarvex::GameResultData> GameResultData;
    // A battle ended without a kill and so without its result screen; the
    // menus tell the player once.
    static bool UnrewardedBattleEnded;
    // Battles of this run that count towards the reward boost.
    static int GenuineGamePlay;

    // RewardBoostStep per genuine battle, at most MaxRewardBoost.
    static float GetRewardBoost();
    // Throws std::invalid_argument "Invalid Game Mode: <name>" for a value
    // without a battle scene.
    static std::string GetSceneNameByGameMode(Tarvex::GameMode gameMode);
    // The active perk's class, else the one last chosen on this device.
    static PerkType GetCurrentPerkType();

    // Back to the values of a fresh start (tests).
    static void Reset();
};

} // namespace Tarvex
