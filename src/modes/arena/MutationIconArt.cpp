// The slot machine's faces: one badge per mutation, enemies on red, rules on
// blue, each with a white glyph that says what it does at a glance.
#include <cmath>
#include <functional>

#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"
#include "modes/arena/TRMMutation.h"

namespace Tarvex::TRM {

namespace {

using namespace Tarvex::Art;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

// Face places its badge with literal numbers that assume this size: 6 of margin, 116 of badge and
// 6 of margin again.
constexpr int kSize = 128;
const Color kGlyph{1, 1, 1, 1};

// Glyphs are drawn in a 100 x 100 box.
void Head(Canvas& g, Vector2 c, float r) { g.Fill(Shape::Circle(c, r), kGlyph); }

// The y axis points down, so the head lies at a smaller y than the torso. With c at {50, 50} and s
// at 1 the head is centred at y 30 and the torso runs from 46 to 80.
void Body(Canvas& g, Vector2 c, float s) {
    Head(g, {c.x, c.y - 20 * s}, 12 * s);
    g.Fill(Poly({{c.x - 22 * s, c.y + 30 * s}, {c.x - 18 * s, c.y}, {c.x, c.y - 4 * s}, {c.x + 18 * s, c.y},
                 {c.x + 22 * s, c.y + 30 * s}}),
           kGlyph);
}

void Star(Canvas& g, Vector2 c, float r, float inner) {
    std::vector<Vector2> pts;
    // Ten corners stand 36 degrees apart and alternate between the outer and the inner radius. The
    // first is at -90 degrees, which is straight up with y pointing down, so one spike always
    // points upward.
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + i * 36) * Engine::Deg2Rad, rr = i % 2 ? r * inner : r;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    g.Fill(Shape::Polygon(pts), kGlyph);
}

void Bomb(Canvas& g, Vector2 c, float r) {
    g.Fill(Shape::Circle(c, r), kGlyph);
    g.Fill(Box(c.x + r * 0.35f, c.y - r * 1.15f, r * 0.5f, r * 0.5f, 2), kGlyph);
    g.Fill(Shape::Capsule({c.x + r * 0.6f, c.y - r * 1.1f}, {c.x + r * 1.0f, c.y - r * 1.5f}, 2.5f), kGlyph);
    // The erased spot is a highlight, cut after the fills so that nothing covers it again.
    g.Erase(Shape::Circle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.2f));
}

// A missile falling nose first toward `tip`, with a trail behind it.
void Rocket(Canvas& g, Vector2 tip, float angleDeg, float len) {
    // Angles run from the positive x axis toward positive y, so 90 falls straight down and the 100
    // used below leans slightly to the left.
    const float a = angleDeg * Engine::Deg2Rad;
    // d is the direction of flight and n is perpendicular to it. All parts are placed along these
    // two, so the rocket turns as a whole.
    const Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    // The nose takes the first 12 units behind the tip, so len has to be well above 12 to leave
    // room for the body.
    const Vector2 neck = tip - d * 12, tail = tip - d * len;
    g.Fill(Poly({tip, neck + n * 7, neck - n * 7}), kGlyph);
    g.Fill(Shape::Capsule(neck, tail + d * 4, 7), kGlyph);
    g.Fill(Poly({tail + d * 10 + n * 7, tail + n * 14, tail + d * 2 + n * 6}), kGlyph);
    g.Fill(Poly({tail + d * 10 - n * 7, tail - n * 14, tail + d * 2 - n * 6}), kGlyph);
    // Two trail dots shrink with distance: radius 3.3 at 7 units behind the tail and 2.1 at 14.
    for (int i = 1; i <= 2; ++i) g.Fill(Shape::Circle(tail - d * (7.0f * i), 4.5f - 1.2f * i), kGlyph);
}

// The nose points right. The two wing shapes mirror each other about c.y and sweep back to the
// left, and the last shape is the tail fin, which exists on the upper side only.
void Plane(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Capsule({c.x - 40 * s, c.y}, {c.x + 40 * s, c.y}, 7 * s), kGlyph);
    g.Fill(Poly({{c.x - 6 * s, c.y}, {c.x + 14 * s, c.y}, {c.x - 8 * s, c.y + 34 * s}, {c.x - 22 * s, c.y + 34 * s}}), kGlyph);
    g.Fill(Poly({{c.x - 6 * s, c.y}, {c.x + 14 * s, c.y}, {c.x - 8 * s, c.y - 34 * s}, {c.x - 22 * s, c.y - 34 * s}}), kGlyph);
    g.Fill(Poly({{c.x - 40 * s, c.y}, {c.x - 30 * s, c.y}, {c.x - 40 * s, c.y - 18 * s}, {c.x - 46 * s, c.y - 18 * s}}), kGlyph);
}

