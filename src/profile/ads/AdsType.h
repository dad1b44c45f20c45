#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The kind of reward the caller grants for a watched advert.
#define TARVEX_ADS_TYPE_VALUES(X) \
    X(Cash, 0)                    \
    X(DoubleReward, 1)
ENGINE_ENUM(AdsType, std::int32_t, TARVEX_ADS_TYPE_VALUES)

} // namespace Tarvex
