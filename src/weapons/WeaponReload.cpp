// Clip and reserve: the two reload kinds, ammunition pickups and the copies
// of the counters on the other devices.
#include <algorithm>
#include <climits>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SaturateToInt.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "profile/PerkData.h"
#include "weapons/PerkRights.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

using GS = GameSettings;

namespace {

// Reserve additions saturate: computer-controlled reserves start at the largest int.
int AddSaturated(int a, int b) {
    // The sum is formed in 64 bits because INT_MAX plus a pickup of 30 would overflow an int,
    // which is undefined; the clamp then brings it back to INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

bool WeaponBase::CanReload() const { return m_CurrentAmmoInClip < GetClipSize() && m_CurrentAmmo > 0; }

void WeaponBase::Reload() {
    // The local player can reload only the weapon in hand, or one whose parent weapon is in hand,
    // such as a weapon mounted on it.
    if (IsOwnedByLocalPlayer()) {
        PlayerController* local = PlayerController::Instance();
        WeaponBase* inHand = local ? local->CurrentWeapon() : nullptr;
        if (inHand != this && (!ParentWeapon() || inHand != ParentWeapon())) return;
    }
    if (m_Reloading || m_CurrentAmmo < 1 || m_CurrentAmmoInClip >= GetClipSize()) return;
    // An inactive weapon cannot run the routine that would end the reload.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Raised before the listeners run, so a Reload called from one of them returns at the guard
    // above instead of starting a second routine.
    m_Reloading = true;
    m_OverheatCount = 0;
    m_OnReload.Invoke(*this);
    if (m_WeaponReloadType == WeaponReloadType::Insert) {
        if (m_CoInsertReload) StopRoutine(m_CoInsertReload);
        m_CoInsertReload = StartRoutine(CoInsertReload());
        return;
    }
    PlayReloadSound();
    Net::Call(*this, "PlayReloadSound", Net::Target::Others);
    if (m_CoResetReload) StopRoutine(m_CoResetReload);
    m_CoResetReload = StartRoutine(CoResetReload(GetReloadTime()));
}

// Whole-clip reload. With a clip size of 30, 12 rounds left and 100 in reserve, need is 18 and the
// result is 30 and 82. With only 10 in reserve the else branch gives 22 and 0.
Engine::Routine WeaponBase::CoResetReload(float time) {
    // No round moves until the wait is over, so a StopReload during it leaves both counters as
    // they were.
    co_await Engine::WaitForSeconds(time);
    const int need = GetClipSize() - m_CurrentAmmoInClip;
    if (need < m_CurrentAmmo) {
        m_CurrentAmmoInClip = GetClipSize();
        m_CurrentAmmo -= need;
    } else {
        m_CurrentAmmoInClip += m_CurrentAmmo;
        m_CurrentAmmo = 0;
    }
    m_FireLock = false;
    m_BurstFired = 0;
    m_BurstFireLock = false;
    // Cleared before the listeners are invoked, so they see a weapon that is no longer reloading,
    // with its new counters.
    m_Reloading = false;
    m_CoResetReload = {};
    m_OnReloadFinish.Invoke(*this);
    SyncAmmo();
}

Engine::Routine WeaponBase::CoInsertReload() {
    // One round moves per pass and the full reload time is spent on each: 5 missing rounds at 0.5
    // seconds take 2.5 seconds plus the closing wait. Both limits are tested again after each
    // wait, since the counters can change meanwhile.
    while (m_CurrentAmmo > 0 && m_CurrentAmmoInClip < GetClipSize()) {
        m_OnReloadInsert.Invoke(*this);
        co_await Engine::WaitForSeconds(GetReloadTime());
        ++m_CurrentAmmoInClip;
        --m_CurrentAmmo;
        SyncAmmo();
        PlayReloadSound();
        Net::Call(*this, "PlayReloadSound", Net::Target::Others);
    }
    // The weapon still counts as reloading through this wait and the pump sound.
    co_await Engine::WaitForSeconds(0.2f);
    if (!m_PumpSounds.empty()) Net::Call(*this, "PlayPumpSound", Net::Target::All, {false});
    m_Reloading = false;
    m_OnReloadFinish.Invoke(*this);
    m_CoInsertReload = {};
}

// Cancels either kind without invoking m_OnReloadFinish. Rounds already inserted one by one stay
// in the clip.
void WeaponBase::StopReload() {
    if (m_CoResetReload) StopRoutine(m_CoResetReload);
    if (m_CoInsertReload) StopRoutine(m_CoInsertReload);
    m_CoResetReload = {};
    m_CoInsertReload = {};
    m_Reloading = false;
}

// Sets the counters as given, with no limit applied and nothing sent to the other devices.
void WeaponBase::ForceSetAmmo(int ammoInClip, int totalAmmo) {
    m_CurrentAmmoInClip = ammoInClip;
    m_CurrentAmmo = totalAmmo;
}

void WeaponBase::SyncAmmo() {
    if (!IsOwnedByLocalPlayer()) return;
    Net::Call(*this, "SyncCurrentAmmo", Net::Target::Others,
              {static_cast<std::int32_t>(m_CurrentAmmoInClip), static_cast<std::int32_t>(m_CurrentAmmo)});
}

void WeaponBase::SyncCurrentAmmo(int currentAmmoInClip, int currentAmmo) {
    if (Net::RemoteSender() != 0 && !SenderMayChangeOwnership()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": ammunition from a device that does not hold the weapon refused"));
        return;
    }
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are crossed.
    m_CurrentAmmoInClip = std::clamp(currentAmmoInClip, 0, std::max(GetClipSize(), 0));
    m_CurrentAmmo = std::max(currentAmmo, 0);
    if (!IsOwnedByPlayer()) return;
    for (PlayerController* p : PlayerController::All())
        if (p && &p->GetGameObject() == Owner() && p->CurrentWeapon() == this)
            if (Tarvex::CharacterUI* ui = p->CharacterUI()) ui->SetAmmoText(*this, AmmoTextFormat::All);
}