// The barrel points right; the slanted shape on the left is the grip and the small box below the
// middle is the magazine.
void Gun(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 34 * s, c.y - 12 * s, 62 * s, 14 * s, 3), kGlyph);
    g.Fill(Box(c.x + 26 * s, c.y - 8 * s, 16 * s, 6 * s, 2), kGlyph);
    g.Fill(Poly({{c.x - 30 * s, c.y}, {c.x - 14 * s, c.y}, {c.x - 20 * s, c.y + 26 * s}, {c.x - 36 * s, c.y + 26 * s}}), kGlyph);
    g.Fill(Box(c.x - 6 * s, c.y, 8 * s, 18 * s, 2), kGlyph);
}

void Flame(Canvas& g, Vector2 c, float s) {
    g.Fill(Poly({{c.x, c.y - 44 * s}, {c.x + 14 * s, c.y - 16 * s}, {c.x + 26 * s, c.y - 24 * s}, {c.x + 30 * s, c.y + 8 * s},
                 {c.x + 18 * s, c.y + 32 * s}, {c.x - 18 * s, c.y + 32 * s}, {c.x - 30 * s, c.y + 6 * s}, {c.x - 16 * s, c.y - 16 * s}}),
           kGlyph);
    // The circle rounds off the flat lower edge of the outline.
    g.Fill(Shape::Circle({c.x, c.y + 14 * s}, 20 * s), kGlyph);
    g.Erase(Poly({{c.x, c.y - 4 * s}, {c.x + 12 * s, c.y + 14 * s}, {c.x + 8 * s, c.y + 26 * s}, {c.x - 8 * s, c.y + 26 * s},
                  {c.x - 12 * s, c.y + 14 * s}}));
}

void SpeedLines(Canvas& g, float x0, float x1, std::initializer_list<float> ys) {
    for (float y : ys) g.Fill(Shape::Capsule({x0, y}, {x1, y}, 3.5f), kGlyph);
}

// The long hand always points straight up. handDeg turns only the short one, clockwise from three
// o'clock: 20 is a little below the right, 150 is at the lower left.
void Clock(Canvas& g, Vector2 c, float r, float handDeg) {
    g.Stroke(Shape::Circle(c, r), 7, kGlyph);
    g.Fill(Shape::Capsule(c, {c.x, c.y - r * 0.7f}, 3.5f), kGlyph);
    const float a = handDeg * Engine::Deg2Rad;
    g.Fill(Shape::Capsule(c, {c.x + std::cos(a) * r * 0.55f, c.y + std::sin(a) * r * 0.55f}, 3.5f), kGlyph);
}

using Glyph = std::function<void(Canvas&)>;

