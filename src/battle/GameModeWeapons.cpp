/*
 * Arms the local soldier from the active perk's saved loadout and sets the ammunition it starts
 * with. SetupWeapons drives the path: CreateWeapon makes the primary and the secondary by
 * networked spawn or from the local pool, each is initialised and given its owner, the creation
 * hooks fit the gadgets, and the weapon goes into the hand or the alternate slot.
 * ApplyOpeningAmmoBonus works on the weapons the soldier already holds, so it has to come after
 * that. ApplyPerkWeapons stands apart and only adds candidates to a caller's list.
 */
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
#include "engine/core/SceneManager.h"
#include "profile/EquipmentHelper.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// Null when no perk is active or the save holds no equipment for it; callers then answer with
// Equipment::None or attach nothing. The pointer leads to the saved data's own entry, so it is
// read at once and not kept.
const WeaponEquipment* ActiveWeaponLoadout() {
    if (!GlobalData::ActivePerk || !PlayerDataManager::SavedData().HasPerkEquipment(GlobalData::ActivePerk->perkType))
        return nullptr;
    return &PlayerDataManager::SavedData().GetPerkWeaponEquipment(GlobalData::ActivePerk->perkType);
}

// The loadout's gadgets in slot order (empty slots left out), then one
// synchronisation; outside the menu scene the weapon's own under-barrel
// weapon is made as well.
void AttachGadgets(WeaponBase& weapon, std::initializer_list<Equipment> gadgets) {
    for (Equipment gadget : gadgets)
        if (gadget != Equipment::None) weapon.SetAttachmentByEquipment(gadget, false);
    weapon.SyncAttachments();
    if (Engine::SceneManager::ActiveSceneName() != "Start" && weapon.EmbeddedSubWeapon() != Equipment::None)
        weapon.CreateEmbeddedSubWeapon();
}

}  // namespace

Equipment GameModeBase::GetPrimaryWeapon() {
    const WeaponEquipment* l = ActiveWeaponLoadout();
    return l ? l->primaryWeapon : Equipment::None;
}

Equipment GameModeBase::GetSecondaryWeapon() {
    const WeaponEquipment* l = ActiveWeaponLoadout();
    return l ? l->secondaryWeapon : Equipment::None;
}

// Equipment::None skips the lookup and takes the same fallback as an equipment without a pool.
// With no active perk, for instance, both the primary and the secondary become an M1911. Null
// comes back only when there is no pool manager, no object could be made, or the object has no
// WeaponBase.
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
    // The template's own throw rule stays: a thrown weapon that should go
    // goes, after every respawn too.
    return o ? o->GetComponent<WeaponBase>() : nullptr;
}

void GameModeBase::SwitchWeapon(WeaponBase* weapon) {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || !weapon) return;
    // Read before the pickup, which changes what the soldier holds. The comparison below keeps a
    // weapon that was already in hand from being destroyed.
    WeaponBase* old = soldier->CurrentWeapon();
    soldier->PickupWeapon(weapon);
    // The host carries the removal out (a guest handed the weapon's view to it).
    if (old && old != weapon) old->DestroyImmediate();
}

void GameModeBase::SetupWeapons() {
    // Runs before the check for a soldier, so the hook is called even when there is nobody to arm.
    OnBeforeSetupWeapons();
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    if (WeaponBase* primary = CreateWeapon(GetPrimaryWeapon())) {
        primary->ForceInitialize();
        primary->SetOwner(&soldier->GetGameObject());
        primary->BroadcastOwner(true);
        // The gadgets go on before the switch, so the weapon is complete when it reaches the hand
        // and the ammo text is written from it.
        OnPrimaryWeaponCreated(primary);
        SwitchWeapon(primary);
        if (CharacterUI* ui = soldier->CharacterUI()) ui->SetAmmoText(*primary, AmmoTextFormat::All);
    }
    // A set-up while an alternate weapon exists replaces it.
    if (WeaponBase* old = soldier->AltWeapon()) {
        // The slot is emptied first, so the soldier does not point at a weapon that is being
        // destroyed.
        soldier->SetAltWeapon(nullptr);
        old->DestroyImmediate();
    }
    if (WeaponBase* secondary = CreateWeapon(GetSecondaryWeapon())) {
        secondary->ForceInitialize();
        secondary->SetOwner(&soldier->GetGameObject());
        secondary->BroadcastOwner(false);
        // Types numbered above 2 start with half their ammunition, the fraction dropped: 31 rounds
        // become 15. The test rests on the numeric order of WeaponType, as does the Gunslinger
        // bonus in ApplyAmmoBonus, so renumbering that enum changes both.
        if (static_cast<int>(secondary->WeaponType()) > 2)
            secondary->SetCurrentAmmo(static_cast<int>(secondary->CurrentAmmo() * 0.5f));
        OnSecondaryWeaponCreated(secondary);
        soldier->SetAltWeapon(secondary);
        // The call takes no weapon, so the slot must be filled before it.
        soldier->BroadcastAltWeapon();
    }
}

void GameModeBase::OnPrimaryWeaponCreated(WeaponBase* weapon) { AttachPrimaryWeaponGadgets(weapon); }

void GameModeBase::OnSecondaryWeaponCreated(WeaponBase* weapon) { AttachSecondaryWeaponGadgets(weapon); }

void GameModeBase::AttachPrimaryWeaponGadgets(WeaponBase* weapon) {
    // Without a loadout AttachGadgets is not reached, so no under-barrel weapon is made here
    // either.
    const WeaponEquipment* l = ActiveWeaponLoadout();
    if (!weapon || !l) return;
    AttachGadgets(*weapon, {l->primaryWeaponGadget1, l->primaryWeaponGadget2, l->primaryWeaponGadget3,
                            l->primaryWeaponGadget4});
}

