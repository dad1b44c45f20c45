/*
 * Turns a shape setting into draw calls, picked by m_Shape on each Draw. Rectangles, polygons and
 * lines are built in local units and sent point by point through the object's transform and the
 * camera, while a circle is a built-in sprite stretched to size. A polygon's triangles are kept
 * between frames and rebuilt when its points change.
 */
#include "engine/gfx/ShapeRenderer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Draw2D.h"
#include "engine/gfx/Sprites.h"

namespace Engine::Gfx {

void from_json(const Json& j, ShapeType& type) {
    if (j.is_string()) {
        auto parsed = EnumParse<ShapeType>(j.get<std::string>());
        if (!parsed) throw std::invalid_argument("unknown shape: " + j.get<std::string>());
        type = *parsed;
    } else {
        type = static_cast<ShapeType>(j.get<int>());
    }
}

ENGINE_REGISTER(ShapeRenderer, Renderer2D) {
    c.Field("m_Shape", &ShapeRenderer::m_Shape);
    c.Field("m_Size", &ShapeRenderer::m_Size);
    c.Field("m_Radius", &ShapeRenderer::m_Radius);
    c.Field("m_Points", &ShapeRenderer::m_Points);
    c.Field("m_Thickness", &ShapeRenderer::m_Thickness);
    c.Field("m_Color", &ShapeRenderer::m_Color);
}

void ShapeRenderer::Draw(const Camera& camera) {
    const Transform& t = GetTransform();
    auto screen = [&](Vector2 local) { return camera.WorldToScreen(t.TransformPoint(local)); };
    switch (m_Shape) {
    case ShapeType::Rect: {
        const Vector2 h = m_Size * 0.5f;
        const Vector2 corners[4] = {screen({-h.x, h.y}), screen({h.x, h.y}), screen({h.x, -h.y}), screen({-h.x, -h.y})};
        Draw::Quad(corners, m_Color);
        return;
    }
    case ShapeType::Circle: {
        const Pose2D pose = WorldPose();
        // Radius 0.5 at 100 pixels per unit gives 100; a scale of (2, 1) then draws an ellipse 200
        // by 100. No flip is passed on, since flipping a circle changes nothing.
        const float d = 2.0f * m_Radius * camera.PixelsPerUnit();
        Draw::SpriteAt(GetBuiltinSprite(BuiltinSprite::Circle), camera.WorldToScreen(pose.origin),
                       {d * pose.scale.x, d * pose.scale.y}, pose.degrees, false, false, m_Color);
        return;
    }
    case ShapeType::Polygon: {
        // The copy is compared by value, so edits made straight to m_Points are noticed. Moving
        // the object does not count, since m_Fill is in local space.
        if (m_Points != m_TriangulatedFrom) {
            m_TriangulatedFrom = m_Points;
            m_Fill = MonotoneStrips(m_Points);
            if (m_Fill.empty())
                for (int i : Triangulate(m_Points)) m_Fill.push_back(m_Points[i]);
        }
        std::vector<Vector2> points;
        points.reserve(m_Fill.size());
        for (const Vector2& p : m_Fill) points.push_back(screen(p));
        Draw::Triangles(points, m_Color);
        return;
    }
    case ShapeType::Line: {
        std::vector<Vector2> points;
        const float half = m_Thickness * 0.5f;
        for (std::size_t i = 1; i < m_Points.size(); ++i) {
            const Vector2 a = m_Points[i - 1], b = m_Points[i];
            const Vector2 dir = (b - a).Normalized();
            // Perpendicular to the segment, half the thickness long. From (0, 0) to (1, 0) at
            // thickness 0.1, n is (0, 0.05) and ext is (0.05, 0), so the quad spans x -0.05 to
            // 1.05 and y -0.05 to 0.05.
            const Vector2 n{-dir.y * half, dir.x * half};
            // Extended by half the thickness so joints overlap instead of notching.
            const Vector2 ext = dir * half;
            const Vector2 q[4] = {screen(a - ext + n), screen(b + ext + n), screen(b + ext - n), screen(a - ext - n)};
            points.insert(points.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        }
        Draw::Triangles(points, m_Color);
        return;
    }
    }
}

} // namespace Engine::Gfx
