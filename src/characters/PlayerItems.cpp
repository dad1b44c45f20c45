/*
 * Handles what a player soldier carries and deploys: grenades, heal items, the sentry gun and
 * support ammo boxes, along with the extra effects of heals and repairs. A deployment is spent
 * locally first, noted in m_PendingRequests under a rising serial, and then asked of the host,
 * which checks it, creates the object and replies through AnswerDeviceRequest. A refusal, or two
 * seconds without a reply, leads to GiveBack, which undoes the spending. The pending entry must be
 * stored before the host is asked, because a host on the same device can reply within the call.
 * The host limits or recomputes the figures it receives.
 */
#include <algorithm>
#include <cmath>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/settings/GameSettingManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/WeaponBase.h"
#include "weapons/HitVFX.h"
#include "characters/MachineCharacterController.h"

namespace Tarvex {

namespace {

// Goes through the components in order and returns the first that implements T, or null. It is
// used for the damage interfaces, which different grenade objects implement in different
// components.
template <class T>
T* FindInterface(Engine::GameObject& o) {
    for (const auto& c : o.Components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// One row per grenade: which pooled object to spawn and the base figures to put on it. The host
// also uses the base figures as the lower limit for what a thrower sends.
struct GrenadeKind {
    Equipment kind;
    const char* pool;
    // For the healing grenade, damage holds the amount healed; the flashbang has 0 because its
    // effect is the stun time.
    float damage, radius;
    // A mine stays where it is spawned: CreateGrenade gives it no push.
    bool landMine;
};

// Returns null, without a log entry, for equipment that is not a grenade. CreateGrenade uses it
// directly because it reports the refusal itself.
const GrenadeKind* KindOf(Equipment k) {
    using G = GameSettings;
    // Several kinds share a pool, such as Frag and HE, and differ in their figures alone. The
    // spawned object therefore needs its damage and radius set on each throw.
    static const GrenadeKind kinds[] = {
        {Equipment::Grenade_Frag, "ThrowingExplosiveGrenade", G::GrenadeFragDamage, G::GrenadeFragExplosionRadius, false},
        {Equipment::Grenade_HE, "ThrowingExplosiveGrenade", G::GrenadeHEDamage, G::GrenadeHEExplosionRadius, false},
        {Equipment::Grenade_Claymore, "Claymore", G::GrenadeClaymoreDamage, G::GrenadeClaymoreExplosionRadius, true},
        {Equipment::Grenade_Flashbang, "ThrowingStunGrenade", 0, G::GrenadeFlashbangExplosionRadius, false},
        {Equipment::Grenade_BouncingBetty, "BouncingBetty", G::GrenadeBouncingBettyDamage,
         G::GrenadeBouncingBettyExplosionRadius, true},
        {Equipment::Grenade_MolotovCocktail, "ThrowingFlameGrenade", G::GrenadeMolotovCocktailDamage,
         G::GrenadeMolotovCocktailExplosionRadius, false},
        {Equipment::Grenade_Incendiary, "ThrowingFlameGrenade", G::GrenadeIncendiaryDamage,
         G::GrenadeIncendiaryExplosionRadius, false},
        {Equipment::Grenade_BouncingBettyIncendiary, "BouncingBettyIncendiary", G::GrenadeBouncingBettyIncendiaryDamage,
         G::GrenadeBouncingBettyIncendiaryExplosionRadius, true},
        {Equipment::Grenade_AntiTankMine, "AntiTankMine", G::GrenadeAntiTankMineDamage,
         G::GrenadeAntiTankMineExplosionRadius, true},
        {Equipment::Grenade_NanoHealingGrenade, "ThrowingHealingGrenade", G::GrenadeNanoHealingGrenadeHealAmount,
         G::GrenadeNanoHealingGrenadeExplosionRadius, false},
    };
    for (const GrenadeKind& g : kinds)
        if (g.kind == k) return &g;
    return nullptr;
}

// The same search with an error in the log, for the getters, which should not be asked about other
// equipment.
const GrenadeKind* LookUp(Equipment k) {
    const GrenadeKind* g = KindOf(k);
    if (!g) Engine::Log::Error("Invalid Grenade Type: " + std::string(Engine::EnumName(k)));
    return g;
}

// These kinds carry burning damage as a third figure. GrenadeData and CreateGrenade both go by
// this test, so they agree on the length of the list.
bool FireKind(Equipment k) {
    return k == Equipment::Grenade_MolotovCocktail || k == Equipment::Grenade_Incendiary ||
           k == Equipment::Grenade_BouncingBettyIncendiary;
}

// Returns -1 when the perk is not the active one, so level 0 still counts as having it; callers
// test for >= 0.
int PerkLevel(PerkType perk) {
    return GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == perk ? GlobalData::ActivePerk->level : -1;
}

// Request kinds answered by the host.
constexpr int kGrenadeRequest = 1, kSentryRequest = 2, kAmmoBoxRequest = 3;

}  // namespace

std::string PlayerController::GetGrenadePoolName(Equipment k) {
    const GrenadeKind* g = LookUp(k);
    return g ? g->pool : "";
}
bool PlayerController::IsLandMine(Equipment k) {
    const GrenadeKind* g = LookUp(k);
    return g && g->landMine;
}
float PlayerController::GetGrenadeExplosionDamage(Equipment k) {
    const GrenadeKind* g = LookUp(k);
    return g ? g->damage : 0;
}
float PlayerController::GetGrenadeExplosionRadius(Equipment k) {
    const GrenadeKind* g = LookUp(k);
    return g ? g->radius : 0;
}
float PlayerController::GetStunTime(Equipment k) {
    return k == Equipment::Grenade_Flashbang ? GameSettings::GrenadeFlashbangStunTime : 0.0f;
}
// Reads this device's own perk, so it fits the thrower. The host does not use it for a guest's
// grenade but limits the figure that was sent.
float PlayerController::GetBurningDamage() {
    const float b = GameSettings::BurningDamage;
    const int level = PerkLevel(PerkType::Pyromaniac);
    return level >= 0 ? b + b * GameSettings::PerkPyromaniacBurningDamageBonusValue * static_cast<float>(level) : b;
}

// Zero marks equipment that does not heal; UseHealItem drops such an item.
float PlayerController::GetHealItemAmount(Equipment item) {
    switch (item) {
        case Equipment::Med_Bandage: return GameSettings::ItemBandageHealAmount;
        case Equipment::Med_FirstAidKitSmall: return GameSettings::ItemMedkitSmallHealAmount;
        case Equipment::Med_FirstAidKit: return GameSettings::ItemMedkitHealAmount;
        default: return 0;
    }
}

// The order is a contract with CreateGrenade: damage, radius, then stun time or burning damage if
// the kind has one. With More Frags and Advanced Charge both at level 4, a damage of 100 becomes
// 120 and a radius of 4 becomes 4.4. The healing grenade grows with the Field Medic level instead
// and keeps its base radius.
std::vector<float> PlayerController::GrenadeData(Equipment k) {
    float d = GetGrenadeExplosionDamage(k), r = GetGrenadeExplosionRadius(k);
    if (k == Equipment::Grenade_NanoHealingGrenade) {
        const int level = PerkLevel(PerkType::FieldMedic);
        if (level >= 0) d += d * GameSettings::PerkFieldMedicExtraHealingBonusValue * static_cast<float>(level);
    } else if (InGameManager* m = InGameManager::Instance()) {
        r += r * static_cast<float>(m->SkillLevelAdvancedCharge()) * 0.025f;
        d += d * static_cast<float>(m->SkillLevelMoreFrags()) * 0.05f;
    }
    std::vector<float> data{d, r};
    if (k == Equipment::Grenade_Flashbang) data.push_back(GetStunTime(k));
    if (FireKind(k)) data.push_back(GetBurningDamage());
    return data;
}

void PlayerController::AddGrenade(Equipment grenade) {
    // An empty loadout slot adds nothing.
    if (grenade == Equipment::None) return;
    // Added at the back while ThrowGrenade takes from the front, so grenades are thrown in the
    // order they were added.
    m_Grenades.push_back(grenade);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetGrenadeText(static_cast<int>(m_Grenades.size()));
}

void PlayerController::AddHealItem(Equipment item) {
    if (item == Equipment::None) return;
    m_HealItems.push_back(item);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetHealItemText(static_cast<int>(m_HealItems.size()));
}

// When grenades are not consumed, an empty list is allowed and a frag grenade is thrown. When they
// are, the grenade leaves the list at once and comes back through GiveBack if the host refuses.
void PlayerController::ThrowGrenade() {
    if (Dead() || (m_ConsumeGrenade && m_Grenades.empty())) return;
    const Equipment k = m_Grenades.empty() ? Equipment::Grenade_Frag : m_Grenades.front();
    InGameInputManager* input = InGameInputManager::Instance();
    const GameSettingManager* settings = GameSettingManager::Instance();
    Engine::Vector2 dir;
    // The input's own throwing direction counts when the player uses the joystick control or has
    // aimed; otherwise the grenade follows the shoot point.
    if (input && ((!input->EmulatePCInput() && settings && settings->m_GrenadeControl == GrenadeControl::Joystick) ||
                  input->GrenadeAimed())) {
        dir = input->ThrowingGrenadeDirection();
    } else {
        const Engine::Vector3 x = m_ShootPoint ? m_ShootPoint->Right() : (m_Flipped ? Engine::Vector3{-1, 0, 0}
                                                                                   : Engine::Vector3{1, 0, 0});
        const float len = std::hypot(x.x, x.y);
        // Scaled to length 1 so that the force does not depend on the shoot point's scale. A zero
        // vector cannot be scaled, so it becomes a throw to the right.
        dir = len > 0 ? Engine::Vector2{x.x / len, x.y / len} : Engine::Vector2{1, 0};
    }
    // A direction of length 1 gives a force of 10, which fits under the limit of 10.001 that the
    // host tests.
    const Engine::Vector2 force = dir * 10;
    const Engine::Vector3 at = m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position();
    Engine::ValueList data;
    for (float v : GrenadeData(k)) data.emplace_back(v);
    if (m_ConsumeGrenade) {
        m_Grenades.erase(m_Grenades.begin());
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetGrenadeText(static_cast<int>(m_Grenades.size()));
        // Given back when the host refuses or does not answer.
        const int serial = ++m_RequestSerial;
        // Stored before CreateGrenade is reached: on the host that call replies at once, and a
        // reply without a pending entry would be ignored and leave the timeout to give the grenade
        // back.
        m_PendingRequests[serial] = kGrenadeRequest;
        m_PendingGrenade = k;
        StartRoutine(CoAwaitDeviceAnswer(kGrenadeRequest, serial));
    }
    if (Net::IsHost()) CreateGrenade(ViewId(), static_cast<int>(k), at, force, data);
    else Net::Call(*this, "CreateGrenade", Net::Target::Host, {ViewId(), static_cast<int>(k), at, force, data});
}

// On failure level and tier are left as they were, so callers start them at 0. A player who has
// published no perk type gets -1, which does not match the perk asked for.
bool PlayerController::PublishedPerk(int perkType, int& level, int& tier) const {
    // The host's own soldier uses its own profile; others what they published.
    if (IsOwner()) {
        if (!GlobalData::ActivePerk || static_cast<int>(GlobalData::ActivePerk->perkType) != perkType) return false;
        level = GlobalData::ActivePerk->level;
        tier = GlobalData::ActivePerk->tier;
        return true;
    }
    const Engine::NetPlayer* owner = Engine::Network::Player(Net::OwnerActor(GetGameObject()));
    if (!owner || owner->Property<int>("PerkType").value_or(-1) != perkType) return false;
    // Level and tier are published as bytes.
    level = std::clamp<int>(owner->Property<std::uint8_t>("PerkLevel").value_or(0), 0, GameSettings::MaxPerkLevel);
    tier = std::clamp<int>(owner->Property<std::uint8_t>("PerkTier").value_or(0), 0, GameSettings::MaxTierLevel);
    return true;
}

// Runs on the host and ignores both the attacker ID and the position it is sent, using this
// soldier's own ID and shoot point instead. Kind, allowance, figures and force are checked before
// an object is made, and each way out after the host test sends the owner an answer.
void PlayerController::CreateGrenade(int /*attackerViewID*/, int serializedType, Engine::Vector3, Engine::Vector2 force,
                                     Engine::ValueList rawData) {
    if (!Net::IsHost()) return;
    const Equipment k = static_cast<Equipment>(serializedType);
    // Replies as well as logs, so the owner gets the grenade back now and not after the two-second
    // timeout. It returns nothing, which allows the short form with return at the call sites.
    auto refuse = [&](const char* why) {
        Engine::Log::Warning(Engine::Str("CreateGrenade refused: ", why));
        Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kGrenadeRequest, false});
    };
    const GrenadeKind* kind = KindOf(k);
    if (!kind) return refuse("not a grenade kind");
    if (Net::CallFromGuest()) {
        const char* why = nullptr;
        if (!TakeGuestGrenade(why)) return refuse(why);
    }
    // Must match what GrenadeData builds: two figures, or three for the flashbang and the fire
    // kinds. The reads of data[2] further down rest on this test.
    const std::size_t expected = (k == Equipment::Grenade_Flashbang || FireKind(k)) ? 3 : 2;
    if (rawData.size() != expected) return refuse("wrong figures");
    std::vector<float> data;
    for (const Engine::Value& v : rawData) {
        const float* f = v.As<float>();
        // Infinite and NaN values have to be stopped here, because std::clamp passes a NaN
        // through: its comparisons with the limits are both false.
        if (!f || !std::isfinite(*f)) return refuse("figures not numbers");
        data.push_back(*f);
    }
    // The small margin over 10 takes up rounding in the normalised direction.
    if (!std::isfinite(force.x) || !std::isfinite(force.y) || std::hypot(force.x, force.y) > 10.001f)
        return refuse("force out of bounds");
    // Figures between the kind's base and its largest bonus.
    const float maxSkill = static_cast<float>(GameSettings::MaxSkillLevel);
    // The upper limit is the base with the skill at its maximum. If MaxSkillLevel were 10, a base
    // of 100 would allow up to 150, so a figure of 175 would become 150 and one of 80 would become
    // 100.
    const float maxDamage = k == Equipment::Grenade_NanoHealingGrenade
                                ? kind->damage * (1 + GameSettings::PerkFieldMedicExtraHealingBonusValue * GameSettings::MaxPerkLevel)
                                : kind->damage * (1 + 0.05f * maxSkill);
    const float maxRadius = k == Equipment::Grenade_NanoHealingGrenade ? kind->radius : kind->radius * (1 + 0.025f * maxSkill);
    data[0] = std::clamp(data[0], kind->damage, maxDamage);
    data[1] = std::clamp(data[1], kind->radius, maxRadius);
    // The stun time has no bonus, so the sent figure is simply replaced by the known one.
    if (k == Equipment::Grenade_Flashbang) data[2] = GetStunTime(k);
    if (FireKind(k)) {
        const float b = GameSettings::BurningDamage;
        // Allowed from the plain burning damage up to that of a Pyromaniac at the highest level.
        data[2] = std::clamp(data[2], b, b + b * GameSettings::PerkPyromaniacBurningDamageBonusValue * GameSettings::MaxPerkLevel);
    }
    const Engine::Vector3 at = m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position();
    const Engine::Quaternion rot = m_ShootPoint ? m_ShootPoint->Rotation() : Engine::Quaternion::Identity();
    Engine::GameObject* grenade = Net::Instantiate(GetGrenadePoolName(k), at, rot);
    if (!grenade) return refuse("no grenade object");
    // Remembered so that TakeGuestGrenade can count how many of this guest's grenades are still
    // live.
    if (Net::CallFromGuest()) m_GuestLiveGrenades.emplace_back(grenade);
    if (!IsLandMine(k))
        if (auto* body = grenade->GetComponent<Engine::Rigidbody2D>()) body->AddForce(force, Engine::ForceMode2D::Impulse);
    if (auto* giver = FindInterface<Weapon::IExplosionDamageGiver>(*grenade)) {
        // Set on the fresh object because the pool is shared between kinds; without this it would
        // keep figures that belong to no particular throw.
        giver->SetDamage(data[0]);
        giver->SetExplosionRadius(data[1]);
        giver->SetAttackerViewID(ViewId());
    }
    if (FireKind(k))
        if (auto* flame = FindInterface<Weapon::IFlammableDamageGiver>(*grenade)) flame->SetBurningDamage(data[2]);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ThrowGrenadeSound());
    // Sent last, when the object exists, so the owner's pending entry is not closed for a throw
    // that failed.
    Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kGrenadeRequest, true});
}

