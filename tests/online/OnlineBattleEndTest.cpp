// The end of an online battle through the real screens on two devices: the
// test's own process is the host (its menus, its battle, the room server);
// a forked copy of it is the guest, a device of its own with its own files,
// runtime and scene, reporting each step through a pipe.
#include <gtest/gtest.h>

#include <set>

#include "battle/RunManagers.h"
#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "app/SceneLoader.h"
#include "battle/InGameManager.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "battle/GameModeBase.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "menus/GameResult.h"
#include "menus/InGamePauseView.h"
#include "online/RoomPropertyKeys.h"
#include "online/ScreenDevices.h"
#include "online/screens/OnlineKit.h"
#include "support/ForkedDevice.h"

using namespace Tarvex;
using Engine::Network;
using UI::Widgets;
namespace PK = PlayerPropertyKeys;

namespace OnlineTest {
namespace {

// What the guest tells the host.
constexpr unsigned char Go = 'R', Joined = 'J', Fighting = 'B', AtResult = 'G', BackUnready = 'U', Quit = 'Q';

class OnlineBattleEnd : public ScreenDevicesTest {
protected:
    void SetUp() override {
        ScreenDevicesTest::SetUp();
        Engine::Layers::Clear();
        DefineGameLayers();
        Engine::Time::SetFixedDeltaTime(0.02f);
        BattleTestSupport::RegisterRunManagers();
    }
    void TearDown() override {
        ScreenDevicesTest::TearDown();
        Engine::Layers::Clear();
    }
    static bool InBattle() {
        auto* mode = GameModeBase::Instance();
        return Engine::SceneManager::ActiveSceneName() == "Bodycount" && mode && mode->Started();
    }
    // Only a battle with a kill is rewarded, and only a rewarded battle
    // shows the result scene: each soldier is given one.
    static bool ScoreAKill() {
        InGameManager* manager = InGameManager::Instance();
        if (!manager) return false;
        manager->SetBodycount(1);
        return true;
    }
    static bool InLobby() {
        return Engine::SceneManager::ActiveSceneName() == "Start" && CurrentName() == "ServerLobbyView" && Network::InRoom();
    }
    // Passes the result scene by its way back once its summary is shown.
    static bool LeaveResult() {
        Scene::GameResult* result = nullptr;
        if (!Pump([&] {
                result = Engine::Runtime::Get().FindObjectOfType<Scene::GameResult>();
                return result && result->SequenceDone();
            }, 4000))
            return false;
        if (!result->m_ExitButton->ActiveInHierarchy()) return false;
        Click(result->m_ExitButton);
        return Pump(InLobby, 4000);
    }

    // The guest's side; the exit code names the step that failed.
    int Guest(TestSupport::ForkedDevice& host) {
        // Files and preferences of its own, and so a device id of its own.
        Engine::FileSystem::SetDataDir(m_Root / "guest-data");
        Engine::Prefs::Reload();
        Engine::Random::Seed(11);
        unsigned char go = 0;
        if (!host.ReadAll(&go, 1) || go != Go) return 2;
        OpenServerList();
        if (HasFailure()) return 3;
        JoinPrivateRoom();
        if (HasFailure() || !Pump(InLobby)) return 4;
        Click(Lobby()->m_PlayButton);  // ready
        if (!MultiplayerManager::ReadyToPlay()) return 5;
        host.Send(Joined);
        if (!Pump(InBattle, 6000)) return 6;
        // The host's enemies come onto this field too: a guest counts no
        // more of the room's kills than enemies it saw.
        if (!Pump([] {
                InGameManager* manager = InGameManager::Instance();
                return manager && manager->EnemiesSeen() >= 1;
            }, 6000))
            return 14;
        if (!ScoreAKill()) return 13;
        host.Send(Fighting);
        // The host gives up: the battle ends here too.
        if (!Pump([] { return Engine::SceneManager::ActiveSceneName() == "GameResult"; }, 6000)) return 7;
        if (!GlobalData::GameResultData || GlobalData::GameResultData->gameMode != GameMode::Bodycount) return 8;
        host.Send(AtResult);
        if (!LeaveResult()) return 9;
        // Back in the room, unready, with the button to ready again.
        if (MultiplayerManager::ReadyToPlay()) return 10;
        if (Widgets::GetText(Widgets::ButtonLabel(Lobby()->m_PlayButton)) != Texts().ServerLobbyView.Ready) return 11;
        host.Send(BackUnready);
        return Pump([&] { return host.Receive() == Quit; }) ? 0 : 12;
    }
    void JoinPrivateRoom() {
        ASSERT_TRUE(Pump([] { return Row("Night Ops") != nullptr; }));
        Click(Row("Night Ops"));
        AnswerPrompt("hunter2");
    }

