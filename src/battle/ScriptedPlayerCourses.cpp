// The scripted player on a mode's own course, and its presses and clicks.
#include "battle/GameModeBase.h"
#include "battle/ScriptedCourse.h"
#include "battle/ScriptedPlayer.h"
#include "characters/PlayerController.h"
#include "battle/Interactable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Tarvex {

namespace {

// Plays one tick of the course the current game mode supplies, turning each step into held keys,
// single key presses, aim and button clicks. PlayCourse returns false when there is no course, or
// when a fight step finds an enemy, and has then sent no input for that step. Held keys are
// replaced as a set, while presses and clicks are paced by m_RealClock, so a step has to ask for
// them again until they go through.
constexpr float kReaction = 0.4f;  // seconds between seeing a button and pressing it

}  // namespace

void ScriptedPlayer::Press(const std::string& key) {
    // A press that comes too early, or while another key is still down, is dropped rather than
    // queued.
    if (m_RealClock < m_NextPress || !m_PressedKey.empty()) return;
    Key(key, true);
    m_PressedKey = key;
    m_NextPress = m_RealClock + 0.35f;
}

void ScriptedPlayer::HoldOnly(const std::set<std::string>& keys) {
    // Loops over a copy, so releasing a key may change m_Held. The key of a running press is
    // spared, or the press would be cut short.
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
    // The wait starts when the button is first found clickable: seen at 10.0, it is clicked from
    // 10.4 on.
    if (m_ClickableSince < 0) m_ClickableSince = m_RealClock;
    if (m_RealClock - m_ClickableSince < kReaction) return false;
    m_ClickableSince = -1;
    Engine::UI::Canvas::ForceUpdateCanvases();
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return false;
    const Engine::Vector2 c = rect->WorldRect().Center();
    // Flips y, as the canvas counts up from the bottom and the pointer down from the top.
    const Engine::Vector2 screen{c.x, Engine::UI::Canvas::Height - c.y};
    // A button still held for firing is let go first, so the click begins with a fresh press.
    if (m_MouseDown) Engine::Input::InjectMouseButtonUp(0, Engine::Input::MousePosition());
    m_MouseDown = false;
    Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, screen);
    Engine::Input::InjectMouseButtonDown(0, screen);
    Engine::Input::InjectMouseButtonUp(0, screen);
    return true;
}

bool ScriptedPlayer::PlayCourse(PlayerController& soldier) {
    GameModeBase* mode = GameModeBase::Instance();
    IScriptedCourse* course = mode ? mode->ScriptedCourse() : nullptr;
    if (!course) return false;
    const CourseStep step = course->NextStep(soldier, m_Clock);
    const Engine::Vector3 me = soldier.GetTransform().Position();
    if (step.fight) {
        if (NearestEnemy(me)) return false;
        HoldOnly({});
        FireAt(me + Engine::Vector3{8, 1.2f, 0}, false);
        return true;
    }
    if (step.aimAt) FireAt(*step.aimAt, step.fire && !step.done);
    else if (m_MouseDown) FireAt(me, false);
    if (step.done) {
        HoldOnly({});
        return true;
    }
    std::set<std::string> keys = step.hold;
    if (step.walkTo) {
        // Within 0.3 of the goal neither key is held, which stops it swaying: for a goal of 10,
        // 9.6 holds D and 9.8 nothing.
        if (*step.walkTo > me.x + 0.3f) keys.insert("D");
        if (*step.walkTo < me.x - 0.3f) keys.insert("A");
    }
    HoldOnly(keys);
    if (!step.press.empty()) Press(step.press);
    else if (SwapsBackToStronger(soldier)) Press("Q");
    // Counts a panel only once the click has really been sent, not during the wait.
    if (step.button && Click(step.button) && step.closesPanel) ++m_PanelsClosed;
    // The interact key only at the object the course names, once it is the
    // one in reach.
    if (step.interact) {
        const Interactable* near = soldier.NearestInteractable();
        if (near && &near->GetGameObject() == step.interact) Press("E");
    }
    return true;
}

}  // namespace Tarvex
