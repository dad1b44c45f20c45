#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around the offset; a scaled object takes the larger axis scale.
class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<CircleCollider2D>& c);

    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