// A refilling allowance for a guest's throws: it starts full, gains one grenade per
// GuestGrenadeRefillSeconds up to what a soldier can carry, and pays one per accepted throw. With
// 5 carried and 3 left, two refill periods bring it to 5, and a third adds nothing. The caller
// must pass why as null, since a value there counts as a refusal.
bool PlayerController::TakeGuestGrenade(const char*& why) {
    const double now = Engine::Time::GameTime();
    // What the soldier can carry at most: its template's count with every
    // bonus a loadout can add (the host does not see its abilities or skills).
    using GS = GameSettings;
    const int most = m_MaxGrenades + GS::AbilityExplosivePouchExtraGrenades + 2 * GS::CharacterGadgetExtraGrenadeBonusValue +
                     std::max({GS::PerkSpecialistExtraGrenadeBonusValue, GS::PerkDemolitionExtraGrenadeBonusValue,
                               GS::PerkInfiltratorExtraGrenadeBonusValue, GS::PerkFieldMedicExtraGrenadeBonusValue,
                               GS::PerkSupportExtraGrenadeBonusValue});
    const float carried = static_cast<float>(std::max(most, 1));
    // A negative value means that no throw has been counted yet; the first request fills the
    // allowance.
    if (m_GuestGrenades < 0) {
        m_GuestGrenades = carried;
        m_GuestGrenadeCountedAt = now;
    }
    m_GuestGrenades = std::min(carried, m_GuestGrenades + static_cast<float>(now - m_GuestGrenadeCountedAt) /
                                                              GuestGrenadeRefillSeconds);
    // Moved forward on refused requests too, as the time up to now has already been turned into
    // refill and must not be counted again.
    m_GuestGrenadeCountedAt = now;
    // A grenade counts as gone when its object no longer exists or is inactive, so an object that
    // is kept but switched off frees its place.
    std::erase_if(m_GuestLiveGrenades, [](const Engine::Handle<Engine::GameObject>& g) {
        return !g.Get() || !g->ActiveInHierarchy();
    });
    // The first reason that applies is the one logged; the order does not change whether the throw
    // is refused.
    if (Dead()) why = "the thrower is dead";
    else if (now - m_GuestGrenadeLastAt < GuestGrenadeMinInterval) why = "faster than a soldier throws";
    else if (m_GuestGrenades < 1) why = "more grenades than the soldier carries";
    else if (static_cast<float>(m_GuestLiveGrenades.size()) >= carried) why = "too many of its grenades are live";
    if (why) return false;
    // Paid by accepted throws alone: a refusal neither lowers the allowance nor restarts the
    // minimum interval.
    m_GuestGrenades -= 1;
    m_GuestGrenadeLastAt = now;
    return true;
}

