#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

ENGINE_REGISTER(ScrollView, UIBehaviour) { ScrollView::Describe(c); }

void ScrollView::Describe(ClassBuilder<ScrollView>& c) {
    c.Field("m_Content", &ScrollView::m_Content);
    c.Field("m_Horizontal", &ScrollView::m_Horizontal);
    c.Field("m_Vertical", &ScrollView::m_Vertical);
    c.Field("m_ScrollSensitivity", &ScrollView::m_ScrollSensitivity);
    c.Field("m_RaycastTarget", &ScrollView::m_RaycastTarget);
}

void ScrollView::Awake() { Pin(); }

void ScrollView::Pin() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    Vector2 lo = content->AnchorMin(), hi = content->AnchorMax(), pivot = content->Pivot();
    lo.y = hi.y = pivot.y = 1;
    if (m_Horizontal) lo.x = hi.x = pivot.x = 0;
    content->SetAnchors(lo, hi);
    content->SetPivot(pivot);
}

void ScrollView::RebuildLayout() {
    Pin();
    Canvas::ForceUpdateCanvases();
}

Vector2 ScrollView::Range() const {
    const RectTransform* content = m_Content.Get();
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    if (!content || !own) return {};
    // Both in the viewport's own units.
    const Vector2 view = own->LocalSize();
    const Vector2 size = content->LocalSize();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vector2 ScrollView::Offset() const {
    const RectTransform* content = m_Content.Get();
    if (!content) return {};
    // Moving the content left or up shows what lies right or below.
    return {-content->AnchoredPosition().x, content->AnchoredPosition().y};
}

void ScrollView::SetOffset(Vector2 offset) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 range = Range();
    const Vector2 before = content->AnchoredPosition();
    Vector2 pos = before;
    if (m_Horizontal) pos.x = -std::clamp(offset.x, 0.0f, range.x);
    if (m_Vertical) pos.y = std::clamp(offset.y, 0.0f, range.y);
    if (pos == before) return;
    content->SetAnchoredPosition(pos);
    OnValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition() {
    const Vector2 range = Range();
    const Vector2 off = Offset();
    return {range.x > 0 ? std::clamp(off.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? 1.0f - std::clamp(off.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    RebuildLayout();
    const Vector2 range = Range();
    const float x = std::isnan(p.x) ? 0.0f : std::clamp(p.x, 0.0f, 1.0f);
    const float y = std::isnan(p.y) ? 1.0f : std::clamp(p.y, 0.0f, 1.0f);
    SetOffset({x * range.x, (1 - y) * range.y});
    Canvas::ForceUpdateCanvases();
}

void ScrollView::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

void ScrollView::ScrollBy(Vector2 delta) {
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    const Vector2 scale = own ? own->WorldScale() : Vector2{1, 1};
    const Vector2 off = Offset();
    SetOffset({off.x + delta.x / (scale.x != 0 ? scale.x : 1), off.y + delta.y / (scale.y != 0 ? scale.y : 1)});
    Canvas::ForceUpdateCanvases();
}

void ScrollView::OnBeginDrag(const PointerEventData&) { m_DragStartOffset = Offset(); }

void ScrollView::OnDrag(const PointerEventData& e) {
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    const Vector2 scale = own ? own->WorldScale() : Vector2{1, 1};
    const Vector2 moved{(e.position.x - e.pressPosition.x) / (scale.x != 0 ? scale.x : 1),
                        (e.position.y - e.pressPosition.y) / (scale.y != 0 ? scale.y : 1)};
    // The content follows the finger.
    SetOffset({m_DragStartOffset.x - moved.x, m_DragStartOffset.y + moved.y});
}

void ScrollView::OnScroll(const PointerEventData& e) {
    const Vector2 off = Offset();
    if (m_Vertical) SetOffset({off.x, off.y - e.scroll * m_ScrollSensitivity});
    else if (m_Horizontal) SetOffset({off.x - e.scroll * m_ScrollSensitivity, off.y});
}

} // namespace Engine::UI
