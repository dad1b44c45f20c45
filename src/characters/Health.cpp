/*
 * Settles hits, heals and over-heals on the device that has authority over an object. TakeDamage
 * checks a request, scales it, hands it to a parent health if there is one, or sends it to the
 * authority; there it passes through armour, the over-heal pool and the hit points, then raises
 * the hit and death events. Heal and OverHeal follow the same routing, and OverHeal also fills the
 * pool that CoReduceOverHeal drains. The stream carries the four figures to other devices, but
 * neither the dead flag nor the events.
 */
#include "characters/Health.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

using Weapon::DamageType;
using Weapon::SpecialDamageType;

ENGINE_REGISTER(Health, Engine::Component) {
    c.Field("m_ControlByMaster", &Health::m_ControlByMaster);
    c.Field("m_HealthType", &Health::m_HealthType);
    c.Field("m_MaxValue", &Health::m_MaxValue);
    c.Field("m_Value", &Health::m_Value);
    c.Field("m_BloodType", &Health::m_BloodType);
    c.Field("m_DamageFactor", &Health::m_DamageFactor);
    c.Field("m_ParentHealth", &Health::m_ParentHealth);
    c.Field("m_Armor", &Health::m_Armor);
    c.Field("m_IgnoreDistance", &Health::m_IgnoreDistance);
    // Hits reach host-run units from every device; the soldier of a player
    // accepts them only from the host (checked inside).
    c.Remote("TakeDamage", &Health::TakeDamage, Engine::CallPolicy::Open);
    c.Remote("Heal", &Health::Heal, Engine::CallPolicy::Open);
    c.Remote("OverHeal", &Health::OverHeal, Engine::CallPolicy::Open);
}

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Bytes from the network may match no enumerator; they become Unknown instead of reaching handlers
// as undefined values.
DamageType ToDamageType(std::uint8_t raw) {
    const auto type = static_cast<DamageType>(raw);
    return Engine::IsDefinedEnum(type) ? type : DamageType::Unknown;
}

SpecialDamageType ToSpecialType(std::uint8_t raw) {
    const auto type = static_cast<SpecialDamageType>(raw);
    return Engine::IsDefinedEnum(type) ? type : SpecialDamageType::Generic;
}

HealthHealType ToHealType(std::uint8_t raw) {
    const auto type = static_cast<HealthHealType>(raw);
    return Engine::IsDefinedEnum(type) ? type : HealthHealType::Unknown;
}

}  // namespace

// Also revives the object by clearing m_Dead. With a bad figure nothing changes, the dead flag
// included.
void Health::Initialize(float health, float maxHealth) {
    if (!Finite(health) || !Finite(maxHealth)) {
        Engine::Log::Error(Engine::Str("Health.Initialize: bad values ", health, " / ", maxHealth));
        return;
    }
    m_Dead = false;
    m_MaxValue = maxHealth;
    m_Value = health;
}

void Health::Initialize(float health) { Initialize(health, health); }

// m_Value is not adjusted, so it may stand above a lowered maximum until the next Heal brings it
// down.
void Health::SetMaxValue(float value) {
    if (Finite(value)) m_MaxValue = value;
}

void Health::SetDamageFactor(float factor) {
    // Zero is allowed and cancels the base damage; a negative factor would turn the sign of a hit.
    if (Finite(factor) && factor >= 0) m_DamageFactor = factor;
    else Engine::Log::Error(Engine::Str("Health: bad damage factor ", factor));
}

// The object's factor comes first and the hook sees the scaled amount: 40 with factor 1.5 reaches
// the hook as 60. Nothing is changed here, so it can also serve to preview a hit.
float Health::GetDamageWithFactors(float amount, DamageType type) const {
    float a = m_DamageFactor * amount;
    if (m_HealthParameterFunction) a = m_HealthParameterFunction(a, type);
    // A finite hit grown past the largest float by the factors saturates
    // rather than overflows, so the largest hit still kills.
    if (std::isinf(a) && a > 0 && Finite(amount)) a = std::numeric_limits<float>::max();
    return a;
}

// On true the caller must return without touching its state, because the authority will run the
// same method. The method string must match a registered remote name, and the arguments must stand
// in that method's parameter order.
bool Health::RouteToAuthority(const char* method, const Engine::ValueList& args) {
    const Engine::GameObject& self = GetGameObject();
    if (!m_ControlByMaster && !Net::IsMine(self)) {
        Net::Call(*this, method, Net::Target::Owner, args);
        return true;
    }
    if (m_ControlByMaster && !Net::IsHost()) {
        Net::Call(*this, method, Net::Target::Host, args);
        return true;
    }
    return false;
}