// The first entry found is taken as the oldest, so the container has to be walked in the order of
// the serials. A reply whose request has already timed out finds no entry unless another of its
// kind is pending, and then does nothing.
void PlayerController::AnswerDeviceRequest(int kind, bool accepted) {
    // Answers come in the order asked: the oldest pending request of the kind.
    for (auto it = m_PendingRequests.begin(); it != m_PendingRequests.end(); ++it) {
        if (it->second != kind) continue;
        m_PendingRequests.erase(it);
        if (!accepted) GiveBack(kind);
        return;
    }
}

void PlayerController::GiveBack(int kind) {
    if (kind == kGrenadeRequest && m_PendingGrenade != Equipment::None) {
        // Put back at the front, where ThrowGrenade took it, so it is the next one thrown.
        m_Grenades.insert(m_Grenades.begin(), m_PendingGrenade);
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetGrenadeText(static_cast<int>(m_Grenades.size()));
    } else if (kind == kSentryRequest) {
        // Reverses DeploySentryGun: the sentry counts as not deployed and its lock ends early, so
        // the player can try again without waiting.
        m_SentryDeployed = false;
        if (m_CoLockSentry) StopRoutine(m_CoLockSentry);
        m_CoLockSentry = {};
        m_SentryDeployLock = false;
    } else if (kind == kAmmoBoxRequest) {
        // The refill routine started with the deployment is still running and will add a box too;
        // the limit keeps the two from exceeding the maximum.
        m_SupportAmmoBoxHave = std::min(m_SupportAmmoBoxHave + 1, m_MaxSupportAmmoBoxHave);
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetPerkAbilityButtonCount(m_SupportAmmoBoxHave);
    }
}

