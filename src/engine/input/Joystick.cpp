/*
 * Turns one pointer's drag into a stick value of length at most 1 and moves the handle along. The
 * first pointer down owns the stick until it lifts or the component is disabled; others are
 * ignored.
 */
#include "engine/input/Joystick.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

ENGINE_REGISTER(Joystick, UIBehaviour) { Joystick::Describe(c); }

void Joystick::Describe(ClassBuilder<Joystick>& c) {
    c.Field("m_Radius", &Joystick::m_Radius);
    c.Field("m_DeadZone", &Joystick::m_DeadZone);
    c.Field("m_RaycastTarget", &Joystick::m_RaycastTarget);
    c.Field("m_Handle", &Joystick::m_Handle);
}

void Joystick::Track(Vector2 p) {
    const auto* rt = GetGameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->WorldRect();
    const Vector2 scale = rt->WorldScale();
    // Without a set radius, half the width serves: 200 wide gives 100.
    const float radius = (m_Radius > 0 ? m_Radius * (scale.x != 0 ? scale.x : 1) : r.w * 0.5f);
    if (radius <= 0) return;
    Vector2 v = (p - r.Center()) / radius;
    // Dragging 150 right with radius 100 gives (1, 0).
    if (v.Magnitude() > 1) v = v.Normalized();
    // Inside the dead zone the value is zero, but the handle still follows.
    m_Value = v.Magnitude() < m_DeadZone ? Vector2{} : v;
    if (RectTransform* handle = m_Handle.Get()) {
        const float local = radius / (scale.x != 0 ? scale.x : 1);
        handle->SetAnchoredPosition(v * local);
    }
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (m_PointerId != kNone) return;
    m_PointerId = e.pointerId;
    Track(e.position);
    OnPress.Invoke();
}

void Joystick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == m_PointerId) Track(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == m_PointerId) Release(true);
}

void Joystick::Release(bool notify) {
    // Saved before the reset, so OnRelease gets the final value while the stick already reads
    // zero.
    const Vector2 last = m_Value;
    m_PointerId = kNone;
    m_Value = {};
    if (RectTransform* handle = m_Handle.Get()) handle->SetAnchoredPosition({});
    if (notify) OnRelease.Invoke(last);
}

void Joystick::OnDisable() {
    if (m_PointerId != kNone) Release(false);
}

} // namespace Engine::UI
