#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

struct Sprite;

// Immediate drawing in logical screen pixels (y down) on the current
// renderer. Used by the world's renderers and by overlay draw passes.
namespace Draw {

enum class Blend {
    Alpha,  // drawn over what is there
    Add,    // its colour (times the tint and its alpha) added to what is there
};

// A sprite whose pivot lands on `pivotOnScreen`, `size` pixels large,
// turned `degrees` counter-clockwise about the pivot, optionally mirrored.
void SpriteAt(const Sprite& sprite, Vector2 pivotOnScreen, Vector2 size, float degrees, bool flipX, bool flipY,
              Color tint = {1, 1, 1, 1}, Blend blend = Blend::Alpha);
// Flat triangles: every three points make one.
void Triangles(const std::vector<Vector2>& points, Color color);
// A flat quad given by its corners in order.
void Quad(const Vector2 corners[4], Color color);
// Textured quads in one call: four corners per quad (top-left, top-right,
// bottom-right, bottom-left), one colour per quad.
void SpriteQuads(const Sprite& sprite, const std::vector<Vector2>& corners, const std::vector<Color>& colors);

} // namespace Draw

// Sprites every renderer can use, made on first use: a smooth disc, a soft
// round glow and a white square.
enum class BuiltinSprite { Circle, SoftCircle, Square };
const Sprite& GetBuiltinSprite(BuiltinSprite which);

// Splits a simple polygon (either winding) into triangles: indices, three
// per triangle. Empty when it has fewer than three points.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon);

// The triangles (three points each) that fill a polygon whose outline runs
// from its leftmost point to its rightmost one along two chains that never
// turn back in x (a hill line over a flat or wavy bottom, a band of earth, a
// cloud): one narrow quad per step in x. Their bounding boxes hug the shape,
// which a software renderer, filling each triangle's box, draws many times
// faster than long ear-clipped slivers. Empty for any other polygon.
std::vector<Vector2> MonotoneStrips(const std::vector<Vector2>& polygon);

} // namespace Engine::Gfx
