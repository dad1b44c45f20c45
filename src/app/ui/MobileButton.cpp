/*
 * Turns pointer events into a held state and a brief pressed state.
 */
#include "app/ui/MobileButton.h"

namespace Tarvex::UI {

ENGINE_REGISTER(MobileButton, Engine::Component) {}

void MobileButton::OnPointerDown() {
    // Makes the next Update skip its clearing once, so a press that arrives before Update is not
    // wiped in the same frame.
    m_SkipDown = true;
    m_Pressing = true;
    m_Pressed = true;
    StartRoutine(CoPressedPulse());
}

void MobileButton::OnPointerUp() { m_Pressing = false; }

Engine::Routine MobileButton::CoPressedPulse() {
    m_Pressed = true;
    co_await Engine::WaitForEndOfFrame{};
    m_Pressed = false;
}

void MobileButton::Update() {
    if (m_SkipDown) {
        m_SkipDown = false;
    } else {
        m_Pressed = false;
    }
}

void MobileButton::OnDisable() {
    m_Pressing = false;
    m_Pressed = false;
}

} // namespace Tarvex::UI
