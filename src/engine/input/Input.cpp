/*
 * Gathers keyboard, mouse and touch input into one shared state, once a frame. Update clears the
 * previous frame's changes, applies the injected queue, then polls SDL; both sources end in the
 * same small handlers (KeyDown, PointerDown, SetFocus and so on), so injected and real input
 * behave alike. With the state complete it eases the axes, raises the back key event and runs the
 * frame listeners. The public getters only read that state, so their answers hold until the next
 * Update.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/KeyNames.h"

namespace Engine {

namespace {

constexpr float kAxisSensitivity = 3.0f;  // per second, towards the pressed direction
constexpr float kAxisGravity = 3.0f;      // per second, back to rest

// One injected action. The kind decides which fields count: id is a pointer id for pointer actions
// and a button index for button actions, amount is for the wheel and flag for focus.
struct Queued {
    enum class Kind { KeyDown, KeyUp, Text, PointerDown, PointerMove, PointerUp, Wheel, Focus, Quit, ButtonDown, ButtonUp };
    Kind kind;
    std::string text;
    int id = 0;
    Vector2 position;
    float amount = 0;
    bool flag = false;
};

Queued Make(Queued::Kind kind, std::string text = {}, int id = 0, Vector2 position = {}, float amount = 0, bool flag = false) {
    Queued q;
    q.kind = kind;
    q.text = std::move(text);
    q.id = id;
    q.position = position;
    q.amount = amount;
    q.flag = flag;
    return q;
}

// Callbacks with the ids that remove them. Ids count up from 1 and are not reused, so removing an
// old id cannot hit a newer listener.
template <class F>
struct Listeners {
    std::vector<std::pair<int, F>> list;
    int next = 0;
    int Add(F f) {
        list.emplace_back(++next, std::move(f));
        return next;
    }
    void Remove(int id) {
        std::erase_if(list, [id](auto& p) { return p.first == id; });
    }
};

// Two lifetimes share this struct. What is held (keys, pointers, fingers, buttons, focus) lasts
// from frame to frame, while down, up, presses, text, events, wheel and back describe one frame
// and are cleared at the start of Update. A new per-frame field must be cleared there and in
// Reset.
struct State {
    bool platform = false;  // reading platform events
    int phaseHandler = 0;
    std::set<std::string> held, down, up;
    std::vector<std::string> presses;
    std::string text;
    std::vector<PointerEvent> events;
    std::map<int, Vector2> pointers;
    // SDL's finger ids mapped to the small slot numbers used as pointer ids.
    std::map<SDL_FingerID, int> fingers;
    Vector2 mouse;
    float wheel = 0;
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
    bool mousePresent = false;
    bool back = false;
    bool focused = true;
    // True between the two pause notifications, so each resume answers exactly one pause.
    bool pausedByFocus = false;
    float horizontal = 0, vertical = 0;
    std::vector<Queued> queue;
    Event<> backKey;
    Listeners<std::function<void()>> frameListeners;
    Listeners<std::function<void(const SDL_Event&)>> eventListeners;
    std::function<Vector2(Vector2)> toLogical;
};

State& S() {
    static State state;
    return state;
}

bool IsBackKey(const std::string& key) { return key == "escape" || key == "acback"; }

void KeyDown(const std::string& key, bool repeat) {
    auto& s = S();
    // Recorded before the repeat check: text editing wants auto-repeats, while held and down
    // change only on the first press.
    s.presses.push_back(key);
    if (repeat || s.held.count(key)) return;
    s.held.insert(key);
    s.down.insert(key);
    if (IsBackKey(key)) s.back = true;
    // The device back button reads as Escape too.
    if (key == "acback" && !s.held.count("escape")) {
        s.held.insert("escape");
        s.down.insert("escape");
    }
}

void KeyUp(const std::string& key) {
    auto& s = S();
    // A key that was not held gives no up, for instance when its real release arrives after a
    // focus loss has already released it.
    if (s.held.erase(key)) s.up.insert(key);
    // Ends the Escape that the device back button pressed along with itself.
    if (key == "acback" && s.held.erase("escape")) s.up.insert("escape");
}

void PointerDown(int id, Vector2 p) {
    auto& s = S();
    // A second down for a pointer still held first closes the old press with a cancelled up at its
    // last position, so listeners get an up between two downs.
    if (s.pointers.count(id)) s.events.push_back({PointerEvent::Type::Up, id, s.pointers[id], true});
    s.pointers[id] = p;
    if (id == Input::MousePointerId) {
        s.mouse = p;
        s.mousePresent = true;
        if (!s.buttons[0]) s.buttons[0] = s.buttonsDown[0] = true;
    }
    s.events.push_back({PointerEvent::Type::Down, id, p, false});
}

void MouseButton(int button, bool down, Vector2 p);

void PointerMove(int id, Vector2 p) {
    auto& s = S();
    if (id == Input::MousePointerId) s.mouse = p, s.mousePresent = true;
    auto it = s.pointers.find(id);
    // Only held pointers produce move events. A mouse moving with its left button up changes just
    // the mouse position.
    if (it == s.pointers.end()) return;
    it->second = p;
    s.events.push_back({PointerEvent::Type::Move, id, p, false});
}

void PointerUp(int id, Vector2 p, bool cancelled = false) {
    auto& s = S();
    if (id == Input::MousePointerId) {
        s.mouse = p;
        if (s.buttons[0]) s.buttons[0] = false, s.buttonsUp[0] = true;
    }
    // An up without a matching down produces no event, so a press cancelled by focus loss does not
    // end twice.
    if (!s.pointers.erase(id)) return;
    s.events.push_back({PointerEvent::Type::Up, id, p, cancelled});
}

void MouseButton(int button, bool down, Vector2 p) {
    auto& s = S();
    if (button < 0 || button > 2) return;
    s.mouse = p;
    s.mousePresent = true;
    if (button == 0) {  // the pointer keeps the left button's state
        if (down) PointerDown(Input::MousePointerId, p);
        else PointerUp(Input::MousePointerId, p);
        return;
    }
    // Only a change of state counts, so a repeated down or up sets no new pulse.
    if (s.buttons[button] == down) return;
    s.buttons[button] = down;
    (down ? s.buttonsDown : s.buttonsUp)[button] = true;
}

void SetFocus(bool focused) {
    auto& s = S();
    if (!focused) {
        // Starts at 1 because the left button is released through its pointer below.
        for (int b = 1; b < 3; ++b)
            if (s.buttons[b]) MouseButton(b, false, s.mouse);
        // Nothing stays held while the window cannot see the key or finger go up.
        for (const std::string& key : std::vector<std::string>(s.held.begin(), s.held.end())) KeyUp(key);
        // Iterates over a copy, since PointerUp erases from the map. The ups are marked cancelled
        // so widgets can tell them from a real release.
        for (const auto& [id, p] : std::map<int, Vector2>(s.pointers)) PointerUp(id, p, true);
        // With the slots gone, later motion or lifting of these fingers is ignored until they
        // touch again.
        s.fingers.clear();
    }
    // The releases above run on every loss of focus, but the runtime is told only when the state
    // changes. A window event and an app event for the same switch thus pause once.
    if (s.focused == focused) return;
    s.focused = focused;
    if (!focused && !s.pausedByFocus) {
        s.pausedByFocus = true;
        Runtime::Get().NotifyPause(true);
    } else if (focused && s.pausedByFocus) {
        s.pausedByFocus = false;
        Runtime::Get().NotifyPause(false);
    }
}

Vector2 ToLogical(Vector2 windowPixels) {
    auto& s = S();
    return s.toLogical ? s.toLogical(windowPixels) : windowPixels;
}

// SDL gives touch positions as fractions of the window, so x 0.5 in a window 1280 wide is pixel
// 640 before the logical mapping. The default size serves when the window cannot be found.
Vector2 FingerPosition(const SDL_TouchFingerEvent& f) {
    int w = 1280, h = 720;
    if (SDL_Window* window = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(window, &w, &h);
    return ToLogical({f.x * static_cast<float>(w), f.y * static_cast<float>(h)});
}

// Returns the finger's slot, or with create set gives it the lowest free one. With slots 0 and 1
// taken, lifting the first finger makes the next touch 0 again, while the other finger keeps 1.
int FingerSlot(SDL_FingerID finger, bool create) {
    auto& s = S();
    if (auto it = s.fingers.find(finger); it != s.fingers.end()) return it->second;
    // Not -1, which is the mouse's pointer id; callers accept only slots from 0 up.
    if (!create) return -2;
    auto taken = [&](int slot) {
        for (auto& [f, id] : s.fingers)
            if (id == slot) return true;
        return false;
    };
    int slot = 0;
    while (taken(slot)) ++slot;
    s.fingers[finger] = slot;
    return slot;
}

void Translate(const SDL_Event& e) {
    auto& s = S();
    switch (e.type) {
        case SDL_QUIT: Runtime::Get().RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: SetFocus(false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(true); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            break;
        case SDL_KEYDOWN: KeyDown(CanonicalKeyName(SDL_GetKeyName(e.key.keysym.sym)), e.key.repeat != 0); break;
        case SDL_KEYUP: KeyUp(CanonicalKeyName(SDL_GetKeyName(e.key.keysym.sym))); break;
        case SDL_TEXTINPUT: s.text += e.text.text; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Skips mouse events that SDL makes from touches; the finger events already cover
            // them.
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                const int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                              : e.button.button == SDL_BUTTON_RIGHT ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
                // Other buttons arrive as -1, which MouseButton rejects.
                MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                            ToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(Input::MousePointerId, ToLogical({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEWHEEL:
            // SDL reverses the sign for flipped scrolling, so it is negated to keep one direction
            // for all devices.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                s.wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_FINGERDOWN: PointerDown(FingerSlot(e.tfinger.fingerId, true), FingerPosition(e.tfinger)); break;
        case SDL_FINGERMOTION:
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0) PointerMove(slot, FingerPosition(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (int slot = FingerSlot(e.tfinger.fingerId, false); slot >= 0) {
                PointerUp(slot, FingerPosition(e.tfinger));
                // Freed after the up is recorded, so the pointer id stays the same for the whole
                // touch.
                s.fingers.erase(e.tfinger.fingerId);
            }
            break;
        default: break;
    }
}

void Apply(const Queued& q) {
    auto& s = S();
    switch (q.kind) {
        case Queued::Kind::KeyDown: KeyDown(q.text, false); break;
        case Queued::Kind::KeyUp: KeyUp(q.text); break;
        case Queued::Kind::Text: s.text += q.text; break;
        case Queued::Kind::PointerDown: PointerDown(q.id, q.position); break;
        case Queued::Kind::PointerMove: PointerMove(q.id, q.position); break;
        case Queued::Kind::PointerUp: PointerUp(q.id, q.position); break;
        case Queued::Kind::Wheel: s.wheel += q.amount; break;
        case Queued::Kind::Focus: SetFocus(q.flag); break;
        case Queued::Kind::Quit: Runtime::Get().RequestQuit(); break;
        case Queued::Kind::ButtonDown: MouseButton(q.id, true, q.position); break;
        case Queued::Kind::ButtonUp: MouseButton(q.id, false, q.position); break;
    }
}

// Moves an axis towards its raw value by at most 3 per second. With frames of 0.1 s a held key
// gives 0.3, 0.6, 0.9, 1. Flipping from 0.9 to the opposite key restarts at 0, so that frame
// already reads -0.3.
float Ease(float current, float raw, float dt) {
    if (raw != 0) {
        if (current != 0 && (current > 0) != (raw > 0)) current = 0;
        return MoveTowards(current, raw, kAxisSensitivity * dt);
    }
    return MoveTowards(current, 0, kAxisGravity * dt);
}

} // namespace

ENGINE_PLATFORM_MODULE(input, "input", 20, [](const PlatformConfig& c) { return Input::Init(c.headless); },
                       [] { Input::Shutdown(); });

bool Input::Init(bool headless) {
    auto& s = S();
    // The flag keeps a repeated Init from starting the SDL subsystem twice, which matches the
    // single quit in Shutdown.
    if (!headless && !s.platform) {
        // Keeps SDL from turning touches into mouse events and the reverse, which would report one
        // press as two pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            Log::Error(Str("Input: platform events unavailable: ", SDL_GetError()));
            return false;
        }
        s.platform = true;
    }
    // Headless runs attach too, as injected input is applied by the same Update.
    Attach();
    return true;
}

void Input::Shutdown() {
    auto& s = S();
    if (s.platform) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    s.platform = false;
    if (Runtime::Get().HasPhaseHandler(s.phaseHandler)) Runtime::Get().RemovePhaseHandler(s.phaseHandler);
    s.phaseHandler = 0;
}

void Input::Attach() {
    auto& s = S();
    // The runtime drops its handlers on reset; put ours back when needed.
    if (!Runtime::Get().HasPhaseHandler(s.phaseHandler))
        s.phaseHandler = Runtime::Get().AddPhaseHandler(FramePhase::Input, [] { Input::Update(); });
}

// Listeners, the window mapping, the platform flag and the phase handler stay, so input keeps
// working after a reset.
void Input::Reset() {
    auto& s = S();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.presses.clear();
    s.text.clear();
    s.events.clear();
    s.pointers.clear();
    s.fingers.clear();
    s.queue.clear();
    s.mouse = {};
    s.wheel = 0;
    for (int b = 0; b < 3; ++b) s.buttons[b] = s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.mousePresent = false;
    s.back = false;
    s.focused = true;
    s.pausedByFocus = false;
    s.horizontal = s.vertical = 0;
}

void Input::Update() {
    auto& s = S();
    s.down.clear();
    s.up.clear();
    s.presses.clear();
    s.text.clear();
    s.events.clear();
    s.wheel = 0;
    for (int b = 0; b < 3; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
    s.back = false;
    std::vector<Queued> queue;
    // Takes the queue out first, so input injected while this batch is applied waits for the next
    // frame and cannot disturb the loop.
    queue.swap(s.queue);
    for (const Queued& q : queue) Apply(q);
    if (s.platform) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Loops over a copy, so a listener may add or remove listeners, itself included. Such
            // a change takes effect from the next event.
            for (auto& [id, fn] : std::vector(s.eventListeners.list)) fn(e);
            Translate(e);
        }
    }
    const float dt = Time::UnscaledDeltaTime();
    s.horizontal = Ease(s.horizontal, GetAxisRaw("Horizontal"), dt);
    s.vertical = Ease(s.vertical, GetAxisRaw("Vertical"), dt);
    // Raised once polling is done, so handlers see the whole frame's input.
    if (s.back) s.backKey.Invoke();
    for (auto& [id, fn] : std::vector(s.frameListeners.list)) {
        // A listener that throws a standard exception is logged and the remaining ones still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(Str("Input: frame listener failed: ", e.what()));
        }
    }
}

// Names pass through the same conversion as incoming keys, so the lookup matches whichever
// spelling the caller uses.
bool Input::GetKey(std::string_view name) { return S().held.count(CanonicalKeyName(name)) > 0; }
bool Input::GetKeyDown(std::string_view name) { return S().down.count(CanonicalKeyName(name)) > 0; }
bool Input::GetKeyUp(std::string_view name) { return S().up.count(CanonicalKeyName(name)) > 0; }
const std::vector<std::string>& Input::KeyPresses() { return S().presses; }

// Opposite keys cancel out: "right" with "a" gives 0, and "right" with "d" is still 1. Unknown
// axes read 0.
float Input::GetAxisRaw(std::string_view axis) {
    const std::string a = CanonicalKeyName(axis);
    auto& held = S().held;
    auto any = [&](const char* k1, const char* k2) { return held.count(k1) || held.count(k2); };
    if (a == "horizontal") return (any("right", "d") ? 1.0f : 0.0f) - (any("left", "a") ? 1.0f : 0.0f);
    if (a == "vertical") return (any("up", "w") ? 1.0f : 0.0f) - (any("down", "s") ? 1.0f : 0.0f);
    return 0;
}

float Input::GetAxis(std::string_view axis) {
    const std::string a = CanonicalKeyName(axis);
    if (a == "horizontal") return S().horizontal;
    if (a == "vertical") return S().vertical;
    return 0;
}

const std::string& Input::TextInput() { return S().text; }
void Input::StartTextInput() {
    if (S().platform) SDL_StartTextInput();
}
void Input::StopTextInput() {
    if (S().platform) SDL_StopTextInput();
}

const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }
// Empty for the mouse while its left button is up; MousePosition still answers then.
std::optional<Vector2> Input::PointerPosition(int id) {
    auto& p = S().pointers;
    if (auto it = p.find(id); it != p.end()) return it->second;
    return std::nullopt;
}
Vector2 Input::MousePosition() { return S().mouse; }
float Input::MouseWheel() { return S().wheel; }
// The range check comes first, so an unknown button reads as not pressed and never indexes the
// array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttonsUp[b]; }
bool Input::MousePresent() { return S().mousePresent; }

bool Input::BackPressed() { return S().back; }
Event<>& Input::BackKey() { return S().backKey; }
bool Input::HasFocus() { return S().focused; }

int Input::AddFrameListener(std::function<void()> listener) { return S().frameListeners.Add(std::move(listener)); }
void Input::RemoveFrameListener(int id) { S().frameListeners.Remove(id); }
int Input::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    return S().eventListeners.Add(std::move(listener));
}
void Input::RemoveEventListener(int id) { S().eventListeners.Remove(id); }
void Input::SetWindowToLogical(std::function<Vector2(Vector2)> mapping) { S().toLogical = std::move(mapping); }

// A down and an up queued in the same frame are both applied by one Update: GetKeyDown and
// GetKeyUp are then true while GetKey is false.
void Input::InjectKeyDown(std::string_view name) {
    S().queue.push_back(Make(Queued::Kind::KeyDown, CanonicalKeyName(name)));
}
void Input::InjectKeyUp(std::string_view name) { S().queue.push_back(Make(Queued::Kind::KeyUp, CanonicalKeyName(name))); }
void Input::InjectText(std::string_view utf8) { S().queue.push_back(Make(Queued::Kind::Text, std::string(utf8))); }
void Input::InjectPointerDown(int id, Vector2 p) { S().queue.push_back(Make(Queued::Kind::PointerDown, {}, id, p)); }
void Input::InjectPointerMove(int id, Vector2 p) { S().queue.push_back(Make(Queued::Kind::PointerMove, {}, id, p)); }
void Input::InjectPointerUp(int id, Vector2 p) { S().queue.push_back(Make(Queued::Kind::PointerUp, {}, id, p)); }
void Input::InjectWheel(float amount) { S().queue.push_back(Make(Queued::Kind::Wheel, {}, 0, {}, amount)); }
void Input::InjectMouseButtonDown(int button, Vector2 p) {
    S().queue.push_back(Make(Queued::Kind::ButtonDown, {}, button, p));
}
void Input::InjectMouseButtonUp(int button, Vector2 p) { S().queue.push_back(Make(Queued::Kind::ButtonUp, {}, button, p)); }
void Input::InjectFocus(bool focused) { S().queue.push_back(Make(Queued::Kind::Focus, {}, 0, {}, 0, focused)); }
void Input::InjectQuit() { S().queue.push_back(Make(Queued::Kind::Quit)); }

} // namespace Engine
