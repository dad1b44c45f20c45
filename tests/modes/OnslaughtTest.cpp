/*
 * Checks the Onslaught mode at two levels: its phase and supply tables are read directly through
 * static calls, while whole battles are run in a loaded scene. The battle tests load the mode,
 * confirm that it exists, add the scripted player where they need one, and then step the fight
 * through a play helper. Conditions that hold only during the fight are gathered by a callback
 * into local counters or flags, which are judged once play returns.
 */
#include <gtest/gtest.h>

#include "battle/InGameUnitManager.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "weapons/WeaponBase.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Onslaught.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::GameLength;
using Tarvex::Onslaught;

TEST(OnslaughtTable, ObjectiveTotalsFollowTheDifficultyThenTheLength) {
    struct Case {
        Difficulty difficulty;
        GameLength length;
        int total;
    };
    // Totals are exact numbers, not ratios: Easy's 154 is 0.7 of Normal's 220, yet Extreme's 384
    // is one short of 1.75 times it (385).
    const Case cases[] = {{Difficulty::Easy, GameLength::Standard, 154},    {Difficulty::Normal, GameLength::Standard, 220},
                          {Difficulty::Hard, GameLength::Standard, 286},    {Difficulty::Extreme, GameLength::Standard, 384},
                          {Difficulty::Nightmare, GameLength::Standard, 440}, {Difficulty::Normal, GameLength::VeryShort, 54}};
    const auto phases = Onslaught::OnslaughtPhases();
    ASSERT_EQ(phases.size(), 7u);
    for (const auto& phase : phases) {
        EXPECT_EQ(phase.armorChance, 100);
        EXPECT_EQ(phase.enemyHP, 100);
    }
    for (const Case& c : cases)
        EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(phases, c.difficulty, c.length), c.total)
            << Engine::EnumToString(c.difficulty) << " " << Engine::EnumToString(c.length);
}

TEST(OnslaughtTable, SupplyCountsPerPhaseAndLength) {
    struct Case {
        GameLength length;
        // Phase p is found at counts[p - 1], so Standard's phase 4 reads counts[3] and expects 3.
        // Phase 0 has no entry.
        int counts[6];  // phase index 1 to 6
    };
    const Case cases[] = {{GameLength::Standard, {1, 1, 2, 3, 4, 5}}, {GameLength::VeryShort, {0, 0, 0, 0, 1, 1}},
                          {GameLength::Short, {0, 0, 1, 1, 2, 2}},    {GameLength::Long, {1, 1, 3, 5, 7, 8}},
                          {GameLength::VeryLong, {2, 2, 5, 7, 10, 12}}};
    for (const Case& c : cases)
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(Onslaught::SupplyCountOfPhase(p, c.length), c.counts[p - 1])
                << Engine::EnumToString(c.length) << " phase " << p;
}

class OnslaughtBattle : public ArenaTest::ArenaBattle {};

TEST_F(OnslaughtBattle, EveryPhaseIsWipedBeforeTheNextAndTheLastWipeClears) {
    Engine::Random::Seed(7);
    Toughen();
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Onslaught>(Tarvex::GameMode::Onslaught);
    ASSERT_TRUE(mode);
    // From cover: the phases, not the fight, are what this battle checks.
    AddScriptedPlayer()->m_TakeCover = true;
    // Each new phase begins with the field clear of the last one's enemies,
    // and every enemy wears armour with a maximum of at least 100.
    int lastPhase = -1, phaseStartsWithLiving = 0, unarmoured = 0;
    const ArenaTest::Outcome o = Play(mode, 400, [&](Tarvex::ArenaModeBase& m) {
        auto& enemies = Tarvex::InGameUnitManager::Instance()->SpawnedEnemies();
        // Starting lastPhase at -1 makes the first call register as a change, and the test for > 0
        // then exempts phase 0, which has no earlier enemies to clear. The list is looked at only
        // on the first call that sees a new phase, so later spawns in that phase don't count.
        if (m.CurrentPhase() != lastPhase) {
            lastPhase = m.CurrentPhase();
            if (lastPhase > 0 && !enemies.empty()) ++phaseStartsWithLiving;
        }
        // An enemy without the armour component counts too, and one enemy is counted again on each
        // call that sees it. The tally is therefore no headcount; only zero has a meaning.
        for (Tarvex::BaseCharacterController* e : enemies)
            if (auto* armor = e->GetGameObject().GetComponent<Tarvex::Armor>(); !armor || armor->MaxValue() < 100)
                ++unarmoured;
    });
    ExpectResult(o, Tarvex::GameMode::Onslaught, true);
    EXPECT_EQ(o.totalToClear, 37);  // 3, 3, 5, 5, 7, 7, 7
    EXPECT_EQ(o.kills, 37);
    EXPECT_EQ(o.phasesStarted, 7);
    EXPECT_EQ(phaseStartsWithLiving, 0);
    EXPECT_EQ(unarmoured, 0);
}