Engine::Routine PlayerController::CoAwaitDeviceAnswer(int kind, int serial) {
    co_await Engine::WaitForSeconds(2);
    // No answer in time counts as a refusal, so nothing is lost.
    if (m_PendingRequests.erase(serial)) GiveBack(kind);
}

// At full health nothing is used up, so a press by mistake costs no item.
void PlayerController::UseHealItem() {
    Tarvex::Health* health = Health();
    if (Dead() || !health || health->FullHealth() || m_HealItems.empty()) return;
    const Equipment item = m_HealItems.front();
    float amount = GetHealItemAmount(item);
    if (amount <= 0) {
        // Not a heal item: it is dropped, so the next press uses the next one.
        Engine::Log::Error("Invalid Heal Item: " + std::string(Engine::EnumName(item)));
        m_HealItems.erase(m_HealItems.begin());
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetHealItemText(static_cast<int>(m_HealItems.size()));
        return;
    }
    const int level = PerkLevel(PerkType::FieldMedic);
    // The bonus is a share of the item's own amount per level, so a large kit gains more from the
    // perk than a bandage.
    if (level >= 0) amount += amount * GameSettings::PerkFieldMedicExtraHealingBonusValue * static_cast<float>(level);
    health->Heal(ViewId(), amount, static_cast<std::uint8_t>(HealthHealType::ItemPickup));
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupMedikitSound());
    m_HealItems.erase(m_HealItems.begin());
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetHealItemText(static_cast<int>(m_HealItems.size()));
}

