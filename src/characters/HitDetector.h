#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Tarvex {

class Health;

// Finds the living healths inside a circle (area damage).
class HitDetector {
public:
    HitDetector() = delete;
    // Each body once, dead ones left out; with orderDistance nearest first
    // (a tie keeps the order of the query).
    static std::vector<Health*> GetExplosionTargets(Engine::Vector3 position, float radius, std::uint32_t hitMask,
                                                    bool orderDistance);
    // The same into a caller's list (cleared first), for callers that ask
    // every step and keep one list.
    static void GetExplosionTargets(Engine::Vector3 position, float radius, std::uint32_t hitMask, bool orderDistance,
                                    std::vector<Health*>& targets);
};

}  // namespace Tarvex
