/*
 * Paints the parts of the machines onto canvases and registers each one under a name with a pivot
 * and a scale. Generate hands lambdas to Job: seven draw one shared sprite apiece, and one per
 * team draws that team's whole set under names built by Name. Each drawing function makes its own
 * canvas, fills it from back to front so that later shapes cover the joins of earlier ones, and
 * ends in a single Register call. They share no changing state, so one picture never depends on
 * another. Canvas y grows downward, and pivots are given in canvas pixels.
 */
#include "app/art/MachineArt.h"

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr float kPpu = MachineArt::PixelsPerUnit;

Color Tyre() { return Rgb(0x26272A); }
// Used for the hulls' tracks and for the rim of a wheel without a tyre, so that a road wheel
// matches the track around it.
Color Track() { return Rgb(0x34363B); }

// A wheel with spokes so that its turn shows.
void SpokedWheel(const std::string& name, float r, Color hub, bool tyre) {
    // Leaves 4 pixels around the wheel on each side: a radius of 26 gives a canvas of 60 with the
    // centre at 30.
    const int size = static_cast<int>(r * 2 + 8);
    Canvas c(size, size);
    const Vector2 o{size / 2.0f, size / 2.0f};
    Part(c, Shape::Circle(o, r), tyre ? Tyre() : Track(), 3);
    if (tyre)
        for (int i = 0; i < 12; ++i) {
            // Twelve tread marks, one every 30 degrees and each 8 degrees long. One segment is
            // enough for so short an arc, so only its two end points are used.
            const auto a = Arc(o, {r - 2, r - 2}, i * 30.0f, i * 30.0f + 8, 1);
            c.Fill(Shape::Capsule(a[0], a[1], 2.5f), Rgb(0x3A3C40));
        }
    Part(c, Shape::Circle(o, r * 0.58f), hub, 2.5f);
    for (int i = 0; i < 5; ++i) {
        // Start and end angle are the same because only one point on the circle is wanted, the
        // spoke's outer end. Five spokes at 72 degrees stop at half the radius, inside the hub
        // disc of 0.58.
        const auto a = Arc(o, {r * 0.5f, r * 0.5f}, i * 72.0f, i * 72.0f, 1);
        c.Fill(Shape::Capsule(o, a[0], r * 0.07f), Shade(hub, -0.3f));
    }
    // Drawn after the spokes to hide where they meet in the middle.
    c.Fill(Shape::Circle(o, r * 0.16f), Palette::Metal());
    // The pivot must stay the exact centre, or the wheel would wobble as it turns.
    Register(name, c, o, kPpu);
}

// Side-view hulls, facing right, bottom middle on the pivot.
void MBTHull(const std::string& name, Color body) {
    Canvas c(560, 210);
    // The track's bottom is 128 + 72 = 200, the same height as the pivot, so the tank stands on
    // its track. Change one and the other has to follow.
    const Shape track = Box(40, 128, 470, 72, 36);
    Part(c, track, Track(), 4);
    c.FillClipped(Box(40, 128, 470, 10), track, WithAlpha(Palette::White(), 0.12f));
    // Track links along the ground edge: the last starts at 50 + 23 * 19 = 487 and ends at 496,
    // short of the track's end at 510.
    for (int i = 0; i < 24; ++i) c.Fill(Box(50 + i * 19.0f, 192, 9, 6, 2), Rgb(0x4A4D53));
    const Shape hull = Poly({{24, 92}, {470, 92}, {540, 128}, {500, 150}, {40, 150}, {14, 118}});
    Part(c, hull, body, 4);
    Part(c, Box(44, 128, 450, 18, 5), Shade(body, -0.15f), 3);  // side skirt
    // The turret reaches down to 94 while the hull's roof is at 92. This overlap of 2 pixels
    // closes the seam between them.
    const Shape turret = Poly({{150, 44}, {330, 36}, {380, 60}, {372, 94}, {140, 94}, {124, 66}});
    Part(c, turret, Shade(body, 0.06f), 4);
    Part(c, Box(190, 20, 64, 20, 7), Shade(body, -0.08f), 3);            // commander's hatch
    c.Fill(Shape::Capsule({206, 20}, {200, 0}, 3), Palette::Metal());    // antenna
    Part(c, Box(140, 64, 40, 22, 5), Palette::Metal(), 2.5f);            // storage box
    c.Fill(Box(480, 104, 18, 12, 3), Palette::FireCore());               // headlight
    Highlight(c, turret, 0.35f, 0.18f);
    Highlight(c, hull, 0.3f, 0.12f);
    Register(name, c, {280, 200}, kPpu);
}