    // Frames until the guest says `what`; false if it left or went quiet.
    bool Hear(TestSupport::ForkedDevice& guest, unsigned char what, int frames = 6000) {
        bool heard = false;
        Pump([&] { return (heard = guest.Receive() == what) || guest.Exited(); }, frames);
        return heard;
    }
};

TEST_F(OnlineBattleEnd, TheHostsGiveUpEndsTheBattleOnBothAndBothReturnToTheOpenRoom) {
    Engine::Random::Seed(7);
    TestSupport::ForkedDevice guest;
    ASSERT_TRUE(guest.Start([this](TestSupport::ForkedDevice& host) { return Guest(host); }));

    // The host's private Bodycount room.
    OpenServerList();
    Click(List()->m_CreateServerButton);
    auto* form = Creation();
    ASSERT_NE(form, nullptr);
    Widgets::SetText(form->m_ServerNameInputField, "Night Ops");
    Online::SetSwitch(form->m_PrivateServerToggle, true);
    Widgets::SetText(form->m_PrivateServerPasswordInputField, "hunter2");
    Click(form->m_CreateServerButton);
    ASSERT_TRUE(Pump(InLobby));
    guest.Send(Go);
    ASSERT_TRUE(Hear(guest, Joined)) << "guest step " << guest.ExitCode();
    auto* lobby = Lobby();
    ASSERT_TRUE(Pump([&] { return Network::PlayerList().size() == 2 && lobby->IsAllPlayersReady(); }));
    int guestActor = 0;
    for (const auto* p : Network::PlayerList())
        if (!p->IsLocal) guestActor = p->ActorNumber;

    // The match: both devices load the battle and start the mode.
    Click(lobby->m_PlayButton);
    ASSERT_TRUE(Pump(InBattle, 6000));
    ASSERT_TRUE(ScoreAKill());
    ASSERT_TRUE(Hear(guest, Fighting)) << "guest step " << guest.ExitCode();

    // The host gives up on the pause screen: the battle ends on both.
    View::InGamePauseView::PauseGame();
    Step(2, 0.02f);
    auto* pause = View::InGamePauseView::Instance();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->m_BackToLobbyButton->ActiveInHierarchy());
    Click(pause->m_BackToLobbyButton);
    ASSERT_TRUE(Pump([] { return Engine::SceneManager::ActiveSceneName() == "GameResult"; }, 6000));
    ASSERT_TRUE(GlobalData::GameResultData);
    EXPECT_EQ(GlobalData::GameResultData->gameMode, GameMode::Bodycount);
    ASSERT_TRUE(Hear(guest, AtResult)) << "guest step " << guest.ExitCode();

    // Both pass the result back to the lobby: the room opens again and the
    // guest is unready there.
    ASSERT_TRUE(LeaveResult());
    ASSERT_TRUE(Pump([] { return Network::CurrentRoom() && Network::CurrentRoom()->IsOpen; }));
    EXPECT_TRUE(Network::IsHost());
    ASSERT_TRUE(Hear(guest, BackUnready)) << "guest step " << guest.ExitCode();
    ASSERT_TRUE(Pump([&] {
        const auto* p = Network::Player(guestActor);
        return p && p->Property<bool>(PK::Ready) == false;
    }));
    EXPECT_FALSE(Lobby()->IsAllPlayersReady());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(Lobby()->m_PlayButton)), Texts().ServerLobbyView.Play);

    guest.Send(Quit);
    ASSERT_TRUE(Pump([&] { return guest.Exited(); }));
    EXPECT_EQ(guest.ExitCode(), 0) << "the guest's side";
}

} // namespace
} // namespace OnlineTest
