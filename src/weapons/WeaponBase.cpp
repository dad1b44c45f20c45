/*
 * Registers the weapon component, starts it up, tracks who holds it, steps it each frame and
 * removes or recycles it. Initialize brings a weapon to its starting state and saves its data
 * values in m_Template, from which OnPooledObjectReturn restores them for the next user. The
 * holder is kept in m_Owner of the outermost weapon, so a mounted sub weapon answers through its
 * parent chain. Ownership and removal calls from other devices test Net::RemoteSender before they
 * change anything. Timed removal and the final destroy run on the host, and Update picks the
 * device that drives continuous fire.
 */
#include "weapons/WeaponBase.h"

#include <cmath>

#include "app/GameSettings.h"
#include "app/InvalidEnum.h"
#include "app/WeaponUpgradeType.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

// The strings are the names by which members are found. Net::Call reaches a method through its
// Remote name, as BroadcastOwner does with "SyncOwner", so a rename must be made at the
// registration and at each call together.
ENGINE_REGISTER(WeaponBase, Engine::Component) {
    c.Field("m_WeaponName", &WeaponBase::m_WeaponName);
    c.Field("m_Embedded", &WeaponBase::m_Embedded);
    c.Field("m_EmbeddedSubWeapon", &WeaponBase::m_EmbeddedSubWeapon);
    c.Field("m_EmbeddedSubWeaponPosition", &WeaponBase::m_EmbeddedSubWeaponPosition);
    c.Field("m_EquipmentType", &WeaponBase::m_EquipmentType);
    c.Field("m_WeaponType", &WeaponBase::m_WeaponType);
    c.Field("m_WeaponHitDetectionType", &WeaponBase::m_WeaponHitDetectionType);
    c.Field("m_WeaponFireType", &WeaponBase::m_WeaponFireType);
    c.Field("m_IntegratedSuppressor", &WeaponBase::m_IntegratedSuppressor);
    c.Field("m_ContinuousFireWeapon", &WeaponBase::m_ContinuousFireWeapon);
    c.Field("m_PlayContinousFireSound", &WeaponBase::m_PlayContinousFireSound);
    c.Field("m_BurstFireCount", &WeaponBase::m_BurstFireCount);
    c.Field("m_BurstFireRate", &WeaponBase::m_BurstFireRate);
    c.Field("m_Damage", &WeaponBase::m_Damage);
    c.Field("m_DamageType", &WeaponBase::m_DamageType);
    c.Field("m_StoppingPower", &WeaponBase::m_StoppingPower);
    c.Field("m_Pellets", &WeaponBase::m_Pellets);
    c.Field("m_PenetrationCount", &WeaponBase::m_PenetrationCount);
    c.Field("m_PenetrationDamageFalloff", &WeaponBase::m_PenetrationDamageFalloff);
    c.Field("m_Accuracy", &WeaponBase::m_Accuracy);
    c.Field("m_FireRate", &WeaponBase::m_FireRate);
    c.Field("m_ReloadTime", &WeaponBase::m_ReloadTime);
    c.Field("m_WeaponReloadType", &WeaponBase::m_WeaponReloadType);
    c.Field("m_ConsumeAmmo", &WeaponBase::m_ConsumeAmmo);
    c.Field("m_Range", &WeaponBase::m_Range);
    c.Field("m_ClipSize", &WeaponBase::m_ClipSize);
    c.Field("m_MaxAmmo", &WeaponBase::m_MaxAmmo);
    c.Field("m_PickupAmmo", &WeaponBase::m_PickupAmmo);
    c.Field("m_WeaponAnimationType", &WeaponBase::m_WeaponAnimationType);
    c.Field("m_PlayFireAnimation", &WeaponBase::m_PlayFireAnimation);
    c.Field("m_WeaponFireAnimationSpeed", &WeaponBase::m_WeaponFireAnimationSpeed);
    c.Field("m_DestroyOnThrow", &WeaponBase::m_DestroyOnThrow);
    c.Field("m_CanPickup", &WeaponBase::m_CanPickup);
    c.Field("m_PickupDistance", &WeaponBase::m_PickupDistance);
    c.Field("m_SpriteHolderPosition", &WeaponBase::m_SpriteHolderPosition);
    c.Field("m_ShakeCameraNearBy", &WeaponBase::m_ShakeCameraNearBy);
    c.Field("m_ShakeDistance", &WeaponBase::m_ShakeDistance);
    c.Field("m_ShakeAmount", &WeaponBase::m_ShakeAmount);
    c.Field("m_Attachments", &WeaponBase::m_Attachments);
    c.Field("m_ProjectileType", &WeaponBase::m_ProjectileType);
    c.Field("m_ProjectileLaunchPower", &WeaponBase::m_ProjectileLaunchPower);
    c.Field("m_ExplosionRadius", &WeaponBase::m_ExplosionRadius);
    c.Field("m_FireSounds", &WeaponBase::m_FireSounds);
    c.Field("m_SilencerFireSounds", &WeaponBase::m_SilencerFireSounds);
    c.Field("m_EmptyFireSound", &WeaponBase::m_EmptyFireSound);
    c.Field("m_ReloadSounds", &WeaponBase::m_ReloadSounds);
    c.Field("m_PumpSounds", &WeaponBase::m_PumpSounds);
    c.Field("m_AmmoOutSound", &WeaponBase::m_AmmoOutSound);
    c.Field("m_DisplayMuzzleflash", &WeaponBase::m_DisplayMuzzleflash);
    c.Field("m_EjectingCaseOnFire", &WeaponBase::m_EjectingCaseOnFire);
    c.Field("m_EjectingCaseOnPump", &WeaponBase::m_EjectingCaseOnPump);
    c.Field("m_EjectingCaseOnReload", &WeaponBase::m_EjectingCaseOnReload);
    c.Field("m_EjectingCaseScale", &WeaponBase::m_EjectingCaseScale);
    c.Field("m_EjectingCases", &WeaponBase::m_EjectingCases);
    c.Field("m_OverrideCaseName", &WeaponBase::m_OverrideCaseName);
    c.Field("m_EjectAmmoLinkers", &WeaponBase::m_EjectAmmoLinkers);
    c.Field("m_ForegroundWeaponSpriteOrder", &WeaponBase::m_ForegroundWeaponSpriteOrder);
    c.Field("m_ForegroundGadgetSpriteOrder", &WeaponBase::m_ForegroundGadgetSpriteOrder);
    c.Field("m_BackgroundWeaponSpriteOrder", &WeaponBase::m_BackgroundWeaponSpriteOrder);
    c.Field("m_BackgroundGadgetSpriteOrder", &WeaponBase::m_BackgroundGadgetSpriteOrder);
    c.Field("m_ContinuousFireVFXPosition", &WeaponBase::m_ContinuousFireVFXPosition);
    c.Field("m_ContinuousFireVFXPrefab", &WeaponBase::m_ContinuousFireVFXPrefab);
    c.Field("m_MuzzleflashEffect", &WeaponBase::m_MuzzleflashEffect);
    c.Field("m_ImpactSound", &WeaponBase::m_ImpactSound);

    using P = Engine::CallPolicy;
    // Every call a peer may send is checked in the method itself against who sent it.
    c.Remote("SyncOwner", &WeaponBase::SyncOwner, P::Open);
    c.Remote("SyncNoOwner", &WeaponBase::SyncNoOwner, P::Open);
    c.Remote("BroadcastDetachFromOwner", &WeaponBase::BroadcastDetachFromOwner, P::Open);
    c.Remote("QueueDestroy", &WeaponBase::QueueDestroy, P::Open);
    c.Remote("DestroyImmediate", &WeaponBase::DestroyImmediate, P::Open);
    c.Remote("SyncAttachmentsInternal", &WeaponBase::SyncAttachmentsInternal, P::Open);
    c.Remote("SyncSubWeapon", &WeaponBase::SyncSubWeapon, P::Open);
    c.Remote("SyncCurrentAmmo", &WeaponBase::SyncCurrentAmmo, P::Open);
    c.Remote("PlayReloadSound", &WeaponBase::PlayReloadSound, P::Open);
    c.Remote("PlayPumpSound", &WeaponBase::PlayPumpSound, P::Open);
    c.Remote("LaunchProjectileInternal", &WeaponBase::LaunchProjectileInternal, P::Open);
    // Name and method differ here: a call to "ProcessDamage" lands in ProcessDamageRemote.
    c.Remote("ProcessDamage", &WeaponBase::ProcessDamageRemote, P::Open);
    c.Remote("CreateBloods", &WeaponBase::CreateBloods, P::Open);
    c.Remote("CreateExplosiveAmmoExplosion", &WeaponBase::CreateExplosiveAmmoExplosion, P::Open);
    c.Remote("PlayFireVFX", &WeaponBase::PlayFireVFX, P::Open);
    c.Remote("StartContinuousFireVFX", &WeaponBase::StartContinuousFireVFX, P::Open);
    c.Remote("StopContinuousFireVFX", &WeaponBase::StopContinuousFireVFX, P::Open);
    c.Remote("StartContinuousFireSound", &WeaponBase::StartContinuousFireSound, P::Open);
    c.Remote("StopContinuousFireSound", &WeaponBase::StopContinuousFireSound, P::Open);
    // These three are registered by name through Method, not Remote, and carry no call policy.
    c.Method("Reload", &WeaponBase::Reload);
    c.Method("PlayFiringPump", &WeaponBase::PlayFiringPump);
    c.Method("PlaySilentPump", &WeaponBase::PlaySilentPump);
}

