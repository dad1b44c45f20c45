// The host's side of a shot: the damages a firing device worked out are
// applied through Health, kills are reported, healing weapons heal. A payload
// from a peer is checked against what one shot of this weapon can do.
#include <algorithm>
#include <cmath>
#include <set>

#include "app/GameSettings.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider2D.h"
#include "weapons/PerkRights.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

using GS = GameSettings;

namespace {

// Distances in this code are measured in the plane, so a difference in depth does not count.
Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }

// The largest factor every published damage bonus together can give one
// pellet of the local player's weapon: gadgets, attachments, perk level and
// tier, privileges, skills, the machine-gunner gauge, weapon upgrades and the
// per-target privileges.
float MaxDamageBonusProduct() {
    // Factors are multiplied because GetDamage compounds its bonuses: two gadgets of 10 percent
    // give 1.21, not 1.2. A damage bonus added there needs its factor here as well, or the ceiling
    // can fall below an honest hit.
    const float gadgets = (1 + GS::CharacterGadgetExtraDamageBonusValue) * (1 + GS::CharacterGadgetExtraDamageBonusValue);
    const float attachments = (1 + GS::GadgetSilencerDamageBonusValue) * (1 + GS::GadgetLaserSightIRDamageBonusValue) *
                              (1 + GS::GadgetMuzzlebrakeDamageBonusValue) * (1 + GS::GadgetDotSightDamageBonusValue) *
                              (1 + GS::GadgetReflexSightDamageBonusValue) * (1 + GS::GadgetAngledGripDamageBonusValue) *
                              (1 + GS::GadgetBipodLMGDamageBonusValue) * (1 + GS::GadgetAmmoBuckShotDamageBonusValue) *
                              (1 + GS::GadgetAmmoHPDamageBonusValue) * (1 + GS::GadgetAmmoJHPDamageBonusValue);
    const float perkConstants[] = {GS::PerkGunslingerDamageBonusValue,       GS::PerkJuggernautHeavyWeaponDamageBonusValue,
                                   GS::PerkRiflemanDamageBonusValue,         GS::PerkAssaultReconDamageBonusValue,
                                   GS::PerkMachineGunnerDamageBonusValue,    GS::PerkSpecialistDamageBonusValue,
                                   GS::PerkDemolitionDamageBonusValue,       GS::PerkMarksmanDamageBonusValue,
                                   GS::PerkCombatSniperDamageBonusValue,     GS::PerkPyromaniacDamageBonusValue,
                                   GS::PerkInfiltratorDamageBonusValue,      GS::PerkFieldMedicExtraHealingBonusValue,
                                   GS::PerkShotgunnerDamageBonusValue};
    float perk = 0;
    // One perk is active at a time, so the largest constant stands for whichever the shooter has.
    for (float c : perkConstants) perk = std::max(perk, c);
    // GetDamage gives the Shotgunner a flat extra plus a part per level and the other perks only
    // the part per level. Adding the flat extra to the largest constant covers both forms.
    const float level = 1 + GS::PerkShotgunnerExtraDamageBonusValue + perk * GS::MaxPerkLevel;
    // The two privileges belong to different perks and exclude each other, so only the larger one
    // enters the product.
    const float privilege = (1 + GS::Tier3DamageBonus) *
                            (1 + std::max(GS::PrivilegeGunslingerDamageBonus, GS::PrivilegeSpecialistDamageBonus));
    // Two skills raise damage in GetDamage, each by 3 percent per level, hence the square.
    const float skills = (1 + 0.03f * GS::MaxSkillLevel) * (1 + 0.03f * GS::MaxSkillLevel);
    const float gauge = 1 + 0.01f * static_cast<float>(GS::PrivilegeMachineGunnerMaxGauge);
    const float upgrades = 1 + GS::GetUpgradeRatio(WeaponUpgradeType::Damage) * 10;
    const float perTarget = (1 + GS::PrivilegeShotgunnerCloseDistanceDamageBonus) *
                            (1 + GS::PrivilegeShotgunnerObstacleVehicleDamageBonus) * (1 + GS::PrivilegeMarksmanDamageBonus);
    return gadgets * attachments * level * privilege * skills * gauge * upgrades * perTarget;
}

