// The building raid's own vehicle, drawn in the house style.
#include "app/art/ArtKit.h"

namespace Tarvex {

namespace {

using namespace Art;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

// The team's armoured van seen from the side, nose to the right: a boxy
// body with a sliding side door, a barred windscreen, roof lights, a push
// bar and heavy wheels.
void Van(const std::string& name, Color body) {
    Canvas c(420, 210);
    const Shape hull = Poly({{20, 50}, {300, 46}, {330, 52}, {372, 96}, {400, 112}, {404, 160}, {390, 172}, {20, 172}, {12, 160}});
    Part(c, hull, body, 4);
    // Cab glass with its bars, the side door and a rear window.
    const Shape glass = Poly({{310, 60}, {334, 62}, {366, 100}, {310, 100}});
    Part(c, glass, Palette::Glass(), 3);
    for (int i = 0; i < 3; ++i) c.Fill(Box(318 + i * 14.0f, 62, 4, 38), WithAlpha(Rgb(0x2B2E33), 0.8f));
    Part(c, Box(150, 64, 110, 96, 4), Shade(body, -0.08f), 3);
    c.Fill(Box(160, 74, 90, 26, 3), WithAlpha(Palette::Glass(), 0.85f));
    c.Fill(Box(242, 118, 12, 6, 2), Palette::Metal());
    Part(c, Box(30, 66, 60, 30, 3), Palette::Glass(), 3);
    // The band and its lettering bar, the roof lights, the push bar.
    Part(c, Box(14, 112, 388, 16, 2), Rgb(0x1E2E46), 2);
    for (int i = 0; i < 6; ++i) c.Fill(Box(40 + i * 22.0f, 116, 14, 8, 2), WithAlpha(Palette::White(), 0.8f));
    Part(c, Box(120, 36, 40, 12, 4), Rgb(0xD23A2E), 2);
    Part(c, Box(160, 36, 40, 12, 4), Rgb(0x3A6AE8), 2);
    Part(c, Box(396, 120, 16, 46, 4), Rgb(0x2B2E33), 3);
    Highlight(c, hull, 0.3f, 0.15f);
    // Wheels.
    for (float x : {86.0f, 322.0f}) {
        Part(c, Shape::Circle({x, 172}, 28), Rgb(0x222224), 3);
        Part(c, Shape::Circle({x, 172}, 11), Palette::Metal(), 2);
    }
    Register(name, c, {210, 200}, PropPixelsPerUnit);
}

void Define() {
    Job([] { Van("Mission/SiegeVan", Rgb(0x2E3A4C)); });
}

[[maybe_unused]] const bool kArt = (AddArtSet(&Define), true);

}  // namespace

}  // namespace Tarvex