namespace {

// The longest parent chain a weapon may have; a longer one is a cycle.
constexpr int MaxParentDepth = 8;

}  // namespace

WeaponBase::WeaponBase() = default;

// The scene is checked once here and kept, so Update can leave early in the menu. A weapon that
// was initialized before it woke is not reset a second time.
void WeaponBase::Awake() {
    m_IsStartScene = Engine::SceneManager::ActiveSceneName() == "Start";
    if (!m_Initialized) Initialize();
}

// Start-up ------------------------------------------------------------------

void WeaponBase::ResolveReferences() {
    // The child names are a contract with the template: "Sprite" directly below the weapon, with
    // "Collider" and, if a flash is shown, "Muzzleflash" below it. A missing one throws instead of
    // leaving a half-built weapon running.
    Engine::Transform* sprite = GetTransform().Find("Sprite");
    if (!sprite) throw std::runtime_error("Weapon Must have Sprite as Child.");
    m_SpriteRenderer = sprite->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
    // A weapon that shows no flash needs no such child, and m_Muzzleflash then stays empty. The
    // flash starts hidden.
    if (m_DisplayMuzzleflash) {
        Engine::Transform* flash = sprite->Find("Muzzleflash");
        if (!flash) throw std::runtime_error("Weapon Must have Muzzleflash as Child of Sprite Root.");
        m_Muzzleflash = &flash->GetGameObject();
        flash->GetGameObject().SetActive(false);
    }
    Engine::Transform* collider = sprite->Find("Collider");
    if (!collider) throw std::runtime_error("Weapon Must have Collider as Child of Sprite Root.");
    m_Collider = collider->GetGameObject().GetComponent<Engine::Collider2D>();
    // A weapon on the ground lies among the items: soldiers walk over it.
    collider->GetGameObject().SetLayer(GetGameObject().Layer());
    // A mount with an empty path, or one that leads nowhere, keeps the handle it has. That is
    // allowed: attaching and detaching test the handle and then change just the flag.
    for (WeaponAttachmentGroup& g : m_Attachments)
        if (!g.gameObjectPath.empty())
            if (Engine::Transform* t = GetTransform().Find(g.gameObjectPath)) g.gameObject = &t->GetGameObject();
    m_HasReferences = true;
}