// Heals can feed armour and ammo through skills, and HandleArmorRepair can heal in turn. The type
// test decides which heals set this off, so a new heal type needs its value chosen with that
// circle in mind.
void PlayerController::HandleHeal(Tarvex::Health&, HealthHealType type, float) {
    InGameUIManager* ui = InGameUIManager::Instance();
    const int t = static_cast<int>(type);
    // Leaves before the screen effect as well, so a steady regeneration does not flash at each
    // tick.
    if (type == HealthHealType::Regeneration) return;
    if (type != HealthHealType::HealingWeapon && !(t >= 100 && t <= 104)) {
        if (InGameManager* m = InGameManager::Instance()) {
            if (int nano = m->SkillLevelNanoRepair(); nano > 0)
                if (Tarvex::Armor* a = Armor())
                    a->Repair(ViewId(), 2.0f * nano, static_cast<std::uint8_t>(ArmorRepairType::SkillNanoRepair));
            if (int powder = m->SkillLevelBloodPowder(); powder > 0)
                if (WeaponBase* w = CurrentWeapon()) {
                    // Two percent of the clip per level, rounded down but at least one round: a
                    // clip of 40 at level 3 gives 2, and a clip of 10 at level 1 gives 1 instead
                    // of 0.
                    w->SetCurrentAmmo(w->CurrentAmmo() + std::max(1, static_cast<int>(w->m_ClipSize * powder * 0.02f)));
                    RefreshAmmoText(w);
                }
        }
    }
    if (ui) ui->ShowHealImpact();
}

// The counterpart of HandleHeal for armour: repairs can give ammo and health, with the same kind
// of type test and the same silence for regeneration.
void PlayerController::HandleArmorRepair(Tarvex::Armor&, ArmorRepairType type, float) {
    InGameUIManager* ui = InGameUIManager::Instance();
    const int t = static_cast<int>(type);
    if (type == ArmorRepairType::Regeneration) return;
    if (type != ArmorRepairType::HealingWeapon && !(t >= 100 && t <= 102)) {
        if (InGameManager* m = InGameManager::Instance()) {
            if (int vest = m->SkillLevelAmmoVest(); vest > 0)
                if (WeaponBase* w = CurrentWeapon()) {
                    // Three percent of the clip per level with a minimum of one: a clip of 40 at
                    // level 2 gives 2 rounds, from 2.4.
                    w->SetCurrentAmmo(w->CurrentAmmo() + std::max(1, static_cast<int>(w->m_ClipSize * vest * 0.03f)));
                    RefreshAmmoText(w);
                }
            if (int medical = m->SkillLevelMedicalVest(); medical > 0)
                if (Tarvex::Health* h = Health())
                    h->Heal(ViewId(), h->MaxValue() * medical * 0.03f, static_cast<std::uint8_t>(HealthHealType::SkillMedicalVest));
        }
    }
    if (ui) ui->ShowArmorRepairImpact();
}

// Stops the pending heal before starting another, so hits in quick succession lead to one heal,
// counted from the last of them.
void PlayerController::SetAdrenalineHealTrigger() {
    if (m_CoAdrenalineHeal) StopRoutine(m_CoAdrenalineHeal);
    m_CoAdrenalineHeal = StartRoutine(CoAdrenalineHeal());
}

Engine::Routine PlayerController::CoAdrenalineHeal() {
    co_await Engine::WaitForSeconds(m_AdrenalineWait);
    // Emptied as soon as the wait is over, so that a hit or a death after this point does not try
    // to stop a routine that is finishing.
    m_CoAdrenalineHeal = {};
    InGameManager* m = InGameManager::Instance();
    Tarvex::Health* h = Health();
    if (m && h && !Dead())
        h->Heal(ViewId(), static_cast<float>(m->SkillLevelAdrenaline()) * 2.5f,
                static_cast<std::uint8_t>(HealthHealType::SkillAdrenaline));
}

// ---- perk devices ----

void PlayerController::HandleSentryGun() {
    if (m_SentryDeployLock) return;
    if (!m_SentryDeployed) {
        DeploySentryGun();
        return;
    }
    BaseCharacterController* sentry = m_SentryGun.Get();
    if (!sentry) return;
    const Engine::Vector3 a = GetTransform().Position(), b = sentry->GetTransform().Position();
    if (std::hypot(a.x - b.x, a.y - b.y) <= 1.0f) TakeSentryGun();
}

