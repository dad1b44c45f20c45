#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/RigidbodyType2D.h"

namespace Engine::PhysicsObjects {

// Active by its own flag and every parent's. During SetActive(false) on a
// parent the children's hierarchy flag is updated only after the parent's
// callbacks, so this asks the flags themselves.
inline bool ReallyActive(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Writes a piece into a shape of the same type (a fixture's own or a new one).
inline void Fill(b2Shape& shape, const ShapePiece& s) {
    auto point = [&s](int i) { return ToB2(s.points[static_cast<std::size_t>(i)]); };
    switch (s.kind) {
    case ShapePiece::Kind::Circle: {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_p = ToB2(s.center);
        c.m_radius = s.radius;
        break;
    }
    case ShapePiece::Kind::Polygon: {
        auto& p = static_cast<b2PolygonShape&>(shape);
        b2Vec2 pts[b2_maxPolygonVertices];
        for (int i = 0; i < s.count; ++i) pts[i] = point(i);
        p.Set(pts, s.count);
        p.m_radius = s.radius;
        break;
    }
    case ShapePiece::Kind::Edge: {
        auto& e = static_cast<b2EdgeShape&>(shape);
        e.SetTwoSided(point(0), point(1));
        e.m_radius = s.radius;
        break;
    }
    }
}

// A shape made from a piece, held in the caller's store (one of each type).
struct ShapeStore {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    const b2Shape& Make(const ShapePiece& s) {
        b2Shape& shape = s.kind == ShapePiece::Kind::Circle    ? static_cast<b2Shape&>(circle)
                         : s.kind == ShapePiece::Kind::Polygon ? static_cast<b2Shape&>(polygon)
                                                              : static_cast<b2Shape&>(edge);
        Fill(shape, s);
        return shape;
    }
};

} // namespace Engine::PhysicsObjects
