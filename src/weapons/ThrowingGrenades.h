#pragma once
#include <cstdint>

#include "app/Equipment.h"
#include "app/UnitTeam.h"
#include "app/WeaponType.h"
#include "battle/IPooledObject.h"
#include "battle/KillEvent.h"
#include "characters/Health.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener2D.h"
#include "weapons/DamageGiverInterfaces.h"

namespace Engine {
class Rigidbody2D;
}
namespace Engine::Gfx {
class SpriteRenderer;
}

namespace Tarvex::Weapon {

// What the four thrown grenades share: a pooled, networked body whose fuse,
// burst and damage run on the host, and whose effect every device shows.
class ThrowingGrenade : public Engine::Component, public IPooledObject, public virtual IExplosionDamageGiver {
    ENGINE_COMPONENT(ThrowingGrenade)
public:
    void OnEnable() override;
    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    int AttackerViewID() const override { return m_AttackerViewID; }
    void SetAttackerViewID(int id) override { m_AttackerViewID = id; }
    int SourceWeaponViewID() const override { return 0; }
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }
    Engine::Gfx::SpriteRenderer* SpriteRenderer();
    Engine::Rigidbody2D* Rigidbody();
    bool Destroyed() const { return m_Destroyed; }

    // Starts the fuse (the host, when the grenade is enabled).
    void ActivateExplosive();
    virtual void Explode() = 0;
    // The effect; also the remote call "ExplodeVFX", which only the host sends.
    virtual void ExplodeVFX(Engine::Vector3 position) = 0;

    int m_AttackerViewID = 0;
    float m_ExplosionRadius = 5;
    float m_AutoDestroy = 1.5f;
    std::uint32_t m_HitMask = 0;

protected:
    // Sets the destroyed flag once; false when the grenade had already gone off.
    bool BeginExplosion();
    void Remove();
    void SendExplodeVFX(bool includeSelf);
    // The sprite of the kind, on every device.
    void ShowKind(Equipment kind);
    virtual float FuseTime() const { return m_AutoDestroy; }

    bool m_Destroyed = false;

private:
    Engine::Routine CoActivateExplosive();
    Engine::Handle<Engine::Gfx::SpriteRenderer> m_SpriteRenderer;
    Engine::Handle<Engine::Rigidbody2D> m_Rigidbody;
    Engine::RoutineHandle m_CoActivateExplosive;
};

// Fragmentation and high-explosive grenades, and the reactive-armour blast.
class ThrowingExplosiveGrenade : public ThrowingGrenade {
    ENGINE_COMPONENT(ThrowingExplosiveGrenade)
public:
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    void SetGrenadeType(Equipment grenadeType);
    void SetGrenadeTypeInternal(std::int16_t serializedType);
    void Explode() override;
    void ExplodeVFX(Engine::Vector3 position) override;
    void OnPooledObjectReturn() override { m_OnKilled.RemoveAllListeners(); }
    KillEvent& OnKilled() { return m_OnKilled; }
    Tarvex::WeaponType WeaponType() const { return m_WeaponType; }

    float m_Damage = 500;
    Tarvex::WeaponType m_WeaponType = Tarvex::WeaponType::HandGrenade;

private:
    KillEvent m_OnKilled;
};

// Molotov cocktail and incendiary grenade, and the inferno explosion: a burst
// of flame that sets the survivors on fire and may leave a ground fire.
class ThrowingFlameGrenade : public ThrowingGrenade, public IFlammableDamageGiver, public Engine::ContactListener2D {
    ENGINE_COMPONENT(ThrowingFlameGrenade)
public:
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }
    bool OwnedByPlayer() const { return m_OwnedByPlayer; }
    void SetOwnedByPlayer(bool value) { m_OwnedByPlayer = value; }
    UnitTeam OwnerTeam() const { return m_OwnerTeam; }
    void SetOwnerTeam(UnitTeam team) { m_OwnerTeam = team; }
    bool DetonateOnImpact() const { return m_DetonateOnImpact; }
    void SetGrenadeType(Equipment grenadeType);
    void SetGrenadeTypeInternal(std::int16_t serializedType);
    void Explode() override;
    void ExplodeVFX(Engine::Vector3 position) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectReturn() override { m_OnKilled.RemoveAllListeners(); }
    KillEvent& OnKilled() { return m_OnKilled; }

    float m_Damage = 250;
    float m_BurningDamage = 0;
    bool m_DetonateOnImpact = false;
    bool m_GenerateGroundFire = true;
    bool m_OwnedByPlayer = false;
    UnitTeam m_OwnerTeam = UnitTeam::Ally;
    Equipment m_GrenadeType = Equipment::None;

private:
    KillEvent m_OnKilled;
};

// The flashbang: stuns the computer-controlled humanoids around it.
class ThrowingStunGrenade : public ThrowingGrenade, public IStunGiver {
    ENGINE_COMPONENT(ThrowingStunGrenade)
public:
    float Damage() const override { return 0; }
    void SetDamage(float) override {}
    void SetStunTime(float time) override { m_StunTime = time; }
    float GetStunTime() const { return m_StunTime; }
    void SetGrenadeType(Equipment grenadeType);
    void SetGrenadeTypeInternal(std::int16_t serializedType);
    void Explode() override;
    void ExplodeVFX(Engine::Vector3 position) override;

    float m_StunTime = 5;
};

// The nano healing grenade: heals and repairs every organic unit around it.
class ThrowingHealingGrenade : public ThrowingGrenade {
    ENGINE_COMPONENT(ThrowingHealingGrenade)
public:
    float Damage() const override { return m_HealAmount; }
    void SetDamage(float amount) override { m_HealAmount = amount; }
    void Explode() override;
    void ExplodeVFX(Engine::Vector3 position) override;
    void OnPooledObjectReturn() override { m_OnHealed.RemoveAllListeners(); }
    HealthRecoverEvent& OnHealed() { return m_OnHealed; }

    float m_HealAmount = 50;

private:
    HealthRecoverEvent m_OnHealed;
};

}  // namespace Tarvex::Weapon