namespace {
struct SentryFigures {
    float maxHP, damage;
    int penetration;
};
// Used by the owner to work out the starting health and by the host for the real figures, so both
// follow the same formula.
SentryFigures SentryFor(int level, int tier) {
    SentryFigures f;
    f.maxHP = 1000 + GameSettings::PerkTechnicianSentryExtraHealthBonusValue * static_cast<float>(level);
    // The bonus is a share of the base damage of 10 for each level: with a bonus of 0.1, level 5
    // gives 15.
    f.damage = 10 + GameSettings::PerkTechnicianDamageBonusValue * static_cast<float>(level * 10);
    // Applied after the level bonus, so the tier raises that part too.
    if (tier >= 3) f.damage += f.damage * GameSettings::Tier3DamageBonus;
    // Fractions are dropped, so low levels may add no penetration at all.
    f.penetration = static_cast<int>(GameSettings::PerkTechnicianPenetrationBonusValue * static_cast<float>(level));
    return f;
}
}  // namespace

void PlayerController::DeploySentryGun() {
    m_SentryDeployed = true;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupWeaponSound());
    const int level = GlobalData::ActivePerk ? GlobalData::ActivePerk->level : 0;
    const int tier = GlobalData::ActivePerk ? GlobalData::ActivePerk->tier : 0;
    const SentryFigures f = SentryFor(level, tier);
    // A sentry that was picked up returns with its old health plus a quarter of the maximum: at a
    // maximum of 1000, 500 becomes 750 and 900 stops at 1000. Zero or less means a new sentry at
    // full health.
    const float hp = m_SentryGunPreviousHP <= 0 ? f.maxHP : std::min(m_SentryGunPreviousHP + 0.25f * f.maxHP, f.maxHP);
    // Locked before the host is asked, because a refusal ends this lock through GiveBack; locking
    // afterwards would leave a refused player waiting.
    LockSentry(2);
    const int serial = ++m_RequestSerial;
    m_PendingRequests[serial] = kSentryRequest;
    StartRoutine(CoAwaitDeviceAnswer(kSentryRequest, serial));
    Net::Call(*this, "CreateSentryGunFromMaster", Net::Target::Host, {ViewId(), hp, f.maxHP, f.damage, f.penetration});
}

// Of the figures sent, just the health is used, and that within limits; the unnamed ones are
// replaced by the host's own calculation. Deployment needs the published Technician perk and no
// living sentry of this soldier.
void PlayerController::CreateSentryGunFromMaster(int ownerViewID, float hp, float, float, int) {
    if (!Net::IsHost()) return;
    int level = 0, tier = 0;
    auto refuse = [&](const char* why) {
        Engine::Log::Warning(Engine::Str("CreateSentryGunFromMaster refused: ", why));
        Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kSentryRequest, false});
    };
    if (ownerViewID != ViewId()) return refuse("not this soldier");
    if (!PublishedPerk(static_cast<int>(PerkType::Technician), level, tier)) return refuse("not a Technician");
    if (m_SentryGun.Get() && !m_SentryGun->Health()->Dead()) return refuse("a sentry already stands");
    // The host works out the figures from the published level and tier.
    const SentryFigures f = SentryFor(level, tier);
    // Replaced before the clamp, which would let a NaN through. The lower limit of 1 keeps the
    // sentry from starting out dead.
    if (!std::isfinite(hp)) hp = f.maxHP;
    hp = std::clamp(hp, 1.0f, f.maxHP);
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* sentry = units ? units->SpawnAlly("AllySentryGun", GetTransform().Position()) : nullptr;
    BaseCharacterController* unit = sentry ? sentry->GetComponent<BaseCharacterController>() : nullptr;
    if (!unit || !unit->Health()) return refuse("no sentry unit");
    unit->Health()->Initialize(hp, f.maxHP);
    // Lets the host tell the owner about the loss. TakeSentryGunFromMaster removes it again, so
    // that a pickup is not reported as a destruction.
    unit->Health()->OnDead().AddListener(*this, [this](Tarvex::Health& h, int, Weapon::DamageType, float) {
        HandleSentryDestroy(h);
    });
    if (auto* hit = sentry->GetComponent<HitVFX>()) hit->SetOriginalSpriteColor(Engine::Color{1, 1, 1, 1});
    if (auto* gun = sentry->GetComponent<MachineCharacterController>()) {
        gun->SetAttackDistance(15);
        gun->SetPredelayTimeToAttack(0.5f);
        // A unit without a weapon in hand gets its built-in one generated, so the penetration and
        // damage have something to go on.
        if (WeaponBase* w = gun->CurrentWeapon() ? gun->CurrentWeapon() : gun->GenerateEmbeddedWeapon()) {
            w->SetPenetration(f.penetration);
            w->m_Damage = f.damage;
            w->ResetFireLock();
        }
    }
    m_SentryGun = unit;
    // A repair routine left from the previous sentry is stopped, so one routine at a time belongs
    // to this soldier.
    if (m_CoRepairSentry) StopRoutine(m_CoRepairSentry);
    m_CoRepairSentry = StartRoutine(CoRepairSentry(unit));
    Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kSentryRequest, true});
    // The owner cannot pick the sentry up until this ID has been turned into its own handle, so
    // the message is needed even though the request was already answered.
    Net::Call(*this, "SetCreatedSentryGunOwner", Net::Target::Owner, {Net::ViewId(*sentry)});
}

// Heals the sentry once a second until it or its deployer dies. It holds a handle and not a plain
// pointer because the sentry can disappear during a wait, and the handle then reads as empty. If
// the perk is no longer published, the level stays 0 and the repair amounts to nothing.
Engine::Routine PlayerController::CoRepairSentry(Engine::Handle<BaseCharacterController> sentry) {
    // The sentry is repaired by its deployer's published level.
    int level = 0, tier = 0;
    PublishedPerk(static_cast<int>(PerkType::Technician), level, tier);
    while (true) {
        if (Dead() || !sentry.Get()) break;
        Tarvex::Health* h = sentry->Health();
        if (!h || h->Dead()) break;
        if (h->Value() < h->MaxValue())
            h->Heal(Net::ViewId(sentry->GetGameObject()), GameSettings::PerkTechnicianSentryRepairBonusValue * level,
                    static_cast<std::uint8_t>(HealthHealType::Regeneration));
        co_await Engine::WaitForSeconds(1);
    }
    m_CoRepairSentry = {};
}

