/*
 * Keeps an armour value and its maximum, takes damage off, adds repairs and streams both numbers.
 * Damage first passes through an optional factor function, and hits and repairs are announced by
 * events. A repair may be forwarded first, to the host or to the owner depending on
 * m_ControlByMaster, and is applied on the device that holds authority. Numbers that are not
 * finite are turned away at each entry, because a single NaN would stay in the value through all
 * later arithmetic.
 */
#include "characters/Armor.h"

#include <algorithm>
#include <cmath>

#include "battle/Net.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex {

using Weapon::DamageType;

ENGINE_REGISTER(Armor, Engine::Component) {
    c.Field("m_ControlByMaster", &Armor::m_ControlByMaster);
    c.Field("m_AbsorptionRate", &Armor::m_AbsorptionRate);
    c.Field("m_MaxValue", &Armor::m_MaxValue);
    c.Field("m_Value", &Armor::m_Value);
    c.Remote("Repair", &Armor::Repair, Engine::CallPolicy::Open);
}

namespace {
bool Finite(float v) { return std::isfinite(v); }
}  // namespace

void Armor::Initialize(float armor, float maxValue) {
    if (!Finite(armor) || !Finite(maxValue)) {
        Engine::Log::Error(Engine::Str("Armor.Initialize: bad values ", armor, " / ", maxValue));
        return;
    }
    m_Value = armor;
    // The maximum never starts below the value: 50 with a maximum of 30 gives 50 of 50.
    m_MaxValue = std::max(armor, maxValue);
}

void Armor::Initialize(float armor) { Initialize(armor, armor); }

void Armor::SetValue(float amount) {
    if (Finite(amount)) m_Value = amount;
}

void Armor::SetMaxValue(float value) {
    if (Finite(value)) m_MaxValue = value;
}

void Armor::SetAbsorptionRate(float rate) {
    // The finite test has to come first, since clamp would let a NaN through.
    if (Finite(rate)) m_AbsorptionRate = std::clamp(rate, 0.0f, 1.0f);
}

float Armor::GetDamageWithFactors(float amount, DamageType type) const {
    // Without a factor function the damage passes unchanged.
    return m_ArmorParameterFunction ? m_ArmorParameterFunction(amount, type) : amount;
}

void Armor::TakeDamage(float amount, std::uint8_t damageType) {
    // A value of exactly 0 goes on, so a hit on spent armour still raises the hit event.
    if (m_Value < 0) return;
    const auto type = static_cast<DamageType>(damageType);
    amount = GetDamageWithFactors(amount, type);
    // Checked after the factors, because the function's result can be non-finite even for a finite
    // amount.
    if (!Finite(amount)) return;
    m_Value = std::max(m_Value - amount, 0.0f);
    // Reports the full damage, not the part absorbed: a hit of 50 on 30 leaves 0 and reports 50.
    m_OnHit.Invoke(*this, type, amount);
}

void Armor::Repair(int healerViewID, float amount, std::uint8_t repairType) {
    // A negative amount would turn a repair into damage that skips the factors and the hit event.
    if (!Finite(amount) || amount < 0) {
        Engine::Log::Warning(Engine::Str("Armor.Repair: ignored amount ", amount));
        return;
    }
    if (!Net::CallFromHost()) {
        // Repairs of others are settled on the host; a soldier's own never
        // leave its device.
        Engine::Log::Warning(Engine::Str("Armor.Repair on ", GetGameObject().Name(), " from player ",
                                         Net::RemoteSender(), " refused: only the host settles repairs of others"));
        return;
    }
    const Engine::GameObject& self = GetGameObject();
    const Engine::ValueList args{healerViewID, amount, repairType};
    if (m_ControlByMaster && !Net::IsHost()) {
        Net::Call(*this, "Repair", Net::Target::Host, args);
        return;
    }
    if (!m_ControlByMaster && !Net::IsMine(self)) {
        Net::Call(*this, "Repair", Net::Target::Owner, args);
        return;
    }
    const float old = m_Value;
    // Holds what was really gained: 80 of 100 repaired by 50 gives 100 and reports 20. At 120 of
    // 100 nothing changes, and the event reports 0.
    float added = 0;
    if (old < m_MaxValue) {
        // Armour worn above its maximum (a helmet on full armour) is kept.
        m_Value = std::min(old + amount, m_MaxValue);
        added = m_Value - old;
    }
    auto type = static_cast<ArmorRepairType>(repairType);
    // An undefined kind does not void the repair; listeners just get Unknown.
    if (!Engine::IsDefinedEnum(type)) type = ArmorRepairType::Unknown;
    m_OnRepair.Invoke(*this, type, added);
}

void Armor::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(m_Value);
    stream.Write(m_MaxValue);
}

void Armor::OnStreamRead(Engine::NetworkStreamReader& stream) {
    float value = 0, maxValue = 0;
    // Both numbers are checked before either is stored, so a rejected update leaves the old pair
    // together.
    if (!stream.Read(value) || !stream.Read(maxValue) || !Finite(value) || !Finite(maxValue)) {
        Engine::Log::Error("Armor: rejected a state update that is not two finite floats.");
        return;
    }
    m_Value = value;
    m_MaxValue = maxValue;
}

}  // namespace Tarvex
