#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// An on-screen stick. The first pointer that presses its area holds it
// until that pointer comes up (other pointers pass it by); the value is the
// pointer's offset from the area's centre over m_Radius (canvas units; half
// the area's width when 0), at most 1 long, 0 inside m_DeadZone. The handle
// object, if set, follows the pointer. OnRelease reports the last
// direction before the value returns to zero.
class Joystick : public UIBehaviour {
    ENGINE_COMPONENT(Joystick)
public:
    Event<> OnPress;
    Event<Vector2> OnRelease;

    Vector2 Value() const { return m_Value; }
    float Horizontal() const { return m_Value.x; }
    float Vertical() const { return m_Value.y; }
    bool IsHeld() const { return m_PointerId != kNone; }
    int PointerId() const { return m_PointerId; }

    void OnDisable() override;

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | DragEvent; }
    bool DragsAtOnce() const override { return true; }
    bool IsRaycastTarget() const override { return m_RaycastTarget; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    static void Describe(ClassBuilder<Joystick>& c);

private:
    static constexpr int kNone = -1000;
    void Track(Vector2 canvasPoint);
    void Release(bool notify);

    float m_Radius = 0;
    float m_DeadZone = 0.1f;
    bool m_RaycastTarget = true;
    Handle<RectTransform> m_Handle;
    Vector2 m_Value{};
    int m_PointerId = kNone;
};

} // namespace Engine::UI
