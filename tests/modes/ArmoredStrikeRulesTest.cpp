/*
 * Plays the ticket battle in its authored scene and checks what each event does to tickets,
 * scores, spawns and the outcome. A test first calls Start, which loads the scene, steps it until
 * the battle has begun and marks that moment as the zero from which the spawn timetable is read.
 * From then on game time moves only when the test steps it, at thirty steps to a second, so counts
 * read with no step between them differ only by what the test itself did. Other tests move or kill
 * the soldier and units between steps, then compare the mode's counters with a baseline taken just
 * before. Where bleed or fighting may run on meanwhile, the check is a range instead of an exact
 * number.
 */
#include <gtest/gtest.h>

#include "../bench/FightFingerprint.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "app/ui/Widgets.h"
#include "battle/CapturePoint.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkStream.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/ArmoredStrike.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::ArmoredStrike;
using Tarvex::CaptureState;
using Tarvex::Difficulty;
using Tarvex::UnitTeam;
using Armour = ArmoredStrike::Armour;

// The rules of the ticket battle read off the authored scene as it runs:
// the soldier stands where he is put, units die through their Health.
class ArmoredStrikeRules : public ModeTestSupport::ModeSceneTest {
protected:
    // Returns null when the scene doesn't load, so callers assert on the pointer before they use
    // it. It also returns the mode if the battle hasn't begun within the waiting time, so a
    // non-null result proves only the load.
    ArmoredStrike* Start(Difficulty difficulty = Difficulty::Easy, const char* scene = "ArmoredStrike") {
        // Set before the load, so that code reading the difficulty while the scene starts already
        // sees this value.
        Tarvex::GlobalData::Difficulty = difficulty;
        ArmoredStrike* m = Load<ArmoredStrike>(scene, Tarvex::GameMode::ArmoredStrike);
        if (!m) return nullptr;
        // At most 120 steps of 1/30 s, which is four seconds of game time.
        for (int i = 0; i < 120 && !m->BattleBegun(); ++i) Step(1, 1.0f / 30.0f);
        m_Begun = Engine::Time::GameTime();
        // Enough health to outlast the enemy's fire in long runs, yet far below the 1e8 damage
        // that KillSoldier deals, so he dies only when a test wants it.
        Soldier()->Health()->Initialize(1e6f);
        return m;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static void PutSoldierAt(float x) { Soldier()->GetTransform().SetPosition({x, 0.2f, 0}); }
    // The product is rounded, not cut, so a float that lands just under a whole number doesn't
    // lose a step: 3.5 s is 105 steps, and 120/7 s is 514.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 30)); ++i) StepWithScreens();
    }
    double SinceBegin() const { return Engine::Time::GameTime() - m_Begun; }
    // Every living unit of a side whose name starts with `name`.
    static std::vector<Tarvex::BaseCharacterController*> Living(UnitTeam team, const std::string& name) {
        std::vector<Tarvex::BaseCharacterController*> out;
        for (auto* u : Tarvex::InGameUnitManager::Instance()->GetSpawnedUnits(team)) {
            // The soldier is listed among the units of his side, so he is left out here; killing
            // him goes through KillSoldier instead.
            if (!u || dynamic_cast<Tarvex::PlayerController*>(u)) continue;
            if (u->GetGameObject().GetComponent<Tarvex::Health>()->Dead()) continue;
            // With start position 0, rfind can match only at the beginning of the name, which
            // makes this a prefix test. An empty `name` would match every unit.
            if (u->GetGameObject().Name().rfind(name, 0) != 0) continue;
            out.push_back(u);
        }
        return out;
    }
    // Goes through TakeDamage so that the mode hears of the death as it does in play. The tests
    // read tickets and counters right after this call, without a step, so they rely on the death
    // being booked inside it.
    static void Kill(Tarvex::BaseCharacterController& u) {
        u.GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
    }
    // Through the soldier's one-time backup device too.
    static void KillSoldier() {
        // Invulnerability is lifted before each hit, since a hit survived may leave him protected
        // from the next. The loop gives up after three hits, so callers check Dead() themselves.
        for (int i = 0; i < 3 && !Soldier()->Dead(); ++i) {
            Soldier()->RemoveInvulnerability();
            Soldier()->Health()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
        }
    }
    // Takes point i by standing at it until it is ours.
    void Capture(ArmoredStrike& mode, int i) {
        // The soldier is put back on the point before every step, so nothing in the fight can
        // carry him off it, for at most 600 steps or twenty seconds. A failed ASSERT in here
        // leaves only this helper; the calling test runs on.
        const float x = mode.Points()[i]->GetTransform().Position().x;
        for (int k = 0; k < 30 * 20 && mode.Points()[i]->CaptureState() != CaptureState::Ally; ++k) {
            PutSoldierAt(x);
            StepWithScreens();
        }
        ASSERT_EQ(mode.Points()[i]->CaptureState(), CaptureState::Ally);
    }
    // Game time at which Start finished waiting; SinceBegin means nothing before that.
    double m_Begun = 0;
};