// Brings a new or reused weapon to its starting state: no holder, no parent, full ammo, all mounts
// off. The child lookups are done once and survive a return to the pool, because m_HasReferences
// is not cleared there.
void WeaponBase::Initialize() {
    if (!m_HasReferences && !m_Initialized) ResolveReferences();
    // Saved on the first run alone, before a game mode can alter the values. Storing them again on
    // a later run could keep a changed damage or range as the template.
    if (!m_Template.stored) m_Template = {m_Damage, m_Range, m_ConsumeAmmo, m_DestroyOnThrow, true, m_PenetrationCount};
    SetOwner(nullptr);
    m_ShootPoint = nullptr;
    GetTransform().SetParent(nullptr);
    // Uses the plain m_ClipSize because the weapon starts without attachments. A fuel tank fitted
    // later refills the clip in SetAttachmentByEquipment.
    m_CurrentAmmoInClip = m_ClipSize;
    m_CurrentAmmo = m_MaxAmmo;
    m_EnemyLayer = Engine::Layers::NameToLayer("Enemy");
    m_ObstacleLayer = Engine::Layers::NameToLayer("Obstacle");
    ApplyUpgrades();
    for (WeaponAttachmentGroup& g : m_Attachments) DetachAttachment(g);
    m_DestroyQueued = false;
    m_Reloading = false;
    m_WidenedAccuracy = -1;
    SetOpacity(1);
    m_Initialized = true;
    // Comes last, so listeners see a finished weapon and what they set is not reset by the lines
    // above.
    m_OnInitialized.Invoke(*this);
}

void WeaponBase::SetOpacity(float alpha) {
    // The muzzle flash is a shape, not a sprite: it always shows.
    for (Engine::Gfx::SpriteRenderer* r : GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true))
        r->m_Color.a = alpha;
}

