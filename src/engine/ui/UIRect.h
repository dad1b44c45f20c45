/*
 * Provides the axis-aligned rectangle used for widget areas and clipping, stored as its lower-left
 * corner and size.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace Engine::UI {

// A rectangle in canvas units: origin bottom-left, y up.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + w, y + h}; }
    constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vector2 Size() const { return {w, h}; }
    // All four edges count as inside, so rectangles that touch share their common edge.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Without overlap the size is clamped to 0 rather than going negative: {0, 0, 10, 10} with
    // {20, 0, 5, 5} gives {20, 0, 0, 5}.
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine::UI
