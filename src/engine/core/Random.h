#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one shared random source of the run. Seed it with --seed N for a
// repeatable run; otherwise it is seeded from the clock at start-up.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

} // namespace Engine