TEST_F(ArmoredStrikeRules, TicketsAndTheDeathCostFollowTheDifficulty) {
    struct Row {
        Difficulty difficulty;
        int tickets, deathCost;
    };
    const Row rows[] = {{Difficulty::Easy, 600, 50},     {Difficulty::Normal, 800, 75},
                        {Difficulty::Hard, 1000, 100},  {Difficulty::Extreme, 1200, 125},
                        {Difficulty::Nightmare, 1200, 150}};
    for (const Row& r : rows) {
        EXPECT_EQ(ArmoredStrike::GetStartingTickets(r.difficulty), r.tickets);
        EXPECT_EQ(ArmoredStrike::GetPlayerDeadTicketBleed(r.difficulty), r.deathCost);
    }
    // 9 lies outside the five difficulties of the table; such a value must throw rather than fall
    // back to some default stock.
    EXPECT_THROW(ArmoredStrike::GetStartingTickets(static_cast<Difficulty>(9)), std::invalid_argument);
    EXPECT_THROW(ArmoredStrike::GetPlayerDeadTicketBleed(static_cast<Difficulty>(9)), std::invalid_argument);

    // On Hard the battle opens with both stocks in the boxes, and a death costs 100.
    ArmoredStrike* mode = Start(Difficulty::Hard);
    ASSERT_TRUE(mode);
    const int ally = mode->AllyTickets();
    // The allies open with fewer points, so their bleed may already have run while Start was
    // waiting; up to five lost tickets are allowed. The enemy stock must still be whole.
    EXPECT_GE(ally, 995);
    EXPECT_EQ(mode->EnemyTickets(), 1000);
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(mode->m_EnemyTicketText), "1000");
    // The opening banner falls across the control bar: it is drawn over the
    // tickets, not cut by them.
    const auto drawnAt = [](Engine::GameObject* o) {
        // Climbs from the object through its parents until it meets a root canvas and gives that
        // canvas's place in the list, a later place being drawn on top. A null object, or one
        // under no root canvas, gives -1.
        const auto roots = Engine::UI::Canvas::RootCanvases();
        for (Engine::Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent())
            for (std::size_t i = 0; i < roots.size(); ++i)
                if (&roots[i]->GetGameObject() == &t->GetGameObject()) return static_cast<int>(i);
        return -1;
    };
    ASSERT_NE(Tarvex::InGameUIManager::Instance(), nullptr);
    const int tickets = drawnAt(mode->m_AllyTicketContainer);
    const int banner = drawnAt(Tarvex::InGameUIManager::Instance()->m_Notifier);
    // Without this check a ticket box under no canvas would give -1 and pass the comparison below.
    // A banner at -1 needs no check of its own, as it fails that comparison.
    ASSERT_GE(tickets, 0);
    EXPECT_LT(tickets, banner);
    KillSoldier();
    ASSERT_TRUE(Soldier()->Dead());
    // The death cost is looked for after one step, and that step can also bring a bleed tick or
    // the loss of a unit, hence the two spare tickets: from 1000, anything from 898 to 900 passes.
    Step(1, 1.0f / 30.0f);
    EXPECT_LE(mode->AllyTickets(), ally - 100);
    EXPECT_GE(mode->AllyTickets(), ally - 102);
}

