#include "battle/BattleTestSupport.h"
#include "battle/InGameUIManager.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/HumanoidBaseController.h"
#include "characters/PlayerController.h"
#include "engine/core/Templates.h"
#include "engine/net/Network.h"
#include "battle/InGamePoolManager.h"

using namespace Tarvex;

namespace {

// A mode on its own with the managers it waits for marked as ready.
class GameModeTest : public BattleTestSupport::BattleTest {
protected:
    TestBattleMode* Mode(bool registerManagers = true) {
        ActivatePerk(PerkData{});
        if (registerManagers) {
            for (const std::string& n : GameModeBase::StartDependencies())
                DependencyController::SetLoaded(n, DependencyType::Local);
            DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
        }
        Engine::Templates::Register("Player", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                  {{"type", "Health"}},
                                                                                  {{"type", "PlayerController"}}})}});
        auto* point = Engine::CreateObject("P0");
        auto* go = Engine::CreateObject("Mode");
        auto* mode = go->AddComponent<TestBattleMode>();
        mode->m_EnemyCount = 0;
        mode->m_PlayerSpawnPoints = {&point->GetTransform()};
        return mode;
    }
};

TEST_F(GameModeTest, BattleIsDecidedOnceAndOnlyTheHostMayDecideIt) {
    auto* mode = Mode();
    auto* ui = Engine::CreateObject("UI")->AddComponent<InGameUIManager>();
    Step(2);
    Net::Testing::SetRoom(2, 2);  // this device is the guest now
    const Engine::ValueList none;
    EXPECT_FALSE(Net::Testing::Deliver(*mode, "GameClear", 2, none));
    EXPECT_FALSE(Net::Testing::Deliver(*mode, "MissionFail", 2, {std::uint8_t{0}}));
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Net::Testing::Deliver(*mode, "MissionFail", 1, {std::uint8_t{4}}));
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_FALSE(mode->Clear());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    EXPECT_EQ(ui->NotifierColor(), "FF0000");
    mode->GameClear();
    EXPECT_FALSE(mode->Clear());
    EXPECT_EQ(ui->NotifierCount(), 1);
}

TEST_F(GameModeTest, SyncDeadIsAcceptedFromTheUnitsControllerOnly) {
    Net::Testing::SetRoom(2, 2);
    auto* go = Engine::CreateObject("enemy");
    go->AddComponent<Health>();
    auto* unit = go->AddComponent<HumanoidBaseController>();
    Step(1);
    EXPECT_FALSE(Net::Testing::Deliver(*unit, "SyncDead", 2, {}));
    EXPECT_FALSE(unit->ShownDead());
    EXPECT_TRUE(Net::Testing::Deliver(*unit, "SyncDead", 1, {}));  // the host runs this unit
    EXPECT_TRUE(unit->ShownDead());
    EXPECT_TRUE(go->GetComponent<Health>()->Dead());
}

TEST_F(GameModeTest, ReadinessIsClearedWhenTheBattleControllerGoes) {
    Net::Testing::SetRoom(2, 1);
    auto* controller = Engine::CreateObject("Controller")->AddComponent<InGameManager>();
    Net::SyncInGameReady();
    Net::Testing::ReceiveInGameReady();
    Step(1);
    EXPECT_EQ(Net::InGameReadyPlayers(), 2);
    Engine::Destroy(&controller->GetGameObject());
    Step(1);
    // The next battle in the same session waits for fresh reports.
    EXPECT_EQ(Net::InGameReadyPlayers(), 0);
}

TEST_F(GameModeTest, OnlineStartWaitsForEveryPlayerAndForNoOneWhoLeft) {
    Net::Testing::SetRoom(2, 1);
    auto* mode = Mode();
    Step(10);
    EXPECT_EQ(Net::InGameReadyPlayers(), 1);
    EXPECT_FALSE(mode->Started());
    Net::Testing::PlayerLeft();  // the other player leaves before reporting
    Step(2);
    EXPECT_TRUE(mode->AllPlayersReady());
    EXPECT_TRUE(mode->Started());
    EXPECT_EQ(mode->m_Starts, 1);
}

TEST_F(GameModeTest, OnlineStartAfterBothReports) {
    Net::Testing::SetRoom(2, 1);
    auto* mode = Mode();
    Step(5);
    EXPECT_FALSE(mode->Started());
    Net::Testing::ReceiveInGameReady();
    Step(1);
    EXPECT_TRUE(mode->Started());
    EXPECT_EQ(mode->m_WeaponSetups, 1);
}

TEST_F(GameModeTest, AutoStartOffSetsUpWeaponsButWaits) {
    auto* mode = Mode();
    mode->m_AutoStart = false;
    Step(3);
    EXPECT_EQ(mode->m_WeaponSetups, 1);
    EXPECT_FALSE(mode->Started());
    mode->StartGame();
    EXPECT_TRUE(mode->Started());
}

TEST_F(GameModeTest, NoSpawnPointsNoStart) {
    auto* mode = Mode();
    mode->m_PlayerSpawnPoints.clear();
    Step(3);
    EXPECT_TRUE(Logged("No Player Spawn Point."));
    EXPECT_FALSE(mode->Started());
}

TEST_F(GameModeTest, StandingStillWarnsOnceAndPenalisesOnce) {
    auto* mode = Mode();
    Engine::CreateObject("UI")->AddComponent<InGameUIManager>();
    Step(3);
    ASSERT_TRUE(mode->Started());
    ASSERT_NE(PlayerController::Instance(), nullptr);
    Step(1400, 0.25f);  // 350 s
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Logged("No notice object to show"));  // the warning went to the notice
    Step(60, 0.25f);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_FALSE(mode->Clear());

    // Online the penalty leaves the room and ends the battle, once.
    BattleTest::TearDown();
    BattleTest::SetUp();
    Net::Testing::SetRoom(2, 1);
    auto* online = Mode();
    Net::Testing::ReceiveInGameReady();
    RegisterControllerDependencies();
    auto* controller = Engine::CreateObject("Controller")->AddComponent<InGameManager>();
    int gameOvers = 0;
    controller->OnGameOver().AddListener([&] { ++gameOvers; });
    Step(3);
    ASSERT_TRUE(online->Started());
    Step(1500, 0.25f);
    Step(100, 0.25f);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(Engine::Network::InRoom());  // left the room
    EXPECT_FALSE(Logged("Game is already over."));
}

TEST_F(GameModeTest, FailureTexts) {
    EXPECT_EQ(GameModeBase::GetMissionFailureText(MissionFailureType::AllPlayersDead), "\n");
    GameModeBase::GetMissionFailureText(static_cast<MissionFailureType>(9));
    EXPECT_TRUE(Logged("Invalid Mission Failure Type: 9"));
}

}  // namespace

TEST_F(GameModeTest, WithoutPoolsTheSoldierIsStillSpawnedAndAMissingManagerIsNamedOnce) {
    auto* mode = Mode(false);  // a scene that lacks the battle's managers
    Step(300, 0.05f);          // 15 s
    EXPECT_NE(PlayerController::Instance(), nullptr);  // spawned before the wait
    EXPECT_FALSE(mode->Started());
    int told = 0;
    for (const std::string& line : m_Logged)
        if (line.find("The battle cannot start: still waiting for") != std::string::npos) {
            ++told;
            EXPECT_NE(line.find("InGameManager, InGameUnitManager, InGameUIManager"), std::string::npos) << line;
        }
    EXPECT_EQ(told, 1);
}
