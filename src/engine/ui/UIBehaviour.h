#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct ImDrawList;

namespace Engine::UI {

struct UINode;

// One pointer's event as a widget receives it. Positions are canvas units
// (1280x720, origin bottom-left, y up).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;        // since the previous event of this pointer
    float scroll = 0;     // wheel steps, positive away from the user
    bool cancelled = false;
};

// The pointer events a widget handles; the event system sends each event to
// the first handler of its kind on the object hit or its parents.
enum PointerEventKind : int {
    PointerDownEvent = 1 << 0,
    PointerUpEvent = 1 << 1,
    PointerClickEvent = 1 << 2,
    DragEvent = 1 << 3,  // begin drag, drag and end drag
    ScrollEvent = 1 << 4,
};

// Where a widget draws: the ImGui draw list of the frame and the state
// inherited from its parents.
struct DrawContext {
    ImDrawList* list = nullptr;
};

// Base of every widget-layer component.
class UIBehaviour : public Component {
    ENGINE_COMPONENT(UIBehaviour)
public:
    // Which pointer events this component takes (PointerEventKind bits).
    virtual int HandledEvents() const { return 0; }
    // Starts dragging on the press itself instead of after a small movement
    // (joysticks, sliders).
    virtual bool DragsAtOnce() const { return false; }
    // Whether a pointer over this object's rectangle hits it.
    virtual bool IsRaycastTarget() const { return false; }
    // Whether the children are cut to this object's rectangle, for drawing
    // and for pointers.
    virtual bool ClipsChildren() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}

    // Keyboard focus (text fields): the event system selects the control a
    // pointer presses when it takes focus, and deselects it otherwise.
    virtual bool TakesFocus() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Each frame while selected, after the pointer events.
    virtual void UpdateSelected() {}
    // While this component is the event system's overlay (an open list) it
    // gets every press and draws on top of every canvas.
    virtual void DrawOverlay(DrawContext&) {}

    // Drawing, in hierarchy order; node holds the object's rectangle, alpha
    // and clipping.
    virtual void Draw(DrawContext&, const UINode&) {}
};

} // namespace Engine::UI
