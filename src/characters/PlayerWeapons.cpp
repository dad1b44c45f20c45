/*
 * Runs a player soldier's weapons in battle: aiming and firing from input, reloading, exchanging
 * the held weapon with the holstered one, taking weapons from the ground and receiving ammunition.
 * On the owning device OnWeaponPickUp subscribes to the weapon's events, and those events then
 * drive the ammo text, the reload bar, the animations and the automatic swap when ammunition runs
 * out. SwapWeapon exchanges hand and holster, while SwitchWeapon drops the held weapon for the
 * newest one in m_WeaponsInRange; both then broadcast the new owner. The holster is m_AltWeapon,
 * set locally by SetAltWeapon and on other devices through SyncAltWeapon.
 */
#include <algorithm>
#include <random>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/net/Network.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// A weapon still lying on the field for anyone to take.
bool Lying(const Engine::Handle<WeaponBase>& h) {
    const WeaponBase* w = h.Get();
    return w && !w->Owner() && w->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void PlayerController::RefreshAmmoText(WeaponBase* weapon) {
    if (!weapon) return;
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->SetAmmoText(*weapon, AmmoTextFormat::All);
}

// Turns the fire buttons into a facing and at most one shot per call. The main weapon wins when
// both kinds of button are pressed, because the gadget is tried only if no main shot was asked
// for.
void PlayerController::HandleFireInput() {
    InGameInputManager* input = InGameInputManager::Instance();
    // Sprinting blocks fire entirely, a leap only for its opening: at m_LeapingTime 0.2 the
    // soldier is still locked, just above it he may shoot.
    const bool locked = m_Sprint || (m_Leaping && m_LeapingTime <= 0.2f);
    bool shot = false, gadgetShot = false;
    if (input && !locked) {
        if (input->FireLeft()) m_Flipped = true, shot = true;
        else if (input->FireRight()) m_Flipped = false, shot = true;
        if (input->FireGadgetWeaponLeft()) m_Flipped = true, gadgetShot = true;
        else if (input->FireGadgetWeaponRight()) m_Flipped = false, gadgetShot = true;
    }
    // During a leap the body keeps facing the way it leaps, whichever side was pressed, so this
    // must come after the input and before Flip or Unflip.
    if (m_Leaping) m_Flipped = m_LeapLeft;
    if (m_Flipped) Flip();
    else Unflip();
    if (shot) FireCurrentWeapon();
    else if (gadgetShot) FireCurrentGadgetWeapon();
}

// Gives the main weapon priority: the sub-weapon is reloaded only when the main one cannot reload.
// Whichever starts stops a reload running on the other, since both share one soldier and one
// reload bar.
void PlayerController::ReloadRule() {
    WeaponBase* weapon = CurrentWeapon();
    if (!weapon) return;
    WeaponBase* sub = weapon->SubWeapon();
    if (weapon->CanReload()) {
        weapon->Reload();
        if (sub && sub->Reloading()) sub->StopReload();
    } else if (sub && sub->CanReload()) {
        sub->Reload();
        if (weapon->Reloading()) weapon->StopReload();
    }
}

void PlayerController::PlayBulletImpactSound() {
    AudioManager* audio = AudioManager::Instance();
    // The empty check also protects the draw below: with no clips, size() - 1 would wrap round to
    // a huge index.
    if (!audio || audio->BulletImpactSounds().empty()) return;
    const auto& clips = audio->BulletImpactSounds();
    // A draw of its own: a sound must not move the battle's random stream,
    // or a seeded battle would play differently with every hit it hears.
    static std::minstd_rand draw{0x5eed};
    AudioManager::PlaySoundOneShot(clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(draw)]);
}

