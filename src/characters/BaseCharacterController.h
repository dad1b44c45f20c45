#pragma once
#include <string>
#include <vector>

#include "app/DamageType.h"
#include "app/UnitTeam.h"
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "weapons/WeaponBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
namespace Audio {
class AudioSource;
}
}  // namespace Engine

namespace Tarvex {

class Armor;
class CharacterUI;
class Health;

// Base of every unit: cached look-ups of its own components, the authority
// rule, first set-up and the re-set-up of a reused pooled unit, the held
// weapon, death handling and dropped items.
class BaseCharacterController : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(BaseCharacterController)
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // First set-up; only the first call does anything.
    void ForceInitialize();
    // Set-up of a reused unit for its next life.
    void Reinitialize();

    void PickupWeapon(WeaponBase* weapon);
    void EnableColliders();
    void DisableColliders();
    // Every sprite of the unit's body (not of its weapons) on or off.
    void EnableSpriteRenderers() { SetSpriteRenderers(true); }
    void DisableSpriteRenderers() { SetSpriteRenderers(false); }

    // Cached components.
    Engine::Audio::AudioSource* AudioSource();
    Engine::Rigidbody2D* Rigidbody();
    const std::vector<Engine::Collider2D*>& Colliders();
    Tarvex::Health* Health();
    Tarvex::Armor* Armor();
    Tarvex::CharacterUI* CharacterUI();
    WeaponBase* CurrentWeapon() const { return m_CurrentWeapon.Get(); }
    void SetCurrentWeapon(WeaponBase* weapon) { m_CurrentWeapon = weapon; }
    // Takes a weapon of that kind from the battle's pools at the given point,
    // initialised, and removes the weapon held so far (a weapon given again
    // replaces the one held). Null when the battle has no pool for it.
    WeaponBase* SpawnReplacingWeapon(Equipment equipment, const Engine::Vector3& at);

    // Whether the unit flies: aircraft say so (asked in every target scan,
    // so it costs no type look-up).
    virtual bool Flies() const { return false; }
    bool ControlByMaster() const { return m_ControlByMaster; }
    bool Active() const { return m_Active; }
    Tarvex::UnitTeam UnitTeam() const { return m_UnitTeam; }
    void SetUnitTeam(Tarvex::UnitTeam team) { m_UnitTeam = team; }
    Engine::Transform* ShootPoint() const { return m_ShootPoint; }
    Engine::Transform* WeaponHolder() const { return m_WeaponHolder; }
    Engine::Collider2D* DeadCollider() const { return m_DeadCollider.Get(); }
    bool Initialized() const { return m_Initialized; }
    // The marksman's bleeding-edge mark: the local marksman's DMR hits set
    // it for some seconds, and while it lasts the next DMR hits hurt more.
    void MarkBleedingEdge(float seconds);
    bool BleedingEdgeHit() const;
    WeaponEvent& OnWeaponPickup() { return m_OnWeaponPickup; }
    WeaponEvent& OnWeaponDropped() { return m_OnWeaponDropped; }

    // Pool hooks.
    void OnPooledObjectInstantiated() final {}
    void OnPooledObjectBeforeActive() final {}
    void OnPooledObjectAfterActive() final {}
    void OnPooledObjectReturn() final;

    // Remote call "SpawnItem": a pooled item dropped near the position.
    virtual void SpawnItem(std::string itemName, Engine::Vector3 spawnPosition);
    virtual void FireCurrentWeapon();
    virtual void FireCurrentGadgetWeapon();
    virtual void DropCurrentWeapon();

    // Scene data.
    bool m_ControlByMaster = true;
    bool m_Active = true;
    Tarvex::UnitTeam m_UnitTeam = Tarvex::UnitTeam::Ally;
    Engine::Transform* m_ShootPoint = nullptr;
    Engine::Transform* m_WeaponHolder = nullptr;
    Engine::Handle<Engine::Collider2D> m_DeadCollider;

protected:
    // The authority rule: the host runs host-controlled units, the owner of
    // the network view every other.
    bool HasControl() const;
    float GetDistance(Engine::Vector3 destPosition) const;

    virtual void OnStart() {}
    virtual void OnReinitialize() {}
    // Back in its pool: a kind drops the listeners of its own events, so a
    // reused body runs none of its last life's handlers.
    virtual void OnReturnToPool() {}
    virtual void OnAfterReinitialize() {}
    virtual void OnWeaponPickUp(WeaponBase* /*weapon*/) {}
    virtual void OnWeaponDrop(WeaponBase* /*weapon*/) {}
    virtual void OnBeforeDead() {}
    virtual void OnDead(Weapon::DamageType /*damageType*/, float /*damageGiverDistance*/) {}

private:
    void SubscribeDeath();
    void HandleDead(Tarvex::Health& health, int attackerViewID, Weapon::DamageType damageType,
                    float damageGiverDistance);
    std::vector<Engine::Collider2D*> GetColliders();
    void SetSpriteRenderers(bool enabled);

    Engine::Handle<Engine::Audio::AudioSource> m_AudioSource;
    Engine::Handle<Engine::Rigidbody2D> m_Rigidbody;
    std::vector<Engine::Collider2D*> m_Colliders;
    bool m_CollidersCached = false;
    Engine::Handle<Tarvex::Health> m_Health;
    Engine::Handle<Tarvex::Armor> m_Armor;
    Engine::Handle<WeaponBase> m_CurrentWeapon;
    Engine::Handle<Tarvex::CharacterUI> m_CharacterUI;
    int m_DeathListener = 0;
    bool m_Initialized = false;
    bool m_Recycled = false;
    float m_BleedingEdgeUntil = -1;  // game time
    WeaponEvent m_OnWeaponPickup;
    WeaponEvent m_OnWeaponDropped;
};

}  // namespace Tarvex
