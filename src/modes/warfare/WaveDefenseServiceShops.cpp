/*
 * Gives the wave defence shops their prices, labels, conditions and effects. CanInteract says
 * whether a purchase makes sense, GetShopText words the offer, and Interact carries it out, with
 * m_Cost as the price. Ammunition and healing act on this device's player and grow dearer with
 * use, while the construction level is left for the host to raise. The weapon stall opens a panel
 * with its sorted stock. Weapon upgrades take effect on the buyer's device first and are then
 * reported to the host by a guest, with price and damage both worked out from one table of levels
 * keyed by view id.
 */
#include "modes/warfare/WaveDefenseServiceShops.h"

#include <algorithm>

#include "app/GlobalData.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "modes/warfare/WaveDefenseModeBase.h"
#include "modes/warfare/WeaponShopManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

void from_json(const Engine::Json& j, WeaponShopItem& item) {
    const std::string name = j.value("Weapon", std::string{});
    const auto weapon = Engine::EnumParse<Equipment>(name);
    if (!weapon) Engine::Log::Error(Engine::Str("WaveDefenseWeaponShop: unknown weapon \"", name, "\" on sale."));
    // An unknown name still yields an item, with None as its weapon, so one bad entry does not
    // stop the rest of the list from loading.
    item.Weapon = weapon.value_or(Equipment::None);
    // A negative price counts as 0, since it would otherwise pay the buyer.
    item.Cost = std::max(0, j.value("Cost", 0));
}

ENGINE_REGISTER(WaveDefenseAmmoShop, WaveDefenseShopBase) {}
ENGINE_REGISTER(WaveDefenseHealShop, WaveDefenseShopBase) {}
ENGINE_REGISTER(WaveDefenseConstructionLevelIncreaseShop, WaveDefenseShopBase) {}
ENGINE_REGISTER(WaveDefenseWeaponShop, WaveDefenseShopBase) {
    c.Field("m_AvailableWeapons", &WaveDefenseWeaponShop::m_AvailableWeapons);
}
ENGINE_REGISTER(WaveDefenseWeaponUpgradeShop, WaveDefenseShopBase) {}

namespace {

const I18N::LanguageSchemeWaveDefenseShop& Texts() { return I18N::LanguageManager::Data().waveDefenseShop; }

std::string PricedText(const std::string& what, int cost) {
    return TextFormat::Format("{0} <color=#008EFF>({1} DP)</color>", {what, cost});
}

}  // namespace

// ---- ammunition ----

void WaveDefenseAmmoShop::Start() { m_Cost = 10; }

// Refuses only when neither weapon can take ammunition. A missing weapon counts as full, so 30 of
// 30 in hand and 5 of 10 in the other still allows the purchase. Without a player the refusal
// carries no reason text.
bool WaveDefenseAmmoShop::CanInteract(std::string& reason) {
    reason.clear();
    const PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return false;
    const WeaponBase* held = soldier->CurrentWeapon();
    const WeaponBase* alt = soldier->AltWeapon();
    const bool heldFull = !held || held->CurrentAmmo() >= held->MaxAmmo();
    const bool altFull = !alt || alt->CurrentAmmo() >= alt->MaxAmmo();
    if (heldFull && altFull) {
        reason = Texts().fullAmmo;
        return false;
    }
    return true;
}

void WaveDefenseAmmoShop::Interact() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PickupAmmoSound());
    if (PlayerController* soldier = PlayerController::Instance()) {
        // Each weapon is tested again because CanInteract passes when just one of them is short.
        // The ammunition text is refreshed for the held weapon alone.
        if (WeaponBase* held = soldier->CurrentWeapon(); held && held->CurrentAmmo() < held->MaxAmmo()) {
            held->SetCurrentAmmo(held->MaxAmmo());
            if (CharacterUI* ui = soldier->CharacterUI()) ui->SetAmmoText(*held, AmmoTextFormat::All);
        }
        if (WeaponBase* alt = soldier->AltWeapon(); alt && alt->CurrentAmmo() < alt->MaxAmmo())
            alt->SetCurrentAmmo(alt->MaxAmmo());
    }
    // The price climbs by one per use: 10 for the first refill, 11 for the second, 12 for the
    // third.
    m_Cost += 1;
}

