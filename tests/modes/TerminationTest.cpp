/*
 * Checks the boss hunt on two levels. The table tests call the mode's static functions directly,
 * with no scene, for boss strength, spawn and supply scaling, and the arrow's side and text. The
 * battle tests seed the random generator, load the mode through the shared fixture and advance it
 * in steps, so the seed must be set before the load. They then read the mode's target, arrows and
 * slider, or play on to a win or a loss and check the reported result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/i18n/LanguageManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Termination.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::GameLength;
using Tarvex::Termination;

TEST(TerminationTable, BossHealthAndStumbleResistanceByDifficultyAndRoom) {
    struct Case {
        Difficulty difficulty;
        int players;
        float hp;
        int stumble;
    };
    // Health doubles with each difficulty and is multiplied by the player count: 80000 on
    // Nightmare for one becomes 160000 for two. Stumble resistance takes no player count, so both
    // Nightmare rows expect 95.
    const Case cases[] = {{Difficulty::Easy, 1, 5000, 0},        {Difficulty::Normal, 1, 10000, 30},
                          {Difficulty::Hard, 1, 20000, 60},      {Difficulty::Extreme, 1, 40000, 90},
                          {Difficulty::Nightmare, 1, 80000, 95}, {Difficulty::Nightmare, 2, 160000, 95}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Termination::GetTerminatorHP(c.difficulty, c.players), c.hp) << Engine::EnumToString(c.difficulty);
        EXPECT_EQ(Termination::GetTerminatorStumbleResistance(c.difficulty), c.stumble);
    }
    // A difficulty outside the enum must throw instead of falling back to some row's values.
    EXPECT_THROW(Termination::GetTerminatorHP(static_cast<Difficulty>(99), 1), std::invalid_argument);
    EXPECT_THROW(Termination::GetTerminatorStumbleResistance(static_cast<Difficulty>(99)), std::invalid_argument);
}

TEST(TerminationTable, SpawnCapsAndTheAmmunitionDropByLength) {
    // The sweeps' caps at Standard length, Easy to Nightmare.
    const Difficulty all[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Extreme,
                              Difficulty::Nightmare};
    // Paired by index with the difficulties above. From a base of 20 the factors come to 0.7, 1,
    // 1.3, 1.75 and 2.
    const int units[] = {14, 20, 26, 35, 40};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Tarvex::GameModeBase::ScaleSpawnCount(20, all[i], GameLength::Standard), units[i]);
    // Standard keeps the base of 5, and even the shortest game still drops one box.
    const std::pair<GameLength, int> drops[] = {{GameLength::VeryShort, 1}, {GameLength::Short, 2}, {GameLength::Standard, 5},
                                                {GameLength::Long, 8},      {GameLength::VeryLong, 12}};
    for (const auto& [length, count] : drops) EXPECT_EQ(Tarvex::GameModeBase::ScaleSupplyCount(5, length), count);
}

TEST(TerminationTable, TheArrowShowsFromFifteenUnitsOnTheBosssSide) {
    struct Case {
        Engine::Vector3 boss;
        int side;
    };
    // The limit is the straight-line distance and includes 15 itself: (9, 12) is exactly 15 away
    // and shows, while (-9, -11.9) is about 14.92 and does not. The sign of x picks the side, and
    // a boss straight above or below counts as right.
    const Case cases[] = {{{15, 0, 0}, 1},   {{-15, 0, 0}, -1}, {{14.99f, 0, 0}, 0}, {{9, 12, 0}, 1},
                          {{0, 20, 0}, 1},   {{0, -15, 0}, 1},  {{-9, -11.9f, 0}, 0}, {{-40, 3, 0}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Termination::IndicatorSide({0, 0, 0}, c.boss, 15), c.side) << c.boss.x << "," << c.boss.y;
}

TEST(TerminationTable, TheArrowTextShowsTheWholeDistance) {
    const std::string target = Tarvex::I18N::LanguageManager::Data().game.Target;
    // The distance is cut, not rounded: 15.9 reads 15m. The label comes from the language data, so
    // the test does not depend on its wording.
    EXPECT_EQ(Termination::IndicatorText(true, 15.9f), "< " + target + "\n15m");
    EXPECT_EQ(Termination::IndicatorText(false, 42.01f), target + " >\n42m");
}

class TerminationBattle : public ArenaTest::ArenaBattle {
protected:
    Termination* LoadTermination() { return Load<Termination>(Tarvex::GameMode::Termination); }
    // Finds the boss by name among the spawned enemies, independently of the mode's own Target(),
    // so the two can be checked against each other. Null when no such enemy is there.
    static Tarvex::HumanoidCharacterController* Boss() {
        for (Tarvex::BaseCharacterController* e : Tarvex::InGameUnitManager::Instance()->SpawnedEnemies())
            if (e->GetGameObject().Name().find("EnemyTerminator") != std::string::npos)
                return e->GetGameObject().GetComponent<Tarvex::HumanoidCharacterController>();
        return nullptr;
    }
};

TEST_F(TerminationBattle, TheBossIsFarFromThePlayersAndItsArrowShowsFromFifteenUnits) {
    Engine::Random::Seed(7);
    Termination* mode = LoadTermination();
    ASSERT_NE(mode, nullptr);
    Step(30);
    Tarvex::HumanoidCharacterController* boss = mode->Target();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss, Boss());
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    // More than 15 units apart in x alone puts the boss in the arrow's range from any start point,
    // whatever the heights.
    for (Engine::Transform* point : mode->m_PlayerSpawnPoints)
        EXPECT_GT(std::abs(mode->m_TerminatorSpawnPoint->Position().x - point->Position().x), 15);
    auto* health = boss->GetGameObject().GetComponent<Tarvex::Health>();
    // The one-player Easy value from the table; the test sets no difficulty itself, so it relies
    // on Easy being in force.
    EXPECT_FLOAT_EQ(health->MaxValue(), 5000);
    // The slider follows the boss's health.
    auto* slider = mode->m_TargetHealthSlider->GetComponent<Engine::UI::Slider>();
    EXPECT_FLOAT_EQ(slider->MaxValue(), 5000);
    EXPECT_FLOAT_EQ(slider->Value(), health->Value());
    // Far on the right: the right arrow; at 15 units it still shows, closer it goes.
    const Engine::Vector3 s = soldier->GetTransform().Position();
    struct Case {
        float dx, dy;
        bool left, right;
    };
    // Offsets of the boss from the soldier. (1, 22) is about 22 away and just to the right, (-12,
    // 14) about 18.4 away on the left; 10 is too near for either arrow.
    const Case cases[] = {{30, 0, false, true}, {-18, 0, true, false}, {10, 0, false, false},
                          {1, 22, false, true}, {-12, 14, true, false}};
    for (const Case& c : cases) {
        boss->GetTransform().SetPosition({s.x + c.dx, s.y + c.dy, 0});
        soldier->GetTransform().SetPosition(s);
        Step(1);
        // Both are put back before the second step because units can move during the first, and a
        // drift could change the distance or, in the case with dx of 1, the side.
        boss->GetTransform().SetPosition({s.x + c.dx, s.y + c.dy, 0});
        soldier->GetTransform().SetPosition(s);
        Step(1);
        EXPECT_EQ(mode->m_TargetLeftIndicator->ActiveSelf(), c.left) << c.dx << "," << c.dy;
        EXPECT_EQ(mode->m_TargetRightIndicator->ActiveSelf(), c.right) << c.dx << "," << c.dy;
    }
    // An id that names no unit does not replace the target.
    mode->SyncTarget(0);
    mode->SyncTarget(987654);
    mode->SyncTarget(Tarvex::Net::ViewId(soldier->GetGameObject()) + 100000);
    EXPECT_EQ(mode->Target(), boss);
    // Once the boss is dead the arrows go, on every device.
    health->ForceSetDead();
    Step(1);
    EXPECT_EQ(mode->Target(), nullptr);
    // The last case left this arrow showing, so its going out here comes from the death and not
    // from the distance.
    EXPECT_FALSE(mode->m_TargetLeftIndicator->ActiveSelf());
    EXPECT_FALSE(mode->m_TargetRightIndicator->ActiveSelf());
}

TEST_F(TerminationBattle, KillingEveryEnemyHoldsAgainstDamageFactorsAboveOne) {
    Engine::Random::Seed(7);
    Termination* mode = LoadTermination();
    ASSERT_NE(mode, nullptr);
    // Eight seconds of battle, so that other enemies have joined the boss; the next check needs at
    // least two.
    Step(30 * 8, 1.0f / 30.0f);
    auto& enemies = Tarvex::InGameUnitManager::Instance()->SpawnedEnemies();
    ASSERT_GE(enemies.size(), 2u);
    for (Tarvex::BaseCharacterController* e : enemies) e->GetGameObject().GetComponent<Tarvex::Health>()->SetDamageFactor(1.5f);
    std::vector<Tarvex::Health*> healths;
    // The healths are gathered before the kill because the enemy list is held by reference; the
    // check below then does not depend on whether the dead stay in it.
    for (Tarvex::BaseCharacterController* e : enemies) healths.push_back(e->GetGameObject().GetComponent<Tarvex::Health>());
    mode->KillAllEnemies();
    for (Tarvex::Health* h : healths) EXPECT_TRUE(h->Dead()) << h->GetGameObject().Name() << " " << h->Value();
}

TEST_F(TerminationBattle, TheBossKillClearsTheFieldAndTheBattle) {
    Engine::Random::Seed(7);
    Toughen();
    Engine::Handle<Tarvex::ArenaModeBase> mode = LoadTermination();
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    // -1 means the clear has not been seen. The callback counts once, on its first call with the
    // battle clear, and a battle that never clears leaves -1 and fails the check for 0.
    int livingAtClear = -1;
    const ArenaTest::Outcome o = Play(mode, 400, [&](Tarvex::ArenaModeBase& m) {
        auto& hunt = static_cast<Termination&>(m);
        if (!m.Clear() || livingAtClear >= 0) return;
        livingAtClear = 0;
        // Counts by health and not by list size, since a dead unit may still be listed.
        for (Tarvex::BaseCharacterController* e : Tarvex::InGameUnitManager::Instance()->SpawnedEnemies())
            if (!e->GetGameObject().GetComponent<Tarvex::Health>()->Dead()) ++livingAtClear;
        EXPECT_TRUE(hunt.TargetDead());
    });
    ExpectResult(o, Tarvex::GameMode::Termination, true);
    EXPECT_EQ(livingAtClear, 0);
    EXPECT_GE(o.kills, 1);
}

TEST_F(TerminationBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = LoadTermination();
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::Termination, false);
    // A lost battle must still report the kills made before the soldier's death.
    EXPECT_GE(o.kills, 1);
}

}  // namespace
