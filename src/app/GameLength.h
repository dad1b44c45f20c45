#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Length of a battle, in steps of ten; Infinite is 100. None (-1) means not chosen.
#define TARVEX_GAME_LENGTH_VALUES(X)        \
    X(None, -1)                             \
    X(VeryShort, 0)                         \
    X(Short, 10)                            \
    X(Standard, 20)                         \
    X(Long, 30)                             \
    X(VeryLong, 40)                         \
    X(Infinite, 100)
ENGINE_ENUM(GameLength, std::int32_t, TARVEX_GAME_LENGTH_VALUES)

} // namespace Tarvex
