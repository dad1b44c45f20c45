/*
 * Paints the sprites for shells, casings, mines, the aircraft and the scorch mark, and registers
 * each under a fixed name. Generate hands one callable per sprite to Job; each builds its own
 * Canvas, paints it from back to front and ends with Register, which takes the name, the canvas, a
 * pivot in canvas pixels and a scale. The drawers share only constants and palette colours, so
 * none needs another to have run first.
 */
#include "app/art/CombatArt.h"

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {

// Small things are drawn at the weapons' scale so they read next to a gun.
constexpr float kPpu = WeaponPixelsPerUnit;

// Leaves 3 px of margin on each side: a 12 by 7 case gives an 18 by 13 canvas with its pivot at
// the centre, (9, 6.5). The casts drop fractions, so whole sizes keep canvas and pivot in step.
// The lower scale passed to Register makes the case about 2.2 times as large in the world as plain
// kPpu would.
void Casing(const char* name, float w, float h, Color body, Color rim) {
    Canvas c(static_cast<int>(w) + 6, static_cast<int>(h) + 6);
    const Shape s = Box(3, 3, w, h, h * 0.35f);
    Part(c, s, body, 1.5f);
    c.Fill(Box(3, 3, w * 0.22f, h), rim);
    Highlight(c, s, 0.4f, 0.3f);
    // Drawn large for a phone screen: brass must read as brass in flight.
    Register(name, c, {(w + 6) * 0.5f, (h + 6) * 0.5f}, kPpu * 0.45f);
}

void Shell40mm() {
    Canvas c(40, 26);
    // The body starts at x 10 and the brass base, painted after it, reaches x 14, so the base
    // hides the body's rounded rear end.
    const Shape body = Box(10, 3, 27, 20, 9);
    Part(c, body, Palette::Olive(), 2);
    Part(c, Box(3, 4, 11, 18, 2), Palette::Brass(), 2);
    c.Fill(Box(27, 6, 3, 14), Palette::Hazard());
    Highlight(c, body, 0.35f, 0.25f);
    Register("Combat/Grenade40mm", c, {20, 13}, kPpu);
}

void Rocket() {
    Canvas c(84, 30);
    Part(c, Poly({{6, 4}, {20, 10}, {20, 20}, {6, 26}}), Palette::Metal(), 2);  // fins
    // The tube overlaps the fins by 4 px and the warhead overlaps the tube by 2 px, which leaves
    // no gap at either joint.
    const Shape tube = Box(16, 9, 46, 12, 3);
    Part(c, tube, Palette::Olive(), 2);
    Part(c, Poly({{60, 7}, {72, 9}, {81, 15}, {72, 21}, {60, 23}}), Shade(Palette::Olive(), -0.15f), 2);  // warhead
    c.Fill(Box(36, 9, 5, 12), Palette::Hazard());
    Highlight(c, tube, 0.4f, 0.25f);
    Register("Combat/Rocket", c, {42, 15}, kPpu);
}

void HealingShell() {
    Canvas c(40, 26);
    const Shape body = Box(10, 3, 27, 20, 9);
    Part(c, body, Palette::White(), 2);
    Part(c, Box(3, 4, 11, 18, 2), Palette::Metal(), 2);
    // Both bars share the centre (24, 13), which makes an even cross; move them together.
    c.Fill(Box(19, 10, 10, 6), Palette::Good());
    c.Fill(Box(22, 7, 4, 12), Palette::Good());
    Register("Combat/HealingGrenade", c, {20, 13}, kPpu);
}

void Missile() {
    Canvas c(150, 44);
    Part(c, Poly({{8, 4}, {30, 16}, {30, 28}, {8, 40}}), Palette::Steel(), 2.5f);
    const Shape body = Box(22, 14, 100, 16, 7);
    Part(c, body, Palette::Steel(), 2.5f);
    Part(c, Poly({{118, 13}, {134, 16}, {146, 22}, {134, 28}, {118, 31}}), Palette::Danger(), 2.5f);
    Part(c, Poly({{70, 14}, {84, 4}, {92, 4}, {88, 14}}), Shade(Palette::Steel(), -0.2f), 2);
    Highlight(c, body, 0.4f, 0.25f);
    Register("Combat/Missile", c, {75, 22}, PropPixelsPerUnit);
}

void Aircraft() {
    Canvas c(420, 150);
    const Color hull = Rgb(0x6F7A73);
    Part(c, Poly({{40, 60}, {330, 56}, {400, 70}, {405, 82}, {330, 92}, {40, 92}}), hull, 4);  // fuselage
    Part(c, Poly({{150, 80}, {250, 80}, {200, 140}, {170, 140}}), Shade(hull, -0.12f), 4);   // wing
    Part(c, Poly({{30, 20}, {60, 20}, {90, 62}, {40, 62}}), Shade(hull, -0.08f), 4);       // tail
    Part(c, Box(70, 36, 60, 22, 10), Shade(hull, -0.2f), 3);                              // engine
    Part(c, Box(340, 60, 34, 12, 6), WithAlpha(Palette::Glass(), 0.9f), 2.5f);           // canopy
    c.Fill(Box(396, 80, 22, 5), Palette::Metal());                                        // gun
    // Repeats the fuselage outline point for point; change both together or the shine leaves the
    // hull.
    Highlight(c, Poly({{40, 60}, {330, 56}, {400, 70}, {405, 82}, {330, 92}, {40, 92}}), 0.35f, 0.2f);
    Register("Combat/A10", c, {210, 76}, PropPixelsPerUnit);
}

// Unlike the shells, the pivot lies on the bottom edge of the canvas, so a mine stands on the
// point where it is placed: 34 by 22 gives a 42 by 30 canvas and the pivot (21, 30), 4 px under
// the body.
void Mine(const char* name, float w, float h, Color body, Color mark) {
    Canvas c(static_cast<int>(w) + 8, static_cast<int>(h) + 8);
    const Shape s = Box(4, 4, w, h, h * 0.3f);
    Part(c, s, body, 2.5f);
    c.Fill(Box(4 + w * 0.3f, 4 + h * 0.3f, w * 0.4f, h * 0.3f), mark);
    Highlight(c, s, 0.35f, 0.25f);
    Register(name, c, {(w + 8) * 0.5f, h + 8}, PropPixelsPerUnit);
}

void HealingGrenade() {
    Canvas c(36, 52);
    const Shape can = Box(6, 10, 24, 38, 6);
    Part(c, can, Palette::White(), 2.5f);
    c.Fill(Box(14, 22, 8, 16), Palette::Good());
    c.Fill(Box(10, 26, 16, 8), Palette::Good());
    Part(c, Box(11, 3, 14, 9, 2), Palette::Metal(), 2);
    Register("Grenade/NanoHealing", c, {18, 28}, PropPixelsPerUnit);
}

}  // namespace

