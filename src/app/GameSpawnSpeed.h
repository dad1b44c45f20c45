#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Enemy spawn speed of a battle. None (-1) means not chosen.
#define TARVEX_GAME_SPAWN_SPEED_VALUES(X)        \
    X(None, -1)                                  \
    X(Normal, 0)                                 \
    X(Fast, 1)                                   \
    X(SuperFast, 2)
ENGINE_ENUM(GameSpawnSpeed, std::int32_t, TARVEX_GAME_SPAWN_SPEED_VALUES)

} // namespace Tarvex
