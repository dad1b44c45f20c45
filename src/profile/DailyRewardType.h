#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Currency of a daily reward.
#define TARVEX_DAILY_REWARD_TYPE_VALUES(X)        \
    X(Cash, 0)                                    \
    X(Gold, 1)
ENGINE_ENUM(DailyRewardType, std::int32_t, TARVEX_DAILY_REWARD_TYPE_VALUES)

} // namespace Tarvex
