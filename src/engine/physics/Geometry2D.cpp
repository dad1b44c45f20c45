/*
 * Flattens 3D transforms into the x-y plane and turns collider outlines into pieces the physics
 * engine accepts. A body's pose holds position, angle and mirror but no scale; Relative expresses
 * a collider's world map in that pose's frame, so scale and mirroring end up in the points of the
 * pieces. The Add functions map local points first, check the mapped result, and append a piece
 * that passes; a refused one leaves the list as it was.
 */
#include "engine/physics/Geometry2D.h"

#include <box2d/b2_common.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

namespace {
bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
bool Near(Vector2 a, Vector2 b, float eps) { return Near(a.x, b.x, eps) && Near(a.y, b.y, eps); }
// Shapes are no larger than the world (a piece beyond that is refused like
// one with a point that is not a number).
constexpr float kMaxShapeReach = 2 * Physics2D::WorldExtent;
// A NaN fails this comparison too, so it is refused along with infinities.
bool Finite(float f) { return std::fabs(f) <= kMaxShapeReach; }
bool Finite(Vector2 v) { return Finite(v.x) && Finite(v.y); }
Vector2 Rotate(Vector2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// The physics engine welds points closer than half its linear slop; stay well clear.
constexpr float kMinEdge = b2_linearSlop;
constexpr float kMinArea = 1e-5f;
} // namespace

bool Affine2D::NearlyEqual(const Affine2D& o, float eps) const {
    return Near(ex, o.ex, eps) && Near(ey, o.ey, eps) && Near(origin, o.origin, eps);
}

Affine2D Affine2D::FromTransform(const Transform& t) {
    const Vector3 p = t.Position();
    const Quaternion r = t.Rotation();
    const Vector3 s = t.LossyScale();
    Affine2D a;
    a.origin = p.XY();
    // The columns are the scaled axes after rotation, with z dropped: a scale of 2 on x turned 60
    // degrees about y leaves an ex of length 1.
    a.ex = (r * Vector3{s.x, 0, 0}).XY();
    a.ey = (r * Vector3{0, s.y, 0}).XY();
    return a;
}

bool Pose2D::NearlyEqual(const Pose2D& o, float eps) const {
    return mirrored == o.mirrored && Near(position, o.position, eps) && Near(angle, o.angle, eps);
}

Pose2D Pose2D::FromTransform(const Transform& t) {
    const Quaternion r = t.Rotation();
    const Vector2 ax = (r * Vector3{1, 0, 0}).XY();
    const Vector2 ay = (r * Vector3{0, 1, 0}).XY();
    Pose2D pose;
    pose.position = t.Position().XY();
    // Turning 180 degrees about y sends x to (-1, 0) and leaves y at (0, 1); their cross product
    // is -1, so the pose is mirrored, and its angle comes out as 0.
    pose.mirrored = Cross(ax, ay) < 0;
    // Mirrored: rotation = R(angle) * mirror(x), so the image of x is -R(angle)x.
    pose.angle = pose.mirrored ? std::atan2(-ax.y, -ax.x) : std::atan2(ax.y, ax.x);
    // One bad number resets the whole pose, mirror flag included.
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) pose = {};
    // A body never leaves the world: one placed beyond its edge stands on it.
    pose.position = Physics2D::ClampToWorld(pose.position);
    return pose;
}

Affine2D Pose2D::Relative(const Affine2D& world) const {
    const float c = std::cos(-angle), s = std::sin(-angle);
    Affine2D a;
    // The position is subtracted from the origin alone, because ex and ey are directions. The
    // mirror is not undone here: for a character facing left, ex stays (-1, 0) and flips the
    // shape's points.
    a.origin = Rotate(world.origin - position, c, s);
    a.ex = Rotate(world.ex, c, s);
    a.ey = Rotate(world.ey, c, s);
    return a;
}