void Health::RefuseGuest(const char* what) const {
    // Every heal a guest's soldier gives to anyone but itself is settled on
    // the host (healing shots, grenades, medic skills); its own heals never
    // leave its device.
    Engine::Log::Warning(Engine::Str("Health.", what, " on ", GetGameObject().Name(), " from player ",
                                     Net::RemoteSender(), " refused: only the host settles heals of others"));
}

bool Health::AcceptGuestHit(int attackerViewID, float amount, std::uint8_t damageType) {
    // A guest's shots and blasts are settled on the host (ProcessDamage,
    // projectiles, grenades). What a guest's device still deals itself is
    // the burning it sets on a unit: one tick of its own soldier's fire, at
    // the burning's pace.
    auto refuse = [&](const char* why) {
        Engine::Log::Warning(Engine::Str("Health.TakeDamage on ", GetGameObject().Name(), " from player ",
                                         Net::RemoteSender(), " refused: ", why));
        return false;
    };
    // The raw byte is compared, so any byte other than Burning is refused, undefined ones
    // included.
    if (static_cast<DamageType>(damageType) != DamageType::Burning) return refuse("a guest's hits come as shots");
    Engine::GameObject* attacker = Net::FindObject(attackerViewID);
    if (!attacker || !attacker->GetComponent<PlayerController>() || Net::OwnerActor(*attacker) != Net::RemoteSender())
        return refuse("the attacker is not the sender's soldier");
    // The largest tick a guest can deal: base burning damage with the perk at its top level.
    const float ceiling = GameSettings::BurningDamage *
                          (1 + GameSettings::PerkPyromaniacBurningDamageBonusValue * GameSettings::MaxPerkLevel);
    // The extra thousandth leaves room for float rounding in the sender's own sum.
    if (amount > ceiling * 1.001f) return refuse("more than one tick of fire");
    const double now = Engine::Time::GameTime();
    if (m_GuestBurnSender == Net::RemoteSender() && now - m_GuestBurnAt < MinGuestBurnInterval)
        return refuse("faster than fire burns");
    // Recorded only for an accepted tick, so a refused one does not push the clock on: after a
    // tick at 10.0, one at 10.15 is refused and one at 10.25 passes.
    m_GuestBurnSender = Net::RemoteSender();
    m_GuestBurnAt = now;
    return true;
}

// Sets neutral defaults first, so a view id of 0 or an attacker that no longer exists still yields
// a complete info.
void Health::FillAttacker(Weapon::DamageInfo& info, int attackerViewID) const {
    info.OwnerTeam = UnitTeam::Ally;
    info.OwnedByPlayer = false;
    if (attackerViewID == 0) return;
    Engine::GameObject* attacker = Net::FindObject(attackerViewID);
    if (!attacker) return;
    // An attacker without a character controller (a barrel, a turret part)
    // keeps the neutral team; whether it is a player's soldier is still told.
    if (auto* unit = attacker->GetComponent<BaseCharacterController>()) info.OwnerTeam = unit->UnitTeam();
    if (InGameManager* manager = InGameManager::Instance()) info.OwnedByPlayer = manager->IsPlayerViewID(attackerViewID);
}