void GameModeBase::AttachSecondaryWeaponGadgets(WeaponBase* weapon) {
    const WeaponEquipment* l = ActiveWeaponLoadout();
    if (!weapon || !l) return;
    AttachGadgets(*weapon, {l->secondaryWeaponGadget1, l->secondaryWeaponGadget2, l->secondaryWeaponGadget3,
                            l->secondaryWeaponGadget4});
}

// Adds to the list without clearing it. The twelve handguns go in for everyone, then the active
// perk's own weapons; a perk without a case below, such as Support or Gunslinger, leaves just the
// handguns.
void GameModeBase::ApplyPerkWeapons(std::vector<Equipment>& list) {
    using E = Equipment;
    for (E handgun : {E::Weapon_M1911, E::Weapon_LugerP08, E::Weapon_M1911_VWAR, E::Weapon_TT33, E::Weapon_C93,
                      E::Weapon_Webley, E::Weapon_ColtM1873, E::Weapon_FiveSeven, E::Weapon_M9Desert, E::Weapon_C96,
                      E::Weapon_P38, E::Weapon_BlackMambaArctic})
        list.push_back(handgun);
    if (!GlobalData::ActivePerk) return;
    std::vector<E> perk;
    switch (GlobalData::ActivePerk->perkType) {
        case PerkType::Rifleman: perk = EquipmentHelper::GetRiflemanWeapons(); break;
        case PerkType::Shotgunner: perk = EquipmentHelper::GetShotgunnerWeapons(); break;
        case PerkType::AssaultRecon: perk = EquipmentHelper::GetAssaultReconWeapons(); break;
        case PerkType::MachineGunner: perk = EquipmentHelper::GetMachineGunnerWeapons(); break;
        case PerkType::Demolition: perk = EquipmentHelper::GetDemolitionWeapons(); break;
        case PerkType::Marksman: perk = EquipmentHelper::GetMarksmanWeapons(); break;
        case PerkType::CombatSniper: perk = EquipmentHelper::GetCombatSniperWeapons(); break;
        case PerkType::Pyromaniac: perk = EquipmentHelper::GetPyromaniacWeapons(); break;
        default: break;
    }
    // Duplicates stay: a weapon listed twice is twice as likely.
    list.insert(list.end(), perk.begin(), perk.end());
}

void GameModeBase::ApplyOpeningAmmoBonus() {
    if (PlayerController* soldier = PlayerController::Instance()) {
        if (WeaponBase* w = soldier->CurrentWeapon()) ApplyAmmoBonus(w);
        if (WeaponBase* w = soldier->AltWeapon()) ApplyAmmoBonus(w);
        // The text is written last because the calls above change the count it shows.
        if (CharacterUI* ui = soldier->CharacterUI(); ui && soldier->CurrentWeapon())
            ui->SetAmmoText(*soldier->CurrentWeapon(), AmmoTextFormat::All);
    }
}

void GameModeBase::ApplyAmmoBonus(WeaponBase* weapon) {
    if (!weapon) return;
    using G = GameSettings;
    // Each bonus is worked out from this one count, so bonuses add up and do not multiply each
    // other. A second call would start from the raised count and add again.
    const int a = weapon->CurrentAmmo();
    int bonus = 0;
    // Each term loses its fraction by itself. With 30 rounds a factor of 0.15 gives 4.5 and adds
    // 4; with 7 rounds a factor of 0.1 gives 0.7 and adds nothing.
    auto term = [&](float factor) { bonus += static_cast<int>(factor * static_cast<float>(a)); };
    if (InGameManager* m = InGameManager::Instance(); m && m->HasAbility(AbilityType::ExtraAmmo)) term(G::AbilityExtraAmmoBonusValue);
    // Gunslinger merely fills the variable when no perk is active; the next test asks for
    // ActivePerk again, so no perk bonus follows from it.
    const PerkType perk = GlobalData::ActivePerk ? GlobalData::ActivePerk->perkType : PerkType::Gunslinger;
    if (GlobalData::ActivePerk && PlayerDataManager::SavedData().HasPerkEquipment(perk)) {
        const PerkEquipment& e = PlayerDataManager::SavedData().GetPerkEquipment(perk);
        // Each slot is matched with its own item, so a soldier carrying both gets the gadget term
        // twice.
        if (e.CharacterGadget1 == Equipment::CharacterGadget_ExtraAmmo1) term(G::CharacterGadgetExtraAmmoBonusValue);
        if (e.CharacterGadget2 == Equipment::CharacterGadget_ExtraAmmo2) term(G::CharacterGadgetExtraAmmoBonusValue);
        if (perk == PerkType::Support) term(G::PerkSupportExtraAmmoBonusValue);
        else if (perk == PerkType::Gunslinger && static_cast<int>(weapon->WeaponType()) <= 2) term(G::PerkGunslingerAmmoBonusValue);
    }
    if (weapon->WeaponType() == WeaponType::Shotgun && weapon->IsAttached(WeaponAttachmentType::ShellCarrier))
        term(G::GadgetShellCarrierAmmoBonusValue);
    // Only the weapon in the alternate slot gains from this skill, at 0.05 a level: level 3 gives
    // a factor of 0.15. The slot must be filled before the bonus is applied.
    if (PlayerController* soldier = PlayerController::Instance(); soldier && soldier->AltWeapon() == weapon)
        term(0.05f * static_cast<float>(PlayerDataManager::SavedData().GetSkillLevel(Skill::BackupAmmo)));
    weapon->SetCurrentAmmo(a + bonus);
}

}  // namespace Tarvex
