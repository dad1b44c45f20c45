/*
 * Draws a skill's icon in layers: a rounded tile, the main glyph with its shadow, then a corner
 * badge. SkillIconArt::Draw looks the skill's name up in a constant table, which gives a main
 * glyph and either a second glyph or a sign for the badge. Glyph turns the enum value into a call
 * to a small drawing function, and these work through a Pen that maps glyph coordinates to canvas
 * pixels. Glyphs may erase as well as fill, so table glyphs are drawn on a canvas of their own and
 * stamped onto the tile in the wanted colour.
 */
#include "app/art/SkillIconArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {

// Glyphs are drawn in a box of 100 centred on `c`, scaled by `s`, in one colour.
struct Pen {
    // A reference, so a Pen must not outlive its canvas, and the const methods below still change
    // the picture.
    Canvas& canvas;
    Vector2 c;
    float s;
    Color col;
    // With c = (64, 62) and s = 0.9, the glyph point (30, -38) lands at (91, 27.8). Negative y is
    // up.
    Vector2 P(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
    // Inside Pen this name hides the free Poly function used elsewhere, hence the direct call to
    // Shape::Polygon.
    void Poly(std::initializer_list<Vector2> pts) const {
        std::vector<Vector2> out;
        for (Vector2 p : pts) out.push_back(P(p.x, p.y));
        canvas.Fill(Shape::Polygon(out), col);
    }
    void Circle(float x, float y, float r) const { canvas.Fill(Shape::Circle(P(x, y), r * s), col); }
    // x and y are the top left corner, not the centre, so a centred bar starts at minus half its
    // width.
    void Rect(float x, float y, float w, float h, float r = 0) const { canvas.Fill(Box(c.x + x * s, c.y + y * s, w * s, h * s, r * s), col); }
    void Line(float x0, float y0, float x1, float y1, float w) const { canvas.Fill(Shape::Capsule(P(x0, y0), P(x1, y1), w * s), col); }
    void Ring(float x, float y, float r, float w) const { canvas.Stroke(Shape::Circle(P(x, y), r * s), w * s, col); }
    // Erases whatever the canvas holds there, not just this glyph's paint. Call it after the shape
    // it should pierce and before anything that belongs inside the hole.
    void Hole(float x, float y, float r) const { canvas.Erase(Shape::Circle(P(x, y), r * s)); }
};

void Shield(const Pen& p) { p.Poly({{-30, -38}, {30, -38}, {30, 4}, {0, 40}, {-30, 4}}); }
void Boot(const Pen& p) {
    p.Poly({{-14, -40}, {10, -40}, {10, 10}, {38, 20}, {38, 36}, {-22, 36}, {-22, 10}});
    p.Line(-40, -8, -26, -8, 3);
    p.Line(-44, 6, -30, 6, 3);
}
void Heart(const Pen& p) {
    p.Circle(-15, -12, 19);
    p.Circle(15, -12, 19);
    // The top corners at x = 33, y = -4 lie close to the outer edges of both lobes (about 32.2 at
    // that height), so the sides run on without a step.
    p.Poly({{-33, -4}, {33, -4}, {0, 36}});
}
void Bullet(const Pen& p) {
    p.Poly({{-12, -16}, {-6, -34}, {0, -40}, {6, -34}, {12, -16}});
    // Starts at -14 while the tip ends at -16; the 2 unit gap separates the tip from the case in a
    // single colour.
    p.Rect(-12, -14, 24, 48, 2);
}
void Eye(const Pen& p) {
    p.Poly({{-42, 0}, {-20, -20}, {20, -20}, {42, 0}, {20, 20}, {-20, 20}});
    // The order makes the iris: a hole of radius 15 in the eye, then a pupil of radius 8, leaving
    // a clear ring 7 wide.
    p.Hole(0, 0, 15);
    p.Circle(0, 0, 8);
}
void Target(const Pen& p) {
    p.Ring(0, 0, 34, 7);
    p.Ring(0, 0, 17, 6);
    p.Circle(0, 0, 5);
    p.Line(0, -44, 0, -30, 3);
    p.Line(0, 30, 0, 44, 3);
    p.Line(-44, 0, -30, 0, 3);
    p.Line(30, 0, 44, 0, 3);
}
void Clock(const Pen& p) {
    p.Ring(0, 4, 32, 8);
    p.Rect(-8, -42, 16, 8, 2);
    p.Line(0, 4, 0, -16, 3.5f);
    p.Line(0, 4, 14, 12, 3.5f);
}
void Vest(const Pen& p) {
    p.Poly({{-34, -30}, {-16, -40}, {-8, -24}, {8, -24}, {16, -40}, {34, -30}, {30, 38}, {-30, 38}});
    // Pen has no helper for erasing a box, so position and size are scaled by hand here and in the
    // other glyphs that do this. The slot runs from -20 to 36, inside the vest's -24 to 38, so the
    // two halves stay joined at both ends.
    p.canvas.Erase(Box(p.c.x - 2.5f * p.s, p.c.y - 20 * p.s, 5 * p.s, 56 * p.s));
}
void Cross(const Pen& p) {
    p.Rect(-12, -36, 24, 72, 4);
    p.Rect(-36, -12, 72, 24, 4);
}
void Coin(const Pen& p) {
    p.Ring(0, 0, 32, 8);
    p.Rect(-4, -22, 8, 44, 2);
    p.Line(-12, -10, 12, -10, 4);
    p.Line(-12, 10, 12, 10, 4);
}
void Ghost(const Pen& p) {
    p.Circle(0, -12, 28);
    // Starts at the height of the circle's centre and is as wide as its diameter, so head and
    // sides join smoothly.
    p.Poly({{-28, -12}, {28, -12}, {28, 38}, {14, 28}, {0, 38}, {-14, 28}, {-28, 38}});
    p.Hole(-10, -14, 6);
    p.Hole(10, -14, 6);
}
void Bolt(const Pen& p) { p.Poly({{10, -44}, {-22, 4}, {-2, 4}, {-12, 44}, {24, -8}, {4, -8}}); }
void Crate(const Pen& p) {
    p.Rect(-34, -30, 68, 64, 4);
    // Planks cut out of the box: its frame and cross brace.
    p.canvas.Erase(Shape::Capsule(p.P(-24, -20), p.P(24, 24), 3.5f * p.s));
    for (float y : {-22.0f, 26.0f}) p.canvas.Erase(Box(p.c.x - 30 * p.s, p.c.y + (y - 2) * p.s, 60 * p.s, 4 * p.s));
    // The upright cuts run from -24 to 28, the outer edges of the two level cuts, so the frame
    // closes at its corners.
    for (float x : {-26.0f, 26.0f}) p.canvas.Erase(Box(p.c.x + (x - 2) * p.s, p.c.y - 24 * p.s, 4 * p.s, 52 * p.s));
}
void Grenade(const Pen& p) {
    p.Circle(0, 8, 28);
    p.Rect(-10, -30, 20, 14, 2);
    p.Ring(16, -32, 9, 4);
}
void Fist(const Pen& p) {
    p.Rect(-28, -24, 56, 40, 10);
    p.Rect(-20, 12, 40, 26, 4);
    // Three cuts, 3 wide and 18 deep, split the upper edge into four fingers.
    for (float x : {-14.0f, 0.0f, 14.0f}) p.canvas.Erase(Box(p.c.x + (x - 1.5f) * p.s, p.c.y - 24 * p.s, 3 * p.s, 18 * p.s));
}
void Wrench(const Pen& p) {
    p.Line(-26, 26, 14, -14, 9);
    p.Circle(20, -20, 18);
    // The hole's centre is about 11.3 from the head's, so with its radius of 9 it reaches 20.3,
    // beyond the head's 18. It therefore breaks through the rim and opens the jaw; nearer the
    // middle it would only make a ring.
    p.Hole(28, -28, 9);
}
void Wall(const Pen& p) {
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 3; ++k) {
            // Odd rows shift by 12 for a staggered bond. Their third brick starts at 26 and is cut
            // to 10 wide, so it ends at 36 like the bricks of the even rows.
            const float x = -36 + k * 25 + (row % 2 ? 12 : 0);
            p.Rect(std::max(x, -36.0f), -36 + row * 19, std::min(22.0f, 36 - std::max(x, -36.0f)), 16, 2);
        }
}
void Drop(const Pen& p) {
    p.Circle(0, 12, 26);
    p.Poly({{-24, 4}, {0, -42}, {24, 4}});
}
void Skull(const Pen& p) {
    p.Circle(0, -8, 30);
    p.Rect(-18, 14, 36, 22, 4);
    p.Hole(-11, -6, 8);
    p.Hole(11, -6, 8);
    p.canvas.Erase(Box(p.c.x - 3 * p.s, p.c.y + 22 * p.s, 6 * p.s, 14 * p.s));
}
void Magnet(const Pen& p) {
    p.Line(-22, -30, -22, 12, 10);
    p.Line(22, -30, 22, 12, 10);
    p.canvas.Stroke(Shape::Circle(p.P(0, 12), 22 * p.s), 20 * p.s, p.col);
    // Wipes everything above y = 12, which turns the full ring into the lower half of a U. The
    // tips and legs that should show must be painted after this.
    p.canvas.Erase(Box(p.c.x - 46 * p.s, p.c.y - 50 * p.s, 92 * p.s, 62 * p.s));
    p.Rect(-32, -34, 20, 10);
    p.Rect(12, -34, 20, 10);
    p.Line(-22, -30, -22, 12, 10);
    p.Line(22, -30, 22, 12, 10);
}
void Book(const Pen& p) {
    p.Poly({{-40, -28}, {-4, -20}, {-4, 36}, {-40, 28}});
    p.Poly({{40, -28}, {4, -20}, {4, 36}, {40, 28}});
    p.Poly({{-20, -44}, {20, -44}, {0, -30}});
}
void Syringe(const Pen& p) {
    p.Line(-22, 22, 18, -18, 10);
    p.Line(18, -18, 34, -34, 3);
    p.Line(-32, 12, -12, 32, 4);
    p.Line(-34, 34, -24, 24, 4);
}
void Sprinter(const Pen& p) {
    p.Circle(8, -34, 9);
    // Limbs meet by sharing end points: the hip is (-6, 6) in three lines and the front knee (12,
    // 20) in two. Change a joint in every line that uses it.
    p.Line(4, -22, -6, 6, 7);
    p.Line(-6, 6, 12, 20, 6);
    p.Line(12, 20, 6, 40, 6);
    p.Line(-6, 6, -22, 30, 6);
    p.Line(2, -16, 24, -4, 5);
    p.Line(2, -16, -18, -8, 5);
}

