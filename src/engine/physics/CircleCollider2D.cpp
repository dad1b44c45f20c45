/*
 * Supplies one circle piece around the offset and has the base class rebuild it when the radius
 * changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER(CircleCollider2D, Collider2D) { CircleCollider2D::DescribeFields(c); }

void CircleCollider2D::DescribeFields(ClassBuilder<CircleCollider2D>& c) {
    c.Field("m_Radius", &CircleCollider2D::m_Radius);
}

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    m_Radius = std::max(0.0f, radius);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const {
    // The registered field does not pass through SetRadius's clamp; a stored -2 builds radius 2.
    Geometry2D::AddCircle(out, toBody, m_Offset, std::fabs(m_Radius));
}

} // namespace Engine
