/*
 * Pins the formulas and constants of the game settings to written-out values: REXP by level and
 * tier, conversion between cash and gold, upgrade ratios, the player colours, and a sample of
 * integer and float constants. The tests mostly walk tables of cases and name the failing case in
 * the message. Formulas are also tried below zero and at the limits of int. A constant sampled
 * here cannot change without its row, and the formula cases may have to follow.
 */
#include "app/GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Tarvex {
namespace {

TEST(GameSettingsTest, REXPFollowsLevelAndTier) {
    struct Case {
        int level, tier, rexp;
    };
    // The rows fit 100 x (level + 1) x (tier + 1): level 10 at tier 2 gives 100 x 11 x 3 = 3300,
    // and level 50 at tier 5 gives 100 x 51 x 6 = 30600. Both inputs start at 0, so the lowest
    // result is 100 and not 0.
    const Case cases[] = {
        {0, 0, 100}, {1, 0, 200}, {10, 0, 1100}, {10, 2, 3300}, {0, 1, 200}, {49, 5, 30000}, {50, 5, 30600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameSettings::GetREXP(c.level, c.tier), c.rexp) << c.level << "/" << c.tier;
    }
}

TEST(GameSettingsTest, REXPOfCorruptedLevelsDoesNotWrap) {
    // Adding one to this level would already overflow an int, so the result has to stop at the
    // limit.
    EXPECT_EQ(GameSettings::GetREXP(INT_MAX, GameSettings::MaxTierLevel), INT_MAX);
    // The lower end stops in the same way, and a negative level keeps its sign instead of being
    // raised to 0.
    EXPECT_EQ(GameSettings::GetREXP(INT_MIN, 0), INT_MIN);
}

TEST(GameSettingsTest, CashToGoldTruncatesTowardZero) {
    struct Case {
        int cash, gold;
    };
    // One gold costs 50 cash and the rest is dropped: 120 gives 2. Negative amounts tell
    // truncation from rounding down: -75 / 50 is -1.5 and must become -1, not -2, and -49 becomes
    // 0.
    const Case cases[] = {{0, 0}, {49, 0}, {50, 1}, {120, 2}, {3000, 60}, {-49, 0}, {-75, -1}, {-100, -2}};
    for (const auto& c : cases) EXPECT_EQ(GameSettings::GetCashToGold(c.cash), c.gold) << c.cash;
}

TEST(GameSettingsTest, CashToGoldWithMinimum) {
    // 10 cash converts to 0 gold, which the minimum lifts to 3.
    EXPECT_EQ(GameSettings::GetCashToGold(10, 3), 3);
    EXPECT_EQ(GameSettings::GetCashToGold(500, 3), 10);
    // 150 / 50 is exactly the minimum, the border where both sides agree.
    EXPECT_EQ(GameSettings::GetCashToGold(150, 3), 3);
    // A minimum of 0 also turns a negative result, here -10, into 0.
    EXPECT_EQ(GameSettings::GetCashToGold(-500, 0), 0);
}

TEST(GameSettingsTest, GoldToCash) {
    EXPECT_EQ(GameSettings::GetGoldToCash(0), 0);
    EXPECT_EQ(GameSettings::GetGoldToCash(2), 100);
    EXPECT_EQ(GameSettings::GetGoldToCash(-3), -150);
    // The way there and back is exact only for multiples of 50: 1000 becomes 20 and then 1000
    // again, whereas 120 would come back as 100.
    EXPECT_EQ(GameSettings::GetGoldToCash(GameSettings::GetCashToGold(1000)), 1000);
    // Multiplying by 50 leaves the range of int, so the result is held at the limit; the next line
    // checks the negative side.
    EXPECT_EQ(GameSettings::GetGoldToCash(INT_MAX), INT_MAX);
    EXPECT_EQ(GameSettings::GetGoldToCash(INT_MIN), INT_MIN);
}

TEST(GameSettingsTest, UpgradeRatioPerTrack) {
    struct Case {
        WeaponUpgradeType type;
        float ratio;
    };
    // Lists the six tracks, which are all values of the enumeration except None. PenetrationPower
    // is the odd one out with a whole 1.0, so a single ratio shared by all tracks would fail.
    const Case cases[] = {
        {WeaponUpgradeType::Accuracy, 0.05f},
        {WeaponUpgradeType::Damage, 0.05f},
        {WeaponUpgradeType::Range, 0.05f},
        {WeaponUpgradeType::PenetrationPower, 1.0f},
        {WeaponUpgradeType::PenetrationDamageFallOff, 0.05f},
        {WeaponUpgradeType::ReloadSpeed, 0.05f},
    };
    // The float comparison allows a few units in the last place, as values such as 0.05 have no
    // exact binary form.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GameSettings::GetUpgradeRatio(c.type), c.ratio);
}

TEST(GameSettingsTest, UpgradeRatioRefusesOtherValues) {
    struct Case {
        WeaponUpgradeType type;
        const char* message;
    };
    // A value with a name is reported by that name, and a number without one is printed as digits.
    // 7 and -1 lie just outside the defined range, and None is refused although it is defined.
    const Case cases[] = {
        {WeaponUpgradeType::None, "Invalid WeaponUpgradeType: None"},
        {static_cast<WeaponUpgradeType>(7), "Invalid WeaponUpgradeType: 7"},
        {static_cast<WeaponUpgradeType>(-1), "Invalid WeaponUpgradeType: -1"},
    };
    for (const auto& c : cases) {
        // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
        try {
            GameSettings::GetUpgradeRatio(c.type);
            // Reached only if the call returned. An exception of another type is not caught here
            // and fails the test through the framework.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::invalid_argument& e) {
            // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(GameSettingsTest, PlayerColours) {
    // An assertion that ends the test, because the lines below index up to entry 29.
    ASSERT_EQ(GameSettings::PlayerColors.size(), 30u);
    EXPECT_EQ(GameSettings::PlayerColors[0], "#FF4947");
    EXPECT_EQ(GameSettings::PlayerColors[9], "#21C55B");
    EXPECT_EQ(GameSettings::PlayerColors[18], "#FFAA64");
    // The default colour is itself an entry of the list, so changing one of the two requires
    // changing the other.
    EXPECT_EQ(GameSettings::PlayerColors[19], GameSettings::PlayerDefaultColor);
    EXPECT_EQ(GameSettings::PlayerColors[29], "#000000");
    EXPECT_EQ(GameSettings::PlayerDefaultColor, "#FF821C");
    for (auto colour : GameSettings::PlayerColors) {
        // A hash sign and six further characters, the form "#RRGGBB".
        EXPECT_EQ(colour.size(), 7u) << colour;
        EXPECT_EQ(colour[0], '#') << colour;
        // Counts each colour in the whole list; finding it exactly once, itself, rules out
        // duplicates, so two entries never look the same.
        EXPECT_EQ(std::count(GameSettings::PlayerColors.begin(), GameSettings::PlayerColors.end(), colour), 1)
            << colour;
    }
}

// A sample across every group of the table, with the exact type of each value.
TEST(GameSettingsTest, SpotCheckedIntegers) {
    struct Case {
        const char* name;
        int actual, expected;
    };
    // decltype of a constexpr member includes the const, so the expected type must have it too.
    static_assert(std::is_same_v<decltype(GameSettings::MaxPerkLevel), const int>);
    // Brace initialisation refuses to turn a float into the int member, so a constant that became
    // a float stops the build at its row. Some values recur in the formula tests: 100 is the REXP
    // at level 0 and tier 0, 50 and 5 are the inputs of its last case, and a GoldPerCash of 50
    // matches the conversion rate.
    const Case cases[] = {
        {"InitialPerkREXP", GameSettings::InitialPerkREXP, 100},
        {"MaxPerkLevel", GameSettings::MaxPerkLevel, 50},
        {"MaxTierLevel", GameSettings::MaxTierLevel, 5},
        {"Tier5DodgeBonus", GameSettings::Tier5DodgeBonus, 10},
        {"PrivilegeJuggernautDamageIgnoreChance", GameSettings::PrivilegeJuggernautDamageIgnoreChance, 30},
        {"PrivilegeMachineGunnerMaxGauge", GameSettings::PrivilegeMachineGunnerMaxGauge, 20},
        {"PrivilegeDemolitionPenetrationBonus", GameSettings::PrivilegeDemolitionPenetrationBonus, 10},
        {"PrivilegeTechnicianArmorRepairOnSentryDead", GameSettings::PrivilegeTechnicianArmorRepairOnSentryDead, 50},
        {"MaxSkillLevel", GameSettings::MaxSkillLevel, 10},
        {"BaseSkillCost", GameSettings::BaseSkillCost, 50},
        {"GoldPerCash", GameSettings::GoldPerCash, 50},
        {"LevelUpCashReward", GameSettings::LevelUpCashReward, 20},
        {"TutorialRewardCash", GameSettings::TutorialRewardCash, 600},
        {"TutorialRewardExp", GameSettings::TutorialRewardExp, 200},
        {"ItemBandageHealItems", GameSettings::ItemBandageHealItems, 6},
        {"ItemMedkitHealItems", GameSettings::ItemMedkitHealItems, 2},
        {"PerkGunslingerStoppingPowerBonusValue", GameSettings::PerkGunslingerStoppingPowerBonusValue, 15},
        {"PerkAssaultReconDodgeBonusValue", GameSettings::PerkAssaultReconDodgeBonusValue, 30},
        {"PerkFieldMedicExtraGrenadeBonusValue", GameSettings::PerkFieldMedicExtraGrenadeBonusValue, 6},
        {"AbilityDelayedResponseBonusValue", GameSettings::AbilityDelayedResponseBonusValue, 10},
        {"CharacterUpgradeGoldOnlyLevel", GameSettings::CharacterUpgradeGoldOnlyLevel, 8},
        {"CharacterGadgetMoreStoppingPowerBonusValue", GameSettings::CharacterGadgetMoreStoppingPowerBonusValue, 5},
        {"GadgetAmmoAPPenetrationBonusValue", GameSettings::GadgetAmmoAPPenetrationBonusValue, 5},
        {"GadgetAmmoShotgunExplosivePenetrationBonusValue",
         GameSettings::GadgetAmmoShotgunExplosivePenetrationBonusValue, 3},
        {"MaxWeaponUpgradeLevel", GameSettings::MaxWeaponUpgradeLevel, 5},
        {"LimitedSaleCheck", GameSettings::LimitedSaleCheck, 5},
        {"WatchAdsCash", GameSettings::WatchAdsCash, 100},
        {"WatchAdsGold", GameSettings::WatchAdsGold, 1},
        {"TripleCashRewardChance", GameSettings::TripleCashRewardChance, 20},
        {"ShareRewardCash", GameSettings::ShareRewardCash, 100},
        {"AskingReviewPoint", GameSettings::AskingReviewPoint, 3},
        {"MaxCCU", GameSettings::MaxCCU, 500},
    };
    // Uses EXPECT, so one run lists all rows that differ.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(GameSettingsTest, SpotCheckedFloats) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // The table below would accept an int constant without complaint, because a constant that fits
    // a float exactly converts silently. The exact types are therefore asserted for a few members,
    // including one that must remain an int.
    static_assert(std::is_same_v<decltype(GameSettings::Tier3DamageBonus), const float>);
    static_assert(std::is_same_v<decltype(GameSettings::PerkShotgunnerExtraHealthBonusValue), const float>);
    static_assert(std::is_same_v<decltype(GameSettings::CharacterGadgetHealthRegenerationBonusValue), const int>);
    // Expected values carry the f suffix to match the float members; a double constant such as
    // 0.15 would otherwise pass through an extra conversion.
    const Case cases[] = {
        {"Tier3DamageBonus", GameSettings::Tier3DamageBonus, 0.15f},
        {"Tier4ReloadBonus", GameSettings::Tier4ReloadBonus, 0.15f},
        {"PrivilegeJuggernautHealthBonus", GameSettings::PrivilegeJuggernautHealthBonus, 0.4f},
        {"PrivilegeMarksmanDamageBonus", GameSettings::PrivilegeMarksmanDamageBonus, 1.0f},
        {"PrivilegeTechnicianSentryRedeployTimeBonus", GameSettings::PrivilegeTechnicianSentryRedeployTimeBonus, 0.5f},
        {"AIAttackDistance", GameSettings::AIAttackDistance, 7.5f},
        {"AIPredelayTimeToAttack", GameSettings::AIPredelayTimeToAttack, 0.5f},
        {"AIATAttackDistance", GameSettings::AIATAttackDistance, 10.0f},
        {"MaximumAccuracy", GameSettings::MaximumAccuracy, 0.75f},
        {"MaxRange", GameSettings::MaxRange, 20.0f},
        {"ItemMedkitHealAmount", GameSettings::ItemMedkitHealAmount, 125.0f},
        {"PerkGunslingerFireRateBonusValue", GameSettings::PerkGunslingerFireRateBonusValue, 0.0075f},
        {"PerkJuggernautMaxDamageTakenValue", GameSettings::PerkJuggernautMaxDamageTakenValue, 25.0f},
        {"PerkSpecialistMoveSpeedBonusValue", GameSettings::PerkSpecialistMoveSpeedBonusValue, 0.0025f},
        {"PerkPyromaniacFlameDamageReductionValue", GameSettings::PerkPyromaniacFlameDamageReductionValue, 0.9f},
        {"PerkTechnicianSentryExtraHealthBonusValue", GameSettings::PerkTechnicianSentryExtraHealthBonusValue, 20.0f},
        {"PerkFieldMedicExtraMedBonusValue", GameSettings::PerkFieldMedicExtraMedBonusValue, 4.0f},
        {"PerkSupportAmmoBoxReflenishTimeBonusValue", GameSettings::PerkSupportAmmoBoxReflenishTimeBonusValue, 0.01f},
        {"AbilityReactiveArmorDamage", GameSettings::AbilityReactiveArmorDamage, 1000.0f},
        {"AbilityReactiveArmorExplosionRadius", GameSettings::AbilityReactiveArmorExplosionRadius, 17.5f},
        {"CharacterGadgetFlameProtectionBurnProtectionBonusValue",
         GameSettings::CharacterGadgetFlameProtectionBurnProtectionBonusValue, 0.25f},
        {"GadgetBipodLMGReloadPeneltyValue", GameSettings::GadgetBipodLMGReloadPeneltyValue, 0.15f},
        {"GadgetBipodSniperRifleReloadPeneltyValue", GameSettings::GadgetBipodSniperRifleReloadPeneltyValue, 0.15f},
        {"GadgetBipodDMRReloadPeneltyValue", GameSettings::GadgetBipodDMRReloadPeneltyValue, 0.15f},
        {"GadgetReflexSightRangePenaltyValue", GameSettings::GadgetReflexSightRangePenaltyValue, 0.5f},
        {"GadgetAmmoHEExplosionRadiusBonusValue", GameSettings::GadgetAmmoHEExplosionRadiusBonusValue, 0.6f},
        {"GadgetHighCapacityFuelTankReloadPenaltyValue",
         GameSettings::GadgetHighCapacityFuelTankReloadPenaltyValue, 0.25f},
        {"GrenadeHEExplosionRadius", GameSettings::GrenadeHEExplosionRadius, 15.0f},
        {"GrenadeFlashbangExplosionRadius", GameSettings::GrenadeFlashbangExplosionRadius, 12.5f},
        {"GrenadeAntiTankMineDamage", GameSettings::GrenadeAntiTankMineDamage, 3000.0f},
        {"GrenadeNanoHealingGrenadeHealAmount", GameSettings::GrenadeNanoHealingGrenadeHealAmount, 75.0f},
        {"ExplosiveObstacleDamageMultiplier", GameSettings::ExplosiveObstacleDamageMultiplier, 5.0f},
        {"ExplosiveVehicleDamageMultiplier", GameSettings::ExplosiveVehicleDamageMultiplier, 2.0f},
        {"BulletObstacleDamageMultipleyer", GameSettings::BulletObstacleDamageMultipleyer, 0.25f},
        {"BulletVehicleDamageMultipler", GameSettings::BulletVehicleDamageMultipler, 0.5f},
        {"RewardBoostStep", GameSettings::RewardBoostStep, 0.05f},
        {"MaxRewardBoost", GameSettings::MaxRewardBoost, 0.2f},
    };
    // Allows for rounding in the last places, so a constant may be written as an expression and
    // still match its row.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

} // namespace
} // namespace Tarvex
