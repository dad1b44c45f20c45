/*
 * Paints the props, flags and ground tiles and registers each under its name. Generate wraps each
 * picture in a lambda for Job; Barrel, Flag and Tile are reused with different colours and
 * options. Most props stand on a pivot at the bottom, while a flag hangs from its upper corner and
 * a tile is centred.
 */
#include "app/art/PropArt.h"

#include <cmath>

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr float kPpu = PropPixelsPerUnit;

void Crate() {
    Canvas c(112, 112);
    const Color wood = Palette::WoodLight();
    const Shape box = Box(4, 4, 104, 104, 6);
    Part(c, box, wood, 4);
    for (float y : {30.0f, 56.0f, 82.0f}) c.FillClipped(Box(4, y, 104, 3), box, Shade(wood, -0.25f));
    // Frame and cross brace.
    c.FillClipped(Poly({{14, 22}, {24, 14}, {98, 90}, {88, 98}}), box, Shade(wood, 0.08f));
    // This outline is not clipped. The brace's four corners all lie under the frame, so the frame
    // painted next hides its ends.
    c.Stroke(Poly({{14, 22}, {24, 14}, {98, 90}, {88, 98}}), 2.5f, OutlineOf(wood));
    for (auto r : {Box(4, 4, 104, 14, 4), Box(4, 94, 104, 14, 4), Box(4, 4, 14, 104, 4), Box(94, 4, 14, 104, 4)})
        Part(c, r, Shade(wood, -0.12f), 3);
    // The bolts sit in the middle of the frame's corners: 4 to 18 gives 11, and 94 to 108 gives
    // 101.
    for (Vector2 p : {Vector2{11, 11}, Vector2{101, 11}, Vector2{11, 101}, Vector2{101, 101}})
        c.Fill(Shape::Circle(p, 2.5f), Palette::Metal());
    Register("Prop/Crate", c, {56, 108}, kPpu);
}

void Barrel(const char* name, Color body, bool explosive) {
    Canvas c(84, 116);
    const Shape drum = Box(6, 4, 72, 108, 10);
    // The shading runs across the drum, darker to the right, and together with the pale strip on
    // the left makes the flat shape look round.
    c.FillOutlined(drum, Paint::Linear({6, 0}, Shade(body, -0.15f), {78, 0}, Shade(body, -0.3f)), OutlineOf(body), 4);
    c.FillClipped(Box(18, 4, 18, 108), drum, WithAlpha(Palette::White(), 0.16f));
    // The hoops are 2 pixels wider than the drum on each side and cover the pale strip, so they
    // stand out from the body.
    for (float y : {30.0f, 78.0f}) Part(c, Box(4, y, 76, 8, 4), Shade(body, -0.12f), 3);
    Part(c, Box(6, 4, 72, 8, 4), Shade(body, 0.1f), 3);
    if (explosive) {
        Part(c, Poly({{42, 44}, {60, 74}, {24, 74}}), Palette::Hazard(), 2.5f);
        c.Fill(Box(40, 52, 4, 12, 2), Palette::Ink());
        c.Fill(Shape::Circle({42, 68}, 2.2f), Palette::Ink());
    }
    Register(name, c, {42, 112}, kPpu);
}

void Sandbag() {
    Canvas c(160, 84);
    const Color bag = Palette::Sand();
    auto one = [&](float x, float y, float w) {
        const Shape s = Box(x, y, w, 28, 13);
        Part(c, s, bag, 3);
        c.Fill(Shape::Capsule({x + 10, y + 9}, {x + w - 10, y + 9}, 2), WithAlpha(Palette::White(), 0.25f));
        c.Fill(Shape::Capsule({x + 6, y + 14}, {x + 10, y + 14}, 2.5f), Shade(bag, -0.35f));
        c.Fill(Shape::Capsule({x + w - 10, y + 14}, {x + w - 6, y + 14}, 2.5f), Shade(bag, -0.35f));
    };
    // The bottom row comes first and each row above overlaps it by 4 pixels, ending with the
    // single bag on top.
    one(4, 52, 52);
    one(54, 52, 52);
    one(104, 52, 52);
    one(28, 28, 52);
    one(80, 28, 52);
    one(54, 4, 52);
    Register("Prop/Sandbag", c, {80, 80}, kPpu);
}

