#include <imgui.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Engine::UI {

namespace {

struct FocusState {
    Handle<UIBehaviour> focused;
    bool navigation = true;
};

FocusState& F() {
    static FocusState state;
    return state;
}

struct Candidate {
    Selectable* control;
    Rect rect;
    ScrollView* list = nullptr;  // the list it lies in, when out of its view
    Rect view;                   // that list's rectangle
};

bool Pressable(const Selectable* s) {
    if (!s->IsInteractable()) return false;
    return (s->HandledEvents() & PointerClickEvent) || s->TakesFocus() || dynamic_cast<const Slider*>(s);
}

// Left and right move a focused slider a tenth of its range (one step for
// whole numbers) instead of the focus.
bool Nudge(UIBehaviour* focused, float direction) {
    auto* slider = dynamic_cast<Slider*>(focused);
    if (!slider || !slider->IsInteractable()) return false;
    if (slider->WholeNumbers()) slider->SetValue(slider->Value() + direction);
    else slider->SetNormalizedValue(slider->NormalizedValue() + 0.1f * direction);
    return true;
}

ScrollView* ListAbove(GameObject* object) {
    for (GameObject* o = object ? object->Parent() : nullptr; o; o = o->Parent())
        if (auto* list = o->GetComponent<ScrollView>(); list && list->IsActiveAndEnabled()) return list;
    return nullptr;
}

// The usable controls a pointer at their centre would reach now, in drawing
// order: a control under a popup or off screen is not one of them. A control
// of a list that lies outside the list's view counts while the list itself
// is reachable (moving the focus there scrolls it into view).
std::vector<Candidate> Candidates(const std::vector<UINode>& nodes) {
    std::vector<Candidate> out;
    const Rect screen{0, 0, Canvas::Width, Canvas::Height};
    if (UIBehaviour* overlay = EventSystem::Overlay(); overlay && overlay->IsActiveAndEnabled()) return out;
    auto reaches = [&](Vector2 point, UIBehaviour* target) {
        GameObject* hit = EventSystem::Raycast(point, nodes);
        UIBehaviour* handler = EventSystem::FindHandler(hit, PointerClickEvent);
        if (!handler) handler = EventSystem::FindHandler(hit, PointerDownEvent);
        return handler == target;
    };
    for (const UINode& n : nodes) {
        auto* control = n.object->GetComponent<Selectable>();
        if (!control || !control->IsActiveAndEnabled() || !Pressable(control)) continue;
        const Vector2 centre = n.rect.Center();
        if (screen.Contains(centre) && n.clip.Contains(centre)) {
            if (reaches(centre, control)) out.push_back({control, n.rect, nullptr, {}});
            continue;
        }
        ScrollView* list = ListAbove(n.object);
        if (!list) continue;
        for (const UINode& ln : nodes) {
            if (ln.object != &list->GetGameObject()) continue;
            const Vector2 middle = ln.rect.Center();
            GameObject* hit = EventSystem::Raycast(middle, nodes);
            if (screen.Contains(middle) && EventSystem::FindHandler(hit, DragEvent) == list)
                out.push_back({control, n.rect, list, ln.rect});
            break;
        }
    }
    return out;
}

// Scrolls a list so that the control shows whole (with a small margin).
void ScrollIntoView(const Candidate& c) {
    if (!c.list) return;
    constexpr float margin = 8;
    float dy = 0, dx = 0;
    if (c.rect.y < c.view.y) dy = c.view.y - c.rect.y + margin;
    else if (c.rect.y + c.rect.h > c.view.y + c.view.h) dy = (c.view.y + c.view.h) - (c.rect.y + c.rect.h) - margin;
    if (c.rect.x < c.view.x) dx = c.rect.x - c.view.x - margin;
    else if (c.rect.x + c.rect.w > c.view.x + c.view.w) dx = (c.rect.x + c.rect.w) - (c.view.x + c.view.w) + margin;
    c.list->ScrollBy({dx, dy});
}

Vector2 Centre(const Rect& r) { return r.Center(); }

// The nearest candidate whose centre lies in the direction (canvas units,
// y up); distance across the direction weighs double.
int Nearest(const std::vector<Candidate>& list, int from, Vector2 direction) {
    const Vector2 origin = Centre(list[from].rect);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (i == from) continue;
        const Vector2 d = Centre(list[i].rect) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        const float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = i;
    }
    return best;
}

