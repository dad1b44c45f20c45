/*
 * Paints background scenery from shapes in code: each picture gets its own Canvas, is built up
 * from back to front, and goes to Register with a name, a pivot in canvas pixels and a scale in
 * pixels per unit. Generate passes three functions to Job; they share no variables beyond the
 * constant scale, so none relies on another having run. Canvas y grows downwards, so a pivot with
 * a large y sits near the foot. Within one picture the order of calls matters, because later paint
 * covers earlier paint.
 */
#include "app/art/SceneryArt.h"

#include <cmath>

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;
using Engine::Gfx::Rgb;

namespace {
// With one scale for the standing props, canvas coordinates set their relative size: doubling a
// shape's numbers makes the prop bigger in the world, not sharper.
constexpr float kPpu = PropPixelsPerUnit;

void Sky() {
    Canvas c(4, 128);
    // The box spans -2 to 6 across and -2 to 130 down, past the 4 x 128 canvas on every side, so
    // its own edges stay out of the picture and only the gradient shows.
    c.Fill(Box(-2, -2, 8, 132), Paint::Linear({0, 0}, Palette::White(), {0, 128}, WithAlpha(Palette::White(), 0)), 0.5f);
    // 128 pixels at 128 per unit make the ramp one unit high, so a vertical stretch factor is also
    // its height in units.
    Register("Scenery/SkyRamp", c, {2, 64}, 128);

    Canvas g(128, 128);
    // Alpha reaches zero at radius 64 and the circle stops at 63, so the halo has all but faded
    // where the shape ends and shows no rim.
    g.Fill(Shape::Circle({64, 64}, 63), Paint::Radial({64, 64}, 64, WithAlpha(Palette::White(), 0.8f), WithAlpha(Palette::White(), 0)), 4);
    Register("Scenery/Glow", g, {64, 64}, 128);

    // A streak of rain falling a little to the left, in a square (particles draw squares).
    Canvas r(32, 32);
    // The gradient uses the capsule's own end points, giving a faint tail at the top and a full
    // white head at the bottom. Move both pairs of points together.
    r.Fill(Shape::Capsule({19, 2}, {13, 30}, 1.6f), Paint::Linear({19, 2}, WithAlpha(Palette::White(), 0.1f), {13, 30}, Palette::White()));
    Register("Scenery/RainDrop", r, {16, 16}, 32);
}

void Plants() {
    {
        Canvas c(160, 96);
        const Color leaf = Shade(Palette::Grass(), -0.2f);
        GroundShadow(c, {80, 90}, 70, 6);
        // The middle, highest ball comes last so that it overlaps the two side ones; the highlight
        // below repeats its circle and must move with it.
        for (auto s : {Shape::Circle({44, 62}, 30), Shape::Circle({116, 62}, 30), Shape::Circle({80, 46}, 40)}) Part(c, s, leaf, 3);
        Highlight(c, Shape::Circle({80, 46}, 40), 0.35f, 0.2f);
        for (Vector2 p : {Vector2{64, 40}, Vector2{98, 56}, Vector2{48, 66}}) c.Fill(Shape::Circle(p, 4), Shade(leaf, 0.25f));
        Register("Scenery/Bush", c, {80, 92}, kPpu);
    }
    auto pine = [](const char* name, bool snow) {
        Canvas c(128, 256);
        Part(c, Box(56, 200, 16, 52, 3), Palette::Wood(), 3);
        const Color needles = Shade(Rgb(0x2F6B45), snow ? -0.05f : 0.0f);
        // Tiers are 100 tall but only 58 apart, so each covers the foot of the one above by 42.
        // The last has half = 62 and spans x 2 to 126, nearly the full canvas, so a fourth or
        // wider tier needs a larger canvas.
        for (int i = 0; i < 3; ++i) {
            const float top = 8 + i * 58.0f, half = 30 + i * 16.0f, foot = top + 100;
            Part(c, Poly({{64, top}, {64 + half, foot}, {64 - half, foot}}), needles, 3);
            if (snow) {
                c.Fill(Poly({{64, top + 2}, {64 + half * 0.45f, top + 42}, {64, top + 34}, {64 - half * 0.45f, top + 42}}),
                       Palette::White());
                c.Fill(Shape::Capsule({64 - half + 8, foot - 4}, {64 + half - 8, foot - 4}, 4), WithAlpha(Palette::White(), 0.9f));
            }
        }
        Register(name, c, {64, 252}, kPpu);
    };
    pine("Scenery/Pine", false);
    pine("Scenery/SnowPine", true);
    {
        Canvas c(192, 288);
        const Color trunk = Shade(Palette::WoodLight(), -0.1f);
        for (int i = 0; i < 8; ++i) {
            // Segments are stacked upwards, 30 tall at steps of 28, so they overlap by 2 and leave
            // no gaps. The sine bends the trunk to the right: at i = 7 x is about 102.4, which
            // brings the top under the crown at x = 104.
            const float y = 280 - i * 28.0f, x = 96 + std::sin(i * 0.35f) * 10;
            Part(c, Box(x - 10 + i * 0.5f, y - 30, 20 - i * 0.8f, 30, 6), trunk, 2.5f);
        }
        const Color frond = Rgb(0x4F9A3C);
        const Vector2 crown{104, 58};
        for (float a : {200.0f, 235.0f, 270.0f, 305.0f, 340.0f, 160.0f}) {
            const float r = a * 3.14159f / 180;
            // With y downwards, angles between 180 and 360 point up. The tip is pushed down by 42
            // and the middle raised by 6, which makes a frond arch and droop: at 340 degrees the
            // middle is near (145, 40) and the tip near (187, 86).
            const Vector2 tip{crown.x + std::cos(r) * 88, crown.y + std::sin(r) * 40 + 42};
            const Vector2 mid{crown.x + std::cos(r) * 44, crown.y + std::sin(r) * 34 - 6};
            Part(c, Poly({crown, mid, tip, {mid.x, mid.y + 16}}), frond, 2.5f);
        }
        // Painted last to cover the point where all the fronds meet.
        Part(c, Shape::Circle(crown, 10), Palette::Wood(), 2);
        Register("Scenery/Palm", c, {96, 284}, kPpu);
    }
    {
        Canvas c(128, 176);
        const Color skin = Rgb(0x5E9B57);
        const Shape body = Box(48, 12, 32, 160, 16);
        Part(c, body, skin, 3);
        // Each arm is an upright piece and a crosspiece that overlaps both it and the body; shift
        // one and the arm comes apart.
        Part(c, Box(14, 60, 22, 58, 11), skin, 3);
        Part(c, Box(22, 104, 34, 18, 9), skin, 3);
        Part(c, Box(92, 40, 22, 56, 11), skin, 3);
        Part(c, Box(72, 84, 32, 18, 9), skin, 3);
        // Gives nine marks, at y 24 to 152; 168 is excluded, which keeps them clear of the rounded
        // foot.
        for (float y = 24; y < 168; y += 16) c.Fill(Box(62, y, 4, 8, 2), Shade(skin, -0.25f));
        c.Fill(Shape::Circle({64, 14}, 6), Rgb(0xE86A9A));
        Register("Scenery/Cactus", c, {64, 172}, kPpu);
    }
    {
        Canvas c(176, 256);
        const Color bark = Rgb(0x5A4A3C);
        Part(c, Poly({{76, 252}, {82, 120}, {70, 60}, {84, 58}, {94, 118}, {104, 252}}), bark, 3);
        // Each limb starts inside the wood it grows from, and the two outer twigs start inside
        // these limbs, so the joints stay closed.
        Part(c, Poly({{84, 140}, {136, 84}, {146, 90}, {92, 152}}), bark, 2.5f);
        Part(c, Poly({{130, 92}, {150, 48}, {158, 52}, {140, 96}}), bark, 2.5f);
        Part(c, Poly({{80, 160}, {30, 110}, {24, 118}, {78, 176}}), bark, 2.5f);
        Part(c, Poly({{36, 118}, {20, 74}, {28, 70}, {44, 112}}), bark, 2.5f);
        Register("Scenery/DeadTree", c, {88, 252}, kPpu);
    }
}

void Structures() {
    {
        Canvas c(256, 112);
        const Color wood = Shade(Palette::Wood(), 0.05f);
        // The last gap is 64 rather than 80, which ends the last post at x = 250, inside the
        // canvas. Rails follow the posts so that they run across their fronts.
        for (float x : {12.0f, 92.0f, 172.0f, 236.0f}) Part(c, Box(x, 14, 14, 96, 3), Shade(wood, -0.1f), 3);
        for (float y : {30.0f, 66.0f}) Part(c, Box(4, y, 248, 16, 3), wood, 3);
        Register("Scenery/Fence", c, {128, 108}, kPpu);
    }
    {
        Canvas c(256, 112);
        for (float x : {16.0f, 236.0f}) Part(c, Box(x, 10, 10, 100, 2), Palette::Metal(), 2.5f);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 12; ++i) {
                // Coils are 24 wide but 17 apart, so neighbours interlock. Each barb's base is 15
                // above the coil's centre, just over the top of the ring at 14.
                const float cx = 30 + i * 17.0f, cy = 42 + k * 34.0f;
                c.Stroke(Shape::Ellipse({cx, cy}, {12, 14}), 2.5f, Palette::MetalLight());
                c.Fill(Poly({{cx - 3, cy - 15}, {cx + 3, cy - 15}, {cx, cy - 20}}), Palette::Metal());
            }
        Register("Scenery/Wire", c, {128, 108}, kPpu);
    }
    {
        Canvas c(96, 352);
        Part(c, Box(42, 40, 12, 308, 4), Palette::Metal(), 3);
        Part(c, Box(30, 330, 36, 20, 4), Palette::Metal(), 3);
        Part(c, Poly({{48, 40}, {88, 40}, {88, 50}, {48, 50}}), Palette::Metal(), 2.5f);
        Part(c, Box(68, 48, 26, 14, 4), Palette::MetalLight(), 2.5f);
        // Reaches y = 64 while the housing ends at 62, so the light peeps out 2 pixels below it.
        c.Fill(Box(71, 58, 20, 6, 3), Palette::FireCore());
        // The pivot follows the pole at x = 48, not the middle of the pole and arm together, so
        // the lamp stands where its pole does.
        Register("Scenery/Lamp", c, {48, 348}, kPpu);
    }
    {
        Canvas c(224, 112);
        const Color brick = Rgb(0x9C5A45), block = Palette::Concrete();
        GroundShadow(c, {112, 106}, 100, 6);
        Part(c, Poly({{8, 108}, {40, 60}, {80, 44}, {120, 64}, {150, 40}, {196, 70}, {218, 108}}), Shade(block, -0.15f), 3);
        for (auto b : {Box(40, 62, 34, 18, 2), Box(120, 70, 30, 16, 2), Box(84, 84, 28, 16, 2), Box(160, 80, 32, 16, 2)})
            Part(c, b, brick, 2.5f);
        Part(c, Poly({{96, 56}, {136, 24}, {146, 32}, {108, 64}}), block, 2.5f);
        // Two points enclose no area, so this bar is stroked; a fill would have nothing to cover.
        c.Stroke(Poly({{150, 40}, {176, 10}}), 3, Palette::MetalLight());
        Register("Scenery/Rubble", c, {112, 108}, kPpu);
    }
    {
        Canvas c(128, 128);
        for (int i = 0; i < 4; ++i) {
            // The step equals the tyre height of 28, so the tyres rest on each other, the lowest
            // ending at the pivot's y = 126. Odd ones shift by 6 to look hand-stacked, and the
            // tread line repeats that shift.
            const Shape tyre = Box(10 + (i % 2) * 6.0f, 98 - i * 28.0f, 104, 28, 12);
            Part(c, tyre, Palette::Polymer(), 3);
            c.Fill(Box(30 + (i % 2) * 6.0f, 108 - i * 28.0f, 64, 6, 3), Shade(Palette::Polymer(), 0.25f));
        }
        Register("Scenery/Tires", c, {64, 126}, kPpu);
    }
    {
        Canvas c(256, 128);
        const Color pipe = Rgb(0xC4713A);
        for (int i = 0; i < 3; ++i) {
            // Odd rows start at 26 and end at 246, still inside the 256 canvas. The end disc has
            // radius 13 against a half height of 14, so it stays within the pipe.
            const float y = 96 - i * 30.0f, x = 8 + (i % 2) * 18.0f;
            Part(c, Box(x, y, 220, 28, 12), pipe, 3);
            Part(c, Shape::Circle({x + 206, y + 14}, 13), Shade(pipe, 0.15f), 2.5f);
            c.Fill(Shape::Circle({x + 206, y + 14}, 7), Palette::Ink());
        }
        Register("Scenery/Pipes", c, {128, 124}, kPpu);
    }
    {
        Canvas c(96, 320);
        Part(c, Box(10, 8, 10, 308, 3), Palette::MetalLight(), 2.5f);
        const Color cloth = Rgb(0x9E2B2B);
        Part(c, Poly({{20, 20}, {88, 20}, {88, 150}, {54, 128}, {20, 150}}), cloth, 3);
        Part(c, Shape::Circle({54, 70}, 18), Palette::Gold(), 2.5f);
        // x = 15 is the middle of the pole, so the cloth hangs wholly to the right of the pivot.
        Register("Scenery/Banner", c, {15, 316}, kPpu);
    }
    {
        Canvas c(112, 208);
        // The legs start at y = 120 and the board reaches 130, so the board, painted afterwards,
        // hides their tops.
        for (float x : {30.0f, 74.0f}) Part(c, Box(x, 120, 8, 86, 2), Palette::Wood(), 2.5f);
        const Color board = Rgb(0xE8DCC0);
        Part(c, Poly({{56, 8}, {76, 16}, {80, 44}, {98, 60}, {96, 130}, {16, 130}, {14, 60}, {32, 44}, {36, 16}}), board, 3);
        for (float r : {34.0f, 22.0f, 10.0f}) c.Stroke(Shape::Circle({56, 80}, r), 3, Palette::Danger());
        c.Fill(Shape::Circle({56, 80}, 4), Palette::Danger());
        Register("Scenery/TargetBoard", c, {56, 204}, kPpu);
    }
    {
        Canvas c(80, 104);
        GroundShadow(c, {40, 100}, 34, 4);
        const Color stone = Rgb(0x8A8F96);
        // Kept in a variable because the highlight has to follow exactly the outline that was
        // painted.
        const Shape s = Poly({{10, 100}, {10, 34}, {20, 14}, {40, 6}, {60, 14}, {70, 34}, {70, 100}});
        Part(c, s, stone, 3);
        Highlight(c, s, 0.3f, 0.2f);
        c.Fill(Box(36, 26, 8, 40, 2), Shade(stone, -0.3f));
        c.Fill(Box(24, 36, 32, 8, 2), Shade(stone, -0.3f));
        Register("Scenery/Tombstone", c, {40, 102}, kPpu);
    }
    {
        Canvas c(128, 176);
        Part(c, Box(58, 60, 12, 114, 3), Palette::Wood(), 2.5f);
        const Shape plate = Box(8, 8, 112, 64, 6);
        Part(c, plate, Palette::Hazard(), 3);
        c.Fill(Poly({{64, 18}, {92, 62}, {36, 62}}), Palette::Ink());
        // The exclamation mark uses the plate's colour, so it reads as cut out of the dark
        // triangle; recolour both together.
        c.Fill(Box(61, 32, 6, 16, 2), Palette::Hazard());
        c.Fill(Shape::Circle({64, 54}, 3), Palette::Hazard());
        Register("Scenery/Sign", c, {64, 172}, kPpu);
    }
    {
        Canvas c(144, 96);
        const Color stone = Rgb(0x8C8A84);
        GroundShadow(c, {72, 90}, 64, 6);
        const Shape r = Poly({{8, 92}, {20, 48}, {52, 22}, {96, 20}, {126, 44}, {138, 92}});
        Part(c, r, stone, 3);
        Highlight(c, r, 0.35f, 0.22f);
        c.Stroke(Poly({{60, 30}, {72, 56}, {66, 80}}), 2.5f, Shade(stone, -0.3f));
        Register("Scenery/Rock", c, {72, 92}, kPpu);
    }
}

}  // namespace

void SceneryArt::Generate() {
    Job(Sky);
    Job(Plants);
    Job(Structures);
}

}  // namespace Tarvex::Art