TEST_F(ArmoredStrikeRules, TheSideHoldingFewerPointsBleedsAtTheRowsPace) {
    struct Row {
        int ally, enemy, points;
        float seconds;
    };
    // Where neither side holds the whole row, the values follow (15 - lead) / 7 seconds, but never
    // under a quarter second. One to four is a lead of 3, so 12/7 = 1.714; fifteen to one would be
    // 1/7 = 0.143 and is raised to 0.25. Seven of seven would give 8/7 by the same line, yet a
    // whole row held goes straight to 0.25. Who leads makes no difference.
    const Row rows[] = {
        {3, 3, 7, 2.1428571f}, {1, 0, 7, 2.0f},  {4, 3, 7, 2.0f},   {1, 4, 7, 1.7142857f}, {8, 0, 9, 1.0f},
        {7, 0, 7, 0.25f},      {0, 7, 7, 0.25f}, {6, 1, 7, 1.4285714f},
        // Many points: the line would reach nothing and go below it.
        {12, 0, 20, 0.42857143f}, {15, 1, 20, 0.25f}, {10, 0, 16, 0.71428573f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(ArmoredStrike::TickLength(r.ally, r.enemy, r.points), r.seconds, 1e-4f)
            << r.ally << " to " << r.enemy << " of " << r.points;
    // Tries every lead from none to the whole row, for rows of up to 40 points, against the lower
    // limit.
    for (int points = 1; points <= 40; ++points)
        for (int d = 0; d <= points; ++d) EXPECT_GE(ArmoredStrike::TickLength(d, 0, points), ArmoredStrike::MinTick);

    // The authored row opens one to four: the allies lose one every 12/7 s.
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    // Both counts are asserted because the window below is worked out from a lead of three;
    // another opening would change the pace.
    ASSERT_EQ(mode->CountAllyCP(), 1);
    ASSERT_EQ(mode->CountEnemyCP(), 4);
    PutSoldierAt(-4);
    const int enemy = mode->EnemyTickets();
    const int before = mode->AllyTickets();
    // Ten ticks of 12/7 s, about 17.14 s.
    Seconds(12.0f * 10 / 7);
    // Ten ticks (one either way at the window's ends), and a unit of ours may have fallen meanwhile.
    EXPECT_GE(before - mode->AllyTickets(), 9);
    // Eleven ticks at most, with three tickets left over for losses in the fight.
    EXPECT_LE(before - mode->AllyTickets(), 14);
    // The enemy loses only what it loses in the fight.
    EXPECT_GE(mode->EnemyTickets(), enemy - 6);
}

TEST_F(ArmoredStrikeRules, EachLossCostsItsSideAndEnemyGunnersAndArmourPay) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    auto* manager = Tarvex::InGameManager::Instance();
    // `spawn` and `counter` are callables so that each unit appears only in its own turn and its
    // kill count can be read before and after. A null `counter` means that no separate count is
    // checked for that kind.
    struct Case {
        const char* name;
        UnitTeam team;
        std::function<Tarvex::BaseCharacterController*()> spawn;
        int tickets, score;
        std::function<int()> counter;
    };
    const Engine::Vector3 far{150, 0.1f, 0};
    const Case cases[] = {
        {"enemy infantry", UnitTeam::Enemy, [&] { return mode->SpawnUnit(UnitTeam::Enemy, far); }, 1, 0, nullptr},
        {"ally infantry", UnitTeam::Ally, [&] { return mode->SpawnUnit(UnitTeam::Ally, {-10, 0.1f, 0}); }, 1, 0, nullptr},
        {"enemy MG gunner", UnitTeam::Enemy, [&] { return mode->SpawnStationaryMGUnit(UnitTeam::Enemy, far); }, 3, 25,
         [&] { return mode->EnemyMGKilled(); }},
        {"enemy AT gunner", UnitTeam::Enemy, [&] { return mode->SpawnStationaryATUnit(UnitTeam::Enemy, far); }, 3, 50,
         [&] { return mode->EnemyATKilled(); }},
        {"enemy flamethrower", UnitTeam::Enemy, [&] { return mode->SpawnStationaryFlameThrowerUnit(UnitTeam::Enemy, far); },
         3, 25, [&] { return mode->EnemyFlameThrowerKilled(); }},
        {"enemy grenadier", UnitTeam::Enemy, [&] { return mode->SpawnStationaryGrenadeUnit(UnitTeam::Enemy, far); }, 3, 50,
         [&] { return mode->EnemyGrenadierKilled(); }},
        {"ally grenadier", UnitTeam::Ally, [&] { return mode->SpawnStationaryGrenadeUnit(UnitTeam::Ally, {-10, 0.1f, 0}); },
         3, 0, nullptr},
        {"enemy HMGV", UnitTeam::Enemy, [&] { return mode->SpawnArmour(Armour::HMGV, UnitTeam::Enemy, far); }, 2, 100,
         [&] { return mode->EnemyHMGVKilled(); }},
        {"enemy IFV", UnitTeam::Enemy, [&] { return mode->SpawnArmour(Armour::IFV, UnitTeam::Enemy, far); }, 3, 200,
         [&] { return mode->EnemyIFVKilled(); }},
        {"enemy MBT", UnitTeam::Enemy, [&] { return mode->SpawnArmour(Armour::MBT, UnitTeam::Enemy, far); }, 5, 400,
         [&] { return mode->EnemyMBTKilled(); }},
        {"ally IFV", UnitTeam::Ally, [&] { return mode->SpawnArmour(Armour::IFV, UnitTeam::Ally, {-10, 0.1f, 0}); }, 3, 0,
         nullptr},
        {"ally MBT", UnitTeam::Ally, [&] { return mode->SpawnArmour(Armour::MBT, UnitTeam::Ally, {-10, 0.1f, 0}); }, 5, 0,
         nullptr},
    };
    for (const Case& c : cases) {
        // Spawning armour gives null once a side is at its cap, so this also asserts there was
        // room. Each unit is killed before the next case, which keeps the caps from filling up.
        Tarvex::BaseCharacterController* unit = c.spawn();
        ASSERT_TRUE(unit) << c.name;
        // No step runs from here to the reads after Kill, so neither bleed nor fighting can touch
        // the tickets and the difference is exactly the unit's cost.
        const int own = c.team == UnitTeam::Enemy ? mode->EnemyTickets() : mode->AllyTickets();
        const int score = manager->Score();
        const int counted = c.counter ? c.counter() : 0;
        const int killed = mode->Kills();
        Kill(*unit);
        const int after = c.team == UnitTeam::Enemy ? mode->EnemyTickets() : mode->AllyTickets();
        EXPECT_EQ(own - after, c.tickets) << c.name;
        // The mode's bonus on top of the kill's own score.
        EXPECT_GE(manager->Score() - score, c.score) << c.name;
        if (c.counter) {
            EXPECT_EQ(c.counter(), counted + 1) << c.name;
        }
        // Kills counts enemy losses alone; the death of an ally must leave it unchanged.
        EXPECT_EQ(mode->Kills(), killed + (c.team == UnitTeam::Enemy ? 1 : 0)) << c.name;
    }
    // The extra rewards add each kind's product, each cut on its own.
    const int mg = mode->EnemyMGKilled(), at = mode->EnemyATKilled(), fl = mode->EnemyFlameThrowerKilled(),
              gr = mode->EnemyGrenadierKilled(), h = mode->EnemyHMGVKilled(), i = mode->EnemyIFVKilled(),
              m = mode->EnemyMBTKilled();
    // With one kill of each kind the cash is 2 + 5 + 2 + 5 + 10 + 20 + 30 = 74. Cutting the sum
    // instead of each product would give 75, as the two halves would join into a whole.
    EXPECT_EQ(mode->ExtraCashReward(), static_cast<int>(mg * 2.5) + at * 5 + static_cast<int>(fl * 2.5) + gr * 5 +
                                           h * 10 + i * 20 + m * 30);
    EXPECT_EQ(mode->ExtraEXPReward(), mg * 5 + at * 10 + fl * 5 + gr * 5 + h * 20 + i * 40 + m * 60);
    // Compared as a plain number, so renumbering the enumeration shows up here.
    EXPECT_EQ(static_cast<int>(mode->GameMode()), 16);
    EXPECT_EQ(mode->ClearCashReward(), 75);
    EXPECT_EQ(mode->ClearEXPReward(), 200);
    EXPECT_FLOAT_EQ(mode->KillCashReward(), 0.5f);
    EXPECT_FLOAT_EQ(mode->KillEXPReward(), 1);
}

TEST_F(ArmoredStrikeRules, ArmourStopsAtEachSidesCapAndResumesWhenOneFalls) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    struct Row {
        Armour kind;
        int cap;
    };
    for (const Row r : {Row{Armour::HMGV, 6}, Row{Armour::IFV, 4}, Row{Armour::MBT, 3}})
        for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
            // Each side's vehicles are put at its own end, far from the other's.
            const Engine::Vector3 at{team == UnitTeam::Ally ? -12.0f : 240.0f, 0.1f, 0};
            std::vector<Tarvex::VehicleCharacterController*> spawned;
            // Eight tries exceed every cap, so the cap is reached whatever is alive already. With
            // two HMGVs on the field, for example, four tries succeed and the other four give null
            // and are skipped.
            for (int k = 0; k < 8; ++k)
                if (auto* v = mode->SpawnArmour(r.kind, team, at)) spawned.push_back(v);
            // Checked on the living count and not on `spawned`, because vehicles from the opening
            // take up places too.
            EXPECT_EQ(mode->AliveArmour(team, r.kind), r.cap);
            ASSERT_FALSE(spawned.empty());
            EXPECT_EQ(mode->SpawnArmour(r.kind, team, at), nullptr);
            // The place must come free with the death itself, as no step runs before the next
            // spawn is asked for. `spawned` has to hold something by now, or back() would be
            // undefined.
            Kill(*spawned.back());
            EXPECT_EQ(mode->AliveArmour(team, r.kind), r.cap - 1);
            EXPECT_NE(mode->SpawnArmour(r.kind, team, at), nullptr);
        }
}

