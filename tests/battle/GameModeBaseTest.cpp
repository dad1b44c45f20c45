/*
 * Drives battle modes in a bare scene and checks when a battle starts, who may decide it and how
 * it is lost. A helper builds the mode with its perk, dependencies and spawn point; Step then
 * advances the game, and the tests read the mode's flags, counters and log lines. Network play is
 * simulated in one process: SetRoom gives the number of players and this device's actor number,
 * and Deliver hands over a call as coming from a given actor. Perk, dependencies, templates, time
 * scale and room are global state, so a mode's surroundings must be set before it is created or
 * stepped.
 */
#include "battle/BattleTestSupport.h"
#include "battle/InGameUIManager.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/HumanoidBaseController.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/net/Network.h"
#include "battle/InGamePoolManager.h"

using namespace Tarvex;

namespace {

// A mode on its own with the managers it waits for marked as ready.
class GameModeTest : public BattleTestSupport::BattleTest {
protected:
    // The perk must be active before the mode is added, because a mode without one takes the
    // player's current perk at that moment. With `registerManagers` false nothing is marked as
    // loaded, so the mode is left waiting.
    TestBattleMode* Mode(bool registerManagers = true) {
        ActivatePerk(PerkData{});
        if (registerManagers) {
            for (const std::string& n : GameModeBase::StartDependencies())
                DependencyController::SetLoaded(n, DependencyType::Local);
            DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
            RegisterSoldierDependencies();
        }
        // The soldier that the mode spawns is made from this template; no test here creates the
        // local player itself.
        Engine::Templates::Register("Player", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                  {{"type", "Health"}},
                                                                                  {{"type", "PlayerController"}}})}});
        auto* point = Engine::CreateObject("P0");
        auto* go = Engine::CreateObject("Mode");
        auto* mode = go->AddComponent<TestBattleMode>();
        mode->m_EnemyCount = 0;
        // Set after the component exists but before the first Step, which is when the mode looks
        // at its spawn points. NoSpawnPointsNoStart uses the same gap to empty the list again.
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
    // The number after the call's name is the sender. Actor 2 is this very device, yet its verdict
    // is refused because only actor 1, the host, may decide.
    EXPECT_FALSE(Net::Testing::Deliver(*mode, "GameClear", 2, none));
    EXPECT_FALSE(Net::Testing::Deliver(*mode, "MissionFail", 2, {std::uint8_t{0}}));
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Net::Testing::Deliver(*mode, "MissionFail", 1, {std::uint8_t{4}}));
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_FALSE(mode->Clear());
    // A mission failure sent by the host slows time to a fifth and shows the banner. The lone
    // soldier's death further down does neither.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    EXPECT_EQ(ui->NotifierColor(), "FF0000");
    // A clear after the loss must neither turn the result nor add a second banner, so the notifier
    // count stays at 1.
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
    EXPECT_FALSE(Net::Testing::Deliver(*unit, "SyncDead", 2, {false, std::string()}));
    EXPECT_FALSE(unit->ShownDead());
    EXPECT_TRUE(Net::Testing::Deliver(*unit, "SyncDead", 1, {false, std::string()}));  // the host runs this unit
    EXPECT_TRUE(unit->ShownDead());
    EXPECT_TRUE(go->GetComponent<Health>()->Dead());
}