// Barrel, extractor, brake and mantlet are all centred on y = 22, which is also the pivot's
// height, so the gun turns about its own axis. A part moved off that line would swing around it
// instead. The mantlet is painted last to cover the barrel's rear end.
void MBTGun(const std::string& name, Color body) {
    Canvas c(300, 44);
    Part(c, Box(30, 14, 240, 16, 6), Shade(Palette::Metal(), 0.08f), 3);
    Part(c, Box(120, 11, 30, 22, 5), Palette::Metal(), 2.5f);        // fume extractor
    Part(c, Box(264, 8, 32, 28, 6), Palette::Metal(), 3);            // muzzle brake
    Part(c, Box(0, 4, 44, 36, 8), Shade(body, -0.05f), 3);           // mantlet
    Register(name, c, {10, 22}, kPpu);
}

// Built in the same order as the tank: track, hull, skirt, then turret. The pivot lies at 210, 4
// pixels under the track's bottom edge at 206.
void IFVHull(const std::string& name, Color body) {
    Canvas c(480, 220);
    const Shape track = Box(34, 142, 400, 64, 32);
    Part(c, track, Track(), 4);
    for (int i = 0; i < 20; ++i) c.Fill(Box(44 + i * 19.0f, 198, 9, 6, 2), Rgb(0x4A4D53));
    const Shape hull = Poly({{20, 70}, {330, 64}, {460, 116}, {444, 160}, {30, 160}, {12, 110}});
    Part(c, hull, body, 4);
    Part(c, Box(40, 140, 380, 18, 4), Shade(body, -0.15f), 3);
    // Troop door and firing ports.
    Part(c, Box(30, 84, 60, 50, 5), Shade(body, -0.08f), 3);
    for (int i = 0; i < 3; ++i) c.Fill(Shape::Circle({140 + i * 44.0f, 104}, 7), Palette::Polymer());
    // Vision blocks along the troop compartment's roof line.
    for (int i = 0; i < 4; ++i) Flat(c, Box(104 + i * 40.0f, 72, 18, 7, 2), Palette::Glass(), 1.5f);
    // Painted after the vision blocks, and its lower edge at 68 dips just below the sloping roof
    // line, so no gap shows between turret and hull.
    const Shape turret = Poly({{210, 34}, {300, 30}, {330, 52}, {326, 68}, {200, 68}});
    Part(c, turret, Shade(body, 0.08f), 3.5f);
    Part(c, Box(232, 16, 38, 16, 5), Palette::Metal(), 2.5f);  // sight
    c.Fill(Box(236, 20, 14, 8, 2), Palette::Glass());
    // The twin missile box on the turret's flank: what sets it apart from a tank.
    Part(c, Box(150, 26, 70, 26, 6), Mix(body, Palette::Olive(), 0.35f), 3);
    // Two launch tubes, one above the other at y = 33 and y = 45, near the front end of the box,
    // which spans 150 to 220.
    for (int i = 0; i < 2; ++i) c.Fill(Shape::Circle({210, 33 + i * 12.0f}, 4.5f), Palette::Ink());
    c.Fill(Shape::Capsule({158, 52}, {176, 62}, 3), Palette::Metal());  // its arm
    Highlight(c, hull, 0.3f, 0.12f);
    Register(name, c, {240, 210}, kPpu);
}

