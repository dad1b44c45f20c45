/*
 * Paints side-view vehicles from flat shapes on pixel canvases and registers each one as a named
 * sprite for both teams. Generate picks a team's body colour and queues one Job per vehicle; the
 * job's drawing function paints from back to front and ends with Register. Coordinates are canvas
 * pixels with y growing downwards, and later shapes cover earlier ones, so the order of calls is
 * part of the picture.
 */
#include "app/art/VehicleArt.h"

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr float kPpu = PropPixelsPerUnit;

// Three discs on one centre, all scaled from r: a radius of 32 gives a rim of 17.6 and a hub of
// 5.76.
void Wheel(Canvas& c, Vector2 centre, float r) {
    Part(c, Shape::Circle(centre, r), Rgb(0x2A2A2C), 3);
    Part(c, Shape::Circle(centre, r * 0.55f), Palette::MetalLight(), 2.5f);
    c.Fill(Shape::Circle(centre, r * 0.18f), Palette::Metal());
}

void Tank(const std::string& name, Color body) {
    Canvas c(400, 200);
    // Tracks with road wheels.
    const Shape track = Box(24, 132, 330, 56, 28);
    Part(c, track, Rgb(0x303236), 4);
    // Centres run from x = 62 to 317 in steps of 51; with radius 20 the row stays inside the
    // track, which spans 24 to 354.
    for (int i = 0; i < 6; ++i) Wheel(c, {62 + i * 51.0f, 160}, 20);
    c.FillClipped(Box(24, 132, 330, 8), track, WithAlpha(Palette::White(), 0.12f));
    // Hull, skirt, turret, gun.
    const Shape hull = Poly({{16, 98}, {360, 98}, {384, 126}, {356, 140}, {20, 140}, {8, 120}});
    Part(c, hull, body, 4);
    Part(c, Box(30, 126, 318, 14, 4), Shade(body, -0.12f), 3);
    // Painted before the turret, which reaches x = 262 and so hides the rear of this barrel
    // starting at 220.
    Part(c, Box(220, 52, 168, 14, 5), Shade(Palette::Metal(), 0.05f), 3);  // gun
    Part(c, Box(366, 48, 26, 22, 5), Palette::Metal(), 3);                 // muzzle brake
    const Shape turret = Poly({{100, 52}, {230, 44}, {262, 64}, {252, 98}, {92, 98}, {84, 70}});
    Part(c, turret, Shade(body, 0.05f), 4);
    Part(c, Box(132, 30, 52, 18, 6), Shade(body, -0.08f), 3);  // hatch
    c.Fill(Shape::Capsule({150, 30}, {150, 8}, 3), Palette::Metal());  // antenna
    Highlight(c, turret, 0.3f, 0.16f);
    Highlight(c, hull, 0.3f, 0.12f);
    // The pivot's y is the lower edge of the track, 132 + 56 = 188. If the track moves, this must
    // follow or the tank floats or sinks.
    Register(name, c, {200, 188}, kPpu);
}

void Jeep(const std::string& name, Color body) {
    Canvas c(300, 170);
    // Mounted gun on the back.
    Part(c, Box(70, 34, 110, 10, 4), Palette::Metal(), 2.5f);
    Part(c, Box(60, 40, 20, 50, 3), Palette::Metal(), 2.5f);
    const Shape bodyShape = Poly({{20, 82}, {150, 82}, {190, 58}, {214, 58}, {232, 84}, {284, 90}, {288, 128}, {14, 128}});
    Part(c, bodyShape, body, 4);
    Part(c, Poly({{180, 62}, {210, 62}, {222, 82}, {172, 82}}), Palette::Glass(), 3);  // windshield
    c.FillClipped(Poly({{180, 82}, {200, 62}, {206, 62}, {186, 82}}), Poly({{180, 62}, {210, 62}, {222, 82}, {172, 82}}),
                  WithAlpha(Palette::White(), 0.5f));
    Part(c, Box(150, 92, 40, 6, 3), Shade(body, -0.25f), 2);  // door handle line
    c.Fill(Box(276, 96, 12, 10, 3), Palette::FireCore());      // headlight
    Highlight(c, bodyShape, 0.25f, 0.15f);
    // Wheels come after the highlight so the gloss stays off them; their lowest point, 130 + 32 =
    // 162, is the pivot's y.
    Wheel(c, {72, 130}, 32);
    Wheel(c, {232, 130}, 32);
    Register(name, c, {150, 162}, kPpu);
}

void Helicopter(const std::string& name, Color body) {
    Canvas c(420, 190);
    // Rotor blade and mast.
    Part(c, Box(30, 14, 360, 8, 4), Rgb(0x2B2E33), 2.5f);
    Part(c, Box(206, 18, 14, 22, 3), Palette::Metal(), 2.5f);
    // Tail boom with fin and tail rotor.
    Part(c, Poly({{20, 70}, {150, 80}, {150, 104}, {20, 86}}), body, 3.5f);
    Part(c, Poly({{14, 40}, {36, 40}, {48, 82}, {22, 84}}), Shade(body, -0.08f), 3.5f);
    Part(c, Shape::Circle({26, 62}, 20), WithAlpha(Rgb(0x2B2E33), 0.45f), 2);
    // Cabin.
    const Shape cabin = Poly({{140, 66}, {200, 38}, {300, 38}, {372, 80}, {384, 112}, {350, 138}, {170, 138}, {134, 110}});
    Part(c, cabin, body, 4);
    const Shape glass = Poly({{300, 44}, {366, 82}, {374, 104}, {310, 104}});
    Part(c, glass, Palette::Glass(), 3);
    // The streak's corner at (330, 48) lies above the glass, whose edge is near y = 61 there; the
    // clip trims it.
    c.FillClipped(Poly({{316, 104}, {330, 48}, {342, 54}, {328, 104}}), glass, WithAlpha(Palette::White(), 0.45f));
    Part(c, Box(200, 64, 56, 40, 5), Shade(body, -0.1f), 3);  // door
    c.Fill(Box(212, 72, 32, 18, 3), WithAlpha(Palette::Glass(), 0.85f));
    Highlight(c, cabin, 0.3f, 0.15f);
    // Skids.
    c.Fill(Shape::Capsule({200, 138}, {190, 166}, 7), Palette::Metal());
    c.Fill(Shape::Capsule({320, 138}, {330, 166}, 7), Palette::Metal());
    Part(c, Box(150, 164, 230, 10, 5), Palette::Metal(), 2.5f);
    Register(name, c, {210, 110}, kPpu);
}
} // namespace

std::string VehicleArt::Name(UnitTeam team, std::string_view vehicle) {
    // Any team other than Enemy gets the Ally path.
    return std::string(team == UnitTeam::Enemy ? "Vehicle/Enemy/" : "Vehicle/Ally/") + std::string(vehicle);
}

void VehicleArt::Generate() {
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
        const Color body = ColorsOf(team).vehicle;
        // Captured by value because team and body are locals of the loop; the job then holds all
        // it needs, whenever it runs.
        Job([team, body] { Tank(Name(team, "Tank"), body); });
        Job([team, body] { Jeep(Name(team, "Jeep"), body); });
        Job([team, body] { Helicopter(Name(team, "Helicopter"), body); });
    }
}

} // namespace Tarvex::Art