void PlayerController::OnWeaponPickUp(WeaponBase* weapon) {
    HumanoidBaseController::OnWeaponPickUp(weapon);
    if (!weapon) return;
    // Only the owning device reacts to the weapon's events; copies of the soldier elsewhere skip
    // to the stand animation, ammo text and name below.
    if (IsOwner()) {
        weapon->OnFire().AddListener(*this, [this](WeaponBase& w) { HandleWeaponFire(w); });
        weapon->OnEmptyFire().AddListener(*this, [this](WeaponBase& w) { HandleWeaponEmptyFire(w); });
        // Shared by the main weapon and its sub-weapon, so either one's reload shows in the same
        // bar with its own duration.
        auto reloadBar = [this](WeaponBase& w) {
            if (Tarvex::CharacterUI* ui = CharacterUI()) ui->DisplayReloadUI(w.GetReloadTime());
        };
        weapon->OnHitOnce().AddListener(*this, [](WeaponBase&) { PlayBulletImpactSound(); });
        weapon->OnReload().AddListener(*this, [this, reloadBar](WeaponBase& w) {
            reloadBar(w);
            // The body shows the reload over the weapon's reload time.
            if (&w == CurrentWeapon())
                if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
                    anim->PlayReloadAnimation(&w);
        });
        // A weapon loaded round by round starts the bar again for each round
        // and counts each one as it goes in.
        weapon->OnReloadInsert().AddListener(*this, [this, reloadBar](WeaponBase& w) {
            reloadBar(w);
            RefreshAmmoText(&w);
        });
        weapon->OnReloadFinish().AddListener(*this, [this](WeaponBase& w) { RefreshAmmoText(&w); });
        if (WeaponBase* sub = weapon->SubWeapon()) {
            sub->OnFire().AddListener(*this, [this](WeaponBase& s) { HandleGadgetWeaponFire(s); });
            sub->OnHitOnce().AddListener(*this, [](WeaponBase&) { PlayBulletImpactSound(); });
            sub->OnReload().AddListener(*this, reloadBar);
            // The ammo text is drawn from the carrying weapon, so the sub-weapon's handlers
            // capture that weapon and refresh it instead of the sub-weapon they are called with.
            sub->OnReloadInsert().AddListener(*this, [this, reloadBar, weapon](WeaponBase& s) {
                reloadBar(s);
                RefreshAmmoText(weapon);
            });
            sub->OnReloadFinish().AddListener(*this, [this, weapon](WeaponBase&) { RefreshAmmoText(weapon); });
        }
        if (InGameUIManager* ui = InGameUIManager::Instance())
            if (Engine::GameObject* b = ui->FireGadgetWeaponButton()) b->SetActive(weapon->SubWeapon() != nullptr);
    }
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetWeaponStandAnimation(weapon);
    RefreshAmmoText(weapon);
    ShowWeaponName(InGameUIManager::WeaponDisplayName(*weapon));
}

// Runs after each shot of the held weapon. When the shot used the last ammunition, the soldier
// first gets a one-time backup supply; once that is spent, the holstered weapon is drawn if it
// still has ammunition. Otherwise the empty weapon stays in hand.
void PlayerController::HandleWeaponFire(WeaponBase& weapon) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->PlayFireAnimation(&weapon);
    RefreshAmmoText(&weapon);
    if (weapon.IsAmmoOut()) {
        // The flag belongs to the soldier, not to the weapon: if the first weapon to run dry uses
        // the backup, the second gets none.
        if (!m_BackupAmmoPackUsed) {
            m_BackupAmmoPackUsed = true;
            // Half of m_MaxAmmo is added, so a weapon with a maximum of 90 gains 45.
            weapon.SetCurrentAmmo(weapon.CurrentAmmo() + weapon.m_MaxAmmo / 2);
            RefreshAmmoText(&weapon);
            if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupAmmoSound());
            weapon.Reload();
        } else if (WeaponBase* alt = AltWeapon(); alt && !alt->IsAmmoOut()) {
            SwapWeapon();
            // SwapWeapon has already stopped the sub-weapon's reload and hidden the bar, so the
            // step below is not needed.
            return;
        }
    }
    // Firing the main weapon interrupts a reload of its sub-weapon; HandleGadgetWeaponFire does
    // the same the other way round.
    if (WeaponBase* sub = weapon.SubWeapon(); sub && sub->Reloading()) {
        sub->StopReload();
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->HideReloadUI();
    }
}

// Pulling the trigger on an empty magazine is not enough to swap: the weapon must be out of
// ammunition altogether and the other must have some. The backup supply is not granted here.
void PlayerController::HandleWeaponEmptyFire(WeaponBase& weapon) {
    WeaponBase* alt = AltWeapon();
    if (weapon.IsAmmoOut() && alt && !alt->IsAmmoOut()) SwapWeapon();
}

void PlayerController::HandleGadgetWeaponFire(WeaponBase& sub) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->PlayFireAnimation(&sub);
    WeaponBase* parent = CurrentWeapon();
    RefreshAmmoText(parent);
    if (parent && parent->Reloading()) {
        parent->StopReload();
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->HideReloadUI();
    }
}