std::string WaveDefenseAmmoShop::GetShopText() { return PricedText(Texts().ammo, m_Cost); }

// ---- healing ----

void WaveDefenseHealShop::Start() { m_Cost = 20; }

bool WaveDefenseHealShop::CanInteract(std::string& reason) {
    reason.clear();
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || !soldier->Health()) return false;
    const Armor* armor = soldier->GetGameObject().GetComponent<Armor>();
    // Both bars must be full to refuse; a player without an Armor component is judged on health
    // alone.
    if (soldier->Health()->FullHealth() && (!armor || armor->Value() >= armor->MaxValue())) {
        reason = Texts().fullHealthAndArmor;
        return false;
    }
    return true;
}

void WaveDefenseHealShop::Interact() {
    if (AudioManager* audio = AudioManager::Instance()) {
        AudioManager::PlaySoundOneShot(audio->PickupMedikitSound());
        AudioManager::PlaySoundOneShot(audio->PickupArmorSound());
    }
    if (PlayerController* soldier = PlayerController::Instance()) {
        const int me = Net::ViewId(soldier->GetGameObject());
        // Asks for the whole maximum, not the missing part, so the amount covers any loss. The
        // player's own view id is passed as the source, here and for the armor.
        if (Tarvex::Health* health = soldier->Health()) health->Heal(me, health->MaxValue(), 0);
        if (Armor* armor = soldier->GetGameObject().GetComponent<Armor>()) armor->Repair(me, armor->MaxValue(), 0);
    }
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->ShowHealImpact();
        ui->ShowArmorRepairImpact();
    }
    m_Cost += m_IncreasingCostPerUse;
}

std::string WaveDefenseHealShop::GetShopText() { return PricedText(Texts().heal, m_Cost); }

// ---- construction level ----

int WaveDefenseConstructionLevelIncreaseShop::CalculateCost() {
    // Linear in the current maximum: at the default of 3 the price is one m_BasicCost, at 4 it is
    // two, at 5 three.
    return (WaveDefenseModeBase::MaxConstructionLevel() - 2) * m_BasicCost;
}

void WaveDefenseConstructionLevelIncreaseShop::Start() {
    // This stall stands only in games of infinite length; otherwise it removes its whole object
    // and leaves the price unset.
    if (GlobalData::GameLength != GameLength::Infinite) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    m_Cost = CalculateCost();
}

// The maximum is the host's, raised on every device by its word.
void WaveDefenseConstructionLevelIncreaseShop::Update() {
    // Recomputed on every update because a purchase on another device can raise the maximum, and
    // with it the price, at any moment.
    m_Cost = CalculateCost();
    UpdateLabel();
}

void WaveDefenseConstructionLevelIncreaseShop::Interact() {
    WaveDefenseModeBase* mode = Mode();
    if (!mode) return;
    // The host raises the one maximum every site is built to.
    mode->AddPendingPayment(m_Cost);
    // The payment is noted as pending before this branch because the host runs the request at
    // once, and a refund gives back no more than is pending. The maximum is not touched here, so
    // the label changes only once the host's decision arrives.
    if (Net::IsHost()) {
        mode->RaiseConstructionLevelFromBuyer(m_Cost);
    } else {
        Net::Call(*mode, "RaiseConstructionLevelFromBuyer", Net::Target::Host, {std::int32_t{m_Cost}});
    }
}

std::string WaveDefenseConstructionLevelIncreaseShop::GetShopText() {
    return TextFormat::Format("{0} ({1})", {Texts().IncreaseConstructionMaxLevel, m_Cost});
}