namespace Geometry2D {

float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    const std::size_t n = points.size();
    // Shoelace sum; the modulo closes the outline. A counter-clockwise unit square sums to 2,
    // which is halved to 1.
    for (std::size_t i = 0; i < n; ++i) area += Cross(points[i], points[(i + 1) % n]);
    return area * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        const float z = Cross(b - a, c - b);
        // A nearly straight corner has no clear turn and does not vote. If no corner votes, sign
        // stays 0 and the outline is not convex.
        if (std::fabs(z) < 1e-9f) continue;
        const int s = z > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

bool IsUsablePolygon(const Vector2* points, int count) {
    if (count < 3 || count > MaxPolygonPoints) return false;
    for (int i = 0; i < count; ++i) {
        if (!Finite(points[i])) return false;
        for (int j = i + 1; j < count; ++j)
            if ((points[i] - points[j]).SqrMagnitude() < kMinEdge * kMinEdge) return false;
    }
    std::vector<Vector2> v(points, points + count);
    // Either winding passes; points along one line fail however far apart they are.
    return std::fabs(SignedArea(v)) > kMinArea;
}

std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> points) {
    std::vector<std::array<Vector2, 3>> out;
    if (points.size() < 3) return out;
    // The corner and inside tests below read a positive cross product as a left turn, which needs
    // counter-clockwise order.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    std::vector<std::size_t> idx(points.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    auto inside = [](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
        // Points on the triangle's border count as inside, so an ear that touches another
        // remaining corner is not cut.
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    // Each round removes one index or returns, so this limit is a backstop. A successful run on n
    // points gives n - 2 triangles.
    std::size_t guard = idx.size() * idx.size() + 8;
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const std::size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vector2 a = points[ia], b = points[ib], c = points[ic];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                if (inside(points[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Just the index goes; the points stay in place so that the other indices remain
            // valid.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // Triangles already cut are dropped as well: the caller gets a full cover or nothing.
        if (!clipped) return {};  // self-intersecting
    }
    if (idx.size() == 3) out.push_back({points[idx[0]], points[idx[1]], points[idx[2]]});
    return out;
}

bool AddPolygon(std::vector<ShapePiece>& out, const Affine2D& map, const Vector2* localPoints, int count,
                float skin) {
    // Checked before the copy, since a piece has room for eight points.
    if (count > MaxPolygonPoints) return false;
    ShapePiece s;
    s.kind = ShapePiece::Kind::Polygon;
    s.count = count;
    for (int i = 0; i < count; ++i) s.points[static_cast<std::size_t>(i)] = map.Apply(localPoints[i]);
    // Tested after mapping, so a scale that flattens a good outline is caught.
    if (!IsUsablePolygon(s.points.data(), count)) return false;
    // A negative skin counts as none. A skin of 0.1 under a scale of (2, 1) adds 0.2 to the
    // engine's own radius.
    s.radius = b2_polygonRadius + std::max(0.0f, skin) * map.MaxScale();
    out.push_back(s);
    return true;
}

bool AddCircle(std::vector<ShapePiece>& out, const Affine2D& map, Vector2 localCenter, float localRadius) {
    ShapePiece s;
    s.kind = ShapePiece::Kind::Circle;
    s.center = map.Apply(localCenter);
    // A circle stays round under uneven scale by taking the larger axis: radius 0.5 under (2, 1)
    // becomes 1.
    s.radius = localRadius * map.MaxScale();
    if (!Finite(s.center) || !Finite(s.radius) || s.radius < kMinEdge * 0.5f) return false;
    out.push_back(s);
    return true;
}

bool AddEdge(std::vector<ShapePiece>& out, const Affine2D& map, Vector2 a, Vector2 b, float skin) {
    ShapePiece s;
    s.kind = ShapePiece::Kind::Edge;
    s.count = 2;
    s.points[0] = map.Apply(a);
    s.points[1] = map.Apply(b);
    if (!Finite(s.points[0]) || !Finite(s.points[1])) return false;
    // Two equal neighbours in a chain merely lose the edge between them.
    if ((s.points[1] - s.points[0]).SqrMagnitude() < kMinEdge * kMinEdge) return false;
    s.radius = b2_polygonRadius + std::max(0.0f, skin) * map.MaxScale();
    out.push_back(s);
    return true;
}

} // namespace Geometry2D

} // namespace Engine
