#pragma once
#include "engine/core/Component.h"

namespace Tarvex::UI {

// A touch button of the battle controls. Pressing is true while the pointer
// is held; Pressed is a one-frame pulse from the moment the pointer goes down
// to the end of that frame, for code that runs later in the frame.
class MobileButton : public Engine::Component {
    ENGINE_COMPONENT(MobileButton)
public:
    void Update() override;
    void OnDisable() override;

    // Called by the widget layer's pointer events.
    virtual void OnPointerDown();
    virtual void OnPointerUp();

    bool Pressing() const { return m_Pressing; }
    bool Pressed() const { return m_Pressed; }

private:
    Engine::Routine CoPressedPulse();

    bool m_Pressing = false;
    bool m_Pressed = false;
    bool m_SkipDown = false;
};

} // namespace Tarvex::UI
