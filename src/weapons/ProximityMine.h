#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/IPooledObject.h"
#include "battle/KillEvent.h"
#include "characters/HealthTypes.h"
#include "engine/core/Component.h"
#include "weapons/DamageGiverInterfaces.h"

namespace Tarvex {
class Health;
}

namespace Tarvex::Weapon {

// A placed mine that goes off when an enemy unit of a detected kind comes
// near: detection, blast and damage on the host, the effect everywhere.
class ProximityMine : public Engine::Component, public IPooledObject, public virtual IExplosionDamageGiver {
    ENGINE_COMPONENT(ProximityMine)
public:
    void Update() override;
    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override { m_Destroyed = false; }
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_OnKilled.RemoveAllListeners(); }

    int AttackerViewID() const override { return m_AttackerViewID; }
    void SetAttackerViewID(int id) override { m_AttackerViewID = id; }
    int SourceWeaponViewID() const override { return 0; }
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }
    KillEvent& OnKilled() { return m_OnKilled; }
    bool Destroyed() const { return m_Destroyed; }

    void Detonate();
    void Explode();
    bool IsDetectingHealthType(const Health& health) const;
    float GetDistance(Engine::Vector3 position) const;
    // The effect; the remote call "ExplodeVFX", which only the host sends.
    virtual void ExplodeVFX(Engine::Vector3 position);

    int m_AttackerViewID = 0;
    float m_Damage = 500;
    float m_ExplosionRadius = 7.5f;
    float m_DetonateDistance = 1;
    std::uint32_t m_HitMask = 0;
    std::vector<HealthType> m_DetectTypes{HealthType::Organic};

protected:
    virtual void OnUpdate() {}
    virtual void OnExplode(const std::vector<Health*>& /*targetHealthList*/) {}
    virtual void OnDetonate() { Explode(); }
    void TrackAndDetonate();

    bool m_Destroyed = false;

private:
    KillEvent m_OnKilled;
};

// A mine that jumps 2.5 units up when set off and explodes in the air.
class BouncingBetty : public ProximityMine {
    ENGINE_COMPONENT(BouncingBetty)
public:
    std::string m_JumpSound;
    bool m_ShouldJump = false;
    float m_JumpSpeed = 5;
    float m_JumpTime = 0;
    float m_DetonateTime = 0.4f;
    Engine::Vector3 m_JumpDestination{};

protected:
    void OnUpdate() override;
    void OnDetonate() override;
};

// The bouncing mine that also sets every unit its blast hit on fire.
class BouncingBettyIncendiary : public BouncingBetty, public IFlammableDamageGiver {
    ENGINE_COMPONENT(BouncingBettyIncendiary)
public:
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }
    float m_BurningDamage = 0;

protected:
    void OnExplode(const std::vector<Health*>& targetHealthList) override;
};

}  // namespace Tarvex::Weapon
