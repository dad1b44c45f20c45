/*
 * Lets the device's own living soldier collect items by coming near them. ItemBase::Update
 * measures the distance and calls OnPickup, where each kind applies its effect and answers whether
 * it was taken. A taken item is marked destroyed, which stops further updates from acting on it,
 * and goes back to the pool. Effects on health and armour carry the soldier's view id, and rewards
 * that last beyond the item are kept in InGameManager.
 */
#include "battle/ItemBase.h"

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "profile/PerkData.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// Meant for the body of an ENGINE_REGISTER block, since it relies on the name c defined there.
#define TARVEX_ITEM_FIELDS(T)                                 \
    c.Field("m_ItemName", &T::m_ItemName);                    \
    c.Field("m_PickupDistance", &T::m_PickupDistance);        \
    c.Field("m_AutoDestroy", &T::m_AutoDestroy);              \
    c.Field("m_DestroyTime", &T::m_DestroyTime);

ENGINE_REGISTER(ItemBase, Engine::Component) { TARVEX_ITEM_FIELDS(ItemBase) }
ENGINE_REGISTER(ItemAmmo, ItemBase) {}
ENGINE_REGISTER(ItemArmor, ItemBase) { c.Field("m_Amount", &ItemArmor::m_Amount); }
ENGINE_REGISTER(ItemCash, ItemBase) {}
ENGINE_REGISTER(ItemFullMedikit, ItemBase) {}
ENGINE_REGISTER(ItemGrenade, ItemBase) { c.Field("m_GrenadeType", &ItemGrenade::m_GrenadeType); }
ENGINE_REGISTER(ItemMedikit, ItemBase) { c.Field("m_Amount", &ItemMedikit::m_Amount); }

namespace {

float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Takes the getter instead of the clip, so the clip is read only after the audio manager is known
// to exist; without one there is no sound.
void PlayOneShot(const AudioManager::ClipPtr& (AudioManager::*clip)() const) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot((audio->*clip)());
}

bool IsJuggernaut() { return GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == PerkType::Juggernaut; }

void AddPerkBonusEXP(int amount) {
    if (InGameManager* m = InGameManager::Instance()) m->SetPerkBonusEXP(m->PerkBonusEXP() + amount);
}

// Level 0 without a manager makes the skill bonuses below add nothing.
int SkillLevel(Skill skill) {
    InGameManager* m = InGameManager::Instance();
    return m ? m->SkillLevelOf(skill) : 0;
}

}  // namespace

// Harder settings give less. A medikit of 25 yields 37.5 on Easy, 12.5 on Hard, 6.25 on Extreme
// and 3.125 on Nightmare; any other difficulty leaves it at 25.
float ItemBase::DifficultyFactor() {
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy: return 1.5f;
        case Difficulty::Hard: return 0.5f;
        case Difficulty::Extreme: return 0.25f;
        case Difficulty::Nightmare: return 0.125f;
        default: return 1;
    }
}

void ItemBase::OnPooledObjectBeforeActive() {
    // The object is reused, so the flag from its last pickup must be cleared or Update would
    // ignore it for its whole new life.
    m_Destroyed = false;
    if (m_AutoDestroy)
        if (InGamePoolManager* pool = InGamePoolManager::Instance()) pool->Return(&GetGameObject(), m_DestroyTime);
}

void ItemBase::Update() {
    PlayerController* soldier = PlayerController::Instance();
    if (m_Destroyed || !soldier || soldier->Dead()) return;
    if (Distance2D(soldier->GetTransform().Position(), GetTransform().Position()) > m_PickupDistance) return;
    const bool taken = OnPickup(*soldier);
    // Raised before the item returns to its pool, while listeners can still read it as it lay.
    soldier->OnItemPickup().Invoke(*this);
    if (!taken) return;
    // Set before the return, so this life of the item can't be collected twice.
    m_Destroyed = true;
    if (InGamePoolManager* pool = InGamePoolManager::Instance()) pool->Return(&GetGameObject());
    else GetGameObject().SetActive(false);
}

bool ItemBase::OnPickup(PlayerController&) { return true; }