// Works out the bonuses from the profile's upgrade levels and keeps them apart from the base
// values, so running it again does not add them twice. With a damage of 40, level 3 and a ratio of
// 0.05 the bonus is 0.05 * (40 * 3) = 6. Level 0 gives 0.
void WeaponBase::ApplyUpgrades() {
    PlayerData& profile = PlayerDataManager::SavedData();
    auto level = [&](WeaponUpgradeType t) {
        return static_cast<float>(profile.GetWeaponUpgradeLevel(m_EquipmentType, t));
    };
    auto ratio = [](WeaponUpgradeType t) { return GameSettings::GetUpgradeRatio(t); };
    m_AccuracyUpgradeAmount = m_Accuracy * level(WeaponUpgradeType::Accuracy) * ratio(WeaponUpgradeType::Accuracy);
    m_DamageUpgradeAmount = ratio(WeaponUpgradeType::Damage) * (m_Damage * level(WeaponUpgradeType::Damage));
    m_RangeUpgradeAmount = ratio(WeaponUpgradeType::Range) * (m_Range * level(WeaponUpgradeType::Range));
    // The cast drops the fraction: a ratio of 0.5 at level 3 gives 1.5, which counts as 1 extra
    // penetration.
    m_PenetrationUpgradeAmount = static_cast<int>(ratio(WeaponUpgradeType::PenetrationPower) *
                                                  level(WeaponUpgradeType::PenetrationPower));
    m_PenetrationDamageFallOffUpgradeAmount = ratio(WeaponUpgradeType::PenetrationDamageFallOff) *
                                              (m_PenetrationDamageFalloff * level(WeaponUpgradeType::PenetrationDamageFallOff));
    m_ReloadSpeedUpgradeAmount = ratio(WeaponUpgradeType::ReloadSpeed) * (m_ReloadTime * level(WeaponUpgradeType::ReloadSpeed));
}

// Owner relation ----------------------------------------------------------------

const WeaponBase& WeaponBase::Outermost() const {
    // Climbs the parent links to the weapon that is really held. It stops at a weapon without a
    // parent, at a link back to the start, or after MaxParentDepth steps, so a ring of links
    // cannot hang it. A weapon with no parent returns itself.
    const WeaponBase* w = this;
    for (int depth = 0; depth < MaxParentDepth; ++depth) {
        const WeaponBase* parent = w->m_ParentWeapon.Get();
        if (!parent || parent == this) break;
        w = parent;
    }
    return *w;
}

// Reads the holder of the outermost weapon. A sub weapon's own m_Owner has no say while it is
// mounted.
Engine::GameObject* WeaponBase::Owner() const { return Outermost().m_Owner.Get(); }

// Writes to this weapon alone, while Owner reads the outermost one. Setting the same holder again
// does not interrupt continuous fire; a null holder also turns the attachments' beams off.
void WeaponBase::SetOwner(Engine::GameObject* owner) {
    // Dropped or handed on: nothing keeps firing in the old hands.
    if (owner != m_Owner.Get()) StopContinuousFireHere();
    // A weapon lying on the ground points its laser at nothing; the next
    // hands that draw it turn the laser on again.
    if (!owner)
        for (WeaponAttachmentGroup& g : m_Attachments) g.TurnOff();
    m_Owner = owner;
    m_OwnerController = owner ? owner->GetComponent<BaseCharacterController>() : nullptr;
}

// Uses the controller cached on the outermost weapon and looks it up again when the cache is
// empty, for instance when the controller was added after SetOwner. The const_cast serves to fill
// that cache from a const method. Null means no holder, or a holder without a controller.
BaseCharacterController* WeaponBase::OwnerController() const {
    Engine::GameObject* owner = Owner();
    if (!owner) return nullptr;
    const WeaponBase& top = Outermost();
    if (BaseCharacterController* cached = top.m_OwnerController.Get()) return cached;
    auto* found = owner->GetComponent<BaseCharacterController>();
    const_cast<WeaponBase&>(top).m_OwnerController = found;
    return found;
}

// Falls back to the outermost weapon's own transform, so callers never get null, even for a weapon
// on the ground.
Engine::Transform* WeaponBase::ShootPoint() const {
    const WeaponBase& top = Outermost();
    return top.m_ShootPoint ? top.m_ShootPoint : &const_cast<WeaponBase&>(top).GetTransform();
}

// Looks upwards for the nearest healing weapon, starting with this one, since healing aims at
// other targets than damage does. The first found decides; if there is none, the outermost
// weapon's mask holds. A healing weapon without a running InGameManager uses its own mask.
std::uint32_t WeaponBase::ShootingMask() const {
    const WeaponBase* w = this;
    for (int depth = 0; w && depth < MaxParentDepth; ++depth) {
        if (w->m_WeaponType == WeaponType::HealingWeapon) {
            InGameManager* manager = InGameManager::Instance();
            return manager ? manager->GetHealingMask(w->OwnerController()) : w->m_ShootingMask;
        }
        WeaponBase* parent = w->m_ParentWeapon.Get();
        if (parent == this) break;
        w = parent;
    }
    return Outermost().m_ShootingMask;
}

