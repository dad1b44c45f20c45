/*
 * Defines the weapon enums from list macros, so that each name and its number are written as one
 * row and can be expanded again elsewhere. Attachments have two lists that must be kept in step:
 * TARVEX_WEAPON_ATTACHMENT_TYPE_VALUES feeds the enum, while TARVEX_WEAPON_ATTACHMENTS adds the
 * position and feeds the switch in GetAttachmentPosition. A kind added only to the enum list still
 * compiles but resolves to Invalid; one added only to the position list names an enumerator that
 * does not exist and stops the build.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/EnumTable.h"

// The words weapons, projectiles and units use about a weapon.
namespace Tarvex {

// Each list takes a macro X and applies it to its rows, here giving SemiAuto the number 0 and
// Burst the number 3. Numbers are spelled out because they need not be consecutive: in the
// animation list below, Zombie is 500 and Vehicle is 1000, so such a value cannot serve as an
// array index. Attachment numbers are also read from JSON, so renumbering a row changes what
// existing data means.
#define TARVEX_WEAPON_FIRE_TYPE_VALUES(X) X(SemiAuto, 0) X(FullAuto, 1) X(PumpAction, 2) X(Burst, 3)
ENGINE_ENUM(WeaponFireType, std::int32_t, TARVEX_WEAPON_FIRE_TYPE_VALUES)

#define TARVEX_WEAPON_RELOAD_TYPE_VALUES(X) X(Magazine, 0) X(Insert, 1)
ENGINE_ENUM(WeaponReloadType, std::int32_t, TARVEX_WEAPON_RELOAD_TYPE_VALUES)

#define TARVEX_WEAPON_HIT_DETECTION_TYPE_VALUES(X) X(HitScan, 0) X(Projectile, 1)
ENGINE_ENUM(WeaponHitDetectionType, std::int32_t, TARVEX_WEAPON_HIT_DETECTION_TYPE_VALUES)

#define TARVEX_WEAPON_ANIMATION_TYPE_VALUES(X) \
    X(Pistol, 0) X(Rifle, 1) X(Shotgun, 2) X(RocketLauncher, 3) X(Minigun, 4) X(Zombie, 500) X(Vehicle, 1000)
ENGINE_ENUM(WeaponAnimationType, std::int32_t, TARVEX_WEAPON_ANIMATION_TYPE_VALUES)

#define TARVEX_WEAPON_ATTACHMENT_POSITION_VALUES(X) \
    X(Invalid, -1) X(Sight, 0) X(Grip, 1) X(Muzzle, 2) X(HandGuard, 3) X(Magazine, 4) X(Stock, 5) X(Ammo, 6)
ENGINE_ENUM(WeaponAttachmentPosition, std::int32_t, TARVEX_WEAPON_ATTACHMENT_POSITION_VALUES)

// Every attachment kind with its fixed position.
#define TARVEX_WEAPON_ATTACHMENTS(X)                                                                       \
    X(HologramSight, 0, Sight) X(VerticalGrip, 1, Grip) X(LaserSight, 2, HandGuard) X(Silencer, 3, Muzzle) \
    X(TelescopicScope, 4, Sight) X(HybridSight, 5, Sight) X(Magpull, 6, Magazine) X(ShellCarrier, 7, Stock) \
    X(Muzzlebrake, 8, Muzzle) X(DotSight, 9, Sight) X(AmmoBuckShot, 10, Ammo) X(AmmoFlechette, 11, Ammo)   \
    X(AmmoHP, 12, Ammo) X(AmmoJHP, 13, Ammo) X(AmmoFMJ, 14, Ammo) X(AngledGrip, 15, Grip)                  \
    X(AmmoHE, 16, Ammo) X(AmmoAP, 17, Ammo) X(AmmoHEAP, 18, Ammo) X(UnderBarrelGrenadeLauncher, 19, Grip)  \
    X(UnderBarrelGrenadeLauncherHE, 20, Grip) X(UnderBarrelGrenadeLauncherAP, 21, Grip)                    \
    X(TightChoke, 22, Muzzle) X(AmmoSlug, 23, Ammo) X(AmmoFlame, 24, Ammo)                                 \
    X(UnderBarrelGrenadeLauncherFlame, 25, Grip) X(UnderBarrelShotgun, 26, Grip)                           \
    X(AmmoExplosive, 27, Ammo) X(UnderBarrelSix12, 28, Grip) X(LaserSightIR, 29, HandGuard)               \
    X(LowCapacityFuelTank, 30, Ammo) X(HighCapacityFuelTank, 31, Ammo) X(ReflexSight, 32, Sight)           \
    X(BipodLMG, 33, Grip) X(BipodSniperRifle, 34, Grip) X(BipodDMR, 35, Grip)                              \
    X(AmmoMFAHealingDarts, 36, Ammo) X(UnderBarrelHealingGrenadeLauncher, 37, Grip)
#define TARVEX_WEAPON_ATTACHMENT_TYPE_VALUES(X) \
    X(HologramSight, 0) \
    X(VerticalGrip, 1) \
    X(LaserSight, 2) \
    X(Silencer, 3) \
    X(TelescopicScope, 4) \
    X(HybridSight, 5) \
    X(Magpull, 6) \
    X(ShellCarrier, 7) \
    X(Muzzlebrake, 8) \
    X(DotSight, 9) \
    X(AmmoBuckShot, 10) \
    X(AmmoFlechette, 11) \
    X(AmmoHP, 12) \
    X(AmmoJHP, 13) \
    X(AmmoFMJ, 14) \
    X(AngledGrip, 15) \
    X(AmmoHE, 16) \
    X(AmmoAP, 17) \
    X(AmmoHEAP, 18) \
    X(UnderBarrelGrenadeLauncher, 19) \
    X(UnderBarrelGrenadeLauncherHE, 20) \
    X(UnderBarrelGrenadeLauncherAP, 21) \
    X(TightChoke, 22) \
    X(AmmoSlug, 23) \
    X(AmmoFlame, 24) \
    X(UnderBarrelGrenadeLauncherFlame, 25) \
    X(UnderBarrelShotgun, 26) \
    X(AmmoExplosive, 27) \
    X(UnderBarrelSix12, 28) \
    X(LaserSightIR, 29) \
    X(LowCapacityFuelTank, 30) \
    X(HighCapacityFuelTank, 31) \
    X(ReflexSight, 32) \
    X(BipodLMG, 33) \
    X(BipodSniperRifle, 34) \
    X(BipodDMR, 35) \
    X(AmmoMFAHealingDarts, 36) \
    X(UnderBarrelHealingGrenadeLauncher, 37)
ENGINE_ENUM(WeaponAttachmentType, std::int32_t, TARVEX_WEAPON_ATTACHMENT_TYPE_VALUES)

#define TARVEX_AMMO_GIVE_TYPE_VALUES(X) X(AmmoBox, 0) X(SupportAmmoBox, 1)
ENGINE_ENUM(AmmoGiveType, std::int32_t, TARVEX_AMMO_GIVE_TYPE_VALUES)

// The position of a kind; a value outside the table logs "Invalid Attachment: " and gives Invalid.
WeaponAttachmentPosition GetAttachmentPosition(WeaponAttachmentType type);
// True for the launchers and shotguns that mount under the barrel. Position alone cannot tell them
// apart, since VerticalGrip, AngledGrip and the bipods share Grip with them. The kinds are listed
// by hand in the switch, so a new one returns false until it is added there.
bool IsUnderBarrelAttachment(WeaponAttachmentType type);

}  // namespace Tarvex

namespace Tarvex::Weapon {

// A new row here also needs a case in GetProjectilePoolName, or asking for its pool throws at run
// time.
#define TARVEX_PROJECTILE_TYPE_VALUES(X) X(Grenade, 0) X(Rocket, 1) X(Flame, 2) X(HealingGrenade, 3)
ENGINE_ENUM(ProjectileType, std::int32_t, TARVEX_PROJECTILE_TYPE_VALUES)

// The pool name of the projectile template; throws "Invalid ProjectileType: " for another value.
std::string GetProjectilePoolName(ProjectileType type);

}  // namespace Tarvex::Weapon
