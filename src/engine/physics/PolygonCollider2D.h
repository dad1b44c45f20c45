#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A simple polygon (convex or not, either winding) through `m_Points`, in
// the collider's local space around the offset. A polygon that is not convex
// or has more than 8 points is cut into triangles; a self-crossing one has
// no shape (a warning is logged).
class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<PolygonCollider2D>& c);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Engine
