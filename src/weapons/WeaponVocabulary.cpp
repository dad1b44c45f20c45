/*
 * Answers questions about attachment and projectile kinds by switching on their enum value, and
 * shows or hides the child object of laser attachments. The two lookups fail differently: an
 * unlisted attachment kind is logged and yields Invalid so the caller carries on, while an
 * unlisted projectile kind throws. Groups are filled from JSON first, and TurnOn and TurnOff then
 * act on that type.
 */
#include "weapons/WeaponVocabulary.h"

#include "app/InvalidEnum.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "weapons/WeaponAttachmentGroup.h"

namespace Tarvex {

WeaponAttachmentPosition GetAttachmentPosition(WeaponAttachmentType type) {
    switch (type) {
// Turns each table row into one case and ignores the number: X(Silencer, 3, Muzzle) becomes "case
// Silencer: return Muzzle". With no default label, unlisted values fall through to the log call
// below.
#define TARVEX_ATTACHMENT_POSITION_CASE_(name, value, position) \
    case WeaponAttachmentType::name: return WeaponAttachmentPosition::position;
        TARVEX_WEAPON_ATTACHMENTS(TARVEX_ATTACHMENT_POSITION_CASE_)
#undef TARVEX_ATTACHMENT_POSITION_CASE_
    }
    Engine::Log::Error(InvalidEnumMessage("Attachment", type));
    return WeaponAttachmentPosition::Invalid;
}

bool IsUnderBarrelAttachment(WeaponAttachmentType type) {
    switch (type) {
        case WeaponAttachmentType::UnderBarrelGrenadeLauncher:
        case WeaponAttachmentType::UnderBarrelGrenadeLauncherHE:
        case WeaponAttachmentType::UnderBarrelGrenadeLauncherAP:
        case WeaponAttachmentType::UnderBarrelGrenadeLauncherFlame:
        case WeaponAttachmentType::UnderBarrelShotgun:
        case WeaponAttachmentType::UnderBarrelSix12:
        case WeaponAttachmentType::UnderBarrelHealingGrenadeLauncher: return true;
        default: return false;
    }
}

void WeaponAttachmentGroup::TurnOn() {
    if (type != WeaponAttachmentType::LaserSight && type != WeaponAttachmentType::LaserSightIR) return;
    Engine::GameObject* o = gameObject.Get();
    if (!o || o->GetTransform().ChildCount() == 0) return;
    // In the "Start" scene turning on actively hides the child, so a laser left on earlier goes
    // dark there too.
    const bool menu = Engine::SceneManager::ActiveSceneName() == "Start";
    o->GetTransform().GetChild(0)->GetGameObject().SetActive(!menu);
}

void WeaponAttachmentGroup::TurnOff() {
    if (type != WeaponAttachmentType::LaserSight && type != WeaponAttachmentType::LaserSightIR) return;
    Engine::GameObject* o = gameObject.Get();
    if (!o || o->GetTransform().ChildCount() == 0) return;
    o->GetTransform().GetChild(0)->GetGameObject().SetActive(false);
}

void from_json(const Engine::Json& j, WeaponAttachmentGroup& group) {
    // The type is required and at() throws without it, whereas the other two keys fall back to
    // defaults. It is stored as a number, so 2 reads as LaserSight.
    group.type = static_cast<WeaponAttachmentType>(j.at("type").get<int>());
    group.attached = j.value("attached", false);
    group.gameObjectPath = j.value("gameObject", std::string());
}

}  // namespace Tarvex

namespace Tarvex::Weapon {

std::string GetProjectilePoolName(ProjectileType type) {
    switch (type) {
        case ProjectileType::Grenade: return "ProjectileGrenade";
        case ProjectileType::Rocket: return "ProjectileRocket";
        case ProjectileType::Flame: return "ProjectileFlame";
        case ProjectileType::HealingGrenade: return "ProjectileHealingGrenade";
    }
    throw InvalidEnum("ProjectileType", type);
}

}  // namespace Tarvex::Weapon
