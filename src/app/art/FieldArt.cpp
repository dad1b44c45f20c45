/*
 * Draws the props, doors and scenery of the battlefield as layered shapes on pixel canvases and
 * registers each picture under a "Field/..." name with its pivot. The y axis runs downward and
 * later shapes cover earlier ones, so the order of the calls inside a drawing function is part of
 * the picture. FieldArt::Generate hands the drawing functions to Job one by one, and several of
 * them register more than one sprite. BattlefieldFigure stands apart from this: it is a component
 * that, when it starts, has ArtGallery build a soldier and hangs it under its own object.
 */
#include "app/art/FieldArt.h"

#include "app/art/ArtGallery.h"
#include "app/art/ArtKit.h"
#include "app/art/SoldierArt.h"
#include "engine/core/GameObject.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
// One scale for all the sprites here, so their pixel sizes compare directly: the 176-pixel locker
// canvas is 16 pixels taller than the 160-pixel cabinet.
constexpr float kPpu = PropPixelsPerUnit;

// The pivot {48, 156} is the middle of the 96-pixel width at the shell's bottom edge (4 + 152), so
// the cabinet stands on its position and not 4 pixels above it.
void Cabinet() {
    Canvas c(96, 160);
    const Color body = Palette::Olive();
    const Shape shell = Box(4, 4, 88, 152, 6);
    Part(c, shell, body, 4);
    Highlight(c, shell, 0.2f, 0.2f);
    // Two doors with handles, a red cross and an ammunition stripe.
    Part(c, Box(12, 14, 34, 132, 3), Shade(body, -0.12f), 2.5f);
    Part(c, Box(50, 14, 34, 132, 3), Shade(body, -0.12f), 2.5f);
    Flat(c, Box(40, 70, 4, 16, 2), Palette::MetalLight());
    Flat(c, Box(52, 70, 4, 16, 2), Palette::MetalLight());
    Part(c, Shape::Circle({48, 40}, 17), Palette::White(), 2.5f);
    c.Fill(Box(44, 29, 8, 22, 1), Palette::Health());
    c.Fill(Box(37, 36, 22, 8, 1), Palette::Health());
    c.Fill(Box(12, 110, 72, 10, 2), WithAlpha(Palette::Hazard(), 0.95f));
    // Each stripe is 6 pixels wide and leans right across the band from y 120 up to y 110. For x =
    // 16 the foot spans 16 to 22 and the top 22 to 28; the last one tops out at 76, still inside
    // the band, which ends at 84.
    for (float x : {16.0f, 32.0f, 48.0f, 64.0f}) c.Fill(Poly({{x, 120}, {x + 6, 110}, {x + 12, 110}, {x + 6, 120}}), Palette::Ink());
    Register("Field/Cabinet", c, {48, 156}, kPpu);
}

void Camera() {
    Canvas c(120, 84);
    const Color body = Palette::Concrete();
    // Wall bracket on the left, the camera body looking right.
    Part(c, Box(4, 8, 14, 44, 3), Palette::Metal(), 2.5f);
    Part(c, Box(16, 24, 26, 8, 2), Palette::MetalLight(), 2);
    const Shape housing = Poly({{36, 14}, {96, 18}, {100, 44}, {40, 48}});
    Part(c, housing, body, 3);
    Highlight(c, housing, 0.35f, 0.25f);
    Part(c, Box(94, 20, 18, 26, 4), Palette::Polymer(), 2.5f);  // lens hood
    c.Fill(Shape::Circle({106, 33}, 7), Palette::Glass());
    c.Fill(Shape::Circle({108, 31}, 2.5f), Palette::White());
    // A viewing cone reaching forward so the direction reads at a glance.
    c.Fill(Poly({{112, 28}, {120, 20}, {120, 48}, {112, 38}}), WithAlpha(Palette::Glass(), 0.35f));
    // The pivot lies low on the bracket's side, not under the middle of the picture, so mirroring
    // the sprite about it keeps the bracket near the same spot and swings the body over.
    Register("Field/Camera", c, {10, 82}, kPpu);

    Canvas l(28, 28);
    l.Fill(Shape::Circle({14, 14}, 13), WithAlpha(Palette::Danger(), 0.35f));
    Flat(l, Shape::Circle({14, 14}, 6), Palette::Danger(), 1.5f);
    l.Fill(Shape::Circle({12, 12}, 2), Palette::White());
    Register("Field/CameraLight", l, {14, 14}, kPpu);
}

