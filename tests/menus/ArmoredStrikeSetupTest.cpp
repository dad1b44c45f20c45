#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/ui/Widgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "loadout/EquipmentView.h"
#include "menus/AbilityView.h"
#include "menus/GameModeView.h"
#include "menus/MainView.h"
#include "menus/MenuTestSupport.h"
#include "menus/SetupChoiceViews.h"
#include "menus/SetupRoute.h"
#include "modes/warfare/ArmoredStrike.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

// The ticket battle from the menus' own buttons, as a player reaches it
// once FrontLine has opened it: the hub's play button, the mode's card, a
// difficulty, the loadout, the abilities' play button.
class ArmoredStrikeSetup : public TestSupport::MenuTest {};

TEST_F(ArmoredStrikeSetup, TheBattleStartsFromThePlayButtonWithBothStocksInTheBoxes) {
    Boot();
    ASSERT_EQ(CurrentName(), "MainView");
    PlayerDataManager::SavedData().playableContent.GameModeArmoredStrike = true;
    Click(Current<View::MainView>()->m_PlayButton);
    ASSERT_EQ(CurrentName(), "GameModeView");
    Click(Current<View::GameModeView>()->ModeButton(GameMode::ArmoredStrike));
    ASSERT_EQ(GlobalData::GameMode, GameMode::ArmoredStrike);
    ASSERT_EQ(CurrentName(), "DifficultyView");
    Click(Current<View::SetupChoiceView>()->ChoiceButton("Easy"));
    // The loadout on the way.
    ASSERT_EQ(CurrentName(), "EquipmentView");
    Click(Current<View::EquipmentView>()->m_NextButton);
    auto* abilities = Current<View::AbilityView>();
    ASSERT_NE(abilities, nullptr) << CurrentName();
    Click(abilities->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "ArmoredStrike");
    EXPECT_TRUE(Engine::Network::OfflineMode());
    ArmoredStrike* mode = nullptr;
    for (int i = 0; i < 600 && !(mode && mode->ReadyToPlay() && mode->BattleBegun()); ++i) {
        Step(1, 0.05f);
        mode = Engine::Runtime::Get().FindObjectOfType<ArmoredStrike>();
    }
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "ArmoredStrike");
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
    // Easy: 600 a side (the allies may have bled a tick by now).
    EXPECT_EQ(UI::Widgets::GetText(mode->m_EnemyTicketText), "600");
    EXPECT_GE(std::stoi(UI::Widgets::GetText(mode->m_AllyTicketText)), 599);
    EXPECT_FALSE(UI::Widgets::GetText(mode->m_AllyText).empty());
    EXPECT_FALSE(UI::Widgets::GetText(mode->m_EnemyText).empty());
}

}  // namespace
