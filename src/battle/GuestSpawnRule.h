#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Tarvex {

// What the host makes of a networked spawn that a guest's device sends: a
// guest brings its own soldier and the weapons it holds, nothing else (its
// shots, grenades, sentries and boxes are spawned by the host on its
// request), within counts that a soldier can have, on the battlefield.
// Installed by the battle's pool manager while the battle runs.
class GuestSpawnRule {
public:
    static constexpr int MaxSoldiers = 1;
    // Two in hand, two under their barrels, and what lies about after swaps.
    static constexpr int MaxWeapons = 24;

    static void Install();
    static void Remove();
    // Whether the host makes that spawn (the guests' own devices keep every spawn).
    static bool Allow(int sender, const std::string& templateName, const Engine::Vector3& position);
    // Live objects of that template spawned by that player.
    static int Live(int sender, const std::string& templateName);
};

}  // namespace Tarvex
