#pragma once
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/PerkType.h"

namespace Tarvex {

// What a finished battle hands to the result scene.
struct GameResultData {
    GameMode gameMode = GameMode::None;
    Tarvex::Difficulty difficulty = Tarvex::Difficulty::Easy;
    bool cleared = false;  // the battle was won
    int kills = 0;
    int carnages = 0;  // enemies killed by an explosion at close range
    int rewardCash = 0;
    int extraCash = 0;
    int rewardEXP = 0;
    int extraEXP = 0;
    PerkType perkType = PerkType::Gunslinger;
    // The perk's state before the battle's EXP was added.
    int perkLevel = 0;
    int perkEXP = 0;
    int perkTier = 0;
    // The battle's play time split into hours (0-23), minutes and seconds.
    int playHours = 0;
    int playMinutes = 0;
    int playSeconds = 0;
    std::vector<std::string> unlockedContent;  // in the order unlocked

    // Splits a play time in seconds into the three fields.
    void SetPlayTime(double seconds);
};

} // namespace Tarvex
