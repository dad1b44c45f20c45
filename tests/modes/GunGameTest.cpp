/*
 * Checks the two gun game modes in two ways. The table tests call the static phase and ammunition
 * functions directly, with no battle loaded, and compare weapons, kill totals, enemy health and
 * box counts with fixed expectations. The battle tests load a mode into the arena and play it with
 * a scripted player, to a win that samples the soldier's weapon after each change or to a loss.
 * The last one feeds weapon numbers straight to the mode. Random draws are seeded first wherever
 * phases are drawn or a battle is played out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/GunGame.h"
#include "modes/arena/ZombieGunGame.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::Equipment;
using Tarvex::GameLength;
using Tarvex::GunGame;
using Tarvex::GunGameWeaponPools;
using Tarvex::ZombieGunGame;

// Which pool each phase draws from (-1: the fixed weapon).
const int kGunGamePools[] = {-1, 0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5};

TEST(GunGameTable, EveryDrawComesFromItsPhasesPoolAndNoneRepeats) {
    const GunGameWeaponPools initial = GunGameWeaponPools::Initial();
    for (int seed = 1; seed <= 50; ++seed) {
        Engine::Random::Seed(seed);
        for (bool zombies : {false, true}) {
            // Each list is drawn from a fresh set of pools, while the lookup below uses a separate
            // set that no draw has touched.
            GunGameWeaponPools pools = GunGameWeaponPools::Initial();
            const auto phases = zombies ? ZombieGunGame::ZombieGunGamePhases(pools) : GunGame::GunGamePhases(pools);
            ASSERT_EQ(phases.size(), zombies ? 15u : 14u);
            std::set<Equipment> seen;
            for (std::size_t p = 0; p < phases.size(); ++p) {
                ASSERT_EQ(phases[p].weapons.size(), 1u);
                const Equipment w = phases[p].weapons[0];
                EXPECT_TRUE(seen.insert(w).second) << "seed " << seed << " phase " << p;
                // The first and fifteenth phases must be handled before the pool lookup: entry 0
                // of the pool table is -1, and the table ends at index 13, so p == 14, which the
                // zombie list alone reaches, would read past it.
                if (p == 0) EXPECT_EQ(w, Equipment::Weapon_Glock17);
                else if (p == 14) EXPECT_EQ(w, Equipment::Weapon_MG3);
                else {
                    const auto& pool = initial.pools[kGunGamePools[p]];
                    EXPECT_NE(std::find(pool.begin(), pool.end(), w), pool.end()) << "seed " << seed << " phase " << p;
                }
            }
        }
    }
}

TEST(GunGameTable, ObjectiveTotals) {
    GunGameWeaponPools pools = GunGameWeaponPools::Initial();
    const auto gun = GunGame::GunGamePhases(pools);
    EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(gun, Difficulty::Normal, GameLength::Standard), 280);
    EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(gun, Difficulty::Easy, GameLength::VeryShort), 42);
    // Filled anew, since the first list was already drawn from these pools.
    pools = GunGameWeaponPools::Initial();
    const auto zombie = ZombieGunGame::ZombieGunGamePhases(pools);
    EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(zombie, Difficulty::Normal, GameLength::Standard), 500);
    // Health climbs by 20 a phase from 150 and is capped at 300: phase 7 gives 150 + 7 * 20 = 290,
    // and phase 8 would give 310 but stays at 300.
    const float hp[] = {150, 170, 190, 210, 230, 250, 270, 290, 300, 300, 300, 300, 300, 300, 300};
    for (int p = 0; p < 15; ++p) EXPECT_FLOAT_EQ(zombie[p].enemyHP, hp[p]) << p;
}

TEST(GunGameTable, AmmunitionPerPhaseAndLength) {
    struct Case {
        GameLength length;
        bool zombies;
        std::vector<int> counts;
    };
    // From phase 2 on, the plain game's standard count equals the phase index; the very short game
    // has a quarter of it and the very long one two and a half times, rounded down (phase 7: 7, 1
    // and 17). The zombie rows start from the index plus 3, so phase 5 gives 8, or 2 when very
    // short.
    const Case cases[] = {
        {GameLength::Standard, false, {4, 4, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {GameLength::VeryShort, false, {3, 3, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {GameLength::VeryLong, false, {5, 5, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32}},
        {GameLength::Standard, true, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {GameLength::VeryShort, true, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}},
    };
    for (const Case& c : cases)
        for (int p = 0; p < static_cast<int>(c.counts.size()); ++p) {
            const int n = c.zombies ? ZombieGunGame::AmmoCountOfPhase(p, c.length) : GunGame::AmmoCountOfPhase(p, c.length);
            EXPECT_EQ(n, c.counts[p]) << Engine::EnumToString(c.length) << (c.zombies ? " zombies" : "") << " phase " << p;
            // Every count stays within what a drop from the network may ask.
            EXPECT_LE(n, Tarvex::ArenaModeBase::MaxArenaSupplyCount);
        }
    // The last zombie phase meets the limit exactly, so a larger count there needs a larger limit
    // too.
    EXPECT_EQ(ZombieGunGame::AmmoCountOfPhase(14, GameLength::VeryLong), Tarvex::ArenaModeBase::MaxArenaSupplyCount);
}

class GunGameBattle : public ArenaTest::ArenaBattle {
protected:
    // Plays the mode to the clear, noting the soldier's weapon in every phase.
    template <class Mode>
    void WinWithEveryWeapon(Tarvex::GameMode gameMode, int total, int phases) {
        Engine::Random::Seed(7);
        Toughen();
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
        ASSERT_TRUE(mode);
        AddScriptedPlayer();
        // The soldier's weapon one frame after each change of the shared one
        // (later it may pick up what lies on the field).
        std::vector<Equipment> held;
        // Starting from None makes the first phase's weapon count as a change, so it is sampled
        // like the others.
        Equipment shared = Equipment::None;
        bool check = false;
        // Time enough for a soldier that holds a post near one end and
        // waits there for the zombies to walk to it.
        const ArenaTest::Outcome o = Play(mode, 1500, [&](Tarvex::ArenaModeBase& m) {
            const Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
            const Tarvex::WeaponBase* weapon = soldier ? soldier->CurrentWeapon() : nullptr;
            // This stands before the change detection so that a change noted in one call is
            // checked in the next. While the soldier is missing or dead the check stays pending; a
            // second change in that time would merge two samples into one, and the size check at
            // the end would fail.
            if (check && soldier && !soldier->Dead()) {
                check = false;
                held.push_back(weapon ? weapon->EquipmentType() : Equipment::None);
                EXPECT_EQ(held.back(), shared) << "phase " << m.CurrentPhase();
                EXPECT_EQ(held.back(), m.Phases()[m.CurrentPhase()].weapons[0]) << "phase " << m.CurrentPhase();
            }
            // The cast is unchecked, so Mode must be GunGame or a class derived from it.
            const Equipment now = static_cast<GunGame&>(m).CurrentWeapon();
            if (m.CurrentPhase() >= 0 && now != shared) {
                shared = now;
                check = true;
            }
        });
        ExpectResult(o, gameMode, true);
        EXPECT_EQ(o.totalToClear, total);
        EXPECT_EQ(o.kills, total);
        EXPECT_EQ(o.phasesStarted, phases);
        // One sample for each phase, and below, no weapon held twice.
        EXPECT_EQ(static_cast<int>(held.size()), phases);
        EXPECT_EQ(std::set<Equipment>(held.begin(), held.end()).size(), held.size());
    }
};

TEST_F(GunGameBattle, FourteenPhasesEachWithItsOwnWeaponForEveryone) {
    WinWithEveryWeapon<GunGame>(Tarvex::GameMode::GunGame, 42, 14);
}

TEST_F(GunGameBattle, ZombieGunGameFifteenPhasesEndingWithTheMachineGun) {
    WinWithEveryWeapon<ZombieGunGame>(Tarvex::GameMode::ZombieGunGame, 82, 15);
}

// At least one kill is required, so a soldier that falls before fighting does not pass as a proper
// loss.
TEST_F(GunGameBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<GunGame>(Tarvex::GameMode::GunGame);
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::GunGame, false);
    EXPECT_GE(o.kills, 1);
}

TEST_F(GunGameBattle, ZombieGunGameIsLostWhenTheScriptedPlayerDiesAfterAKill) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieGunGame>(Tarvex::GameMode::ZombieGunGame);
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::ZombieGunGame, false);
    EXPECT_GE(o.kills, 1);
}

TEST_F(GunGameBattle, AWeaponWithoutATemplateIsRefusedAndTheSoldierKeepsItsOwn) {
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<GunGame>(Tarvex::GameMode::GunGame);
    ASSERT_TRUE(mode);
    Step(10);
    auto* gun = static_cast<GunGame*>(mode.Get());
    // Zero, a negative, a number far out of range, and a real piece of equipment that is no
    // weapon: each must leave the first phase's Glock in place.
    for (int bad : {0, -5, 999999, static_cast<int>(Equipment::Hat_RiotHelmet)}) {
        gun->SyncWeapon(bad);
        EXPECT_EQ(gun->CurrentWeapon(), Equipment::Weapon_Glock17) << bad;
    }
    // A valid weapon must still get through, which shows that the refusals above depend on the
    // value. No frame is stepped before the reads, so the call itself has to change both of the
    // soldier's weapon slots.
    gun->SyncWeapon(static_cast<int>(Equipment::Weapon_MP5));
    EXPECT_EQ(gun->CurrentWeapon(), Equipment::Weapon_MP5);
    ASSERT_NE(Tarvex::PlayerController::Instance()->CurrentWeapon(), nullptr);
    EXPECT_EQ(Tarvex::PlayerController::Instance()->CurrentWeapon()->EquipmentType(), Equipment::Weapon_MP5);
    ASSERT_NE(Tarvex::PlayerController::Instance()->AltWeapon(), nullptr);
    EXPECT_EQ(Tarvex::PlayerController::Instance()->AltWeapon()->EquipmentType(), Equipment::Weapon_MP5);
}

}  // namespace
