#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Weapon class of a weapon and of a kill, numbered in groups of ten that code tests by value.
// Kills by fire are reported as FlameWeapon, by a barrel as ExplosiveBarrel, by thrown
// grenades and mines as HandGrenade.
#define TARVEX_WEAPON_TYPE_VALUES(X)        \
    X(Uncategorized, -1)                    \
    X(Pistol, 0)                            \
    X(Revolver, 1)                          \
    X(MachinePistol, 2)                     \
    X(SMG, 10)                              \
    X(AssaultRifle, 20)                     \
    X(LMG, 31)                              \
    X(Shotgun, 41)                          \
    X(DMR, 51)                              \
    X(SniperRifle, 61)                      \
    X(GrenadeLauncher, 70)                  \
    X(RocketLauncher, 80)                   \
    X(HeavyWeapon, 91)                      \
    X(HealingWeapon, 92)                    \
    X(FlameWeapon, 101)                     \
    X(Melee, 150)                           \
    X(ExplosiveBarrel, 160)                 \
    X(HandGrenade, 170)                     \
    X(ReactiveArmor, 171)
ENGINE_ENUM(WeaponType, std::int32_t, TARVEX_WEAPON_TYPE_VALUES)

} // namespace Tarvex
