/*
 * Registers the colour and raycast flag as named fields, and multiplies the colour by the
 * unregistered tint for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/DrawUtil.h"

namespace Engine::UI {

ENGINE_REGISTER(Graphic, UIBehaviour) { Graphic::Describe(c); }

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.Field("m_Color", &Graphic::m_Color);
    c.Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
}

Color Graphic::DrawColor() const { return Multiply(m_Color, m_Tint); }

} // namespace Engine::UI