TEST_F(GameModeTest, ReadinessIsClearedWhenTheBattleControllerGoes) {
    Net::Testing::SetRoom(2, 1);
    auto* controller = Engine::CreateObject("Controller")->AddComponent<InGameManager>();
    // One report from this device and one from the other player make the 2 expected below. The
    // count lives in Net and not in the controller, so it would carry over into the next battle if
    // the controller's removal did not reset it.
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
    // Ten steps still give one report: the mode announces itself once and not on each step.
    EXPECT_EQ(Net::InGameReadyPlayers(), 1);
    EXPECT_FALSE(mode->Started());
    // The number of players to wait for follows the room. With one of two gone, the single report
    // already received is enough, and the start runs exactly once.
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
    // Must be switched off before the first Step, or the mode would start by itself. The weapon
    // setup does not depend on it; only the start waits for StartGame.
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
    // The two waits bracket the penalty: after 1400 x 0.25 = 350 s the battle still runs, and 60 x
    // 0.25 = 15 s later it is lost.
    Step(1400, 0.25f);  // 350 s
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Logged("No notice object to show"));  // the warning went to the notice
    Step(60, 0.25f);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_FALSE(mode->Clear());

    // Online the penalty leaves the room and ends the battle, once.
    BattleTest::TearDown();
    // Setting the fixture up again by hand gives the online half a fresh world. `mode` belongs to
    // the old one and must not be used from here on.
    BattleTest::SetUp();
    Net::Testing::SetRoom(2, 1);
    auto* online = Mode();
    Net::Testing::ReceiveInGameReady();
    RegisterControllerDependencies();
    auto* controller = Engine::CreateObject("Controller")->AddComponent<InGameManager>();
    int gameOvers = 0;
    // Counting the event, where a flag would hide repeats, makes a second penalty show up as 2.
    controller->OnGameOver().AddListener([&] { ++gameOvers; });
    Step(3);
    ASSERT_TRUE(online->Started());
    // 1500 x 0.25 = 375 s is past the penalty. The next 25 s give it the chance to strike again,
    // which it must not do.
    Step(1500, 0.25f);
    Step(100, 0.25f);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(Engine::Network::InRoom());  // left the room
    EXPECT_FALSE(Logged("Game is already over."));
}

TEST_F(GameModeTest, FailureTexts) {
    EXPECT_EQ(GameModeBase::GetMissionFailureText(MissionFailureType::AllPlayersDead), "\n");
    // 9 matches no failure type, so the call must survive it and log the number.
    GameModeBase::GetMissionFailureText(static_cast<MissionFailureType>(9));
    EXPECT_TRUE(Logged("Invalid Mission Failure Type: 9"));
}

}  // namespace

TEST_F(GameModeTest, WithoutPoolsTheSoldierIsStillSpawnedAndAMissingManagerIsNamedOnce) {
    auto* mode = Mode(false);  // a scene that lacks the battle's managers
    Step(300, 0.05f);          // 15 s
    EXPECT_NE(Engine::Runtime::Get().FindObjectOfType<PlayerController>(), nullptr);  // spawned before the wait
    EXPECT_FALSE(mode->Started());
    int told = 0;
    // The log is walked by hand because the message has to appear once, not merely be present. The
    // names are searched as one string, so their order counts too.
    for (const std::string& line : m_Logged)
        if (line.find("The battle cannot start: still waiting for") != std::string::npos) {
            ++told;
            EXPECT_NE(line.find("InGameManager, InGameUnitManager, InGameUIManager"), std::string::npos) << line;
        }
    EXPECT_EQ(told, 1);
}

namespace {

// A mode two classes below the base, with the loss watch in reach.
class WatchedMode : public TestBattleMode {
    ENGINE_COMPONENT(WatchedMode)
public:
    using GameModeBase::CheckGameOver;
    using GameModeBase::ListenForLoss;
};

}  // namespace

// Names the direct base, TestBattleMode, so GameModeBase is two steps up. The first loss test
// needs that depth.
ENGINE_REGISTER(WatchedMode, TestBattleMode) {}

namespace {

// Adds a mode whose loss watch can be called directly, extra soldiers for other players and a
// reliable way to kill them.
class LossWatchTest : public GameModeTest {
protected:
    // Repeats the setup of Mode(), which creates a TestBattleMode and so cannot supply this type.
    WatchedMode* Watched() {
        ActivatePerk(PerkData{});
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
        RegisterSoldierDependencies();
        Engine::Templates::Register("Player", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                  {{"type", "Health"}},
                                                                                  {{"type", "PlayerController"}}})}});
        auto* point = Engine::CreateObject("P0");
        auto* mode = Engine::CreateObject("Mode")->AddComponent<WatchedMode>();
        mode->m_EnemyCount = 0;
        mode->m_PlayerSpawnPoints = {&point->GetTransform()};
        return mode;
    }
    // The soldier is not bound to any actor; a test that wants it counted must pass it to
    // AddPlayer.
    static PlayerController* Soldier(const std::string& name) {
        auto* go = Engine::CreateObject(name);
        go->AddComponent<Health>()->Initialize(100);
        return go->AddComponent<PlayerController>();
    }
    // Hits until the soldier is dead (a soldier may shrug off a first
    // deadly hit), at most a few seconds.
    static void Kill(PlayerController& soldier) {
        Health* h = soldier.GetGameObject().GetComponent<Health>();
        for (int i = 0; i < 40 && !h->Dead(); ++i) {
            // The damage is taken from the current health each time, so every hit is deadly by a
            // wide margin. Time passes only after a survived hit, at most 40 x 0.25 = 10 s. After
            // the killing hit there is no Step, so callers see what the death itself decided.
            h->TakeDamage(0, 0, h->Value() + 1000, 0, 0, 0);
            if (!h->Dead()) Step(5, 0.05f);
        }
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h->Dead());
    }
};

