#pragma once
#include "profile/DailyRewardType.h"

namespace Tarvex {

// One row of the daily reward table (not stored).
struct DailyReward {
    DailyRewardType RewardType = DailyRewardType::Cash;
    int Amount = 0;
};

} // namespace Tarvex
