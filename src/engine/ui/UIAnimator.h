#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// One named pose of an animated widget: the alpha, scale and offset (canvas
// units) it blends to, optionally from a start pose, and a shake that dies
// out over shakeTime seconds.
struct UIAnimState {
    std::string name;
    float alpha = 1;
    float scale = 1;
    Vector2 offset{};
    std::optional<float> fromAlpha;
    std::optional<float> fromScale;
    std::optional<Vector2> fromOffset;
    float duration = 0.25f;  // blend time used by Play
    float shake = 0;         // amplitude in canvas units
    float shakeTime = 0;
    bool interactable = true;  // false: the widget takes no pointer while in this state
};
void from_json(const Json& j, UIAnimState& s);

// Blends a widget (and its children) between named states on the unscaled
// clock, so it keeps moving while the game is paused. Without states in the
// scene data it knows "Show" (visible), "Hide" (transparent, no pointer),
// "FadeOut" (fades out over a second), "Play" (pops in from a larger size)
// and "Shake" (shakes sideways). Alpha multiplies like a canvas group;
// scale is about the widget's pivot.
class UIAnimator : public UIBehaviour {
    ENGINE_COMPONENT(UIAnimator)
public:
    void Awake() override;
    void Update() override;

    // Blends to the state over the given seconds (0: at once).
    void CrossFade(const std::string& state, float seconds);
    // Blends with the state's own duration.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return m_Current; }
    bool IsBlending() const { return m_Elapsed < m_Duration || m_ShakeElapsed < m_ShakeTime; }
    // Raised when a blend reaches its state.
    Event<const std::string&> StateReached;

    float Alpha() const { return m_Alpha; }
    float Scale() const { return m_Scale; }
    Vector2 Offset() const;
    bool Interactable() const { return m_Interactable; }

    // Advances the blend (Update does this with the unscaled frame time).
    void Advance(float seconds);

    static void Describe(ClassBuilder<UIAnimator>& c);

private:
    const UIAnimState* Find(const std::string& state) const;

    std::vector<UIAnimState> m_States;
    std::string m_InitialState;

    std::string m_Current;
    float m_Alpha = 1, m_Scale = 1;
    Vector2 m_Offset{};
    float m_StartAlpha = 1, m_StartScale = 1;
    Vector2 m_StartOffset{};
    UIAnimState m_Target;
    float m_Elapsed = 0, m_Duration = 0;
    float m_ShakeElapsed = 0, m_ShakeTime = 0, m_ShakeAmplitude = 0;
    bool m_Interactable = true;
    bool m_Arrived = true;
};

} // namespace Engine::UI