// Everything is centred on y = 15, the pivot's height, and the pivot sits near the rear end inside
// the mantlet, so the barrel swings while its root stays put.
void IFVGun(const std::string& name, Color body) {
    Canvas c(200, 30);
    Part(c, Box(20, 10, 170, 10, 4), Shade(Palette::Metal(), 0.05f), 2.5f);
    Part(c, Box(176, 7, 20, 16, 4), Palette::Metal(), 2.5f);
    Part(c, Box(0, 2, 34, 26, 6), Shade(body, -0.05f), 2.5f);
    Register(name, c, {8, 15}, kPpu);
}

// The body ends at y = 176 but the pivot is at 218. The 42 pixels between them are left clear for
// wheels, which are not part of this picture.
void HMGVHull(const std::string& name, Color body) {
    Canvas c(440, 230);
    const Shape hull = Poly({{20, 90}, {60, 72}, {250, 72}, {300, 104}, {424, 116}, {430, 176}, {16, 176}});
    Part(c, hull, body, 4);
    // Armoured windows and doors.
    const Shape glass = Poly({{256, 80}, {292, 104}, {250, 108}});
    Part(c, glass, Palette::Glass(), 3);
    // The white glint is a plain upright bar; clipping it to the pane gives it the window's
    // slanted edges.
    c.FillClipped(Box(266, 80, 8, 30), glass, WithAlpha(Palette::White(), 0.45f));
    Part(c, Box(150, 84, 88, 56, 6), Shade(body, -0.07f), 3);
    c.Fill(Box(170, 92, 40, 20, 3), WithAlpha(Palette::Glass(), 0.8f));
    Part(c, Box(64, 84, 76, 56, 6), Shade(body, -0.07f), 3);
    Part(c, Box(380, 132, 52, 26, 6), Palette::Metal(), 3);      // bumper
    c.Fill(Box(408, 122, 16, 10, 3), Palette::FireCore());
    // Roof ring with the gunner's open cupola: the gun rides over its front.
    Part(c, Box(100, 52, 120, 22, 6), Shade(body, 0.05f), 3);
    // The cupola's lower edge at 54 overlaps the roof ring, which starts at 52, and the ring in
    // turn overlaps the roof at 72, so the stack has no gaps.
    const Shape cupola = Poly({{112, 54}, {118, 20}, {150, 8}, {200, 14}, {214, 54}});
    Part(c, cupola, Shade(body, -0.05f), 3.5f);
    c.Fill(Box(124, 30, 26, 6, 3), Palette::Ink());  // vision slit
    Highlight(c, cupola, 0.3f, 0.15f);
    Highlight(c, hull, 0.3f, 0.14f);
    Register(name, c, {220, 218}, kPpu);
}

// The canvas, barrel and muzzle scale with the length, while the receiver and the jacket stay
// fixed. At 150 the canvas is 170 wide, the barrel runs from 60 to 154 and the muzzle from 146 to
// 166. The jacket ends at 120 and the muzzle starts at length - 4, so a length under 124 would
// make them overlap.
void MachineGun(const std::string& name, float length) {
    const int w = static_cast<int>(length + 20);
    Canvas c(w, 40);
    Part(c, Box(0, 10, 70, 22, 5), Palette::Metal(), 2.5f);                  // receiver
    Part(c, Box(8, 28, 26, 12, 3), Palette::Polymer(), 2);                   // ammo box
    Part(c, Box(60, 16, length - 56, 9, 4), Shade(Palette::Metal(), 0.1f), 2.5f);
    Part(c, Box(length - 4, 13, 20, 15, 4), Palette::Metal(), 2.5f);         // muzzle
    Part(c, Box(70, 12, 50, 14, 5), Palette::MetalLight(), 2);               // barrel jacket
    Register(name, c, {20, 21}, kPpu);
}

