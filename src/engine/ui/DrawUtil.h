/*
 * Converts between canvas and screen coordinates by flipping y against the canvas height, and
 * prepares colours for ImGui.
 */
#pragma once
#include <imgui.h>

#include "engine/core/Color.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

// Canvas rectangle (y up) to logical screen pixels (y down).
inline ScreenRect ToScreen(const Rect& r) { return {r.x, Canvas::Height - (r.y + r.h), r.w, r.h}; }
// A point has no height to allow for: canvas y 700 becomes screen y 20, and ToCanvas turns it
// back.
inline Vector2 ToScreen(Vector2 p) { return {p.x, Canvas::Height - p.y}; }
inline Vector2 ToCanvas(Vector2 screen) { return {screen.x, Canvas::Height - screen.y}; }

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline ImU32 ToImColor(Color c, float alpha = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

} // namespace Engine::UI
