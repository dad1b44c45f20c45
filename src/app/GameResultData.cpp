/*
 * Splits a battle's length into hours, minutes and seconds.
 */
#include "app/GameResultData.h"

#include <cmath>

namespace Tarvex {

void GameResultData::SetPlayTime(double seconds) {
    // NaN, infinite and negative times count as 0. Whole days are dropped below: 90061 seconds
    // gives 1, 1 and 1.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    playHours = static_cast<int>((total / 3600) % 24);
    playMinutes = static_cast<int>((total / 60) % 60);
    playSeconds = static_cast<int>(total % 60);
}

} // namespace Tarvex