// ---- weapons ----

void WaveDefenseWeaponShop::Start() {
    // Opening the panel costs nothing; the items carry their own prices.
    m_Cost = 0;
    // Sorted once, cheapest first, so every opening hands the panel the same order.
    std::sort(m_AvailableWeapons.begin(), m_AvailableWeapons.end(),
              [](const WeaponShopItem& a, const WeaponShopItem& b) { return a.Cost < b.Cost; });
}

void WaveDefenseWeaponShop::Interact() {
    if (WeaponShopManager* panel = WeaponShopManager::Instance()) panel->Open(m_AvailableWeapons);
}

std::string WaveDefenseWeaponShop::GetShopText() { return Texts().openShop; }

// ---- weapon upgrades ----

const std::map<Equipment, int>& WaveDefenseWeaponUpgradeShop::WeaponUpgradeCosts() {
    using E = Equipment;
    // The price of the first upgrade for each weapon, built on the first call and then shared. A
    // weapon absent from this table cannot be upgraded at all, as CanUpgrade tests by presence.
    static const std::map<Equipment, int> costs{
        {E::Weapon_Glock17, 20},     {E::Weapon_M45A1, 30},       {E::Weapon_MP443, 50},     {E::Weapon_CZ75, 60},
        {E::Weapon_DesertEagle, 125}, {E::Weapon_PX4, 150},       {E::Weapon_MP412, 50},     {E::Weapon_ColtPython, 75},
        {E::Weapon_M500, 300},       {E::Weapon_MP5, 100},        {E::Weapon_Mac10, 120},    {E::Weapon_MP7, 150},
        {E::Weapon_P90, 175},        {E::Weapon_PP2000, 225},     {E::Weapon_UMP45, 300},    {E::Weapon_KrissVector, 400},
        {E::Weapon_SuperShorty, 100}, {E::Weapon_Spas12, 125},    {E::Weapon_BeneliM4, 150}, {E::Weapon_USAS12, 300},
        {E::Weapon_AKS74U, 200},     {E::Weapon_MK18, 250},       {E::Weapon_AK47, 275},     {E::Weapon_Famas, 300},
        {E::Weapon_HK416, 400},      {E::Weapon_Mini14, 200},     {E::Weapon_RFB, 300},      {E::Weapon_SL8, 400},
        {E::Weapon_M249, 175},       {E::Weapon_MG4, 200},        {E::Weapon_Negev, 300},
    };
    return costs;
}

void WaveDefenseWeaponUpgradeShop::Start() {
    if (GlobalData::GameLength != GameLength::Infinite) Engine::Destroy(&GetGameObject());
}

bool WaveDefenseWeaponUpgradeShop::CanUpgrade(const WeaponBase* weapon) {
    return weapon && WeaponUpgradeCosts().count(weapon->EquipmentType()) > 0;
}

// Finds or creates the entry of a weapon, after dropping stale ones. The pointer stays valid until
// that entry is erased, which a later call may do, so callers use it at once and do not keep it.
WaveDefenseWeaponUpgradeShop::Entry* WaveDefenseWeaponUpgradeShop::Track(WeaponBase& weapon) {
    // Weapons that went (destroyed or back in their pool) leave the table.
    for (auto it = m_Levels.begin(); it != m_Levels.end();) {
        Engine::GameObject* o = Net::FindObject(it->first);
        if (!o || !o->ActiveInHierarchy()) it = m_Levels.erase(it);
        else ++it;
    }
    const int id = Net::ViewId(weapon.GetGameObject());
    // Entries are keyed by view id, so a weapon without one cannot be told apart and gets no
    // entry.
    if (id == 0) return nullptr;
    // An existing entry is left as it is: the base damage is the value read when tracking began,
    // not the upgraded one. Upgrades therefore never compound.
    auto [it, added] = m_Levels.try_emplace(id, Entry{0, weapon.Damage()});
    return &it->second;
}

