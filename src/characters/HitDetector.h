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
};

}  // namespace Tarvex
