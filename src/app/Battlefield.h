#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/WorldExtent.h"

namespace Tarvex {

// Where a battle is played: the scene's camera bounds widened by a margin
// on each side, from well below the lowest ground to high above it. Every
// position that arrives from another device (streamed poses, teleports,
// spawns, effects, drops) must lie inside; a battle without camera bounds
// only keeps the vertical band.
class Battlefield {
public:
    static constexpr float Margin = 50.0f;
    static constexpr float Floor = -100.0f;
    static constexpr float Ceiling = 300.0f;

    // Set by the battle camera of a scene with bounds; Clear when it goes.
    static void SetHorizontalBounds(float left, float right);
    static void Clear();
    static bool Contains(Engine::Vector2 point);
    static bool Contains(Engine::Vector3 point) { return Contains(point.XY()); }

    // For what another device sent: true when the point is inside;
    // otherwise false, with one log line the first time that sender sends
    // that kind of message from outside (`what` names it).
    static bool Accept(Engine::Vector3 point, const std::string& what, int sender);
    // The same for the sender of the remote call running now.
    static bool Accept(Engine::Vector3 point, const std::string& what);
};

}  // namespace Tarvex
