// Attachment mounts, weapon gadgets and the under-barrel or built-in sub weapon.
#include <algorithm>

#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkView.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

using A = WeaponAttachmentType;
using E = Equipment;

// The first mount of the given kind decides the answer. A kind this weapon has no mount for counts
// as not attached, and no warning is logged, so it can be asked freely about kinds a weapon may
// lack.
bool WeaponBase::IsAttached(WeaponAttachmentType type) const {
    for (const WeaponAttachmentGroup& g : m_Attachments)
        if (g.type == type) return g.attached;
    return false;
}

// Switches the mount on for this device alone; SyncAttachments tells the others. The flag is set
// even when the mount has no visual object, so IsAttached does not depend on a sprite being there.
// It does not ask whether another mount already fills the same position: callers that care check
// IsOccupiedByOtherAttachment first.
void WeaponBase::AttachAttachment(WeaponAttachmentType type) {
    for (WeaponAttachmentGroup& g : m_Attachments)
        if (g.type == type) {
            g.attached = true;
            if (Engine::GameObject* o = g.gameObject.Get()) o->SetActive(true);
            return;
        }
    Engine::Log::Warning(Engine::Str("Invalid WeaponAttachmentType: ", Engine::EnumName(type), " in ", m_WeaponName));
}

// Takes the mount itself rather than a kind, so Initialize can clear the whole list in one pass.
// It leaves the ammo count and a mounted sub weapon as they are.
void WeaponBase::DetachAttachment(WeaponAttachmentGroup& group) {
    group.attached = false;
    if (Engine::GameObject* o = group.gameObject.Get()) o->SetActive(false);
}

// The result points into m_Attachments, so do not keep it across a change to that list. It is null
// when the weapon has no such mount, and callers must test for that.
WeaponAttachmentGroup* WeaponBase::GetWeaponAttachmentGroup(WeaponAttachmentType type) {
    for (WeaponAttachmentGroup& g : m_Attachments)
        if (g.type == type) return &g;
    Engine::Log::Warning(Engine::Str("Invalid Attachment Type: ", Engine::EnumName(type)));
    return nullptr;
}

// Works on positions, not kinds: several kinds may map to one position, and a single attached one
// is enough to occupy it.
bool WeaponBase::IsOccupiedByOtherAttachment(WeaponAttachmentPosition position) const {
    return std::any_of(m_Attachments.begin(), m_Attachments.end(), [position](const WeaponAttachmentGroup& g) {
        return g.attached && g.attachmentPosition() == position;
    });
}

