/*
 * Lists the perk classes once, as a macro of name and number pairs, and hands the list to
 * ENGINE_ENUM to make the enumeration with its names.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The fifteen perk classes, 0-14 without gaps. Stored in the profile and its history.
#define TARVEX_PERK_TYPE_VALUES(X)        \
    X(Gunslinger, 0)                      \
    X(Juggernaut, 1)                      \
    X(Rifleman, 2)                        \
    X(Shotgunner, 3)                      \
    X(AssaultRecon, 4)                    \
    X(MachineGunner, 5)                   \
    X(Specialist, 6)                      \
    X(Demolition, 7)                      \
    X(Marksman, 8)                        \
    X(CombatSniper, 9)                    \
    X(Pyromaniac, 10)                     \
    X(Technician, 11)                     \
    X(Infiltrator, 12)                    \
    X(FieldMedic, 13)                     \
    X(Support, 14)
// PrefsData keeps the cached perk as its bare number, so a renumbered entry would make a stored 2
// come back as something other than Rifleman.
ENGINE_ENUM(PerkType, std::int32_t, TARVEX_PERK_TYPE_VALUES)

} // namespace Tarvex