TEST_F(ArmoredStrikeRules, TheArmourChainBringsTheFirstIFVPairAt95AndTheFirstMBTPairAt280Seconds) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    // The opening: an ally HMGV and IFV, an enemy IFV and (after 5 s) HMGV, and the first HMGV pair.
    const int openingAllyIFV = mode->ArmourSpawned(UnitTeam::Ally, Armour::IFV);
    EXPECT_EQ(openingAllyIFV, 1);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::HMGV), 2);
    // The soldier stays behind the row: no capture, no wave.
    auto until = [&](double t) {
        while (SinceBegin() < t) {
            PutSoldierAt(-20);
            StepWithScreens();
        }
    };
    // Each expected moment is bracketed: nothing new a second before it, and one more on each side
    // about a second and a half after.
    until(94);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::IFV), openingAllyIFV);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV), 1);
    until(96.5);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::IFV), openingAllyIFV + 1);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV), 2);
    until(279);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::MBT), 0);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::MBT), 0);
    until(281.5);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::MBT), 1);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::MBT), 1);
    // The IFV pairs kept coming every minute (95, 155, 215, 275), up to the side's cap of four alive.
    EXPECT_GE(mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV), 1 + 3);
    EXPECT_LE(mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV), 1 + 4);
    EXPECT_LE(mode->AliveArmour(UnitTeam::Enemy, Armour::IFV), 4);
}

