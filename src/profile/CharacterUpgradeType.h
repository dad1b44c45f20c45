/*
 * Declares the kinds of permanent character upgrade as one list of names and fixed numbers, from
 * which the enum is generated, so a kind is added in one place.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Permanent character upgrades. Stored in the profile.
#define TARVEX_CHARACTER_UPGRADE_TYPE_VALUES(X)        \
    X(None, 0)                                         \
    X(EnhanceHealth, 1)                                \
    X(EnhanceArmor, 2)                                 \
    X(GlobalDamageResistance, 3)                       \
    X(CriticalHit, 4)
ENGINE_ENUM(CharacterUpgradeType, std::int32_t, TARVEX_CHARACTER_UPGRADE_TYPE_VALUES)

} // namespace Tarvex