void Door() {
    Canvas c(84, 164);
    const Color steel = Palette::Steel();
    Part(c, Box(2, 2, 80, 160, 4), Shade(steel, -0.3f), 3);  // frame
    // The leaf ends at 162 like its frame, so the frame shows at the sides and the top but leaves
    // no sill.
    const Shape leaf = Box(10, 10, 64, 152, 3);
    Part(c, leaf, steel, 3);
    Part(c, Box(20, 24, 44, 30, 3), Palette::Glass(), 3);
    // The clip repeats the pane's box, so both need the same numbers if the window moves.
    c.FillClipped(Poly({{20, 44}, {40, 24}, {52, 24}, {20, 56}}), Box(20, 24, 44, 30, 3), WithAlpha(Palette::White(), 0.4f));
    Part(c, Box(20, 72, 44, 70, 3), Shade(steel, 0.06f), 2.5f);
    Part(c, Box(56, 84, 12, 6, 3), Palette::Brass(), 2);
    Register("Prop/Door", c, {42, 162}, kPpu);
}

void FlagPole() {
    Canvas c(24, 260);
    Part(c, Box(8, 10, 8, 246, 3), Palette::MetalLight(), 2.5f);
    Part(c, Shape::Circle({12, 10}, 7), Palette::Brass(), 2);
    Register("Prop/FlagPole", c, {12, 256}, kPpu);
}

void Flag(const std::string& name, Color cloth, bool emblem) {
    Canvas c(132, 88);
    std::vector<Vector2> pts;
    // A waving cloth: top and bottom edges follow one sine.
    for (int i = 0; i <= 16; ++i) {
        const float x = 4 + i * 7.5f;
        pts.push_back({x, 6 + 5 * std::sin(i * 0.45f)});
    }
    // The lower edge is walked back from right to left so that the outline does not cross itself.
    // It uses the same sine 66 pixels lower, which keeps the cloth equally high everywhere.
    for (int i = 16; i >= 0; --i) {
        const float x = 4 + i * 7.5f;
        pts.push_back({x, 72 + 5 * std::sin(i * 0.45f)});
    }
    const Shape flag = Shape::Polygon(pts);
    Part(c, flag, cloth, 3);
    for (int i = 0; i < 3; ++i)
        c.FillClipped(Box(28 + i * 36.0f, 0, 14, 88), flag, WithAlpha(Palette::Ink(), 0.08f));
    if (emblem) {
        // The star follows half of the wave at the cloth's middle column: 41 + 5 * sin(3.6) * 0.5
        // is about 39.9.
        const Vector2 centre{62, 41 + 5 * std::sin(8 * 0.45f) * 0.5f};
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between radius 19 and 8 to make five tips.
            // Starting at -90 puts the first tip at the top.
            const float a = (-90 + i * 36) * Engine::Deg2Rad, r = i % 2 ? 8.0f : 19.0f;
            star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        }
        Flat(c, Shape::Polygon(star), Palette::White(), 2);
    }
    // The pivot is the cloth's first point, its upper left corner, where it meets a pole.
    Register(name, c, {4, 6}, kPpu);
}

