/*
 * Counts the pointers on a button, raising press for the first and release for the last. Pulses
 * are kept as frame numbers, so they lapse without a per-frame update.
 */
#include "engine/input/HoldButton.h"

#include "engine/core/Time.h"

namespace Engine::UI {

ENGINE_REGISTER(HoldButton, UIBehaviour) { HoldButton::Describe(c); }

void HoldButton::Describe(ClassBuilder<HoldButton>&) {}

bool HoldButton::Pressed() const { return m_PressFrame == Time::FrameCount(); }
bool HoldButton::Released() const { return m_ReleaseFrame == Time::FrameCount(); }

void HoldButton::OnPointerDown(const PointerEventData&) {
    if (m_Pointers++ == 0) {
        m_PressFrame = Time::FrameCount();
        OnPress.Invoke();
    }
}

void HoldButton::OnPointerUp(const PointerEventData&) {
    // An up whose press OnDisable dropped must not make the count negative.
    if (m_Pointers == 0) return;
    if (--m_Pointers == 0) {
        m_ReleaseFrame = Time::FrameCount();
        OnRelease.Invoke();
    }
}

void HoldButton::OnDisable() {
    m_Pointers = 0;
    m_PressFrame = -1;
}

} // namespace Engine::UI
