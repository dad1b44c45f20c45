#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

// One pointer action of a frame, in logical screen pixels (1280x720, y down).
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;  // the mouse is MousePointerId, fingers count from 0
    Vector2 position;
    bool cancelled = false;  // an Up made because the window lost focus
};

// Keyboard, mouse and touch of the device, read once a frame in the
// runtime's input phase. Keys are named as the platform names them ("Z",
// "Left Shift", "Escape") or by their usual other names ("LeftShift",
// "DownArrow", "Return", "Alpha1"); case and spaces do not matter.
//
// The mouse acts as one touch pointer (left button); every finger is a
// pointer of its own, so a widget can hold one finger while another moves.
// Losing the window focus releases every held key and pointer and tells the
// runtime the application paused; regaining it resumes. A quit request
// from the platform asks the runtime to quit.
//
// Without a window (headless runs and tests) nothing is read from the
// platform; Inject... calls queue the same input for the next frame.
class Input {
public:
    static constexpr int MousePointerId = -1;

    // Platform side: starts reading the platform's events (unless headless)
    // and hooks the input phase. Safe to call again (after a runtime reset).
    static bool Init(bool headless);
    static void Shutdown();
    static void Attach();
    // Reads this frame's input; runs in the input phase.
    static void Update();
    // Forgets every key, pointer and queued event (tests).
    static void Reset();

    // Keys.
    static bool GetKey(std::string_view name);      // held
    static bool GetKeyDown(std::string_view name);  // went down this frame
    static bool GetKeyUp(std::string_view name);    // went up this frame
    // Key presses of this frame including auto-repeats, in order (for text
    // editing), as canonical names.
    static const std::vector<std::string>& KeyPresses();
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down, W/S):
    // raw is -1, 0 or 1; the other eases towards it at 3 per second and
    // snaps to 0 when the direction flips.
    static float GetAxisRaw(std::string_view axis);
    static float GetAxis(std::string_view axis);

    // Text typed this frame (UTF-8).
    static const std::string& TextInput();
    static void StartTextInput();
    static void StopTextInput();

    // Pointers.
    static const std::vector<PointerEvent>& PointerEvents();  // this frame's, in order
    static std::optional<Vector2> PointerPosition(int pointerId);  // of a held pointer
    static Vector2 MousePosition();  // last known, held or not
    // Mouse buttons: 0 left (also the pointer above), 1 right, 2 middle.
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    // A mouse has been moved or clicked since the start (or the last reset).
    static bool MousePresent();
    static float MouseWheel();       // this frame's vertical scroll, positive away from the user

    // The back key (Escape, or the device's back button) went down this frame.
    static bool BackPressed();
    static Event<>& BackKey();  // raised in the input phase when it does
    static bool HasFocus();

    // Runs after the input of each frame is read (the widget layer sends
    // pointer events to its controls here). Survives runtime resets.
    static int AddFrameListener(std::function<void()> listener);
    static void RemoveFrameListener(int id);
    // Every platform event read, before it is interpreted (for ImGui).
    static int AddEventListener(std::function<void(const SDL_Event&)> listener);
    static void RemoveEventListener(int id);
    // Window pixels to logical pixels; identity until the drawing layer
    // supplies its letterbox mapping.
    static void SetWindowToLogical(std::function<Vector2(Vector2)> mapping);

    // Injection: queued in order and applied at the start of the next frame.
    static void InjectKeyDown(std::string_view name);
    static void InjectKeyUp(std::string_view name);
    static void InjectText(std::string_view utf8);
    static void InjectPointerDown(int pointerId, Vector2 position);
    static void InjectPointerMove(int pointerId, Vector2 position);
    static void InjectPointerUp(int pointerId, Vector2 position);
    static void InjectWheel(float amount);
    // A mouse button at a position; the left button also acts as the pointer.
    static void InjectMouseButtonDown(int button, Vector2 position);
    static void InjectMouseButtonUp(int button, Vector2 position);
    static void InjectFocus(bool focused);
    static void InjectQuit();
};

} // namespace Engine