enum class G { Shield, Boot, Heart, Bullet, Eye, Target, Clock, Vest, Cross, Coin, Ghost, Bolt, Crate, Grenade, Fist, Wrench, Wall, Drop, Skull, Magnet, Book, Syringe, Sprinter, None };

void Glyph(G g, const Pen& p) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a glyph added to the enum but not here. None draws nothing.
    switch (g) {
        case G::Shield: Shield(p); break;
        case G::Boot: Boot(p); break;
        case G::Heart: Heart(p); break;
        case G::Bullet: Bullet(p); break;
        case G::Eye: Eye(p); break;
        case G::Target: Target(p); break;
        case G::Clock: Clock(p); break;
        case G::Vest: Vest(p); break;
        case G::Cross: Cross(p); break;
        case G::Coin: Coin(p); break;
        case G::Ghost: Ghost(p); break;
        case G::Bolt: Bolt(p); break;
        case G::Crate: Crate(p); break;
        case G::Grenade: Grenade(p); break;
        case G::Fist: Fist(p); break;
        case G::Wrench: Wrench(p); break;
        case G::Wall: Wall(p); break;
        case G::Drop: Drop(p); break;
        case G::Skull: Skull(p); break;
        case G::Magnet: Magnet(p); break;
        case G::Book: Book(p); break;
        case G::Syringe: Syringe(p); break;
        case G::Sprinter: Sprinter(p); break;
        case G::None: break;
    }
}