// Tells the other devices who holds the weapon now. Without a holder it sends SyncNoOwner and
// leaves the views as they are.
void WeaponBase::BroadcastOwner(bool pickup) {
    Engine::GameObject* owner = Owner();
    if (!owner) {
        Net::Call(*this, "SyncNoOwner", Net::Target::Others);
        return;
    }
    // A guest hands the views it made to the host; one taken from the
    // ground is the host's already.
    if (Engine::NetworkView* view = Net::ViewOf(GetGameObject()); view && !Net::IsHost() && view->IsMine())
        view->TransferOwnership(Net::HostActor());
    // The sub weapon has a view of its own, so it needs its own handover to the host.
    if (WeaponBase* sub = SubWeapon())
        if (Engine::NetworkView* view = Net::ViewOf(sub->GetGameObject()); view && !Net::IsHost() && view->IsMine())
            view->TransferOwnership(Net::HostActor());
    Net::Call(*this, "SyncOwner", Net::Target::Others, {Net::ViewId(*owner), pickup});
}

// A sender of 0 means the call was made on this device. The host may always change the holder,
// another device only while its own soldier holds the weapon. For a weapon nobody holds, such a
// device gets false; callers that want to accept that case add a test of Owner().
bool WeaponBase::SenderMayChangeOwnership() const {
    const int sender = Net::RemoteSender();
    if (sender == 0 || sender == Net::HostActor()) return true;
    Engine::GameObject* owner = Owner();
    return owner && Net::OwnerActor(*owner) == sender;
}

// Wider than SenderMayChangeOwnership, as it also has an answer for a weapon without a holder. If
// there is a holder, that alone decides and the view is not consulted.
bool WeaponBase::BelongsToSender() const {
    const int sender = Net::RemoteSender();
    if (sender == 0 || sender == Net::HostActor()) return true;
    if (Engine::GameObject* owner = Owner()) return Net::OwnerActor(*owner) == sender;
    // A weapon nobody holds here: the sender's own, or one its spawn made
    // (a soldier hands the views of the weapons it sets up to the host, the
    // holstered one too, before this device learns where it went).
    if (Net::OwnerActor(GetGameObject()) == sender) return true;
    const Engine::NetworkView* view = Net::ViewOf(GetGameObject());
    return view && view->IsInstantiated() && view->CreatorActor() == sender;
}

// Stricter than SenderMayChangeOwnership: the host gets no free pass for a weapon held by another
// device's soldier. It speaks for weapons nobody holds and for the soldiers it owns itself.
bool WeaponBase::SenderOwnsOwner() const {
    const int sender = Net::RemoteSender();
    if (sender == 0) return true;
    Engine::GameObject* owner = Owner();
    if (!owner) return sender == Net::HostActor();
    return Net::OwnerActor(*owner) == sender;
}

// Receiving end of BroadcastOwner. Calls made here or sent by the host skip the claim check; for
// other devices the weapon must be claimable and the named soldier must be theirs.
void WeaponBase::SyncOwner(int ownerViewID, bool pickup) {
    Engine::GameObject* unit = Net::FindObject(ownerViewID);
    const int sender = Net::RemoteSender();
    if (sender != 0 && sender != Net::HostActor()) {
        // A soldier's device may claim a free weapon, or one its soldier holds, for its own soldier.
        Engine::GameObject* current = Owner();
        // If device 3 claims a weapon held by the soldier of device 2, this is false and the claim
        // is dropped. Once that weapon is free, the same claim passes.
        const bool claimable = !current || Net::OwnerActor(*current) == sender;
        if (!unit || !claimable || Net::OwnerActor(*unit) != sender) {
            Engine::Log::Warning(Engine::Str(m_WeaponName, ": ownership claim refused"));
            return;
        }
    }
    if (!unit) return;
    // The weapon changes hands here through the controller's PickupWeapon. Without the pickup flag
    // this call does no more than cancel a pending removal.
    if (pickup)
        if (auto* controller = unit->GetComponent<BaseCharacterController>()) controller->PickupWeapon(this);
    // A weapon that was dropped and taken up again must not vanish when the old removal timer runs
    // out.
    CancelDestroy();
}

// Receiving end of BroadcastOwner for a weapon without a holder. It clears the holder here and
// cancels a pending removal.
void WeaponBase::SyncNoOwner() {
    if (!SenderMayChangeOwnership()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": release refused"));
        return;
    }
    SetOwner(nullptr);
    // A guest that still owns the view passes it on, so that weapons without a holder end up under
    // the host.
    if (Net::IsMine(GetGameObject()) && !Net::IsHost())
        if (Engine::NetworkView* view = Net::ViewOf(GetGameObject())) view->TransferOwnership(Net::HostActor());
    CancelDestroy();
}

