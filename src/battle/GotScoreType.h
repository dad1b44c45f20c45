#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Kinds of score pop-up; sent as a byte.
#define TARVEX_GOT_SCORE_TYPE_VALUES(X) \
    X(Killed, 0)                        \
    X(MultiKill, 1)                     \
    X(Destruction, 2)                   \
    X(Brutal, 3)                        \
    X(Carnage, 4)
ENGINE_ENUM(GotScoreType, std::uint8_t, TARVEX_GOT_SCORE_TYPE_VALUES)

}  // namespace Tarvex