TEST_F(ArmoredStrikeRules, ReinforcementWavesByThePointsHeldAndOneEscalation) {
    // The table: what each capture brings, by the points ours after it.
    struct Row {
        // `held` is the number of points ours after the capture; the other fields are totals over
        // all the waves it brings, not per wave.
        int held, waves, allyDrops, enemyHMGV, enemyIFV, enemyMBT;
    };
    // Neighbouring counts share an entry, 1 with 2 up to 7 with 8, and from nine on it stays the
    // same, as 14 shows. Seven points, for instance, bring eight vehicles in three waves: two ally
    // drops, one HMGV, two IFVs and three MBTs.
    const Row rows[] = {{1, 1, 1, 2, 0, 0}, {2, 1, 1, 2, 0, 0}, {3, 2, 1, 1, 2, 0}, {4, 2, 1, 1, 2, 0},
                        {5, 2, 1, 2, 2, 0}, {6, 2, 1, 2, 2, 0}, {7, 3, 2, 1, 2, 3}, {8, 3, 2, 1, 2, 3},
                        {9, 4, 1, 0, 3, 4}, {14, 4, 1, 0, 3, 4}};
    for (const Row& r : rows) {
        const auto& waves = ArmoredStrike::ReinforcementWaves(r.held);
        EXPECT_EQ(static_cast<int>(waves.size()), r.waves) << r.held;
        int drops = 0, hmgv = 0, ifv = 0, mbt = 0;
        for (const auto& wave : waves)
            for (const auto& o : wave) {
                // Ally orders have to be drops and are counted without regard to kind, so the
                // three kind counters hold enemy vehicles only.
                if (o.team == UnitTeam::Ally) {
                    EXPECT_EQ(o.at, ArmoredStrike::Spot::Drop);
                    ++drops;
                    continue;
                }
                (o.kind == Armour::HMGV ? hmgv : o.kind == Armour::IFV ? ifv : mbt)++;
            }
        EXPECT_EQ(drops, r.allyDrops) << r.held;
        EXPECT_EQ(hmgv, r.enemyHMGV) << r.held;
        EXPECT_EQ(ifv, r.enemyIFV) << r.held;
        EXPECT_EQ(mbt, r.enemyMBT) << r.held;
    }
    EXPECT_EQ(ArmoredStrike::ReinforcementWaves(9).back(), (ArmoredStrike::Wave{{UnitTeam::Enemy, Armour::MBT,
                                                                                  ArmoredStrike::Spot::Rear}}));
    struct Boxes {
        int held, boxes;
    };
    // These values match a quarter of the points held, cut to a whole number and never below one:
    // 3 gives 1, 7 gives 1, 11 gives 2 and 15 gives 3.
    for (const Boxes b : {Boxes{1, 1}, Boxes{3, 1}, Boxes{7, 1}, Boxes{8, 2}, Boxes{11, 2}, Boxes{12, 3}, Boxes{15, 3}})
        EXPECT_EQ(ArmoredStrike::AmmoBoxCount(b.held), b.boxes) << b.held;

    // Through the row: the first capture brings an ally HMGV drop and two enemy HMGVs at once.
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    // After the opening vehicles.
    PutSoldierAt(-4);
    // Six seconds let the enemy HMGV that comes at five seconds into the baselines; otherwise it
    // would be taken for part of the first wave.
    Seconds(6);
    const int allyH = mode->ArmourSpawned(UnitTeam::Ally, Armour::HMGV);
    const int enemyH = mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV);
    const int enemyI = mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV);
    const double t0 = SinceBegin();
    Capture(*mode, 1);
    ASSERT_LT(SinceBegin(), t0 + 25);  // no stream pair slipped in between (every 30 s)
    EXPECT_EQ(mode->CountAllyCP(), 2);
    const double captured = SinceBegin();
    // Counts the thirty-second marks passed during the capture. From 6 s to 28 s gives 0 - 0 = 0,
    // from 6 s to 30.5 s gives 1 - 0 = 1, and that pair is then added to what both sides should
    // have.
    const int streamPairs = static_cast<int>(captured / 30) - static_cast<int>(t0 / 30);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Ally, Armour::HMGV), allyH + 1 + streamPairs);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV), enemyH + 2 + streamPairs);
    EXPECT_FALSE(mode->Escalated());
    // Three of seven ours: two waves, then no escalation while four are the enemy's.
    Capture(*mode, 2);
    // Leaves time for the second wave, which holds the enemy IFVs at this count.
    Seconds(4);
    EXPECT_GE(mode->ArmourSpawned(UnitTeam::Enemy, Armour::IFV), enemyI + 2);
    EXPECT_FALSE(mode->Escalated());
    EXPECT_FLOAT_EQ(mode->CurrentProduction().infantry, 2.5f);
    // Four ours, three the enemy's: after that capture's waves the production quickens, once.
    Capture(*mode, 3);
    // Holding more points than the enemy isn't enough by itself: right after the capture its waves
    // are still running, and the change must wait for them.
    EXPECT_FALSE(mode->Escalated());
    Seconds(3.5f);
    EXPECT_TRUE(mode->Escalated());
    const ArmoredStrike::Production p = mode->CurrentProduction();
    EXPECT_FLOAT_EQ(p.infantry, 2);
    EXPECT_FLOAT_EQ(p.hmgv, 20);
    EXPECT_FLOAT_EQ(p.ifv, 40);
    EXPECT_FLOAT_EQ(p.mbt, 50);
    // Ten seconds on, the extra enemy HMGV comes (room made under the cap).
    for (auto* u : Living(UnitTeam::Enemy, "EnemyHMGV")) Kill(*u);
    const int before = mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV);
    Seconds(11);
    EXPECT_GT(mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV), before);
}