void WeaponBase::DetachFromOwner() { Net::Call(*this, "BroadcastDetachFromOwner", Net::Target::All); }

// Runs on all devices through DetachFromOwner. The holder, shoot point and parent are cleared
// before the physics go on, so the body is not simulated while it still hangs on a soldier.
void WeaponBase::BroadcastDetachFromOwner() {
    if (!SenderMayChangeOwnership()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": detach refused"));
        return;
    }
    SetOwner(nullptr);
    m_ShootPoint = nullptr;
    GetTransform().SetParent(nullptr);
    EnablePhysics();
    // Only the device that started the detach reports on; if each receiver did so too, one drop
    // would set off a round of messages from everybody.
    if (Net::RemoteSender() == 0) BroadcastOwner(true);
}

bool WeaponBase::IsOwnedByLocalPlayer() const {
    Engine::GameObject* owner = Owner();
    PlayerController* local = PlayerController::Instance();
    return owner && local && owner == &local->GetGameObject();
}

// Compares against all player controllers, where IsOwnedByLocalPlayer compares with this device's
// own. Update needs the wide form to tell a player's weapon from that of another soldier.
bool WeaponBase::IsOwnedByPlayer() const {
    Engine::GameObject* owner = Owner();
    if (!owner) return false;
    for (PlayerController* p : PlayerController::All())
        if (p && &p->GetGameObject() == owner) return true;
    return false;
}

// Judged by the holder's layer name, so it follows a change of layer at once. A weapon without a
// holder is not an ally's.
bool WeaponBase::IsOwnerAlly() const {
    Engine::GameObject* owner = Owner();
    if (!owner) return false;
    const std::string& layer = Engine::Layers::LayerToName(owner->Layer());
    return layer == "Ally" || layer == "Player";
}

// 0 stands for no holder.
int WeaponBase::GetOwnerViewID() const {
    Engine::GameObject* owner = Owner();
    return owner ? Net::ViewId(*owner) : 0;
}

// Looked up on first use and again whenever the handle is empty. It may be null for an object
// without a body, so callers test it.
Engine::Rigidbody2D* WeaponBase::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    return m_Rigidbody.Get();
}

// Normally set by ResolveReferences. If that child had no collider component, the first collider
// found below the weapon is used.
Engine::Collider2D* WeaponBase::Collider() {
    if (!m_Collider) {
        auto list = GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true);
        if (!list.empty()) m_Collider = list.front();
    }
    return m_Collider.Get();
}

// An embedded weapon is left alone, here and in DisablePhysics, so neither call changes its body
// or collider. The two methods mirror each other: a setting changed in one needs its counterpart
// in the other.
void WeaponBase::EnablePhysics() {
    if (m_Embedded) return;
    if (Engine::Rigidbody2D* body = Rigidbody()) {
        body->SetGravityScale(1);
        body->SetSimulated(true);
        body->SetIsKinematic(false);
    }
    if (Engine::Collider2D* collider = Collider()) collider->SetEnabled(true);
}

void WeaponBase::DisablePhysics() {
    if (m_Embedded) return;
    if (Engine::Rigidbody2D* body = Rigidbody()) {
        body->SetGravityScale(0);
        body->SetSimulated(false);
        body->SetIsKinematic(true);
    }
    if (Engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
}

// Removal ---------------------------------------------------------------------

void WeaponBase::QueueDestroy(float time) {
    // Bounds are tested for calls from other devices; a local caller passes its time unchecked.
    // isfinite is needed because NaN compares false with both limits and would slip through them.
    if (Net::RemoteSender() != 0) {
        if (!SenderMayChangeOwnership() && Owner()) return;
        if (!std::isfinite(time) || time < 0 || time > MaxQueueDestroyTime) {
            Engine::Log::Warning(Engine::Str(m_WeaponName, ": removal time out of bounds refused"));
            return;
        }
    }
    // Set before the host test, so a guest also knows at once that removal is pending, although
    // the timer itself runs on the host.
    m_DestroyQueued = true;
    if (!Net::IsHost()) {
        Net::Call(*this, "QueueDestroy", Net::Target::Host, {time});
        return;
    }
    // A new request replaces the running timer: a call with 10 seconds, followed 4 seconds later
    // by one with 3, removes the weapon 7 seconds after the first call.
    if (m_CoQueueDestroy) StopRoutine(m_CoQueueDestroy);
    m_CoQueueDestroy = StartRoutine(CoQueueDestroy(time));
}

Engine::Routine WeaponBase::CoQueueDestroy(float time) {
    co_await Engine::WaitForSeconds(time);
    // The handle is emptied before the weapon goes. Otherwise a CancelDestroy reached during the
    // removal would try to stop the very routine that is still running.
    m_CoQueueDestroy = {};
    DestroyImmediate();
}

// May be called with nothing pending. It stops the timer on this device and sends nothing.
void WeaponBase::CancelDestroy() {
    if (m_CoQueueDestroy) StopRoutine(m_CoQueueDestroy);
    m_CoQueueDestroy = {};
    m_DestroyQueued = false;
}

// Removes the weapon for everyone. A guest just passes the request to the host and changes nothing
// locally.
void WeaponBase::DestroyImmediate() {
    if (Net::RemoteSender() != 0 && !SenderMayChangeOwnership() && Owner()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": removal refused"));
        return;
    }
    if (!Net::IsHost()) {
        Net::Call(*this, "DestroyImmediate", Net::Target::Host);
        return;
    }
    // Listeners are told while the weapon is still whole, with its sub weapon and its holder in
    // place.
    m_OnBeforeDestroy.Invoke(*this);
    if (WeaponBase* sub = SubWeapon()) {
        // The pointer is taken before the link is cut, because SubWeapon has nothing to return
        // afterwards. The sub weapon is then removed on its own, with its own event and its own
        // listeners.
        ReleaseSubWeapon();
        sub->DestroyImmediate();
    }
    RemoveAllListeners();
    m_CoQueueDestroy = {};
    StopContinuousFireHere();
    Net::Destroy(&GetGameObject());
}

