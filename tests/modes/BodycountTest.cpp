#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "modes/ArenaBattleTest.h"
#include "battle/InGameManager.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ScriptedPlayer.h"
#include "profile/PlayerDataManager.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "modes/arena/ArenaBattleLaunch.h"
#include "modes/arena/Bodycount.h"
#include "battle/Scenery.h"

namespace {

using Tarvex::Bodycount;
using Tarvex::Difficulty;
using Tarvex::GameLength;

struct KillTotalCase {
    Difficulty difficulty;
    GameLength length;
    int total;
};

TEST(BodycountTable, KillTotalsFollowTheDifficultyThenTheLengthEachTruncated) {
    const KillTotalCase cases[] = {
        {Difficulty::Normal, GameLength::Standard, 230},   {Difficulty::Easy, GameLength::Standard, 161},
        {Difficulty::Hard, GameLength::Standard, 299},     {Difficulty::Extreme, GameLength::Standard, 402},
        {Difficulty::Nightmare, GameLength::Standard, 460}, {Difficulty::Nightmare, GameLength::VeryLong, 920},
        {Difficulty::Normal, GameLength::VeryShort, 57},   {Difficulty::Normal, GameLength::Infinite, 230},
    };
    const auto phases = Bodycount::BodycountPhases();
    for (const KillTotalCase& c : cases)
        EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(phases, c.difficulty, c.length), c.total)
            << Engine::EnumToString(c.difficulty) << " " << Engine::EnumToString(c.length);
}

TEST(BodycountTable, SixPhasesAndNineSpecialUnitsInTheirDrawOrder) {
    const auto phases = Bodycount::BodycountPhases();
    ASSERT_EQ(phases.size(), 6u);
    const int counts[] = {20, 20, 30, 40, 60, 60};
    const int caps[] = {10, 10, 20, 30, 30, 30};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(phases[i].spawnCount, counts[i]);
        EXPECT_EQ(phases[i].maxSpawn, caps[i]);
        EXPECT_EQ(phases[i].enemyHP, 100);
        EXPECT_EQ(phases[i].initialDelay, 1);
    }
    const auto units = Bodycount::BodycountSpecialUnits();
    ASSERT_EQ(units.size(), 9u);
    EXPECT_EQ(units.front().Name, "Recon");
    EXPECT_EQ(units.back().Name, "Sniper");
    EXPECT_EQ(units.back().SpawnPhase, 1);
    EXPECT_EQ(units[6].HP, 450);
}

TEST(BodycountTable, TheBattleReportIsOneJsonLine) {
    EXPECT_EQ(Tarvex::Arena::BattleReportLine(Tarvex::GameMode::Bodycount, true, 42, 1234, 181.54, 5445),
              R"({"mode":"Bodycount","outcome":"clear","kills":42,"score":1234,"playSeconds":181.5,"frames":5445})");
}

class BodycountBattle : public ArenaTest::ArenaBattle {
protected:
    Bodycount* Load() { return ArenaBattle::Load<Bodycount>(Tarvex::GameMode::Bodycount); }
};

TEST_F(BodycountBattle, TheSceneHasDoorsOnBothSidesInTheSweepOrderAndTwoPlayerPoints) {
    Bodycount* mode = Load();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->m_PlayerSpawnPoints.size(), 2u);
    auto* units = Tarvex::InGameUnitManager::Instance();
    ASSERT_NE(units, nullptr);
    ASSERT_GE(units->m_SpawnPoints.size(), 4u);
    bool left = false, right = false;
    for (Engine::Transform* point : units->m_SpawnPoints) {
        EXPECT_NE(point->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>(), nullptr);
        (point->Position().x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
    // Consecutive points of a sweep lie on opposite sides.
    EXPECT_LT(units->m_SpawnPoints[0]->Position().x * units->m_SpawnPoints[1]->Position().x, 0);
}

TEST_F(BodycountBattle, DoorGlowCallsOutsideTheScenesPointsOrDelaysAreRefused) {
    Bodycount* mode = Load();
    ASSERT_NE(mode, nullptr);
    auto* units = Tarvex::InGameUnitManager::Instance();
    const int points = static_cast<int>(units->m_SpawnPoints.size());
    struct Case {
        int index;
        float delay;
        bool accepted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0, 1, true},       {points - 1, 10, true}, {1, 0, true},  {-1, 1, false},
                          {points, 1, false}, {0, nan, false},        {0, inf, false}, {0, -0.5f, false},
                          {0, 10.5f, false}};
    for (const Case& c : cases) {
        for (Engine::Transform* p : units->m_SpawnPoints)
            p->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>()->HideRedGlow();
        auto glows = [](Engine::Transform* p) {
            auto* door = p->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>();
            return door->m_RedGlow && door->m_RedGlow->ActiveSelf();
        };
        mode->ShowSpawnDoorGlow(c.index, c.delay);
        bool glowing = false;
        for (Engine::Transform* p : units->m_SpawnPoints)
            glowing = glowing || glows(p);
        EXPECT_EQ(glowing, c.accepted) << c.index << " " << c.delay;
    }
}

TEST_F(BodycountBattle, TheScriptedPlayerWinsEasyVeryShortSuperFastThroughTheInput) {
    // One fixed seed, so every run plays the same battle.
    Engine::Random::Seed(7);
    Toughen();
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const ArenaTest::Outcome o = Play(mode, 400);
    ExpectResult(o, Tarvex::GameMode::Bodycount, true);
    EXPECT_EQ(o.totalToClear, 38);  // 3, 3, 5, 7, 10, 10
    EXPECT_EQ(o.kills, 38);
    EXPECT_EQ(o.phase, 5);
}

TEST_F(BodycountBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::Bodycount, false);
    EXPECT_GE(o.kills, 1);
    EXPECT_LT(o.kills, o.totalToClear);
}

}  // namespace
