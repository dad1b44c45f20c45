// The guarded base's own pieces, drawn in the house style: a panel of the
// chain-link fence with its post and barbed wire, and the gate's open leaf.
#include "app/art/ArtKit.h"

namespace Tarvex {

namespace {

using namespace Art;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

// One panel, 3 units wide: the post on its left, top and bottom rails, the
// mesh's diamonds, a strand of barbed wire along the top. Panels stand side
// by side, each one's post closing the last.
void FencePanel() {
    Canvas c(384, 340);
    const Color steel = Rgb(0x7A8088);
    const Color wire = WithAlpha(Rgb(0xB4BAC2), 0.55f);
    // The mesh: two sets of diagonals inside the rails.
    const float top = 34, bottom = 330, left = 12, right = 384;
    for (float x = left - (bottom - top); x < right; x += 22) {
        const float x0 = std::max(x, left), y0 = top + (x0 - x);
        const float x1 = std::min(x + (bottom - top), right), y1 = top + (x1 - x);
        if (x1 > x0) c.Fill(Shape::Capsule({x0, y0}, {x1, y1}, 1.6f), wire);
        const float u0 = std::max(x, left), v0 = bottom - (u0 - x);
        const float u1 = std::min(x + (bottom - top), right), v1 = bottom - (u1 - x);
        if (u1 > u0) c.Fill(Shape::Capsule({u0, v0}, {u1, v1}, 1.6f), wire);
    }
    Part(c, Box(left, top - 4, right - left, 8, 3), steel, 2);
    Part(c, Box(left, bottom - 8, right - left, 8, 3), Shade(steel, -0.1f), 2);
    // The post, with a cap and the arm that holds the wire.
    const Shape post = Box(2, 14, 14, 326, 4);
    Part(c, post, steel, 2.5f);
    Highlight(c, post, 0.3f, 0.2f);
    Part(c, Poly({{4, 18}, {34, 2}, {38, 8}, {10, 26}}), Shade(steel, -0.15f), 2);
    // Barbed wire: a twisted strand with barbs every so often.
    const Color barb = Rgb(0x3A3E44);
    for (float x = 20; x < right; x += 16) {
        c.Fill(Shape::Capsule({x, 10}, {x + 8, 14}, 1.8f), barb);
        c.Fill(Shape::Capsule({x + 8, 14}, {x + 16, 10}, 1.8f), barb);
    }
    for (float x = 28; x < right; x += 48) {
        c.Fill(Shape::Capsule({x - 5, 6}, {x + 5, 18}, 1.6f), barb);
        c.Fill(Shape::Capsule({x + 5, 6}, {x - 5, 18}, 1.6f), barb);
    }
    Register("Base/Fence", c, {9, 338}, PropPixelsPerUnit);
}

// The gate's leaf swung open: a steel frame with a brace and the mesh,
// a warning plate on it, its hinge post on the right.
void GateLeaf() {
    Canvas c(320, 300);
    const Color steel = Rgb(0x6E747C);
    const Color wire = WithAlpha(Rgb(0xB4BAC2), 0.5f);
    const float l = 16, t = 20, r = 300, b = 290;
    for (float x = l - (b - t); x < r; x += 22) {
        const float x0 = std::max(x, l), y0 = t + (x0 - x);
        const float x1 = std::min(x + (b - t), r), y1 = t + (x1 - x);
        if (x1 > x0) c.Fill(Shape::Capsule({x0, y0}, {x1, y1}, 1.5f), wire);
    }
    const float w = 10;
    Part(c, Box(l, t, r - l, w, 3), steel, 2);
    Part(c, Box(l, b - w, r - l, w, 3), steel, 2);
    Part(c, Box(l, t, w, b - t, 3), steel, 2);
    Part(c, Box(r - w, t, w, b - t, 3), steel, 2);
    c.Fill(Shape::Capsule({l + w, b - w}, {r - w, t + w}, 5), Shade(steel, -0.1f));
    Part(c, Box(120, 120, 80, 50, 4), Palette::Hazard(), 2);
    c.Fill(Poly({{160, 128}, {184, 162}, {136, 162}}), Palette::Ink());
    c.Fill(Box(157, 138, 6, 14, 1), Palette::Hazard());
    Part(c, Box(r, 4, 16, b - 4, 4), Shade(steel, -0.2f), 2.5f);
    Register("Base/Gate", c, {308, 298}, PropPixelsPerUnit);
}

void Define() {
    Job(FencePanel);
    Job(GateLeaf);
}

[[maybe_unused]] const bool kArt = (AddArtSet(&Define), true);

}  // namespace

}  // namespace Tarvex
