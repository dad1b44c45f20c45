#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle of `m_Size` around the offset, with optionally rounded corners.
class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<BoxCollider2D>& c);

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const override;

private:
    Vector2 m_Size{1, 1};
    float m_EdgeRadius = 0;
};

} // namespace Engine