// Goes down the chain of sub weapons and clears the fire, hit and reload events of each. The step
// limit and the test for a return to the start keep a ring of links from looping forever.
// m_OnInitialized and m_OnBeforeDestroy are not touched.
void WeaponBase::RemoveAllListeners() {
    WeaponBase* w = this;
    for (int depth = 0; w && depth < MaxParentDepth; ++depth) {
        w->m_OnFire.RemoveAllListeners();
        w->m_OnEachFire.RemoveAllListeners();
        w->m_OnEmptyFire.RemoveAllListeners();
        w->m_OnHit.RemoveAllListeners();
        w->m_OnHitOnce.RemoveAllListeners();
        w->m_OnReload.RemoveAllListeners();
        w->m_OnReloadInsert.RemoveAllListeners();
        w->m_OnReloadFinish.RemoveAllListeners();
        WeaponBase* next = w->SubWeapon();
        if (next == this) break;
        w = next;
    }
}

// Frame step --------------------------------------------------------------------

void WeaponBase::StepLocks(float dt) {
    // Each lock opens once its clock reaches the reset time. With a reset time of 0.1 and frames
    // of 0.04 seconds, the clock reads 0.04, 0.08 and 0.12, so the third frame opens it. The
    // clocks are not zeroed here; whoever sets a lock has to restart its clock.
    if (m_FireLock) {
        m_FireLockTime += dt;
        if (m_ResetFireLockTime <= m_FireLockTime) m_FireLock = false;
    }
    if (m_SwapFireLock) {
        m_SwapFireLockTime += dt;
        if (m_ResetSwapFireLockTime <= m_SwapFireLockTime) m_SwapFireLock = false;
    }
    if (m_BurstFireLock) {
        m_BurstFireLockTime += dt;
        if (m_ResetBurstFireLockTime <= m_BurstFireLockTime) {
            // Opened before Fire, so that the next shot of a burst does not meet the old lock and
            // Fire is free to set a new one.
            m_BurstFireLock = false;
            Fire();
        }
    }
}

// Picks one device to drive continuous fire: the host for weapons on the ground and for soldiers
// no player controls, the holder's own device for a player's weapon. Guests run UpdateRemote for a
// free weapon. The locks are stepped on all devices.
void WeaponBase::Update() {
    if (m_IsStartScene || !PlayerController::Instance()) return;
    Engine::GameObject* owner = Owner();
    const bool host = Net::IsHost();
    if (!owner) {
        if (host) {
            HandleContinuousFire();
            HandleContinuousFireSound();
        } else {
            UpdateRemote();
        }
    } else if (IsOwnedByPlayer()) {
        if (Net::IsMine(*owner)) {
            HandleContinuousFire();
            HandleContinuousFireSound();
        }
    } else if (host) {
        HandleContinuousFire();
        HandleContinuousFireSound();
    }
    StepLocks(Engine::Time::DeltaTime());
    // Cleared after the fire handling and the locks, so an attempt to fire lasts for one frame and
    // has to be made again in the next.
    m_TryingFire = false;
    if (owner) {
        // Keeps a held weapon on its parent's origin each frame. A sub weapon is left out because
        // SetSubWeapon has already placed it on its weapon.
        if (!m_ParentWeapon) GetTransform().SetLocalPosition({});
        return;
    }
    if (!host) return;  // the remote step did the pickup check
    PlayerController* local = PlayerController::Instance();
    const Engine::Vector3 a = local->GetTransform().Position(), b = GetTransform().Position();
    // Measured in x and y, so a difference in depth does not count. The border itself is inside:
    // at a pickup distance of 1.5, exactly 1.5 still counts.
    const bool inside = Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) <= m_PickupDistance;
    // The player is told on entering and on leaving, not on each frame in between; the flag holds
    // the last frame's result to tell the two apart.
    if (inside && !m_IsAlreadyInPickupDistance) local->OnWeaponInRange(this);
    if (!inside && m_IsAlreadyInPickupDistance) local->OnWeaponOutRange(this);
    m_IsAlreadyInPickupDistance = inside;
}

