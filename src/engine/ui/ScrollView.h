#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// A scrolling viewport: its own rectangle shows (and clips to) a part of
// m_Content, which hangs from the viewport's top (and left edge when it
// scrolls sideways). Dragging or the mouse wheel move the content, never
// beyond its ends. The normalised position is 1 at the top and 0 at the
// bottom vertically, 0 at the left and 1 at the right horizontally; content
// that fits the viewport reads 1 (vertical) and 0 (horizontal).
class ScrollView : public UIBehaviour {
    ENGINE_COMPONENT(ScrollView)
public:
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }

    // Lays the canvases out at once, so a content just filled has its size.
    void RebuildLayout();
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    // Moves the content by canvas units (positive y shows what lies below,
    // positive x what lies right), never beyond its ends.
    void ScrollBy(Vector2 canvasDelta);

    void Awake() override;

    int HandledEvents() const override { return DragEvent | ScrollEvent; }
    bool IsRaycastTarget() const override { return m_RaycastTarget; }
    bool ClipsChildren() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

    static void Describe(ClassBuilder<ScrollView>& c);

private:
    // How far the content can move (content minus viewport, not below 0).
    Vector2 Range() const;
    void SetOffset(Vector2 offset);
    Vector2 Offset() const;
    void Pin();

    Handle<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    float m_ScrollSensitivity = 40;
    bool m_RaycastTarget = true;
    Vector2 m_DragStartOffset{};
};

} // namespace Engine::UI
