/*
 * Compares the static scaling functions of GameModeBase with fixed tables of expected values. Most
 * of them take no difficulty as an argument but read it from GlobalData, some together with the
 * game length or the room set through Net::Testing. A test therefore writes these globals first,
 * then calls the function and checks the number or the exception text. The globals outlive a test,
 * so the fixture has to reset them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GlobalData.h"
#include "battle/GameModeBase.h"
#include "battle/Net.h"
#include "battle/NetTesting.h"

using namespace Tarvex;

namespace {

class DifficultyScalingTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a difficulty or a room of two left by one test can't
    // scale the numbers of the next.
    void TearDown() override {
        GlobalData::Reset();
        Net::Testing::Reset();
    }
};

TEST_F(DifficultyScalingTest, FactorsByDifficulty) {
    struct Row {
        float (*fn)(float);
        float easy, normal, hard, extreme, nightmare;
    };
    const Row rows[] = {
        {&GameModeBase::GetHPWithDifficultyFactor, 0.5f, 0.75f, 1, 2, 2.3f},
        {&GameModeBase::GetAPWithDifficultyFactor, 0.5f, 0.75f, 1, 2, 2.3f},
        {&GameModeBase::GetSpeedWithDifficultyFactor, 0.5f, 0.75f, 1, 1.3f, 1.5f},
        {&GameModeBase::GetVehicleSpeedWithDifficultyFactor, 1, 1, 1, 1.125f, 1.25f},
        {&GameModeBase::GetAttackDistanceWithDifficultyFactor, 0.75f, 0.9f, 1, 1.2f, 1.3f},
        {&GameModeBase::GetPredelayTimeToAttackWithDifficultyFactor, 1.5f, 1.25f, 1, 0.5f, 0.25f},
        {&GameModeBase::GetZombiePredelayTimeToAttackWithDifficultyFactor, 0.75f, 0.75f, 0.5f, 0.25f, 0.15f},
        {&GameModeBase::GetRespawnTimeWithDifficultyFactor, 1, 1, 0.9f, 0.8f, 0.7f},
    };
    // Keeps the same order as the want array below, since one index reads both.
    const Difficulty levels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Extreme,
                                 Difficulty::Nightmare};
    for (const Row& row : rows) {
        const float want[] = {row.easy, row.normal, row.hard, row.extreme, row.nightmare};
        for (int i = 0; i < 5; ++i) {
            GlobalData::Difficulty = levels[i];
            // Factors such as 2.3f have no exact binary form, so 230 is met only within a
            // tolerance. The printed index tells the level: 3 is Extreme.
            EXPECT_NEAR(row.fn(100), 100 * want[i], 1e-3f) << i;
        }
        // None has no factor, so the call must throw instead of handing back an unscaled 100.
        GlobalData::Difficulty = Difficulty::None;
        try {
            row.fn(100);
            // ADD_FAILURE records the failure without throwing, so the remaining rows are still
            // tried.
            ADD_FAILURE() << "no exception for None";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid Difficulty: None");
        }
    }
}

TEST_F(DifficultyScalingTest, HitPointsScaleWithTheRoom) {
    GlobalData::Difficulty = Difficulty::Nightmare;
    Net::Testing::SetRoom(2, 1);
    // Nightmare gives 100 * 2.3 = 230 and the room of two doubles it to 460. In the same way AP
    // goes 10 * 2.3 * 2 = 46.
    EXPECT_FLOAT_EQ(GameModeBase::GetHPWithDifficultyFactor(100), 460);
    EXPECT_FLOAT_EQ(GameModeBase::GetAPWithDifficultyFactor(10), 46);
    // Speeds do not.
    EXPECT_FLOAT_EQ(GameModeBase::GetSpeedWithDifficultyFactor(2), 3);
}

TEST_F(DifficultyScalingTest, SpawnCountsByDifficultyAndLength) {
    struct Case {
        Difficulty d;
        GameLength l;
        int in, want;
    };
    // Difficulty and length act together: from 10, Easy with VeryShort leaves 1 while Nightmare
    // with VeryLong gives 40. The result is a whole number, as in the last case, where 3 becomes
    // 2.
    const Case cases[] = {
        {Difficulty::Easy, GameLength::VeryShort, 10, 1},  {Difficulty::Hard, GameLength::Infinite, 10, 13},
        {Difficulty::Normal, GameLength::Short, 10, 5},    {Difficulty::Extreme, GameLength::Long, 10, 25},
        {Difficulty::Nightmare, GameLength::VeryLong, 10, 40}, {Difficulty::Easy, GameLength::Standard, 3, 2},
    };
    for (const Case& c : cases) {
        GlobalData::Difficulty = c.d;
        GlobalData::GameLength = c.l;
        EXPECT_EQ(GameModeBase::GetSpawnCountWithDifficultyFactor(c.in), c.want)
            << Engine::EnumName(c.d) << " " << Engine::EnumName(c.l);
    }
    // The difficulty is valid here, so the missing length alone must cause the throw.
    GlobalData::Difficulty = Difficulty::Normal;
    GlobalData::GameLength = GameLength::None;
    EXPECT_THROW(GameModeBase::GetSpawnCountWithDifficultyFactor(10), std::invalid_argument);
}

TEST_F(DifficultyScalingTest, MaxSpawnSpecialChanceAndSupplies) {
    GlobalData::Difficulty = Difficulty::Hard;
    EXPECT_EQ(GameModeBase::GetMaxSpawnCountWithDifficultyFactor(3), 3);
    EXPECT_EQ(GameModeBase::GetSpecialUnitSpawnChanceWithDifficultyFactor(), 3);
    GlobalData::Difficulty = Difficulty::Extreme;
    EXPECT_EQ(GameModeBase::GetMaxSpawnCountWithDifficultyFactor(3), 4);
    EXPECT_EQ(GameModeBase::GetSpecialUnitSpawnChanceWithDifficultyFactor(), 10);

    struct Case {
        GameLength l;
        int want;
    };
    // The length is passed in here, not read from the global. Infinite and None leave the base of
    // 3 unchanged, just as Standard does.
    const Case supplies[] = {{GameLength::VeryShort, 0}, {GameLength::Short, 1}, {GameLength::Standard, 3},
                             {GameLength::Long, 5},      {GameLength::VeryLong, 7}, {GameLength::Infinite, 3},
                             {GameLength::None, 3}};
    for (const Case& c : supplies) EXPECT_EQ(GameModeBase::ScaleSupplyCount(3, c.l), c.want) << Engine::EnumName(c.l);
}

TEST_F(DifficultyScalingTest, TeamColours) {
    const Engine::Color ally = GameModeBase::GetUnitColor(UnitTeam::Ally);
    EXPECT_FLOAT_EQ(ally.r, 0);
    EXPECT_FLOAT_EQ(ally.g, 1);
    EXPECT_NEAR(ally.b, 169.0f / 255.0f, 1e-6f);
    EXPECT_EQ(GameModeBase::GetUnitColor(UnitTeam::Enemy), (Engine::Color{0, 0, 0, 1}));
    try {
        // No named team stands behind the 7, so the message has to carry the raw number.
        GameModeBase::GetUnitColor(static_cast<UnitTeam>(7));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Unit Team: 7");
    }
}

}  // namespace