void PlayerController::SetCreatedSentryGunOwner(int sentryGunViewID) {
    Engine::GameObject* o = Net::FindObject(sentryGunViewID);
    // Becomes null when the object is not known on this device; HandleSentryGun and TakeSentryGun
    // both accept that.
    m_SentryGun = o ? o->GetComponent<BaseCharacterController>() : nullptr;
}

void PlayerController::TakeSentryGun() {
    BaseCharacterController* sentry = m_SentryGun.Get();
    if (!m_SentryDeployed || !sentry) return;
    // Read before the host is asked: when this device is the host, the call below clears the
    // handle, and the health could no longer be read in HandleSentryPick.
    m_SentryGunPreviousHP = sentry->Health() ? sentry->Health()->Value() : 0;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupWeaponSound());
    Net::Call(*this, "TakeSentryGunFromMaster", Net::Target::Host, {Net::ViewId(sentry->GetGameObject())});
    HandleSentryPick();
}

void PlayerController::HandleSentryPick() {
    m_SentryDeployed = false;
    if (BaseCharacterController* sentry = m_SentryGun.Get(); sentry && sentry->Health())
        m_SentryGunPreviousHP = sentry->Health()->Value();
    // On the host the routine is ended by TakeSentryGunFromMaster, so it is left alone here.
    if (m_CoRepairSentry && !Net::IsHost()) StopRoutine(m_CoRepairSentry), m_CoRepairSentry = {};
    LockSentry(2);
}

void PlayerController::TakeSentryGunFromMaster(int sentryGunViewID) {
    if (!Net::IsHost()) return;
    BaseCharacterController* sentry = m_SentryGun.Get();
    // Only this soldier's own sentry.
    if (!sentry || Net::ViewId(sentry->GetGameObject()) != sentryGunViewID) return;
    // Taken off before the object goes, so that a pickup cannot run HandleSentryDestroy, which
    // would reset the stored health and start the longer lock.
    if (sentry->Health()) sentry->Health()->OnDead().RemoveAllListeners();
    // The weapon is a network object of its own and is destroyed separately, before the unit that
    // holds it.
    if (WeaponBase* w = sentry->CurrentWeapon()) Net::Destroy(&w->GetGameObject());
    if (InGameUnitManager* units = InGameUnitManager::Instance()) std::erase(units->SpawnedAllies(), sentry);
    if (m_CoRepairSentry) StopRoutine(m_CoRepairSentry), m_CoRepairSentry = {};
    // The handle is emptied first, while the local pointer still leads to the object for the
    // destroy call.
    m_SentryGun = nullptr;
    Net::Destroy(&sentry->GetGameObject());
}

// Runs on the host, where the listener was added; the rewards and the lock belong to the owner, so
// they follow in a call to its device.
void PlayerController::HandleSentryDestroy(Tarvex::Health& health) {
    health.OnDead().RemoveAllListeners();
    m_SentryGun = nullptr;
    Net::Call(*this, "HandleSentryDestroyToOwner", Net::Target::Owner);
}

void PlayerController::HandleSentryDestroyToOwner() {
    if (GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == PerkType::Technician &&
        GlobalData::ActivePerk->HasPrivilege()) {
        if (Tarvex::Health* h = Health())
            h->Heal(ViewId(), GameSettings::PrivilegeTechnicianHealthHealOnSentryDead,
                    static_cast<std::uint8_t>(HealthHealType::PrivilegePartnersInWar));
        if (Tarvex::Armor* a = Armor())
            a->Repair(ViewId(), GameSettings::PrivilegeTechnicianArmorRepairOnSentryDead,
                      static_cast<std::uint8_t>(ArmorRepairType::PrivilegePartnersInWar));
    }
    m_SentryDeployed = false;
    // Zero makes the next deployment start with full health. A pickup stores the remaining health
    // instead, and its lock is 2 seconds against 5 here.
    m_SentryGunPreviousHP = 0;
    if (m_CoRepairSentry && !Net::IsHost()) StopRoutine(m_CoRepairSentry), m_CoRepairSentry = {};
    LockSentry(5);
}

// The privilege scales the time before the routine starts, so the displayed cooldown and the real
// lock agree. A running lock is replaced, not extended.
void PlayerController::LockSentry(float time) {
    if (GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == PerkType::Technician &&
        GlobalData::ActivePerk->HasPrivilege())
        time *= GameSettings::PrivilegeTechnicianSentryRedeployTimeBonus;
    if (m_CoLockSentry) StopRoutine(m_CoLockSentry);
    m_CoLockSentry = StartRoutine(CoLockSentry(time));
}

Engine::Routine PlayerController::CoLockSentry(float time) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->DisplayPerkAbilityCooltime(time);
    m_SentryDeployLock = true;
    co_await Engine::WaitForSeconds(time);
    m_SentryDeployLock = false;
    m_CoLockSentry = {};
}