// As with the other wheeled hull, the body stops above the pivot, at 146 against 178, which leaves
// 32 pixels of clearance for wheels.
void TechnicalHull(const std::string& name, Color body) {
    Canvas c(420, 190);
    const Shape hull = Poly({{14, 92}, {200, 92}, {230, 54}, {300, 54}, {330, 94}, {404, 102}, {408, 146}, {10, 146}});
    Part(c, hull, body, 4);
    const Shape glass = Poly({{240, 62}, {292, 62}, {314, 92}, {232, 92}});
    Part(c, glass, Palette::Glass(), 3);
    c.FillClipped(Poly({{250, 92}, {274, 62}, {282, 62}, {258, 92}}), glass, WithAlpha(Palette::White(), 0.5f));
    Part(c, Box(14, 82, 190, 16, 4), Shade(body, -0.18f), 3);     // bed rail
    // The gun's pintle under its mount, braced to the bed.
    c.Fill(Shape::Capsule({118, 84}, {150, 96}, 4), Palette::Metal());
    // The top of the post is at x = 118, y = 34. Seen from the pivot that is 92 pixels back and
    // 144 up, or 0.92 and 1.44 units at 100 pixels per unit. Moving the post moves the place where
    // a gun appears to rest.
    Part(c, Box(113, 34, 10, 54, 3), Palette::Metal(), 2.5f);
    Part(c, Box(104, 80, 28, 8, 3), Palette::MetalLight(), 2);
    c.Fill(Box(392, 108, 12, 12, 3), Palette::FireCore());
    Part(c, Box(360, 128, 50, 16, 5), Palette::Metal(), 3);
    c.Fill(Box(150, 96, 40, 6, 3), Shade(body, -0.3f));
    Highlight(c, hull, 0.25f, 0.15f);
    Register(name, c, {210, 178}, kPpu);
}

// Only the upper body is drawn, without arms or legs. The pivot is the bottom middle of the torso
// at y = 120, so the figure leans from the hips.
void GunnerBody(const std::string& name, UnitTeam team) {
    const TeamColors t = ColorsOf(team);
    Canvas c(90, 150);
    Part(c, Box(20, 50, 50, 70, 14), t.uniform, 3);                             // torso
    Part(c, Box(18, 48, 54, 24, 8), Palette::Gear(), 2.5f);                      // webbing
    Part(c, Shape::Circle({46, 30}, 20), Palette::Skin(), 3);                   // head
    // The helmet has to follow the head, whose top it covers; the goggles come after both and sit
    // right of centre, so the gunner faces right.
    Part(c, Poly({{22, 28}, {28, 6}, {64, 6}, {72, 28}}), t.helmet, 3);          // helmet
    c.Fill(Box(52, 30, 12, 5, 2), Palette::Ink());                               // goggles
    Register(name, c, {45, 120}, kPpu);
}

void GunnerArm(const std::string& name, UnitTeam team) {
    const TeamColors t = ColorsOf(team);
    Canvas c(70, 24);
    Part(c, Shape::Capsule({12, 12}, {54, 12}, 9), t.uniformDark, 2.5f);
    Part(c, Shape::Circle({58, 12}, 8), Palette::Gear(), 2);
    // The pivot is the gloved hand, not the shoulder: when the sprite turns, the hand stays in
    // place and the other end of the arm swings.
    Register(name, c, {58, 12}, kPpu);
}

