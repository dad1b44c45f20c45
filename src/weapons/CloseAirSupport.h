#pragma once
#include <string>

#include "battle/IPooledObject.h"
#include "engine/core/Component.h"

namespace Tarvex::Weapon {

// A ground-attack aircraft: flies right at constant speed and, once near the
// local soldier, makes one strafing run of ten explosive shells just ahead of
// it, then leaves 5 s after its last shell. Flight and fire run on the host.
class CloseAirSupport : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(CloseAirSupport)
public:
    void Update() override;
    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    void FireWeapon();
    // The run's shake and sound; only the host sends it.
    void SyncCloseAirSupportVFX();
    int FireCount() const { return m_FireCount; }

    float m_MoveSpeed = 60;
    float m_Damage = 200;
    float m_ExplosiveRadius = 10;
    std::string m_FireSound;
    float m_AttackDistance = 5;
    float m_ProjectileLaunchSpeed = 60;
    float m_FireRate = 0.05f;
    std::string m_BulletPrefabName = "A10Bullet";
    Engine::Transform* m_ShootPoint = nullptr;
    // Without a soldier to attack the aircraft holds fire and leaves after this long.
    float m_IdleLifetime = 20;

private:
    Engine::Routine CoResetFireLock(float time);
    void Remove();

    bool m_FireLock = false;
    bool m_Firing = false;
    int m_BulletsInClip = 10;
    Engine::Vector3 m_AttackPoint{};
    int m_FireCount = 0;
    float m_Lifetime = 0;
    bool m_Removed = false;
};

}  // namespace Tarvex::Weapon
