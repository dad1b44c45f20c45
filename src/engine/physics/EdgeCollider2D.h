#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// An open line through `m_Points` (ground chains), solid from both sides.
// It has no area: on a dynamic body it adds no mass. Boxes sliding along it
// can catch on the joints between segments; round feet (circle or capsule)
// run smoothly.
class EdgeCollider2D : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<EdgeCollider2D>& c);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, 0}, {0.5f, 0}};
    float m_EdgeRadius = 0;
};

} // namespace Engine
