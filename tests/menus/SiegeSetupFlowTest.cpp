/*
 * Plays the way from the menus into a running raid for both siege modes: mode, difficulty,
 * equipment if it is shown, abilities, then the scene load. Each round starts in the Start scene
 * and is followed until the mode has started and its approach is over.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "battle/GameModeBase.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "loadout/EquipmentView.h"
#include "menus/AbilityView.h"
#include "menus/GameModeView.h"
#include "menus/MainView.h"
#include "menus/MenuTestSupport.h"
#include "menus/SetupChoiceViews.h"
#include "menus/SetupRoute.h"
#include "modes/missions/Siege.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using View::ViewManager;

namespace {

class SiegeSetupFlow : public TestSupport::MenuTest {};

// The building raids from the menus' own play button: the mode, Easy, the
// abilities' play button; the scene loads and its mode starts.
TEST_F(SiegeSetupFlow, BothRaidsStartFromThePlayButton) {
    Boot();
    ASSERT_EQ(CurrentName(), "MainView");
    PlayableContent& content = PlayerDataManager::SavedData().playableContent;
    // Start is loaded again after this, so the menus are built with both raids open.
    content.GameModeSiege = content.GameModeSiegeZ = true;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    Step();
    RunUntilStarted();
    for (GameMode mode : {GameMode::Siege, GameMode::SiegeZ}) {
        // The mode's enum name is also the name of its scene, which both scene checks below rely
        // on.
        const std::string name(Engine::EnumName(mode));
        SCOPED_TRACE(name);
        // The second round begins inside the first raid's scene and has to return to Start; the
        // first is there already.
        if (Engine::SceneManager::ActiveSceneName() != "Start") {
            ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
            Step();
            RunUntilStarted();
        }
        ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
        Click(Current<View::GameModeView>()->ModeButton(mode));
        ASSERT_EQ(CurrentName(), "DifficultyView");
        Click(Current<View::SetupChoiceView>()->ChoiceButton("Easy"));
        // The equipment screen is optional on this route, but the abilities must follow in either
        // case.
        if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
        ASSERT_EQ(CurrentName(), "AbilityView");
        Click(Current<View::AbilityView>()->m_PlayButton);
        EXPECT_EQ(SceneLoader::LoadSceneName(), name);
        Siege* started = nullptr;
        for (int i = 0; i < 400 && !started; ++i) {
            Step(1, 0.05f);
            // While the scene loads, Instance may be null or another mode, and the cast gives null
            // for both. Started keeps a raid that merely exists from being taken too early.
            if (auto* m = dynamic_cast<Siege*>(GameModeBase::Instance()); m && m->Started()) started = m;
        }
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), name);
        // Both raids run on the same class, so the cast cannot tell them apart but the mode can.
        EXPECT_EQ(started->GameMode(), mode);
        // The approach runs: the van brings the players to the street.
        for (int i = 0; i < 200 && !started->ApproachDone(); ++i) Step(1, 0.05f);
        EXPECT_TRUE(started->ApproachDone());
    }
}

}  // namespace