// The corner badge: another glyph small, or a sign.
enum class Sign { None, Plus, Up, Double };

// The table fills this by position, and left-out fields mean no badge. If both badge and sign are
// set, Badge draws the glyph and ignores the sign.
struct Look {
    G main;
    G badge = G::None;
    Sign sign = Sign::None;
};

// What each skill does, drawn: its subject large, what it adds in the corner.
const std::map<std::string, Look>& Looks() {
    // Built once, on the first call, and constant afterwards; C++ makes that first construction
    // safe between threads. Keys must match the skill names exactly, letter case included, or the
    // skill falls back to the star. Each row's combination of the three values is unique, and a
    // new row has to keep it so to have its own icon.
    static const std::map<std::string, Look> looks = {
        {"ToughSkin", {G::Shield}},
        {"Sprint", {G::Sprinter}},
        {"DuckAndCover", {G::Wall}},
        {"Adrenaline", {G::Heart, G::Bolt}},
        {"HardBullet", {G::Bullet, G::None, Sign::Plus}},
        {"HawkEye", {G::Eye}},
        {"TargetingPractice", {G::Target}},
        {"FastReload", {G::Clock}},
        {"Preparation", {G::Crate}},
        {"AdvancedArmor", {G::Vest, G::None, Sign::Up}},
        {"AmmoVest", {G::Vest, G::Bullet}},
        {"MedicalVest", {G::Vest, G::Cross}},
        {"CriticalHit", {G::Target, G::Bolt}},
        {"Vampire", {G::Drop, G::Heart}},
        {"LoadsOfMoney", {G::Coin}},
        {"Richman", {G::Coin, G::None, Sign::Double}},
        {"BunnyHop", {G::Boot, G::None, Sign::Up}},
        {"EvasiveManeuver", {G::Sprinter, G::Ghost}},
        {"Ghost", {G::Ghost}},
        {"Refuge", {G::Wall, G::Heart}},
        {"ReinforcedObstacle", {G::Wall, G::None, Sign::Plus}},
        {"Munitionist", {G::Bullet, G::None, Sign::Double}},
        {"BackupAmmo", {G::Crate, G::Bullet}},
        {"MilitarySchool", {G::Book}},
        {"TacticalReload", {G::Clock, G::Bullet}},
        {"QuickDraw", {G::Bullet, G::Bolt}},
        {"Marksmanship", {G::Eye, G::Target}},
        {"Endurance", {G::Boot}},
        {"AdvancedCharge", {G::Grenade, G::None, Sign::Up}},
        {"MoreFrags", {G::Grenade, G::None, Sign::Double}},
        {"EnergyAbsorption", {G::Bolt, G::Shield}},
        {"BunkerBuster", {G::Wall, G::Grenade}},
        {"ArmorSteal", {G::Magnet, G::Vest}},
        {"Fugitive", {G::Ghost, G::Boot}},
        {"DodgeArtist", {G::Ghost, G::None, Sign::Double}},
        {"Scavenger", {G::Magnet}},
        {"MoreArmor", {G::Vest, G::None, Sign::Plus}},
        {"SlopedArmor", {G::Shield, G::None, Sign::Up}},
        {"ArmorPlate", {G::Shield, G::None, Sign::Plus}},
        {"ArmorCollector", {G::Vest, G::Magnet}},
        {"Frenzy", {G::Fist}},
        {"SurvivalInstinct", {G::Heart, G::Eye}},
        {"LastDitch", {G::Skull}},
        {"Durability", {G::Shield, G::None, Sign::Double}},
        {"AdrenalineShot", {G::Syringe}},
        {"BloodPowder", {G::Drop, G::None, Sign::Plus}},
        {"NanoRepair", {G::Wrench}},
        {"EmergencyMedicalDrop", {G::Cross, G::Crate}},
    };
    return looks;
}

