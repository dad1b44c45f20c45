// Every battle brings the pause screens with the host's room panel behind
// them, whether or not its scene lists them.
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "profile/PlayerDataManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "menus/InGamePauseView.h"
#include "menus/MenuTestSupport.h"

namespace {

using namespace Tarvex;

class BattlePauseScreens : public TestSupport::MenuTest {};

TEST_F(BattlePauseScreens, ABattleSceneWithoutThemGetsThePauseAndRoomScreens) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot();
    GlobalData::GameMode = GameMode::Bodycount;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bodycount"));
    for (int i = 0; i < 200 && !View::InGamePauseView::Instance(); ++i) Step(1, 0.05f);
    ASSERT_NE(View::InGamePauseView::Instance(), nullptr);
    auto* views = View::ViewManager::Instance();
    ASSERT_NE(views, nullptr);
    bool admin = false;
    for (auto* v : views->Views()) admin |= v->ClassName() == "InGameAdminView";
    EXPECT_TRUE(admin);
    // Offline there are no room tools.
    EXPECT_FALSE(View::InGamePauseView::Instance()->m_AdminButton->ActiveSelf());
    // The battle's pause opens it.
    for (int i = 0; i < 400 && !InGameManager::Instance(); ++i) Step(1, 0.05f);
    ASSERT_NE(InGameManager::Instance(), nullptr);
    InGameManager::Instance()->PauseGame();
    Step(2, 0.05f);
    EXPECT_EQ(CurrentName(), "InGamePauseView");
}

// From the profile's third game the hub asks for a review; a battle that
// starts at once never carries the question over it, and the question is
// asked again on a later visit of the hub.
TEST_F(BattlePauseScreens, TheHubsReviewQuestionNeverCoversABattle) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot();
    EXPECT_FALSE(View::Dialog::ConfirmActive());
    // Back at the hub after the profile's third battle.
    PlayerDataManager::SavedData().totalGamePlayed = GameSettings::AskingReviewPoint;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Start"));
    RunUntilStarted();
    Step(4, 0.05f);
    ASSERT_TRUE(View::Dialog::ConfirmActive());
    GlobalData::GameMode = GameMode::Bodycount;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bodycount"));
    for (int i = 0; i < 400 && !InGameManager::Instance(); ++i) Step(1, 0.05f);
    ASSERT_NE(InGameManager::Instance(), nullptr);
    Step(4, 0.05f);
    EXPECT_FALSE(View::Dialog::HasActiveDialog());
    EXPECT_FALSE(View::Dialog::Instance()->m_DialogCanvasObject->ActiveInHierarchy());
    // Unanswered: nothing was recorded.
    EXPECT_FALSE(PrefsData::AskReview());
    EXPECT_FALSE(PlayerDataManager::SavedData().wroteReview);
}

// A player pauses and resumes as often as they like, by the back key, the
// HUD's pause button and the pause screen's buttons, then gives up.
TEST_F(BattlePauseScreens, PauseResumePauseAndGiveUpInOneBattleByKeyAndPointer) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot();
    AttachInput();
    GlobalData::GameMode = GameMode::Bodycount;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bodycount"));
    // Until the battle runs and its HUD is up.
    for (int i = 0; i < 600 && !(GameModeBase::Instance() && GameModeBase::Instance()->Started()); ++i) Step(1, 0.05f);
    ASSERT_NE(GameModeBase::Instance(), nullptr);
    ASSERT_TRUE(GameModeBase::Instance()->Started());
    Step(20, 0.05f);
    InGameManager* battle = InGameManager::Instance();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->DetectPause());
    auto* pause = View::InGamePauseView::Instance();
    ASSERT_NE(pause, nullptr);
    auto* hud = InGameUIManager::Instance();
    ASSERT_NE(hud, nullptr);
    const float scale = Engine::Time::TimeScale();
    ASSERT_GT(scale, 0);

    struct Move {
        const char* how;
        bool pauses;
    };
    const Move steps[] = {{"key", true},    {"resume button", false}, {"pause button", true},
                          {"key", false},   {"pause button", true},   {"resume button", false},
                          {"key", true}};
    double lastTime = battle->GetEstimatedTime();
    for (const Move& s : steps) {
        SCOPED_TRACE(s.how);
        const std::string how = s.how;
        if (how == "key") Key("Escape");
        else Tap(how == "pause button" ? hud->PauseButton() : pause->m_ResumeButton);
        EXPECT_EQ(battle->Paused(), s.pauses);
        EXPECT_EQ(pause->ViewObject()->ActiveInHierarchy(), s.pauses);
        EXPECT_EQ(Engine::Time::TimeScale(), s.pauses ? 0.0f : scale);
        // The play time runs while the battle does, and stands while paused.
        Step(6, 0.05f);
        const double now = battle->GetEstimatedTime();
        if (s.pauses) EXPECT_NEAR(now, lastTime, 0.21);
        else EXPECT_GT(now, lastTime + 0.25);
        lastTime = now;
    }
    ASSERT_TRUE(battle->Paused());
    Tap(pause->m_ExitButton);  // give up
    for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() == "Bodycount"; ++i) Step(1, 0.05f);
    EXPECT_NE(Engine::SceneManager::ActiveSceneName(), "Bodycount");
}

} // namespace
