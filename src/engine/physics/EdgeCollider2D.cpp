/*
 * Turns a chain of points into one edge piece per neighbouring pair, and reports a shape change
 * when the points are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

ENGINE_REGISTER(EdgeCollider2D, Collider2D) { EdgeCollider2D::DescribeFields(c); }

void EdgeCollider2D::DescribeFields(ClassBuilder<EdgeCollider2D>& c) {
    c.Field("m_Points", &EdgeCollider2D::m_Points);
    c.Field("m_EdgeRadius", &EdgeCollider2D::m_EdgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const {
    // Starts at 1, so fewer than two points give no piece; four points give up to three.
    for (std::size_t i = 1; i < m_Points.size(); ++i)
        Geometry2D::AddEdge(out, toBody, m_Points[i - 1] + m_Offset, m_Points[i] + m_Offset, m_EdgeRadius);
}

} // namespace Engine
