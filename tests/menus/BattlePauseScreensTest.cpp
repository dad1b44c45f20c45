// Every battle brings the pause screens with the host's room panel behind
// them, whether or not its scene lists them.
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "battle/InGameManager.h"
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

} // namespace