void Locker() {
    Canvas c(84, 176);
    const Color steel = Palette::Steel();
    const Shape shell = Box(4, 4, 76, 168, 4);
    Part(c, shell, steel, 4);
    Highlight(c, shell, 0.15f, 0.2f);
    for (float y : {20.0f, 28.0f, 36.0f, 44.0f}) c.Fill(Box(22, y, 40, 3, 1), Shade(steel, -0.4f));  // vents
    Part(c, Box(12, 12, 60, 152, 3), Shade(steel, 0.05f), 2);
    Flat(c, Box(60, 84, 6, 20, 2), Palette::MetalLight());
    Register("Field/Locker", c, {42, 172}, kPpu);
}

// Each pivot sits at the bottom edge of the main shape, so a change of height must move both: the
// folder ends at 56, the bag at 18 + 42 = 60 and the tube at 16 + 52 = 68.
void Loot() {
    {
        Canvas c(72, 60);
        const Shape folder = Poly({{4, 14}, {26, 14}, {32, 6}, {68, 6}, {68, 56}, {4, 56}});
        Part(c, folder, Palette::Sand(), 3);
        Part(c, Box(10, 20, 52, 32, 2), Palette::White(), 2);
        for (float y : {28.0f, 36.0f, 44.0f}) c.Fill(Box(16, y, 40, 2.5f, 1), Palette::MetalLight());
        c.Fill(Box(36, 22, 22, 8, 1), Palette::Danger());  // "secret" stamp
        Register("Field/Document", c, {36, 56}, kPpu);
    }
    {
        Canvas c(64, 64);
        const Shape bag = Box(6, 18, 52, 42, 8);
        Part(c, bag, Palette::White(), 3);
        for (float x : {14.0f, 30.0f, 46.0f}) Flat(c, Shape::Capsule({x, 34}, {x + 6, 46}, 4.5f), Palette::Armour());
        Part(c, Box(18, 6, 28, 14, 4), Palette::Metal(), 2);
        Register("Field/Drug", c, {32, 60}, kPpu);
    }
    {
        Canvas c(48, 72);
        Part(c, Box(10, 16, 28, 52, 12), WithAlpha(Palette::Glass(), 0.9f), 3);
        // Lies 3 pixels inside the glass at the left, right and bottom, and starts at y 38 while
        // the glass starts at 16, so the tube looks about half full.
        c.Fill(Box(13, 38, 22, 27, 10), Palette::Blood());
        Part(c, Box(8, 6, 32, 14, 3), Palette::Polymer(), 2.5f);
        Register("Field/Sample", c, {24, 68}, kPpu);
    }
}

void C4() {
    Canvas c(88, 56);
    Part(c, Box(4, 14, 80, 38, 4), Palette::Sand(), 3);
    for (float x : {12.0f, 36.0f, 60.0f}) Part(c, Box(x, 18, 18, 30, 3), Shade(Palette::Sand(), -0.1f), 2);
    Part(c, Box(30, 4, 28, 14, 3), Palette::Polymer(), 2.5f);
    c.Fill(Box(34, 8, 12, 6, 1), Palette::Good());
    // A polygon of two points has no area, so stroking it gives a plain line, here a wire. The
    // second wire mirrors this one about x = 44: 10 becomes 78 and 30 becomes 58.
    c.Stroke(Poly({{10, 30}, {30, 10}}), 2.5f, Palette::Danger());
    c.Stroke(Poly({{78, 30}, {58, 10}}), 2.5f, Palette::Armour());
    Register("Field/C4", c, {44, 52}, kPpu);

    // A sprite of its own with a centred pivot, so it can be scaled or faded without touching the
    // charge and without drifting from its place.
    Canvas g(32, 32);
    g.Fill(Shape::Circle({16, 16}, 15), WithAlpha(Palette::Danger(), 0.4f));
    g.Fill(Shape::Circle({16, 16}, 6), Palette::Danger());
    Register("Field/C4Glow", g, {16, 16}, kPpu);
}