void PlayerController::SwapWeapon() {
    WeaponBase* current = CurrentWeapon();
    WeaponBase* alt = AltWeapon();
    // Nothing to swap with: the soldier keeps its weapon.
    if (!current || !alt) return;
    // OnWeaponPickUp adds a fresh set of listeners each time it runs. Without this clearing, a
    // weapon drawn again later would handle every shot twice, and the holstered one would still
    // drive the soldier's display.
    current->RemoveAllListeners();
    current->StopReload();
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->HideReloadUI();
    if (WeaponBase* sub = current->SubWeapon()) {
        sub->RemoveAllListeners();
        sub->StopReload();
    }
    // This overwrites m_AltWeapon, which is why the weapon to draw was saved in alt beforehand.
    // The broadcast reads the holster, so it has to follow.
    SetAltWeapon(current);
    BroadcastAltWeapon();
    PickupWeapon(alt);
    // The other devices put it in the soldier's hands too (with the hands'
    // line of fire: the host settles this device's hits against it).
    alt->BroadcastOwner(true);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupWeaponSound());
    m_OnSwapWeapon.Invoke(*alt);
    // The weapon just drawn cannot fire at once; the quick-draw skill
    // shortens the wait. A swap also cools it down.
    const InGameManager* manager = InGameManager::Instance();
    // Without a manager the skill counts as level 0, which gives the full wait.
    alt->PreventInstantFire(SwapFireLockTime(manager ? manager->SkillLevelQuickDraw() : 0));
    alt->ResetOverheat();
    ShowWeaponName(InGameUIManager::WeaponDisplayName(*alt));
}

// Each level takes 70% of the base 0.3 off the wait, with a floor of 0.01. Level 0 gives 0.3 and
// level 1 gives 0.09; level 2 would come to -0.12 and is raised to 0.01.
float PlayerController::SwapFireLockTime(int quickDrawLevel) {
    return std::max(0.3f * (1.0f - 0.7f * static_cast<float>(quickDrawLevel)), 0.01f);
}

// Picks where a holstered weapon hangs, by its animation type. If that holder is not set, the
// rig's back gear parent is used, and failing that the soldier's own transform, so the result is
// never null. A null weapon is treated as a non-pistol.
Engine::Transform* PlayerController::GetTargetHolder(const WeaponBase* weapon) const {
    const bool pistol = weapon && WeaponAnimationTypeOf(weapon->WeaponType()) == WeaponAnimationType::Pistol;
    Engine::Transform* holder = pistol ? m_PistolHolder : m_RifleHolder;
    if (!holder) holder = const_cast<PlayerController*>(this)->Rig() ? const_cast<PlayerController*>(this)->Rig()->BackGearParent() : nullptr;
    return holder ? holder : &GetTransform();
}

// Puts a weapon in the holster, or just empties the slot when given null. Setting the owner also
// keeps the weapon out of pick-up lists, as both Lying and OnWeaponInRange reject an owned weapon.
void PlayerController::SetAltWeapon(WeaponBase* weapon) {
    m_AltWeapon = weapon;
    if (!weapon) return;
    weapon->SetOwner(&GetGameObject());
    weapon->DisablePhysics();
    Engine::Transform* holder = GetTargetHolder(weapon);
    Engine::Transform& t = weapon->GetTransform();
    t.SetParent(holder, false);
    t.SetLocalPosition({});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    // A template may place its sprite elsewhere while the weapon is holstered.
    if (weapon->m_SpriteHolderPosition != Engine::Vector3{})
        if (Engine::Gfx::SpriteRenderer* sprite = weapon->SpriteRenderer())
            sprite->GetTransform().SetLocalPosition(weapon->m_SpriteHolderPosition);
    weapon->SetRenderBackgroundOrder();
}

// Tells the other devices what is now holstered, as the view ids of weapon and soldier; this
// device has already applied it. An empty holster sends nothing.
void PlayerController::BroadcastAltWeapon() {
    WeaponBase* alt = AltWeapon();
    if (!alt) return;
    Net::Call(*this, "SyncAltWeapon", Net::Target::Others, {Net::ViewId(alt->GetGameObject()), ViewId()});
}