// Unlike the hulls on the ground, this one has its pivot inside the cabin, so it tilts about its
// middle. The skids end at 183, 73 pixels below the pivot.
void GunshipBody(const std::string& name, Color body) {
    Canvas c(520, 200);
    Part(c, Box(220, 20, 18, 26, 3), Palette::Metal(), 2.5f);  // rotor mast
    Part(c, Poly({{20, 80}, {190, 88}, {190, 114}, {20, 96}}), body, 3.5f);     // tail boom
    Part(c, Poly({{10, 44}, {34, 44}, {50, 90}, {18, 92}}), Shade(body, -0.08f), 3.5f);
    // Partly transparent, so that the fin painted before it stays visible through the spinning
    // disc.
    Part(c, Shape::Circle({24, 70}, 22), WithAlpha(Rgb(0x2B2E33), 0.45f), 2);  // tail rotor disc
    const Shape cabin = Poly({{170, 74}, {236, 42}, {360, 42}, {450, 90}, {470, 120}, {430, 150}, {200, 150}, {160, 118}});
    // Comes after the boom, whose front end at x = 190 it covers.
    Part(c, cabin, body, 4);
    const Shape glass = Poly({{362, 50}, {444, 94}, {456, 116}, {372, 116}});
    Part(c, glass, Palette::Glass(), 3);
    c.FillClipped(Poly({{380, 116}, {394, 54}, {408, 60}, {394, 116}}), glass, WithAlpha(Palette::White(), 0.45f));
    // Stub wings with rocket pods.
    Part(c, Box(230, 118, 120, 12, 4), Shade(body, -0.12f), 3);
    Part(c, Box(240, 128, 90, 22, 10), Palette::Metal(), 2.5f);
    for (int i = 0; i < 3; ++i) c.Fill(Shape::Circle({326, 134 + i * 6.0f}, 3), Palette::Ink());
    Part(c, Box(250, 64, 70, 40, 5), Shade(body, -0.1f), 3);   // door
    Highlight(c, cabin, 0.3f, 0.16f);
    c.Fill(Shape::Capsule({250, 150}, {240, 176}, 6), Palette::Metal());
    c.Fill(Shape::Capsule({390, 150}, {400, 176}, 6), Palette::Metal());
    // The skid rail starts at 174, above the struts' ends at 176, and so hides their tips.
    Part(c, Box(200, 174, 240, 9, 4), Palette::Metal(), 2.5f);
    Register(name, c, {260, 110}, kPpu);
}

void Rotor(const std::string& name) {
    Canvas c(480, 24);
    Part(c, Box(0, 8, 480, 8, 4), Rgb(0x2B2E33), 2);
    c.Fill(Box(20, 4, 440, 16, 8), WithAlpha(Rgb(0x2B2E33), 0.25f));  // blur
    Part(c, Box(226, 2, 28, 20, 6), Palette::Metal(), 2);
    // The pivot is the middle of the hub, which spans 226 to 254, so both blades stay equally long
    // when the sprite is turned or squeezed about it.
    Register(name, c, {240, 12}, kPpu);
}

// Emplaced guns.
void SentryBase(const std::string& name, Color body) {
    Canvas c(160, 120);
    GroundShadow(c, {80, 112}, 70, 8);
    c.Fill(Shape::Capsule({80, 60}, {22, 112}, 6), Palette::Metal());
    c.Fill(Shape::Capsule({80, 60}, {138, 112}, 6), Palette::Metal());
    c.Fill(Shape::Capsule({80, 60}, {80, 112}, 6), Palette::MetalLight());
    // The housing is painted over the point at (80, 60) where the three legs meet.
    Part(c, Box(56, 40, 48, 30, 8), body, 3);
    c.Fill(Box(64, 50, 32, 6, 3), Palette::Hazard());
    Register(name, c, {80, 114}, kPpu);
}

void SentryGun(const std::string& name, Color body) {
    Canvas c(190, 60);
    Part(c, Box(0, 6, 92, 46, 10), body, 3);
    c.Fill(Shape::Circle({70, 22}, 8), Palette::Danger());  // sensor eye
    c.Fill(Shape::Circle({70, 22}, 4), Palette::FireCore());
    Part(c, Box(88, 20, 88, 12, 4), Shade(Palette::Metal(), 0.08f), 2.5f);
    Part(c, Box(170, 16, 18, 20, 4), Palette::Metal(), 2.5f);
    Part(c, Box(16, 44, 40, 14, 3), Palette::Polymer(), 2);  // drum
    // The pivot lies in the housing, well behind the barrel, so the muzzle sweeps an arc while the
    // body stays over its stand.
    Register(name, c, {40, 30}, kPpu);
}

