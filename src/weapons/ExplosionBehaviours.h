#pragma once
#include <cstdint>

#include "battle/KillEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "weapons/DamageGiverInterfaces.h"

namespace Tarvex::Weapon {

// Carries out, once, the explosion of the object it sits on (on the host);
// the effect reaches every device by the remote call "ExplodeVFX".
class BaseExplosionBehaviour : public Engine::Component {
    ENGINE_COMPONENT(BaseExplosionBehaviour)
public:
    void Explode();
    void ResetExplosion() { m_Exploded = false; }
    // The effect; only the host sends it.
    void ExplodeVFX();

    bool Exploded() const { return m_Exploded; }
    KillEvent& OnKilled() { return m_OnKilled; }
    Engine::Event<>& OnExploded() { return m_OnExploded; }

    std::uint32_t m_HitMask = 0;

protected:
    virtual void OnExplode() {}

private:
    bool m_Exploded = false;
    KillEvent m_OnKilled;
    Engine::Event<> m_OnExploded;
};

// A single blast that damages everything in its radius (a cruise missile's warhead).
class ExplosionBehaviour : public BaseExplosionBehaviour, public IExplosionDamageGiver {
    ENGINE_COMPONENT(ExplosionBehaviour)
public:
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    int AttackerViewID() const override { return 0; }
    void SetAttackerViewID(int) override {}
    int SourceWeaponViewID() const override { return 0; }
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }

    float m_Damage = 1000;
    float m_ExplosionRadius = 10;

protected:
    void OnExplode() override;
};

// Scatters explosive bomblets (a cluster bomb's warhead).
class ClusterExplosionBehaviour : public BaseExplosionBehaviour, public IExplosionDamageGiver {
    ENGINE_COMPONENT(ClusterExplosionBehaviour)
public:
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    int AttackerViewID() const override;
    void SetAttackerViewID(int) override {}
    int SourceWeaponViewID() const override { return 0; }
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }

    int m_ClusterNumbers = 10;
    float m_Damage = 250;
    float m_ExplosionRadius = 10;

protected:
    void OnExplode() override;
};

}  // namespace Tarvex::Weapon
