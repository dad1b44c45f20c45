#pragma once
#include <cstdint>

#include "app/UnitTeam.h"
#include "engine/core/Component.h"
#include "weapons/DamageGiverInterfaces.h"

namespace Tarvex {

// The burning patch a fire grenade leaves: on the host, every half second it
// breathes out a short flame that damages and ignites what stands in it.
class GroundedFire : public Engine::Component, public Weapon::IFlammableDamageGiver {
    ENGINE_COMPONENT(GroundedFire)
public:
    static constexpr float m_TimeToGenerateProjectile = 0.5f;

    void Update() override;
    void GenerateFlameProjectile();

    int AttackerViewID() const override { return m_AttackerViewID; }
    void SetAttackerViewID(int id) override { m_AttackerViewID = id; }
    int SourceWeaponViewID() const override { return 0; }
    float Damage() const override { return m_Damage; }
    void SetDamage(float damage) override { m_Damage = damage; }
    Weapon::SpecialDamageType SpecialDamageType() const override { return Weapon::SpecialDamageType::Generic; }
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }

    int m_AttackerViewID = 0;
    float m_GenerateTimer = 0;
    float m_Damage = 30;
    float m_Range = 5;
    float m_Radius = 5;
    int m_PenetrationCount = 20;
    float m_PenetrationDamageFallOff = 0;
    float m_BurningDamage = 0;
    std::uint32_t m_HitMask = 0;
    bool m_OwnedByPlayer = false;
    UnitTeam m_OwnerTeam = UnitTeam::Ally;
};

}  // namespace Tarvex