void SAMBase(const std::string& name, Color body) {
    Canvas c(220, 140);
    GroundShadow(c, {110, 132}, 100, 9);
    const Shape base = Poly({{20, 134}, {40, 96}, {180, 96}, {200, 134}});
    Part(c, base, Shade(body, -0.1f), 3.5f);
    for (int i = 0; i < 4; ++i) c.Fill(Box(44 + i * 36.0f, 112, 20, 8, 3), Palette::Hazard());
    Part(c, Box(84, 56, 52, 44, 8), body, 3.5f);
    Part(c, Box(134, 40, 40, 22, 5), Palette::Metal(), 2.5f);  // radar arm
    // A narrow ellipse, 10 across and 22 high in radius, shows the dish nearly from the side. It
    // covers the end of the arm at x = 174.
    Part(c, Shape::Ellipse({174, 34}, {10, 22}), Palette::MetalLight(), 2.5f);
    Register(name, c, {110, 136}, kPpu);
}

void SAMLauncher(const std::string& name, Color body) {
    Canvas c(230, 80);
    Part(c, Box(0, 20, 40, 40, 8), Shade(body, 0.05f), 3);
    for (int i = 0; i < 2; ++i) {
        // The pods start at y = 6 and y = 44 and are 30 high, so together they span 6 to 74. Their
        // middle is 40, the height of the pivot, and the launcher turns evenly about it.
        const float y = 6 + i * 38.0f;
        Part(c, Box(30, y, 170, 30, 10), body, 3);
        Part(c, Poly({{196, y + 4}, {226, y + 15}, {196, y + 26}}), Palette::White(), 2.5f);  // missile nose
        c.Fill(Box(60, y + 10, 110, 8, 3), Palette::Hazard());
    }
    Register(name, c, {20, 40}, kPpu);
}

void Barricade(const std::string& name, Color body) {
    Canvas c(200, 170);
    GroundShadow(c, {100, 162}, 94, 8);
    // Concrete blocks with a steel plate and the team's stripe.
    const Shape blocks = Poly({{14, 164}, {24, 60}, {176, 60}, {186, 164}});
    Part(c, blocks, Palette::Concrete(), 4);
    for (int i = 0; i < 3; ++i) c.Fill(Box(30, 84 + i * 26.0f, 140, 3, 1), Shade(Palette::Concrete(), -0.2f));
    // The plate reaches down to 70, over the blocks' top edge at 60, so it seems fixed to their
    // front.
    Part(c, Box(34, 20, 132, 50, 6), Palette::Steel(), 3.5f);
    c.Fill(Box(46, 36, 16, 8, 3), Palette::Ink());  // firing slit
    c.Fill(Box(138, 36, 16, 8, 3), Palette::Ink());
    Part(c, Box(24, 120, 152, 14, 3), body, 2.5f);
    Highlight(c, blocks, 0.25f, 0.14f);
    Register(name, c, {100, 166}, kPpu);
}

// A low ring of sandbags a stationary gunner kneels behind: under the gun
// line, so it hides the legs and never the gunner or the weapon.
void GunnerNest(const std::string& name) {
    Canvas c(180, 110);
    GroundShadow(c, {90, 104}, 86, 6);
    const Color bag = Mix(Palette::Sand(), Palette::Olive(), 0.25f);
    // Paints one bag with its top left corner at x, y: body, light crease, then a dark tie at each
    // end. The crease is inset by 10 pixels on both sides, so w has to stay above 20.
    auto one = [&](float x, float y, float w, float shade) {
        const Color b = Shade(bag, shade);
        Part(c, Box(x, y, w, 26, 12), b, 3);
        c.Fill(Shape::Capsule({x + 10, y + 8}, {x + w - 10, y + 8}, 2), WithAlpha(Palette::White(), 0.22f));
        c.Fill(Shape::Capsule({x + 5, y + 13}, {x + 9, y + 13}, 2.5f), Shade(b, -0.35f));
        c.Fill(Shape::Capsule({x + w - 9, y + 13}, {x + w - 5, y + 13}, 2.5f), Shade(b, -0.35f));
    };
    // Stacked like bricks, the top row narrowest; the lower rows lighter.
    one(40, 30, 50, -0.14f);
    // Rows go from top to bottom, and each lower row overlaps the one above by a few pixels. Small
    // differences of 2 pixels in height keep the rows from looking ruled.
    one(88, 28, 50, -0.14f);
    one(18, 52, 50, -0.07f);
    one(66, 50, 50, -0.07f);
    one(114, 52, 50, -0.07f);
    one(4, 76, 46, 0);
    one(48, 74, 44, 0);
    one(90, 74, 44, 0);
    one(132, 76, 44, 0);
    // The pivot is the gunner's feet: the nest lies in front of the knees.
    Register(name, c, {22.5f, 106}, kPpu * 1.5f);
}

