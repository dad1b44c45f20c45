#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidbodyType2D.h"

namespace Engine {

#define ENGINE_CAPSULE_DIRECTION_2D_VALUES(X) \
    X(Vertical, 0)                            \
    X(Horizontal, 1)
ENGINE_ENUM(CapsuleDirection2D, std::int32_t, ENGINE_CAPSULE_DIRECTION_2D_VALUES)
inline void from_json(const Json& j, CapsuleDirection2D& d) { ReadEnumField(j, d); }

// A rounded rectangle of `m_Size`: two half circles joined along the
// direction (a capsule no longer than wide is a circle). It is made of
// three pieces; contacts and queries still count it once.
class CapsuleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<CapsuleCollider2D>& c);

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size);
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const override;

private:
    Vector2 m_Size{0.5f, 1};
    CapsuleDirection2D m_Direction = CapsuleDirection2D::Vertical;
};

} // namespace Engine
