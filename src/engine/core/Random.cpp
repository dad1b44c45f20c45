/*
 * Draws all values from one clock-seeded generator, so reseeding it or adding a draw anywhere
 * changes the numbers that follow.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace Engine {

namespace {
std::mt19937_64& Rng() {
    static std::mt19937_64 rng(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}
} // namespace

void Random::Seed(std::uint64_t seed) { Rng().seed(seed); }

std::mt19937_64& Random::Generator() { return Rng(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both bounds, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(Rng());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw on a closed grid so both ends can come up.
    constexpr std::uint32_t steps = 1u << 24;
    // Floats hold integers up to 2^24 exactly, so t reaches exactly 0 and 1.
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    const float t = static_cast<float>(dist(Rng())) / static_cast<float>(steps);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace Engine
