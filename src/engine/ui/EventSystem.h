#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Sends the frame's pointer events (Engine::Input) to the widgets.
//
// Each pointer is captured by what it pressed: its moves and its release
// go to the handlers it found when it went down, whatever lies under it
// later, so one finger can hold a joystick while another presses a button.
// A press goes to the first handler of the pointer-down (or else click)
// event on the object hit or its parents; a click follows when the pointer
// comes up over the same handler. Moving more than DragThreshold canvas
// units starts a drag on the drag handler (a scroll view around a button
// takes the drag, and the button then gets its release and no click).
// While an overlay is set (an open list), every press goes to it.
//
// Keys move a visible focus while key navigation is on: Tab and Shift+Tab
// step through the usable controls a pointer could reach now (in drawing
// order), the arrow keys go to the nearest one in their direction, and
// Enter presses the focused one as a click would. A pointer press hides
// the focus again.
class EventSystem {
public:
    static constexpr float DragThreshold = 10;

    // Hooks Process into the input of every frame (once per process).
    static void Attach();
    // Unhooks it again (a test program that plays without the interface).
    static void Detach();
    // One frame: pointers, wheel, then the focused control's keyboard.
    static void Process();
    // Forgets captured pointers, the selection and the overlay.
    static void Reset();

    // The topmost widget a pointer at a canvas point hits, if any.
    static GameObject* Raycast(Vector2 canvasPoint, const std::vector<UINode>& nodes);
    static GameObject* Raycast(Vector2 canvasPoint);
    // The first enabled handler of an event kind on the object or above.
    static UIBehaviour* FindHandler(GameObject* from, int kind);
    // Whether the pointer's press landed on a widget (for game input that
    // ignores touches on the interface); a press released within the same
    // frame still answers for that frame.
    static bool IsPointerOverWidget(int pointerId);

    // The control with keyboard focus.
    static UIBehaviour* Selected();
    static void SetSelected(UIBehaviour* control);
    // The control the keys move and press, if any.
    static UIBehaviour* Focused();
    static void SetFocused(UIBehaviour* control);
    // Whether keys move the focus (off during play, where the arrows steer).
    static void SetKeyNavigation(bool on);
    static bool KeyNavigation();
    // Draws the focus ring around the focused control.
    static void DrawFocus(DrawContext& ctx, const std::vector<UINode>& nodes);
    // This frame's navigation keys (part of Process).
    static void NavigateByKeys();

    static UIBehaviour* Overlay();
    static void SetOverlay(UIBehaviour* overlay);
};

} // namespace Engine::UI