// Penetration bonuses are added rather than multiplied, so the bound is a sum: the largest perk
// part at full level, the largest privilege, the largest ammunition bonus and the upgrades.
int MaxPenetrationBonus() {
    const float perk = std::max({GS::PerkGunslingerPenetrationBonusValue, GS::PerkShotgunnerPenetrationBonusValue,
                                 GS::PerkAssaultReconPenetrationBonusValue, GS::PerkDemolitionPenetrationBonusValue,
                                 GS::PerkCombatSniperPenetrationBonusValue, GS::PerkPyromaniacPenetrationBonusValue});
    const int privilege = std::max({static_cast<int>(GS::PrivilegeGunslingerPenetrationBonus),
                                    static_cast<int>(GS::PrivilegeSpecialistPenetrationBonus),
                                    static_cast<int>(GS::PrivilegeDemolitionPenetrationBonus)});
    const int ammo = std::max({static_cast<int>(GS::GadgetAmmoFlechettePenetrationBonusValue),
                               static_cast<int>(GS::GadgetAmmoShotgunExplosivePenetrationBonusValue),
                               static_cast<int>(GS::GadgetAmmoFMJPenetrationBonusValue),
                               static_cast<int>(GS::GadgetAmmoAPPenetrationBonusValue),
                               static_cast<int>(GS::GadgetAmmoHEAPPenetrationBonusValue),
                               static_cast<int>(GS::GadgetAmmoMFAHealingDartsPenetrationBonusValue)});
    const int upgrades = static_cast<int>(GS::GetUpgradeRatio(WeaponUpgradeType::PenetrationPower) * 10);
    return static_cast<int>(perk * GS::MaxPerkLevel) + privilege + ammo + upgrades;
}

// Melee sweeps and explosive rounds reach every unit in a circle; one shot
// of them settles at most this many.
constexpr int MaxAreaTargets = 32;

// The health of a payload entry; an object that left is skipped silently, one
// without a health with the two error lines.
Health* HealthOfEntry(int viewId) {
    Engine::GameObject* object = Net::FindObject(viewId);
    if (!object) return nullptr;
    Health* h = object->GetComponent<Health>();
    if (!h) {
        Engine::Log::Error("Target does not have health.");
        Engine::Log::Error(Engine::Str("Target Name: ", object->Name()));
    }
    return h;
}

}  // namespace

// Upper bound on the entries in one payload. With 8 pellets, a penetration count of 2 and a bonus
// of 3, it is 9 * (2 + 3 + 1) = 54. The last 1 is the target a pellet hits before it penetrates
// anything, and 256 caps the result.
int WeaponBase::MaxTargetsPerShot() const {
    const int pellets = std::max(m_Pellets, 1) + 1;  // the Rifleman's extra pellet
    if (m_WeaponType == WeaponType::Melee || IsAttached(WeaponAttachmentType::AmmoExplosive)) return MaxAreaTargets;
    return std::min(pellets * (std::max(m_PenetrationCount, 0) + MaxPenetrationBonus() + 1), 256);
}

// Assumes that all pellets, the extra one included, strike the same target. A damage of 20 with 8
// pellets gives 20 * 9 = 180 before the bonus product. The larger of template and current damage
// is used, so a lowered m_Damage does not lower the bound.
float WeaponBase::MaxDamagePerTarget() const {
    const float pellets = static_cast<float>(std::max(m_Pellets, 1) + 1);
    return std::max(m_Template.stored ? m_Template.damage : m_Damage, m_Damage) * pellets * MaxDamageBonusProduct();
}

// Spends one token per accepted shot and returns false when less than one is left. At a fire rate
// of 0.1 the interval is 0.05, so 0.1 seconds of waiting earn two tokens, up to the four the
// bucket holds.
bool WeaponBase::TakeRemoteShot() {
    // A bucket of shots that fills at the fire interval and holds a few, for
    // calls the network delivered together.
    const float interval = std::max(0.01f, m_WeaponFireType == WeaponFireType::Burst
                                               ? std::min(m_BurstFireRate, m_FireRate)
                                               : m_FireRate) * 0.5f;
    constexpr float Capacity = 4;
    const float now = static_cast<float>(Engine::Time::GameTime());
    // A negative time means no remote shot has been seen yet; the bucket then starts full.
    if (m_RemoteShotTime < 0) m_RemoteShotTokens = Capacity;
    else m_RemoteShotTokens = std::min(Capacity, m_RemoteShotTokens + (now - m_RemoteShotTime) / interval);
    // Moved forward even when the shot is refused, since the time up to now has already been
    // turned into tokens and must not be counted again.
    m_RemoteShotTime = now;
    if (m_RemoteShotTokens < 1) return false;
    m_RemoteShotTokens -= 1;
    return true;
}