TEST_F(LossWatchTest, AModeAtAnyDepthRegistersAsTheModeAndTakesTheCurrentPerkWithoutOne) {
    // Opened on its own (a scene from the command line), with no perk chosen.
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    GlobalData::ActivePerk = nullptr;
    auto* point = Engine::CreateObject("P0");
    auto* mode = Engine::CreateObject("Mode")->AddComponent<WatchedMode>();
    mode->m_PlayerSpawnPoints = {&point->GetTransform()};
    // Checked without a Step: registration and the perk fallback both happen as the component is
    // added. The name is the base's, whatever the mode's own type, so those who wait for a mode
    // need to know one name only.
    EXPECT_TRUE(DependencyController::IsLoaded("GameModeBase"));
    EXPECT_FALSE(DependencyController::IsLoaded("TestBattleMode"));
    ASSERT_NE(GlobalData::ActivePerk, nullptr);
    EXPECT_EQ(GlobalData::ActivePerk->perkType, GlobalData::GetCurrentPerkType());
    EXPECT_FALSE(Logged("No Perk Selected"));
}

TEST_F(LossWatchTest, TheLoneSoldiersDeathDecidesTheBattleAtOnceWithoutBannerOrSlowMotion) {
    auto* mode = Watched();
    auto* ui = Engine::CreateObject("UI")->AddComponent<InGameUIManager>();
    Step(3);
    ASSERT_TRUE(mode->Started());
    mode->ListenForLoss();
    PlayerController* soldier = PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    Kill(*soldier);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_TRUE(mode->LostByPlayerDeath());
    // A clear in the seconds before the end pays nobody.
    Step(30, 0.1f);
    mode->GameClear();
    EXPECT_FALSE(mode->Clear());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(ui->NotifierCount(), 0);
}

TEST_F(LossWatchTest, TheRoomIsLostWhenNoBoundSoldierIsAliveWhateverTheEventsWere) {
    Net::Testing::SetRoom(3, 1);  // the host, a guest and one who never binds a soldier
    RegisterControllerDependencies();
    auto* manager = Engine::CreateObject("Controller")->AddComponent<InGameManager>();
    auto* mode = Watched();
    Step(3);
    // The other two never report ready, but the mode spawns the local soldier before that wait, so
    // it is already bound to actor 1.
    PlayerController* host = manager->GetPlayerByActor(1);  // this device's own soldier
    ASSERT_NE(host, nullptr);
    PlayerController* guest = Soldier("guest");
    mode->ListenForLoss();
    // The guest's soldier binds late, after the watch began.
    ASSERT_TRUE(manager->AddPlayer(2, *guest));
    Kill(*host);
    // The manager is told of each death and respawn by hand, after the health has changed.
    manager->SetPlayerDead(*host);
    EXPECT_FALSE(mode->IsGameOver());
    // The host respawns; the guest falls: one is still up.
    host->GetGameObject().GetComponent<Health>()->Initialize(100);
    manager->SetPlayerSpawned(*host);
    Kill(*guest);
    manager->SetPlayerDead(*guest);
    EXPECT_FALSE(mode->IsGameOver());
    // The one living soldier is the host. The guest is dead, and the third player has no soldier
    // and is not counted.
    EXPECT_EQ(GameModeBase::LivingPlayers(), 1);
    // The host falls again: nobody bound is alive.
    Kill(*host);
    manager->SetPlayerDead(*host);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_EQ(mode->FailureType(), MissionFailureType::AllPlayersDead);
    // This flag belongs to the lone soldier's loss. In a room the loss is told by the failure type
    // instead.
    EXPECT_FALSE(mode->LostByPlayerDeath());
}

}  // namespace
