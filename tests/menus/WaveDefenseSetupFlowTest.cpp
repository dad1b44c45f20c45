/*
 * Walks the real menu views by clicking their buttons, then steps simulated frames until a mode
 * object reports that it has started. The single test unlocks two modes in the saved profile and
 * runs the same walk for each. The second walk begins in the battle scene the first one loaded, so
 * the walk goes back to the Start scene when it finds itself elsewhere. The choices clicked on the
 * way are checked at the end in GlobalData and on the running mode.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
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
#include "modes/warfare/WaveDefense.h"
#include "modes/warfare/WaveDefenseZ.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using View::ViewManager;

namespace {

// The wave defences from the menus: the mode, the difficulty, the length
// screen, the abilities' play button, and the battle runs with its mode
// started on the length chosen.
class WaveDefenseSetupFlow : public TestSupport::MenuTest {
protected:
    template <class Mode>
    void Play(GameMode mode, const char* length, GameLength expected) {
        // The enumerator's spelling doubles as the scene name: GameMode::WaveDefenseZ must end in
        // a scene called "WaveDefenseZ". The trace puts it in failure messages, as both runs share
        // these lines.
        const std::string name(Engine::EnumName(mode));
        SCOPED_TRACE(name);
        if (Engine::SceneManager::ActiveSceneName() != "Start") {
            ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
            Step();
            RunUntilStarted();
        }
        ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
        Click(Current<View::GameModeView>()->ModeButton(mode));
        ASSERT_EQ(GlobalData::GameMode, mode);
        ASSERT_EQ(CurrentName(), "DifficultyView");
        Click(Current<View::SetupChoiceView>()->ChoiceButton("Easy"));
        // The equipment screen may come up after either choice, so it is passed only when it is
        // showing.
        if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
        ASSERT_EQ(CurrentName(), "GameLengthView");
        Click(Current<View::SetupChoiceView>()->ChoiceButton(length));
        if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
        auto* abilities = Current<View::AbilityView>();
        ASSERT_NE(abilities, nullptr) << CurrentName() << " " << length;
        Click(abilities->m_PlayButton);
        EXPECT_EQ(SceneLoader::LoadSceneName(), name);
        Mode* started = nullptr;
        // At most 400 steps of 0.05, or 20 simulated seconds. Finding the object is not enough: it
        // must also report Started().
        for (int i = 0; i < 400 && !started; ++i) {
            Step(1, 0.05f);
            if (Mode* m = Engine::Runtime::Get().FindObjectOfType<Mode>(); m && m->Started()) started = m;
        }
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), name);
        ASSERT_NE(started, nullptr);
        EXPECT_TRUE(Engine::Network::OfflineMode());
        EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
        EXPECT_EQ(GlobalData::GameLength, expected);
        EXPECT_EQ(started->InfiniteMode(), expected == GameLength::Infinite);
    }
};

}  // namespace

TEST_F(WaveDefenseSetupFlow, BothWaveDefencesStartFromThePlayButtonThroughTheLengthScreen) {
    Boot();
    ASSERT_EQ(CurrentName(), "MainView");
    Click(Current<View::MainView>()->m_PlayButton);
    ASSERT_EQ(CurrentName(), "GameModeView");
    PlayableContent& content = PlayerDataManager::SavedData().playableContent;
    content.GameModeWaveDefense = content.GameModeWaveDefenseZ = true;
    Play<WaveDefense>(GameMode::WaveDefense, "Standard", GameLength::Standard);
    Play<WaveDefenseZ>(GameMode::WaveDefenseZ, "Infinite", GameLength::Infinite);
}