void Press(UIBehaviour* control) {
    if (control->TakesFocus()) {
        EventSystem::SetSelected(control);
        return;
    }
    PointerEventData data;
    data.pointerId = Input::MousePointerId;
    control->OnPointerClick(data);
}

} // namespace

UIBehaviour* EventSystem::Focused() { return F().focused.Get(); }
void EventSystem::SetFocused(UIBehaviour* control) { F().focused = control; }
void EventSystem::SetKeyNavigation(bool on) {
    F().navigation = on;
    if (!on) F().focused.Reset();
}
bool EventSystem::KeyNavigation() { return F().navigation; }

void EventSystem::NavigateByKeys() {
    auto& f = F();
    if (!f.navigation) return;
    const auto& keys = Input::KeyPresses();
    if (keys.empty()) return;
    // An open list over the screen takes the keys it uses.
    if (auto* open = dynamic_cast<Dropdown*>(Overlay()); open && open->IsActiveAndEnabled()) {
        bool took = false;
        for (const std::string& key : keys) took = open->OnListKey(key) || took;
        if (took || open->IsExpanded()) return;
    }
    // A text field being typed in keeps its arrows and Enter; Tab leaves it.
    UIBehaviour* typing = Selected();
    const bool editing = typing && typing->TakesFocus() && typing->IsActiveAndEnabled();
    std::vector<Candidate> list;
    bool listed = false;
    for (const std::string& key : keys) {
        const bool tab = key == "tab";
        const bool enter = key == "return" || key == "keypadenter";
        Vector2 direction{};
        if (key == "up") direction = {0, 1};
        else if (key == "down") direction = {0, -1};
        else if (key == "left") direction = {-1, 0};
        else if (key == "right") direction = {1, 0};
        const bool arrow = direction.x != 0 || direction.y != 0;
        if (!tab && !enter && !arrow) continue;
        if (editing && !tab) continue;
        if (direction.y == 0 && direction.x != 0 && Nudge(f.focused.Get(), direction.x)) continue;
        if (!listed) list = Candidates(Canvas::BuildNodes()), listed = true;
        int at = -1;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[i].control == f.focused.Get()) at = i;
        if (enter) {
            if (at >= 0) Press(list[at].control);
            // The press may have changed the screen.
            listed = false;
            continue;
        }
        if (list.empty()) continue;
        int next = 0;
        if (at < 0) {
            next = 0;
        } else if (tab) {
            const bool back = Input::GetKey("leftshift") || Input::GetKey("rightshift");
            const int n = static_cast<int>(list.size());
            next = (at + (back ? n - 1 : 1)) % n;
        } else {
            next = Nearest(list, at, direction);
            if (next < 0) continue;
        }
        f.focused = list[next].control;
        ScrollIntoView(list[next]);
        listed = false;  // the list may have moved
        if (editing && list[next].control != typing) SetSelected(nullptr);
    }
}

void EventSystem::DrawFocus(DrawContext& ctx, const std::vector<UINode>& nodes) {
    UIBehaviour* focused = F().focused.Get();
    if (!focused || !focused->IsActiveAndEnabled() || !ctx.list) return;
    for (const UINode& n : nodes) {
        if (n.object != &focused->GetGameObject()) continue;
        // Nothing shows for a control a popup now covers.
        GameObject* hit = EventSystem::Raycast(n.rect.Center(), nodes);
        UIBehaviour* handler = EventSystem::FindHandler(hit, PointerClickEvent);
        if (!handler) handler = EventSystem::FindHandler(hit, PointerDownEvent);
        if (handler != focused) return;
        const ScreenRect r = ToScreen(n.rect);
        const float pulse = 0.75f + 0.25f * std::sin(static_cast<float>(Time::UnscaledTime()) * 6.0f);
        ctx.list->AddRect(ImVec2(r.x - 5, r.y - 5), ImVec2(r.x + r.w + 5, r.y + r.h + 5),
                          ToImColor({0.0f, 0.0f, 0.0f, 0.55f}), 10, 0, 7);
        ctx.list->AddRect(ImVec2(r.x - 4, r.y - 4), ImVec2(r.x + r.w + 4, r.y + r.h + 4),
                          ToImColor({1.0f, 0.86f, 0.25f, pulse}), 9, 0, 3.5f);
        return;
    }
}

} // namespace Engine::UI
