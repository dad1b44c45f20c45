#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

// A 2D affine map: p -> origin + ex * p.x + ey * p.y. The side view keeps x
// and y of the 3D transforms and drops z.
struct Affine2D {
    Vector2 ex{1, 0};
    Vector2 ey{0, 1};
    Vector2 origin{};

    Vector2 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
    // The larger of the two axis lengths (how much a radius grows).
    float MaxScale() const { return std::max(ex.Magnitude(), ey.Magnitude()); }
    bool NearlyEqual(const Affine2D& o, float eps = 1e-6f) const;
    // World map of a transform (position, rotation, lossy scale) in the view plane.
    static Affine2D FromTransform(const Transform& t);
};

// A rigid 2D pose as a physics body holds it: a position, an angle in radians
// and whether the object is mirrored (turned 180 degrees about y, the way a
// side-view character faces left). The mirror is not part of the body's
// pose; it is baked into the shapes instead.
struct Pose2D {
    Vector2 position{};
    float angle = 0;
    bool mirrored = false;

    bool NearlyEqual(const Pose2D& o, float eps = 1e-6f) const;
    static Pose2D FromTransform(const Transform& t);
    // Inverse of this pose applied after `world`: maps into the pose's frame.
    Affine2D Relative(const Affine2D& world) const;
};

// One convex piece of a collider, in its body's frame.
struct ShapePiece {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Circle;
    Vector2 center{};              // circle
    float radius = 0;              // circle radius; polygon and edge skin
    std::array<Vector2, 8> points{};  // polygon (up to 8) or edge (2)
    int count = 0;
};

namespace Geometry2D {

inline constexpr int MaxPolygonPoints = 8;

// Signed area of a closed polygon (positive when counter-clockwise).
float SignedArea(const std::vector<Vector2>& points);
bool IsConvex(const std::vector<Vector2>& points);
// Whether the physics engine accepts these points as one convex polygon:
// 3..8 points, no two closer than a minimum edge, a real area.
bool IsUsablePolygon(const Vector2* points, int count);
// Ear clipping of a simple polygon (either winding) into triangles. Returns
// nothing for a polygon that is not simple enough to clip.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> points);

// Adds a polygon piece when it is usable; false when it was left out.
bool AddPolygon(std::vector<ShapePiece>& out, const Affine2D& map, const Vector2* localPoints, int count,
                float skin);
bool AddCircle(std::vector<ShapePiece>& out, const Affine2D& map, Vector2 localCenter, float localRadius);
bool AddEdge(std::vector<ShapePiece>& out, const Affine2D& map, Vector2 a, Vector2 b, float skin);

} // namespace Geometry2D

} // namespace Engine