// The receiving end of BroadcastAltWeapon. An id that finds no object, or an object without the
// expected component, ends the call without any change.
void PlayerController::SyncAltWeapon(int weaponViewID, int playerViewID) {
    Engine::GameObject* w = Net::FindObject(weaponViewID);
    Engine::GameObject* p = Net::FindObject(playerViewID);
    WeaponBase* weapon = w ? w->GetComponent<WeaponBase>() : nullptr;
    PlayerController* soldier = p ? p->GetComponent<PlayerController>() : nullptr;
    // Only this soldier's own holster, and only a weapon.
    if (!weapon || soldier != this) return;
    // And only a weapon the sender's soldier holds or the sender brought.
    if (Net::CallFromGuest() && !weapon->BelongsToSender()) {
        Engine::Log::Warning(Engine::Str("SyncAltWeapon from player ", Net::RemoteSender(), " refused: the weapon is not theirs"));
        return;
    }
    SetAltWeapon(weapon);
}

// Stale entries are removed first, so the handle at the back can be dereferenced. The newest
// weapon in reach is the one offered, and SwitchWeapon takes from the same end, so the button
// names what will be picked up.
void PlayerController::UpdateSwitchButton() {
    std::erase_if(m_WeaponsInRange, [](const Engine::Handle<WeaponBase>& h) { return !Lying(h); });
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui) return;
    if (m_WeaponsInRange.empty()) ui->HideSwitchWeaponButton();
    else ui->ShowSwitchWeaponButton(InGameUIManager::WeaponDisplayName(*m_WeaponsInRange.back()));
}

void PlayerController::OnWeaponInRange(WeaponBase* weapon) {
    // The soldier must already hold a weapon; the checks further down dereference CurrentWeapon()
    // without testing it again.
    if (!weapon || weapon->Owner() || weapon->ParentWeapon() || !weapon->CanPickup() || !CurrentWeapon()) return;
    if (weapon == CurrentWeapon() || weapon == AltWeapon()) return;
    if (weapon->m_DestroyOnThrow && weapon->IsAmmoOut()) return;
    // A sub-weapon belongs to its weapon.
    if (CurrentWeapon()->SubWeapon() == weapon || (AltWeapon() && AltWeapon()->SubWeapon() == weapon)) return;
    const auto heavy = [](const WeaponBase* w) { return w && w->WeaponType() == WeaponType::HeavyWeapon; };
    if (heavy(weapon)) {
        // A heavy weapon is offered only to the Juggernaut perk, and only while neither carried
        // weapon is heavy. With a heavy weapon in the holster and a light one in hand, a second
        // heavy one is still refused.
        const bool juggernaut = GlobalData::ActivePerk && GlobalData::ActivePerk->perkType == PerkType::Juggernaut;
        // A missing alternate weapon counts as not heavy.
        if (!juggernaut || heavy(CurrentWeapon()) || heavy(AltWeapon())) return;
    }
    // A weapon already listed returns here, before a second destroy listener could be added for
    // it.
    for (auto& h : m_WeaponsInRange)
        if (h.Get() == weapon) return;
    // A weapon removed from the field while it lies in reach leaves the list.
    const int id = weapon->OnBeforeDestroy().AddListener(*this, [this](WeaponBase& w) { HandleWeaponDestroy(w); });
    // The id is kept so that OnWeaponOutRange can remove just this listener and leave the weapon's
    // others alone.
    m_InRangeDestroyListeners.emplace_back(weapon, id);
    m_WeaponsInRange.emplace_back(weapon);
    UpdateSwitchButton();
}

void PlayerController::OnWeaponOutRange(WeaponBase* weapon) {
    std::erase_if(m_InRangeDestroyListeners, [weapon](const std::pair<Engine::Handle<WeaponBase>, int>& l) {
        // Entries for other weapons stay, except those whose weapon no longer exists, which are
        // cleared out on the way.
        if (l.first.Get() != weapon) return !l.first.Get();
        weapon->OnBeforeDestroy().RemoveListener(l.second);
        return true;
    });
    std::erase_if(m_WeaponsInRange, [weapon](const Engine::Handle<WeaponBase>& h) { return h.Get() == weapon; });
    UpdateSwitchButton();
}

void PlayerController::HandleWeaponDestroy(WeaponBase& weapon) { OnWeaponOutRange(&weapon); }

