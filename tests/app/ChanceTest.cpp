/*
 * Checks Chance::Simulate at its certain outcomes and then statistically, seeding the generator
 * first so that each run draws the same sequence.
 */
#include "app/Chance.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

using Tarvex::Chance;

namespace {

TEST(ChanceTest, PercentageBoundsAlwaysOrNeverPass) {
    Engine::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(Chance::Simulate(0));
        ASSERT_TRUE(Chance::Simulate(100));
        ASSERT_FALSE(Chance::Simulate(-5));
        ASSERT_TRUE(Chance::Simulate(10, 20, 20));  // every draw is below the exclusive end
        // A pass mark equal to the lower bound leaves no draw below it.
        ASSERT_FALSE(Chance::Simulate(10, 20, 10));
    }
}

TEST(ChanceTest, PassIsTheShareOfTheRangeBelowIt) {
    Engine::Random::Seed(11);
    int passed = 0;
    constexpr int kRolls = 10000;
    for (int i = 0; i < kRolls; ++i)
        if (Chance::Simulate(25)) ++passed;
    EXPECT_NEAR(passed, kRolls / 4, kRolls / 25);
    // The upper end is exclusive: 19 of 20 draws from [0, 20) are below 19.
    passed = 0;
    for (int i = 0; i < kRolls; ++i)
        if (Chance::Simulate(0, 20, 19)) ++passed;
    // Expects 9500, give or take 200. Were 20 drawable as well, the share would be 19 of 21, about
    // 9048, and fail.
    EXPECT_NEAR(passed, kRolls * 19 / 20, kRolls / 50);
    EXPECT_LT(passed, kRolls);
}

} // namespace
