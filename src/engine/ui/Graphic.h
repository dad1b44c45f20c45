#pragma once
#include "engine/core/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Base of the widgets that draw (images and texts): a colour, a tint that
// controls such as buttons set for their pressed and disabled looks, and
// whether pointers hit it.
class Graphic : public UIBehaviour {
    ENGINE_COMPONENT(Graphic)
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetTint(Color tint) { m_Tint = tint; }
    Color Tint() const { return m_Tint; }
    bool IsRaycastTarget() const override { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    static void Describe(ClassBuilder<Graphic>& c);

protected:
    Color DrawColor() const;

    Color m_Color{1, 1, 1, 1};
    bool m_RaycastTarget = true;
    Color m_Tint{1, 1, 1, 1};
};

} // namespace Engine::UI
