/*
 * Draws a character as flat textured quads inside a UI widget, straight into the ImGui draw list.
 * For each draw, the body's enabled sprite renderers are collected, sorted, and projected from
 * world space to canvas space and then to the screen. Nothing is cached between draws, so a
 * changed pose, colour or sprite shows on the next one. The body is held through a handle, and
 * without one the widget draws nothing.
 */
#include "loadout/PreviewFigure.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/SpriteLookup.h"

namespace Tarvex::View {

ENGINE_REGISTER(PreviewFigure, Engine::UI::UIBehaviour) {
    c.Field("m_ViewHeight", &PreviewFigure::m_ViewHeight);
    c.Field("m_FeetX", &PreviewFigure::m_FeetX);
}

void PreviewFigure::Draw(Engine::UI::DrawContext& ctx, const Engine::UI::UINode& node) {
    Engine::GameObject* body = m_Body.Get();
    // The height test also protects the division that computes k below.
    if (!body || !ctx.list || m_ViewHeight <= 0) return;
    std::vector<Engine::Gfx::SpriteRenderer*> parts;
    for (auto* r : body->GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(false))
        if (r->Enabled() && !r->m_Sprite.empty()) parts.push_back(r);
    // Later quads cover earlier ones, so the list runs back to front. Creation index settles ties
    // in both layer and order.
    std::stable_sort(parts.begin(), parts.end(), [](const auto* a, const auto* b) {
        if (a->m_SortingLayer != b->m_SortingLayer) return a->m_SortingLayer < b->m_SortingLayer;
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        return a->CreationIndex() < b->CreationIndex();
    });
    // Points are measured from the body's own position, so where it stands in the world does not
    // matter.
    const Engine::Vector3 feet = body->GetTransform().Position();
    // A box 410 units high at scale 1 with a view height of 2.05 gives k = 200, so a point 1.5
    // above the feet lands 300 units above the origin.
    const float k = node.rect.h * node.scale.y / m_ViewHeight;  // canvas units per world unit
    const Engine::Vector2 origin{node.rect.x + node.rect.w * m_FeetX, node.rect.y + node.rect.h * 0.05f};
    auto toScreen = [&](Engine::Vector3 world) {
        const Engine::Vector2 canvas{origin.x + (world.x - feet.x) * k, origin.y + (world.y - feet.y) * k};
        const Engine::Vector2 s = Engine::UI::ToScreen(canvas);
        return ImVec2(s.x, s.y);
    };
    for (auto* r : parts) {
        const Engine::Gfx::Sprite* sprite = Engine::Gfx::Sprites::Get(r->m_Sprite);
        Engine::UI::SpriteFrame frame;
        if (!sprite || !Engine::UI::FindSprite(r->m_Sprite, frame) || !frame.texture) continue;
        const Engine::Vector2 size = sprite->WorldSize();
        // Corners are relative to the pivot: a width of 2 with pivot 0.25 runs from -0.5 to 1.5.
        const float x0 = -sprite->pivot.x * size.x, x1 = (1 - sprite->pivot.x) * size.x;
        const float y0 = -sprite->pivot.y * size.y, y1 = (1 - sprite->pivot.y) * size.y;
        const Engine::Transform& t = r->GetTransform();
        float u0 = frame.uv0.x, u1 = frame.uv1.x;
        float v0 = frame.uv0.y, v1 = frame.uv1.y;
        // Flipping swaps texture coordinates only, so the quad keeps its corners.
        if (r->m_FlipX) std::swap(u0, u1);
        if (r->m_FlipY) std::swap(v0, v1);
        const ImU32 colour = Engine::UI::ToImColor(r->m_Color, node.alpha);
        ctx.list->AddImageQuad(frame.texture, toScreen(t.TransformPoint({x0, y1, 0})), toScreen(t.TransformPoint({x1, y1, 0})),
                               toScreen(t.TransformPoint({x1, y0, 0})), toScreen(t.TransformPoint({x0, y0, 0})), ImVec2(u0, v0),
                               ImVec2(u1, v0), ImVec2(u1, v1), ImVec2(u0, v1), colour);
    }
}

} // namespace Tarvex::View
