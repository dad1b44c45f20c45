// The missions' own aircraft, drawn in the house style.
#include "app/art/ArtKit.h"

namespace Tarvex {

namespace {

using namespace Art;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

// The extraction tilt-rotor, rotors up for landing: a wide fuselage with
// its rear ramp, a high wing with an engine pod and rotor at each tip.
void TiltRotor(const std::string& name, Color body) {
    Canvas c(560, 230);
    const Shape fuselage = Poly({{40, 120}, {110, 96}, {400, 92}, {470, 104}, {520, 126}, {530, 150}, {500, 176},
                                 {120, 182}, {70, 168}, {30, 150}});
    // Tail: fin and tailplane.
    Part(c, Poly({{30, 150}, {20, 70}, {56, 66}, {96, 118}}), Shade(body, -0.08f), 3.5f);
    Part(c, Box(12, 116, 90, 14, 6), Shade(body, -0.12f), 3);
    Part(c, fuselage, body, 4);
    // Cockpit glass and the crew door.
    const Shape glass = Poly({{450, 104}, {506, 124}, {514, 142}, {456, 140}});
    Part(c, glass, Palette::Glass(), 3);
    c.FillClipped(Poly({{470, 140}, {480, 108}, {490, 112}, {480, 140}}), glass, WithAlpha(Palette::White(), 0.45f));
    Part(c, Box(360, 118, 46, 50, 5), Shade(body, -0.1f), 3);
    c.Fill(Box(368, 126, 30, 18, 3), WithAlpha(Palette::Glass(), 0.85f));
    // Ramp line and a row of windows.
    Part(c, Box(88, 150, 70, 8, 3), Shade(body, -0.2f), 2);
    for (int i = 0; i < 5; ++i) c.Fill(Box(180 + i * 34.0f, 120, 16, 12, 4), WithAlpha(Palette::Glass(), 0.8f));
    Highlight(c, fuselage, 0.3f, 0.15f);
    // Wing, nacelle and the rotor seen edge on.
    Part(c, Box(230, 78, 150, 18, 6), Shade(body, 0.04f), 3);
    Part(c, Box(292, 34, 34, 64, 10), Shade(body, -0.06f), 3);
    Part(c, Box(240, 22, 140, 9, 4), Rgb(0x2B2E33), 2.5f);
    Part(c, Shape::Circle({309, 27}, 8), Palette::Metal(), 2);
    // Wheels.
    c.Fill(Shape::Capsule({170, 182}, {170, 202}, 6), Palette::Metal());
    c.Fill(Shape::Capsule({440, 176}, {440, 200}, 6), Palette::Metal());
    Part(c, Shape::Circle({170, 206}, 14), Rgb(0x2A2A2C), 3);
    Part(c, Shape::Circle({440, 204}, 12), Rgb(0x2A2A2C), 3);
    Register(name, c, {280, 215}, PropPixelsPerUnit);
}

void Define() {
    Job([] { TiltRotor("Mission/TiltRotor", Rgb(0x5E6B4A)); });
}

[[maybe_unused]] const bool kArt = (AddArtSet(&Define), true);

}  // namespace

}  // namespace Tarvex
