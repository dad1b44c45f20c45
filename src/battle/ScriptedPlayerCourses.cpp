// The scripted player on the two courses that are not fights to the end:
// the training course and the shooting range.
#include <cmath>
#include <iterator>

#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/ItemBase.h"
#include "battle/ScriptedPlayer.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "modes/arena/ShootingRange.h"
#include "modes/arena/Tutorial.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

constexpr float kReaction = 0.4f;  // seconds between seeing a button and pressing it

// The nearest weapon lying free on the course's ground.
WeaponBase* FreeWeapon(Engine::Vector3 from) {
    WeaponBase* best = nullptr;
    for (WeaponBase* w : Engine::Runtime::Get().FindObjectsOfType<WeaponBase>()) {
        const Engine::Vector3 p = w->GetTransform().Position();
        if (w->Owner() || !w->GetGameObject().ActiveInHierarchy() || p.y > from.y + 4) continue;
        if (!best || std::fabs(p.x - from.x) < std::fabs(best->GetTransform().Position().x - from.x)) best = w;
    }
    return best;
}

ItemBase* GrenadeOnTheGround() {
    for (ItemBase* item : Engine::Runtime::Get().FindObjectsOfType<ItemBase>())
        if (item->ItemName() == "Grenade" && item->GetGameObject().ActiveInHierarchy()) return item;
    return nullptr;
}

// The close button of the information card open now.
Engine::GameObject* OpenCardButton(const Tutorial& mode) {
    for (Engine::GameObject* b : {mode.m_EnemySpawnTutorialCloseButton, mode.m_PickupWeaponTutorialCloseButton,
                                  mode.m_CrouchDetailTutorialCloseButton, mode.m_LeapingTutorialCloseButton,
                                  mode.m_GrenadeTutorialCloseButton, mode.m_MedikitTutorialCloseButton})
        if (b && b->ActiveInHierarchy()) return b;
    return nullptr;
}

// The pause screen's way out: the one button named "Exit" on screen.
Engine::GameObject* VisibleExitButton() {
    for (Engine::UI::Button* b : Engine::Runtime::Get().FindObjectsOfType<Engine::UI::Button>())
        if (b->GetGameObject().Name() == "Exit" && b->GetGameObject().ActiveInHierarchy()) return &b->GetGameObject();
    return nullptr;
}

}  // namespace

void ScriptedPlayer::Press(const std::string& key) {
    if (m_RealClock < m_NextPress || !m_PressedKey.empty()) return;
    Key(key, true);
    m_PressedKey = key;
    m_NextPress = m_RealClock + 0.35f;
}

void ScriptedPlayer::HoldOnly(const std::set<std::string>& keys) {
    for (const std::string& k : std::set<std::string>(m_Held))
        if (!keys.count(k) && k != m_PressedKey) Key(k, false);
    for (const std::string& k : keys) Key(k, true);
}

bool ScriptedPlayer::Click(Engine::GameObject* button) {
    auto* selectable = button ? button->GetComponent<Engine::UI::Selectable>() : nullptr;
    if (!selectable || !button->ActiveInHierarchy() || !selectable->IsInteractable()) {
        m_ClickableSince = -1;
        return false;
    }
    if (m_ClickableSince < 0) m_ClickableSince = m_RealClock;
    if (m_RealClock - m_ClickableSince < kReaction) return false;
    m_ClickableSince = -1;
    Engine::UI::Canvas::ForceUpdateCanvases();
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return false;
    const Engine::Vector2 c = rect->WorldRect().Center();
    const Engine::Vector2 screen{c.x, Engine::UI::Canvas::Height - c.y};
    if (m_MouseDown) Engine::Input::InjectMouseButtonUp(0, Engine::Input::MousePosition());
    m_MouseDown = false;
    Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, screen);
    Engine::Input::InjectMouseButtonDown(0, screen);
    Engine::Input::InjectMouseButtonUp(0, screen);
    return true;
}

bool ScriptedPlayer::PlayCourse(PlayerController& soldier) {
    GameModeBase* mode = GameModeBase::Instance();
    if (!mode) return false;
    if (mode->GameMode() == GameMode::Tutorial) return PlayTutorial(soldier);
    if (mode->GameMode() == GameMode::ShootingRange) return PlayRange(soldier);
    return false;
}

