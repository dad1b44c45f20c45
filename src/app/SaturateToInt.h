#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tarvex {

// The value held at the nearest end of the int range instead of wrapping
// (only reachable with corrupted levels or amounts).
inline int SaturateToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

} // namespace Tarvex