void Cover() {
    {
        Canvas c(128, 160);
        const Color block = Palette::Concrete();
        const Shape wall = Box(4, 4, 120, 152, 4);
        Part(c, wall, block, 4);
        // Clipping to the wall keeps the joints off its rounded corners. The lines lie 38 pixels
        // apart, counted from the wall's top at y 4.
        for (float y : {42.0f, 80.0f, 118.0f}) c.FillClipped(Box(4, y, 120, 3), wall, Shade(block, -0.25f));
        // The upright joints alternate between x 64 and x 34, which staggers the blocks. Rows
        // start at y 4, 42, 80 and 118, and the last ends at 156, the wall's foot; another row
        // height means changing the list above too.
        for (int row = 0; row < 4; ++row) {
            const float x = row % 2 ? 34.0f : 64.0f;
            c.FillClipped(Box(x, 4 + row * 38.0f, 3, 38), wall, Shade(block, -0.25f));
        }
        Highlight(c, wall, 0.2f, 0.2f);
        Register("Field/Wall", c, {64, 156}, kPpu);
    }
    {
        Canvas c(128, 56);
        const Color wood = Palette::WoodLight();
        Part(c, Poly({{4, 52}, {14, 30}, {40, 36}, {30, 52}}), wood, 3);
        Part(c, Poly({{36, 52}, {52, 20}, {76, 28}, {70, 52}}), Shade(wood, -0.1f), 3);
        Part(c, Poly({{74, 52}, {96, 38}, {124, 44}, {118, 52}}), wood, 3);
        c.Fill(Shape::Circle({60, 34}, 2.5f), Palette::Metal());
        Register("Field/CrateBroken", c, {64, 52}, kPpu);
    }
    {
        Canvas c(160, 40);
        const Color bag = Shade(Palette::Sand(), -0.1f);
        // The bags are 54 wide but start at 4, 50 and 100, so each later one overlaps its
        // neighbour, by 8 and then by 4 pixels.
        for (float x : {4.0f, 50.0f, 100.0f}) Part(c, Box(x, 14, 54, 22, 10), bag, 3);
        c.Fill(Shape::Ellipse({76, 30}, {20, 5}), WithAlpha(Palette::Sand(), 0.8f));
        Register("Field/SandbagBroken", c, {80, 36}, kPpu);
    }
    {
        Canvas c(128, 36);
        c.Fill(Shape::Ellipse({64, 26}, {60, 9}), WithAlpha(Palette::Ink(), 0.6f));
        for (float x : {30.0f, 58.0f, 90.0f}) Flat(c, Poly({{x, 26}, {x + 8, 16}, {x + 14, 26}}), Palette::Metal(), 1.5f);
        Register("Field/Wreck", c, {64, 32}, kPpu);
    }
}

void Doors() {
    {
        Canvas c(84, 164);
        const Color steel = Palette::Steel();
        Part(c, Box(2, 2, 80, 160, 4), Shade(steel, -0.3f), 3);
        // The opening runs down to y 162, the same as the frame's foot and the pivot, so no sill
        // is left across the doorway.
        c.Fill(Box(10, 10, 64, 152, 2), Palette::Ink());  // dark inside
        Part(c, Poly({{10, 10}, {24, 16}, {24, 156}, {10, 162}}), steel, 2.5f);  // leaf swung open
        Register("Field/DoorOpen", c, {42, 162}, kPpu);
    }
    {
        // Behind a door (84 x 164, its foot at the pivot): a wide soft halo
        // that reads from across the arena, and a hot rim around the frame.
        Canvas c(200, 240);
        const Color red = Palette::Danger();
        // The gradient reaches zero alpha at 110 pixels, the ellipse's upright radius; sideways
        // the ellipse stops at 96, where a little colour is left. Its lower end, y 260, falls
        // outside the 240-pixel canvas.
        c.Fill(Shape::Ellipse({100, 150}, {96, 110}),
               Engine::Gfx::Paint::Radial({100, 150}, 110, WithAlpha(red, 0.75f), WithAlpha(red, 0)), 12);
        // With both pivots on one point the door's frame covers x 60 to 140 and y 76 to 236 here.
        // This box therefore shows 10 pixels beyond it and the brighter one on top 6, so resizing
        // the door means resizing both.
        c.Fill(Box(50, 66, 100, 176, 18), WithAlpha(red, 0.55f), 10);
        c.Fill(Box(54, 70, 92, 170, 10), WithAlpha(Shade(red, 0.25f), 0.9f), 3);
        Register("Field/RedGlow", c, {100, 236}, kPpu);
    }
    {
        Canvas c(96, 184);
        const Shape arch = Box(4, 4, 88, 176, 40);
        c.Fill(arch, WithAlpha(Palette::Armour(), 0.3f));
        c.Stroke(arch, 5, Palette::Armour());
        c.Fill(Box(18, 24, 60, 150, 28), WithAlpha(Palette::Glass(), 0.35f));
        // The point of the triangle is at x 36, left of its base, so the arrow shows to the left.
        Part(c, Poly({{36, 100}, {60, 86}, {60, 114}}), Palette::White(), 2);
        Register("Field/Teleporter", c, {48, 180}, kPpu);
    }
}

