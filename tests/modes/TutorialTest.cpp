#include <gtest/gtest.h>

#include <cmath>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/InGameUIManager.h"
#include "battle/ItemBase.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "modes/ModeSceneTest.h"
#include "modes/arena/Tutorial.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Tutorial;

// Plays the course through the keys and the pointer with the scripted
// player, as a new player would: walks, closes the cards (the leap card
// with the back key, the others with their buttons), fights the practice
// enemies, picks up, swaps, sprints, crouches, leaps, reloads, takes and
// throws a grenade and heals.
class TutorialBattle : public ModeTestSupport::ModeSceneTest {
protected:
    Tutorial* Load(bool keys = true, bool scripted = true) {
        Tutorial* mode = ModeSceneTest::Load<Tutorial>("Tutorial", Tarvex::GameMode::Tutorial);
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>()) input->SetEmulatePCInput(keys);
        if (scripted) m_Player = Engine::Handle<Tarvex::ScriptedPlayer>(AddScriptedPlayer());
        return mode;
    }
    // One frame of the player's side: the leap card goes with the back key
    // once that is armed, everything else is the scripted player's.
    void Play(Tutorial& mode) {
        if (mode.Step() == "leap information" && mode.ShouldHandleEscape()) {
            Tarvex::View::EscapeManager::HandleEscape();
            ++m_CardsClosed;
        }
    }
    // Plays until the battle leaves the scene; `atStep` runs once when the step is reached.
    void PlayThrough(Engine::Handle<Tutorial> mode, const std::string& atStep = {}, std::function<void(Tutorial&)> action = {}) {
        bool done = false;
        for (int frame = 0; frame < 30 * 400 && !AtResultOrMenu(); ++frame) {
            if (Tutorial* m = mode.Get()) {
                m_LastStep = m->Step();
                m_Respawns = m->Respawns();
                if (Tarvex::ScriptedPlayer* player = m_Player.Get()) m_PanelsClosed = player->PanelsClosed();
                // Where the soldier comes back after a death.
                if (auto* soldier = Tarvex::PlayerController::Instance()) {
                    if (m_Kill && !soldier->Dead()) soldier->Health()->TakeDamage(0, 0, 1e6f, 0, 0, 0);
                    if (soldier->Dead()) m_WasDead = true, m_Kill = false;
                    else if (m_WasDead && m_RespawnedAt.x == 0) m_RespawnedAt = soldier->GetTransform().Position();
                }
                if (!done && action && m->Step() == atStep) {
                    done = true;
                    action(*m);
                }
                Play(*m);
            }
            StepWithScreens();
        }
    }
    // The scripted player goes with the battle's scene.
    Engine::Handle<Tarvex::ScriptedPlayer> m_Player;
    std::string m_LastStep;
    int m_CardsClosed = 0, m_PanelsClosed = 0, m_Respawns = 0;
    bool m_WasDead = false, m_Kill = false;
    Engine::Vector3 m_RespawnedAt{};
};

TEST_F(TutorialBattle, TheFirstCompletionPaysAndReachesTheResultAndADeathMidwayRespawns) {
    Engine::Handle<Tutorial> mode = Load();
    ASSERT_TRUE(mode);
    ASSERT_FALSE(Tarvex::PlayerDataManager::SavedData().tutorialPlayed);
    // The tutorial's own weapons, whatever the loadout.
    EXPECT_EQ(Tarvex::PlayerController::Instance()->CurrentWeapon()->EquipmentType(), Tarvex::Equipment::Weapon_VZ61);
    const Engine::Vector3 start = Tarvex::PlayerController::Instance()->GetTransform().Position();
    // Killed on the course, at the sprint step (a leap may dodge the first blow).
    PlayThrough(mode, "sprint", [this](Tutorial&) { m_Kill = true; });
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult") << "stopped at " << m_LastStep;
    // The death at the sprint step: back at the start, and the chain went on to the end.
    EXPECT_TRUE(m_WasDead);
    EXPECT_EQ(m_Respawns, 1);
    EXPECT_NEAR(m_RespawnedAt.x, start.x, 0.5f);
    EXPECT_EQ(m_LastStep, "done");
    EXPECT_EQ(m_CardsClosed + m_PanelsClosed, 6);
    EXPECT_EQ(m_CardsClosed, 1);
    EXPECT_TRUE(Tarvex::PlayerDataManager::SavedData().tutorialPlayed);
    EXPECT_TRUE(Tarvex::PrefsData::ShowTutorialReward());
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, Tarvex::GameMode::Tutorial);
    EXPECT_GT(Tarvex::GlobalData::GameResultData->rewardCash, 0);
    // It fought the practice enemies to the end: their kills are the battle's.
    EXPECT_GE(Tarvex::GlobalData::GameResultData->kills, 2);
}

