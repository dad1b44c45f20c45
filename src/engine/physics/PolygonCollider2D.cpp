/*
 * Turns a polygon outline into convex pieces in the body's frame. BuildShapes shifts the points by
 * the offset, gives up on fewer than three points or on crossing edges, then tries the outline as
 * one polygon and otherwise cuts it into triangles. SetPoints replaces the outline and reports it
 * through ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace Engine {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // The ends of each segment must lie strictly on opposite sides of the other, so edges that
    // only touch or are collinear do not count.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}
// Whether two edges that do not share a corner cross.
bool SelfCrossing(const std::vector<Vector2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and last edge share corner 0, which starting at i + 2 does not rule out.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}
} // namespace

ENGINE_REGISTER(PolygonCollider2D, Collider2D) { PolygonCollider2D::DescribeFields(c); }

void PolygonCollider2D::DescribeFields(ClassBuilder<PolygonCollider2D>& c) {
    c.Field("m_Points", &PolygonCollider2D::m_Points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const {
    if (m_Points.size() < 3) return;
    std::vector<Vector2> local;
    local.reserve(m_Points.size());
    for (Vector2 p : m_Points) local.push_back(p + m_Offset);
    if (SelfCrossing(local)) return;
    // When AddPolygon returns false, control falls through to the triangles.
    if (local.size() <= static_cast<std::size_t>(Geometry2D::MaxPolygonPoints) && Geometry2D::IsConvex(local) &&
        Geometry2D::AddPolygon(out, toBody, local.data(), static_cast<int>(local.size()), 0))
        return;
    for (const auto& tri : Geometry2D::Triangulate(local)) Geometry2D::AddPolygon(out, toBody, tri.data(), 3, 0);
}

} // namespace Engine
