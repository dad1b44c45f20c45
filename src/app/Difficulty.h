#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Difficulty of a battle. None (-1) means not chosen.
#define TARVEX_DIFFICULTY_VALUES(X)        \
    X(None, -1)                            \
    X(Easy, 0)                             \
    X(Normal, 1)                           \
    X(Hard, 2)                             \
    X(Extreme, 3)                          \
    X(Nightmare, 4)
ENGINE_ENUM(Difficulty, std::int32_t, TARVEX_DIFFICULTY_VALUES)

} // namespace Tarvex
