/*
 * Turns a size and an offset into one four-cornered polygon piece; a new finite size goes through
 * ShapeChanged, which rebuilds an attached collider's shape at once.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER(BoxCollider2D, Collider2D) { BoxCollider2D::DescribeFields(c); }

void BoxCollider2D::DescribeFields(ClassBuilder<BoxCollider2D>& c) {
    c.Field("m_Size", &BoxCollider2D::m_Size);
    c.Field("m_EdgeRadius", &BoxCollider2D::m_EdgeRadius);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_Size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const {
    // A negative size builds the same box: (2, -1) gives half extents 1 and 0.5, so the corners
    // stay counter-clockwise.
    const float hx = std::fabs(m_Size.x) * 0.5f, hy = std::fabs(m_Size.y) * 0.5f;
    const Vector2 o = m_Offset;
    const Vector2 corners[4] = {o + Vector2{-hx, -hy}, o + Vector2{hx, -hy}, o + Vector2{hx, hy}, o + Vector2{-hx, hy}};
    Geometry2D::AddPolygon(out, toBody, corners, 4, m_EdgeRadius);
}

} // namespace Engine