bool ItemAmmo::OnPickup(PlayerController& soldier) {
    const int self = Net::ViewId(soldier.GetGameObject());
    WeaponBase* current = soldier.CurrentWeapon();
    if (current) current->GiveAmmo(-1, AmmoGiveType::AmmoBox);
    if (WeaponBase* alt = soldier.AltWeapon()) alt->GiveAmmo(-1, AmmoGiveType::AmmoBox);
    // The alternate weapon is refilled as well, but only the one in hand has its figures written
    // to the soldier's display.
    if (current)
        if (auto* ui = soldier.GetGameObject().GetComponent<CharacterUI>()) ui->SetAmmoText(*current, AmmoTextFormat::All);
    PlayOneShot(&AudioManager::PickupAmmoSound);
    // The skill level is also the repair amount: level 3 asks for 3 points, and level 0 skips the
    // armour altogether.
    const int collector = SkillLevel(Skill::ArmorCollector);
    if (collector >= 1)
        if (Armor* armor = soldier.GetGameObject().GetComponent<Armor>())
            armor->Repair(self, static_cast<float>(collector), static_cast<std::uint8_t>(ArmorRepairType::SkillArmorCollector));
    return true;
}

bool ItemArmor::OnPickup(PlayerController& soldier) {
    // Difficulty scales the amount first, then each plate level adds 5 percent of that. On Hard,
    // 100 becomes 50, and level 2 adds 5 for a repair of 55.
    const float a = m_Amount * DifficultyFactor();
    if (IsJuggernaut()) AddPerkBonusEXP(2);
    if (Armor* armor = soldier.GetGameObject().GetComponent<Armor>())
        armor->Repair(Net::ViewId(soldier.GetGameObject()), a + a * SkillLevel(Skill::ArmorPlate) * 0.05f,
                      static_cast<std::uint8_t>(ArmorRepairType::ItemPickup));
    PlayOneShot(&AudioManager::PickupArmorSound);
    return true;
}

bool ItemCash::OnPickup(PlayerController&) {
    // Counts pickups, not money: each adds 1, while the floating text shows the amount a single
    // pickup is worth.
    if (InGameManager* m = InGameManager::Instance()) m->SetCollectedCash(m->CollectedCash() + 1);
    PlayOneShot(&AudioManager::PickupCashSound);
    VFXGenerator::CreateCashText(GameSettings::ItemCashAmount, GetTransform().Position());
    return true;
}

bool ItemFullMedikit::OnPickup(PlayerController& soldier) {
    // Asks for the soldier's whole maximum, so the difficulty factor plays no part here.
    if (Health* health = soldier.GetGameObject().GetComponent<Health>())
        health->Heal(Net::ViewId(soldier.GetGameObject()), health->MaxValue(),
                     static_cast<std::uint8_t>(HealthHealType::ItemPickup));
    if (IsJuggernaut()) AddPerkBonusEXP(2);
    PlayOneShot(&AudioManager::PickupMedikitSound);
    return true;
}

bool ItemGrenade::OnPickup(PlayerController& soldier) {
    // A refusal leaves the item lying for later. With a maximum of 3, a soldier holding 2 takes it
    // and one holding 3 does not.
    if (static_cast<int>(soldier.Grenades().size()) >= soldier.m_MaxGrenades) return false;
    soldier.AddGrenade(m_GrenadeType);
    PlayOneShot(&AudioManager::PickupGrenadeSound);
    return true;
}

bool ItemMedikit::OnPickup(PlayerController& soldier) {
    // Scaled by difficulty like armour, but with no skill bonus on top.
    const float a = m_Amount * DifficultyFactor();
    if (IsJuggernaut()) AddPerkBonusEXP(2);
    if (Health* health = soldier.GetGameObject().GetComponent<Health>())
        health->Heal(Net::ViewId(soldier.GetGameObject()), a, static_cast<std::uint8_t>(HealthHealType::ItemPickup));
    PlayOneShot(&AudioManager::PickupMedikitSound);
    return true;
}

}  // namespace Tarvex
