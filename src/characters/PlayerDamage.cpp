/*
 * Works out how much of a hit reaches a player soldier's health or armour, and takes the soldier
 * through its reactions, regeneration, death, respawn and kill credit. The two Calculate functions
 * shrink or cancel a hit, and HandleHit then looks at the health left to set off one-use
 * abilities. Death strips weapons, listeners and regeneration, and in multiplayer starts a timer
 * that refills the soldier and tells the other devices. Objects such as explosions are created on
 * the host, which checks a request against what it has seen or what the owner published. These
 * steps share m_Invulnerable, the one-use flags and the routine handles.
 */
#include <algorithm>
#include <cmath>

#include "app/Chance.h"
#include "app/Format.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "battle/CharacterUI.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/Armor.h"
#include "characters/AutoHeal.h"
#include "characters/AutoRepair.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "online/SyncTransform.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/MultiplayerManager.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/AchievementManager.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex {

namespace {
// Gives null both when no perk is active and when the profile has no equipment stored for it, so
// callers need a single test. Equipment is kept per perk, hence the lookup by the active perk's
// type.
const PerkEquipment* Loadout() {
    if (!GlobalData::ActivePerk) return nullptr;
    PlayerData& data = PlayerDataManager::SavedData();
    if (!data.HasPerkEquipment(GlobalData::ActivePerk->perkType)) return nullptr;
    return &data.GetPerkEquipment(GlobalData::ActivePerk->perkType);
}
// False when no perk is active, so a true result also proves that ActivePerk is set.
// CalculateArmorDamage and ProcessKill rely on this when they call HasPrivilege right after it.
bool Perk(PerkType p) { return GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == p; }
// Falls back to 0 without a perk, which makes a bonus multiplied by it vanish.
float Level() { return GlobalData::ActivePerk ? static_cast<float>(GlobalData::ActivePerk->level) : 0.0f; }
}  // namespace

