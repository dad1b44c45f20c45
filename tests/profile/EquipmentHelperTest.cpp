/*
 * Checks which equipment numbers count as carried weapons, and which weapons belong to a perk and
 * in what order. The classification is approached from three sides: the borders of the number
 * ranges, samples between and beyond them, and the enumerators' names. The perk lists are compared
 * with a table of numbers and then run through the same weapon check, so a range that shrinks can
 * fail the perk test too.
 */
#include "profile/EquipmentHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace Tarvex {
namespace {

// Turns a list into plain numbers, so that it can be compared with the tables here and a mismatch
// prints readable values.
std::vector<std::int32_t> Numbers(const std::vector<Equipment>& list) {
    std::vector<std::int32_t> out;
    for (Equipment e : list) out.push_back(static_cast<std::int32_t>(e));
    return out;
}

// Takes a raw number, so borders and gaps can be asked about without an enumerator for them.
bool IsWeapon(std::int32_t n) {
    return EquipmentHelper::IsWeapon(static_cast<Equipment>(n));
}

TEST(EquipmentHelperTest, WeaponRangesAtTheirBorders) {
    struct Range {
        std::int32_t first, last;
    };
    // Both ends are included. For {1200, 1224} the loop wants 1200 and 1224 accepted and 1199 and
    // 1225 refused. The widths of the ranges add up to 296, the count of carried weapons that
    // AgreesWithTheNames arrives at.
    const Range carried[] = {{1, 99},      {1000, 1029}, {1100, 1130}, {1200, 1224}, {1300, 1317},
                             {1400, 1413}, {1500, 1528}, {1600, 1614}, {1900, 1909}, {2000, 2009},
                             {2100, 2103}, {2200, 2205}, {2300, 2304}};
    for (const auto& r : carried) {
        EXPECT_TRUE(IsWeapon(r.first)) << r.first;
        EXPECT_TRUE(IsWeapon(r.last)) << r.last;
        EXPECT_FALSE(IsWeapon(r.first - 1)) << r.first - 1;
        EXPECT_FALSE(IsWeapon(r.last + 1)) << r.last + 1;
    }
}

TEST(EquipmentHelperTest, BattleOnlyAndGadgetWeaponsAreNotCarried) {
    // Zero and a negative number are in the list because a check with an upper limit alone would
    // let them through.
    for (std::int32_t n : {0, 100, 197, 200, 301, 401, 499, 501, 601, 700, 1225, 1700, 1701, 1702, 1703, 1704,
                           1705, 1706, 1707, 1800, 1810, 1830, 1910, 1999, 3000, 10000, 10191, -1}) {
        EXPECT_FALSE(IsWeapon(n)) << n;
    }
}

// Every carried weapon value is a Weapon_ name; the only Weapon_ names outside are the
// two sub-weapons and the turret, vehicle and zombie weapons.
TEST(EquipmentHelperTest, AgreesWithTheNames) {
    std::size_t carried = 0;
    for (Equipment e : Engine::AllEnumValues<Equipment>()) {
        const auto n = static_cast<std::int32_t>(e);
        const bool weaponName = Engine::EnumName(e).starts_with("Weapon_");
        // Ten values: 1225, 1910 and the eight from 1700 to 1707.
        const bool battleOnly = n == 1225 || n == 1910 || (n >= 1700 && n <= 1707);
        // The equality works in both directions: a Weapon_ name left out of the ranges fails, and
        // so does another item whose number falls inside one.
        EXPECT_EQ(EquipmentHelper::IsWeapon(e), weaponName && !battleOnly) << Engine::EnumName(e);
        if (EquipmentHelper::IsWeapon(e)) ++carried;
    }
    EXPECT_EQ(carried, 306u - 10u);
}

TEST(EquipmentHelperTest, PerkWeaponListsInOrder) {
    struct Case {
        const char* perk;
        std::vector<Equipment> (*get)();
        std::vector<std::int32_t> numbers;
    };
    const Case cases[] = {
        {"Rifleman", &EquipmentHelper::GetRiflemanWeapons,
         {40, 41, 42, 43, 44, 45, 49, 50, 51, 54, 55, 56, 57, 1504, 48, 46, 47, 52, 53, 1505, 1512, 1511, 1516, 1522,
          1523, 1524}},
        {"Shotgunner", &EquipmentHelper::GetShotgunnerWeapons, {61, 60, 63, 64, 65, 67, 70, 71, 74, 69, 73, 79, 1906}},
        {"AssaultRecon", &EquipmentHelper::GetAssaultReconWeapons,
         {20, 22, 21, 28, 23, 1100, 24, 25, 29, 31, 30, 33, 1600, 1607}},
        {"MachineGunner", &EquipmentHelper::GetMachineGunnerWeapons,
         {82, 81, 85, 86, 87, 83, 84, 89, 96, 98, 97, 2203, 2204}},
        {"Demolition", &EquipmentHelper::GetDemolitionWeapons, {1300, 1302, 1301, 1400, 1401, 1309, 1412}},
        {"Marksman", &EquipmentHelper::GetMarksmanWeapons,
         {1002, 1003, 1004, 1006, 1007, 1010, 1011, 1000, 1001, 1005, 1008, 1009, 1014, 1015, 1018, 1020, 1026, 1027,
          1028}},
        {"CombatSniper", &EquipmentHelper::GetCombatSniperWeapons, {1202, 1204, 1206, 1201, 1200, 1209, 1214, 1222}},
        {"Pyromaniac", &EquipmentHelper::GetPyromaniacWeapons, {2102, 2101}},
    };
    for (const auto& c : cases) {
        const auto list = c.get();
        // Order counts, for example 1504 between 57 and 48 in the Rifleman list.
        EXPECT_EQ(Numbers(list), c.numbers) << c.perk;
        std::set<Equipment> unique(list.begin(), list.end());
        // A number doubled both in the list and in the table above would pass the comparison; it
        // is caught here.
        EXPECT_EQ(unique.size(), list.size()) << c.perk;
        for (Equipment e : list) EXPECT_TRUE(EquipmentHelper::IsWeapon(e)) << c.perk << " " << Engine::EnumName(e);
    }
}

TEST(EquipmentHelperTest, ListsAreBuiltAfresh) {
    auto first = EquipmentHelper::GetPyromaniacWeapons();
    first[0] = Equipment::None;
    first.push_back(Equipment::Weapon_Glock17);
    const auto second = EquipmentHelper::GetPyromaniacWeapons();
    // The changes made to the first list must not show here, as they would if the calls shared one
    // list.
    EXPECT_EQ(Numbers(second), (std::vector<std::int32_t>{2102, 2101}));
}

} // namespace
} // namespace Tarvex