// Bonuses are applied one after another, each truncated to whole rounds and based on the total so
// far, so their order matters. A support box uses only the deployer's privilege; other pickups use
// the gadgets, skill and perk.
void WeaponBase::GiveAmmo(int deployerViewID, AmmoGiveType ammoGiveType) {
    int p = m_PickupAmmo;
    if (ammoGiveType == AmmoGiveType::SupportAmmoBox) {
        Engine::GameObject* deployer = Net::FindObject(deployerViewID);
        if (deployer && deployer->GetComponent<PlayerController>() && HasSupportPrivilege(Net::OwnerActor(*deployer)))
            p += static_cast<int>(GS::PrivilegeSupportAmmoResupplyBonus * static_cast<float>(p));
    } else {
        InGameManager* m = InGameManager::Instance();
        if (m && m->HasMoreAmmoPickupGadget1()) p += static_cast<int>(GS::CharacterGadgetMoreAmmoPickupBonusValue * static_cast<float>(p));
        if (m && m->HasMoreAmmoPickupGadget2()) p += static_cast<int>(GS::CharacterGadgetMoreAmmoPickupBonusValue * static_cast<float>(p));
        if (IsAttached(WeaponAttachmentType::AmmoBuckShot))
            p -= static_cast<int>(GS::GadgetAmmoBuckShotAmmoPickupPenaltyValue * static_cast<float>(p));
        const int munitionist = m ? m->SkillLevelMunitionist() : 0;
        // Five percent per skill level, truncated: 30 rounds at level 2 gain 3, while 15 rounds at
        // level 1 gain 0.75 and so nothing.
        p += static_cast<int>(static_cast<float>(p * munitionist) * 0.05f);
        const PerkData* perk = GlobalData::ActivePerk;
        if (perk && IsPerkWeapon()) {
            const float level = static_cast<float>(perk->level);
            float constant = 0;
            if (perk->perkType == PerkType::Gunslinger) constant = GS::PerkGunslingerAmmoPickupBonusValue;
            else if (perk->perkType == PerkType::Demolition) constant = GS::PerkDemolitionAmmoPickupBonusValue;
            else if (perk->perkType == PerkType::Marksman) constant = GS::PerkMarksmanAmmoPickupBonusValue;
            p += static_cast<int>(constant * static_cast<float>(p) * level);
        }
    }
    m_CurrentAmmo = AddSaturated(m_CurrentAmmo, p);
    // The sub weapon works out its own pickup from its own m_PickupAmmo. The cycle test keeps two
    // weapons that refer to each other from recursing without end.
    if (WeaponBase* sub = SubWeapon(); sub && sub != this && !HasCycleWith(sub)) sub->GiveAmmo(deployerViewID, ammoGiveType);
    SyncAmmo();
}

}  // namespace Tarvex
