#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/art/ArtPalette.h"
#include "engine/gfx/Canvas.h"

namespace Tarvex::Art {

using Engine::Vector2;
using Engine::Gfx::Canvas;
using Engine::Gfx::Paint;
using Engine::Gfx::Shape;

// The house style: flat colour with a soft top-to-bottom shade and an
// outline in a darker tone of the same colour.
Color OutlineOf(Color base);
void Part(Canvas& c, const Shape& s, Color base, float outline = 3.0f);
// Same, without the shade (small details).
void Flat(Canvas& c, const Shape& s, Color base, float outline = 2.0f);
// A light band along the top of a shape, inside it.
void Highlight(Canvas& c, const Shape& s, float fraction = 0.35f, float strength = 0.18f);
// A soft dark blob under objects that stand on the ground.
void GroundShadow(Canvas& c, Vector2 centre, float halfWidth, float halfHeight);

Shape Poly(std::initializer_list<Vector2> points);
// Points along an ellipse from one angle to another (degrees; 0 = right,
// 90 = down, as on the image).
std::vector<Vector2> Arc(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees, int steps = 16);
inline Shape Box(float x, float y, float w, float h, float r = 0) { return Shape::Rect(x, y, w, h, r); }

// Defines art drawn on demand: `draw` draws one or more canvases and
// registers each (Register below). It may run on a worker thread, so it
// captures what it needs by value and draws the same sprites every time.
void Job(std::function<void()> draw);

// Art defined outside the game's own art (menus, loadout, modes) joins
// GameArt::Generate through this list, so it is drawn lazily and kept in the
// art cache with the rest. Register at static initialisation:
//   [[maybe_unused]] static const bool kArt = (Art::AddArtSet(&MyArt::Define), true);
void AddArtSet(void (*define)());
void DefineArtSets();

// Registers a finished canvas (edges bled for filtering).
void Register(const std::string& name, Canvas& c, Vector2 pivotPixels, float pixelsPerUnit, bool tiling = false);

// Pixels per world unit of the art sets.
inline constexpr float BodyPixelsPerUnit = 200;
inline constexpr float WeaponPixelsPerUnit = 250;
inline constexpr float PropPixelsPerUnit = 128;

} // namespace Tarvex::Art
