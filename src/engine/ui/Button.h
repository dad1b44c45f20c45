#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A push button. OnPress and OnRelease follow the pointer going down and up
// on it; OnClick fires when a pointer that went down on it comes up over it
// without having started a drag. Held while any pointer presses it;
// pressed and released "this frame" for code that polls. A button that is
// not usable (see Selectable) raises nothing.
//
// Scene data may also name methods to call on click: m_ClickTargets
// (objects) with m_ClickMethods (method names registered on one of their
// components), pairwise.
class Button : public Selectable {
    ENGINE_COMPONENT(Button)
public:
    Event<> OnClick;
    Event<> OnPress;
    Event<> OnRelease;

    bool IsHeld() const { return IsPressed(); }
    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
    // Clicks as a pointer would (keyboard shortcuts, tests).
    void Click();

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | PointerClickEvent; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    static void Describe(ClassBuilder<Button>& c);

private:
    std::vector<Handle<GameObject>> m_ClickTargets;
    std::vector<std::string> m_ClickMethods;
    long long m_PressFrame = -1;
    long long m_ReleaseFrame = -1;
};

} // namespace Engine::UI