// Stops the looping sound and destroys the effect, since a disabled weapon gets no further step in
// which to end them. The cleared flag lets continuous fire start afresh later.
void WeaponBase::OnDisable() {
    if (Engine::Audio::AudioSource* loop = m_LoopFireAudioSource.Get()) loop->Stop();
    if (Engine::GameObject* vfx = m_ContinuousFireVFX.Get()) Engine::Destroy(vfx);
    m_ContinuousFireVFX = nullptr;
    m_ContinousFiring = false;
}

// Pool hooks ---------------------------------------------------------------------

void WeaponBase::OnPooledObjectBeforeActive() {
    m_SynchronizedPosition = {};
    m_SynchronizedRotation = Engine::Quaternion::Identity();
}

void WeaponBase::OnPooledObjectReturn() {
    // Without this a reused weapon would still count as initialized and Awake would skip its
    // reset.
    m_Initialized = false;
    m_WidenedAccuracy = -1;
    // A weapon that was never initialized has no saved values, and writing the empty template back
    // would wipe its data.
    if (m_Template.stored) {
        // A mode may have changed these for the weapon's last user.
        m_Damage = m_Template.damage;
        m_Range = m_Template.range;
        m_ConsumeAmmo = m_Template.consumeAmmo;
        m_DestroyOnThrow = m_Template.destroyOnThrow;
        m_PenetrationCount = m_Template.penetrationCount;
    }
    CancelDestroy();
    StopReload();
    StopContinuousFireHere();
    // Drops the holder, which also turns the attachments' beams off. The mounts themselves stay
    // attached until the next Initialize detaches them.
    SetOwner(nullptr);
    m_ParentWeapon = nullptr;
    m_SubWeapon = nullptr;
    // Locks and counters belong to the last user. A burst lock left set would make StepLocks fire
    // a shot for the next one.
    m_FireLock = m_SwapFireLock = m_BurstFireLock = false;
    m_BurstFired = 0;
    m_OverheatCount = 0;
    if (Engine::GameObject* flash = m_Muzzleflash.Get()) flash->SetActive(false);
}

// Animation names -------------------------------------------------------------------

namespace {

// The enum name is part of the animation's name: Rifle with the prefix "Idle" gives "IdleRifle".
// Renaming a value of WeaponAnimationType therefore changes which animations are asked for.
std::string AnimationSuffix(WeaponAnimationType type) { return std::string(Engine::EnumName(type)); }

}  // namespace

std::string WeaponBase::GetStandAnimationName() const { return "Idle" + AnimationSuffix(m_WeaponAnimationType); }
std::string WeaponBase::GetFireAnimationName() const { return "Fire" + AnimationSuffix(m_WeaponAnimationType); }
std::string WeaponBase::GetStealthStandAnimationName() const {
    return "IdleStealth" + AnimationSuffix(m_WeaponAnimationType);
}
std::string WeaponBase::GetPatrolAnimationName() const { return "Patrol" + AnimationSuffix(m_WeaponAnimationType); }
std::string WeaponBase::GetStumbleAnimationName() const { return "Stumble" + AnimationSuffix(m_WeaponAnimationType); }

// Spelled out by hand because just these five types have a leap; the others throw instead of
// returning a name no animation has. A new type that can leap needs its own case here.
std::string WeaponBase::GetLeapingAnimationName() const {
    switch (m_WeaponAnimationType) {
        case WeaponAnimationType::Pistol: return "LeapFromPistol";
        case WeaponAnimationType::Rifle: return "LeapFromRifle";
        case WeaponAnimationType::Shotgun: return "LeapFromShotgun";
        case WeaponAnimationType::RocketLauncher: return "LeapFromRocketLauncher";
        case WeaponAnimationType::Minigun: return "LeapFromMinigun";
        default: throw InvalidEnum("Weapon Animation Type", m_WeaponAnimationType);
    }
}

}  // namespace Tarvex