void Health::TakeDamage(int attackerViewID, int weaponViewID, float amount, std::uint8_t damageType,
                        float damageGiverDistance, std::uint8_t specialDamageType) {
    // Ends repeated hits early, also those a death handler causes, since m_Dead is set before
    // OnDead is raised.
    if (m_Dead) return;
    if (!Finite(amount) || amount < 0) {
        Engine::Log::Warning(Engine::Str("Health.TakeDamage: ignored amount ", amount));
        return;
    }
    if (!m_ControlByMaster && !Net::CallFromHost()) {
        Engine::Log::Warning(Engine::Str("Health.TakeDamage: a player's soldier takes hits from the host only (sender ",
                                         Net::RemoteSender(), ")"));
        return;
    }
    if (Net::CallFromGuest() && !AcceptGuestHit(attackerViewID, amount, damageType)) return;
    // A bad distance is only reported to the death event, so it is zeroed rather than costing the
    // hit.
    if (!Finite(damageGiverDistance) || damageGiverDistance < 0) damageGiverDistance = 0;
    const DamageType type = ToDamageType(damageType);

    float a = GetDamageWithFactors(amount, type);
    // Catches a NaN from the hook, which the saturation does not cover.
    if (!Finite(a)) {
        Engine::Log::Warning(Engine::Str("Health.TakeDamage: the damage hook gave ", a));
        return;
    }
    // A hook may return less than zero; without this the hit would add health.
    a = std::max(a, 0.0f);

    // A damageable part passes on its scaled damage and keeps its own value, armour and events out
    // of it. The parent then applies its own factors: 10 on a part with factor 2 arrives as 20,
    // and a parent factor of 0.5 makes it 10 again.
    if (Health* parent = ParentHealth(); parent && parent != this) {
        parent->TakeDamage(attackerViewID, weaponViewID, a, damageType, damageGiverDistance, specialDamageType);
        return;
    }

    // Sends the raw amount, not the scaled one, because the authority applies the factors itself.
    // Sending a would count a factor of 1.5 twice: 40 would become 90 instead of 60.
    if (RouteToAuthority("TakeDamage", {attackerViewID, weaponViewID, amount, damageType, damageGiverDistance,
                                        specialDamageType}))
        return;

    // The armour takes its share; what it cannot hold comes back.
    if (Tarvex::Armor* armor = Armor(); armor && armor->Value() > 0) {
        // Read before the armour is hit, as the overflow is measured against this value. With a =
        // 50, rate 0.6 and 10 armour left, s is 30 and a drops to 20; the armour lacks 20, so a
        // ends at 40.
        const float v = armor->Value();
        const float s = a * armor->AbsorptionRate();
        armor->TakeDamage(s, static_cast<std::uint8_t>(type));
        a -= s;
        if (v - s < 0) a += std::abs(v - s);
    }
    // Damage after armour but before the pool is split off, so OnHit reports the full hit even
    // when part of it only emptied the pool or exceeded the health left.
    const float dealt = a;

    // The over-heal pool goes first.
    if (m_OverValue > 0) {
        if (a < m_OverValue) {
            m_OverValue -= a;
        } else {
            // The rest spills into health: a hit of 30 on a pool of 20 costs 10 health. A hit
            // equal to the pool empties it and costs none.
            m_Value -= a - m_OverValue;
            m_OverValue = 0;
            m_MaxOverValue = 0;
        }
    } else {
        m_Value -= a;
    }

    Weapon::DamageInfo info;
    info.AttackerViewID = attackerViewID;
    info.SourceWeaponViewID = weaponViewID;
    info.Damage = dealt;
    info.DamageType = type;
    info.SpecialDamageType = ToSpecialType(specialDamageType);
    FillAttacker(info, attackerViewID);
    m_OnHit.Invoke(*this, info);

    // OnHit handlers ran just before and may have changed the value or the dead flag, so both are
    // tested now; this keeps the death event from being raised twice.
    if (m_Value <= 0 && !m_Dead) {
        m_Dead = true;
        m_OnDead.Invoke(*this, attackerViewID, type, damageGiverDistance);
    }
}

void Health::Heal(int healerViewID, float amount, std::uint8_t healType) {
    if (!Finite(amount) || amount < 0) {
        Engine::Log::Warning(Engine::Str("Health.Heal: ignored amount ", amount));
        return;
    }
    if (!Net::CallFromHost()) {
        RefuseGuest("Heal");
        return;
    }
    // Routed before the dead test, because m_Dead is not part of the stream and the authority's
    // flag should decide.
    if (RouteToAuthority("Heal", {healerViewID, amount, healType})) return;
    // The dead stay dead: a fallen soldier, or an obstacle waiting to be
    // removed, takes no heal.
    if (m_Dead) return;
    const float old = m_Value;
    const float next = old + amount;
    float healed = amount;
    if (next >= m_MaxValue) {
        // A heal always ends at the maximum, also from above it.
        m_Value = m_MaxValue;
        // Reports only what fitted: 80 of 100 healed by 50 gives 20.
        healed = m_MaxValue - old;
    } else {
        m_Value = next;
    }
    m_OnHeal.Invoke(*this, ToHealType(healType), healed);
}

