/*
 * Builds a capsule from two end circles and a box between them, or from one circle when it has no
 * straight part. Changes to size or direction reach the physics world through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <box2d/b2_common.h>

#include <cmath>

namespace Engine {

ENGINE_REGISTER(CapsuleCollider2D, Collider2D) { CapsuleCollider2D::DescribeFields(c); }

void CapsuleCollider2D::DescribeFields(ClassBuilder<CapsuleCollider2D>& c) {
    c.Field("m_Size", &CapsuleCollider2D::m_Size);
    c.Field("m_Direction", &CapsuleCollider2D::m_Direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_Size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    m_Direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const {
    const bool vertical = m_Direction == CapsuleDirection2D::Vertical;
    const float along = std::fabs(vertical ? m_Size.y : m_Size.x);
    const float across = std::fabs(vertical ? m_Size.x : m_Size.y);
    const float r = across * 0.5f;
    const float half = along * 0.5f - r;
    // No straight part worth a box: a vertical 1 x 0.5 capsule has r 0.5 and half -0.25, and
    // becomes one circle of radius 0.5.
    if (half <= b2_linearSlop) {
        Geometry2D::AddCircle(out, toBody, m_Offset, std::max(r, along * 0.5f));
        return;
    }
    const Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    const Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
    // The default 0.5 x 1 has r 0.25 and half 0.25: circles 0.25 above and below the offset, 1
    // high in total.
    Geometry2D::AddCircle(out, toBody, m_Offset + axis * half, r);
    Geometry2D::AddCircle(out, toBody, m_Offset - axis * half, r);
    const Vector2 o = m_Offset;
    const Vector2 box[4] = {o - axis * half - side * r, o + axis * half - side * r, o + axis * half + side * r,
                            o - axis * half + side * r};
    Geometry2D::AddPolygon(out, toBody, box, 4, 0);
}

} // namespace Engine
