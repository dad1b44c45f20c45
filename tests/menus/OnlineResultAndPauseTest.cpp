// The result and pause screens in an online room: the room tools for the
// host only, leaving asks first, and the way back leads to the room lobby.
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "menus/GameResult.h"
#include "menus/InGamePauseView.h"
#include "menus/MenuTestSupport.h"
#include "online/OnlineTestSupport.h"
#include "profile/ads/AdvertisementsManager.h"

using namespace Tarvex;
using View::InGamePauseView;
using UI::Widgets;

namespace {

// The fake room of the room tests: this device is actor 1 (the host) or 2.
struct Room : OnlineTest::RoomTest {
    static void Enter(int localActor) {
        Engine::Network::SetOfflineMode(false);
        FakeOnlineRoom(localActor);
    }
};

class OnlineScreens : public TestSupport::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Engine::Prefs::SetInt("LanguageSelected", 1);
    }
    void TearDown() override {
        Engine::Network::Reset();
        MultiplayerManager::ResetState();
        MenuTest::TearDown();
    }
    InGamePauseView* OpenBattle(int localActor) {
        Boot();
        Room::Enter(localActor);
        Engine::SceneManager::Register(
            "OnlinePauseBattle", Engine::Json::parse(R"({"objects": [
                {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                {"name": "ViewManager", "components": [{"type": "ViewManager"}]},
                {"template": "PauseScreen"}]})"));
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("OnlinePauseBattle"));
        Step(2, 0.05f);
        return InGamePauseView::Instance();
    }
};

// Whether a pointer at the widget's drawn centre reaches the widget (or
// something inside it), and not a screen drawn over it.
bool Reachable(Engine::GameObject* widget) {
    for (const auto& node : Engine::UI::Canvas::BuildNodes()) {
        if (node.object != widget) continue;
        const Engine::Vector2 centre{node.rect.x + node.rect.w * 0.5f, node.rect.y + node.rect.h * 0.5f};
        for (Engine::GameObject* hit = Engine::UI::EventSystem::Raycast(centre); hit;
             hit = hit->GetTransform().Parent() ? &hit->GetTransform().Parent()->GetGameObject() : nullptr)
            if (hit == widget) return true;
        return false;
    }
    return false;
}

} // namespace

TEST_F(OnlineScreens, TheHostsPauseHasTheRoomToolsAndLeavingAsksFirst) {
    InGamePauseView* pause = OpenBattle(1);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(MultiplayerManager::IsMultiplayer());
    ASSERT_TRUE(Engine::Network::IsHost());
    EXPECT_TRUE(pause->m_AdminButton->ActiveSelf());
    EXPECT_TRUE(pause->m_BackToLobbyButton->ActiveSelf());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(pause->m_BackToLobbyButton)), I18N::LanguageManager::Data().game.BackToLobby);

    // Online the battle goes on under the pause screen.
    InGamePauseView::PauseGame();
    Step(2, 0.05f);
    EXPECT_TRUE(pause->ViewObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    // Leaving asks; no keeps the battle and the room.
    Click(pause->m_ExitButton);
    Step(4, 0.05f);
    ASSERT_TRUE(View::Dialog::ConfirmActive());
    EXPECT_EQ(Widgets::GetText(View::Dialog::Instance()->m_ConfirmText), I18N::LanguageManager::Data().game.LeaveServer);
    // The question is drawn over the pause screen: both answers can be tapped.
    EXPECT_TRUE(Reachable(View::Dialog::Instance()->m_ConfirmOkButton));
    EXPECT_TRUE(Reachable(View::Dialog::Instance()->m_ConfirmCloseButton));
    AnswerConfirm(false);
    Step(2, 0.05f);
    EXPECT_TRUE(Engine::Network::InRoom());
    EXPECT_TRUE(pause->ViewObject()->ActiveInHierarchy());
    // Yes answers the question (the room is left through the server).
    Click(pause->m_ExitButton);
    AnswerConfirm(true);
    Step(2, 0.05f);
    EXPECT_FALSE(View::Dialog::ConfirmActive());

    // The host's back to the lobby closes the pause screen without stopping time.
    InGamePauseView::PauseGame();
    Step(2, 0.05f);
    pause->ForceGameOver();
    Step(2, 0.05f);
    EXPECT_FALSE(pause->ViewObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(OnlineScreens, TheGuestsPauseHasNoRoomTools) {
    InGamePauseView* pause = OpenBattle(2);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(MultiplayerManager::IsMultiplayer());
    ASSERT_FALSE(Engine::Network::IsHost());
    EXPECT_FALSE(pause->m_AdminButton->ActiveSelf());
    EXPECT_FALSE(pause->m_BackToLobbyButton->ActiveSelf());
    EXPECT_TRUE(pause->m_ExitButton->ActiveSelf());
}

TEST_F(OnlineScreens, TheOnlineResultOffersOnlyTheWayBackToTheLobby) {
    Boot();
    Room::Enter(2);
    // The host left during the battle: the result says so first.
    MultiplayerManager::SetForceDisconnected(true);
    auto record = std::make_shared<GameResultData>();
    record->gameMode = GameMode::Bodycount;
    record->rewardCash = 600;
    record->rewardEXP = 50;
    record->perkType = PerkType::Rifleman;
    GlobalData::GameMode = record->gameMode;
    GlobalData::GameResultData = record;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("GameResult"));
    Step(6, 0.05f);
    auto* result = Engine::Runtime::Get().FindObjectOfType<Scene::GameResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(View::Dialog::AlertActive());
    EXPECT_EQ(Widgets::GetText(View::Dialog::Instance()->m_AlertText), I18N::LanguageManager::Data().Multiplayer.Message.HostLeft);
    EXPECT_FALSE(MultiplayerManager::ForceDisconnected());
    View::Dialog::CloseAll();
    for (int i = 0; i < 2000 && !result->SequenceDone(); ++i) Step(1, 0.05f);
    ASSERT_TRUE(result->SequenceDone());
    // No advert and no replay in a room, whatever the advert service says.
    EXPECT_FALSE(result->m_AdsButton->ActiveSelf());
    EXPECT_FALSE(result->m_ReplayButton->ActiveSelf());
    EXPECT_TRUE(result->m_ExitButton->ActiveSelf());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(result->m_ExitButton)), I18N::LanguageManager::Data().gameResult.BackToLobby);
    Click(result->m_ExitButton);
    Step(2, 0.05f);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Start");
}
