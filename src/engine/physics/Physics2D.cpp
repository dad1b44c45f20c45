/*
 * Answers ray, circle, box and point queries over two sets of colliders: fixtures in the physics
 * world's broad phase, and parts kept out of it, which are found through a tree of bodies and
 * posed on demand. A query checks its input, walks the world and then the part tree, and gathers
 * both results in one collector or list. The order matters, because what the world finds can
 * shorten or skip the walk over the parts. Tree walks compare boxes, so an exact shape test
 * decides each find. The settings and stepping functions pass through to the one PhysicsWorld.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

using namespace PhysicsObjects;

namespace {

PhysicsWorld& W() { return PhysicsWorld::Get(); }

// Whether a query with this mask may see the fixture's collider.
Collider2D* Visible(const b2Fixture* f, std::uint32_t mask) {
    const int layer = PhysicsWorld::LayerOf(f);
    // The range is checked before the shift, since shifting a 32-bit value by a negative count or
    // by 32 and more is undefined. A mask of 5 (binary 101) sees layers 0 and 2.
    if (layer < 0 || layer >= 32 || !((mask >> layer) & 1u)) return nullptr;
    if (f->IsSensor() && !W().QueriesHitTriggers()) return nullptr;
    return PhysicsWorld::ColliderOf(f);
}

// A query sees each collider once: the first fixture of it that matches
// marks it for the rest of the query.
class SeenOnce {
public:
    // The number is taken at construction, so one instance must serve a search from start to end;
    // a second one would let the same collider through again.
    SeenOnce() : m_Query(W().NextQuery()) {}
    bool First(Collider2D* c) const { return PhysicsWorld::MarkSeen(c, m_Query); }

private:
    std::uint32_t m_Query;
};

// Receives ray hits in one of three modes: any hit, nearest hit (no list given) or all hits (a
// list given). The returned number steers the walk: -1 ignores the fixture, 0 ends the cast, a
// fraction shortens the ray to that point and 1 leaves its length alone.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(std::uint32_t mask, std::vector<RaycastHit2D>* all, bool any = false)
        : m_Mask(mask), m_All(all), m_Any(any) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Visible(f, m_Mask);
        if (!c) return -1;  // filtered: go on as if it were not there
        return Report(c, point, normal, fraction);
    }
    // A hit on a collider the query sees; the answer as ReportFixture's.
    float Report(Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (m_Any) {
            m_Hit = true;
            return 0;  // one hit answers the question: stop the walk
        }
        // The distance is not filled in here, as the collector knows fractions alone; CastFirst
        // and CastAll multiply by the ray's length afterwards.
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->AttachedRigidbody();
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        if (!m_All) {
            if (!m_Best || fraction < m_Best.fraction) m_Best = hit;
            return fraction;  // clip the ray to the nearest hit so far
        }
        // Hits arrive in tree order, and one collider may appear several times; CastAll sorts and
        // thins the list.
        m_All->push_back(hit);
        return 1;
    }
    RaycastHit2D m_Best;
    bool m_Hit = false;  // any hit (when asked for any)

private:
    std::uint32_t m_Mask;
    std::vector<RaycastHit2D>* m_All;
    bool m_Any;
};

// Exact overlap of a probe shape with every fixture in its box.
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape& probe, std::uint32_t mask, std::vector<Collider2D*>& found, bool first)
        : m_Probe(probe), m_Mask(mask), m_Found(found), m_First(first) {
        // The probe's own points are already in world space, so it is tested under an identity
        // transform.
        m_Identity.SetIdentity();
    }
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = Visible(f, m_Mask);
        if (!c) return true;
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            if (b2TestOverlap(&m_Probe, 0, shape, i, m_Identity, f->GetBody()->GetTransform())) {
                // The collider is marked after a real overlap, not before. Otherwise a fixture
                // whose box alone meets the probe would use up the mark, and a later piece of the
                // same collider that does overlap would be lost.
                if (!m_Seen.First(c)) return true;
                m_Found.push_back(c);
                // False ends the tree walk, so a search for one collider stops at its first find.
                return !m_First;
            }
        }
        return true;
    }

private:
    const b2Shape& m_Probe;
    std::uint32_t m_Mask;
    std::vector<Collider2D*>& m_Found;
    bool m_First;
    b2Transform m_Identity;
    SeenOnce m_Seen;
};

class PointCollector : public b2QueryCallback {
public:
    PointCollector(b2Vec2 p, std::uint32_t mask, std::vector<Collider2D*>& found, bool first)
        : m_Point(p), m_Mask(mask), m_Found(found), m_First(first) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = Visible(f, m_Mask);
        // The order of these tests matters: First leaves a mark, so it may run only once the
        // fixture is known to hold the point.
        if (!c || !f->TestPoint(m_Point) || !m_Seen.First(c)) return true;
        m_Found.push_back(c);
        return !m_First;
    }

private:
    b2Vec2 m_Point;
    std::uint32_t m_Mask;
    std::vector<Collider2D*>& m_Found;
    bool m_First;
    SeenOnce m_Seen;
};

// The ray's end points; false for a ray that cannot hit anything.
bool RaySegment(Vector2 origin, Vector2 direction, float& distance, b2Vec2& p1, b2Vec2& p2) {
    // An infinite distance is accepted and cut to the maximum below; a NaN is refused because
    // std::min could not be relied on to remove it.
    if (!Physics2D::InWorld(origin) || !Finite(direction) || std::isnan(distance)) return false;
    // Scaled down first, so that a long direction's length does not overflow.
    const float longest = std::max(std::fabs(direction.x), std::fabs(direction.y));
    // For (3e30, 4e30) the squares would overflow a float; dividing by 4e30 gives (0.75, 1), which
    // normalizes to (0.6, 0.8). A zero direction skips the division and is refused below.
    const Vector2 dir = longest > 0 ? (direction / longest).Normalized() : Vector2{};
    // Written back through the reference, because callers turn fractions into distances with it: a
    // fraction of 0.25 refers to the shortened ray, not to the length first asked for.
    distance = std::min(distance, Physics2D::MaxRayDistance);
    // The negated comparison refuses zero and negative lengths.
    if (dir.SqrMagnitude() == 0 || !(distance > 0)) return false;
    p1 = ToB2(origin);
    p2 = ToB2(origin + dir * distance);
    // A ray too short to move its end off its start at this distance from
    // the origin has no direction left: the tree cannot walk it.
    const b2Vec2 r = p2 - p1;
    return r.LengthSquared() > 0.0f && std::isfinite(r.LengthSquared());
}

// Whether a probe of this half size around this centre lies in the world.
bool ProbeInWorld(Vector2 center, float halfSize) {
    return Physics2D::InWorld(center) && std::isfinite(halfSize) && halfSize <= 2 * Physics2D::WorldExtent;
}

// b2World::RayCast with the mask asked before the shape test: a fixture
// the query cannot see costs no ray test. Answering the ray's own reach for
// it is what the world's cast answers for a miss, so the walk is the same.
class MaskedRayCast {
public:
    MaskedRayCast(RayCollector& collector, std::uint32_t mask)
        : m_BroadPhase(W().World().GetContactManager().m_broadPhase), m_Collector(collector), m_Mask(mask) {}
    void Cast(b2Vec2 p1, b2Vec2 p2) {
        b2RayCastInput input;
        input.maxFraction = 1.0f;
        input.p1 = p1;
        input.p2 = p2;
        m_BroadPhase.RayCast(this, input);
    }
    // The broad phase's ray walk is a template that calls this by name for each proxy whose box
    // the ray may cross, so the name and signature must stay.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(m_BroadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!Visible(fixture, m_Mask)) return input.maxFraction;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
        const float fraction = output.fraction;
        // p1 and p2 remain the ends of the full ray while maxFraction shrinks, so fractions from
        // different fixtures, and from the part cast, can be compared directly.
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        return m_Collector.ReportFixture(fixture, point, output.normal, fraction);
    }

private:
    const b2BroadPhase& m_BroadPhase;
    RayCollector& m_Collector;
    std::uint32_t m_Mask;
};

// Colliders out of the broad phase: the bodies whose reach boxes the ray
// crosses have the parts the mask sees posed and tested, after the world's
// own walk (a nearest-hit cast starts clipped to the nearest world hit).
class PartRayCast {
public:
    PartRayCast(RayCollector& collector, std::uint32_t mask)
        : m_Tree(W().PlacedPartTree()), m_Collector(collector), m_Mask(mask) {
        m_Identity.SetIdentity();
    }
    // maxFraction limits the cast from the start: parts beyond a hit the world already gave are
    // not reported.
    void Cast(b2Vec2 p1, b2Vec2 p2, float maxFraction) {
        b2RayCastInput input;
        input.maxFraction = maxFraction;
        input.p1 = p1;
        input.p2 = p2;
        m_Tree.RayCast(this, input);
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* body = static_cast<Rigidbody2D*>(m_Tree.GetUserData(proxyId));
        if (!W().PosedParts(body, m_Mask, Posed())) return input.maxFraction;
        // A copy that is shortened as pieces of this body are hit. In a nearest-hit cast, a hit at
        // 0.4 makes a later piece at 0.6 miss.
        b2RayCastInput in = input;
        for (const PhysicsWorld::PosedPiece& p : Posed()) {
            b2RayCastOutput output;
            // Posed pieces are already in world space, hence the identity transform.
            if (!m_Store.Make(p.piece).RayCast(&output, in, m_Identity, 0)) continue;
            const b2Vec2 point = (1.0f - output.fraction) * in.p1 + output.fraction * in.p2;
            const float answer = m_Collector.Report(p.collider, point, output.normal, output.fraction);
            // Zero must go straight back to the tree, which takes it as the order to end the whole
            // cast.
            if (answer == 0) return 0;
            if (answer > 0 && answer < in.maxFraction) in.maxFraction = answer;
        }
        // Hands the shortened reach to the tree, so that bodies farther along the ray are skipped.
        return in.maxFraction;
    }

private:
    // One list for every cast: the game asks from one thread.
    static std::vector<PhysicsWorld::PosedPiece>& Posed() {
        static std::vector<PhysicsWorld::PosedPiece> posed;
        return posed;
    }
    b2DynamicTree& m_Tree;
    RayCollector& m_Collector;
    std::uint32_t m_Mask;
    ShapeStore m_Store;
    b2Transform m_Identity;
};

RaycastHit2D CastFirst(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask) {
    b2Vec2 p1, p2;
    if (!RaySegment(origin, direction, distance, p1, p2)) return {};
    RayCollector collector(mask, nullptr);
    MaskedRayCast(collector, mask).Cast(p1, p2);
    // With a ray of length 10 and a world hit at 0.3, parts are tested over the first 3 units
    // alone. Without a world hit the full ray is used.
    PartRayCast(collector, mask).Cast(p1, p2, collector.m_Best ? collector.m_Best.fraction : 1.0f);
    RaycastHit2D hit = collector.m_Best;
    if (hit) hit.distance = hit.fraction * distance;
    return hit;
}

bool CastAny(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask) {
    b2Vec2 p1, p2;
    if (!RaySegment(origin, direction, distance, p1, p2)) return false;
    RayCollector collector(mask, nullptr, true);
    MaskedRayCast(collector, mask).Cast(p1, p2);
    // Parts cost posing work, so they are looked at only when the world gave no answer.
    if (!collector.m_Hit) PartRayCast(collector, mask).Cast(p1, p2, 1.0f);
    return collector.m_Hit;
}

void CastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask, std::vector<RaycastHit2D>& out) {
    // Cleared before the ray is checked, so a refused ray leaves an empty list and not the hits of
    // an earlier query.
    out.clear();
    b2Vec2 p1, p2;
    if (!RaySegment(origin, direction, distance, p1, p2)) return;
    RayCollector collector(mask, &out);
    MaskedRayCast(collector, mask).Cast(p1, p2);
    PartRayCast(collector, mask).Cast(p1, p2, 1.0f);
    // The stable sort keeps hits at equal fractions in the order they were found, world before
    // parts.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    // A collider made of several pieces counts once, at its nearest hit.
    const SeenOnce seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Relies on the sort above: the first hit seen of a collider is its nearest. Hits A 0.2, B
        // 0.5, A 0.6 leave A 0.2 and B 0.5.
        if (!seen.First(out[i].collider)) continue;
        // Compacts in place; kept never passes i, so no unread hit is overwritten.
        out[kept] = out[i];
        out[kept].distance = out[kept].fraction * distance;
        ++kept;
    }
    out.resize(kept);
}

// Colliders out of the broad phase inside a box: the bodies whose reach
// boxes it meets have the parts the mask sees posed and tested, after the
// world's own colliders. `test` tells whether a posed piece is found.
template <class Test>
class PartQuery {
public:
    PartQuery(std::uint32_t mask, std::vector<Collider2D*>& found, bool first, Test test)
        : m_Tree(W().PlacedPartTree()), m_Mask(mask), m_Found(found), m_First(first), m_Test(test) {}
    void Query(const b2AABB& box) {
        // A world collider already answers a search for one. This needs the list to be cleared
        // before the world query and the world query to run first.
        if (m_First && !m_Found.empty()) return;
        m_Tree.Query(this, box);
    }
    // Called by name from the tree's query template; true goes on to the next body and false ends
    // the walk.
    bool QueryCallback(int32 proxyId) {
        auto* body = static_cast<Rigidbody2D*>(m_Tree.GetUserData(proxyId));
        // Refilled for each body, so its contents must not be kept past this call.
        static std::vector<PhysicsWorld::PosedPiece> posed;
        if (!W().PosedParts(body, m_Mask, posed)) return true;
        for (const PhysicsWorld::PosedPiece& p : posed) {
            // The shape test comes before the mark here too, so a piece that misses does not hide
            // another piece of the same collider.
            if (!m_Test(m_Store.Make(p.piece)) || !m_Seen.First(p.collider)) continue;
            m_Found.push_back(p.collider);
            if (m_First) return false;
        }
        return true;
    }

private:
    b2DynamicTree& m_Tree;
    std::uint32_t m_Mask;
    std::vector<Collider2D*>& m_Found;
    bool m_First;
    Test m_Test;
    ShapeStore m_Store;
    SeenOnce m_Seen;
};

// Deduces the test's type from the argument, so that callers can pass a lambda without naming its
// type.
template <class Test>
void QueryParts(const b2AABB& box, std::uint32_t mask, bool first, std::vector<Collider2D*>& out, Test test) {
    PartQuery<Test>(mask, out, first, test).Query(box);
}

// Shared by circles and boxes. The probe's bounding box picks the candidates in both trees, then
// b2TestOverlap decides on the real shapes. It appends to the list, so callers clear it first.
void Overlap(const b2Shape& probe, std::uint32_t mask, bool first, std::vector<Collider2D*>& out) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    OverlapCollector collector(probe, mask, out, first);
    W().World().QueryAABB(&collector, box);
    QueryParts(box, mask, first, out, [&probe, &identity](const b2Shape& shape) {
        // Both transforms are the identity, because the probe and the posed part are each in world
        // space already.
        return b2TestOverlap(&probe, 0, &shape, 0, identity, identity);
    });
}

void OverlapCircleShape(Vector2 center, float radius, std::uint32_t mask, bool first, std::vector<Collider2D*>& out) {
    out.clear();
    // ProbeInWorld lets a negative radius pass, so it is refused here; zero is allowed.
    if (!ProbeInWorld(center, radius) || radius < 0) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A zero radius becomes a tiny circle, which makes the query act almost like a point test.
    circle.m_radius = std::max(radius, 1e-4f);
    Overlap(circle, mask, first, out);
}

void OverlapBoxShape(Vector2 center, Vector2 size, float angle, std::uint32_t mask, bool first,
                     std::vector<Collider2D*>& out) {
    out.clear();
    if (!Finite(size) || !ProbeInWorld(center, std::max(std::fabs(size.x), std::fabs(size.y)) * 0.5f) ||
        !std::isfinite(angle))
        return;
    b2PolygonShape box;
    // SetAsBox takes half sizes and radians. The sign of a size is ignored: (4, -2) gives halves
    // of 2 and 1. A zero side becomes a thin sliver, since a polygon needs some area.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f), ToB2(center),
                 angle * Deg2Rad);
    // Box2D gives polygons a small skin by default; removing it keeps the probe at the size asked
    // for.
    box.m_radius = 0;
    Overlap(box, mask, first, out);
}

void OverlapPointQuery(Vector2 point, std::uint32_t mask, bool first, std::vector<Collider2D*>& out) {
    out.clear();
    if (!Physics2D::InWorld(point)) return;
    b2AABB box;
    // This small box merely gathers candidates; TestPoint on the exact point decides.
    box.lowerBound = ToB2(point - Vector2{1e-4f, 1e-4f});
    box.upperBound = ToB2(point + Vector2{1e-4f, 1e-4f});
    PointCollector collector(ToB2(point), mask, out, first);
    W().World().QueryAABB(&collector, box);
    b2Transform identity;
    identity.SetIdentity();
    const b2Vec2 p = ToB2(point);
    QueryParts(box, mask, first, out, [&p, &identity](const b2Shape& shape) { return shape.TestPoint(identity, p); });
}

// The single-answer queries keep one small list for their search.
std::vector<Collider2D*>& Scratch() {
    // Shared by the single-answer overlap queries, each of which clears it first, so the answer
    // must be read before the next one runs.
    static std::vector<Collider2D*> list;
    return list;
}

// This is whichever overlap the walk met first, world colliders before parts, and not the closest
// one.
Collider2D* First(const std::vector<Collider2D*>& list) { return list.empty() ? nullptr : list.front(); }

// Wraps a query that fills a list into one that returns a new list, for the forms without a
// results argument.
template <class Query>
std::vector<Collider2D*> Listed(Query&& query) {
    std::vector<Collider2D*> out;
    query(out);
    return out;
}

} // namespace

bool Physics2D::InWorld(Vector2 p) {
    return std::fabs(p.x) <= WorldExtent && std::fabs(p.y) <= WorldExtent;  // false for NaN too
}

Vector2 Physics2D::ClampToWorld(Vector2 p) {
    // Input that is not finite goes to the origin, not to an edge; std::clamp would hand a NaN
    // back unchanged.
    if (!Finite(p)) return {};
    return {std::clamp(p.x, -WorldExtent, WorldExtent), std::clamp(p.y, -WorldExtent, WorldExtent)};
}

Vector2 Physics2D::Gravity() { return W().Gravity(); }
void Physics2D::SetGravity(Vector2 gravity) {
    // A gravity that is not finite is ignored and the previous one stays in force.
    if (Finite(gravity)) W().SetGravity(gravity);
}
bool Physics2D::QueriesHitTriggers() { return W().QueriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { W().SetQueriesHitTriggers(hit); }

// The world stores which layers do collide, the opposite sense, so the flag is negated here and in
// the getter.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { W().SetLayersCollide(layerA, layerB, !ignore); }
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !W().LayersCollide(layerA, layerB); }
std::uint32_t Physics2D::GetLayerCollisionMask(int layer) { return W().LayerCollisionMask(layer); }
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { W().SetPairIgnored(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) { return W().PairIgnored(a, b); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    return CastFirst(origin, direction, distance, layerMask);
}

bool Physics2D::RaycastAny(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    return CastAny(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    CastAll(origin, direction, distance, layerMask, hits);
    return hits;
}
// Fills the caller's list, replacing its contents, so a list kept between calls can reuse its
// memory.
std::size_t Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                  std::vector<RaycastHit2D>& results) {
    CastAll(origin, direction, distance, layerMask, results);
    return results.size();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask) {
    return Listed([&](auto& out) { OverlapCircleShape(center, radius, layerMask, false, out); });
}
std::size_t Physics2D::OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider2D*>& results) {
    OverlapCircleShape(center, radius, layerMask, false, results);
    return results.size();
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
    OverlapCircleShape(center, radius, layerMask, true, Scratch());
    return First(Scratch());
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask) {
    return Listed([&](auto& out) { OverlapBoxShape(center, size, angle, layerMask, false, out); });
}
std::size_t Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask,
                                     std::vector<Collider2D*>& results) {
    OverlapBoxShape(center, size, angle, layerMask, false, results);
    return results.size();
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask) {
    OverlapBoxShape(center, size, angle, layerMask, true, Scratch());
    return First(Scratch());
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    return Listed([&](auto& out) { OverlapPointQuery(point, layerMask, false, out); });
}
std::size_t Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& results) {
    OverlapPointQuery(point, layerMask, false, results);
    return results.size();
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    OverlapPointQuery(point, layerMask, true, Scratch());
    return First(Scratch());
}

void Physics2D::SyncTransforms() { W().SyncTransforms(); }
void Physics2D::Simulate(float dt) { W().Step(dt); }
std::int64_t Physics2D::StepCount() { return W().StepCount(); }
// Box2D caps how far a body moves in one step, so the top speed depends on the step length: a cap
// of 2 units and a step of 0.02 s give 100 units per second. A step of zero or less gives 0
// instead of a division by zero.
float Physics2D::MaxSpeed(float fixedDeltaTime) { return fixedDeltaTime > 0 ? b2_maxTranslation / fixedDeltaTime : 0; }
void Physics2D::ResetSettings() { W().ResetSettings(); }

} // namespace Engine