// The mark a blast leaves on the ground: a dark smudge, soot rays and a
// few cinders, flat and wide across a square (particles draw squares; its
// centre at the pivot).
static void Scorch() {
    Canvas c(256, 256);
    const Color soot = Palette::Ink();
    // The gradient reaches zero at 120 px, the ellipse's half width, so the smudge fades out at
    // its left and right tips.
    c.Fill(Shape::Ellipse({128, 128}, {120, 22}), Paint::Radial({128, 128}, 120, WithAlpha(soot, 0.85f), WithAlpha(soot, 0)), 6);
    c.Fill(Shape::Ellipse({128, 128}, {70, 12}), WithAlpha(soot, 0.75f), 4);
    for (int i = 0; i < 9; ++i) {
        // Nine rays end 26 px apart, from x 24 to x 232. Even ones end above the centre at y 114,
        // odd ones below it at y 144.
        const float x = 128 + (i - 4) * 26.0f;
        c.Fill(Shape::Capsule({128, 128}, {x, i % 2 ? 144.0f : 114.0f}, 3), WithAlpha(soot, 0.4f));
    }
    for (Vector2 e : {Vector2{96, 126}, Vector2{150, 132}, Vector2{124, 122}})
        c.Fill(Shape::Circle(e, 3), WithAlpha(Palette::Fire(), 0.9f), 2);
    Register("Combat/Scorch", c, {128, 128}, PropPixelsPerUnit);
}

void CombatArt::Generate() {
    Job(Scorch);
    Job([] { Casing("Combat/PistolCase", 12, 7, Palette::Brass(), Shade(Palette::Brass(), -0.25f)); });
    Job([] { Casing("Combat/RifleCase", 20, 7, Palette::Brass(), Shade(Palette::Brass(), -0.25f)); });
    Job([] { Casing("Combat/ShotgunCase", 24, 11, Palette::Danger(), Palette::Brass()); });
    Job([] { Casing("Combat/GrenadeCase", 26, 18, Palette::Metal(), Palette::MetalLight()); });
    Job([] { Casing("Combat/AmmoLinker", 10, 6, Palette::Steel(), Shade(Palette::Steel(), -0.3f)); });
    Job([] { Shell40mm(); });
    Job([] { Rocket(); });
    Job([] { HealingShell(); });
    Job([] { Missile(); });
    Job([] { Aircraft(); });
    Job([] { HealingGrenade(); });
    Job([] { Mine("Grenade/Claymore", 34, 22, Palette::Olive(), Palette::Ink()); });
    Job([] { Mine("Grenade/BouncingBetty", 26, 18, Palette::Metal(), Palette::Hazard()); });
    Job([] { Mine("Grenade/BouncingBettyIncendiary", 26, 18, Palette::Metal(), Palette::Fire()); });
    Job([] { Mine("Grenade/AntiTankMine", 46, 16, Palette::Olive(), Palette::Hazard()); });
}

}  // namespace Tarvex::Art