// Payload layout: the critical flag, the target count n, then n pairs of view id and amount, so
// two targets make 6 values. Types and lengths are tested before the values are read, and one bad
// entry refuses the whole payload before any damage is dealt.
bool WeaponBase::CheckPayload(const Engine::ValueList& data, bool heal) {
    if (!SenderOwnsOwner()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": settlement from a device that does not hold the weapon refused"));
        return false;
    }
    auto refuse = [this](const char* why) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": settlement refused: ", why));
        return false;
    };
    if (data.size() < 4 || !data[0].Is<bool>() || !data[1].Is<std::int32_t>()) return refuse("malformed payload");
    const int n = *data[1].As<std::int32_t>();
    // The count is bounded before it enters the length formula and the loop, which keeps 2 + 2 * n
    // small and positive.
    if (n < 1 || n > MaxTargetsPerShot()) return refuse("target count out of bounds");
    if (data.size() != static_cast<std::size_t>(2 + 2 * n)) return refuse("payload length does not match its count");
    const Engine::Vector3 muzzle = ShootPoint()->Position();
    // Range is doubled and given slack because the host measures with its own positions, which can
    // differ from those on the firing device.
    float reach = std::max(m_Range, GetRange()) * 2 + TargetRangeSlack;
    if (IsAttached(WeaponAttachmentType::AmmoExplosive)) reach += 7.5f;
    const float ceiling = MaxDamagePerTarget();
    const std::uint32_t mask = ShootingMask();
    std::set<int> ids;
    for (int i = 0; i < n; ++i) {
        const Engine::Value& id = data[2 + 2 * i];
        const Engine::Value& amount = data[3 + 2 * i];
        if (!id.Is<std::int32_t>() || !amount.Is<float>()) return refuse("value of the wrong type");
        const int viewId = *id.As<std::int32_t>();
        const float f = *amount.As<float>();
        // Each target has a single ceiling, so a second entry for the same id would let it take
        // that amount twice.
        if (!ids.insert(viewId).second) return refuse("target listed twice");
        // The finite test is needed for NaN, which compares false with both bounds and would
        // otherwise pass.
        if (!std::isfinite(f) || f < 0 || f > ceiling) return refuse("damage out of bounds");
        Engine::GameObject* object = Net::FindObject(viewId);
        if (!object) return refuse("unknown target");
        Health* h = object->GetComponent<Health>();
        if (!h) return refuse("target without health");
        // A target counts as on the mask if its health object or one of the colliders found below
        // it has a layer in the mask. With layer 3, bit 3 of the mask must be set.
        bool onMask = (mask >> h->GetGameObject().Layer()) & 1u;
        for (Engine::Collider2D* c : object->GetComponentsInChildren<Engine::Collider2D>(false))
            onMask = onMask || ((mask >> c->GetGameObject().Layer()) & 1u);
        // Healing is exempt, as the units it reaches need not be on the layers the weapon shoots
        // at.
        if (!onMask && !heal) return refuse("target not on the weapon's mask");
        if (Engine::Vector2::Distance(XY(h->GetTransform().Position()), XY(muzzle)) > reach)
            return refuse("target out of reach");
    }
    if (MagazineEmpty()) return refuse("a shot from an empty magazine");
    // Tested last because it spends a token: a payload refused for another reason costs the sender
    // no shot.
    if (!TakeRemoteShot()) return refuse("more shots than the weapon fires");
    return true;
}

void WeaponBase::ProcessDamageRemote(Engine::ValueList serializedDamageData) {
    if (!Net::IsHost()) return;
    if (!CheckPayload(serializedDamageData, m_WeaponType == WeaponType::HealingWeapon)) return;
    // Checked: the hits, heals and kills are the host's to deal now.
    const int sender = Net::RemoteSender();
    // Lives until the function returns, so it spans the whole of ProcessDamage. It is created only
    // after the checks have passed.
    Engine::Network::OwnAct own;
    ProcessDamage(serializedDamageData, sender);
}