// Returns a function instead of drawing, so that Face can run it later on its own canvas. The
// lambdas capture nothing and work in fixed coordinates; details cut into a Body or a Head, such
// as eyes, have to be moved by hand when the figure moves.
Glyph GlyphOf(TRMMutation m) {
    using M = TRMMutation;
    switch (m) {
    case M::Enemy_Zombies:
        return [](Canvas& g) {
            Body(g, {50, 56}, 1.1f);
            g.Fill(Shape::Capsule({50, 46}, {86, 40}, 6), kGlyph);  // reaching arm
            g.Erase(Shape::Circle({45, 30}, 3.5f));
            g.Erase(Shape::Circle({56, 30}, 3.5f));
        };
    case M::Enemy_Classic:
        return [](Canvas& g) {
            Body(g, {40, 56}, 1.0f);
            Gun(g, {66, 52}, 0.6f);
        };
    case M::Enemy_Skynet:
        return [](Canvas& g) {
            g.Fill(Box(24, 14, 52, 50, 10), kGlyph);
            g.Erase(Box(32, 30, 14, 8, 2));
            g.Erase(Box(54, 30, 14, 8, 2));
            // Four slits, at x 33, 42, 51 and 60, leave the teeth standing between them.
            for (int i = 0; i < 4; ++i) g.Erase(Box(33 + i * 9.0f, 48, 5, 10));
            g.Fill(Box(36, 64, 28, 22, 3), kGlyph);
            // The cut runs the full height of the jaw; the next fill closes its top 6 units again,
            // leaving two posts joined by a bar.
            g.Erase(Box(44, 64, 12, 22));
            g.Fill(Box(42, 64, 16, 6), kGlyph);
        };
    case M::Enemy_Soldiers:
        return [](Canvas& g) {
            // With y pointing down, 180 to 360 degrees is the upper half of the ellipse, which
            // makes the helmet's dome.
            g.Fill(Shape::Polygon(Art::Arc({50, 44}, {34, 30}, 180, 360, 20)), kGlyph);
            g.Fill(Box(12, 42, 76, 10, 4), kGlyph);
            g.Fill(Box(30, 56, 40, 30, 6), kGlyph);
            g.Erase(Box(36, 62, 28, 6, 2));
        };
    case M::Enemy_Gangsters:
        return [](Canvas& g) {
            g.Fill(Box(28, 20, 44, 22, 4), kGlyph);  // fedora crown
            g.Fill(Shape::Capsule({10, 44}, {90, 44}, 5), kGlyph);
            g.Erase(Box(28, 32, 44, 4));
            Head(g, {50, 66}, 18);
            g.Erase(Box(36, 60, 28, 7, 3));  // shades
        };
    case M::Enemy_BigGameHunters:
        return [](Canvas& g) {
            g.Fill(Box(34, 18, 32, 24, 8), kGlyph);
            // The lower half of a flat ellipse, 0 to 180 degrees, makes the brim sag below the
            // straight line drawn next.
            g.Fill(Shape::Polygon(Art::Arc({50, 46}, {44, 12}, 0, 180, 16)), kGlyph);
            g.Fill(Shape::Capsule({8, 42}, {92, 42}, 5), kGlyph);
            g.Erase(Box(34, 34, 32, 4));
            Star(g, {50, 74}, 16, 0.45f);
        };
    case M::Enemy_Demolitionists:
        return [](Canvas& g) {
            // Sticks 17 wide at steps of 19 leave gaps of 2, so they read as three; the cut below
            // them forms the strap.
            for (int i = 0; i < 3; ++i) g.Fill(Box(22 + i * 19.0f, 36, 17, 52, 5), kGlyph);
            g.Erase(Box(16, 50, 68, 4));
            g.Fill(Shape::Capsule({50, 36}, {64, 16}, 4), kGlyph);
            Star(g, {68, 12}, 10, 0.45f);
        };
    case M::Enemy_AntiTankSquad:
        return [](Canvas& g) {
            g.Fill(Shape::Capsule({10, 62}, {78, 38}, 8), kGlyph);
            g.Fill(Poly({{78, 30}, {94, 32}, {82, 46}}), kGlyph);
            g.Fill(Box(34, 56, 8, 22, 2), kGlyph);
            g.Fill(Poly({{4, 58}, {16, 54}, {18, 72}, {8, 74}}), kGlyph);
        };
    case M::Enemy_ZombieHorde:
        return [](Canvas& g) {
            Body(g, {26, 60}, 0.7f);
            Body(g, {74, 60}, 0.7f);
            // Only the middle figure, larger and higher than the two beside it, gets eyes.
            Body(g, {50, 52}, 0.9f);
            g.Erase(Shape::Circle({46, 33}, 2.8f));
            g.Erase(Shape::Circle({55, 33}, 2.8f));
        };
    case M::Enemy_HouseCleaners:
        return [](Canvas& g) {
            Flame(g, {64, 50}, 0.75f);
            g.Fill(Box(6, 64, 40, 12, 3), kGlyph);
            g.Fill(Box(10, 56, 12, 10, 2), kGlyph);
        };
    case M::Rule_Bombardment:
        return [](Canvas& g) {
            Star(g, {50, 54}, 42, 0.55f);
            // The cut of radius 14 and the dot of radius 8 leave an empty ring 6 wide around the
            // centre.
            g.Erase(Shape::Circle({50, 54}, 14));
            g.Fill(Shape::Circle({50, 54}, 8), kGlyph);
        };
    case M::Rule_InfinitePower:
        return [](Canvas& g) {
            g.Stroke(Shape::Circle({30, 50}, 17), 9, kGlyph);
            g.Stroke(Shape::Circle({70, 50}, 17), 9, kGlyph);
        };
    case M::Rule_MegaHeal:
        return [](Canvas& g) {
            g.Fill(Box(38, 12, 24, 76, 5), kGlyph);
            g.Fill(Box(12, 38, 76, 24, 5), kGlyph);
            g.Erase(Box(46, 20, 8, 18, 2));
            g.Erase(Box(46, 62, 8, 18, 2));
        };
    case M::Rule_Bomberman:
        return [](Canvas& g) {
            Bomb(g, {44, 58}, 28);
            Star(g, {86, 14}, 11, 0.45f);
        };
    case M::Rule_OnTheMoon:
        return [](Canvas& g) {
            g.Fill(Shape::Circle({50, 50}, 40), kGlyph);
            // The shifted disc cuts the full moon down to a crescent open to the upper right. The
            // two dots that follow lie inside the cut area, so they must be drawn after it.
            g.Erase(Shape::Circle({68, 38}, 34));
            g.Fill(Shape::Circle({74, 70}, 5), kGlyph);
            g.Fill(Shape::Circle({84, 52}, 3), kGlyph);
        };
    case M::Rule_GottaGoFast:
        return [](Canvas& g) {
            SpeedLines(g, 8, 40, {34, 50, 66});
            g.Fill(Poly({{46, 22}, {92, 50}, {46, 78}, {58, 50}}), kGlyph);
        };
    case M::Rule_QuadDamage:
        return [](Canvas& g) {
            g.Fill(Poly({{50, 6}, {92, 50}, {50, 94}, {8, 50}}), kGlyph);
            // A "4" cut out of the diamond.
            g.Erase(Poly({{54, 26}, {62, 26}, {62, 74}, {54, 74}}));
            g.Erase(Poly({{54, 26}, {60, 30}, {40, 58}, {32, 58}}));
            g.Erase(Box(32, 52, 40, 8));
        };
    case M::Rule_Matrix: return [](Canvas& g) { Clock(g, {50, 52}, 38, 150); };
    case M::Rule_ZeroingFire:
        return [](Canvas& g) {
            g.Stroke(Shape::Circle({50, 50}, 30), 7, kGlyph);
            // Each tick is 24 long and crosses the ring: the top one runs from y 8 to 32, with the
            // ring's line at 20.
            for (auto seg : {Box(46, 8, 8, 24), Box(46, 68, 8, 24), Box(8, 46, 24, 8), Box(68, 46, 24, 8)}) g.Fill(seg, kGlyph);
            g.Fill(Shape::Circle({50, 50}, 5), kGlyph);
        };
    case M::Rule_CloseAirSupport:
        return [](Canvas& g) {
            Plane(g, {54, 34}, 0.8f);
            // The three streaks below the plane start 16 apart and drift 6 to the left while
            // falling 20.
            for (int i = 0; i < 3; ++i) g.Fill(Shape::Capsule({30 + i * 16.0f, 66}, {24 + i * 16.0f, 86}, 3), kGlyph);
        };
    case M::Rule_AirSupport:
        return [](Canvas& g) {
            g.Fill(Shape::Capsule({24, 52}, {70, 52}, 14), kGlyph);  // cabin
            g.Fill(Box(66, 48, 26, 8, 3), kGlyph);                   // tail boom
            g.Fill(Box(86, 38, 6, 22, 2), kGlyph);
            g.Fill(Box(44, 28, 6, 12, 2), kGlyph);
            g.Fill(Shape::Capsule({8, 26}, {86, 26}, 3.5f), kGlyph);  // rotor
            g.Erase(Shape::Circle({30, 50}, 6));
            g.Fill(Box(24, 70, 40, 4, 2), kGlyph);
        };
    case M::Rule_HyperSpeed:
        return [](Canvas& g) {
            Clock(g, {58, 52}, 32, 20);
            SpeedLines(g, 4, 20, {36, 52, 68});
        };
    case M::Rule_Invisibility:
        return [](Canvas& g) {
            // The upper half is centred at y 52 and the lower at 48, so the halves overlap by 4
            // units and no seam shows across the eye.
            g.Fill(Shape::Polygon(Art::Arc({50, 52}, {44, 26}, 180, 360, 20)), kGlyph);
            g.Fill(Shape::Polygon(Art::Arc({50, 48}, {44, 26}, 0, 180, 20)), kGlyph);
            g.Erase(Shape::Circle({50, 50}, 14));
            g.Fill(Shape::Circle({50, 50}, 7), kGlyph);
            // The slash is drawn last so that the cut around the pupil does not break it.
            g.Fill(Shape::Capsule({16, 86}, {84, 14}, 5), kGlyph);
        };
    case M::Rule_RainingRockets:
        return [](Canvas& g) {
            // The tips end at different heights, 94, 70 and 96, which staggers the rockets.
            Rocket(g, {22, 94}, 100, 46);
            Rocket(g, {52, 70}, 100, 46);
            Rocket(g, {82, 96}, 100, 46);
        };
    default: break;
    }
    // Any mutation without a case of its own still gets a face, with a plain disc on it.
    return [](Canvas& g) { g.Fill(Shape::Circle({50, 50}, 20), kGlyph); };
}