void Health::OverHeal(int healerViewID, float amount, float maxOverValue, std::uint8_t healType) {
    if (!Finite(amount) || amount < 0 || !Finite(maxOverValue) || maxOverValue < 0) {
        Engine::Log::Warning(Engine::Str("Health.OverHeal: ignored amount ", amount, " with maximum ", maxOverValue));
        return;
    }
    if (!Net::CallFromHost()) {
        RefuseGuest("OverHeal");
        return;
    }
    if (RouteToAuthority("OverHeal", {healerViewID, amount, maxOverValue, healType})) return;

    // The pool never exceeds the largest share a healer may give.
    const float bound = std::max(m_MaxValue, 0.0f) * GameSettings::PrivilegeFieldMedicOverhealRate;
    maxOverValue = std::min(maxOverValue, bound);

    PlayerController* local = PlayerController::Instance();
    // Rewards the local player for healing somebody else who was below the maximum. It must run
    // before m_Value changes, or a heal that fills the target would no longer count.
    if (local && healerViewID != 0 && healerViewID == Net::ViewId(local->GetGameObject()) &&
        local->GetGameObject().GetComponent<Health>() != this && m_MaxValue > m_Value) {
        if (InGameManager* manager = InGameManager::Instance()) {
            int bonus = 1;
            if (GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == PerkType::FieldMedic) bonus += 1;
            manager->SetPerkBonusEXP(manager->PerkBonusEXP() + bonus);
        }
    }

    const float old = m_Value;
    const float next = old + amount;
    m_Value = next;
    float reported = amount;
    // At 90 of 100, an amount of 30 leaves an excess of 20 for the pool. With a cap of 15 the pool
    // becomes 15, and 10 is reported as healed.
    if (next >= m_MaxValue) {
        const float excess = next - m_MaxValue;
        m_Value = m_MaxValue;
        m_OverValue += excess;
        // The cap only rises here, so a weaker over-heal does not shrink a pool that a stronger
        // one filled.
        if (m_MaxOverValue < maxOverValue) m_MaxOverValue = maxOverValue;
        if (m_OverValue > m_MaxOverValue) m_OverValue = m_MaxOverValue;
        reported = std::max(amount - excess, 0.0f);
        // At most one drain runs at a time; a second would empty the pool twice as fast.
        if (!m_CoReduceOverHeal) {
            // The drain's first test comes at once: an empty pool ends it
            // there, taking the raised cap back down.
            if (m_OverValue <= 0) {
                m_OverValue = 0;
                m_MaxOverValue = 0;
            } else if (GetGameObject().ActiveInHierarchy()) {
                m_CoReduceOverHeal = StartRoutine(CoReduceOverHeal());
            }
        }
    }
    m_OnHeal.Invoke(*this, ToHealType(healType), reported);
}

// Takes one point each second. A pool of 2.5 goes to 1.5, 0.5 and then -0.5, which the reset below
// turns into 0 before anyone can read it.
Engine::Routine Health::CoReduceOverHeal() {
    while (m_OverValue > 0) {
        co_await Engine::WaitForSeconds(1);
        m_OverValue -= 1;
    }
    m_OverValue = 0;
    m_MaxOverValue = 0;
    // An empty handle is what lets OverHeal start the next drain.
    m_CoReduceOverHeal = {};
}

// Climbs until a health has no parent or names itself. The step limit ends longer cycles after 64
// steps.
Health& Health::GetRootHealth() {
    Health* h = this;
    // A cycle of parents (bad data) stops at the health seen twice.
    for (int guard = 0; guard < 64; ++guard) {
        Health* parent = h->ParentHealth();
        if (!parent || parent == h) break;
        h = parent;
    }
    return *h;
}

Health* Health::GetHealthFromCollider2D(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    // With an attached body only that body is asked, so the result is null when it has no Health,
    // even if the collider's own object has one.
    if (const Engine::Rigidbody2D* body = collider->AttachedRigidbody()) return body->GetGameObject().GetComponent<Health>();
    return collider->GetGameObject().GetComponent<Health>();
}

// OnStreamRead takes the four floats in this same order, so change both together.
void Health::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(m_Value);
    stream.Write(m_MaxValue);
    stream.Write(m_OverValue);
    stream.Write(m_MaxOverValue);
}

void Health::OnStreamRead(Engine::NetworkStreamReader& stream) {
    // Read into locals first, so a short or non-finite update leaves all four figures as they
    // were.
    float value = 0, maxValue = 0, overValue = 0, maxOverValue = 0;
    if (!stream.Read(value) || !stream.Read(maxValue) || !stream.Read(overValue) || !stream.Read(maxOverValue) ||
        !Finite(value) || !Finite(maxValue) || !Finite(overValue) || !Finite(maxOverValue)) {
        Engine::Log::Error("Health: rejected a state update that is not four finite floats.");
        return;
    }
    m_Value = value;
    m_MaxValue = maxValue;
    m_OverValue = overValue;
    m_MaxOverValue = maxOverValue;
}

// Keeps the figures for RestoreTemplateFigures; an Initialize before this point would be saved as
// the template's.
void Health::Awake() {
    m_TemplateValue = m_Value;
    m_TemplateMaxValue = m_MaxValue;
}

void Health::OnDisable() {
    if (m_CoReduceOverHeal) StopRoutine(m_CoReduceOverHeal);
    // Cleared so that a stopped drain does not block OverHeal from starting a new one.
    m_CoReduceOverHeal = {};
}

}  // namespace Tarvex
