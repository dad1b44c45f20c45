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

namespace Engine {

using namespace PhysicsObjects;

namespace {

PhysicsWorld& W() { return PhysicsWorld::Get(); }

// Whether a query with this mask may see the fixture's collider.
Collider2D* Visible(const b2Fixture* f, std::uint32_t mask) {
    Collider2D* c = PhysicsWorld::ColliderOf(f);
    if (!c) return nullptr;
    const int layer = c->GetGameObject().Layer();
    if (layer < 0 || layer >= 32 || !((mask >> layer) & 1u)) return nullptr;
    if (f->IsSensor() && !W().QueriesHitTriggers()) return nullptr;
    return c;
}

class RayCollector : public b2RayCastCallback {
public:
    RayCollector(std::uint32_t mask, bool all) : m_Mask(mask), m_All(all) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Visible(f, m_Mask);
        if (!c) return -1;  // filtered: go on as if it were not there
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
        hits.push_back(hit);
        return 1;
    }
    RaycastHit2D m_Best;
    std::vector<RaycastHit2D> hits;

private:
    std::uint32_t m_Mask;
    bool m_All;
};

// Exact overlap of a probe shape with every fixture in its box.
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape& probe, std::uint32_t mask, bool first) : m_Probe(probe), m_Mask(mask), m_First(first) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = Visible(f, m_Mask);
        if (!c || std::find(found.begin(), found.end(), c) != found.end()) return true;
        const b2Shape* shape = f->GetShape();
        const b2Transform identity = [] {
            b2Transform t;
            t.SetIdentity();
            return t;
        }();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            if (b2TestOverlap(&m_Probe, 0, shape, i, identity, f->GetBody()->GetTransform())) {
                found.push_back(c);
                return !m_First;
            }
        }
        return true;
    }
    std::vector<Collider2D*> found;

private:
    const b2Shape& m_Probe;
    std::uint32_t m_Mask;
    bool m_First;
};

class PointCollector : public b2QueryCallback {
public:
    PointCollector(b2Vec2 p, std::uint32_t mask, bool first) : m_Point(p), m_Mask(mask), m_First(first) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = Visible(f, m_Mask);
        if (!c || std::find(found.begin(), found.end(), c) != found.end()) return true;
        if (!f->TestPoint(m_Point)) return true;
        found.push_back(c);
        return !m_First;
    }
    std::vector<Collider2D*> found;

private:
    b2Vec2 m_Point;
    std::uint32_t m_Mask;
    bool m_First;
};

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask, bool all) {
    const Vector2 dir = direction.Normalized();
    if (!Finite(origin) || std::isnan(distance)) return {};
    distance = std::min(distance, Physics2D::MaxRayDistance);
    if (dir.SqrMagnitude() == 0 || !(distance > 0)) return {};
    const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * distance);
    RayCollector collector(mask, all);
    W().World().RayCast(&collector, p1, p2);
    if (!all) {
        if (!collector.m_Best) return {};
        collector.hits.push_back(collector.m_Best);
    }
    for (RaycastHit2D& h : collector.hits) h.distance = h.fraction * distance;
    if (all) {
        std::stable_sort(collector.hits.begin(), collector.hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
        // A collider made of several pieces counts once, at its nearest hit.
        std::vector<RaycastHit2D> unique;
        for (const RaycastHit2D& h : collector.hits) {
            const bool seen = std::any_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; });
            if (!seen) unique.push_back(h);
        }
        return unique;
    }
    return collector.hits;
}

std::vector<Collider2D*> Overlap(const b2Shape& probe, std::uint32_t mask, bool first) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    OverlapCollector collector(probe, mask, first);
    W().World().QueryAABB(&collector, box);
    return collector.found;
}

std::vector<Collider2D*> OverlapCircleShape(Vector2 center, float radius, std::uint32_t mask, bool first) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) return {};
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 1e-4f);
    return Overlap(circle, mask, first);
}

std::vector<Collider2D*> OverlapBoxShape(Vector2 center, Vector2 size, float angle, std::uint32_t mask, bool first) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) return {};
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f), ToB2(center),
                 angle * Deg2Rad);
    box.m_radius = 0;
    return Overlap(box, mask, first);
}

std::vector<Collider2D*> OverlapPointQuery(Vector2 point, std::uint32_t mask, bool first) {
    if (!Finite(point)) return {};
    b2AABB box;
    box.lowerBound = ToB2(point - Vector2{1e-4f, 1e-4f});
    box.upperBound = ToB2(point + Vector2{1e-4f, 1e-4f});
    PointCollector collector(ToB2(point), mask, first);
    W().World().QueryAABB(&collector, box);
    return collector.found;
}

Collider2D* First(const std::vector<Collider2D*>& list) { return list.empty() ? nullptr : list.front(); }

} // namespace

Vector2 Physics2D::Gravity() { return W().Gravity(); }
void Physics2D::SetGravity(Vector2 gravity) {
    if (Finite(gravity)) W().SetGravity(gravity);
}
bool Physics2D::QueriesHitTriggers() { return W().QueriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { W().SetQueriesHitTriggers(hit); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { W().SetLayersCollide(layerA, layerB, !ignore); }
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !W().LayersCollide(layerA, layerB); }
std::uint32_t Physics2D::GetLayerCollisionMask(int layer) { return W().LayerCollisionMask(layer); }
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { W().SetPairIgnored(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) { return W().PairIgnored(a, b); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask) {
    return OverlapCircleShape(center, radius, layerMask, false);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
    return First(OverlapCircleShape(center, radius, layerMask, true));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask) {
    return OverlapBoxShape(center, size, angle, layerMask, false);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, std::uint32_t layerMask) {
    return First(OverlapBoxShape(center, size, angle, layerMask, true));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    return OverlapPointQuery(point, layerMask, false);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    return First(OverlapPointQuery(point, layerMask, true));
}

void Physics2D::SyncTransforms() { W().SyncTransforms(); }
void Physics2D::Simulate(float dt) { W().Step(dt); }
std::int64_t Physics2D::StepCount() { return W().StepCount(); }
float Physics2D::MaxSpeed(float fixedDeltaTime) { return fixedDeltaTime > 0 ? b2_maxTranslation / fixedDeltaTime : 0; }
void Physics2D::ResetSettings() { W().ResetSettings(); }

} // namespace Engine
