#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/text/EnumJson.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(LayoutGroup, UIBehaviour) { LayoutGroup::Describe(c); }

void LayoutGroup::Describe(ClassBuilder<LayoutGroup>& c) {
    c.Field("m_Axis", &LayoutGroup::m_Axis);
    c.Field("m_Spacing", &LayoutGroup::m_Spacing);
    c.Field("m_PaddingLeft", &LayoutGroup::m_PaddingLeft);
    c.Field("m_PaddingRight", &LayoutGroup::m_PaddingRight);
    c.Field("m_PaddingTop", &LayoutGroup::m_PaddingTop);
    c.Field("m_PaddingBottom", &LayoutGroup::m_PaddingBottom);
    c.Field("m_ControlChildSize", &LayoutGroup::m_ControlChildSize);
    c.Field("m_FitContent", &LayoutGroup::m_FitContent);
}

namespace {
template <class F>
void ForEachLaidChild(const GameObject& object, F&& f) {
    for (Transform* t : object.GetTransform().Children()) {
        GameObject& child = t->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) f(*rt);
    }
}
} // namespace

void LayoutGroup::FitContent() {
    if (!m_FitContent) return;
    auto* own = GetGameObject().GetComponent<RectTransform>();
    if (!own) return;
    const bool vertical = m_Axis == LayoutAxis::Vertical;
    float total = 0;
    int count = 0;
    ForEachLaidChild(GetGameObject(), [&](RectTransform& rt) {
        total += vertical ? rt.SizeDelta().y : rt.SizeDelta().x;
        ++count;
    });
    if (count > 1) total += m_Spacing * static_cast<float>(count - 1);
    Vector2 size = own->SizeDelta();
    // Only an axis the anchors do not stretch can follow the content.
    if (vertical && own->AnchorMin().y == own->AnchorMax().y) size.y = total + m_PaddingTop + m_PaddingBottom;
    if (!vertical && own->AnchorMin().x == own->AnchorMax().x) size.x = total + m_PaddingLeft + m_PaddingRight;
    own->SetSizeDelta(size);
}

void LayoutGroup::Arrange(Vector2 ownSize) {
    const bool vertical = m_Axis == LayoutAxis::Vertical;
    float along = vertical ? m_PaddingTop : m_PaddingLeft;
    ForEachLaidChild(GetGameObject(), [&](RectTransform& rt) {
        // Each child hangs from the group's top-left corner.
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        Vector2 size = rt.SizeDelta();
        if (vertical) {
            if (m_ControlChildSize) size.x = ownSize.x - m_PaddingLeft - m_PaddingRight;
            rt.SetAnchoredPosition({m_PaddingLeft, -along});
            along += size.y + m_Spacing;
        } else {
            if (m_ControlChildSize) size.y = ownSize.y - m_PaddingTop - m_PaddingBottom;
            rt.SetAnchoredPosition({along, -m_PaddingTop});
            along += size.x + m_Spacing;
        }
        rt.SetSizeDelta(size);
    });
}

} // namespace Engine::UI