void Parachute(const std::string& name) {
    Canvas c(360, 260);
    // With y growing downward, 180 to 360 degrees is the upper half of the ellipse. The polygon
    // closes along y = 120, which forms the flat lower edge.
    const Shape canopy = Shape::Polygon(Arc({180, 120}, {170, 110}, 180, 360, 24));
    Part(c, canopy, Palette::Sand(), 4);
    for (int i = 1; i < 6; ++i) {
        // Stripe centres divide the width of 340 into six parts, such as 10 + 3 * 340 / 6 = 180
        // for the middle one. Clipping trims the stripes to the dome.
        const float x = 10 + i * 340 / 6.0f;
        c.FillClipped(Box(x - 14, 0, 28, 130), canopy, WithAlpha(Palette::Olive(), 0.55f));
    }
    Highlight(c, canopy, 0.4f, 0.2f);
    for (int i = 0; i <= 6; ++i) {
        const float x = 12 + i * 336 / 6.0f;
        c.Fill(Shape::Capsule({x, 120}, {180, 256}, 1.5f), WithAlpha(Palette::Ink(), 0.7f));
    }
    // The pivot is the point where all seven lines meet, so the canopy swings above whatever hangs
    // there.
    Register(name, c, {180, 256}, kPpu);
}
} // namespace

std::string MachineArt::Name(UnitTeam team, std::string_view part) {
    // Any team other than Enemy gets the Ally prefix. The view is turned into a string first
    // because the two types cannot simply be added. Enemy with "IFVGun" gives
    // "Machine/Enemy/IFVGun".
    return std::string(team == UnitTeam::Enemy ? "Machine/Enemy/" : "Machine/Ally/") + std::string(part);
}

void MachineArt::Generate() {
    Job([] { SpokedWheel("Machine/RoadWheel", 26, Palette::MetalLight(), false); });
    Job([] { SpokedWheel("Machine/Tyre", 34, Palette::MetalLight(), true); });
    Job([] { SpokedWheel("Machine/BigTyre", 40, Palette::Metal(), true); });
    Job([] { MachineGun("Machine/HeavyMachineGun", 150); });
    Job([] { Rotor("Machine/Rotor"); });
    Job([] { Parachute("Machine/Parachute"); });
    Job([] { GunnerNest("Machine/GunnerNest"); });
    // The team is captured by value, so the lambda does not depend on the loop variable still
    // being alive when it runs.
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) Job([team] {
        const Color body = ColorsOf(team).vehicle;
        MBTHull(Name(team, "MBTHull"), body);
        MBTGun(Name(team, "MBTGun"), body);
        // A lighter coat than the tank's, for the troop carrier.
        IFVHull(Name(team, "IFVHull"), Mix(body, Palette::Sand(), 0.18f));
        IFVGun(Name(team, "IFVGun"), body);
        HMGVHull(Name(team, "HMGVHull"), body);
        TechnicalHull(Name(team, "TechnicalHull"), Mix(body, Palette::Sand(), 0.35f));
        GunnerBody(Name(team, "GunnerBody"), team);
        GunnerArm(Name(team, "GunnerArm"), team);
        GunshipBody(Name(team, "GunshipBody"), body);
        SentryBase(Name(team, "SentryBase"), body);
        SentryGun(Name(team, "SentryGun"), body);
        SAMBase(Name(team, "SAMBase"), body);
        SAMLauncher(Name(team, "SAMLauncher"), body);
        Barricade(Name(team, "Barricade"), body);
    });
}

} // namespace Tarvex::Art
