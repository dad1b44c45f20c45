#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Why a mission failed; travels as one byte with the remote call "MissionFail".
#define TARVEX_MISSION_FAILURE_TYPE_VALUES(X)        \
    X(AllPlayersDead, 0)                             \
    X(PilotDead, 1)                                  \
    X(MissionFailed, 2)                              \
    X(HQDestroyed, 3)                                \
    X(MasterGaveUp, 4)
ENGINE_ENUM(MissionFailureType, std::int32_t, TARVEX_MISSION_FAILURE_TYPE_VALUES)

} // namespace Tarvex
