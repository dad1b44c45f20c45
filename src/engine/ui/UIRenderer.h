#pragma once

struct ImDrawList;

namespace Engine::UI {

// Draws the widget layer into a draw list: world texts, then the canvases
// in order, then the event system's overlay.
class UIRenderer {
public:
    static void Draw(ImDrawList& list);
};

} // namespace Engine::UI
