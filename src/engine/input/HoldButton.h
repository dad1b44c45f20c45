#pragma once
#include "engine/core/Event.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// A touch button for held controls (fire, sprint): held while any pointer
// presses it, with a one-frame "pressed" pulse in the frame the first
// pointer went down (even if it came up again in the same frame) and a
// "released" one in the frame the last pointer came up. Nothing stays held
// while it is disabled. Needs a graphic on its object (or a child) to be hit.
class HoldButton : public UIBehaviour {
    ENGINE_COMPONENT(HoldButton)
public:
    Event<> OnPress;
    Event<> OnRelease;

    bool Held() const { return m_Pointers > 0; }
    bool Pressed() const;
    bool Released() const;

    void OnDisable() override;

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    static void Describe(ClassBuilder<HoldButton>& c);

private:
    int m_Pointers = 0;
    long long m_PressFrame = -1;
    long long m_ReleaseFrame = -1;
};

} // namespace Engine::UI
