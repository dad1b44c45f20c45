/*
 * Paints one frame back to front into a single draw list. The node list is built once and serves
 * both the widgets and the focus drawing at the end.
 */
#include "engine/ui/UIRenderer.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

void UIRenderer::Draw(ImDrawList& list) {
    WorldText::DrawAll(list);
    DrawContext ctx;
    ctx.list = &list;
    const std::vector<UINode> nodes = Canvas::BuildNodes();
    for (const UINode& node : nodes) {
        // Skips nodes that are practically transparent or fully clipped away.
        if (node.alpha <= 0.002f || node.clip.w <= 0 || node.clip.h <= 0) continue;
        const ScreenRect clip = ToScreen(node.clip);
        // The last argument intersects with the clip already on the list; each push needs the pop
        // below.
        list.PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.x + clip.w, clip.y + clip.h), true);
        for (auto& c : node.object->Components())
            if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->Enabled()) b->Draw(ctx, node);
        list.PopClipRect();
    }
    // Runs after the node clips are popped, so an open list is not cut off by its parents.
    if (UIBehaviour* overlay = EventSystem::Overlay(); overlay && overlay->IsActiveAndEnabled()) overlay->DrawOverlay(ctx);
    EventSystem::DrawFocus(ctx, nodes);
}

} // namespace Engine::UI
