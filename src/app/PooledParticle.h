#pragma once
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"

namespace Tarvex {

// Makes a particle effect reusable from an object pool: each time it becomes
// active it comes back at normal size and plays from its start.
class PooledParticle : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(PooledParticle)
public:
    void OnEnable() override;

    // The particle system on the same object (a component named
    // "ParticleSystem" with Stop and Play), looked up once; may be absent.
    Engine::Component* ParticleSystem();
    int Restarts() const { return m_Restarts; }

    void OnPooledObjectInstantiated() override { Restart(); }
    void OnPooledObjectBeforeActive() override {}
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

private:
    void Restart();
    Engine::Handle<Engine::Component> m_ParticleSystem;
    bool m_LookedUp = false;
    int m_Restarts = 0;
};

}  // namespace Tarvex
