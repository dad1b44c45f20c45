#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The side a unit fights on. Every unit, hit record and many remote calls carry it.
#define TARVEX_UNIT_TEAM_VALUES(X)        \
    X(Ally, 0)                            \
    X(Enemy, 1)
ENGINE_ENUM(UnitTeam, std::int32_t, TARVEX_UNIT_TEAM_VALUES)

} // namespace Tarvex
