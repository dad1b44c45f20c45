#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"
#include "engine/gfx/Renderer2D.h"

namespace Engine::Gfx {

#define ENGINE_SHAPE_TYPE_VALUES(X) \
    X(Rect, 0)                      \
    X(Circle, 1)                    \
    X(Polygon, 2)                   \
    X(Line, 3)
ENGINE_ENUM(ShapeType, std::int32_t, ENGINE_SHAPE_TYPE_VALUES)

// Scene data may name the shape ("Circle") or give its number.
void from_json(const Json& j, ShapeType& type);

// A flat shape in the world, centred on its object and following its world
// position, rotation and scale: a rectangle of m_Size, a circle of m_Radius,
// a filled polygon or a line through m_Points (local units) m_Thickness wide.
class ShapeRenderer : public Renderer2D {
    ENGINE_COMPONENT(ShapeRenderer)
public:
    void Draw(const Camera& camera) override;

    ShapeType m_Shape = ShapeType::Rect;
    Vector2 m_Size{1, 1};
    float m_Radius = 0.5f;
    std::vector<Vector2> m_Points;
    float m_Thickness = 0.1f;
    Color m_Color{1, 1, 1, 1};

private:
    std::vector<Vector2> m_TriangulatedFrom;
    std::vector<Vector2> m_Fill;  // triangles in local space, three points each
};

} // namespace Engine::Gfx
