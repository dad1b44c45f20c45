#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The user's server region choice; stored as its integer.
#define TARVEX_REGION_VALUES(X) \
    X(Automatic, 0)             \
    X(USA, 1)                   \
    X(Asia, 2)                  \
    X(Russia, 3)                \
    X(Europe, 4)                \
    X(SouthAmerica, 5)          \
    X(India, 6)                 \
    X(SouthAfrica, 7)
ENGINE_ENUM(Region, std::int32_t, TARVEX_REGION_VALUES)

} // namespace Tarvex
