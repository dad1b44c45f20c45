/*
 * Checks a large equipment enumeration from several sides: its size, the number ranges of its
 * categories, a sample of exact numbers, the numbering rule of character gadgets, and numbers that
 * must stay undefined. The engine's enum table supplies the values and names that the loops walk,
 * and Number turns a value into the integer to compare. The totals depend on one another, so
 * adding a value means updating the overall size, which appears in two tests, and the count of its
 * category.
 */
#include "app/Equipment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvex {
namespace {

// Gives checks and failure messages a plain integer, because a scoped enumeration does not convert
// to one by itself.
std::int32_t Number(Equipment e) {
    return static_cast<std::int32_t>(e);
}

TEST(EquipmentTest, HasExactly480Values) {
    EXPECT_EQ(Engine::AllEnumValues<Equipment>().size(), 480u);
    // Zero is None, so a zero-initialised field holds no equipment.
    EXPECT_EQ(Number(Equipment::None), 0);
}

// Each category owns its ranges, and every value of a range carries the category's prefix.
TEST(EquipmentTest, EveryValueLiesInItsCategoryRanges) {
    // A category owns one or two ranges with both ends included. Where a second range is not
    // needed, -1 to -1 fills its place; it matches nothing, since -1 is not a defined value.
    struct Category {
        std::string_view prefix;
        std::int32_t first1, last1, first2, last2;
        // How many numbers of the ranges are in use, which can be fewer than fit. The first row is
        // full, 19 + 31 = 50, while the gadgets at 100 to 197 and 3000 to 3004 use 46 of 103.
        std::size_t count;
    };
    const Category categories[] = {
        {"Weapon_", 1, 19, 1100, 1130, 50},      // pistol class
        {"Weapon_", 20, 39, 1600, 1614, 35},     // submachine guns
        {"Weapon_", 40, 59, 1500, 1528, 49},     // assault rifles
        {"Weapon_", 60, 79, 1900, 1910, 31},     // shotguns
        {"Weapon_", 80, 99, 2200, 2205, 26},     // machine guns
        {"WeaponGadget_", 100, 197, 3000, 3004, 46},
        {"Armor_", 200, 201, -1, -1, 2},
        {"Med_", 301, 303, -1, -1, 3},
        {"Grenade_", 401, 410, 498, 499, 12},
        {"Hat_", 501, 548, -1, -1, 48},
        {"Back_", 601, 614, -1, -1, 14},
        {"Chest_", 700, 700, -1, -1, 1},
        {"Weapon_", 1000, 1029, -1, -1, 30},     // marksman rifles
        {"Weapon_", 1200, 1225, -1, -1, 26},     // sniper rifles
        {"Weapon_", 1300, 1317, -1, -1, 18},     // grenade launchers
        {"Weapon_", 1400, 1413, -1, -1, 14},     // rocket launchers
        {"Weapon_", 1700, 1707, -1, -1, 8},      // turrets, vehicles, zombies
        {"WeaponGadget_", 1800, 1830, -1, -1, 7},  // under-barrel weapons
        {"Weapon_", 2000, 2009, -1, -1, 10},     // heavy weapons
        {"Weapon_", 2100, 2103, -1, -1, 4},      // flame weapons
        {"Weapon_", 2300, 2304, -1, -1, 5},      // healing weapons
        {"CharacterGadget_", 10000, 10191, -1, -1, 40},
    };
    // Starts at one because None, at 0, lies in no category range and would otherwise be missing
    // from the sum.
    std::size_t placed = 1;  // None
    std::size_t weaponNames = 0;
    for (const auto& category : categories) {
        std::size_t count = 0;
        for (Equipment e : Engine::AllEnumValues<Equipment>()) {
            const auto n = Number(e);
            // The ranges must not overlap: a value matched by two rows is counted twice, and one
            // matched by no row leaves the sum at the end short.
            if ((n >= category.first1 && n <= category.last1) || (n >= category.first2 && n <= category.last2)) {
                ++count;
                // The underscore matters, as it keeps "WeaponGadget_" names from passing as
                // "Weapon_" ones.
                EXPECT_TRUE(Engine::EnumName(e).starts_with(category.prefix)) << Engine::EnumName(e);
            }
        }
        // The first number is printed along with the prefix because many rows share "Weapon_".
        EXPECT_EQ(count, category.count) << category.prefix << category.first1;
        placed += count;
        // An exact comparison, so gadget rows stay out. The first five rows bring 191 and the
        // eight later weapon rows 115, which gives the 306 expected below.
        if (category.prefix == "Weapon_") weaponNames += count;
    }
    // 306 weapons, 53 weapon gadgets, 80 wearable, medical and grenade items, 40 character gadgets
    // and None make 480.
    EXPECT_EQ(placed, 480u);
    EXPECT_EQ(weaponNames, 306u);
}

// Complements the range test, which would not notice two values of one category trading their
// numbers.
TEST(EquipmentTest, SpotCheckedNumbers) {
    struct Case {
        Equipment value;
        std::int32_t number;
        const char* name;
    };
    // Many rows take the first or last number of a range, such as 1, 19, 1100 and 1130 for the
    // first category, so a shift at either end is caught.
    const Case cases[] = {
        {Equipment::Weapon_Glock18C, 1, "Weapon_Glock18C"},
        {Equipment::Weapon_Glock17, 6, "Weapon_Glock17"},
        {Equipment::Weapon_M1911_VWAR, 12, "Weapon_M1911_VWAR"},
        {Equipment::Weapon_Webley, 19, "Weapon_Webley"},
        {Equipment::Weapon_PX4, 1100, "Weapon_PX4"},
        {Equipment::Weapon_TP9, 1130, "Weapon_TP9"},
        {Equipment::Weapon_MP5, 20, "Weapon_MP5"},
        {Equipment::Weapon_PP2000, 39, "Weapon_PP2000"},
        {Equipment::Weapon_TWS9mm, 1614, "Weapon_TWS9mm"},
        {Equipment::Weapon_MK18, 40, "Weapon_MK18"},
        {Equipment::Weapon_9A91, 1501, "Weapon_9A91"},
        {Equipment::Weapon_M16A4, 1528, "Weapon_M16A4"},
        {Equipment::Weapon_BeneliM4, 60, "Weapon_BeneliM4"},
        {Equipment::Weapon_RagingJudge, 1909, "Weapon_RagingJudge"},
        {Equipment::Weapon_M30SubWeapon, 1910, "Weapon_M30SubWeapon"},
        {Equipment::Weapon_MG3, 80, "Weapon_MG3"},
        {Equipment::Weapon_M240, 99, "Weapon_M240"},
        {Equipment::Weapon_StonerLAMG, 2205, "Weapon_StonerLAMG"},
        {Equipment::Weapon_M1Garand, 1000, "Weapon_M1Garand"},
        {Equipment::Weapon_SIG716, 1029, "Weapon_SIG716"},
        {Equipment::Weapon_ElephantGun, 1200, "Weapon_ElephantGun"},
        {Equipment::Weapon_XM500, 1224, "Weapon_XM500"},
        {Equipment::Weapon_CombinationGunSubWeapon, 1225, "Weapon_CombinationGunSubWeapon"},
        {Equipment::Weapon_3GL, 1304, "Weapon_3GL"},
        {Equipment::Weapon_TFL40mm, 1317, "Weapon_TFL40mm"},
        {Equipment::Weapon_M72, 1400, "Weapon_M72"},
        {Equipment::Weapon_RGW60, 1413, "Weapon_RGW60"},
        {Equipment::Weapon_SentryGun, 1700, "Weapon_SentryGun"},
        {Equipment::Weapon_Zombie, 1702, "Weapon_Zombie"},
        {Equipment::Weapon_Technical, 1707, "Weapon_Technical"},
        {Equipment::Weapon_Minigun, 2000, "Weapon_Minigun"},
        {Equipment::Weapon_M242, 2009, "Weapon_M242"},
        {Equipment::Weapon_XM3Flamethrower, 2100, "Weapon_XM3Flamethrower"},
        {Equipment::Weapon_XM1FlameUnit, 2103, "Weapon_XM1FlameUnit"},
        {Equipment::Weapon_M17HDP, 2300, "Weapon_M17HDP"},
        {Equipment::Weapon_HS9HDP, 2304, "Weapon_HS9HDP"},
        {Equipment::WeaponGadget_HologramSight, 100, "WeaponGadget_HologramSight"},
        {Equipment::WeaponGadget_ReflexSight, 112, "WeaponGadget_ReflexSight"},
        {Equipment::WeaponGadget_TightChoke, 124, "WeaponGadget_TightChoke"},
        {Equipment::WeaponGadget_BipodDMR, 134, "WeaponGadget_BipodDMR"},
        {Equipment::WeaponGadget_Magpull, 140, "WeaponGadget_Magpull"},
        {Equipment::WeaponGadget_ShellCarrier, 150, "WeaponGadget_ShellCarrier"},
        {Equipment::WeaponGadget_AmmoShotgunExplosive, 164, "WeaponGadget_AmmoShotgunExplosive"},
        {Equipment::WeaponGadget_AmmoPistolFlame, 173, "WeaponGadget_AmmoPistolFlame"},
        {Equipment::WeaponGadget_AmmoRifleFMJ, 182, "WeaponGadget_AmmoRifleFMJ"},
        {Equipment::WeaponGadget_AmmoRocketFlame, 197, "WeaponGadget_AmmoRocketFlame"},
        {Equipment::WeaponGadget_AmmoBoltFlame, 3000, "WeaponGadget_AmmoBoltFlame"},
        {Equipment::WeaponGadget_AmmoMFAHealingDarts, 3004, "WeaponGadget_AmmoMFAHealingDarts"},
        {Equipment::WeaponGadget_UnderBarrelGrenadeLauncher, 1800, "WeaponGadget_UnderBarrelGrenadeLauncher"},
        {Equipment::WeaponGadget_UnderBarrelShotgun, 1810, "WeaponGadget_UnderBarrelShotgun"},
        {Equipment::WeaponGadget_UnderBarrelSix12, 1820, "WeaponGadget_UnderBarrelSix12"},
        {Equipment::WeaponGadget_UnderBarrelHealingGrenadeLauncher, 1830,
         "WeaponGadget_UnderBarrelHealingGrenadeLauncher"},
        {Equipment::Armor_Helmet, 200, "Armor_Helmet"},
        {Equipment::Armor_BodyArmor, 201, "Armor_BodyArmor"},
        {Equipment::Med_FirstAidKit, 301, "Med_FirstAidKit"},
        {Equipment::Med_Bandage, 303, "Med_Bandage"},
        {Equipment::Grenade_Frag, 401, "Grenade_Frag"},
        {Equipment::Grenade_NanoHealingGrenade, 410, "Grenade_NanoHealingGrenade"},
        {Equipment::Grenade_InfernoExplosion, 498, "Grenade_InfernoExplosion"},
        {Equipment::Grenade_ReactiveArmor, 499, "Grenade_ReactiveArmor"},
        {Equipment::Hat_Cowboy, 501, "Hat_Cowboy"},
        {Equipment::Hat_Sheriff, 520, "Hat_Sheriff"},
        {Equipment::Hat_TitaniumHelmet, 548, "Hat_TitaniumHelmet"},
        {Equipment::Back_WinchesterRifle, 601, "Back_WinchesterRifle"},
        {Equipment::Back_ArcticMilitaryBackpack, 614, "Back_ArcticMilitaryBackpack"},
        {Equipment::Chest_Radio, 700, "Chest_Radio"},
        {Equipment::CharacterGadget_ExtraHealth1, 10000, "CharacterGadget_ExtraHealth1"},
        {Equipment::CharacterGadget_ExtraHealth2, 10001, "CharacterGadget_ExtraHealth2"},
        {Equipment::CharacterGadget_ExtraArmor1, 10010, "CharacterGadget_ExtraArmor1"},
        {Equipment::CharacterGadget_ReconBoots2, 10041, "CharacterGadget_ReconBoots2"},
        {Equipment::CharacterGadget_MoreCriticalHit1, 10110, "CharacterGadget_MoreCriticalHit1"},
        {Equipment::CharacterGadget_ExtraArmorDamageIgnore2, 10171, "CharacterGadget_ExtraArmorDamageIgnore2"},
        {Equipment::CharacterGadget_MoreStoppingPower2, 10191, "CharacterGadget_MoreStoppingPower2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number(c.value), c.number) << c.name;
        // Both directions are checked against the literal from the row, so number, stored name and
        // parser have to agree.
        EXPECT_EQ(Engine::EnumName(c.value), c.name);
        EXPECT_EQ(Engine::EnumParse<Equipment>(c.name), c.value) << c.name;
    }
}

// Character gadgets: 10000 + 10 x kind + (grade - 1); the name ends in the grade.
TEST(EquipmentTest, CharacterGadgetNumberingFollowsKindAndGrade) {
    // Counts the gadgets visited, so the test cannot pass by skipping everything.
    std::size_t seen = 0;
    for (Equipment e : Engine::AllEnumValues<Equipment>()) {
        const auto n = Number(e);
        // Lower numbers belong to the other categories and do not follow this scheme.
        if (n < 10000) continue;
        ++seen;
        const auto name = Engine::EnumName(e);
        // Limits the kind to 0 to 19; the highest sampled number, 10191, is kind 19 in grade 2.
        EXPECT_LT(n, 10200) << name;
        // The last digit holds the grade minus one. 10171 gives 1 + 1 = 2, and its name,
        // CharacterGadget_ExtraArmorDamageIgnore2, ends in that digit.
        const int grade = n % 10 + 1;
        EXPECT_TRUE(grade == 1 || grade == 2) << name;
        EXPECT_EQ(name.back(), static_cast<char>('0' + grade)) << name;
        // Both grades of a kind exist and share the name stem.
        const auto twin = static_cast<Equipment>(grade == 1 ? n + 1 : n - 1);
        // Ends the test if the partner is undefined, because the lines below need its name. For
        // 10000 the partner is 10001, and for 10001 it is 10000.
        ASSERT_TRUE(Engine::IsDefinedEnum(twin)) << name;
        const auto twinName = Engine::EnumName(twin);
        // Drops the grade digit from both names; ExtraHealth1 and ExtraHealth2 must leave the same
        // stem.
        EXPECT_EQ(name.substr(0, name.size() - 1), twinName.substr(0, twinName.size() - 1));
    }
    // Twenty kinds with two grades each. As the bound above allows only kinds 0 to 19, this also
    // means that no kind number is left out.
    EXPECT_EQ(seen, 40u);
}

TEST(EquipmentTest, EveryNameRoundTripsAndUnassignedNumbersHaveNone) {
    for (Equipment e : Engine::AllEnumValues<Equipment>()) {
        // Needs all names to be distinct, since a shared name could parse back to only one of its
        // values.
        EXPECT_EQ(Engine::EnumParse<Equipment>(Engine::EnumName(e)), e) << Number(e);
    }
    // Mostly numbers next to the ends of the ranges, such as 198 and 199 before the armour or 1131
    // after TP9. Others are holes within a range: 1804 and 1811 lie between under-barrel weapons,
    // and 10002 would be a third grade of the first gadget kind.
    for (std::int32_t unassigned : {-1, 198, 199, 202, 300, 304, 411, 497, 500, 549, 600, 615, 701, 1030, 1131, 1226,
                                    1318, 1414, 1529, 1615, 1708, 1804, 1811, 1911, 2010, 2104, 2206, 2305,
                                    3005, 10002, 10192}) {
        EXPECT_FALSE(Engine::IsDefinedEnum(static_cast<Equipment>(unassigned))) << unassigned;
    }
}

} // namespace
} // namespace Tarvex
