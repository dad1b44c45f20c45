// The arena modes' supply drops at each new phase.
#include <algorithm>

#include "app/audio/AudioManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "modes/arena/ArenaModeBase.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The list is built on the first call and then shared by reference, so a caller that wants to
// change it has to copy it. SupplyWeaponList appends it in this order.
const std::vector<Equipment>& ArenaModeBase::ContentPackSidearms() {
    static const std::vector<Equipment> list{
        Equipment::Weapon_M1911,    Equipment::Weapon_LugerP08, Equipment::Weapon_M1911_VWAR,
        Equipment::Weapon_TT33,     Equipment::Weapon_C93,      Equipment::Weapon_Webley,
        Equipment::Weapon_ColtM1873, Equipment::Weapon_FiveSeven, Equipment::Weapon_M9Desert,
        Equipment::Weapon_C96,      Equipment::Weapon_P38,      Equipment::Weapon_BlackMambaArctic};
    return list;
}

// Repeats are kept on purpose of the drop table: a weapon listed twice gets two entries in
// DropPhaseSupplies and also counts twice in the size its chance is divided by.
std::vector<Equipment> ArenaModeBase::SupplyWeaponList(int phaseIndex) const {
    std::vector<Equipment> list = BoxWeapons(phaseIndex);
    // The content pack's sidearms and the active perk class's weapons, then
    // in some modes the sidearms once more.
    ApplyPerkWeapons(list);
    const auto& sidearms = ContentPackSidearms();
    if (SidearmsTwice()) list.insert(list.end(), sidearms.begin(), sidearms.end());
    return list;
}

void ArenaModeBase::DropAmmunition(int count, bool hostSound) {
    CreateAmmoSupplyBox(count, Engine::Vector3{});
    // A count below 1 makes no sound, and on a device other than the host the flag has no effect.
    if (hostSound && count >= 1 && Net::IsHost())
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
}

void ArenaModeBase::DropPhaseSupplies(int p) {
    const int ammo = PhaseAmmoCount(p);
    CreateAmmoSupplyBox(ammo, Engine::Vector3{});
    // The box count trails the phase by one and starts from 1: phase indices 0, 1 and 2 all ask
    // for the count of 1, index 3 for that of 2.
    const int boxes = GetSupplyCountBasedOnGameLength(std::max(1, p - 1));
    Engine::Vector3 centre = GetTransform().Position();
    if (PlayerController* soldier = PlayerController::Instance()) centre = soldier->GetTransform().Position();
    // The boxes start 20 units above this device's soldier, or above the mode object when there is
    // no soldier.
    centre.y += 20;
    const std::vector<Equipment> weapons = SupplyWeaponList(p);
    // Whole-number division shares 100 evenly and drops the remainder: 30 entries get 3 each, 90
    // in total. The test for an empty list prevents a division by zero.
    const int chance = weapons.empty() ? 0 : 100 / static_cast<int>(weapons.size());
    InGamePoolManager* pool = InGamePoolManager::Instance();
    for (int i = 0; i < boxes; ++i) {
        MasterControlledItemBox* box = CreateMasterSupplyBox(centre, 3);
        // A box that could not be made is skipped and the remaining ones are still tried.
        if (!box) continue;
        std::vector<ItemDropInfo> drops;
        for (Equipment weapon : weapons)
            drops.push_back({pool ? pool->GetWeaponPoolName(weapon) : std::string(), {}, chance});
        box->SetItemDropInfoList(std::move(drops));
        // Every mode syncs the attachments of what a box drops, so the other
        // device's copy carries the same ones.
        box->OnItemDropped().AddListener(*this, [](Engine::GameObject& item) {
            WeaponBase* weapon = item.GetComponent<WeaponBase>();
            Engine::Log::Debug(Engine::Str("Supply box opened: ", item.Name(), " at ", item.GetTransform().Position().x, "."));
            // Items without a weapon component need no attachments and stop here.
            if (!weapon) return;
            weapon->ForceInitialize();
            // The random pick comes before the sync, so that what is sent is the set just chosen.
            weapon->SetRandomAttachments();
            weapon->SyncAttachments();
        });
    }
    if (ammo + boxes >= 1)
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
}

}  // namespace Tarvex
