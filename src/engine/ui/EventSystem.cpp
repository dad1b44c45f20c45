/*
 * Turns the frame's pointer events into widget callbacks. Process builds the canvas nodes once,
 * sends each event to PointerDown, PointerMove or PointerUp, then handles the wheel, the
 * navigation keys and the selected control. PointerDown finds the handlers and stores them by
 * pointer id; the other two work from that entry and ignore ids that have none. Captured pointers,
 * the selection and the overlay live in one function-local State shared by the whole process.
 * Widgets are held there as handles and looked up again at each event, as callbacks can disable
 * them.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/DrawUtil.h"

namespace Engine::UI {

namespace {

struct PointerState {
    Handle<UIBehaviour> press;
    Handle<UIBehaviour> drag;
    bool dragging = false;
    bool eligibleForClick = true;
    bool overWidget = false;
    Vector2 pressPosition;
    Vector2 position;
};

struct State {
    std::map<int, PointerState> pointers;
    // Presses that came up again within the frame they went down in: the
    // frame and whether they landed on a widget.
    std::map<int, std::pair<long long, bool>> shortPresses;
    Handle<UIBehaviour> selected;
    Handle<UIBehaviour> overlay;
    bool attached = false;
    int frameListener = 0;
};

State& S() {
    static State state;
    return state;
}

// Accepts null, so the result of a handle's Get can be passed straight in.
bool Usable(UIBehaviour* b) { return b && b->IsActiveAndEnabled(); }

// The position in p must already be the new one, since the delta is taken from it; PointerDown
// passes the same point twice and so reports no movement.
PointerEventData MakeData(int id, const PointerState& p, Vector2 previous, bool cancelled = false) {
    PointerEventData d;
    d.pointerId = id;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = p.position - previous;
    d.cancelled = cancelled;
    return d;
}

void PointerDown(int id, Vector2 point, const std::vector<UINode>& nodes) {
    auto& s = S();
    PointerState p;
    p.pressPosition = p.position = point;
    UIBehaviour* press = nullptr;
    UIBehaviour* drag = nullptr;
    // The overlay takes the press wherever it lands, without a raycast, and drag stays null, so
    // such a press never starts a drag.
    if (UIBehaviour* overlay = s.overlay.Get(); Usable(overlay)) {
        press = overlay;
        p.overWidget = true;
    } else {
        GameObject* hit = EventSystem::Raycast(point, nodes);
        p.overWidget = hit != nullptr;
        press = EventSystem::FindHandler(hit, PointerDownEvent);
        if (!press) press = EventSystem::FindHandler(hit, PointerClickEvent);
        drag = EventSystem::FindHandler(hit, DragEvent);
    }
    // Keyboard focus follows the press; the key focus is hidden.
    EventSystem::SetFocused(nullptr);
    EventSystem::SetSelected(press && press->TakesFocus() ? press : nullptr);
    p.press = press;
    p.drag = drag;
    // Stored before the callbacks run, so a handler asking IsPointerOverWidget already sees this
    // press.
    s.pointers[id] = p;
    const PointerEventData data = MakeData(id, p, point);
    if (press && (press->HandledEvents() & PointerDownEvent)) press->OnPointerDown(data);
    if (drag && drag->DragsAtOnce() && Usable(drag)) {
        // p is only the local copy by now; the flags must be set on the stored entry for later
        // moves to see them.
        auto& state = s.pointers[id];
        state.dragging = true;
        drag->OnBeginDrag(data);
        // A widget that handles both the press and the drag can still be clicked.
        if (drag != press) state.eligibleForClick = false;
    }
}

void PointerMove(int id, Vector2 point) {
    auto& s = S();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    PointerState& p = it->second;
    const Vector2 previous = p.position;
    p.position = point;
    UIBehaviour* drag = p.drag.Get();
    if (!Usable(drag)) return;
    if (!p.dragging) {
        // Measured from the press point, not the last position, so slow movement adds up. Pressed
        // at (100, 100), a move to (106, 107) is about 9.2 units and does nothing; (106, 108) is
        // exactly 10 and starts the drag.
        if (Vector2::Distance(p.position, p.pressPosition) < EventSystem::DragThreshold) return;
        p.dragging = true;
        drag->OnBeginDrag(MakeData(id, p, previous));
        UIBehaviour* press = p.press.Get();
        if (press && press != drag) {
            // The drag takes over the press: no click follows.
            if (Usable(press) && (press->HandledEvents() & PointerUpEvent)) press->OnPointerUp(MakeData(id, p, previous, true));
            // Without this the real release would send the widget a second OnPointerUp.
            p.press.Reset();
            p.eligibleForClick = false;
        }
    }
    drag->OnDrag(MakeData(id, p, previous));
}

void PointerUp(int id, Vector2 point, bool cancelled, const std::vector<UINode>* nodes) {
    auto& s = S();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    // Copied and erased before any callback, so handlers see the pointer as released and may
    // change the map without invalidating p.
    PointerState p = it->second;
    s.pointers.erase(it);
    // Written at every release; the frame number makes an old entry harmless until the next
    // release of the same id overwrites it.
    s.shortPresses[id] = {Time::FrameCount(), p.overWidget};
    const Vector2 previous = p.position;
    p.position = point;
    const PointerEventData data = MakeData(id, p, previous, cancelled);
    UIBehaviour* press = p.press.Get();
    if (Usable(press) && (press->HandledEvents() & PointerUpEvent)) press->OnPointerUp(data);
    // Usable is asked again because OnPointerUp may have disabled the widget.
    if (Usable(press) && p.eligibleForClick && !cancelled && (press->HandledEvents() & PointerClickEvent)) {
        UIBehaviour* over = nullptr;
        // The overlay got its press without a raycast, so its release counts as a click anywhere
        // too.
        if (press == s.overlay.Get()) over = press;
        else if (nodes) over = EventSystem::FindHandler(EventSystem::Raycast(point, *nodes), PointerClickEvent);
        if (over == press) press->OnPointerClick(data);
    }
    UIBehaviour* drag = p.drag.Get();
    // Sent after a cancelled release as well, with cancelled set in the data, so a usable widget
    // that began a drag also gets its end.
    if (p.dragging && Usable(drag)) drag->OnEndDrag(data);
}

} // namespace

void EventSystem::Attach() {
    auto& s = S();
    if (s.attached) return;
    s.attached = true;
    s.frameListener = Input::AddFrameListener([] { EventSystem::Process(); });
}

void EventSystem::Detach() {
    auto& s = S();
    if (!s.attached) return;
    Input::RemoveFrameListener(s.frameListener);
    s.attached = false;
    s.frameListener = 0;
}

// The selection is dropped without OnDeselect, and the frame listener stays attached.
void EventSystem::Reset() {
    auto& s = S();
    s.pointers.clear();
    s.shortPresses.clear();
    s.selected.Reset();
    s.overlay.Reset();
    SetFocused(nullptr);
}

GameObject* EventSystem::Raycast(Vector2 point, const std::vector<UINode>& nodes) {
    // Later nodes are drawn on top, so the search runs from the back. A node without an enabled
    // raycast target lets the point through to those beneath.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UINode& n = *it;
        if (!n.blocksRaycasts || !n.rect.Contains(point) || !n.clip.Contains(point)) continue;
        for (auto& c : n.object->Components())
            if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->Enabled() && b->IsRaycastTarget()) return n.object;
    }
    return nullptr;
}

GameObject* EventSystem::Raycast(Vector2 point) { return Raycast(point, Canvas::BuildNodes()); }

// On one object the component order decides; a null start, as after a raycast that hit nothing,
// gives null.
UIBehaviour* EventSystem::FindHandler(GameObject* from, int kind) {
    for (GameObject* o = from; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->IsActiveAndEnabled() && (b->HandledEvents() & kind))
                return b;
    return nullptr;
}

bool EventSystem::IsPointerOverWidget(int pointerId) {
    auto& p = S().pointers;
    auto it = p.find(pointerId);
    if (it != p.end()) return it->second.overWidget;
    // A press that went down and up within this frame still counts for it.
    auto quick = S().shortPresses.find(pointerId);
    return quick != S().shortPresses.end() && quick->second.first == Time::FrameCount() && quick->second.second;
}

UIBehaviour* EventSystem::Selected() { return S().selected.Get(); }

void EventSystem::SetSelected(UIBehaviour* control) {
    auto& s = S();
    UIBehaviour* old = s.selected.Get();
    if (old == control) return;
    // Set before the callbacks, so OnDeselect already sees the new selection.
    s.selected = control;
    if (old) old->OnDeselect();
    // OnDeselect may itself have selected something else; control is then no longer current and
    // gets no OnSelect.
    if (control && s.selected.Get() == control) control->OnSelect();
}

UIBehaviour* EventSystem::Overlay() { return S().overlay.Get(); }
void EventSystem::SetOverlay(UIBehaviour* overlay) { S().overlay = overlay; }

void EventSystem::Process() {
    auto& s = S();
    const auto& events = Input::PointerEvents();
    const float wheel = Input::MouseWheel();
    if (!events.empty() || wheel != 0) {
        // All of this frame's events and the wheel share these nodes, so a widget moved by a
        // handler is still hit at its old place until the next frame.
        const std::vector<UINode> nodes = Canvas::BuildNodes();
        for (const PointerEvent& e : events) {
            const Vector2 point = ToCanvas(e.position);
            switch (e.type) {
                case PointerEvent::Type::Down: PointerDown(e.pointerId, point, nodes); break;
                case PointerEvent::Type::Move: PointerMove(e.pointerId, point); break;
                case PointerEvent::Type::Up: PointerUp(e.pointerId, point, e.cancelled, &nodes); break;
            }
        }
        if (wheel != 0) {
            const Vector2 point = ToCanvas(Input::MousePosition());
            if (UIBehaviour* h = FindHandler(Raycast(point, nodes), ScrollEvent)) {
                PointerEventData d;
                d.pointerId = Input::MousePointerId;
                d.position = d.pressPosition = point;
                d.scroll = wheel;
                h->OnScroll(d);
            }
        }
    }
    NavigateByKeys();
    // Read after NavigateByKeys, so a control selected by a key is updated in the same frame, and
    // one that has become unusable is deselected.
    if (UIBehaviour* selected = s.selected.Get()) {
        if (Usable(selected)) selected->UpdateSelected();
        else SetSelected(nullptr);
    }
}

} // namespace Engine::UI