// Builds one badge from back to front: shadow, gradient body with its ring, gloss, then the glyph.
// An empty glyph function selects the question mark.
void Face(const std::string& name, Color top, Color bottom, const Glyph& glyph) {
    Canvas c(kSize, kSize);
    const Shape badge = Box(6, 6, 116, 116, 20);
    c.Fill(Box(6, 10, 116, 116, 20), WithAlpha(Palette::Ink(), 0.35f), 6);
    c.FillOutlined(badge, Paint::Linear({0, 6}, top, {0, 122}, bottom), Palette::BadgeRing(), 5);
    // The gloss fades from 18 percent white to nothing over the top part. Its clip box lies 5
    // units inside the badge on each side, the width given for the ring, so the ring is not
    // lightened.
    c.FillClipped(Box(0, 0, kSize, 58), Box(11, 11, 106, 106, 16),
                  Paint::Linear({0, 8}, Color{1, 1, 1, 0.18f}, {0, 58}, Color{1, 1, 1, 0}));
    if (glyph) {
        // The glyph gets a canvas of its own, so its Erase calls cut holes in the glyph and the
        // badge shows through them.
        Canvas g(100, 100);
        glyph(g);
        const Color shadow = WithAlpha(Palette::Ink(), 0.55f);
        // The dark copy goes first and 3 units lower. The white copy fits its 100-unit box into 84
        // at offset 22, so the glyph's centre at 50 lands on 64, the middle of the badge.
        c.Stamp(g, 22, 25, 84, 84, &shadow);
        c.Stamp(g, 22, 22, 84, 84, &kGlyph);
    } else {
        // The blank face: a question mark.
        Canvas g(100, 100);
        // The arc starts at the left, passes over the top and ends at 400 degrees, which is 40
        // past the right-hand side, to form the hook.
        g.Stroke(Shape::Polygon(Art::Arc({50, 34}, {20, 20}, 180, 400, 18)), 10, kGlyph);
        g.Fill(Box(45, 50, 10, 18, 3), kGlyph);
        g.Fill(Shape::Circle({50, 82}, 6), kGlyph);
        const Color dim = WithAlpha(kGlyph, 0.5f);
        c.Stamp(g, 22, 22, 84, 84, &dim);
    }
    Register(name, c, {64, 64}, 128);
}

}  // namespace

namespace {
// Defined with the game's art at start-up (drawn when first shown).
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&GenerateMutationIcons), true);
}  // namespace

void GenerateMutationIcons() {
    // The blank face stands for the whole set: once it is registered, a further call queues
    // nothing.
    if (Engine::Gfx::Sprites::Has(BlankFaceSprite)) return;
    // The nullptr becomes an empty glyph function, which sends Face to its question mark.
    Art::Job([] { Face(BlankFaceSprite, Rgb(0x4B5563), Rgb(0x262C35), nullptr); });
    // Each job captures its mutation by value, so it does not depend on the loop variable still
    // being there when it runs.
    for (TRMMutation m : EnemyMutations()) Art::Job([m] { Face(IconSprite(m), Rgb(0xB23A3A), Rgb(0x5C1717), GlyphOf(m)); });
    for (TRMMutation m : RuleMutations()) Art::Job([m] { Face(IconSprite(m), Rgb(0x2F6FB8), Rgb(0x173659), GlyphOf(m)); });
}

}  // namespace Tarvex::TRM
