#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalData.h"
#include "app/PrefsData.h"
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

// Plays the course through the keys, one step at a time, as a new player
// would: walks, closes the cards (one of them with the back key), fights
// the practice enemies with the scripted player, picks up, swaps, sprints,
// crouches, leaps, reloads, takes and throws a grenade and heals.
class TutorialBattle : public ModeTestSupport::ModeSceneTest {
protected:
    Tutorial* Load() {
        Tutorial* mode = ModeSceneTest::Load<Tutorial>("Tutorial", Tarvex::GameMode::Tutorial);
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>()) input->SetEmulatePCInput(true);
        m_Player = AddScriptedPlayer();
        m_Player->m_Enabled = false;
        return mode;
    }
    void Hold(const char* key, bool down) {
        const bool held = m_Held.count(key) > 0;
        if (down && !held) Engine::Input::InjectKeyDown(key), m_Held.insert(key);
        if (!down && held) Engine::Input::InjectKeyUp(key), m_Held.erase(key);
    }
    void Tap(const char* key) {
        if (m_TapCooldown > 0) return;
        Engine::Input::InjectKeyDown(key);
        m_PendingUp = key;
        m_TapCooldown = 10;
    }
    static Engine::GameObject* OpenCardButton(Tutorial& mode) {
        for (Engine::GameObject* b : {mode.m_EnemySpawnTutorialCloseButton, mode.m_PickupWeaponTutorialCloseButton,
                                      mode.m_CrouchDetailTutorialCloseButton, mode.m_LeapingTutorialCloseButton,
                                      mode.m_GrenadeTutorialCloseButton, mode.m_MedikitTutorialCloseButton})
            if (b && b->ActiveInHierarchy()) return b;
        return nullptr;
    }
    // One frame of the player's side: the keys it holds this frame.
    void Play(Tutorial& mode) {
        if (!m_PendingUp.empty()) {
            Engine::Input::InjectKeyUp(m_PendingUp);
            m_PendingUp.clear();
        }
        if (m_TapCooldown > 0) --m_TapCooldown;
        std::set<std::string> want;
        Decide(mode, want);
        for (const std::string& k : std::set<std::string>(m_Held))
            if (!want.count(k)) Hold(k.c_str(), false);
        for (const std::string& k : want) Hold(k.c_str(), true);
    }
    void Decide(Tutorial& mode, std::set<std::string>& want) {
        const std::string& step = mode.Step();
        auto* soldier = Tarvex::PlayerController::Instance();
        const bool fighting = step == "two enemies" || (step == "grenade pick-up" && !GrenadeOnTheGround());
        m_Player->m_Enabled = fighting;
        if (fighting || !soldier || soldier->Dead()) return;
        if (Engine::GameObject* close = OpenCardButton(mode)) {
            auto* button = close->GetComponent<Engine::UI::Selectable>();
            if (button && button->Interactable()) {
                // The leap card goes with the back key, the others with their button.
                if (step == "leap information") Tarvex::View::EscapeManager::HandleEscape();
                else Tarvex::UI::Widgets::Click(close);
                ++m_CardsClosed;
            }
            return;
        }
        const float me = soldier->GetTransform().Position().x;
        auto walkTo = [&](float x) {
            if (x > me + 0.3f) want.insert("D");
            if (x < me - 0.3f) want.insert("A");
        };
        if (step == "movement" || step == "fire") {
            want.insert("D");
        } else if (step == "pick-up") {
            // To the nearest weapon lying free on the ground, then pick it up.
            Tarvex::WeaponBase* w = FreeWeapon(soldier->GetTransform().Position());
            Tarvex::InGameUIManager* ui = Tarvex::InGameUIManager::Instance();
            if (w && std::fabs(w->GetTransform().Position().x - me) < 1.2f && ui && ui->Visible(ui->SwitchWeaponButton()))
                Tap("F");
            else if (w)
                walkTo(w->GetTransform().Position().x);
        } else if (step == "swap") {
            Tap("Q");
        } else if (step == "sprint") {
            want.insert("Left Shift");
            want.insert(m_SprintLeft ? "A" : "D");
            if (++m_SprintFrames % 60 == 0) m_SprintLeft = !m_SprintLeft;
        } else if (step == "crouch") {
            want.insert("S");
        } else if (step == "leap") {
            Tap("Space");
        } else if (step == "reload") {
            Tap("R");
        } else if (step == "grenade pick-up") {
            if (Tarvex::ItemBase* g = GrenadeOnTheGround()) walkTo(g->GetTransform().Position().x);
        } else if (step == "grenade throw") {
            Tap("G");
        } else if (step == "medikit") {
            Tap("H");
        }
    }
    static Tarvex::WeaponBase* FreeWeapon(Engine::Vector3 from) {
        Tarvex::WeaponBase* best = nullptr;
        for (auto* w : Engine::Runtime::Get().FindObjectsOfType<Tarvex::WeaponBase>()) {
            const Engine::Vector3 p = w->GetTransform().Position();
            if (w->Owner() || p.y > 4 || std::fabs(p.x) > 60) continue;
            if (!best || std::fabs(p.x - from.x) < std::fabs(best->GetTransform().Position().x - from.x)) best = w;
        }
        return best;
    }
    static Tarvex::ItemBase* GrenadeOnTheGround() {
        for (auto* item : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBase>())
            if (item->ItemName() == "Grenade") return item;
        return nullptr;
    }
    // Plays until the battle leaves the scene; `atStep` runs once when the step is reached.
    void PlayThrough(Engine::Handle<Tutorial> mode, const std::string& atStep = {}, std::function<void(Tutorial&)> action = {}) {
        bool done = false;
        for (int frame = 0; frame < 30 * 400 && !AtResultOrMenu(); ++frame) {
            if (Tutorial* m = mode.Get()) {
                m_LastStep = m->Step();
                m_Respawns = m->Respawns();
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
            Step(1, 1.0f / 30.0f);
        }
    }
    Tarvex::ScriptedPlayer* m_Player = nullptr;
    std::set<std::string> m_Held;
    std::string m_PendingUp, m_LastStep;
    int m_TapCooldown = 0, m_CardsClosed = 0, m_SprintFrames = 0, m_Respawns = 0;
    bool m_WasDead = false, m_Kill = false;
    Engine::Vector3 m_RespawnedAt{};
    bool m_SprintLeft = false;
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
    EXPECT_EQ(m_CardsClosed, 6);
    EXPECT_TRUE(Tarvex::PlayerDataManager::SavedData().tutorialPlayed);
    EXPECT_TRUE(Tarvex::PrefsData::ShowTutorialReward());
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, Tarvex::GameMode::Tutorial);
    EXPECT_GT(Tarvex::GlobalData::GameResultData->rewardCash, 0);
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

}  // namespace
