#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

ENGINE_REGISTER(RectTransform, UIBehaviour) { RectTransform::Describe(c); }

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.Field("m_AnchorMin", &RectTransform::m_AnchorMin);
    c.Field("m_AnchorMax", &RectTransform::m_AnchorMax);
    c.Field("m_Pivot", &RectTransform::m_Pivot);
    c.Field("m_AnchoredPosition", &RectTransform::m_AnchoredPosition);
    c.Field("m_SizeDelta", &RectTransform::m_SizeDelta);
}

void RectTransform::Compute(const Rect& parentRect, Vector2 parentScale, Vector2 extraOffset, float extraScale) {
    const Vector2 ps{parentScale.x != 0 ? parentScale.x : 1e-6f, parentScale.y != 0 ? parentScale.y : 1e-6f};
    // The parent's size in its own units.
    const Vector2 parentSize{parentRect.w / ps.x, parentRect.h / ps.y};
    const Vector2 aMin{parentSize.x * m_AnchorMin.x, parentSize.y * m_AnchorMin.y};
    const Vector2 aMax{parentSize.x * m_AnchorMax.x, parentSize.y * m_AnchorMax.y};
    m_LocalSize = {aMax.x - aMin.x + m_SizeDelta.x, aMax.y - aMin.y + m_SizeDelta.y};
    const Vector2 pivotLocal{aMin.x + (aMax.x - aMin.x) * m_Pivot.x + m_AnchoredPosition.x + extraOffset.x,
                             aMin.y + (aMax.y - aMin.y) * m_Pivot.y + m_AnchoredPosition.y + extraOffset.y};
    const Vector3 own = GetTransform().LocalScale();
    m_WorldScale = {ps.x * own.x * extraScale, ps.y * own.y * extraScale};
    const Vector2 pivotWorld{parentRect.x + ps.x * pivotLocal.x, parentRect.y + ps.y * pivotLocal.y};
    const Vector2 size{m_LocalSize.x * m_WorldScale.x, m_LocalSize.y * m_WorldScale.y};
    m_WorldRect = {pivotWorld.x - size.x * m_Pivot.x, pivotWorld.y - size.y * m_Pivot.y, size.x, size.y};
}

} // namespace Engine::UI
