/*
 * Pins the message that InvalidEnum builds from a kind and an enum value, and that it can be
 * caught as std::invalid_argument by code that does not know the class.
 */
#include "app/InvalidEnum.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/WeaponUpgradeType.h"

namespace Tarvex {
namespace {

TEST(InvalidEnumTest, MessageNamesTheKindAndTheValue) {
    EXPECT_STREQ(InvalidEnum("Difficulty", Difficulty::Nightmare).what(), "Invalid Difficulty: Nightmare");
    EXPECT_STREQ(InvalidEnum("Game Mode", GameMode::None).what(), "Invalid Game Mode: None");
    EXPECT_EQ(InvalidEnumMessage("WeaponUpgradeType", WeaponUpgradeType::None), "Invalid WeaponUpgradeType: None");
}

TEST(InvalidEnumTest, NumberWithoutNameAppearsAsItsDigits) {
    // The kind is free text and need not match the enum: "Perk Type" goes with a Difficulty here.
    EXPECT_STREQ(InvalidEnum("Perk Type", static_cast<Difficulty>(15)).what(), "Invalid Perk Type: 15");
    EXPECT_STREQ(InvalidEnum("Difficulty", static_cast<Difficulty>(-7)).what(), "Invalid Difficulty: -7");
}

TEST(InvalidEnumTest, DefaultKindIsTheTypeName) {
    // With the kind left out the type's own name is used, so there is no space as in "Game Mode"
    // above.
    EXPECT_STREQ(InvalidEnum(GameMode::ShootingRange).what(), "Invalid GameMode: ShootingRange");
}

TEST(InvalidEnumTest, CanBeThrownAndCaughtAsInvalidArgument) {
    auto fail = [] { throw InvalidEnum("Difficulty", Difficulty::Easy); };
    EXPECT_THROW(fail(), std::invalid_argument);
}

} // namespace
} // namespace Tarvex
