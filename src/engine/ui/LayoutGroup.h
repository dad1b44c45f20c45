#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

#define ENGINE_UI_LAYOUT_AXIS_VALUES(X) \
    X(Vertical, 0)                      \
    X(Horizontal, 1)
ENGINE_ENUM(LayoutAxis, std::int32_t, ENGINE_UI_LAYOUT_AXIS_VALUES)

// Stacks the active children of its object from the top (vertical) or from
// the left (horizontal), each child keeping its own size along the stacking
// axis; with m_ControlChildSize the children also span the group across the
// other axis. With m_FitContent the group's own size along the stacking
// axis follows its children (lists inside scroll views).
class LayoutGroup : public UIBehaviour {
    ENGINE_COMPONENT(LayoutGroup)
public:

    // Sizes the group from its children (bottom-up part of a layout pass).
    void FitContent();
    // Places the children in the group's size (top-down part).
    void Arrange(Vector2 ownSize);

    static void Describe(ClassBuilder<LayoutGroup>& c);

private:
    LayoutAxis m_Axis = LayoutAxis::Vertical;
    float m_Spacing = 0;
    // left, right, top, bottom
    float m_PaddingLeft = 0, m_PaddingRight = 0, m_PaddingTop = 0, m_PaddingBottom = 0;
    bool m_ControlChildSize = true;
    bool m_FitContent = false;
};

} // namespace Engine::UI