// Maps a gadget item to the kind of mount it switches on. Many items can share one kind: the
// shotgun, pistol, rifle, grenade, rocket and bolt flame rounds all give AmmoFlame. The way back
// is therefore ambiguous in general, and GetEquipmentByAttachmentType covers just the under-barrel
// kinds.
bool WeaponBase::AttachmentOfGadget(Equipment gadget, WeaponAttachmentType& type) {
    switch (gadget) {
        case E::WeaponGadget_HologramSight:
        case E::WeaponGadget_HologramSightPistol: type = A::HologramSight; return true;
        case E::WeaponGadget_TelescopicScope: type = A::TelescopicScope; return true;
        case E::WeaponGadget_HybridSight: type = A::HybridSight; return true;
        case E::WeaponGadget_DotSight: type = A::DotSight; return true;
        case E::WeaponGadget_LaserSight: type = A::LaserSight; return true;
        case E::WeaponGadget_LaserSightIR: type = A::LaserSightIR; return true;
        case E::WeaponGadget_ReflexSight: type = A::ReflexSight; return true;
        case E::WeaponGadget_Silencer: type = A::Silencer; return true;
        case E::WeaponGadget_Muzzlebrake:
        case E::WeaponGadget_MuzzlebrakePistol:
        case E::WeaponGadget_MuzzlebrakeShotgun: type = A::Muzzlebrake; return true;
        case E::WeaponGadget_TightChoke: type = A::TightChoke; return true;
        case E::WeaponGadget_VerticalGrip: type = A::VerticalGrip; return true;
        case E::WeaponGadget_AngledGrip: type = A::AngledGrip; return true;
        case E::WeaponGadget_BipodLMG: type = A::BipodLMG; return true;
        case E::WeaponGadget_BipodSniperRifle: type = A::BipodSniperRifle; return true;
        case E::WeaponGadget_BipodDMR: type = A::BipodDMR; return true;
        case E::WeaponGadget_Magpull: type = A::Magpull; return true;
        case E::WeaponGadget_ShellCarrier: type = A::ShellCarrier; return true;
        case E::WeaponGadget_AmmoBuckShot: type = A::AmmoBuckShot; return true;
        case E::WeaponGadget_AmmoFlechette: type = A::AmmoFlechette; return true;
        case E::WeaponGadget_AmmoSlug: type = A::AmmoSlug; return true;
        case E::WeaponGadget_AmmoShotgunFlame:
        case E::WeaponGadget_AmmoPistolFlame:
        case E::WeaponGadget_AmmoRifleFlame:
        case E::WeaponGadget_AmmoGrenadeFlame:
        case E::WeaponGadget_AmmoRocketFlame:
        case E::WeaponGadget_AmmoBoltFlame: type = A::AmmoFlame; return true;
        case E::WeaponGadget_AmmoShotgunExplosive:
        case E::WeaponGadget_AmmoBoltExplosive: type = A::AmmoExplosive; return true;
        case E::WeaponGadget_AmmoPistolHP:
        case E::WeaponGadget_AmmoRifleHP: type = A::AmmoHP; return true;
        case E::WeaponGadget_AmmoPistolJHP:
        case E::WeaponGadget_AmmoRifleJHP: type = A::AmmoJHP; return true;
        case E::WeaponGadget_AmmoPistolFMJ:
        case E::WeaponGadget_AmmoRifleFMJ: type = A::AmmoFMJ; return true;
        case E::WeaponGadget_AmmoGrenadeHE:
        case E::WeaponGadget_AmmoRocketHE: type = A::AmmoHE; return true;
        case E::WeaponGadget_AmmoGrenadeAP:
        case E::WeaponGadget_AmmoRocketAP: type = A::AmmoAP; return true;
        case E::WeaponGadget_AmmoGrenadeHEAP:
        case E::WeaponGadget_AmmoRocketHEAP: type = A::AmmoHEAP; return true;
        case E::WeaponGadget_UnderBarrelGrenadeLauncher: type = A::UnderBarrelGrenadeLauncher; return true;
        case E::WeaponGadget_UnderBarrelGrenadeLauncherHE: type = A::UnderBarrelGrenadeLauncherHE; return true;
        case E::WeaponGadget_UnderBarrelGrenadeLauncherAP: type = A::UnderBarrelGrenadeLauncherAP; return true;
        case E::WeaponGadget_UnderBarrelGrenadeLauncherFlame: type = A::UnderBarrelGrenadeLauncherFlame; return true;
        case E::WeaponGadget_UnderBarrelShotgun: type = A::UnderBarrelShotgun; return true;
        case E::WeaponGadget_UnderBarrelSix12: type = A::UnderBarrelSix12; return true;
        case E::WeaponGadget_UnderBarrelHealingGrenadeLauncher: type = A::UnderBarrelHealingGrenadeLauncher; return true;
        case E::WeaponGadget_LowCapacityFuelTank: type = A::LowCapacityFuelTank; return true;
        case E::WeaponGadget_HighCapacityFuelTank: type = A::HighCapacityFuelTank; return true;
        case E::WeaponGadget_AmmoMFAHealingDarts: type = A::AmmoMFAHealingDarts; return true;
        // On false the caller's type is left untouched, so it must not be read then.
        default: return false;
    }
}

// Entry point for fitting a gadget. An item that is no gadget is logged and changes nothing. With
// preview set, the visual goes on but no sub weapon is spawned and no ammo is changed or sent.
void WeaponBase::SetAttachmentByEquipment(Equipment equipment, bool preview) {
    WeaponAttachmentType type{};
    if (!AttachmentOfGadget(equipment, type)) {
        Engine::Log::Warning(Engine::Str("Invalid Equipment: ", Engine::EnumName(equipment), " in ", m_WeaponName));
        return;
    }
    if (IsUnderBarrelAttachment(type)) {
        if (!preview) CreateUnderBarrelWeapon(type);
        AttachAttachment(type);
        return;
    }
    AttachAttachment(type);
    if ((type == A::LowCapacityFuelTank || type == A::HighCapacityFuelTank) && !preview) {
        // The clip is filled after the tank is on its mount, so GetClipSize runs with the new tank
        // in place, and SyncAmmo follows once the new count is stored. Keep this order.
        m_CurrentAmmoInClip = GetClipSize();
        SyncAmmo();
    }
}

// Rolls once for each free mount, with a chance that grows with the difficulty. The order of the
// list matters: if two mounts share a position and the first roll succeeds, the second mount is
// skipped; if the first fails, the second gets its own roll.
void WeaponBase::SetRandomAttachments() {
    int chance = 0;
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy: chance = 5; break;
        case Difficulty::Normal: chance = 15; break;
        case Difficulty::Hard: chance = 30; break;
        case Difficulty::Extreme: chance = 50; break;
        case Difficulty::Nightmare: chance = 75; break;
        // An unknown difficulty throws before the loop, so no mount has been changed by then.
        default: throw InvalidEnum("Difficulty", GlobalData::Difficulty);
    }
    for (WeaponAttachmentGroup& g : m_Attachments) {
        const WeaponAttachmentPosition position = g.attachmentPosition();
        // Occupancy is tested anew for each mount because an earlier pass of this loop may have
        // filled the position. Under-barrel kinds are left out since they need a spawned sub
        // weapon, which AttachAttachment does not create.
        if (position == WeaponAttachmentPosition::Ammo || IsOccupiedByOtherAttachment(position) ||
            IsUnderBarrelAttachment(g.type))
            continue;
        if (Engine::Random::Range(0, 100) <= chance) AttachAttachment(g.type);
    }
}