void PlayerController::SwitchWeapon() {
    // Only a weapon still lying on the field: one returned to its pool or
    // taken by someone else meanwhile is not picked up.
    std::erase_if(m_WeaponsInRange, [](const Engine::Handle<WeaponBase>& h) { return !Lying(h); });
    if (Dead() || m_WeaponsInRange.empty()) return;
    // This has to look at the held weapon before DropCurrentWeapon takes it away, or the bar of an
    // interrupted reload would stay on screen.
    if (WeaponBase* current = CurrentWeapon(); current && current->Reloading())
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->HideReloadUI();
    DropCurrentWeapon();
    WeaponBase* next = m_WeaponsInRange.back().Get();
    m_WeaponsInRange.pop_back();
    PickupWeapon(next);
    // Every device's copy goes to this soldier's hands: the host then takes
    // this device's ammunition and hits with it, and no other soldier can
    // take it from the ground there.
    next->BroadcastOwner(true);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupWeaponSound());
    next->StopReload();
}

// Weapons marked m_DestroyOnThrow do not stay on the field for good; the DestroyQueued test keeps
// a second drop from queuing the removal again.
void PlayerController::OnWeaponDrop(WeaponBase* weapon) {
    if (weapon && weapon->m_DestroyOnThrow && !weapon->DestroyQueued()) weapon->QueueDestroy(20);
}

// Supplies both carried weapons, then heals and repairs this soldier if the deployer has earned
// the Support privilege. Only the values 0 and 1 are accepted, checked before the byte is cast to
// the enum.
void PlayerController::GiveAmmo(int deployerViewID, std::uint8_t ammoGiveType) {
    if (ammoGiveType > 1) return;
    if (WeaponBase* w = CurrentWeapon()) w->GiveAmmo(deployerViewID, static_cast<AmmoGiveType>(ammoGiveType));
    if (WeaponBase* w = AltWeapon()) w->GiveAmmo(deployerViewID, static_cast<AmmoGiveType>(ammoGiveType));
    RefreshAmmoText(CurrentWeapon());
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupAmmoSound());
    // The privilege of a Support at the top: only when its deployer is
    // still in the room (a player who left gives no bonus).
    Engine::GameObject* deployer = Net::FindObject(deployerViewID);
    if (!deployer || !deployer->GetComponent<PlayerController>()) return;
    const Engine::NetPlayer* owner = Engine::Network::Player(Net::OwnerActor(*deployer));
    if (!owner) return;
    // Missing properties fall back to -1 for the perk and 0 for level and tier, so a player who
    // has not published them is not taken for a top-level Support.
    const int perk = owner->Property<int>("PerkType").value_or(-1);
    // Level and tier are published as bytes.
    const int level = owner->Property<std::uint8_t>("PerkLevel").value_or(0);
    const int tier = owner->Property<std::uint8_t>("PerkTier").value_or(0);
    // All three conditions must hold: a Support at the highest level but one tier short gives
    // ammunition only.
    if (perk != static_cast<int>(PerkType::Support) || level < GameSettings::MaxPerkLevel || tier < GameSettings::MaxTierLevel)
        return;
    const float bonus = GameSettings::PrivilegeSupportHealthAndArmorHealBonus;
    if (Tarvex::Health* h = Health()) h->Heal(deployerViewID, bonus, static_cast<std::uint8_t>(HealthHealType::PrivilegeAdvancedResupplyPackage));
    if (Tarvex::Armor* a = Armor()) a->Repair(deployerViewID, bonus, static_cast<std::uint8_t>(ArmorRepairType::PrivilegeAdvancedResupplyPackage));
}

void PlayerController::ShowWeaponName(const std::string& name) {
    // An earlier display must be stopped first, or its timer would hide the new name too soon.
    // With a wait of 2 seconds and a swap after 1.5, the second name would vanish after half a
    // second.
    if (m_CoShowWeaponName) StopRoutine(m_CoShowWeaponName);
    m_CoShowWeaponName = StartRoutine(CoShowWeaponName(name));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Engine::Routine PlayerController::CoShowWeaponName(std::string name) {
    if (m_WeaponName) {
        if (auto* text = m_WeaponName->GetComponent<Engine::UI::WorldText>()) text->SetText(name);
        m_WeaponName->SetActive(true);
    }
    co_await Engine::WaitForSeconds(m_WaitForDisplayWeaponName);
    // Tested again because the label may have gone away during the wait.
    if (m_WeaponName) m_WeaponName->SetActive(false);
    // Clearing the handle tells ShowWeaponName that no display is running, so it does not stop a
    // finished routine.
    m_CoShowWeaponName = {};
}

}  // namespace Tarvex