TEST_F(ArmoredStrikeRules, TheLoneSoldierRisesAtOurPointNearestToWhereHeFellArmedToBeCleared) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    // Gives the side points 0, 1 and 2, so that "nearest" has a real choice; with the first alone
    // every fall would end at the same place.
    Capture(*mode, 1);
    Capture(*mode, 2);
    struct Fall {
        float x;
        int point;
    };
    // Each time at the ally point nearest to where he fell.
    int deaths = 0;
    // The falls go 2, 0, 1, so neither the latest point taken nor the first one could pass all
    // three.
    for (const Fall f : {Fall{60, 2}, Fall{10, 0}, Fall{40, 1}}) {
        PutSoldierAt(f.x);
        const int tickets = mode->AllyTickets();
        KillSoldier();
        ASSERT_TRUE(Soldier()->Dead());
        ++deaths;
        Step(1, 1.0f / 30.0f);
        EXPECT_LE(mode->AllyTickets(), tickets - 50);
        // Half a second beyond the respawn delay, so he is up again by the time he is checked.
        Seconds(mode->m_PlayerRespawnTime + 0.5f);
        ASSERT_FALSE(Soldier()->Dead());
        EXPECT_EQ(mode->Respawn()->Respawns(), deaths);
        EXPECT_NEAR(Soldier()->GetTransform().Position().x, mode->Points()[f.point]->GetTransform().Position().x, 0.6f);
        // The fresh weapons go when he drops them at his next death.
        ASSERT_TRUE(Soldier()->CurrentWeapon());
        EXPECT_TRUE(Soldier()->CurrentWeapon()->DestroyOnThrow());
        // A second weapon is optional, but if he has one the same rule holds for it.
        if (Tarvex::WeaponBase* alt = Soldier()->AltWeapon()) {
            EXPECT_TRUE(alt->DestroyOnThrow());
        }
        // The fatal hit used up the large health given by Start; it is given anew so that only the
        // next KillSoldier ends this life.
        Soldier()->Health()->Initialize(1e6f);
    }
    EXPECT_FALSE(mode->IsGameOver());
}