// Applies one payload entry by entry. Entries with wrong types, a missing object or no health are
// skipped and the rest still count. A non-zero settledFor names the remote device whose shot this
// is.
void WeaponBase::ProcessDamage(const Engine::ValueList& data, int settledFor) {
    if (m_WeaponType == WeaponType::HealingWeapon) {
        ProcessHeal(data);
        return;
    }
    const bool critical = data.size() > 0 && data[0].Is<bool>() && *data[0].As<bool>();
    const int n = data.size() > 1 && data[1].Is<std::int32_t>() ? *data[1].As<std::int32_t>() : 0;
    if (n <= 0) {
        Engine::Log::Error("Invalid Process Damage Detected. DataLength is zero.");
        return;
    }
    std::vector<int> killed, destroyed;
    const Engine::Vector3 muzzle = ShootPoint()->Position();
    const int attacker = GetOwnerViewID();
    const int weaponId = Net::ViewId(GetGameObject());
    const auto type = static_cast<std::uint8_t>(GetDamageType());
    // The second condition tests the index of the amount, so a list shorter than its count ends
    // the loop instead of being read past its end.
    for (int i = 0; i < n && static_cast<std::size_t>(3 + 2 * i) < data.size(); ++i) {
        const auto* id = data[2 + 2 * i].As<std::int32_t>();
        const auto* amount = data[3 + 2 * i].As<float>();
        Health* h = id && amount ? HealthOfEntry(*id) : nullptr;
        if (!h) continue;
        const float distance = Engine::Vector2::Distance(XY(h->GetTransform().Position()), XY(muzzle));
        // A target that is already dead takes nothing and is not listed again, so its kill is
        // reported once.
        if (h->Dead()) continue;
        // Amounts arrive undoubled: 40 in a critical payload is dealt as 80, and the ceiling in
        // CheckPayload applies to the 40.
        h->TakeDamage(attacker, weaponId, critical ? *amount * 2 : *amount, type, distance, critical ? 1 : 0);
        // The controller is looked up on the root health's object, because the entry may name a
        // part of a unit with a health of its own.
        if (settledFor != 0)
            if (auto* unit = h->GetRootHealth().GetGameObject().GetComponent<HumanoidAIController>())
                unit->SettleStumbleFor(settledFor);
        // Read after the damage was dealt. Organic targets go to the kill event, all others to the
        // obstacle event.
        if (h->Dead()) (h->HealthType() == HealthType::Organic ? killed : destroyed).push_back(*id);
    }
    // The damage above is dealt for every owner; the events are raised only for allies, and at
    // most once each per shot with all ids together.
    if (!IsOwnerAlly()) return;
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    if (!killed.empty()) manager->OnKilledEnemy().Invoke(attacker, weaponId, m_WeaponType, killed);
    if (!destroyed.empty()) manager->OnDestructedObstacle().Invoke(attacker, weaponId, m_WeaponType, destroyed);
}

// Only a weapon held by a player can overheal; one without an owner or in a computer's hands heals
// normally.
bool WeaponBase::HasOverHealRight() const {
    Engine::GameObject* owner = Owner();
    if (!owner || !owner->GetComponent<PlayerController>()) return false;
    return HasFieldMedicPrivilege(Net::OwnerActor(*owner));
}

// Reads the same layout as ProcessDamage but ignores the critical flag, so a heal is never
// doubled.
void WeaponBase::ProcessHeal(const Engine::ValueList& data) {
    const int n = data.size() > 1 && data[1].Is<std::int32_t>() ? *data[1].As<std::int32_t>() : 0;
    if (n <= 0) {
        Engine::Log::Error("Invalid Process Heal Detected. DataLength is zero.");
        return;
    }
    const bool right = HasOverHealRight();
    const int healer = GetOwnerViewID();
    for (int i = 0; i < n && static_cast<std::size_t>(3 + 2 * i) < data.size(); ++i) {
        const auto* id = data[2 + 2 * i].As<std::int32_t>();
        const auto* amount = data[3 + 2 * i].As<float>();
        Health* h = id && amount ? HealthOfEntry(*id) : nullptr;
        if (!h) continue;
        // Anything not organic is passed over before the armor step too, so it gets neither
        // healing nor repair.
        if (h->HealthType() != HealthType::Organic) continue;
        const auto healType = static_cast<std::uint8_t>(HealthHealType::HealingWeapon);
        if (right) h->OverHeal(healer, *amount, h->MaxValue() * GS::PrivilegeFieldMedicOverhealRate, healType);
        else h->Heal(healer, *amount, healType);
        // Armor gets the full amount on top of the heal; the amount is not split between the two.
        if (Armor* armor = h->Armor()) armor->Repair(healer, *amount, static_cast<std::uint8_t>(ArmorRepairType::HealingWeapon));
    }
}

}  // namespace Tarvex
