/*
 * Drives one shared Box2D world from the engine's transforms and carries the results back. A step
 * reads transforms into bodies and colliders, runs Box2D, writes the poses back parents first, and
 * only then lets the contact tracker deliver. Contacts reach the tracker through the listener,
 * after the filter has checked the layer matrix and the ignored pairs. Part colliders take another
 * path: their bodies sit in a separate tree that is placed lazily when a query asks for it.
 * Whatever moves bodies must clear m_PartsPlaced, or those queries would see old boxes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

using PhysicsObjects::FromB2;
using PhysicsObjects::ToB2;

namespace {
constexpr Vector2 kDefaultGravity{0, -9.8f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Number of ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
    return d;
}
// Guards the shifts by layer below: shifting a 32-bit mask by a negative amount, or by 32 or more,
// is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components torn down at exit may still reach it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : m_World(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    // Box2D keeps plain pointers to the filter and listener, so both must live as long as the
    // world does.
    m_World->SetContactFilter(&m_Filter);
    m_World->SetContactListener(&m_Listener);
    m_LayerMasks.fill(0xFFFFFFFFu);
}

// A used world that has run empty is swapped for a new one, so new bodies do not inherit the old
// broad-phase and solver state. Gravity, filter and listener are carried over; layer masks and
// ignored pairs live outside the Box2D world and survive. A locked world is in the middle of a
// step and must not be replaced. The swap makes earlier b2World references dangle, so do not keep
// the result.
b2World& PhysicsWorld::WorldForNewBody() {
    if (m_WorldUsed && m_World->GetBodyCount() == 0 && !m_World->IsLocked()) {
        auto fresh = std::make_unique<b2World>(m_World->GetGravity());
        fresh->SetContactFilter(&m_Filter);
        fresh->SetContactListener(&m_Listener);
        m_World = std::move(fresh);
    }
    m_WorldUsed = true;
    return *m_World;
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

int PhysicsWorld::LayerOf(const b2Fixture* f) { return f->GetFilterData().groupIndex; }

// The group index serves purely as storage for the layer. Box2D's usual group rules do not apply,
// because Filter::ShouldCollide replaces them. An invalid layer is stored as -1, which
// LayersCollide lets touch everything.
b2Filter PhysicsWorld::FilterFor(const Collider2D* c) {
    b2Filter filter;
    const int layer = c->GetGameObject().Layer();
    filter.groupIndex = static_cast<int16>(ValidLayer(layer) ? layer : -1);
    return filter;
}

// Stamps the collider with the query's number, so one with several fixtures is reported once. With
// three fixtures hit in query 7, the calls answer true, false, false. Each query needs a number of
// its own for this to work.
bool PhysicsWorld::MarkSeen(Collider2D* c, std::uint32_t query) {
    if (c->m_SeenInQuery == query) return false;
    c->m_SeenInQuery = query;
    return true;
}

void PhysicsWorld::Hook() {
    Runtime& rt = Runtime::Get();
    // Registers again only if the runtime no longer holds the handler, so calling this on every
    // add is cheap. The old layer listener is removed first, otherwise a second registration would
    // refilter twice per change.
    if (m_StepHandler != 0 && rt.HasPhaseHandler(m_StepHandler)) return;
    m_StepHandler = rt.AddPhaseHandler(FramePhase::Physics, [this] { Step(Time::FixedDeltaTime()); });
    rt.LayerChanged.RemoveListener(m_LayerListener);
    m_LayerListener = rt.LayerChanged.AddListener([this](GameObject& o) { OnLayerChanged(o); });
}

// --- Stepping -------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    m_PartsPlaced = false;
    // Walks copies: reading a transform never adds or removes bodies, but
    // stay safe. The copies are kept between steps; a sync asked for from
    // inside a sync (a contact call) makes its own.
    std::vector<Rigidbody2D*> nestedBodies;
    std::vector<Collider2D*> nestedColliders;
    // Nested passes get their own number and the outer one is put back afterwards: if the outer
    // pass is 5, a nested one runs as 6, the outer resumes as 5, and the next pass is 7. Outside a
    // sync the number is 0.
    const bool nested = m_Syncing;
    auto& bodies = nested ? nestedBodies : m_SyncBodies;
    auto& colliders = nested ? nestedColliders : m_SyncColliders;
    const std::uint64_t outerPass = m_SyncPass;
    m_SyncPass = ++m_SyncPasses;
    m_Syncing = true;
    // Bodies go first, so that colliders sync against poses already read from the transforms.
    bodies.assign(m_Bodies.begin(), m_Bodies.end());
    for (Rigidbody2D* b : bodies)
        if (b->m_Body) b->ReadTransform();
    colliders.assign(m_Colliders.begin(), m_Colliders.end());
    for (Collider2D* c : colliders)
        if (c->m_Attached) c->Sync();
    m_Syncing = nested;
    m_SyncPass = nested ? outerPass : 0;
}

namespace {
// The broad-phase boxes of a fixture (protected in Box2D, reached through
// a member pointer formed in a derived class).
struct FixtureProxies : b2Fixture {
    // The pointer's type belongs to b2Fixture itself, so it applies to a plain fixture without
    // casting it to this struct.
    static constexpr b2FixtureProxy* b2Fixture::*Proxies = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*Count = &FixtureProxies::m_proxyCount;
};
} // namespace

void PhysicsWorld::SynchronizeFixture(b2Fixture* f) {
    // The body's own routine with the same pose before and after (no
    // sweep): both boxes are one, their union is that box and the move
    // between their centres is nought, so one box is computed.
    auto& broadPhase = const_cast<b2BroadPhase&>(m_World->GetContactManager().m_broadPhase);
    const b2Transform& xf = f->GetBody()->GetTransform();
    b2FixtureProxy* proxies = f->*FixtureProxies::Proxies;
    const int32 count = f->*FixtureProxies::Count;
    // A disabled body's fixtures have a proxy count of 0, so nothing is moved for them.
    for (int32 i = 0; i < count; ++i) {
        b2FixtureProxy* proxy = proxies + i;
        f->GetShape()->ComputeAABB(&proxy->aabb, xf, proxy->childIndex);
        const b2Vec2 center = proxy->aabb.GetCenter();
        broadPhase.MoveProxy(proxy->proxyId, proxy->aabb, center - center);
    }
}

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    SyncTransforms();
    for (Rigidbody2D* b : m_Bodies) b->CheckSpeed(dt);
    m_World->Step(dt, kVelocityIterations, kPositionIterations);
    ++m_StepCount;
    // The step has moved bodies, so part boxes placed during it or before it are stale.
    m_PartsPlaced = false;

    // Parents before children, so that a child body's world pose is written
    // last (bodies on root objects need no sorting).
    m_WriteOrder.clear();
    bool nested = false;
    for (Rigidbody2D* b : m_Bodies) {
        const int depth = Depth(b->GetTransform());
        nested = nested || depth > 0;
        m_WriteOrder.emplace_back(depth, b);
    }
    // The stable sort keeps registration order among bodies of equal depth: depths 0, 2, 1 are
    // written as 0, 1, 2. Writing a child before its parent would let the parent's move carry the
    // child off its simulated pose.
    if (nested)
        std::stable_sort(m_WriteOrder.begin(), m_WriteOrder.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : m_WriteOrder) b->WriteTransform();

    // Runs last, when the Box2D world is unlocked again and the transforms already hold the new
    // poses.
    m_Tracker.AfterStep();
    m_Tracker.Flush();
    m_Tracker.DeliverStays();
}

// --- Settings -------------------------------------------------------------------

Vector2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = m_World->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 g) {
    m_World->SetGravity(b2Vec2(g.x, g.y));
    // Sleeping bodies would not notice the change.
    for (Rigidbody2D* b : m_Bodies)
        if (b->m_Body && b->m_Body->GetType() == b2_dynamicBody) b->m_Body->SetAwake(true);
}

// Reads one row only, which is enough because SetLayersCollide keeps the matrix symmetric. If
// layer 3 has mask 0xFFFFFFDF, shifting by 5 leaves a 0 in the lowest bit, so layers 3 and 5 do
// not collide.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (m_LayerMasks[static_cast<std::size_t>(a)] >> b) & 1u;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? m_LayerMasks[static_cast<std::size_t>(layer)] : 0xFFFFFFFFu;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error(Str("Physics2D: layer out of range: ", a, ", ", b));
        return;
    }
    auto set = [collide](std::uint32_t& mask, int bit) {
        if (collide) mask |= 1u << bit;
        else mask &= ~(1u << bit);
    };
    set(m_LayerMasks[static_cast<std::size_t>(a)], b);
    set(m_LayerMasks[static_cast<std::size_t>(b)], a);
    // Existing contacts were filtered under the old matrix, so colliders on either layer have to
    // be filtered anew.
    for (Collider2D* c : m_Colliders) {
        const int layer = c->GetGameObject().Layer();
        if (layer == a || layer == b) Refilter(c);
    }
}

bool PhysicsWorld::PairIgnored(const Collider2D* a, const Collider2D* b) const {
    return !m_IgnoredPairs.empty() && m_IgnoredPairs.count(MakePair(a, b)) > 0;
}

// The pair is remembered even while a collider has no fixtures; the filter looks it up once they
// exist.
void PhysicsWorld::SetPairIgnored(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) m_IgnoredPairs.insert(MakePair(a, b));
    else m_IgnoredPairs.erase(MakePair(a, b));
    Refilter(a);
    Refilter(b);
}

void PhysicsWorld::ResetSettings() {
    SetGravity(kDefaultGravity);
    m_QueriesHitTriggers = true;
    m_LayerMasks.fill(0xFFFFFFFFu);
    m_IgnoredPairs.clear();
    for (Collider2D* c : m_Colliders) Refilter(c);
}

// Also needed when the layer is unchanged: setting equal filter data still makes Box2D ask
// ShouldCollide again at the next step, which is how matrix and pair changes reach contacts that
// already exist.
void PhysicsWorld::Refilter(Collider2D* c) {
    // Setting the filter refilters the fixture's contacts.
    const b2Filter filter = FilterFor(c);
    for (b2Fixture* f : c->m_Fixtures) f->SetFilterData(filter);
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->m_Attached) Refilter(c);
}

// --- Registry -------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* b) {
    Hook();
    // Adding twice is harmless, and the list keeps registration order, which the step's write
    // order relies on for ties.
    if (std::find(m_Bodies.begin(), m_Bodies.end(), b) == m_Bodies.end()) m_Bodies.push_back(b);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* b) { std::erase(m_Bodies, b); }

void PhysicsWorld::AddCollider(Collider2D* c) {
    Hook();
    if (std::find(m_Colliders.begin(), m_Colliders.end(), c) == m_Colliders.end()) m_Colliders.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) { std::erase(m_Colliders, c); }

// --- Colliders out of the broad phase ------------------------------------------

void PhysicsWorld::AddPartBody(Rigidbody2D* b) {
    if (std::find(m_PartBodies.begin(), m_PartBodies.end(), b) != m_PartBodies.end()) return;
    m_PartBodies.push_back(b);
    // Forces a placing pass, in which the new body gets its proxy.
    m_PartsPlaced = false;
}

// Gives up the proxy before the tree can go away. Each body leaving the list resets its own id to
// -1, so once the last one is out and the tree is dropped, no old id can be used on a later tree.
// The reach is forgotten too and is measured again if the body returns.
void PhysicsWorld::RemovePartBody(Rigidbody2D* b) {
    if (b->m_PartProxy >= 0 && m_PartTree) m_PartTree->DestroyProxy(b->m_PartProxy);
    b->m_PartProxy = -1;
    b->m_ReachKnown = false;
    if (std::erase(m_PartBodies, b) == 0) return;
    if (m_PartBodies.empty()) {
        m_PartTree.reset();
        m_PartsPlaced = false;
    }
}

// Starts the body's reach over, as a box in the body's own frame, and hands each part's pieces to
// Hold. Without pieces the reach stays a point at the body's origin.
void PhysicsWorld::MeasureReach(Rigidbody2D* b) {
    b->m_ReachMin = {0, 0};
    b->m_ReachMax = {0, 0};
    b->m_ReachKnown = true;
    const Pose2D frame = Pose2D::FromTransform(b->GetTransform());
    bool first = true;
    for (Collider2D* c : b->m_Parts) {
        c->PosedPieces(frame, m_PartScratch);
        if (m_PartScratch.empty()) continue;
        if (first) {
            // An empty box at the first piece, so the origin does not count.
            const ShapePiece& s = m_PartScratch.front();
            const Vector2 p = s.kind == ShapePiece::Kind::Circle ? s.center : s.points[0];
            b->m_ReachMin = b->m_ReachMax = {0, p.y};
            first = false;
        }
        b->Hold(m_PartScratch);
    }
}

// Needs m_PartTree to exist once there are part bodies; PlacedPartTree sees to that.
void PhysicsWorld::PlaceParts() {
    if (m_PartsPlaced) return;
    m_PartsPlaced = true;
    for (Rigidbody2D* b : m_PartBodies) {
        if (!b->m_Body) continue;
        if (!b->m_ReachKnown) MeasureReach(b);
        const b2Transform& xf = b->m_Body->GetTransform();
        const Vector2 lo = b->m_ReachMin, hi = b->m_ReachMax;
        b2AABB box;
        // Starts inside out, so the first corner sets both bounds. The result is the upright box
        // around the turned reach: a reach from (0, 0) to (2, 1) turned by 90 degrees gives (-1,
        // 0) to (0, 2).
        box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
        box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
        for (const b2Vec2 corner : {b2Vec2(lo.x, lo.y), b2Vec2(hi.x, lo.y), b2Vec2(hi.x, hi.y), b2Vec2(lo.x, hi.y)}) {
            const b2Vec2 p = b2Mul(xf, corner);
            box.lowerBound = b2Min(box.lowerBound, p);
            box.upperBound = b2Max(box.upperBound, p);
        }
        if (b->m_PartProxy < 0) b->m_PartProxy = m_PartTree->CreateProxy(box, b);
        else m_PartTree->MoveProxy(b->m_PartProxy, box, b2Vec2_zero);
    }
    // Growing a reach while placing (a measure) needs no second pass.
    m_PartsPlaced = true;
}

// The entry point for queries over part bodies: it creates the tree on first use and brings its
// boxes up to date. The reference ends when the last part body is removed.
b2DynamicTree& PhysicsWorld::PlacedPartTree() {
    if (!m_PartTree) {
        m_PartTree = std::make_unique<b2DynamicTree>();
        m_PartsPlaced = false;
    }
    PlaceParts();
    return *m_PartTree;
}

// Returns false only when the body is missing or disabled; true with an empty list means that the
// mask, the trigger setting or a lack of pieces left nothing.
bool PhysicsWorld::PosedParts(Rigidbody2D* b, std::uint32_t mask, std::vector<PosedPiece>& out) {
    out.clear();
    if (!b->m_Body || !b->m_Body->IsEnabled()) return false;
    const b2Transform& xf = b->m_Body->GetTransform();
    bool framed = false;
    Pose2D frame;
    for (Collider2D* c : b->m_Parts) {
        const int layer = c->GetGameObject().Layer();
        // Unlike in LayersCollide, an invalid layer is left out here, even with a mask of all
        // layers.
        if (!ValidLayer(layer) || !((mask >> layer) & 1u)) continue;
        if (c->IsTrigger() && !m_QueriesHitTriggers) continue;
        if (!framed) {
            frame = Pose2D::FromTransform(b->GetTransform());
            framed = true;
        }
        c->PosedPieces(frame, m_PartScratch);
        b->Hold(m_PartScratch);
        // Each piece is copied, because the scratch list holds body-frame coordinates while the
        // output needs world ones.
        for (ShapePiece s : m_PartScratch) {
            s.center = FromB2(b2Mul(xf, ToB2(s.center)));
            for (int i = 0; i < s.count; ++i) {
                Vector2& p = s.points[static_cast<std::size_t>(i)];
                p = FromB2(b2Mul(xf, ToB2(p)));
            }
            out.push_back({c, s});
        }
    }
    return true;
}

// Pairs are keyed by address, so a pair left behind could silently apply to a new collider
// allocated at the same place.
void PhysicsWorld::ForgetCollider(Collider2D* c) {
    std::erase_if(m_IgnoredPairs, [c](const PairKey& k) { return k.a == c || k.b == c; });
}

// --- Engine callbacks ---------------------------------------------------------

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    const PhysicsWorld& w = Get();
    return w.LayersCollide(LayerOf(fa), LayerOf(fb)) && !w.PairIgnored(a, b);
}

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactTracker::Contact data;
    // Sensor contacts have no manifold points, so a trigger passes on default data.
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        data.pointCount = std::clamp(contact->GetManifold()->pointCount, 0, 2);
        data.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < data.pointCount; ++i)
            data.points[static_cast<std::size_t>(i)] = {wm.points[i].x, wm.points[i].y};
        // Velocity of B as seen from A, matching the normal, which points from A to B: with A
        // moving at (3, 0) and B at rest it is (-3, 0).
        const b2Vec2 rel = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
        data.relativeVelocity = {rel.x, rel.y};
    }
    Get().m_Tracker.Begin(a, b, trigger, data);
}

// Can also run outside a step, since Box2D ends touching contacts when a fixture or body is
// destroyed.
void PhysicsWorld::Listener::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a && b) Get().m_Tracker.End(a, b);
}

} // namespace Engine
