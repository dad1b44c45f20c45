#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex::Weapon {

// Kind of a hit. Travels as one byte in remote calls, so every value fits in 0..255.
#define TARVEX_DAMAGE_TYPE_VALUES(X)        \
    X(Bullet, 0)                            \
    X(Explosive, 1)                         \
    X(Flame, 2)                             \
    X(Burning, 3)                           \
    X(Healing, 4)                           \
    X(Unknown, 255)
ENGINE_ENUM(DamageType, std::int32_t, TARVEX_DAMAGE_TYPE_VALUES)

} // namespace Tarvex::Weapon