// Each reduction takes its share of what the previous ones left, so they multiply instead of
// adding up. A hit of 100 on Normal becomes 50; one level of shop blast takes 8% and leaves 46;
// two levels of shop resistance take 5% of that and leave 43.7. The function also has side effects
// (dodge text, spending the backup device, an achievement), so it must run once per hit and not as
// a preview.
float PlayerController::CalculateHealthDamage(float value, Weapon::DamageType type) {
    using G = GameSettings;
    using D = Weapon::DamageType;
    // Leaves before the dodge roll and the backup device, so a hit during invulnerability shows no
    // dodge text and spends nothing.
    if (m_Invulnerable) return 0;
    const Tarvex::Health* health = Health();
    const float hp = health ? health->Value() : 0, maxHp = health ? health->MaxValue() : 0;
    float a = value;
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy: a = value * 0.3f; break;
        case Difficulty::Normal: a = value * 0.5f; break;
        default: a = value; break;
    }
    // The war shop's protection of the soldier, on every kind of hit.
    if (const WarShopProtection shop = WarShopProtection::Query(); shop.present) {
        a -= a * 0.08f * static_cast<float>(shop.blast);
        a -= a * 0.025f * static_cast<float>(shop.resistance);
    }
    InGameManager* m = InGameManager::Instance();
    if (m) {
        // Level times factor is read as a percentage: a product of 10 takes a tenth off the
        // damage.
        a += a * static_cast<float>(m->CharacterGlobalDamageResistanceLevel()) *
             G::CharacterUpgradeGlobalDamageResistanceFactor * -0.01f;
        // The slots are counted one by one, so the gadget in both slots applies twice, the second
        // time to the already reduced amount. Burning and Flame are separate damage types, and a
        // hit gets the bonus of its own type alone.
        for (bool slot : {m->HasFlameProtectionGadget1(), m->HasFlameProtectionGadget2()}) {
            if (!slot) continue;
            if (type == D::Burning) a -= a * G::CharacterGadgetFlameProtectionBurnProtectionBonusValue;
            if (type == D::Flame) a -= a * G::CharacterGadgetFlameProtectionBonusValue;
        }
        for (bool slot : {m->HasBlastProtectionGadget1(), m->HasBlastProtectionGadget2()})
            if (slot && type == D::Explosive) a -= a * G::CharacterGadgetBlastProtectionBonusValue;
        const WeaponBase* weapon = CurrentWeapon();
        // Depends on the weapon's state and not on the damage type, so it covers burning and
        // explosions as well as bullets.
        if (weapon && weapon->Reloading())
            for (bool slot : {m->HasReloadProtectionGadget1(), m->HasReloadProtectionGadget2()})
                if (slot) a -= a * G::CharacterGadgetReloadProtectionBonusValue;
    }
    if (Perk(PerkType::AssaultRecon) && m_Leaping) a -= a * (G::PerkAssaultReconLeapingDamageReductionBonusValue * Level());
    if (Perk(PerkType::MachineGunner) && m_Movement == 0) a -= a * G::PerkMachineGunnerStandingDamageReductionBonusValue;
    if (Perk(PerkType::Pyromaniac)) {
        if (type == D::Flame) a -= a * G::PerkPyromaniacFlameDamageReductionValue;
        // Drops burning to nothing, whatever the reductions before it left; the percentages after
        // it have nothing more to take.
        if (type == D::Burning) a = 0;
    }
    const bool reloading = CurrentWeapon() && CurrentWeapon()->Reloading();
    // Measured on the health before this hit, with the limit included: 25 of 100 counts as low.
    // The result feeds both the Durability reduction and the Last Ditch dodge bonus further down.
    const bool low = hp <= 0.25f * maxHp;
    if (m) {
        // Two percent per level: a crouched soldier with level 5 takes 90 from a hit of 100. The
        // standing skill works the same way, and the low-health one takes 2.5% per level.
        if (m_Crouch) a += a * static_cast<float>(m->SkillLevelDuckAndCover()) * -0.02f;
        if (m_Movement == 0) a += a * static_cast<float>(m->SkillLevelEndurance()) * -0.02f;
        if (low) a += a * static_cast<float>(m->SkillLevelDurability()) * -0.025f;
    }
    // Dodge is gathered in percentage points that add up, unlike the reductions above, and is then
    // rolled once for the whole sum.
    int dodge = 0;
    if (const PerkEquipment* e = Loadout()) {
        if (e->CharacterGadget1 == Equipment::CharacterGadget_ReconBoots1) dodge += G::CharacterGadgetReconBootsDodgeBonusValue;
        if (e->CharacterGadget2 == Equipment::CharacterGadget_ReconBoots2) dodge += G::CharacterGadgetReconBootsDodgeBonusValue;
    }
    if (Perk(PerkType::AssaultRecon)) dodge += G::PerkAssaultReconDodgeBonusValue;
    if (m) {
        if (m_Leaping) dodge += static_cast<int>(m->SkillLevelEvasiveManeuver() * 2);
        // The cast drops the fraction, so level 3 gives 4 points (from 4.5) and level 1 gives 1.
        if (m_Sprint) dodge += static_cast<int>(m->SkillLevelGhost() * 1.5f);
        if (m_Crouch) dodge += static_cast<int>(m->SkillLevelRefuge() * 1.5f);
        if (reloading) dodge += m->SkillLevelDodgeArtist();
        if (low) dodge += m->SkillLevelLastDitch();
    }
    if (GlobalData::ActivePerk && GlobalData::ActivePerk->tier >= 5) dodge += G::Tier5DodgeBonus;
    // Without any points no roll is made. The roll stands before the backup device, so a dodged
    // hit cannot spend it.
    if (dodge >= 1 && Engine::Random::Range(0, 100) < dodge) {
        if (VFXGenerator* vfx = VFXGenerator::Instance()) vfx->CreateDodgeText(GetTransform().Position());
        return 0;
    }
    // Capped after the percentages, so the limit applies to what really remains. Capping first
    // would let the reductions push the result below the limit as well.
    if (Perk(PerkType::Juggernaut)) a = std::min(a, G::PerkJuggernautMaxDamageTakenValue);
    if (hp - value > 0) return a;
    if (!m_RealityBackupDeviceUsed) {
        // Marked as used before the heal, so the device works a single time until the flag is
        // cleared. It gives back half of the maximum health, 50 of 100, and turns this hit into 0.
        m_RealityBackupDeviceUsed = true;
        if (Tarvex::Health* h = Health())
            h->Heal(ViewId(), 0.5f * maxHp, static_cast<std::uint8_t>(HealthHealType::ItemPickup));
        m_Invulnerable = true;
        // Found by its name in a string: renaming RemoveInvulnerability without changing this text
        // would leave the soldier invulnerable. The five seconds also set how long the device's
        // screen effect stays.
        Invoke("RemoveInvulnerability", 5);
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowRealityBackupDeviceImpact();
        return 0;
    }
    if (reloading) AchievementManager::Unlock(Achievement::WaitASec);
    return a;
}

