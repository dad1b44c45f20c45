/*
 * Defines the ability enum from a single list of name and number pairs.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// One-use abilities bought for the next battle. Stored in the profile.
#define TARVEX_ABILITY_TYPE_VALUES(X)        \
    X(ExtraAmmo, 0)                          \
    X(HeavyResponse, 1)                      \
    X(BackupPlan, 2)                         \
    X(TakeCover, 3)                          \
    X(BarrelsOFun, 4)                        \
    X(ReactiveArmor, 5)                      \
    X(Veteran, 6)                            \
    X(ExplosivePouch, 7)                     \
    X(MedicalPouch, 8)                       \
    X(DelayedResponse, 9)
// The numbers are written out in the list, so moving an entry does not change its value; a new
// ability needs a number not yet used.
ENGINE_ENUM(AbilityType, std::int32_t, TARVEX_ABILITY_TYPE_VALUES)

} // namespace Tarvex