TEST_F(ArmoredStrikeRules, TheLossIsSentOnceAndTheBattleStopsProducing) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    // Two tickets are left so that the running battle spends the last ones itself. At one tick
    // every 12/7 s both are gone after about 3.4 s, within the five seconds below.
    mode->ReduceAllyTickets(mode->AllyTickets() - 2);
    ASSERT_EQ(mode->AllyTickets(), 2);
    Seconds(5);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_EQ(mode->AllyTickets(), 0);
    EXPECT_EQ(mode->MissionFailsSent(), 1);
    ASSERT_EQ(mode->FailureType(), Tarvex::MissionFailureType::MissionFailed);
    // Nothing more comes once it is over, and the loss goes out once.
    Engine::Handle<ArmoredStrike> handle(mode);
    const int armour = mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV) + mode->ArmourSpawned(UnitTeam::Ally, Armour::HMGV);
    const int enemies = static_cast<int>(Tarvex::InGameUnitManager::Instance()->GetSpawnedUnits(UnitTeam::Enemy).size());
    for (int i = 0; i < 30 * 3 && handle.Get(); ++i) StepWithScreens();
    ASSERT_TRUE(handle.Get());
    EXPECT_EQ(mode->MissionFailsSent(), 1);
    EXPECT_EQ(mode->ArmourSpawned(UnitTeam::Enemy, Armour::HMGV) + mode->ArmourSpawned(UnitTeam::Ally, Armour::HMGV), armour);
    // Not an equality, since enemies may still die after the end; only newcomers are ruled out.
    EXPECT_LE(static_cast<int>(Tarvex::InGameUnitManager::Instance()->GetSpawnedUnits(UnitTeam::Enemy).size()), enemies);
    for (int i = 0; i < 30 * 40 && !AtResultOrMenu(); ++i) StepWithScreens();
    EXPECT_TRUE(AtResultOrMenu());
}

