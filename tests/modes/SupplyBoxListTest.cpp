// What the phase weapon boxes of the kill-count modes may drop, per perk
// class: the phase's own weapons, the content pack's sidearms, the perk
// class's weapons and, in Bodycount, the sidearms a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
#include "modes/arena/Onslaught.h"
#include "modes/arena/ZombieInvasion.h"
#include "profile/EquipmentHelper.h"

namespace {

using Tarvex::Equipment;
using Tarvex::EquipmentHelper;
using Tarvex::GameMode;
using Tarvex::PerkType;

// Perks without a case here give an empty pool. Technician and Support take that path in the table
// below, which is why their figures have no perk term: 7 + 12 + 12 = 31 and 11 + 12 = 23.
std::vector<Equipment> PerkPool(PerkType perk) {
    switch (perk) {
        case PerkType::Rifleman: return EquipmentHelper::GetRiflemanWeapons();
        case PerkType::Shotgunner: return EquipmentHelper::GetShotgunnerWeapons();
        case PerkType::AssaultRecon: return EquipmentHelper::GetAssaultReconWeapons();
        case PerkType::MachineGunner: return EquipmentHelper::GetMachineGunnerWeapons();
        case PerkType::Demolition: return EquipmentHelper::GetDemolitionWeapons();
        case PerkType::Marksman: return EquipmentHelper::GetMarksmanWeapons();
        case PerkType::CombatSniper: return EquipmentHelper::GetCombatSniperWeapons();
        case PerkType::Pyromaniac: return EquipmentHelper::GetPyromaniacWeapons();
        default: return {};
    }
}

class SupplyBoxList : public ArenaTest::ArenaBattle {
protected:
    // The modes are handed back through their common base, so one loop can check them all. Zombie
    // Invasion is the default branch: a further mode in the table needs its own case here, or it
    // would be loaded as Zombie Invasion.
    Tarvex::ArenaModeBase* LoadMode(GameMode mode) {
        switch (mode) {
            case GameMode::Bodycount: return Load<Tarvex::Bodycount>(mode);
            case GameMode::Onslaught: return Load<Tarvex::Onslaught>(mode);
            default: return Load<Tarvex::ZombieInvasion>(mode);
        }
    }
};

TEST_F(SupplyBoxList, EveryPhaseBoxCarriesThePerkClassWeaponsInListOrder) {
    struct Case {
        GameMode mode;
        int phase;
        PerkType perk;
        // Set on the Bodycount rows only: the sidearms then follow the perk class's weapons a
        // second time.
        bool sidearmsTwice;
        int size;  // 0: not checked as a figure
    };
    // A rifleman's second Bodycount phase: 4 pistols, 12 sidearms, 26 rifles, 12 sidearms.
    const Case cases[] = {
        {GameMode::Bodycount, 1, PerkType::Rifleman, true, 54},
        {GameMode::Bodycount, 5, PerkType::Shotgunner, true, 0},
        {GameMode::Bodycount, 3, PerkType::Marksman, true, 0},
        {GameMode::Bodycount, 2, PerkType::Technician, true, 7 + 12 + 12},
        {GameMode::Onslaught, 1, PerkType::Rifleman, false, 5 + 12 + 26},
        {GameMode::Onslaught, 6, PerkType::MachineGunner, false, 0},
        {GameMode::Onslaught, 4, PerkType::Support, false, 11 + 12},
        {GameMode::ZombieInvasion, 1, PerkType::Rifleman, false, 18 + 12 + 26},
        {GameMode::ZombieInvasion, 2, PerkType::Pyromaniac, false, 0},
        {GameMode::ZombieInvasion, 3, PerkType::CombatSniper, false, 0},
        {GameMode::ZombieInvasion, 3, PerkType::Demolition, false, 0},
        {GameMode::ZombieInvasion, 2, PerkType::AssaultRecon, false, 0},
    };
    const auto& sidearms = Tarvex::ArenaModeBase::ContentPackSidearms();
    // The figures in the table count 12 for each run of sidearms, so another number stops the test
    // before any case is run.
    ASSERT_EQ(sidearms.size(), 12u);
    for (const Case& c : cases) {
        const std::string at = Engine::EnumToString(c.mode) + " phase " + std::to_string(c.phase) + " " +
                               Engine::EnumToString(c.perk);
        // The perk is activated anew for each case, before its mode is loaded and asked for the
        // list, so no case runs under the perk of the one before.
        ActivatePerk(Tarvex::PlayerDataManager::CreatePerkData(c.perk));
        Tarvex::ArenaModeBase* mode = LoadMode(c.mode);
        ASSERT_NE(mode, nullptr) << at;
        // This is the test's own copy, so the inserts below leave the mode's phase data as it was.
        // A phase missing from Phases() throws at at().
        std::vector<Equipment> expected =
            c.mode == GameMode::ZombieInvasion ? Tarvex::ZombieInvasion::BoxWeaponsOfPhase(c.phase)
                                               : mode->Phases().at(c.phase).weapons;
        expected.insert(expected.end(), sidearms.begin(), sidearms.end());
        const std::vector<Equipment> pool = PerkPool(c.perk);
        expected.insert(expected.end(), pool.begin(), pool.end());
        // For the rifleman's Bodycount row the list grows 4, 16, 42 and here to 54.
        if (c.sidearmsTwice) expected.insert(expected.end(), sidearms.begin(), sidearms.end());
        const std::vector<Equipment> list = mode->SupplyWeaponList(c.phase);
        // Vectors compare element by element, so a changed order or a dropped duplicate fails too.
        EXPECT_EQ(list, expected) << at;
        // The expected list is built from the same weapon lists as the game's, so both would
        // follow a change there; the fixed figure notices it.
        if (c.size) {
            EXPECT_EQ(static_cast<int>(list.size()), c.size) << at;
        }
        // An empty pool would be found at the start of the list and prove nothing. Otherwise the
        // pool must appear as one unbroken run, in its own order.
        if (!pool.empty()) {
            EXPECT_TRUE(std::search(list.begin(), list.end(), pool.begin(), pool.end()) != list.end()) << at;
        }
    }
}

}  // namespace
