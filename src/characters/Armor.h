#pragma once
#include <cstdint>
#include <functional>

#include "characters/HealthTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkStream.h"
#include "app/DamageType.h"

namespace Tarvex {

class Armor;

// Optional hook on armour damage: (amount, type) -> adjusted amount.
using ArmorParameterFunction = std::function<float(float, Weapon::DamageType)>;
// (armour, damage type, amount after the hook)
using ArmorHitEvent = Engine::Event<Armor&, Weapon::DamageType, float>;
// (armour, repair type, amount actually added)
using ArmorRepairEvent = Engine::Event<Armor&, ArmorRepairType, float>;

// Armour points of a unit. It takes its share of each hit from the unit's
// Health (never a hit of its own); repairs are routed to the device with
// authority like heals.
class Armor : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(Armor)
public:
    void Initialize(float armor, float maxValue);
    void Initialize(float armor);
    void Reset(float value) { Initialize(value); }
    // Back to the figures the object was made with (its template's).
    void RestoreTemplateFigures() { Initialize(m_TemplateValue, m_TemplateMaxValue); }
    void Awake() override {
        m_TemplateValue = m_Value;
        m_TemplateMaxValue = m_MaxValue;
    }
    void SetValue(float amount);

    float GetDamageWithFactors(float amount, Weapon::DamageType type) const;

    // Only Health calls this, on the device with authority.
    void TakeDamage(float amount, std::uint8_t damageType);
    // Remote call "Repair".
    void Repair(int healerViewID, float amount, std::uint8_t repairType);

    ArmorHitEvent& OnHit() { return m_OnHit; }
    ArmorRepairEvent& OnRepair() { return m_OnRepair; }
    void SetArmorParameterFunction(ArmorParameterFunction fn) { m_ArmorParameterFunction = std::move(fn); }
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    float AbsorptionRate() const { return m_AbsorptionRate; }
    void SetAbsorptionRate(float rate);
    float Value() const { return m_Value; }
    bool Full() const { return m_Value >= m_MaxValue; }
    bool ControlByMaster() const { return m_ControlByMaster; }

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Scene data.
    bool m_ControlByMaster = true;
    float m_AbsorptionRate = 0.5f;
    float m_MaxValue = 100;
    float m_Value = 100;

private:
    float m_TemplateValue = 100;
    float m_TemplateMaxValue = 100;
    ArmorHitEvent m_OnHit;
    ArmorRepairEvent m_OnRepair;
    ArmorParameterFunction m_ArmorParameterFunction;
};

}  // namespace Tarvex
