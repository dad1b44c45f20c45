#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldExtent.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

// The 2D physics world's settings and queries.
//
// Layers: a collider's layer is its object's layer (Engine::Layers, 32 of
// them). The collision matrix and per-pair ignores decide which colliders
// touch; changing an object's layer at run time takes effect at the next step.
//
// Queries take a mask of layers (bit i = layer i) and see the world as of
// the last physics step, or the last SyncTransforms call: a transform moved
// by code since then is not seen yet. Trigger colliders are seen while
// QueriesHitTriggers is on (the default). A ray that starts inside a shape
// does not hit that shape; its far side is not reported either.
class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // Stands for an endless ray (a cast is never longer than this).
    static constexpr float MaxRayDistance = 10000.0f;
    // The world is the square of this half width around the origin: no body
    // leaves it (one that would is stopped at its edge), and a query that
    // starts outside it, or is larger than it, finds nothing. Far beyond it
    // single floats can no longer tell a point from its neighbour, and the
    // physics library's trees would fail on the degenerate rays and boxes.
    static constexpr float WorldExtent = Engine::WorldExtent;
    static bool InWorld(Vector2 point);
    // The point moved onto the world's edge when it lies outside (a point
    // that is not finite goes to the origin).
    static Vector2 ClampToWorld(Vector2 point);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The collision matrix (every pair collides at first).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bit mask of the layers a layer collides with.
    static std::uint32_t GetLayerCollisionMask(int layer);
    // One pair of colliders; kept until either collider is destroyed.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // The first hit along the ray (false when none).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MaxRayDistance,
                                std::uint32_t layerMask = AllLayers);
    // Whether the ray hits anything at all: what Raycast answers as a
    // truth value, without looking for the nearest hit (the walk stops at
    // the first one). For probes that need no point, such as ground checks.
    static bool RaycastAny(Vector2 origin, Vector2 direction, float distance = MaxRayDistance,
                           std::uint32_t layerMask = AllLayers);
    // Every collider the ray hits, once each at its nearest hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = MaxRayDistance,
                                                std::uint32_t layerMask = AllLayers);
    // Colliders touching the circle, each once, in the order the world finds them.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = AllLayers);
    // A box of `size` turned by `angle` degrees.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);

    // The same answers written into a caller's list (cleared first), for
    // callers that ask every step and keep one list; they return the count.
    static std::size_t RaycastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                  std::vector<RaycastHit2D>& results);
    static std::size_t OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider2D*>& results);
    static std::size_t OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask,
                                     std::vector<Collider2D*>& results);
    static std::size_t OverlapPointAll(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& results);

    // Moves bodies and shapes to their transforms now (queries after moving by code).
    static void SyncTransforms();
    // Runs one step by hand (tools and benchmarks; the runtime steps by itself).
    static void Simulate(float dt);
    // Steps taken so far.
    static std::int64_t StepCount();
    // The highest speed a body keeps at a fixed step: 2 units per step.
    static float MaxSpeed(float fixedDeltaTime);
    // Gravity (0, -9.8), queries hit triggers, every layer pair collides, no ignored pairs.
    static void ResetSettings();
};

} // namespace Engine