// Sends the kinds that are on, one byte each, so the values of WeaponAttachmentType must stay
// below 256. Mounts that are off are not mentioned.
void WeaponBase::SyncAttachments() {
    std::vector<std::uint8_t> kinds;
    for (const WeaponAttachmentGroup& g : m_Attachments)
        if (g.attached) kinds.push_back(static_cast<std::uint8_t>(g.type));
    Net::Call(*this, "SyncAttachmentsInternal", Net::Target::Others, {kinds});
}

// Receiving end of SyncAttachments. It adds to what is already on: a mount missing from the list
// keeps its state and is not switched off. The sender check applies while somebody holds the
// weapon here.
void WeaponBase::SyncAttachmentsInternal(std::vector<std::uint8_t> serializedAttachmentTypes) {
    if (!SenderMayChangeOwnership() && Owner()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": attachments from a device that does not hold the weapon refused"));
        return;
    }
    // SyncAttachments writes at most one entry per mount, so a weapon with four mounts can expect
    // up to four kinds and a list of five is dropped whole.
    if (serializedAttachmentTypes.size() > m_Attachments.size()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": more attachments than mounts refused"));
        return;
    }
    for (std::uint8_t kind : serializedAttachmentTypes) {
        const auto type = static_cast<WeaponAttachmentType>(kind);
        // A byte that names no enum value is skipped and the rest of the list still counts. A
        // valid kind without a mount ends in the warning of AttachAttachment.
        if (!Engine::IsDefinedEnum(type)) continue;
        AttachAttachment(type);
    }
}

// The way back from AttachmentOfGadget for the seven under-barrel kinds, which have one item each.
// CreateUnderBarrelWeapon uses the item to find the pool to spawn from. Other kinds are logged as
// an error and give None.
Equipment WeaponBase::GetEquipmentByAttachmentType(WeaponAttachmentType type) {
    switch (type) {
        case A::UnderBarrelGrenadeLauncher: return E::WeaponGadget_UnderBarrelGrenadeLauncher;
        case A::UnderBarrelGrenadeLauncherHE: return E::WeaponGadget_UnderBarrelGrenadeLauncherHE;
        case A::UnderBarrelGrenadeLauncherAP: return E::WeaponGadget_UnderBarrelGrenadeLauncherAP;
        case A::UnderBarrelGrenadeLauncherFlame: return E::WeaponGadget_UnderBarrelGrenadeLauncherFlame;
        case A::UnderBarrelShotgun: return E::WeaponGadget_UnderBarrelShotgun;
        case A::UnderBarrelSix12: return E::WeaponGadget_UnderBarrelSix12;
        case A::UnderBarrelHealingGrenadeLauncher: return E::WeaponGadget_UnderBarrelHealingGrenadeLauncher;
        default:
            Engine::Log::Error(Engine::Str("Invalid Type: ", Engine::EnumName(type)));
            return E::None;
    }
}

// Spawns the sub weapon for an under-barrel mount over the network, prepares it, hands it to the
// host, links it and then tells the other devices. Null means no sub weapon was linked.
WeaponBase* WeaponBase::CreateUnderBarrelWeapon(WeaponAttachmentType type) {
    // The mount is read before anything is spawned; without one nothing is made.
    WeaponAttachmentGroup* group = GetWeaponAttachmentGroup(type);
    if (!group) return nullptr;
    const Equipment equipment = GetEquipmentByAttachmentType(type);
    InGamePoolManager* pools = InGamePoolManager::Instance();
    // An absent pool manager and an item without a pool both end as an empty name, so one test
    // covers the two cases.
    const std::string poolName = pools ? pools->GetWeaponPoolName(equipment) : std::string();
    if (poolName.empty()) return nullptr;
    // Without a visual on the mount, the sub weapon is spawned at the weapon's own place.
    Engine::Transform& mount = group->gameObject ? group->gameObject->GetTransform() : GetTransform();
    Engine::GameObject* object = Net::Instantiate(poolName, mount.Position(), mount.Rotation());
    if (!object) return nullptr;
    auto* sub = object->GetComponent<WeaponBase>();
    if (!sub) {
        Net::Destroy(object);
        return nullptr;
    }
    sub->m_CanPickup = false;
    // This has to come before SetSubWeapon: Initialize clears the transform's parent and would
    // undo the mounting if it ran afterwards.
    sub->ForceInitialize();
    if (Engine::NetworkView* view = Net::ViewOf(*object); view && !Net::IsHost()) view->TransferOwnership(Net::HostActor());
    if (!SetSubWeapon(sub)) return nullptr;
    // Sent after the local link has succeeded, so the other devices never hear of a sub weapon
    // that was refused here.
    BroadcastSubWeapon(Net::ViewId(*object));
    return sub;
}