void Tile(const char* name, Color base, int pattern) {
    Canvas c(128, 128);
    c.Fill(Box(0, 0, 128, 128), Paint::Linear({0, 0}, Shade(base, 0.05f), {0, 128}, Shade(base, -0.12f)));
    // Pseudo-random specks from a fixed sequence, so every run looks the same.
    unsigned seed = 0x9E3779B9u ^ static_cast<unsigned>(pattern * 7919);
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping 8 bits leaves 24, and dividing by 2 to the 24th gives a value from 0 up to but
        // not including 1. Each call advances the sequence, so an added or removed call changes
        // all specks drawn after it.
        return (seed >> 8) / 16777216.0f;
    };
    switch (pattern) {
    case 0: {  // grass over dirt
        // Covers the base fill completely; here the base colour returns only as the grass.
        c.Fill(Box(0, 0, 128, 128), Paint::Linear({0, 30}, Palette::Dirt(), {0, 128}, Shade(Palette::Dirt(), -0.2f)));
        for (int i = 0; i < 14; ++i)
            c.Fill(Shape::Ellipse({next() * 128, 48 + next() * 76}, {3 + next() * 4, 2 + next() * 3}),
                   Shade(Palette::Dirt(), -0.2f + next() * 0.3f));
        std::vector<Vector2> top{{0, 0}, {128, 0}};
        // Runs from right to left to close the polygon. The edge stays between 28 and 40, above
        // the clods, whose centres start at 48.
        for (int i = 16; i >= 0; --i) top.push_back({i * 8.0f, 28 + (i % 2 ? 8.0f : 0.0f) + next() * 4});
        c.Fill(Shape::Polygon(top), base);
        c.Fill(Box(0, 0, 128, 10), Shade(base, 0.15f));
        break;
    }
    case 1:  // dirt
        for (int i = 0; i < 22; ++i)
            c.Fill(Shape::Ellipse({next() * 128, next() * 128}, {3 + next() * 5, 2 + next() * 3}),
                   Shade(base, -0.25f + next() * 0.35f));
        break;
    case 2:  // concrete slabs
        for (float y : {0.0f, 64.0f}) c.Fill(Box(0, y, 128, 2), Shade(base, -0.25f));
        // One joint in the upper row and two in the lower, at other places, so that no upright
        // joints line up.
        c.Fill(Box(63, 0, 2, 64), Shade(base, -0.25f));
        c.Fill(Box(31, 64, 2, 64), Shade(base, -0.25f));
        c.Fill(Box(95, 64, 2, 64), Shade(base, -0.25f));
        for (int i = 0; i < 16; ++i) c.Fill(Shape::Circle({next() * 128, next() * 128}, 1 + next() * 1.5f), Shade(base, -0.18f));
        break;
    case 3:  // sand ripples
        for (int i = 0; i < 6; ++i) {
            const float y = 12 + i * 20.0f + next() * 6;
            c.Fill(Shape::Capsule({next() * 40, y}, {70 + next() * 58, y + 2}, 3), Shade(base, -0.1f));
        }
        break;
    // Takes every number without its own case, such as the 4 used for metal.
    default:  // tread plate
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const Vector2 p{16 + x * 32.0f, 16 + y * 32.0f};
                // Neighbouring studs alternate: the one at (0, 0) stands upright from y = 8 to 24,
                // the next lies flat from x = 40 to 56.
                const bool flip = (x + y) % 2;
                c.Fill(Shape::Capsule(p - Vector2{flip ? 8.0f : 0.0f, flip ? 0.0f : 8.0f},
                                      p + Vector2{flip ? 8.0f : 0.0f, flip ? 0.0f : 8.0f}, 5),
                       Shade(base, 0.15f));
            }
        c.Stroke(Box(1, 1, 126, 126), 2, Shade(base, -0.3f));
        break;
    }
    // 128 pixels at 128 per unit make a tile exactly one unit wide and high.
    Register(name, c, {64, 64}, 128, true);
}
} // namespace

// Any team but Enemy gets the Ally flag; the plain one is reached through NeutralFlag.
std::string PropArt::FlagName(UnitTeam team) { return team == UnitTeam::Enemy ? "Prop/Flag/Enemy" : "Prop/Flag/Ally"; }

void PropArt::Generate() {
    Job([] { Crate(); });
    Job([] { Barrel("Prop/Barrel", Palette::Steel(), false); });
    Job([] { Barrel("Prop/ExplosiveBarrel", Palette::Danger(), true); });
    Job([] { Sandbag(); });
    Job([] { Door(); });
    Job([] { FlagPole(); });
    Job([] { Flag(FlagName(UnitTeam::Ally), ColorsOf(UnitTeam::Ally).flag, true); });
    Job([] { Flag(FlagName(UnitTeam::Enemy), ColorsOf(UnitTeam::Enemy).flag, true); });
    // No emblem here, since the star is white like the cloth.
    Job([] { Flag(NeutralFlag, Palette::White(), false); });
    // The last argument has to match the case in Tile that paints this ground.
    Job([] { Tile("Tile/Grass", Palette::Grass(), 0); });
    Job([] { Tile("Tile/Dirt", Palette::Dirt(), 1); });
    Job([] { Tile("Tile/Concrete", Palette::Concrete(), 2); });
    Job([] { Tile("Tile/Sand", Palette::Sand(), 3); });
    Job([] { Tile("Tile/Metal", Palette::Steel(), 4); });
}

} // namespace Tarvex::Art
