/*
 * Passes the weapons' global gunshot and explosion announcements on to the events of the battle's
 * own instance, so that listeners depend on this object and not on the weapons.
 */
#include "battle/InGameEnvironmentManager.h"

#include "app/DependencyController.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex {

Engine::Handle<InGameEnvironmentManager> InGameEnvironmentManager::m_Instance;

ENGINE_REGISTER(InGameEnvironmentManager, Engine::Component) {}

void InGameEnvironmentManager::Awake() {
    m_Instance = this;
    // The weapons announce their noise; the watchers hear it here.
    WeaponGunShotHeard().AddListener(*this, [this](Engine::GameObject* source) {
        // The announced source may be null, but the battle's event passes a reference, so a noise
        // without a source ends here.
        if (source) m_OnGunShotResonated.Invoke(*source);
    });
    WeaponExplosionHeard().AddListener(*this, [this](Engine::GameObject* source) {
        if (source) m_OnExplosionSoundResonated.Invoke(*source);
    });
    DependencyController::SetLoaded("InGameEnvironmentManager", DependencyType::Local);
}

void InGameEnvironmentManager::OnDestroy() {
    // Another instance may already hold the slot, and it must stay reachable.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

}  // namespace Tarvex