// Armour damage is all or nothing: the chances of both gadgets, the skill and the Juggernaut
// privilege are added, and one roll either cancels the hit or lets its full value through. The
// damage type plays no part.
float PlayerController::CalculateArmorDamage(float value, Weapon::DamageType) {
    int chance = 0;
    if (InGameManager* m = InGameManager::Instance()) {
        for (bool slot : {m->HasExtraArmorDamageIgnoreGadget1(), m->HasExtraArmorDamageIgnoreGadget2()})
            if (slot) chance += GameSettings::CharacterGadgetExtraArmorDamageIgnoreBonusValue;
        chance += m->SkillLevelSlopedArmor();
    }
    if (Perk(PerkType::Juggernaut) && GlobalData::ActivePerk->HasPrivilege())
        chance += GameSettings::PrivilegeJuggernautDamageIgnoreChance;
    if (chance > 0 && Engine::Random::Range(0, 100) < chance) return 0;
    return value;
}

// A new call replaces the running routine, so the time counts from the latest call. Calls of 5
// seconds made at second 0 and second 3 end at second 8; without the stop, the first routine would
// clear the flag at second 5.
void PlayerController::SetInvulerable(float time) {
    if (m_CoSetInvulerable) StopRoutine(m_CoSetInvulerable);
    m_CoSetInvulerable = StartRoutine(CoSetInvulerable(time));
}

Engine::Routine PlayerController::CoSetInvulerable(float time) {
    m_Invulnerable = true;
    co_await Engine::WaitForSeconds(time);
    m_Invulnerable = false;
    // Emptied at the end so that the next SetInvulerable does not try to stop a routine that has
    // finished.
    m_CoSetInvulerable = {};
}

// Reached through the Invoke in CalculateHealthDamage once the backup device's time is over. It
// also hides the effect which that function showed, so the two belong together.
void PlayerController::RemoveInvulnerability() {
    m_Invulnerable = false;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideRealityBackupDeviceImpact();
}

// Half health or less sets off at most one ability per hit, the adrenaline shot first. With a
// maximum of 100 and both abilities ready, a hit that leaves 45 uses the shot, and the reactive
// armour waits for a later hit that again ends at 50 or below.
void PlayerController::HandleHit(Tarvex::Health& health, const Weapon::DamageInfo&) {
    const float h = health.Value(), max = health.MaxValue();
    if (m_IsAdrenalineShotAvailable && h <= 0.5f * max) {
        UseAdrenalineShot();
    } else if (m_ReactiveArmor && h <= 0.5f * max) {
        CreateReactiveArmorExplosion(m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position());
        m_ReactiveArmor = false;
    }
    // Each hit restarts the wait for the adrenaline heal, so the heal comes after a pause in the
    // damage and not after the first hit.
    if (InGameManager* m = InGameManager::Instance(); m && m->SkillLevelAdrenaline() > 0) SetAdrenalineHealTrigger();
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowDamageImpact();
}

// Whether the shot is available comes from the saved profile, while its strength is read from the
// battle manager when it is used.
void PlayerController::InitAdrenalineShot() {
    m_IsAdrenalineShotAvailable = PlayerDataManager::SavedData().GetSkillLevel(Skill::AdrenalineShot) > 0;
}

void PlayerController::UseAdrenalineShot() {
    Tarvex::Health* h = Health();
    InGameManager* m = InGameManager::Instance();
    if (h && m)
        h->Heal(ViewId(), h->MaxValue() * static_cast<float>(m->SkillLevelAdrenalineShot()) * 0.05f,
                static_cast<std::uint8_t>(HealthHealType::SkillAdrenalineShot));
    // Cleared even when health or the manager is absent, so HandleHit does not come back to the
    // shot on each later hit.
    m_IsAdrenalineShotAvailable = false;
}