bool ScriptedPlayer::PlayTutorial(PlayerController& soldier) {
    auto* mode = dynamic_cast<Tutorial*>(GameModeBase::Instance());
    if (!mode) return false;
    const std::string& step = mode->Step();
    const bool fighting = step == "two enemies" || (step == "grenade pick-up" && !GrenadeOnTheGround());
    std::set<std::string> keys;
    if (fighting) {
        // The practice enemies come out of their doors ahead: the soldier
        // waits for them where it stands, then fights as anywhere else.
        const Engine::Vector3 me = soldier.GetTransform().Position();
        if (NearestEnemy(me)) return false;
        HoldOnly(keys);
        FireAt(me + Engine::Vector3{8, 1.2f, 0}, false);
        return true;
    }
    if (m_MouseDown) FireAt(soldier.GetTransform().Position(), false);
    if (Engine::GameObject* close = OpenCardButton(*mode)) {
        HoldOnly(keys);
        if (Click(close)) ++m_PanelsClosed;
        return true;
    }
    const float me = soldier.GetTransform().Position().x;
    auto walkTo = [&](float x) {
        if (x > me + 0.3f) keys.insert("D");
        if (x < me - 0.3f) keys.insert("A");
    };
    if (step == "movement" || step == "fire") {
        keys.insert("D");  // on to the next flag
    } else if (step == "pick-up") {
        // To the weapon a practice enemy dropped, then take it.
        if (WeaponBase* w = FreeWeapon(soldier.GetTransform().Position())) {
            InGameUIManager* ui = InGameUIManager::Instance();
            if (std::fabs(w->GetTransform().Position().x - me) < 1.2f && ui && ui->Visible(ui->SwitchWeaponButton()))
                Press("F");
            else
                walkTo(w->GetTransform().Position().x);
        }
    } else if (step == "swap") {
        Press("Q");
    } else if (step == "sprint") {
        // Back and forth, so the course's ends are never reached.
        keys.insert("Left Shift");
        keys.insert(std::fmod(m_Clock, 4.0f) < 2.0f ? "A" : "D");
    } else if (step == "crouch") {
        keys.insert("S");
    } else if (step == "leap") {
        Press("Space");
    } else if (step == "reload") {
        Press("R");
    } else if (step == "grenade pick-up") {
        if (ItemBase* g = GrenadeOnTheGround()) walkTo(g->GetTransform().Position().x);
    } else if (step == "grenade throw") {
        Press("G");
    } else if (step == "medikit") {
        Press("H");
    }
    HoldOnly(keys);
    return true;
}

bool ScriptedPlayer::PlayRange(PlayerController& soldier) {
    auto* range = dynamic_cast<ShootingRange*>(GameModeBase::Instance());
    if (!range) return false;
    static constexpr TargetType kinds[] = {TargetType::PracticeTarget, TargetType::Humanoid, TargetType::Obstacle,
                                           TargetType::Vehicle};
    constexpr int kindCount = static_cast<int>(std::size(kinds));
    std::set<std::string> keys;
    InGameManager* manager = InGameManager::Instance();
    // Every kind fired at: out through the pause screen.
    if (m_RangeKind >= kindCount) {
        HoldOnly(keys);
        FireAt(soldier.GetTransform().Position(), false);
        if (manager && manager->Paused()) Click(VisibleExitButton());
        else Press("Escape");
        return true;
    }
    const TargetType kind = kinds[m_RangeKind];
    // Picks the kind from the set-up panel, unless its row already stands.
    if (range->CurrentTargetType() != kind) {
        HoldOnly(keys);
        FireAt(soldier.GetTransform().Position(), false);
        Engine::GameObject* choose[] = {range->m_SetPracticeTargetButton, range->m_SetHumanoidTargetButton,
                                        range->m_SetObstacleTargetButton, range->m_SetVehicleTargetButton};
        if (!ShootingRange::SetupUIOpened()) Click(range->m_OpenSetupButton);
        else Click(choose[m_RangeKind]);
        m_RangeKindSince = -1;
        return true;
    }
    if (m_RangeKindSince < 0) m_RangeKindSince = m_Clock;
    // The first target still standing, from a few paces back.
    const Health* target = nullptr;
    for (const Health* t : range->Targets())
        if (t && !t->Dead() && t->GetGameObject().ActiveInHierarchy()) {
            target = t;
            break;
        }
    const float elapsed = m_Clock - m_RangeKindSince;
    if (!target || (elapsed >= m_RangeSeconds && range->AccumulatedDamage() > 0) || elapsed > 4 * m_RangeSeconds) {
        m_RangeTotals.push_back(range->AccumulatedDamage());
        Engine::Log::Info(Engine::Str("Autopilot: ", Engine::EnumToString(kind), " targets took ",
                                      range->AccumulatedDamage(), " damage"));
        ++m_RangeKind;
        HoldOnly(keys);
        return true;
    }
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const Engine::Vector3 at = target->GetTransform().Position();
    const float stand = at.x - (kind == TargetType::Vehicle ? 9.0f : 7.0f);
    if (stand > me.x + 0.5f) keys.insert("D");
    else if (stand < me.x - 0.5f) keys.insert("A");
    const WeaponBase* weapon = soldier.CurrentWeapon();
    const bool reloading = weapon && weapon->Reloading();
    if (weapon && !reloading && weapon->CurrentAmmoInClip() == 0) Press("R");
    HoldOnly(keys);
    // Facing the row and near the stand, it fires.
    FireAt(at + Engine::Vector3{0, 0.9f, 0}, keys.empty() && !reloading);
    return true;
}

}  // namespace Tarvex
