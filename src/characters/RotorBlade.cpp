/*
 * Advances a phase each frame and turns it into a horizontal scale.
 */
#include "characters/RotorBlade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tarvex {

ENGINE_REGISTER(RotorBlade, Engine::Component) { c.Field("m_Speed", &RotorBlade::m_Speed); }

void RotorBlade::Update() {
    m_Phase = std::fmod(m_Phase + Engine::Time::DeltaTime() * m_Speed, 1.0f);
    // Width is 1 at phase 0, 0.25 at phase 0.25 and 1 again at 0.5.
    const float width = 0.25f + 0.75f * std::fabs(std::cos(m_Phase * 2 * 3.14159265f));
    GetTransform().SetLocalScale({width, 1, 1});
}

}  // namespace Tarvex
