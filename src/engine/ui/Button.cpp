/*
 * Turns pointer events into the button's events and frame marks, and runs the click methods named
 * in scene data. Press and release are remembered as frame numbers, so polling compares them with
 * the current frame and nothing needs resetting.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::UI {

ENGINE_REGISTER(Button, Selectable) { Button::Describe(c); }

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("m_ClickTargets", &Button::m_ClickTargets);
    c.Field("m_ClickMethods", &Button::m_ClickMethods);
    c.Method("Click", &Button::Click);
}

bool Button::PressedThisFrame() const { return m_PressFrame == Time::FrameCount(); }
bool Button::ReleasedThisFrame() const { return m_ReleaseFrame == Time::FrameCount(); }

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    BeginPress();
    m_PressFrame = Time::FrameCount();
    OnPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Asks for a press, not for usability, so a button disabled while held still ends its press
    // and raises OnRelease.
    if (!IsPressed()) return;
    EndPress();
    m_ReleaseFrame = Time::FrameCount();
    OnRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    OnClick.Invoke();
    // Runs after the OnClick listeners. An entry without a partner in the other list is ignored,
    // and for each target the first component whose call succeeds ends the search.
    for (std::size_t i = 0; i < m_ClickTargets.size() && i < m_ClickMethods.size(); ++i) {
        GameObject* target = m_ClickTargets[i].Get();
        if (!target) continue;
        bool called = false;
        for (auto& comp : target->Components())
            if (comp->GetClass().FindMethod(m_ClickMethods[i]) && comp->CallMethod(m_ClickMethods[i])) {
                called = true;
                break;
            }
        if (!called)
            Log::Warning(Str("Button ", GetGameObject().Name(), ": no method ", m_ClickMethods[i], " on ", target->Name()));
    }
}

} // namespace Engine::UI
