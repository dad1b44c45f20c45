#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvex {

// The scene object that made a noise.
using EnvironmentEvent = Engine::Event<Engine::GameObject&>;

// The battle's board of noises: gunfire and explosions announce themselves
// here (on the host) and the stealth watchers listen.
class InGameEnvironmentManager : public Engine::Component {
    ENGINE_COMPONENT(InGameEnvironmentManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static InGameEnvironmentManager* Instance() { return m_Instance.Get(); }

    EnvironmentEvent& OnGunShotResonated() { return m_OnGunShotResonated; }
    EnvironmentEvent& OnExplosionSoundResonated() { return m_OnExplosionSoundResonated; }

private:
    EnvironmentEvent m_OnGunShotResonated, m_OnExplosionSoundResonated;
    static Engine::Handle<InGameEnvironmentManager> m_Instance;
};

}  // namespace Tarvex