// Same steps as CreateUnderBarrelWeapon for a sub weapon that is part of the weapon's own data. No
// mount is switched on, and None means the weapon has no built-in one.
void WeaponBase::CreateEmbeddedSubWeapon() {
    if (m_EmbeddedSubWeapon == Equipment::None) return;
    InGamePoolManager* pools = InGamePoolManager::Instance();
    const std::string poolName = pools ? pools->GetWeaponPoolName(m_EmbeddedSubWeapon) : std::string();
    if (poolName.empty()) return;
    // A weapon without a set position uses its own transform. The rotation starts as identity, not
    // the mount's.
    Engine::Transform& mount = m_EmbeddedSubWeaponPosition ? *m_EmbeddedSubWeaponPosition : GetTransform();
    Engine::GameObject* object = Net::Instantiate(poolName, mount.Position(), Engine::Quaternion::Identity());
    if (!object) return;
    auto* sub = object->GetComponent<WeaponBase>();
    if (!sub) return;
    sub->m_CanPickup = false;
    sub->ForceInitialize();
    if (Engine::NetworkView* view = Net::ViewOf(*object); view && !Net::IsHost()) view->TransferOwnership(Net::HostActor());
    if (SetSubWeapon(sub)) BroadcastSubWeapon(Net::ViewId(*object));
}

bool WeaponBase::HasCycleWith(const WeaponBase* other) const {
    // `other` is this weapon or one of its parents.
    const WeaponBase* w = this;
    // Climbs from this weapon towards the outermost one. If B is the parent of A,
    // A.HasCycleWith(B) is true, so B cannot be hung below A. The limit of 16 steps ends the walk
    // even when the links already form a ring.
    for (int depth = 0; w && depth < 16; ++depth) {
        if (w == other) return true;
        w = w->m_ParentWeapon.Get();
    }
    return w != nullptr;  // a chain that long is a cycle already
}

// Links the two weapons in both directions: m_SubWeapon points down, m_ParentWeapon points up. All
// refusals come before the first change, so on false both weapons are as they were. A candidate
// that carries a sub weapon of its own is refused too.
bool WeaponBase::SetSubWeapon(WeaponBase* sub) {
    if (!sub) return false;
    if (HasCycleWith(sub) || sub->m_SubWeapon) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": a sub weapon may not be the weapon or one of its parents"));
        return false;
    }
    m_SubWeapon = sub;
    sub->DisablePhysics();
    sub->GetTransform().SetParent(&GetTransform(), false);
    sub->GetTransform().SetLocalPosition({});
    // From here on Owner, OwnerController and ShootPoint of the sub weapon are answered by the
    // outermost weapon of the chain.
    sub->m_ParentWeapon = this;
    return true;
}

// Clears both directions of the link, on this device alone. Physics stay off, as SetSubWeapon left
// them, and without a sub weapon nothing happens.
void WeaponBase::ReleaseSubWeapon() {
    WeaponBase* sub = SubWeapon();
    if (!sub) return;
    sub->GetTransform().SetParent(nullptr);
    sub->m_ParentWeapon = nullptr;
    m_SubWeapon = nullptr;
}

void WeaponBase::BroadcastSubWeapon(int subWeaponViewID) {
    Net::Call(*this, "SyncSubWeapon", Net::Target::Others, {static_cast<std::int32_t>(subWeaponViewID)});
}

// Receiving end of BroadcastSubWeapon. The view id must lead to an object with a weapon on it
// before the link is made.
void WeaponBase::SyncSubWeapon(int subWeaponViewID) {
    if (!SenderMayChangeOwnership() && Owner()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": sub weapon from a device that does not hold the weapon refused"));
        return;
    }
    Engine::GameObject* object = Net::FindObject(subWeaponViewID);
    WeaponBase* sub = object ? object->GetComponent<WeaponBase>() : nullptr;
    if (!sub) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": unknown sub weapon ", subWeaponViewID));
        return;
    }
    // Both ends must be the sender's. By now the sub weapon's view may already have gone to the
    // host, which is why BelongsToSender also accepts the device that spawned it.
    if (!BelongsToSender() || !sub->BelongsToSender()) {
        Engine::Log::Warning(Engine::Str(m_WeaponName, ": sub weapon that is not the sender's refused"));
        return;
    }
    SetSubWeapon(sub);
}

}  // namespace Tarvex