void Scenery() {
    {
        Canvas c(24, 256);
        Part(c, Box(8, 20, 8, 234, 3), Palette::Wood(), 2.5f);
        Part(c, Box(0, 24, 24, 8, 2), Palette::Wood(), 2);
        Register("Field/Pole", c, {12, 254}, kPpu);
    }
    {
        Canvas c(160, 224);
        Part(c, Box(70, 130, 20, 92, 4), Palette::Wood(), 3);
        const Color leaf = Shade(Palette::Grass(), -0.15f);
        for (auto e : {Shape::Circle({80, 70}, 60), Shape::Circle({44, 104}, 40), Shape::Circle({116, 104}, 40)})
            Part(c, e, leaf, 3);
        Highlight(c, Shape::Circle({80, 70}, 60), 0.3f, 0.2f);
        Register("Field/Tree", c, {80, 222}, kPpu);
    }
    {
        Canvas c(256, 224);
        const Color wall = Palette::Sand();
        const Shape body = Box(20, 90, 216, 130, 3);
        Part(c, body, wall, 4);
        // Drawn after the walls: the eaves at y 96 hide the wall's top edge at y 90 and stand out
        // 12 pixels on either side.
        Part(c, Poly({{8, 96}, {128, 8}, {248, 96}}), Shade(Palette::Health(), -0.3f), 4);
        for (float x : {44.0f, 176.0f}) {
            Part(c, Box(x, 120, 40, 40, 2), Palette::Glass(), 3);
            c.Fill(Box(x + 18, 120, 4, 40), OutlineOf(Palette::Glass()));
        }
        Part(c, Box(110, 140, 38, 80, 2), Palette::Wood(), 3);
        Register("Field/House", c, {128, 222}, kPpu);
    }
    {
        Canvas c(64, 24);
        c.Fill(Shape::Ellipse({32, 14}, {30, 9}), WithAlpha(Palette::Blood(), 0.85f));
        c.Fill(Shape::Circle({8, 6}, 4), WithAlpha(Palette::Blood(), 0.8f));
        c.Fill(Shape::Circle({56, 8}, 3), WithAlpha(Palette::Blood(), 0.8f));
        Register("Field/Blood", c, {32, 20}, kPpu);
    }
}

}  // namespace

// Running one job draws that function's whole group. A new drawing function has no effect until it
// gets a line here.
void FieldArt::Generate() {
    Job([] { Cabinet(); });
    Job([] { Camera(); });
    Job([] { Locker(); });
    Job([] { Loot(); });
    Job([] { C4(); });
    Job([] { Cover(); });
    Job([] { Doors(); });
    Job([] { Scenery(); });
}

ENGINE_REGISTER(BattlefieldFigure, Engine::Component) {
    // The names are plain strings, separate from the members, so renaming a member in code leaves
    // the name it is exposed under as it was.
    c.Field("m_Enemy", &BattlefieldFigure::m_Enemy);
    c.Field("m_Helmet", &BattlefieldFigure::m_Helmet);
    c.Field("m_FacesLeft", &BattlefieldFigure::m_FacesLeft);
    c.Field("m_Weapon", &BattlefieldFigure::m_Weapon);
}

// The fields are read once, here. Setting them after the start doesn't change a figure that is
// already built.
void BattlefieldFigure::Start() {
    const std::string prefix = SoldierArt::PartName(m_Enemy ? UnitTeam::Enemy : UnitTeam::Ally, "");
    Engine::GameObject* figure = ArtGallery::BuildFigure(prefix, m_Helmet, GetTransform().Position(), m_FacesLeft, m_Weapon);
    // BuildFigure may give no figure; the object then simply stays without one.
    if (figure) figure->GetTransform().SetParent(&GetTransform(), true);
}

}  // namespace Tarvex::Art