// A pure lookup that neither adds nor prunes; an untracked weapon reads as level 0.
int WaveDefenseWeaponUpgradeShop::LevelOf(const WeaponBase& weapon) const {
    const auto it = m_Levels.find(Net::ViewId(weapon.GetGameObject()));
    return it == m_Levels.end() ? 0 : it->second.level;
}

// Undoes one level and recomputes the damage from the stored base, which avoids the rounding drift
// of subtracting a step. At level 0, or for an untracked weapon, nothing happens.
void WaveDefenseWeaponUpgradeShop::TakeBack(WeaponBase& weapon) {
    const auto it = m_Levels.find(Net::ViewId(weapon.GetGameObject()));
    if (it == m_Levels.end() || it->second.level < 1) return;
    Entry& entry = it->second;
    --entry.level;
    weapon.SetDamage(entry.baseDamage + entry.baseDamage * static_cast<float>(entry.level) * 0.1f);
}

int WaveDefenseWeaponUpgradeShop::CalculateCost() {
    PlayerController* soldier = PlayerController::Instance();
    WeaponBase* weapon = soldier ? soldier->CurrentWeapon() : nullptr;
    if (!CanUpgrade(weapon)) return 100000;
    Entry* entry = Track(*weapon);
    const int base = WeaponUpgradeCosts().at(weapon->EquipmentType());
    // The base price times the next level: a weapon listed at 275 costs 275, then 550, then 825.
    return base * ((entry ? entry->level : 0) + 1);
}

bool WaveDefenseWeaponUpgradeShop::CanInteract(std::string& reason) {
    reason.clear();
    PlayerController* soldier = PlayerController::Instance();
    if (!CanUpgrade(soldier ? soldier->CurrentWeapon() : nullptr)) {
        reason = Texts().InvalidWeaponToUpgrade;
        return false;
    }
    // The price depends on the weapon in hand and its level, so it is fixed here, before Interact
    // reports m_Cost to the host as the sum paid.
    m_Cost = CalculateCost();
    return true;
}

std::string WaveDefenseWeaponUpgradeShop::GetShopText() {
    PlayerController* soldier = PlayerController::Instance();
    if (!CanUpgrade(soldier ? soldier->CurrentWeapon() : nullptr)) return Texts().InvalidWeaponToUpgrade;
    // Calculates the price afresh, so the label follows a change of weapon without waiting for
    // CanInteract.
    return TextFormat::Format("{0} ({1})", {Texts().UpgradeWeapon, CalculateCost()});
}

void WaveDefenseWeaponUpgradeShop::Interact() {
    PlayerController* soldier = PlayerController::Instance();
    WeaponBase* weapon = soldier ? soldier->CurrentWeapon() : nullptr;
    if (!CanUpgrade(weapon)) return;
    Entry* entry = Track(*weapon);
    if (!entry) return;
    // The level rises first because both the damage and the message to the host use the new one.
    // Each level adds a tenth of the base: 40 at level 3 gives 40 + 40 * 3 * 0.1 = 52.
    ++entry->level;
    weapon->SetDamage(entry->baseDamage + entry->baseDamage * static_cast<float>(entry->level) * 0.1f);
    // A guest's shots are bounded by the host's copy of the weapon: the host follows the upgrade once it has checked it.
    if (!Net::IsHost())
        if (WaveDefenseModeBase* mode = Mode()) {
            // Recorded before the call goes out, so that the host's answer finds a pending payment
            // to settle or refund.
            mode->AddPendingPayment(m_Cost);
            Net::Call(*mode, "SyncWeaponUpgrade", Net::Target::Host,
                      {std::int32_t{Net::ViewId(weapon->GetGameObject())}, std::int32_t{entry->level}, std::int32_t{m_Cost}});
        }
}

}  // namespace Tarvex