void Badge(Canvas& c, const Look& look, Color tile) {
    if (look.badge == G::None && look.sign == Sign::None) return;
    // With radius 24 the disc spans 72 to 120 both ways, so it just touches the tile's right and
    // bottom edges.
    const Vector2 at{96, 96};
    c.Fill(Shape::Circle(at, 24), Shade(tile, -0.55f));
    c.Stroke(Shape::Circle(at, 24), 3, Palette::BadgeRing());
    const Color ink = Palette::BadgeRing();
    if (look.badge != G::None) {
        // A separate canvas again, as an erasing glyph would otherwise pierce the disc. At scale
        // 0.36 the box of 100 becomes 36 pixels, which fits the disc's 48.
        Canvas g(128, 128);
        Glyph(look.badge, Pen{g, at, 0.36f, Palette::White()});
        c.Stamp(g, 0, 0, 128, 128, &ink);
        return;
    }
    switch (look.sign) {
        case Sign::Plus:
            c.Fill(Box(at.x - 4, at.y - 14, 8, 28, 2), ink);
            c.Fill(Box(at.x - 14, at.y - 4, 28, 8, 2), ink);
            break;
        case Sign::Up: c.Fill(Poly({{at.x, at.y - 15}, {at.x + 14, at.y + 2}, {at.x + 5, at.y + 2}, {at.x + 5, at.y + 14}, {at.x - 5, at.y + 14}, {at.x - 5, at.y + 2}, {at.x - 14, at.y + 2}}), ink); break;
        case Sign::Double:
            // Two chevrons 12 apart, each 6 thick at its point: the upper one's point is 13 above
            // the centre and the lower one's 1 above.
            for (float dy : {-7.0f, 5.0f}) c.Fill(Poly({{at.x - 13, at.y + dy + 6}, {at.x, at.y + dy - 6}, {at.x + 13, at.y + dy + 6}, {at.x + 13, at.y + dy + 11}, {at.x, at.y + dy}, {at.x - 13, at.y + dy + 11}}), ink);
            break;
        case Sign::None: break;
    }
}

}  // namespace


