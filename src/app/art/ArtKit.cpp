/*
 * Drawing helpers that give the art its common look, and the way finished art reaches the sprite
 * store. Art sets add their define function to a shared list during static initialisation;
 * DefineArtSets later runs them, and they can queue drawings with Job, which end in Register.
 */
#include "app/art/ArtKit.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

Color OutlineOf(Color base) { return Mix(Shade(base, -0.55f), Palette::Ink(), 0.35f); }

void Part(Canvas& c, const Shape& s, Color base, float outline) {
    Vector2 lo, hi;
    s.Bounds(lo, hi);
    // The gradient spans the shape's own bounds, so small and large parts get the same contrast;
    // lo.y is the top on the image.
    const Paint shade = Paint::Linear({0, lo.y}, Shade(base, 0.10f), {0, hi.y}, Shade(base, -0.14f));
    c.FillOutlined(s, shade, OutlineOf(base), outline);
}

void Flat(Canvas& c, const Shape& s, Color base, float outline) {
    c.FillOutlined(s, Paint::Solid(base), OutlineOf(base), outline);
}

void Highlight(Canvas& c, const Shape& s, float fraction, float strength) {
    Vector2 lo, hi;
    s.Bounds(lo, hi);
    const float h = (hi.y - lo.y) * fraction;
    const Shape band = Shape::Rect(lo.x, lo.y, hi.x - lo.x, h);
    // The band is a plain rectangle clipped to the shape. At height 40 and fraction 0.35 it fades
    // out after 14 pixels.
    c.FillClipped(band, s, Paint::Linear({0, lo.y}, Color{1, 1, 1, strength}, {0, lo.y + h}, Color{1, 1, 1, 0}));
}

void GroundShadow(Canvas& c, Vector2 centre, float halfWidth, float halfHeight) {
    c.Fill(Shape::Ellipse(centre, {halfWidth, halfHeight}), WithAlpha(Palette::Ink(), 0.28f), halfHeight);
}

Shape Poly(std::initializer_list<Vector2> points) { return Shape::Polygon(std::vector<Vector2>(points)); }

std::vector<Vector2> Arc(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vector2> out;
    // Both ends are included, giving steps + 1 points: 0 to 90 in 2 steps yields 0, 45 and 90.
    // steps must be above zero.
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Engine::Deg2Rad;
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return out;
}

namespace {
std::vector<void (*)()>& Sets() {
    // Created on first use, because other source files add to it during static initialisation, in
    // no fixed order between them.
    static std::vector<void (*)()> sets;
    return sets;
}
} // namespace

void AddArtSet(void (*define)()) { Sets().push_back(define); }

void DefineArtSets() {
    for (auto* define : Sets()) {
        // Caught per set, so one that throws is logged and the rest are still defined.
        try {
            define();
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Str("Defining a set of art failed: ", e.what()));
        }
    }
}

void Job(std::function<void()> draw) { Engine::Gfx::Sprites::Define(std::move(draw)); }

void Register(const std::string& name, Canvas& c, Vector2 pivotPixels, float pixelsPerUnit, bool tiling) {
    // Changes the caller's canvas and must precede Add; tiling art keeps its edges as drawn.
    if (!tiling) c.BleedEdges();
    Engine::Gfx::Sprites::Add(name, c, pivotPixels, pixelsPerUnit, tiling);
}

} // namespace Tarvex::Art
