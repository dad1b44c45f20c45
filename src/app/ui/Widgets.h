#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace Tarvex::UI {

// The game's access to the widgets its screens are made of. Screens refer to
// widget objects in scene data (text, button, slider, input field, animator)
// and use these calls, so the screen logic does not depend on how a widget
// draws. A null object is ignored (reads give empty values).
class Widgets {
public:
    static void SetText(Engine::GameObject* widget, const std::string& text);
    // Sets a label's text at the largest font size from `designSize` down
    // (in half steps, to `smallest` at the least) at which no word is wider
    // than the label and the wrapped lines fit its height, so that a long
    // word of some language is never broken inside itself.
    static void SetTextFitted(Engine::GameObject* label, const std::string& text, float designSize, float smallest);
    static std::string GetText(const Engine::GameObject* widget);
    // The input field's hint shown while it is empty.
    static void SetPlaceholder(Engine::GameObject* widget, const std::string& text);
    static std::string GetPlaceholder(const Engine::GameObject* widget);
    // A slider's or progress bar's value (0..1 for bars).
    static void SetValue(Engine::GameObject* widget, float value);
    static float GetValue(const Engine::GameObject* widget);

    // A button's click listener, dropped when owner goes.
    static void OnClick(Engine::GameObject* button, const Engine::Object& owner, std::function<void()> listener);
    // Presses the button as a pointer would (tests and keyboard use).
    static void Click(Engine::GameObject* button);
    // The text element that labels a button: its first child text element.
    static Engine::GameObject* ButtonLabel(Engine::GameObject* button);

    // Animator: blend to a state over the given seconds.
    static void CrossFade(Engine::GameObject* animator, const std::string& state, float seconds);
    static std::string AnimatorState(const Engine::GameObject* animator);
    // Lays the widget's children out again at once.
    static void RebuildLayout(Engine::GameObject* widget);
};

} // namespace Tarvex::UI