TEST_F(TutorialBattle, ASecondCompletionReturnsToTheMainMenuWithoutReward) {
    Tarvex::PlayerDataManager::SavedData().tutorialPlayed = true;
    const int cash = Tarvex::PlayerDataManager::SavedData().cash;
    Engine::Handle<Tutorial> mode = Load();
    ASSERT_TRUE(mode);
    PlayThrough(mode);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Start") << "stopped at " << m_LastStep;
    EXPECT_EQ(m_LastStep, "done");
    EXPECT_EQ(m_Respawns, 0);
    EXPECT_FALSE(Tarvex::PrefsData::ShowTutorialReward());
    EXPECT_EQ(Tarvex::PlayerDataManager::SavedData().cash, cash);
}

// A player who reads the pick-up card slowly still finds the practice
// enemy's pistol where it fell: the lesson waits for the pick-up, and a
// weapon left lying elsewhere goes after a pickup's lifetime.
TEST_F(TutorialBattle, ThePracticePistolWaitsForASlowReader) {
    Engine::Handle<Tutorial> mode = Load();
    ASSERT_TRUE(mode);
    PlayThrough(mode, "pick-up information", [this](Tutorial&) {
        if (auto* player = m_Player.Get()) player->SetEnabled(false);
        const int frames = static_cast<int>((Tarvex::GameSettings::DroppedWeaponLifetime + 15) * 30);
        for (int frame = 0; frame < frames; ++frame) StepWithScreens();
        if (auto* player = m_Player.Get()) player->SetEnabled(true);
    });
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult") << "stopped at " << m_LastStep;
    EXPECT_EQ(m_LastStep, "done");
}

// The course's prompts name the input in use: keys with the keyboard control
// option, the touch controls without. With keys the soldier walks (D held)
// from the movement prompt through the fire prompt, which tells it to walk
// on, to the enemy card.
TEST_F(TutorialBattle, ThePromptsNameTheKeysOrTheTouchControlsInUse) {
    const auto& t = Tarvex::I18N::LanguageManager::Data().tutorial;
    using Tarvex::UI::Widgets;
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "keys and mouse" : "touch");
        Engine::Handle<Tutorial> mode = Load(keys, false);  // the test's own keys walk
        ASSERT_TRUE(mode);
        for (int i = 0; i < 5; ++i) StepWithScreens();
        EXPECT_EQ(Widgets::GetText(mode->m_MovementTutorialButtonText), keys ? t.moveCharacterKeys : t.moveCharacter);
        EXPECT_EQ(Widgets::GetText(mode->m_MovementTipText), keys ? t.movementTipKeys : t.movementTip);
        EXPECT_EQ(Widgets::GetText(mode->m_FireTwoButtonsTutorialText), keys ? t.fireWeaponKeys : t.fireWeapon);
        EXPECT_EQ(Widgets::GetText(mode->m_ReloadTutorialText), keys ? t.reloadKeys : t.reload);
        EXPECT_EQ(Widgets::GetText(mode->m_MedikitInstructionText), keys ? t.useMedikitKeys : t.useMedikit);
        if (!keys) continue;
        bool sawFire = false;
        Engine::Input::InjectKeyDown("D");
        for (int frame = 0; frame < 30 * 30 && mode && mode->Step() != "enemy information"; ++frame) {
            if (mode->Step() == "fire") {
                sawFire = true;
                EXPECT_TRUE(mode->m_FireTutorial->ActiveInHierarchy());
            }
            StepWithScreens();
        }
        Engine::Input::InjectKeyUp("D");
        StepWithScreens();
        EXPECT_TRUE(sawFire);
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->Step(), "enemy information");
    }
}

}  // namespace
