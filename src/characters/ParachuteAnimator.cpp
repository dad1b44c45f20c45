/*
 * Draws the parachute from one state name and one clock. CrossFade and Hide set both, Update
 * advances the clock, and Pose turns them into visibility, scale and sway.
 */
#include "characters/ParachuteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"

namespace Tarvex {

ENGINE_REGISTER(ParachuteAnimator, Engine::Component) { c.Field("m_Canopy", &ParachuteAnimator::m_Canopy); }

void ParachuteAnimator::Awake() {
    // Read before any pose changes it: Pose scales from this base each time, so the factors do not
    // build up over frames.
    m_BaseScale = (m_Canopy ? *m_Canopy : GetTransform()).LocalScale();
    Hide();
}

// An open chute stays shown without limit, while a fold ends by itself after FoldTime.
bool ParachuteAnimator::Shown() const { return m_State == "Deploy" || (m_State == "Fold" && m_Time < FoldTime); }

void ParachuteAnimator::Hide() {
    m_State.clear();
    m_Time = 0;
    Pose();
}

void ParachuteAnimator::CrossFade(const std::string& state, float /*fadeSeconds*/) {
    if (state != "Deploy" && state != "Fold") {
        Engine::Log::Warning(Engine::Str("Parachute has no state ", state, "."));
        return;
    }
    // Asking again for the current state does not restart its animation.
    if (state == m_State) return;
    // A fold of a chute that never opened shows nothing.
    if (state == "Fold" && m_State != "Deploy") return;
    m_State = state;
    m_Time = 0;
    Pose();
}

void ParachuteAnimator::Update() {
    if (m_State.empty()) return;
    m_Time += Engine::Time::DeltaTime();
    Pose();
}

void ParachuteAnimator::Pose() {
    Engine::Transform& canopy = m_Canopy ? *m_Canopy : GetTransform();
    const bool shown = Shown();
    for (auto* r : GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true)) r->SetEnabled(shown);
    if (!shown) return;
    float sx = 1, sy = 1, sway = 0;
    if (m_State == "Deploy") {
        // Halfway through opening, open is 0.5, so the canopy has 0.6 of its width and 0.75 of its
        // height. The sway is scaled by open too and grows from nothing.
        const float open = std::min(m_Time / OpenTime, 1.0f);
        sx = 0.2f + 0.8f * open;
        sy = 0.5f + 0.5f * open;
        sway = 6 * std::sin(m_Time * 2.2f) * open;
    } else {
        const float fold = std::min(m_Time / FoldTime, 1.0f);
        sx = 1 - 0.3f * fold;
        sy = 1 - 0.9f * fold;
        sway = 35 * fold;
    }
    canopy.SetLocalScale({m_BaseScale.x * sx, m_BaseScale.y * sy, m_BaseScale.z});
    canopy.SetLocalRotation(Engine::Quaternion::Euler(0, 0, sway));
}

}  // namespace Tarvex
