/*
 * Computes a widget's alpha, scale and offset over time by blending from a captured start pose to
 * a named state. CrossFade looks the state up, records start and target and resets the clock;
 * Advance then moves the blend on and raises StateReached once per arrival. The shake runs on its
 * own clock and is added only when Offset is read, so it never leaks into the start pose of the
 * next blend.
 */
#include "engine/ui/UIAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::UI {

ENGINE_REGISTER(UIAnimator, UIBehaviour) { UIAnimator::Describe(c); }

void UIAnimator::Describe(ClassBuilder<UIAnimator>& c) {
    c.Field("m_States", &UIAnimator::m_States);
    c.Field("m_InitialState", &UIAnimator::m_InitialState);
    c.Method("Play", &UIAnimator::Play);
    c.Method("CrossFade", &UIAnimator::CrossFade);
}

// Only the name is required; a missing one throws. The other defaults match those of UIAnimState,
// and absent "from" values stay unset, which makes a blend start from the current pose.
void from_json(const Json& j, UIAnimState& s) {
    s.name = j.at("name").get<std::string>();
    s.alpha = j.value("alpha", 1.0f);
    s.scale = j.value("scale", 1.0f);
    if (j.contains("offset")) s.offset = j.at("offset").get<Vector2>();
    if (j.contains("fromAlpha")) s.fromAlpha = j.at("fromAlpha").get<float>();
    if (j.contains("fromScale")) s.fromScale = j.at("fromScale").get<float>();
    if (j.contains("fromOffset")) s.fromOffset = j.at("fromOffset").get<Vector2>();
    s.duration = j.value("duration", 0.25f);
    s.shake = j.value("shake", 0.0f);
    s.shakeTime = j.value("shakeTime", 0.0f);
    s.interactable = j.value("interactable", true);
}

namespace {
const std::vector<UIAnimState>& DefaultStates() {
    static const std::vector<UIAnimState> states = [] {
        std::vector<UIAnimState> v;
        UIAnimState show;
        show.name = "Show";
        v.push_back(show);
        UIAnimState hide;
        hide.name = "Hide";
        hide.alpha = 0;
        hide.interactable = false;
        v.push_back(hide);
        UIAnimState fade;
        fade.name = "FadeOut";
        fade.alpha = 0;
        fade.duration = 1;
        fade.interactable = false;
        v.push_back(fade);
        UIAnimState play;
        play.name = "Play";
        play.fromScale = 1.3f;
        play.fromAlpha = 0;
        play.duration = 0.2f;
        v.push_back(play);
        UIAnimState shake;
        shake.name = "Shake";
        shake.duration = 0;
        shake.shake = 12;
        shake.shakeTime = 0.4f;
        v.push_back(shake);
        return v;
    }();
    return states;
}

// Eases in and out with zero slope at both ends: 0.25 gives 0.156, 0.5 gives 0.5 and 1 gives 1.
float Smooth(float t) { return t * t * (3 - 2 * t); }
} // namespace

void UIAnimator::Awake() {
    // Zero seconds puts the widget in its pose at once, so StateReached is raised during Awake.
    if (!m_InitialState.empty()) CrossFade(m_InitialState, 0);
}

void UIAnimator::Update() { Advance(Time::UnscaledDeltaTime()); }

// States from the scene data come first and so replace a built-in one of the same name; among
// duplicates the first wins.
const UIAnimState* UIAnimator::Find(const std::string& state) const {
    for (const auto& s : m_States)
        if (s.name == state) return &s;
    for (const auto& s : DefaultStates())
        if (s.name == state) return &s;
    return nullptr;
}

void UIAnimator::CrossFade(const std::string& state, float seconds) {
    // An unknown state leaves the running blend untouched.
    const UIAnimState* s = Find(state);
    if (!s) {
        Log::Warning(Str("UIAnimator on ", GetGameObject().Name(), ": no state \"", state, "\""));
        return;
    }
    m_Current = state;
    m_Target = *s;
    // Parts without a "from" value continue from where they are now: a Hide interrupted at alpha
    // 0.5 by Show rises from 0.5 without a jump.
    if (s->fromAlpha) m_Alpha = *s->fromAlpha;
    if (s->fromScale) m_Scale = *s->fromScale;
    if (s->fromOffset) m_Offset = *s->fromOffset;
    m_StartAlpha = m_Alpha;
    m_StartScale = m_Scale;
    m_StartOffset = m_Offset;
    m_Elapsed = 0;
    // Negative, infinite and NaN times become 0, which Advance treats as already complete.
    m_Duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Takes effect when the blend starts, not when it arrives, so a widget told to hide stops
    // taking pointers immediately.
    m_Interactable = s->interactable;
    // A state without a shake leaves an earlier one to die out by itself.
    if (s->shake > 0 && s->shakeTime > 0) {
        m_ShakeElapsed = 0;
        m_ShakeTime = s->shakeTime;
        m_ShakeAmplitude = s->shake;
    }
    m_Arrived = false;
    // Applies the first pose right away; with no duration this also arrives and raises
    // StateReached before CrossFade returns.
    Advance(0);
}

void UIAnimator::Play(const std::string& state) {
    const UIAnimState* s = Find(state);
    CrossFade(state, s ? s->duration : 0);
}

void UIAnimator::Advance(float seconds) {
    if (seconds > 0) {
        m_Elapsed += seconds;
        m_ShakeElapsed += seconds;
    }
    const float t = m_Duration > 0 ? std::min(1.0f, m_Elapsed / m_Duration) : 1.0f;
    const float k = Smooth(t);
    m_Alpha = m_StartAlpha + (m_Target.alpha - m_StartAlpha) * k;
    m_Scale = m_StartScale + (m_Target.scale - m_StartScale) * k;
    m_Offset = m_StartOffset + (m_Target.offset - m_StartOffset) * k;
    if (t >= 1 && !m_Arrived && !m_Current.empty()) {
        // Set before the event, so a listener that starts another blend has its cleared flag kept.
        m_Arrived = true;
        StateReached.Invoke(m_Current);
    }
}

Vector2 UIAnimator::Offset() const {
    Vector2 o = m_Offset;
    if (m_ShakeTime > 0 && m_ShakeElapsed < m_ShakeTime) {
        const float p = m_ShakeElapsed / m_ShakeTime;
        // Five full swings with linearly falling strength. For amplitude 12 over 0.4 s, at 0.02 s
        // p is 0.05, the sine is 1 and the shift is 11.4.
        o.x += m_ShakeAmplitude * (1 - p) * std::sin(p * 6.2831853f * 5);
    }
    return o;
}

} // namespace Engine::UI
