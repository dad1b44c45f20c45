#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex::Weapon {

// A Critical hit is applied at twice its amount. Travels as one byte.
#define TARVEX_SPECIAL_DAMAGE_TYPE_VALUES(X)        \
    X(Generic, 0)                                   \
    X(Critical, 1)
ENGINE_ENUM(SpecialDamageType, std::int32_t, TARVEX_SPECIAL_DAMAGE_TYPE_VALUES)

} // namespace Tarvex::Weapon