TEST_F(ArmoredStrikeRules, TheEnemyAtZeroClearsTheBattle) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    // Leaves a single ticket, so that one death decides the battle.
    mode->ReduceEnemyTickets(mode->EnemyTickets() - 1);
    auto enemies = Living(UnitTeam::Enemy, "EnemyStationary");
    ASSERT_FALSE(enemies.empty());
    // A stationary gunner costs three tickets, more than the one that's left, and the stock must
    // stop at 0 instead of going to -2. The win is read without a step, so it has to be settled
    // within the death.
    Kill(*enemies.front());
    EXPECT_EQ(mode->EnemyTickets(), 0);
    EXPECT_TRUE(mode->Clear());
}

// The battle plays the same each time in one process, to the bit: every
// body and every unit's health after half a minute of the opening fight.
TEST_F(ArmoredStrikeRules, ASeededBattlePlaysTheSameTwiceInOneProcess) {
    auto play = [this] {
        ArmoredStrike* mode = Start();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns the fingerprint.
        EXPECT_TRUE(mode);
        Seconds(30);
        return FightFingerprint::OfBattle();
    };
    const std::uint64_t first = play();
    // The fixture is taken down and set up by hand so that the second battle starts afresh in the
    // same process. The pair must end with SetUp, as the framework calls TearDown once more after
    // the test.
    TearDown();
    SetUp();
    EXPECT_EQ(play(), first);
}

}  // namespace
