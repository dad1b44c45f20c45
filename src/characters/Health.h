#pragma once
#include <cstdint>
#include <functional>

#include "characters/HealthTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkStream.h"
#include "weapons/DamageInfo.h"

namespace Engine {
class Collider2D;
}

namespace Tarvex {

class Armor;
class Health;

// Optional damage hook: (amount, type) -> adjusted amount.
using HealthParameterFunction = std::function<float(float, Weapon::DamageType)>;
// (health, attacker view id, damage type, distance of the damage giver)
using HealthDeadEvent = Engine::Event<Health&, int, Weapon::DamageType, float>;
using HealthHitEvent = Engine::Event<Health&, const Weapon::DamageInfo&>;
// (health, heal type, amount actually added)
using HealthRecoverEvent = Engine::Event<Health&, HealthHealType, float>;

// Hit points of a unit, obstacle, vehicle or damageable part, with an
// over-heal pool above the maximum. Damage, heals and over-heals are applied
// only on the device with authority (the host for host-run objects, the
// owner for a player's soldier); a request made elsewhere is sent there.
// The other devices follow the state stream.
class Health : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(Health)
public:
    void Initialize(float health, float maxHealth);
    void Initialize(float health);
    // Back to the figures the object was made with (its template's), alive.
    void RestoreTemplateFigures() { Initialize(m_TemplateValue, m_TemplateMaxValue); }

    float GetDamageWithFactors(float amount, Weapon::DamageType type) const;

    // Remote calls "TakeDamage", "Heal" and "OverHeal".
    void TakeDamage(int attackerViewID, int weaponViewID, float amount, std::uint8_t damageType,
                    float damageGiverDistance, std::uint8_t specialDamageType);
    void Heal(int healerViewID, float amount, std::uint8_t healType);
    void OverHeal(int healerViewID, float amount, float maxOverValue, std::uint8_t healType);

    void ForceSetDead() { m_Dead = true; }
    Health& GetRootHealth();
    // The health on the collider's attached body, else on its own object.
    static Health* GetHealthFromCollider2D(const Engine::Collider2D* collider);

    // Properties.
    bool ControlByMaster() const { return m_ControlByMaster; }
    Tarvex::HealthType HealthType() const { return m_HealthType; }
    Tarvex::BloodType BloodType() const { return m_BloodType; }
    Health* ParentHealth() const { return m_ParentHealth.Get(); }
    Tarvex::Armor* Armor() const { return m_Armor.Get(); }
    bool Dead() const { return m_Dead; }
    float IgnoreDistance() const { return m_IgnoreDistance; }
    float Value() const { return m_Value; }
    float OverValue() const { return m_OverValue; }
    float MaxOverValue() const { return m_MaxOverValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    float DamageFactor() const { return m_DamageFactor; }
    void SetDamageFactor(float factor);
    void SetHealthParameterFunction(HealthParameterFunction fn) { m_HealthParameterFunction = std::move(fn); }
    bool FullHealth() const { return m_Value >= m_MaxValue; }
    HealthDeadEvent& OnDead() { return m_OnDead; }
    HealthHitEvent& OnHit() { return m_OnHit; }
    HealthRecoverEvent& OnHeal() { return m_OnHeal; }
    bool OverHealDraining() const { return static_cast<bool>(m_CoReduceOverHeal); }

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;
    void Awake() override;
    void OnDisable() override;

    // Scene data.
    bool m_ControlByMaster = true;
    Tarvex::HealthType m_HealthType = Tarvex::HealthType::Organic;
    float m_MaxValue = 100;
    float m_Value = 100;
    Tarvex::BloodType m_BloodType = Tarvex::BloodType::Blood;
    float m_DamageFactor = 1;
    Engine::Handle<Health> m_ParentHealth;
    Engine::Handle<Tarvex::Armor> m_Armor;
    float m_IgnoreDistance = 0;

private:
    // True when the request was sent to the device with authority instead.
    bool RouteToAuthority(const char* method, const Engine::ValueList& args);
    void FillAttacker(Weapon::DamageInfo& info, int attackerViewID) const;
    bool AcceptGuestHit(int attackerViewID, float amount, std::uint8_t damageType);
    void RefuseGuest(const char* what) const;
    // Burning ticks come every quarter second; a little less lets late
    // messages through.
    static constexpr double MinGuestBurnInterval = 0.2;
    int m_GuestBurnSender = 0;
    double m_GuestBurnAt = -1e9;
    Engine::Routine CoReduceOverHeal();

    float m_TemplateValue = 100;
    float m_TemplateMaxValue = 100;
    float m_OverValue = 0;
    float m_MaxOverValue = 0;
    bool m_Dead = false;
    HealthDeadEvent m_OnDead;
    HealthHitEvent m_OnHit;
    HealthRecoverEvent m_OnHeal;
    HealthParameterFunction m_HealthParameterFunction;
    Engine::RoutineHandle m_CoReduceOverHeal;
};

}  // namespace Tarvex
