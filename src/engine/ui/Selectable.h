#pragma once
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Base of the controls a pointer uses (buttons, toggles, sliders, lists,
// text fields): the interactable switch and the colour tint of the target
// graphic (the graphic on the same object unless set) for the normal,
// pressed and disabled looks. A control is usable only when it is
// interactable, active and enabled, and no canvas group or animator above
// forbids it; a control that is not usable still takes the pointer hit, so
// nothing under it gets the press.
class Selectable : public UIBehaviour {
    ENGINE_COMPONENT(Selectable)
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    // Pointers pressing the control now.
    bool IsPressed() const { return m_PressCount > 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(ClassBuilder<Selectable>& c);

protected:
    void RefreshTint();
    void BeginPress() { ++m_PressCount, RefreshTint(); }
    void EndPress() {
        if (m_PressCount > 0) --m_PressCount;
        RefreshTint();
    }

    bool m_Interactable = true;
    Handle<Graphic> m_TargetGraphic;
    Color m_NormalColor{1, 1, 1, 1};
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    int m_PressCount = 0;
};

} // namespace Engine::UI