// The position that arrives is not used: the host takes the place from its own copy of the soldier
// when the armour goes off. On other devices the function just passes the request on.
void PlayerController::CreateReactiveArmorExplosion(Engine::Vector3) {
    if (!Net::IsHost()) {
        Net::Call(*this, "CreateReactiveArmorExplosion", Net::Target::Host,
                  {m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position()});
        return;
    }
    // Once per soldier per battle, where the host sees the soldier.
    if (m_HostReactiveArmorUsed) return;
    // The armour goes off when its wearer falls to half health; a guest's
    // soldier must be there as its stream shows it (the host does not see
    // the guest's abilities, so that is what it can check). The request may
    // overtake the stream that shows the hit: it waits up to a second for it.
    if (Net::CallFromGuest()) {
        // Set before the wait, so a second request that arrives while the first is waiting starts
        // no second routine.
        m_HostReactiveArmorUsed = true;
        StartRoutine(CoReactiveArmorWhenHurt(Net::RemoteSender()));
        return;
    }
    ExplodeReactiveArmor();
}

// The first test runs without a wait, so a soldier already shown as hurt explodes at once. The
// limit has one point of room: with a maximum of 100, health of 51 still passes.
Engine::Routine PlayerController::CoReactiveArmorWhenHurt(int sender) {
    // Real time: the wait is for a message, whatever the battle's time scale.
    for (double waited = 0; waited <= 1.0; waited += Engine::Time::UnscaledDeltaTime()) {
        if (Tarvex::Health* h = Health(); h && h->Value() <= 0.5f * h->MaxValue() + 1.0f) {
            ExplodeReactiveArmor();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    Engine::Log::Warning(Engine::Str("CreateReactiveArmorExplosion from player ", sender,
                                     " refused: the soldier is not hurt enough for its armour to go off"));
}

void PlayerController::ExplodeReactiveArmor() {
    // Set here as well because the host's own soldier comes straight to this function, without the
    // guest branch that sets it.
    m_HostReactiveArmorUsed = true;
    const Engine::Vector3 at = m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position();
    Engine::GameObject* g = Net::Instantiate("ThrowingExplosiveGrenade", at, Engine::Quaternion::Identity());
    if (!g) return;
    // The spawned grenade is shared with ordinary throws, so its owner, damage and radius are
    // overwritten here with the ability's own figures. The attacker's ID ties the explosion to the
    // wearer.
    for (const auto& c : g->Components())
        if (auto* giver = dynamic_cast<Weapon::IExplosionDamageGiver*>(c.get())) {
            giver->SetAttackerViewID(ViewId());
            giver->SetDamage(GameSettings::AbilityReactiveArmorDamage);
            giver->SetExplosionRadius(GameSettings::AbilityReactiveArmorExplosionRadius);
        }
}

// Asked for by ProcessKill and carried out on the host. The perk is checked through what the
// soldier's owner published, at top level and top tier, because the host's own active perk says
// nothing about a guest.
void PlayerController::CreateInfernoExplosion(int attackerViewID, int killedViewID) {
    if (!Net::IsHost()) return;
    int level = 0, tier = 0;
    if (attackerViewID != ViewId()) return;
    if (!PublishedPerk(static_cast<int>(PerkType::Pyromaniac), level, tier) || level < GameSettings::MaxPerkLevel ||
        tier < GameSettings::MaxTierLevel)
        return;
    // Only a victim the host saw this soldier kill, once.
    auto it = std::find(m_HostReportedKills.begin(), m_HostReportedKills.end(), killedViewID);
    if (it == m_HostReportedKills.end()) return;
    // Removed before the victim is looked up, so one kill pays for one explosion at most, even if
    // the victim's object can no longer be found.
    m_HostReportedKills.erase(it);
    Engine::GameObject* victim = Net::FindObject(killedViewID);
    if (!victim) return;
    Engine::GameObject* g = Net::Instantiate("ThrowingFlameGrenade", victim->GetTransform().Position(),
                                             Engine::Quaternion::Identity());
    if (!g) return;
    for (const auto& c : g->Components())
        if (auto* giver = dynamic_cast<Weapon::IGenericDamageGiver*>(c.get())) giver->SetAttackerViewID(attackerViewID);
}

// Makes the component for a type on first use and hands out the same one afterwards; a handle
// whose component is gone gets a new one. Each regeneration source has its own component, so
// several can run side by side without overwriting each other's amount.
AutoHeal* PlayerController::GetAutoHeal(PlayerAutoHealType type) {
    auto& h = m_AutoHeals[type];
    if (!h.Get()) {
        h = GetGameObject().AddComponent<AutoHeal>();
        // Starts disabled because amount and duration are not set yet; ActiveHealthRegeneration
        // switches it on after filling them in.
        h->SetEnabled(false);
    }
    return h.Get();
}

// The armour twin of GetAutoHeal, with the same reuse per type and the same disabled start.
AutoRepair* PlayerController::GetAutoRepair(PlayerAutoRepairType type) {
    auto& h = m_AutoRepairs[type];
    if (!h.Get()) {
        h = GetGameObject().AddComponent<AutoRepair>();
        h->SetEnabled(false);
    }
    return h.Get();
}

// Amount and duration are set before the switch-on, so the component does not run with old
// figures. A second call for the same type replaces the figures and does not stack.
void PlayerController::ActiveHealthRegeneration(PlayerAutoHealType type, float amount, float time) {
    AutoHeal* h = GetAutoHeal(type);
    h->SetHealAmount(amount);
    h->SetDuration(time);
    h->SetEnabled(true);
}

void PlayerController::StopHealthRegeneration(PlayerAutoHealType type) {
    // Uses find and not the index operator, which would add an empty entry for a type that was
    // never started. The component stays in place, disabled, for the next start.
    if (auto it = m_AutoHeals.find(type); it != m_AutoHeals.end() && it->second.Get()) it->second->SetEnabled(false);
}

void PlayerController::ActiveArmorRegeneration(PlayerAutoRepairType type, float amount, float time) {
    AutoRepair* r = GetAutoRepair(type);
    r->SetRepairAmount(amount);
    r->SetDuration(time);
    r->SetEnabled(true);
}

void PlayerController::StopArmorRegeneration(PlayerAutoRepairType type) {
    if (auto it = m_AutoRepairs.find(type); it != m_AutoRepairs.end() && it->second.Get()) it->second->SetEnabled(false);
}

// The perk gives at most one source, scaled by its level, while the gadget slots are tested
// independently. A Field Medic with the health gadget in both slots therefore has three health
// sources running.
void PlayerController::StartRegenerations() {
    using G = GameSettings;
    if (Perk(PerkType::Juggernaut))
        ActiveHealthRegeneration(PlayerAutoHealType::JuggernautHealthRegeneration,
                                 G::PerkJuggernautHealthRegenerationBonusValue * Level(), 1);
    else if (Perk(PerkType::FieldMedic))
        ActiveHealthRegeneration(PlayerAutoHealType::FieldMedicHealthRegeneration,
                                 G::PerkFieldMedicHealthRegenerationBonusValue * Level(), 1);
    const PerkEquipment* e = Loadout();
    // Ends just the gadget part; the perk's regeneration has already been started above.
    if (!e) return;
    if (e->CharacterGadget1 == Equipment::CharacterGadget_HealthRegeneration1)
        ActiveHealthRegeneration(PlayerAutoHealType::HealthRegenerationGadget1, G::CharacterGadgetHealthRegenerationBonusValue, 1);
    if (e->CharacterGadget2 == Equipment::CharacterGadget_HealthRegeneration2)
        ActiveHealthRegeneration(PlayerAutoHealType::HealthRegenerationGadget2, G::CharacterGadgetHealthRegenerationBonusValue, 1);
    if (e->CharacterGadget1 == Equipment::CharacterGadget_ArmorRegeneration1)
        ActiveArmorRegeneration(PlayerAutoRepairType::ArmorRegenerationGadget1, G::CharacterGadgetArmorRegenerationBonusValue, 1);
    if (e->CharacterGadget2 == Equipment::CharacterGadget_ArmorRegeneration2)
        ActiveArmorRegeneration(PlayerAutoRepairType::ArmorRegenerationGadget2, G::CharacterGadgetArmorRegenerationBonusValue, 1);
}

// The types are listed by hand and must match those in StartRegenerations. A new source left out
// here would keep running after death.
void PlayerController::StopRegenerations() {
    for (auto t : {PlayerAutoHealType::JuggernautHealthRegeneration, PlayerAutoHealType::FieldMedicHealthRegeneration,
                   PlayerAutoHealType::HealthRegenerationGadget1, PlayerAutoHealType::HealthRegenerationGadget2})
        StopHealthRegeneration(t);
    for (auto t : {PlayerAutoRepairType::ArmorRegenerationGadget1, PlayerAutoRepairType::ArmorRegenerationGadget2})
        StopArmorRegeneration(t);
}

// ---- death and respawn ----

void PlayerController::OnBeforeDead() {
    for (WeaponBase* w : {CurrentWeapon(), AltWeapon()})
        if (w) {
            w->RemoveAllListeners();
            w->DestroyImmediate();  // carried out by the host, which holds a guest's weapon views
        }
    SetCurrentWeapon(nullptr);
    m_AltWeapon = nullptr;
    if (HumanoidRig* rig = Rig()) rig->HoldWeapon(WeaponType::Uncategorized, false);
}

void PlayerController::OnDead(Weapon::DamageType damageType, float damageGiverDistance) {
    if (Net::IsMultiplayer())
        if (InGameManager* m = InGameManager::Instance()) m->SendQuickMessage(QuickMessageType::PlayerDead);
    HumanoidBaseController::OnDead(damageType, damageGiverDistance);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowDamageImpact();
    StopRegenerations();
    // A pending adrenaline heal ends with the soldier.
    if (m_CoAdrenalineHeal) StopRoutine(m_CoAdrenalineHeal), m_CoAdrenalineHeal = {};
    // The stance fields are reset before PublishStance, so what it sends is a soldier who stands
    // still and upright. Publishing first would send the stance held at the moment of death.
    m_Control = false;
    m_Leaping = false;
    m_Movement = 0;
    m_Crouch = false;
    PublishStance();
}

void PlayerController::HandleDead(Tarvex::Health& health, int, Weapon::DamageType, float) {
    // The IDs of the different events share one list without a note of their origin, so each ID is
    // offered to all four events.
    for (int id : m_Listeners) {
        health.OnHeal().RemoveListener(id);
        health.OnHit().RemoveListener(id);
        health.OnDead().RemoveListener(id);
        if (Tarvex::Armor* a = Armor()) a->OnRepair().RemoveListener(id);
    }
    m_Listeners.clear();
    // Without multiplayer there is no respawn, so nothing past the listener cleanup applies.
    if (!Net::IsMultiplayer()) return;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowRespawnIndicator(static_cast<float>(m_RespawnTime));
    // This timer brings the soldier back on its owner's device. The ShowRespawnTimer call after it
    // draws the countdown over the soldier on all devices and respawns no one.
    StartRespawnTimer(m_RespawnTime);
    Net::Call(*this, "ShowRespawnTimer", Net::Target::All, {m_RespawnTime});
    if (PlayerCameraController* camera = PlayerCameraController::Instance())
        if (InGameManager* m = InGameManager::Instance())
            for (PlayerController* p : m->Players())
                if (p && !p->Dead())
                    if (Engine::GameObject* follow = p->GetGameObject().Find("CameraFollowTarget"))
                        camera->SetTarget(&follow->GetTransform());
}

void PlayerController::SyncDead(bool carnage, std::string amputatedPartName) {
    // A repeated message must not move m_ShownDeadAt forward: HandlePlayerRespawn measures the
    // wait from it and would refuse a respawn that was due.
    if (ShownDead()) return;
    m_ShownDeadAt = Engine::Time::GameTime();
    HumanoidBaseController::SyncDead(carnage, std::move(amputatedPartName));
    if (InGameUnitManager* units = InGameUnitManager::Instance()) std::erase(units->SpawnedAllies(), this);
    if (InGameManager* m = InGameManager::Instance()) m->SetPlayerDead(*this);
}

void PlayerController::HandleBodyAmputation(const std::string& partName) {
    if (partName.find("Head") != std::string::npos)
        if (Tarvex::CosmeticController* c = CosmeticController(); c && c->HasHeadGear())
            if (Engine::GameObject* hat = c->CosmeticHatObject()) hat->SetActive(false);
    // Removed after the first amputation of whichever part, so the handler runs once per
    // registration. Zero stands for no listener.
    if (m_AmputationListener) OnBodyAmputated().RemoveListener(m_AmputationListener);
    m_AmputationListener = 0;
}

void PlayerController::StartRespawnTimer(int respawnTime) { StartRoutine(CoStartRespawnTimer(respawnTime)); }

// The steps depend on their order: move the soldier, fill health and armour, give back control,
// announce the respawn, hand out weapons, and then grant five seconds of invulnerability. If the
// game ends during the wait, the soldier stays dead.
Engine::Routine PlayerController::CoStartRespawnTimer(int respawnTime) {
    co_await Engine::WaitForSeconds(static_cast<float>(respawnTime));
    GameModeBase* mode = GameModeBase::Instance();
    if (mode && mode->IsGameOver()) co_return;
    Engine::Rigidbody2D* body = Rigidbody();
    // Physics is off for the soldier while it is moved, and on again once transform, sync and
    // camera agree on the new place.
    if (body) body->SetSimulated(false);
    const Engine::Vector3 at = mode ? mode->GetPlayerRespawnPoint(Net::LocalPlayerId()) : GetTransform().Position();
    GetTransform().SetPosition(at);
    // Tells the position sync that this is a jump and not a movement to be followed.
    if (Tarvex::SyncTransform* sync = SyncTransform()) sync->Teleport(at);
    if (PlayerCameraController* camera = PlayerCameraController::Instance())
        if (Engine::GameObject* follow = GetGameObject().Find("CameraFollowTarget")) camera->SetTarget(&follow->GetTransform());
    if (body) body->SetSimulated(true);
    if (Tarvex::Health* h = Health()) h->Initialize(h->MaxValue());
    if (Tarvex::Armor* a = Armor()) a->Initialize(a->MaxValue());
    SetControllable();
    if (InGameManager* m = InGameManager::Instance()) m->SendQuickMessage(QuickMessageType::PlayerRespawn);
    Net::Call(*this, "HandlePlayerRespawn", Net::Target::All);
    if (mode) mode->ForceSetupWeapons();
    SetInvulerable(5);
}

void PlayerController::HandlePlayerRespawn() {
    if (Net::CallFromGuest()) {
        // A guest's soldier comes back only after it has died here and
        // waited its respawn time: half of it at least, as the two devices'
        // clocks and the messages' delay may differ that much.
        const double waited = Engine::Time::GameTime() - m_ShownDeadAt;
        // With a respawn time of 10 seconds, a guest's call is refused in the first 5 seconds
        // after SyncDead showed the death here, and also while the soldier is still shown alive.
        if (!ShownDead() || waited < 0.5 * static_cast<double>(m_RespawnTime)) {
            Engine::Log::Warning(Engine::Str("HandlePlayerRespawn from player ", Net::RemoteSender(),
                                             " refused: the soldier has not waited its respawn time"));
            return;
        }
    }
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) {
        anim->Rebind();
        anim->Reinitialize();
    }
    Reinitialize();
    Bind();
}

void PlayerController::ShowRespawnTimer(int respawnTime) {
    // The countdown shows at most a minute.
    respawnTime = std::clamp(respawnTime, 1, 60);
    StartRoutine(CoShowRespawnTimer(respawnTime));
}

// A time of 3 shows 3, 2 and 1, then hides the canvas. The end of the game is tested at each step,
// so the countdown closes early instead of running on over the result.
Engine::Routine PlayerController::CoShowRespawnTimer(int respawnTime) {
    if (m_RespawningCanvas) m_RespawningCanvas->SetActive(true);
    for (int i = respawnTime;; --i) {
        GameModeBase* mode = GameModeBase::Instance();
        if (i <= 0 || (mode && mode->IsGameOver())) break;
        if (m_RespawningText)
            if (auto* text = m_RespawningText->GetComponent<Engine::UI::WorldText>())
                text->SetText(Format::Replace(I18N::LanguageManager::Data().game.RespawnMultiplayer, {std::to_string(i)}));
        co_await Engine::WaitForSeconds(m_RespawnWait);
    }
    if (m_RespawningCanvas) m_RespawningCanvas->SetActive(false);
}

// Credits a batch of kills to this soldier and rolls the on-kill skills. A dead soldier gets
// nothing, not even the count.
void PlayerController::ProcessKill(int weaponViewID, std::uint8_t weaponType, const std::vector<int>& reported) {
    InGameManager* manager = InGameManager::Instance();
    if (!manager || Dead() || reported.empty()) return;
    // A report names at most a handful of victims; from the host, only
    // enemies this device saw, each once.
    const std::vector<int> killedViewIDs =
        Net::RemoteSender() != 0 && !Net::IsHost() ? manager->CreditableKills(reported) : reported;
    if (killedViewIDs.empty()) return;
    // The limit holds for the count and for the loop below alike: a report of 70 victims counts as
    // 64.
    const std::size_t n = std::min<std::size_t>(killedViewIDs.size(), 64);
    const int kills = static_cast<int>(n);
    Engine::GameObject* weapon = Net::FindObject(weaponViewID);
    // The weapon may be gone by the time the report arrives, in which case the perk bonus is left
    // out and the kills still count.
    if (WeaponBase* w = weapon ? weapon->GetComponent<WeaponBase>() : nullptr; w && w->IsPerkWeapon())
        manager->SetPerkBonusEXP(manager->PerkBonusEXP() + kills);
    const auto type = weaponType == 255 ? WeaponType::Uncategorized : static_cast<WeaponType>(weaponType);
    manager->IncreaseKillCount(type, kills);
    Tarvex::Health* health = Health();
    // The chances are rolled once per victim, so three kills give three tries at each skill.
    for (std::size_t i = 0; i < n; ++i) {
        if (Perk(PerkType::Pyromaniac) && GlobalData::ActivePerk->HasPrivilege() && type == WeaponType::FlameWeapon &&
            Chance::Simulate(GameSettings::PrivilegePyromaniacFlameExplosionChance))
            Net::Call(*this, "CreateInfernoExplosion", Net::Target::Host, {ViewId(), killedViewIDs[i]});
        if (int v = manager->SkillLevelVampire(); v > 0 && health && Engine::Random::Range(0, 100) <= v)
            health->Heal(ViewId(), 5, static_cast<std::uint8_t>(HealthHealType::SkillVampire));
        if (int s = manager->SkillLevelArmorSteal(); s > 0 && Engine::Random::Range(0, 100) <= s)
            if (Tarvex::Armor* a = Armor()) a->Repair(ViewId(), 5, static_cast<std::uint8_t>(ArmorRepairType::SkillArmorSteal));
        if (int s = manager->SkillLevelScavenger(); s > 0 && Engine::Random::Range(0, 100) < s)
            if (WeaponBase* w = CurrentWeapon()) {
                // A tenth of a pickup, rounded down: a weapon with a pickup of 25 gains 2 rounds.
                w->SetCurrentAmmo(w->CurrentAmmo() + static_cast<int>(w->m_PickupAmmo * 0.1f));
                RefreshAmmoText(w);
                if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupAmmoSound());
            }
        if (int e = manager->SkillLevelEnergyAbsorption(); e > 0 && type == WeaponType::HandGrenade && health)
            health->Heal(ViewId(), static_cast<float>(e) * 2.5f * kills,
                         static_cast<std::uint8_t>(HealthHealType::SkillEnergyAbsorption));
    }
}

void PlayerController::ProcessSentryGunKill(int kills) {
    // A number sent by another device to a guest first passes through CreditableSentryKills; on
    // the host, or in a local call, it is used as it is.
    if (InGameManager* manager = InGameManager::Instance())
        manager->IncreaseSentryGunKillCount(Net::RemoteSender() != 0 && !Net::IsHost() ? manager->CreditableSentryKills(kills)
                                                                                     : kills);
}

}  // namespace Tarvex
