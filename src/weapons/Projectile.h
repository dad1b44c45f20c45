/*
 * Defines the shared data and lifecycle of pooled projectiles, and two kinds built on it, one that
 * explodes and one that heals. The base is abstract: it takes the engine's frame, physics and
 * contact callbacks and leaves the work at creation and at the end to hooks that the kinds fill
 * in. Spawners adjust a projectile through its setters, so the template's values are kept aside
 * and put back at activation. A setter therefore has to run after that restore, or its value is
 * overwritten.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "app/DamageType.h"
#include "app/SpecialDamageType.h"
#include "app/UnitTeam.h"
#include "app/WeaponType.h"
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener2D.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/WeaponVocabulary.h"

namespace Engine::Gfx {
class SpriteRenderer;
class ParticleSystem;
}  // namespace Engine::Gfx

namespace Engine {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Tarvex {
class WeaponBase;
class Health;
}

namespace Tarvex::Weapon {

// A pooled, networked projectile that flies under physics and deals its
// damage or healing when it ends. Flight, contacts and damage run on the
// host; the other devices see its transform and its effect.
class Projectile : public Engine::Component,
                   public IPooledObject,
                   public virtual IGenericDamageGiver,
                   public Engine::ContactListener2D {
    ENGINE_COMPONENT(Projectile)
public:
    void Initialize(int attackerViewID, WeaponBase* sourceWeapon);
    void DestroyProjectile();

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override;

    // The attacker is carried as a network view id, a plain number, so crediting the damage does
    // not need a pointer to a shooter who may be gone before the projectile ends.
    int AttackerViewID() const override { return m_AttackerViewID; }
    void SetAttackerViewID(int id) override { m_AttackerViewID = id; }
    int SourceWeaponViewID() const override;
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    // The return type is written with its namespace because inside the class the plain name means
    // this method. It is virtual, so a kind can answer with a fixed type instead of the stored
    // one, as HealingProjectile does.
    Weapon::SpecialDamageType SpecialDamageType() const override { return m_SpecialDamageType; }
    void SetSpecialDamageType(Weapon::SpecialDamageType type) { m_SpecialDamageType = type; }
    // Not virtual, and it reads the same field as Damage(), so the two agree as long as no derived
    // class overrides Damage().
    float GetDamage() const { return m_Damage; }

    Weapon::ProjectileType ProjectileType() const { return m_ProjectileType; }
    void SetProjectileType(Weapon::ProjectileType type) { m_ProjectileType = type; }
    int StoppingPower() const { return m_StoppingPower; }
    void SetStoppingPower(int value) { m_StoppingPower = value; }
    float Range() const { return m_Range; }
    void SetRange(float value) { m_Range = value; }
    void SetPenetrationCount(int value) { m_PenetrationCount = value; }
    float PenetrationDamageFallOff() const { return m_PenetrationDamageFallOff; }
    void SetPenetrationDamageFallOff(float value) { m_PenetrationDamageFallOff = value; }
    void SetPenetrationDamageBonus(float value) { m_PenetrationDamageBonus = value; }
    void SetHitMask(std::uint32_t mask) { m_HitMask = mask; }
    Weapon::DamageType DamageType() const { return m_DamageType; }
    void SetDamageType(Weapon::DamageType type) { m_DamageType = type; }
    WeaponBase* SourceWeapon() const;
    UnitTeam OwnerTeam() const { return m_OwnerTeam; }
    void SetOwnerTeam(UnitTeam team) { m_OwnerTeam = team; }
    bool OwnedByPlayer() const { return m_OwnedByPlayer; }
    void SetOwnedByPlayer(bool value) { m_OwnedByPlayer = value; }
    // This and the two accessors below are not const, unlike the plain getters, so code holding a
    // const Projectile cannot reach its collider, renderer or body.
    Engine::Collider2D* Collider();
    Engine::Gfx::SpriteRenderer* SpriteRenderer();
    Engine::Rigidbody2D* Rigidbody();
    bool Destroyed() const { return m_Destroyed; }
    // The shooter's colliders, which a healing projectile passes until it bursts.
    void IgnoreCollisionsWith(const std::vector<Engine::Collider2D*>& colliders);

    // Template data.
    Weapon::ProjectileType m_ProjectileType = Weapon::ProjectileType::Grenade;
    // The setters write straight into these fields, so during a use they hold the spawner's
    // values, and the originals remain only in m_Template.
    float m_Damage = 100;
    Weapon::DamageType m_DamageType = Weapon::DamageType::Bullet;
    Weapon::SpecialDamageType m_SpecialDamageType = Weapon::SpecialDamageType::Generic;
    int m_StoppingPower = 0;
    float m_Range = 10;
    int m_PenetrationCount = 3;
    float m_PenetrationDamageFallOff = 0.35f;
    float m_PenetrationDamageBonus = 0;
    bool m_HasGravity = true;
    std::uint32_t m_HitMask = 0;
    bool m_SelfDestruction = false;
    float m_SelfDestructionTime = 1;
    int m_AttackerViewID = 0;
    UnitTeam m_OwnerTeam = UnitTeam::Ally;
    float m_OriginalGravityScale = 1;
    bool m_OwnedByPlayer = false;

protected:
    virtual void OnProjectileCreate() = 0;
    virtual void OnProjectileDestroy() = 0;
    // Empty rather than pure, so a kind with no work per frame can leave it out, while the two
    // hooks above must be written before a kind can be instantiated.
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    // Kill lists of one settlement, raised on the battle controller.
    static void ReportKills(int attacker, int weapon, WeaponType type, const std::vector<int>& killed,
                            const std::vector<int>& destroyed);
    // The template's values, restored at every activation so that no spawner
    // inherits the owner flag, team, damage or layer of the last use.
    struct TemplateValues {
        // Tells a snapshot that was taken from one that was not; the zeros below are valid values,
        // so they could not show the difference themselves.
        bool stored = false;
        float damage = 0;
        Weapon::DamageType damageType{};
        Weapon::SpecialDamageType specialType{};
        int stopping = 0, penetration = 0, layer = 0;
        float range = 0, falloff = 0, bonus = 0;
        std::uint32_t mask = 0;
        UnitTeam team{};
        bool ownedByPlayer = false;
    };
    // A kind with spawner-set fields of its own extends this pair, as ExplosiveProjectile does for
    // its radius and burning damage. An override replaces the base version, so it has to call it
    // as well or the fields of TemplateValues are left out.
    virtual void StoreTemplate();
    virtual void RestoreTemplate();
    TemplateValues m_Template;
    // Kept as handles although IgnoreCollisionsWith takes raw pointers, because the list outlives
    // that call and a shooter's collider can disappear while the projectile is in flight.
    std::vector<Engine::Handle<Engine::Collider2D>> m_IgnoredColliders;

private:
    Engine::Routine CoSelfDestruct(float time);

    Engine::Handle<Engine::Gfx::SpriteRenderer> m_SpriteRenderer;
    Engine::Handle<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Handle<Engine::Collider2D> m_Collider;
    Engine::Handle<WeaponBase> m_SourceWeapon;
    bool m_Destroyed = false;
    // Refers to the running CoSelfDestruct. The object is reused, so a countdown left running
    // would reach into its next flight.
    Engine::RoutineHandle m_CoSelfDestruct;
    float m_MovementMagnitude = 0;
    Engine::Vector2 m_LastPosition{};
};

// Grenade-launcher shells, rockets, cluster bomblets and aircraft shells:
// an area blast when it ends.
class ExplosiveProjectile : public Projectile, public IExplosionDamageGiver, public IFlammableDamageGiver {
    ENGINE_COMPONENT(ExplosiveProjectile)
public:
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }
    float GetExplosionRadius() const { return m_ExplosionRadius; }
    // The effect on every device; also the remote call "ExplodeVFX" (host only).
    void ExplodeVFX(Engine::Vector3 position);

    float m_ExplosionRadius = 5;
    std::vector<std::string> m_ExplosionSounds;
    std::string m_ExplosionPrefabName = "Explosion";
    bool m_ShakeCameraOnHit = true;
    float m_BurningDamage = 0;
    float m_ExplosionScale = 1;

protected:
    // Nothing to do at creation, but the base hook is pure, so the class could not be instantiated
    // without this body.
    void OnProjectileCreate() override {}
    void OnProjectileDestroy() override;
    void StoreTemplate() override;
    void RestoreTemplate() override;

private:
    // These start with the same numbers as the live fields, 5 and 0, and extend m_Template, which
    // has no place for values that only this kind has.
    float m_TemplateRadius = 5, m_TemplateBurning = 0;
};

// Healing grenades: heal and repair the units around the point where it ends.
class HealingProjectile : public Projectile, public IExplosionDamageGiver {
    ENGINE_COMPONENT(HealingProjectile)
public:
    float ExplosionRadius() const override { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) override { m_ExplosionRadius = radius; }
    // Ignores m_SpecialDamageType: whatever SetSpecialDamageType stored, a caller asking through
    // the interface gets Generic.
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }
    // The base declares no such method, so this one and the one in ExplosiveProjectile are
    // separate functions; a call through a Projectile pointer cannot reach either.
    void ExplodeVFX(Engine::Vector3 position);

    float m_ExplosionRadius = 5;
    std::vector<std::string> m_ExplosionSounds;
    std::string m_ExplosionPrefabName = "HealExplosion";
    bool m_ShakeCameraOnHit = true;

protected:
    void OnProjectileCreate() override {}
    void OnProjectileDestroy() override;
};

}  // namespace Tarvex::Weapon
