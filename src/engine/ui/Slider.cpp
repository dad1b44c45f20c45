#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gfx/text/EnumJson.h"

namespace Engine::UI {

ENGINE_REGISTER(Slider, Selectable) { Slider::Describe(c); }

void Slider::Describe(ClassBuilder<Slider>& c) {
    c.Field("m_MinValue", &Slider::m_MinValue);
    c.Field("m_MaxValue", &Slider::m_MaxValue);
    c.Field("m_Value", &Slider::m_Value);
    c.Field("m_WholeNumbers", &Slider::m_WholeNumbers);
    c.Field("m_Direction", &Slider::m_Direction);
    c.Field("m_FillRect", &Slider::m_FillRect);
    c.Field("m_HandleRect", &Slider::m_HandleRect);
    c.Method("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    Selectable::Awake();
    m_Value = Clamp(m_Value);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    const float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    v = std::clamp(v, lo, hi);
    if (m_WholeNumbers) v = std::round(v);
    return std::clamp(v, lo, hi);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float v = Clamp(value);
    if (v == m_Value) {
        UpdateVisuals();
        return;
    }
    m_Value = v;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(m_Value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    m_MaxValue = v;
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft;
    const bool reversed = m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        if (horizontal) {
            if (reversed) lo.x = 1 - t;
            else hi.x = t;
        } else {
            if (reversed) lo.y = 1 - t;
            else hi.y = t;
        }
        fill->SetAnchors(lo, hi);
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        const float at = reversed ? 1 - t : t;
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        if (horizontal) {
            lo = {at, 0};
            hi = {at, 1};
        } else {
            lo = {0, at};
            hi = {1, at};
        }
        handle->SetAnchors(lo, hi);
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vector2 p) {
    // The fill's parent spans the track; the slider itself does without one.
    const RectTransform* track = nullptr;
    if (RectTransform* fill = m_FillRect.Get())
        if (GameObject* parent = fill->GetGameObject().Parent()) track = parent->GetComponent<RectTransform>();
    if (!track) track = GetGameObject().GetComponent<RectTransform>();
    if (!track) return;
    const Rect r = track->WorldRect();
    float t = 0;
    switch (m_Direction) {
        case SliderDirection::LeftToRight: t = r.w > 0 ? (p.x - r.x) / r.w : 0; break;
        case SliderDirection::RightToLeft: t = r.w > 0 ? 1 - (p.x - r.x) / r.w : 0; break;
        case SliderDirection::BottomToTop: t = r.h > 0 ? (p.y - r.y) / r.h : 0; break;
        case SliderDirection::TopToBottom: t = r.h > 0 ? 1 - (p.y - r.y) / r.h : 0; break;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    BeginPress();
    SetFromPointer(e.position);
}

void Slider::OnPointerUp(const PointerEventData&) { EndPress(); }

void Slider::OnDrag(const PointerEventData& e) {
    if (!IsInteractable() || !IsPressed()) return;
    SetFromPointer(e.position);
}

} // namespace Engine::UI
