#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "loadout/EquipmentView.h"
#include "menus/AbilityView.h"
#include "menus/GameModeView.h"
#include "menus/MainView.h"
#include "menus/MenuPictures.h"
#include "menus/MenuTestSupport.h"
#include "menus/SetupChoiceViews.h"
#include "modes/warfare/Stronghold.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

class StrongholdSetupFlow : public TestSupport::MenuTest {
protected:
    void Pick(const std::string& choice) {
        auto* view = Current<View::SetupChoiceView>();
        ASSERT_NE(view, nullptr) << CurrentName();
        Click(view->ChoiceButton(choice));
        if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
    }
};

}  // namespace

// The menus' own buttons, as the player presses them: the mode, its
// difficulty and length, the abilities' play button; the stronghold scene
// loads and its battle starts on the host with its HQ and bases bound.
TEST_F(StrongholdSetupFlow, TheDefenceStartsFromThePlayButton) {
    Boot();
    ASSERT_EQ(CurrentName(), "MainView");
    PlayerDataManager::SavedData().playableContent.GameModeStronghold = true;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    Step();
    RunUntilStarted();
    Click(Current<View::MainView>()->m_PlayButton);
    ASSERT_EQ(CurrentName(), "GameModeView");
    Click(Current<View::GameModeView>()->ModeButton(GameMode::Stronghold));
    ASSERT_EQ(CurrentName(), "DifficultyView");
    Pick("Easy");
    ASSERT_EQ(CurrentName(), "GameLengthView");
    Pick("Infinite");
    ASSERT_EQ(CurrentName(), "AbilityView");
    Click(Current<View::AbilityView>()->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Stronghold");
    EXPECT_TRUE(Engine::Network::OfflineMode());
    Stronghold* started = nullptr;
    for (int i = 0; i < 400 && !started; ++i) {
        Step(1, 0.05f);
        if (auto* s = Engine::Runtime::Get().FindObjectOfType<Stronghold>(); s && s->BattleBegun()) started = s;
    }
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Stronghold");
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Infinite);
    ASSERT_NE(started->HQ(), nullptr);
    for (const StrongholdBaseGroup& g : started->BaseGroups()) EXPECT_NE(g.Base, nullptr);
    // The finite total is shown in endless play too: four phases of one wave.
    EXPECT_EQ(started->TotalWaves(), 4);
    // A refused purchase's error box over the running defence
    // (build/pictures/StrongholdErrorBox.png).
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    started->ShowErrorPanel(I18N::LanguageManager::Data().game.NotEnoughResources);
    Step(2, 0.05f);
    ASSERT_NE(started->ErrorPanel(), nullptr);
    EXPECT_TRUE(started->ErrorPanel()->ActiveInHierarchy());
    EXPECT_TRUE(TestSupport::MenuPictures::Write("StrongholdErrorBox.png"));
}
