/*
 * Replays a particle effect when its object is enabled or the pool has just made it; both ways go
 * through Restart, which finds the particle system on first use.
 */
#include "app/PooledParticle.h"

#include "engine/core/GameObject.h"

namespace Tarvex {

ENGINE_REGISTER(PooledParticle, Engine::Component) {}

Engine::Component* PooledParticle::ParticleSystem() {
    if (!m_LookedUp) {
        // Set before the search, so an object without a particle system is not searched again at
        // each restart.
        m_LookedUp = true;
        m_ParticleSystem = GetGameObject().GetComponent("ParticleSystem");
    }
    return m_ParticleSystem.Get();
}

void PooledParticle::Restart() {
    ++m_Restarts;
    if (Engine::Component* ps = ParticleSystem()) {
        ps->CallMethod("Stop");
        ps->CallMethod("Play");
    }
}

void PooledParticle::OnEnable() {
    GetTransform().SetLocalScale({1, 1, 1});
    Restart();
}

}  // namespace Tarvex
