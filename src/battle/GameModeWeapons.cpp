#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "battle/CharacterUI.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

Equipment GameModeBase::GetPrimaryWeapon() {
    if (!GlobalData::ActivePerk || !PlayerDataManager::SavedData().HasPerkEquipment(GlobalData::ActivePerk->perkType))
        return Equipment::None;
    return PlayerDataManager::SavedData().GetPerkWeaponEquipment(GlobalData::ActivePerk->perkType).primaryWeapon;
}

Equipment GameModeBase::GetSecondaryWeapon() {
    if (!GlobalData::ActivePerk || !PlayerDataManager::SavedData().HasPerkEquipment(GlobalData::ActivePerk->perkType))
        return Equipment::None;
    return PlayerDataManager::SavedData().GetPerkWeaponEquipment(GlobalData::ActivePerk->perkType).secondaryWeapon;
}

WeaponBase* GameModeBase::CreateWeapon(Equipment equipment) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) return nullptr;
    std::string pool = equipment == Equipment::None ? std::string() : pools->GetWeaponPoolName(equipment);
    if (pool.empty()) {
        Engine::Log::Error(Engine::Str("No weapon template for ", Engine::EnumName(equipment), "; the soldier gets ",
                                       Engine::EnumName(Equipment::Weapon_M1911), "."));
        pool = pools->GetWeaponPoolName(Equipment::Weapon_M1911);
    }
    Engine::GameObject* o = nullptr;
    if (!pool.empty()) {
        o = Net::Instantiate(pool, {}, Engine::Quaternion::Identity());
        // A weapon template without a network view stays on this device.
        if (!o) o = pools->Get(pool, {}, Engine::Quaternion::Identity());
    }
    WeaponBase* weapon = o ? o->GetComponent<WeaponBase>() : nullptr;
    if (weapon) weapon->m_DestroyOnThrow = false;
    return weapon;
}

void GameModeBase::SwitchWeapon(WeaponBase* weapon) {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || !weapon) return;
    WeaponBase* old = soldier->CurrentWeapon();
    soldier->PickupWeapon(weapon);
    if (old && old != weapon) Net::Destroy(&old->GetGameObject());
}

void GameModeBase::SetupWeapons() {
    OnBeforeSetupWeapons();
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    if (WeaponBase* primary = CreateWeapon(GetPrimaryWeapon())) {
        primary->ForceInitialize();
        primary->SetOwner(&soldier->GetGameObject());
        OnPrimaryWeaponCreated(primary);
        SwitchWeapon(primary);
        if (CharacterUI* ui = soldier->CharacterUI()) ui->SetAmmoText(*primary, AmmoTextFormat::All);
    }
    // A set-up while an alternate weapon exists replaces it.
    if (WeaponBase* old = soldier->AltWeapon()) {
        soldier->SetAltWeapon(nullptr);
        Net::Destroy(&old->GetGameObject());
    }
    if (WeaponBase* secondary = CreateWeapon(GetSecondaryWeapon())) {
        secondary->ForceInitialize();
        secondary->SetOwner(&soldier->GetGameObject());
        if (static_cast<int>(secondary->WeaponType()) > 2)
            secondary->SetCurrentAmmo(static_cast<int>(secondary->CurrentAmmo() * 0.5f));
        OnSecondaryWeaponCreated(secondary);
        soldier->SetAltWeapon(secondary);
        soldier->BroadcastAltWeapon();
    }
}

void GameModeBase::ApplyAmmoBonus(WeaponBase* weapon) {
    if (!weapon) return;
    using G = GameSettings;
    const int a = weapon->CurrentAmmo();
    int bonus = 0;
    auto term = [&](float factor) { bonus += static_cast<int>(factor * static_cast<float>(a)); };
    if (InGameManager* m = InGameManager::Instance(); m && m->HasAbility(AbilityType::ExtraAmmo)) term(G::AbilityExtraAmmoBonusValue);
    const PerkType perk = GlobalData::ActivePerk ? GlobalData::ActivePerk->perkType : PerkType::Gunslinger;
    if (GlobalData::ActivePerk && PlayerDataManager::SavedData().HasPerkEquipment(perk)) {
        const PerkEquipment& e = PlayerDataManager::SavedData().GetPerkEquipment(perk);
        if (e.CharacterGadget1 == Equipment::CharacterGadget_ExtraAmmo1) term(G::CharacterGadgetExtraAmmoBonusValue);
        if (e.CharacterGadget2 == Equipment::CharacterGadget_ExtraAmmo2) term(G::CharacterGadgetExtraAmmoBonusValue);
        if (perk == PerkType::Support) term(G::PerkSupportExtraAmmoBonusValue);
        else if (perk == PerkType::Gunslinger && static_cast<int>(weapon->WeaponType()) <= 2) term(G::PerkGunslingerAmmoBonusValue);
    }
    if (PlayerController* soldier = PlayerController::Instance(); soldier && soldier->AltWeapon() == weapon)
        term(0.05f * static_cast<float>(PlayerDataManager::SavedData().GetSkillLevel(Skill::BackupAmmo)));
    weapon->SetCurrentAmmo(a + bonus);
}

}  // namespace Tarvex
