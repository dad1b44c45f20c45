#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_world.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Geometry2D.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The one physics world of the process, behind Physics2D, Rigidbody2D and
// the colliders. It steps once per fixed step in the runtime's physics
// phase: transforms moved by code go into the bodies, the world steps, the
// bodies' poses go back to the transforms, then contact calls are made.
// Not for game code; use Physics2D.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    b2World& World() { return *m_World; }
    // The world a new body goes into. Once every body has gone (the battle
    // is over), the next body starts a new world: the engine's broad phase
    // keeps its proxy numbers and tree between bodies, and those decide the
    // order contacts are solved in, so a second battle would not play like
    // the first of the process.
    b2World& WorldForNewBody();
    ContactTracker& Tracker() { return m_Tracker; }
    // Hooks the step and layer changes into the runtime (again after a reset).
    void Hook();

    void Step(float dt);
    void SyncTransforms();
    std::int64_t StepCount() const { return m_StepCount; }
    // The sync running now (0 outside one). A body whose every shape was
    // placed in the broad-phase during this sync only needs its changed
    // shapes placed again (see Collider2D::UpdateShapes).
    std::uint64_t SyncPass() const { return m_SyncPass; }
    // Places one fixture's boxes in the broad-phase at the body's pose, as
    // b2Body::SetTransform does for each of its fixtures.
    void SynchronizeFixture(b2Fixture* f);

    // Settings.
    Vector2 Gravity() const;
    void SetGravity(Vector2 g);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    std::uint32_t LayerCollisionMask(int layer) const;
    bool PairIgnored(const Collider2D* a, const Collider2D* b) const;
    void SetPairIgnored(Collider2D* a, Collider2D* b, bool ignore);
    void ResetSettings();

    // Registry (used by the components).
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ForgetCollider(Collider2D* c);  // destroyed: drop its ignored pairs
    const std::vector<Collider2D*>& Colliders() const { return m_Colliders; }

    static Collider2D* ColliderOf(const b2Fixture* f);
    // The layer of a fixture's collider (-1: none in range). Each fixture
    // carries it in its filter's group field, kept up to date on layer
    // changes: the world's contact filter and the queries read layers, so
    // Box2D's own groups are not used.
    static int LayerOf(const b2Fixture* f);
    static b2Filter FilterFor(const Collider2D* c);

    // Colliders out of the broad phase. Each body that has some keeps one
    // reach box in a tree of its own; the boxes are placed at the bodies'
    // poses before the first query after a step or a sync.
    void AddPartBody(Rigidbody2D* b);
    void RemovePartBody(Rigidbody2D* b);
    void PartsMoved() { m_PartsPlaced = false; }
    // The tree of reach boxes, placed (its user data: the Rigidbody2D).
    b2DynamicTree& PlacedPartTree();
    // One piece of a posed part, in world space.
    struct PosedPiece {
        Collider2D* collider;
        ShapePiece piece;
    };
    // The pieces of a body's parts that a query with this mask sees (layer,
    // trigger), posed now; false when the body is not in the simulation.
    bool PosedParts(Rigidbody2D* b, std::uint32_t mask, std::vector<PosedPiece>& out);

    // Queries: a fresh number per query, and whether the collider is seen
    // for the first time in that query (it is marked as seen).
    std::uint32_t NextQuery() { return ++m_QueryCount == 0 ? ++m_QueryCount : m_QueryCount; }
    static bool MarkSeen(Collider2D* c, std::uint32_t query);

private:
    PhysicsWorld();
    void Refilter(Collider2D* c);
    void PlaceParts();
    void MeasureReach(Rigidbody2D* b);
    void OnLayerChanged(GameObject& object);

    class Filter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    class Listener : public b2ContactListener {
    public:
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
    };
    struct PairKey {
        const Collider2D* a;
        const Collider2D* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
        }
    };
    static PairKey MakePair(const Collider2D* a, const Collider2D* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

    std::unique_ptr<b2World> m_World;
    bool m_WorldUsed = false;  // a body was made in m_World
    Filter m_Filter;
    Listener m_Listener;
    ContactTracker m_Tracker;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_Colliders;
    // Lists of each step, kept to save their allocation.
    std::vector<Rigidbody2D*> m_SyncBodies;
    std::vector<Collider2D*> m_SyncColliders;
    std::vector<std::pair<int, Rigidbody2D*>> m_WriteOrder;
    bool m_Syncing = false;
    std::uint64_t m_SyncPass = 0;
    std::uint64_t m_SyncPasses = 0;
    std::array<std::uint32_t, 32> m_LayerMasks{};
    std::unordered_set<PairKey, PairHash> m_IgnoredPairs;
    bool m_QueriesHitTriggers = true;
    std::int64_t m_StepCount = 0;
    std::uint32_t m_QueryCount = 0;
    std::vector<Rigidbody2D*> m_PartBodies;
    // Made afresh when the last body with parts goes: its node numbers
    // decide the order queries report parts in, so a second battle of the
    // process finds them as the first did.
    std::unique_ptr<b2DynamicTree> m_PartTree;
    bool m_PartsPlaced = false;
    std::vector<ShapePiece> m_PartScratch;
    int m_StepHandler = 0;
    int m_LayerListener = 0;
};

} // namespace Engine
