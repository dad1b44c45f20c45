/*
 * Checks small rules of the global game state: the reward boost, scene names, the choice of the
 * current perk and the split of a play time. GlobalData is shared by the whole process, so the
 * tests that change it reset it first and last.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "engine/storage/Prefs.h"
#include "profile/PerkData.h"

using namespace Tarvex;

TEST(GlobalData, RewardBoostGrowsByStepsUpToItsCap) {
    GlobalData::Reset();
    // A game adds 0.05 up to the cap of 0.2, reached at 4 games; 7 would give 0.35 and stay at
    // 0.2.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.05f}, {4, 0.2f}, {7, 0.2f}};
    for (auto [played, boost] : cases) {
        GlobalData::GenuineGamePlay = played;
        EXPECT_FLOAT_EQ(GlobalData::GetRewardBoost(), boost) << played;
    }
    GlobalData::Reset();
}

TEST(GlobalData, SceneNamesByModeWithTheirExactSpelling) {
    // The capital S differs from the enumerator, so the scene name cannot be taken from it.
    EXPECT_EQ(GlobalData::GetSceneNameByGameMode(GameMode::Onslaught), "OnSlaught");
    EXPECT_EQ(GlobalData::GetSceneNameByGameMode(GameMode::TrainAssaultZ), "TrainAssaultZ");
    EXPECT_EQ(GlobalData::GetSceneNameByGameMode(GameMode::ShootingRange), "ShootingRange");
    // Caught by hand because the message is checked along with the type.
    try {
        GlobalData::GetSceneNameByGameMode(GameMode::None);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Game Mode: None");
    }
}

TEST(GlobalData, CurrentPerkComesFromTheActivePerkElseTheDevice) {
    GlobalData::Reset();
    Engine::Prefs::DeleteKey("cached_perk");
    EXPECT_EQ(GlobalData::GetCurrentPerkType(), PerkType::Gunslinger);
    PrefsData::SetCachedPerk(PerkType::Technician);
    EXPECT_EQ(GlobalData::GetCurrentPerkType(), PerkType::Technician);
    PerkData perk{PerkType::Support, 1, 0, 0};
    // This points at a local, so the closing Reset comes before perk goes out of scope.
    GlobalData::ActivePerk = &perk;
    EXPECT_EQ(GlobalData::GetCurrentPerkType(), PerkType::Support);
    GlobalData::Reset();
}

TEST(GameResultData, PlayTimeSplitsIntoItsComponents) {
    GameResultData r;
    // The sum is 12307.9 seconds; the fraction is dropped, not rounded, so 7.9 gives 7.
    r.SetPlayTime(3 * 3600 + 25 * 60 + 7.9);
    EXPECT_EQ(r.playHours, 3);
    EXPECT_EQ(r.playMinutes, 25);
    EXPECT_EQ(r.playSeconds, 7);
    // A negative time counts as zero and replaces the parts set before.
    r.SetPlayTime(-5);
    EXPECT_EQ(r.playHours + r.playMinutes + r.playSeconds, 0);
}