TEST_F(OnslaughtBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Onslaught>(Tarvex::GameMode::Onslaught);
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::Onslaught, false);
    // The loss must come after real fighting, so a player who dies without a kill fails here.
    EXPECT_GE(o.kills, 1);
}

// A gun lying at the soldier's feet is taken when it is worth clearly more
// in a gunfight: a rifle for a sub-machine gun or a belt-fed gun (whose
// five-second change is spent under fire), never the other way.
struct LyingGunCase {
    // Each name serves twice: after "weapons/" it picks the template, and it is compared with
    // WeaponName() to recognise the gun in hand. Both must match.
    const char* held;
    const char* lying;
    bool taken;
};

class OnslaughtLyingGunTest : public ArenaTest::ArenaBattle, public ::testing::WithParamInterface<LyingGunCase> {};

TEST_P(OnslaughtLyingGunTest, TakesAGunThatIsWorthClearlyMoreInAGunfight) {
    const LyingGunCase& c = GetParam();
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Onslaught>(Tarvex::GameMode::Onslaught);
    ASSERT_TRUE(mode);
    Tarvex::PlayerController* soldier = nullptr;
    // Waits up to 90 steps, three simulated seconds, for the player and a second weapon. The
    // assignment inside the condition refreshes the pointer on each pass.
    for (int i = 0; i < 90 && !((soldier = Tarvex::PlayerController::Instance()) && soldier->AltWeapon()); ++i)
        Step(1, 1.0f / 30.0f);
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(soldier->CurrentWeapon(), nullptr);
    // Gives null when the template yields no object or the object has no weapon component, so
    // callers assert on the result.
    const auto gun = [](const std::string& name, Engine::Vector3 at) {
        Engine::GameObject* o = Engine::Templates::Instantiate("weapons/" + name, {at});
        Tarvex::WeaponBase* w = o ? o->GetComponent<Tarvex::WeaponBase>() : nullptr;
        if (w) w->ForceInitialize();
        return w;
    };
    Tarvex::WeaponBase* held = gun(c.held, soldier->GetTransform().Position());
    ASSERT_NE(held, nullptr);
    // The gun in hand is put away for good and the test's one drawn.
    Tarvex::WeaponBase* loadout = soldier->CurrentWeapon();
    // The loadout gun's pointer was taken beforehand, because after the pickup CurrentWeapon() is
    // expected to return the new gun.
    soldier->PickupWeapon(held);
    Engine::Destroy(&loadout->GetGameObject());
    Step(2, 1.0f / 30.0f);
    ASSERT_EQ(soldier->CurrentWeapon(), held);
    // The second gun is created inside the assertion itself, about 0.42 units from the soldier,
    // and before the scripted player is added.
    ASSERT_NE(gun(c.lying, soldier->GetTransform().Position() + Engine::Vector3{0.3f, 0.3f, 0}), nullptr);
    AddScriptedPlayer();
    bool taken = false;
    // The flag latches: once the lying gun has been seen in hand, a later swap back doesn't clear
    // it. Moments with no current weapon are skipped.
    const std::function<void(Tarvex::GameModeBase&)> watch = [&](Tarvex::GameModeBase&) {
        if (const Tarvex::WeaponBase* w = soldier->CurrentWeapon()) taken = taken || w->WeaponName() == c.lying;
    };
    Play(mode, 3, watch);
    EXPECT_EQ(taken, c.taken) << c.held << " in hand, " << c.lying << " lying";
}

// The pairs imply a ranking, WeaponAKS74U over WeaponHK21 over WeaponVZ61, so WeaponHK21 is left
// in one case and taken in another. Two pairs are also run in reverse.
INSTANTIATE_TEST_SUITE_P(Cases, OnslaughtLyingGunTest,
                         ::testing::Values(LyingGunCase{"WeaponMP5", "WeaponAKS74U", true},
                                           LyingGunCase{"WeaponHK21", "WeaponAKS74U", true},
                                           LyingGunCase{"WeaponVZ61", "WeaponHK21", true},
                                           LyingGunCase{"WeaponAKS74U", "WeaponHK21", false},
                                           LyingGunCase{"WeaponAKS74U", "WeaponMP5", false}));

}  // namespace