// All coordinates assume the 128 x 128 canvas; its size is not checked. Nothing is cleared first,
// so the icon goes on top of what the canvas already holds.
void SkillIconArt::Draw(Canvas& c, const std::string& skill, Color tile) {
    c.Fill(Box(8, 8, 112, 112, 26), Paint::Radial({52, 40}, 110, Shade(tile, 0.3f), Shade(tile, -0.45f)));
    c.Stroke(Box(8, 8, 112, 112, 26), 4, Shade(tile, 0.5f));
    const auto it = Looks().find(skill);
    if (it == Looks().end()) {
        // A skill without a drawing of its own: a plain star.
        Pen{c, {64, 60}, 0.8f, Palette::White()}.Poly({{0, -40}, {10, -12}, {40, -12}, {16, 6}, {26, 36}, {0, 18}, {-26, 36}, {-16, 6}, {-40, -12}, {-10, -12}});
        return;
    }
    const Look& look = it->second;
    // Must stay the exact opposite of Badge's early return, or the glyph would make room for a
    // badge that never comes.
    const bool badge = look.badge != G::None || look.sign != Sign::None;
    // A soft shadow under the glyph, then the glyph itself.
    const Vector2 centre = badge ? Vector2{58, 56} : Vector2{64, 62};
    // At 0.78 around (58, 56) the box spans x 19 to 97 and y 17 to 95, leaving the lower right
    // corner to the badge. At 0.9 around (64, 62) it spans 19 to 109 and 17 to 107, nearly filling
    // the tile.
    const float scale = badge ? 0.78f : 0.9f;
    // Drawn apart and stamped, so the glyph's holes do not cut the tile.
    Canvas g(128, 128);
    Glyph(look.main, Pen{g, centre, scale, Palette::White()});
    const Color shadow = WithAlpha(Palette::Ink(), 0.45f), white = Palette::White();
    // The same glyph is stamped twice, first dark and moved by (2, 3), then white in place.
    // Swapping the two would darken the icon.
    c.Stamp(g, 2, 3, 128, 128, &shadow);
    c.Stamp(g, 0, 0, 128, 128, &white);
    // Last, since the disc has to cover the part of the main glyph that reaches into its corner.
    Badge(c, look, tile);
}

}  // namespace Tarvex::Art
