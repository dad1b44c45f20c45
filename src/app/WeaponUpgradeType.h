#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Upgrade tracks of one weapon. Stored in the profile's weapon-upgrade groups.
#define TARVEX_WEAPON_UPGRADE_TYPE_VALUES(X)        \
    X(None, 0)                                      \
    X(Accuracy, 1)                                  \
    X(Damage, 2)                                    \
    X(Range, 3)                                     \
    X(PenetrationPower, 4)                          \
    X(PenetrationDamageFallOff, 5)                  \
    X(ReloadSpeed, 6)
ENGINE_ENUM(WeaponUpgradeType, std::int32_t, TARVEX_WEAPON_UPGRADE_TYPE_VALUES)

} // namespace Tarvex
