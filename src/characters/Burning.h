#pragma once
#include "app/UnitTeam.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/DamageInfo.h"

namespace Tarvex {

class Health;

// The fire condition of a unit: a fixed damage of type Burning at a fixed
// interval for a fixed time, with a flame effect shown on every device. Only
// the device that lit the fire ticks it.
class Burning : public Engine::Component, public Weapon::IFlammableDamageGiver {
    ENGINE_COMPONENT(Burning)
public:
    static constexpr const char* FlameVFXName = "FlameHit";

    void Update() override;
    void OnDisable() override;

    void Activate(const Weapon::BurningOption& option);
    void Deactivate();
    // Remote calls "PlayBurningVFX" and "StopBurningVFX".
    void PlayBurningVFX();
    void StopBurningVFX();

    bool IsActive() const { return m_Active; }
    Engine::GameObject* FlameVFX() const { return m_FlameVFX.Get(); }
    Tarvex::Health* Health();

    int AttackerViewID() const override { return m_AttackerViewID; }
    void SetAttackerViewID(int id) override { m_AttackerViewID = id; }
    int SourceWeaponViewID() const override { return m_SourceWeaponViewID; }
    float Damage() const override { return 0; }
    void SetDamage(float) override {}
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }
    UnitTeam OwnerTeam() const { return m_OwnerTeam; }
    void SetOwnerTeam(UnitTeam team) { m_OwnerTeam = team; }
    bool OwnedByPlayer() const { return m_OwnedByPlayer; }
    void SetOwnedByPlayer(bool owned) { m_OwnedByPlayer = owned; }

    // Scene data.
    Engine::Transform* m_FlameSpawnPosition = nullptr;
    float m_FlameScale = 1;

private:
    Engine::Handle<Engine::GameObject> m_FlameVFX;
    int m_AttackerViewID = 0;
    int m_SourceWeaponViewID = 0;
    float m_TimeForDamage = 0.5f;
    float m_DamageTimeCounter = 0;
    float m_BurningTime = 0;
    float m_BurningTimeCounter = 0;
    float m_BurningDamage = 0;
    bool m_Active = false;
    UnitTeam m_OwnerTeam = UnitTeam::Ally;
    bool m_OwnedByPlayer = false;
    Engine::Handle<Tarvex::Health> m_Health;
};

}  // namespace Tarvex
