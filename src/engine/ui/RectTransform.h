#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

// Where a widget sits inside its parent's rectangle, as in the usual
// anchor layout. Canvas units: origin bottom-left, y up; the canvas is
// 1280x720.
//   - m_AnchorMin / m_AnchorMax: fractions of the parent rectangle the
//     widget's corners are tied to (equal: a fixed-size widget at a point;
//     apart: it stretches with the parent).
//   - m_SizeDelta: the size added to the anchor span (the whole size when
//     the anchors meet).
//   - m_Pivot: the point of the widget (fractions of its size) placed at
//     the anchor point plus m_AnchoredPosition; scaling is about it.
// The object's transform scale (x, y) scales the widget and its children.
// An object without a RectTransform fills its parent.
class RectTransform : public UIBehaviour {
    ENGINE_COMPONENT(RectTransform)
public:
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max) { m_AnchorMin = min, m_AnchorMax = max; }
    void SetPivot(Vector2 v) { m_Pivot = v; }
    void SetAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }

    // The rectangle on the canvas as of the last layout pass (see
    // Canvas::ForceUpdateCanvases), including scale and animation.
    const Rect& WorldRect() const { return m_WorldRect; }
    // Accumulated scale of this widget (1 = canvas units).
    Vector2 WorldScale() const { return m_WorldScale; }
    // Size in the widget's own (unscaled) units.
    Vector2 LocalSize() const { return m_LocalSize; }

    // Lays out one widget inside its parent's rectangle and scale.
    void Compute(const Rect& parentRect, Vector2 parentScale, Vector2 extraOffset, float extraScale);

    // Lists the fields scene data may set.
    static void Describe(ClassBuilder<RectTransform>& c);

private:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100, 100};

    Rect m_WorldRect;
    Vector2 m_WorldScale{1, 1};
    Vector2 m_LocalSize{100, 100};
};

} // namespace Engine::UI
