#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

#define ENGINE_UI_SLIDER_DIRECTION_VALUES(X) \
    X(LeftToRight, 0)                        \
    X(RightToLeft, 1)                        \
    X(BottomToTop, 2)                        \
    X(TopToBottom, 3)
ENGINE_ENUM(SliderDirection, std::int32_t, ENGINE_UI_SLIDER_DIRECTION_VALUES)

// A value between a minimum and a maximum, shown by a fill rectangle that
// spans up to the value and a handle placed at it. With m_Interactable off
// it is a display bar; otherwise a pointer pressing or dragging on it sets
// the value. The value is always kept inside the range (rounded with
// m_WholeNumbers); OnValueChanged fires only when it actually changes.
class Slider : public Selectable {
    ENGINE_COMPONENT(Slider)
public:
    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    float MaxValue() const { return m_MaxValue; }
    // Changing the range keeps the value inside it (and notifies if it moved).
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);

    void Awake() override;

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | DragEvent; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    static void Describe(ClassBuilder<Slider>& c);

private:
    float Clamp(float v) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 canvasPoint);
    void UpdateVisuals();

    float m_MinValue = 0;
    float m_MaxValue = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Handle<RectTransform> m_FillRect;
    Handle<RectTransform> m_HandleRect;
};

} // namespace Engine::UI