// Changes the fields in place, so it has to run once on fresh values: a second call would add the
// extra boxes again and shorten the already shortened times.
void PlayerController::UpdateSupportFeatures() {
    if (!GlobalData::ActivePerk || GlobalData::ActivePerk->perkType != PerkType::Support) return;
    const float level = static_cast<float>(GlobalData::ActivePerk->level);
    // Rounded to the nearest whole box: a bonus of 1.5 gives 2 more. DeployAmmoBox rounds the same
    // way, and the two must stay equal or the host would refuse boxes the player still sees.
    m_MaxSupportAmmoBoxHave += static_cast<int>(std::lround(GameSettings::PerkSupportAmmoBoxBonusValue * level));
    m_SupportAmmoBoxHave = m_MaxSupportAmmoBoxHave;
    m_DeployCooltime -= m_DeployCooltime * GameSettings::PerkSupportAmmoBoxRedeployTimeBonusValue * level;
    m_AmmoBoxReplenishTime -= m_AmmoBoxReplenishTime * GameSettings::PerkSupportAmmoBoxReflenishTimeBonusValue * level;
}

void PlayerController::HandleSupportAmmoBox() {
    if (m_AmmoBoxDeployLock || m_SupportAmmoBoxHave <= 0) return;
    // Spent before asking: a host on this device answers at once.
    --m_SupportAmmoBoxHave;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetPerkAbilityButtonCount(m_SupportAmmoBoxHave);
    LockDeploy(m_DeployCooltime);
    const int serial = ++m_RequestSerial;
    m_PendingRequests[serial] = kAmmoBoxRequest;
    StartRoutine(CoAwaitDeviceAnswer(kAmmoBoxRequest, serial));
    Net::Call(*this, "DeployAmmoBox", Net::Target::Host, {ViewId()});
    // Each deployment starts its own refill, so boxes placed at different moments come back at
    // different moments.
    StartRoutine(CoReplenishAmmoBox(m_AmmoBoxReplenishTime));
}

void PlayerController::LockDeploy(float time) {
    if (m_CoLockAmmoDeploy) StopRoutine(m_CoLockAmmoDeploy);
    m_CoLockAmmoDeploy = StartRoutine(CoLockAmmoDeploy(time));
}

Engine::Routine PlayerController::CoLockAmmoDeploy(float time) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->DisplayPerkAbilityCooltime(time);
    m_AmmoBoxDeployLock = true;
    co_await Engine::WaitForSeconds(time);
    m_AmmoBoxDeployLock = false;
    m_CoLockAmmoDeploy = {};
}

Engine::Routine PlayerController::CoReplenishAmmoBox(float time) {
    co_await Engine::WaitForSeconds(time);
    // Limited because GiveBack may already have returned the same box after a refusal.
    m_SupportAmmoBoxHave = std::min(m_SupportAmmoBoxHave + 1, m_MaxSupportAmmoBoxHave);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetPerkAbilityButtonCount(m_SupportAmmoBoxHave);
}

// Checks the published perk and the host's own count, so the owner's displayed number has no say
// in whether a box appears.
void PlayerController::DeployAmmoBox(int deployerViewID) {
    if (!Net::IsHost()) return;
    int level = 0, tier = 0;
    auto refuse = [&](const char* why) {
        Engine::Log::Warning(Engine::Str("DeployAmmoBox refused: ", why));
        Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kAmmoBoxRequest, false});
    };
    if (deployerViewID != ViewId()) return refuse("not this soldier");
    if (!PublishedPerk(static_cast<int>(PerkType::Support), level, tier)) return refuse("not a Support");
    // The host keeps its own count and return timers per soldier.
    const int max = 3 + static_cast<int>(std::lround(GameSettings::PerkSupportAmmoBoxBonusValue * level));
    if (m_HostAmmoBoxesOut >= max) return refuse("no box left");
    const Engine::Vector3 at = m_ShootPoint ? m_ShootPoint->Position() : GetTransform().Position();
    Engine::GameObject* box = Net::Instantiate("SupportAmmoBox", at, Engine::Quaternion::Identity());
    if (!box) return refuse("no box object");
    // Counted after the box exists, so a failed spawn takes nothing from the allowance.
    ++m_HostAmmoBoxesOut;
    // Forty seconds less the level's share: with a bonus of 0.02, level 10 gives 32.
    const float back = 40 - 40 * GameSettings::PerkSupportAmmoBoxReflenishTimeBonusValue * static_cast<float>(level);
    // The soldier and the wait are passed as parameters and not captured: a coroutine keeps copies
    // of its parameters, but captures live in the lambda object, which is gone by the time the
    // wait ends.
    StartRoutine([](PlayerController* self, float wait) -> Engine::Routine {
        co_await Engine::WaitForSeconds(wait);
        self->m_HostAmmoBoxesOut = std::max(0, self->m_HostAmmoBoxesOut - 1);
    }(this, back));
    if (auto* supply = box->GetComponent<SupportAmmoBox>()) supply->SetDeployerViewID(deployerViewID);
    if (auto* body = box->GetComponent<Engine::Rigidbody2D>()) {
        const Engine::Vector3 x = m_ShootPoint ? m_ShootPoint->Right() : Engine::Vector3{1, 0, 0};
        const float len = std::hypot(x.x, x.y);
        // The random strength makes boxes land at different distances. Dividing by the length
        // keeps the shoot point's scale out of it, and a zero direction leaves the box without a
        // push.
        const float s = Engine::Random::Range(4.0f, 7.0f);
        if (len > 0) body->AddForce({x.x / len * s, x.y / len * s}, Engine::ForceMode2D::Impulse);
    }
    Net::Call(*this, "AnswerDeviceRequest", Net::Target::Owner, {kAmmoBoxRequest, true});
}

}  // namespace Tarvex
