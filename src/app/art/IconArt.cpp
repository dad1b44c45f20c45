/*
 * Draws the perk and ability icons, the connection bars, the stealth eyes and the thrown grenades.
 * PerkGlyph and AbilityGlyph pick a function that draws a one-colour shape, RenderGlyph runs it
 * once, and MenuIcon and HudIcon both stamp that result in their own colours. The other icons are
 * painted in colour straight onto their canvas. The public name functions are used for registering
 * as well, so asking by them gives the same names. IconArt::Generate queues all of it through Job.
 */
#include "app/art/IconArt.h"

#include <cmath>
#include <functional>

#include "app/art/ArtKit.h"
#include "app/art/WeaponArt.h"
#include "engine/core/EnumTable.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr int kIcon = 128;
// Equal to the canvas size, so an icon is one unit wide. The ping and stealth icons keep this too,
// with 64 over 64 and 96 over 96.
constexpr float kIconPpu = 128;
const Color kGlyph{1, 1, 1, 1};

// A glyph is drawn in a 100 x 100 box; only its shape (alpha) is used.
using GlyphFn = std::function<void(Canvas&)>;

// The weapon's sprite art as a silhouette, fitted into the glyph box.
void WeaponGlyph(Canvas& g, WeaponType type) {
    const Vector2 size = WeaponArt::FrameSize(type);
    Canvas w(static_cast<int>(size.x), static_cast<int>(size.y));
    WeaponArt::Draw(w, type);
    // Fits the weapon to 96 pixels of width, or to 60 of height if it is tall. A 240 x 60 frame
    // gives 96 / 240 = 0.4 and lands as 96 x 24; a 100 x 100 frame gives 96 / 160 = 0.6 and lands
    // as 60 x 60.
    const float scale = 96.0f / std::max(size.x, size.y * 1.6f);
    g.Stamp(w, 50 - size.x * scale * 0.5f, 50 - size.y * scale * 0.5f, size.x * scale, size.y * scale, &kGlyph);
}

// The nose runs down to 45% of the height and the case starts at 40%, so they overlap and leave no
// seam of their own.
void Bullet(Canvas& g, float x, float y, float w, float h) {
    g.Fill(Shape::Capsule({x + w * 0.5f, y + w * 0.5f}, {x + w * 0.5f, y + h * 0.45f}, w), kGlyph);
    g.Fill(Box(x, y + h * 0.4f, w, h * 0.6f, 2), kGlyph);
    // Erase cuts through whatever is already on the canvas, so both grooves come after the fills.
    // They reach a pixel past each side to leave no fringe; with h = 76 they start about 27 and 64
    // pixels below y.
    g.Erase(Box(x - 1, y + h * 0.36f, w + 2, 3));
    g.Erase(Box(x - 1, y + h * 0.84f, w + 2, 2.5f));
}

// Ten points 36 degrees apart, starting at -90, which is straight up because y grows downward.
// Even points lie at r and odd ones at r * inner: 40 and 0.45 give 40 and 18.
void Star(Canvas& g, Vector2 c, float r, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + i * 36) * Engine::Deg2Rad, rr = i % 2 ? r * inner : r;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    g.Fill(Shape::Polygon(pts), kGlyph);
}

// Reaches 46 * s above the centre and 36 * s below it, where the circle rounds off the base. At
// {50, 54} and scale 1 that is y 8 to 90. The inner flame is cut last, or the circle would fill it
// again.
void Flame(Canvas& g, Vector2 c, float s) {
    std::vector<Vector2> outer{{c.x, c.y - 46 * s}, {c.x + 14 * s, c.y - 18 * s}, {c.x + 26 * s, c.y - 26 * s},
                               {c.x + 30 * s, c.y + 8 * s}, {c.x + 18 * s, c.y + 34 * s}, {c.x - 18 * s, c.y + 34 * s},
                               {c.x - 30 * s, c.y + 6 * s}, {c.x - 16 * s, c.y - 16 * s}};
    g.Fill(Shape::Polygon(outer), kGlyph);
    g.Fill(Shape::Circle({c.x, c.y + 16 * s}, 20 * s), kGlyph);
    g.Erase(Poly({{c.x, c.y - 6 * s}, {c.x + 12 * s, c.y + 14 * s}, {c.x + 8 * s, c.y + 28 * s},
                  {c.x - 8 * s, c.y + 28 * s}, {c.x - 12 * s, c.y + 14 * s}}));
}

// Both bars are 72 * s long, so at {50, 50} and scale 1 the cross spans 14 to 86.
void MedCross(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 12 * s, c.y - 36 * s, 24 * s, 72 * s, 4 * s), kGlyph);
    g.Fill(Box(c.x - 36 * s, c.y - 12 * s, 72 * s, 24 * s, 4 * s), kGlyph);
}

// Spans 31 * s above the centre, the top of the head, to 30 * s below it; callers place it by that
// middle and not by its feet.
void Figure(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Circle({c.x, c.y - 18 * s}, 13 * s), kGlyph);
    g.Fill(Poly({{c.x - 24 * s, c.y + 30 * s}, {c.x - 20 * s, c.y + 2 * s}, {c.x, c.y - 2 * s},
                 {c.x + 20 * s, c.y + 2 * s}, {c.x + 24 * s, c.y + 30 * s}}),
           kGlyph);
}

// Returns the drawing function instead of drawing, so the caller decides on which canvas and when
// it runs. Perks that stand for a weapon reuse WeaponGlyph, so their icons follow any change to
// the weapon art.
GlyphFn PerkGlyph(PerkType perk) {
    switch (perk) {
    case PerkType::Gunslinger: return [](Canvas& g) { WeaponGlyph(g, WeaponType::Pistol); };
    case PerkType::Juggernaut:
        return [](Canvas& g) {
            // With y downward, the angles 180 to 360 pass over the top, giving a dome from x 14 to
            // 86. The brim below starts at y 52, above the dome's base at 56, so the two join.
            g.Fill(Shape::Polygon(Arc({50, 56}, {36, 40}, 180, 360, 20)), kGlyph);
            g.Fill(Box(12, 52, 76, 30, 8), kGlyph);
            g.Erase(Box(26, 50, 48, 9, 4));
            g.Erase(Box(46, 64, 8, 16, 3));
        };
    case PerkType::Rifleman: return [](Canvas& g) { WeaponGlyph(g, WeaponType::AssaultRifle); };
    case PerkType::Shotgunner:
        return [](Canvas& g) {
            for (int i = 0; i < 3; ++i) {
                const float x = 18 + i * 24.0f;
                g.Fill(Box(x, 18, 18, 52, 5), kGlyph);
                g.Fill(Box(x - 2, 70, 22, 14, 2), kGlyph);
                // Cuts the tube from its base just above y 70. In a single colour, only such gaps
                // show where one part ends.
                g.Erase(Box(x - 3, 66, 24, 3));
            }
        };
    case PerkType::AssaultRecon: return [](Canvas& g) { WeaponGlyph(g, WeaponType::SMG); };
    case PerkType::MachineGunner: return [](Canvas& g) { WeaponGlyph(g, WeaponType::LMG); };
    case PerkType::Specialist: return [](Canvas& g) { WeaponGlyph(g, WeaponType::GrenadeLauncher); };
    case PerkType::Demolition:
        return [](Canvas& g) {
            for (int i = 0; i < 3; ++i) g.Fill(Box(22 + i * 19.0f, 34, 17, 54, 5), kGlyph);
            g.Erase(Box(16, 48, 68, 5));
            g.Fill(Box(18, 46, 64, 9, 2), kGlyph);
            // Hollows the band, which runs from y 46 to 55, between 48 and 53. What stays is a
            // 2-pixel line above and below, and both bridge the gaps between the sticks.
            g.Erase(Box(18, 48, 64, 5));
            g.Fill(Shape::Capsule({50, 34}, {62, 16}, 4), kGlyph);
            Star(g, {66, 12}, 10, 0.45f);
        };
    case PerkType::Marksman: return [](Canvas& g) { WeaponGlyph(g, WeaponType::DMR); };
    case PerkType::CombatSniper:
        return [](Canvas& g) {
            g.Stroke(Shape::Circle({50, 50}, 34), 8, kGlyph);
            // The bars cross the ring and stop at 36 and 64, leaving 28 pixels open around the
            // centre dot.
            for (auto seg : {Box(46, 6, 8, 30), Box(46, 64, 8, 30), Box(6, 46, 30, 8), Box(64, 46, 30, 8)}) g.Fill(seg, kGlyph);
            g.Fill(Shape::Circle({50, 50}, 5), kGlyph);
        };
    case PerkType::Pyromaniac: return [](Canvas& g) { Flame(g, {50, 54}, 1.0f); };
    case PerkType::Technician:
        return [](Canvas& g) {
            g.Fill(Shape::Capsule({30, 70}, {62, 38}, 14), kGlyph);
            g.Fill(Shape::Circle({68, 32}, 20), kGlyph);
            g.Erase(Poly({{66, 8}, {80, 8}, {88, 22}, {72, 34}, {62, 24}}));
            // Comes after the jaw is cut, and its own hole is cut after it; the hole would be
            // filled again the other way round.
            g.Fill(Shape::Circle({30, 70}, 12), kGlyph);
            g.Erase(Shape::Circle({28, 72}, 5));
        };
    case PerkType::Infiltrator: return [](Canvas& g) { WeaponGlyph(g, WeaponType::Melee); };
    case PerkType::FieldMedic: return [](Canvas& g) { MedCross(g, {50, 50}, 1.0f); };
    case PerkType::Support:
        return [](Canvas& g) {
            g.Fill(Box(14, 44, 72, 44, 5), kGlyph);
            g.Erase(Box(14, 56, 72, 4));
            // The cartridges end at y 48, 4 pixels below the box's top edge, so they seem to stand
            // in it. They run from x 20 to 79, within its 14 to 86.
            for (int i = 0; i < 4; ++i) Bullet(g, 20 + i * 16.0f, 8, 11, 40);
        };
    }
    // Covers a perk that has no case above. Without it a new enum value would leave RenderGlyph
    // with nothing valid to call.
    return [](Canvas& g) { Star(g, {50, 52}, 40, 0.45f); };
}

GlyphFn AbilityGlyph(AbilityType ability) {
    switch (ability) {
    case AbilityType::ExtraAmmo:
        return [](Canvas& g) {
            for (int i = 0; i < 3; ++i) Bullet(g, 20 + i * 22.0f, 12, 16, 76);
        };
    case AbilityType::HeavyResponse:
        return [](Canvas& g) {
            g.Fill(Box(8, 60, 84, 24, 12), kGlyph);
            g.Fill(Poly({{14, 60}, {86, 60}, {92, 50}, {8, 50}}), kGlyph);
            g.Fill(Poly({{30, 50}, {34, 32}, {66, 32}, {70, 50}}), kGlyph);
            g.Fill(Box(64, 36, 32, 7, 3), kGlyph);
            for (int i = 0; i < 4; ++i) g.Erase(Shape::Circle({22 + i * 19.0f, 72}, 5));
        };
    case AbilityType::BackupPlan:
        return [](Canvas& g) {
            Figure(g, {34, 56}, 1.0f);
            // Two figures of one colour would melt into a single blot. A slightly larger head and
            // body are cut out of the first one, and the second is then drawn into that space with
            // a clear rim around it.
            g.Erase(Shape::Circle({66, 38}, 17));
            g.Erase(Poly({{38, 90}, {42, 54}, {66, 46}, {92, 54}, {96, 90}}));
            Figure(g, {66, 58}, 1.0f);
        };
    case AbilityType::TakeCover:
        return [](Canvas& g) {
            g.Fill(Poly({{50, 8}, {86, 20}, {82, 56}, {50, 92}, {18, 56}, {14, 20}}), kGlyph);
            // Cutting a smaller shield out of the filled one leaves only a thick frame.
            g.Erase(Poly({{50, 22}, {72, 30}, {70, 54}, {50, 78}}));
        };
    case AbilityType::BarrelsOFun:
        return [](Canvas& g) {
            g.Fill(Box(22, 10, 56, 82, 8), kGlyph);
            g.Erase(Box(18, 28, 64, 4));
            g.Erase(Box(18, 70, 64, 4));
            g.Erase(Poly({{50, 36}, {64, 62}, {36, 62}}));
        };
    case AbilityType::ReactiveArmor:
        return [](Canvas& g) {
            g.Fill(Poly({{28, 24}, {40, 24}, {50, 34}, {60, 24}, {72, 24}, {78, 40}, {76, 84}, {24, 84}, {22, 40}}), kGlyph);
            for (int i = 0; i < 8; ++i) {
                const float a = i * 45 * Engine::Deg2Rad;
                const Vector2 c{50, 54}, d{std::cos(a), std::sin(a)};
                // Step 6 is 270 degrees, straight up with y downward, where the vest's neck is
                // open, so no ray goes there. The others run from 38 to 47 pixels out from the
                // centre, at step 0 from x 88 to 97.
                if (i == 6) continue;
                g.Fill(Shape::Capsule(c + d * 38, c + d * 47, 5), kGlyph);
            }
            g.Erase(Box(40, 50, 20, 16, 3));
        };
    case AbilityType::Veteran:
        return [](Canvas& g) {
            for (int i = 0; i < 3; ++i) {
                // Each chevron is 14 thick and the step is 22, which leaves gaps of 8. The lowest
                // starts at y 62 and its tip ends at 98, so a fourth would not fit the box.
                const float y = 18 + i * 22.0f;
                g.Fill(Poly({{14, y}, {50, y + 22}, {86, y}, {86, y + 14}, {50, y + 36}, {14, y + 14}}), kGlyph);
            }
        };
    case AbilityType::ExplosivePouch:
        return [](Canvas& g) {
            g.Fill(Shape::Ellipse({46, 60}, {26, 30}), kGlyph);
            g.Fill(Box(36, 20, 22, 16, 3), kGlyph);
            g.Stroke(Shape::Circle({68, 22}, 10), 5, kGlyph);
            for (float y : {50.0f, 64.0f}) g.Erase(Box(18, y, 56, 4));
        };
    case AbilityType::MedicalPouch:
        return [](Canvas& g) {
            g.Fill(Box(34, 14, 32, 16, 6), kGlyph);
            g.Erase(Box(42, 20, 16, 10, 2));
            // Filled after the handle's hole is cut: the hole reaches y 30, and cutting it later
            // would bite into the bag, which starts at 26.
            g.Fill(Box(10, 26, 80, 62, 10), kGlyph);
            g.Erase(Box(43, 36, 14, 42, 2));
            g.Erase(Box(29, 50, 42, 14, 2));
        };
    case AbilityType::DelayedResponse:
        return [](Canvas& g) {
            g.Stroke(Shape::Circle({50, 54}, 34), 9, kGlyph);
            g.Fill(Box(40, 6, 20, 10, 3), kGlyph);
            g.Fill(Shape::Capsule({50, 54}, {50, 32}, 8), kGlyph);
            g.Fill(Shape::Capsule({50, 54}, {66, 62}, 8), kGlyph);
        };
    }
    return [](Canvas& g) { Star(g, {50, 52}, 40, 0.45f); };
}

Canvas RenderGlyph(const GlyphFn& fn) {
    // The coordinates in the glyph functions count on this size. MenuIcon scales the result to 84
    // pixels and HudIcon to 108.
    Canvas g(100, 100);
    fn(g);
    return g;
}

// White glyph on a badge: a round one for perks, a rounded square for abilities.
void MenuIcon(const std::string& name, const Canvas& glyph, bool round, Color top, Color bottom) {
    Canvas c(kIcon, kIcon);
    const Shape badge = round ? Shape::Circle({64, 64}, 60) : Box(6, 6, 116, 116, 22);
    // The soft shadow goes down first and sits 4 pixels lower, so only its lower edge shows from
    // under the badge.
    c.Fill(round ? Shape::Circle({64, 68}, 60) : Box(6, 10, 116, 116, 22), WithAlpha(Palette::Ink(), 0.35f), 6);
    c.FillOutlined(badge, Paint::Linear({0, 6}, top, {0, 122}, bottom), Palette::BadgeRing(), 5);
    // A gloss that fades out at y 56. It is clipped to a shape 5 or 6 pixels inside the badge, so
    // the ring keeps its plain colour.
    c.FillClipped(Box(0, 0, kIcon, 56), round ? Shape::Circle({64, 64}, 54) : Box(11, 11, 106, 106, 18),
                  Paint::Linear({0, 8}, Color{1, 1, 1, 0.16f}, {0, 56}, Color{1, 1, 1, 0}));
    const Color shadow = WithAlpha(Palette::Ink(), 0.55f);
    // The dark copy must be stamped first, 3 pixels lower, so that the white glyph covers all but
    // its lower edge.
    c.Stamp(glyph, 22, 25, 84, 84, &shadow);
    c.Stamp(glyph, 22, 22, 84, 84, &kGlyph);
    Register(name, c, {64, 64}, kIconPpu);
}

// There is no badge here to set the glyph off, so it gets a dark outline against any background.
// The 10-pixel margin leaves room for the 4.5-pixel line, which is drawn around what has already
// been stamped.
void HudIcon(const std::string& name, const Canvas& glyph) {
    Canvas c(kIcon, kIcon);
    c.Stamp(glyph, 10, 10, 108, 108, &kGlyph);
    c.OutlineContent(4.5f, WithAlpha(Palette::Ink(), 0.9f));
    Register(name, c, {64, 64}, kIconPpu);
}

void PingIcon(const char* name, int bars, Color lit) {
    Canvas c(64, 64);
    for (int i = 0; i < 4; ++i) {
        // Heights are 14, 26, 38 and 50, and all bars end at y 58. The first `bars` of them from
        // the left are lit and the rest stay as faint outlines, so the icon keeps its full width
        // at any count.
        const float h = 14 + i * 12.0f;
        const Shape bar = Box(6 + i * 14.0f, 58 - h, 10, h, 3);
        if (i < bars) Part(c, bar, lit, 2);
        else c.FillOutlined(bar, Paint::Solid(WithAlpha(Palette::Ink(), 0.45f)), WithAlpha(Palette::White(), 0.35f), 1.5f);
    }
    Register(name, c, {32, 32}, 64);
}

void StealthIcon(const char* name, bool found) {
    Canvas c(96, 96);
    // This one colour carries the state: it fills the iris and the badge, and their outlines are
    // derived from it.
    const Color col = found ? Palette::Danger() : Palette::Warn();
    const Shape eye = Poly({{6, 48}, {26, 26}, {48, 18}, {70, 26}, {90, 48}, {70, 70}, {48, 78}, {26, 70}});
    c.FillOutlined(eye, Paint::Solid(Palette::White()), OutlineOf(col), 5);
    c.Fill(Shape::Circle({48, 48}, 20), col);
    c.Fill(Shape::Circle({48, 48}, 9), Palette::Ink());
    c.Fill(Shape::Circle({42, 42}, 4), WithAlpha(Palette::White(), 0.8f));
    // A badge with "?" (looking) or "!" (found) at the top right.
    c.FillOutlined(Shape::Circle({76, 20}, 17), Paint::Solid(col), OutlineOf(col), 3);
    if (found) {
        c.Fill(Box(73, 8, 6, 15, 3), Palette::White());
        c.Fill(Shape::Circle({76, 29}, 3.5f), Palette::White());
    } else {
        c.Stroke(Shape::Polygon(Arc({76, 16}, {6, 6}, 180, 400, 12)), 4.5f, Palette::White());
        c.Erase(Box(58, 16, 17, 10));
        c.Fill(Shape::Circle({76, 31}, 3), Palette::White());
        c.Fill(Shape::Capsule({80, 19}, {76, 24}, 4.5f), Palette::White());
    }
    Register(name, c, {48, 48}, 96);
}

// Thrown grenades: small, coloured, centred pivot.
void GrenadeSprites() {
    // The weapons' scale, so a grenade's pixels count the same as a weapon's. The pivots lie on
    // the body rather than at the canvas's middle, as with the HE ball, whose centre {20, 28} is
    // also its pivot.
    constexpr float ppu = WeaponPixelsPerUnit;
    {
        Canvas c(40, 50);
        const Shape body = Shape::Ellipse({20, 30}, {14, 17});
        Part(c, body, Palette::Olive(), 2.5f);
        // The grooves are boxes as wide as the canvas; clipping them to the body makes them end on
        // its curve.
        for (float y : {24.0f, 32.0f, 40.0f}) c.FillClipped(Box(0, y, 40, 2), body, Shade(Palette::Olive(), -0.35f));
        c.FillClipped(Box(19, 10, 2, 40), body, Shade(Palette::Olive(), -0.35f));
        Part(c, Box(13, 6, 14, 9, 2), Palette::Metal(), 2);
        c.Stroke(Shape::Circle({31, 8}, 5), 2, Palette::MetalLight());
        Register(IconArt::GrenadeSprite(Equipment::Grenade_Frag), c, {20, 28}, ppu);
    }
    {
        Canvas c(40, 48);
        Part(c, Shape::Circle({20, 28}, 16), Rgb(0x3E5A3A), 2.5f);
        c.FillClipped(Box(0, 24, 40, 6), Shape::Circle({20, 28}, 16), Palette::Hazard());
        Part(c, Box(14, 4, 12, 10, 2), Palette::Metal(), 2);
        Register(IconArt::GrenadeSprite(Equipment::Grenade_HE), c, {20, 28}, ppu);
    }
    {
        Canvas c(36, 56);
        const Shape can = Box(6, 12, 24, 40, 5);
        Part(c, can, Rgb(0x9AA3AD), 2.5f);
        for (float y : {20.0f, 30.0f, 40.0f}) c.FillClipped(Box(6, y, 24, 4), can, Shade(Rgb(0x9AA3AD), -0.35f));
        Part(c, Box(10, 4, 16, 10, 2), Palette::Metal(), 2);
        Register(IconArt::GrenadeSprite(Equipment::Grenade_Flashbang), c, {18, 32}, ppu);
    }
    {
        Canvas c(40, 72);
        Part(c, Poly({{14, 22}, {26, 22}, {26, 32}, {34, 42}, {34, 68}, {6, 68}, {6, 42}, {14, 32}}), Rgb(0x5B8F4A), 2.5f);
        c.Fill(Box(9, 46, 22, 18, 3), WithAlpha(Rgb(0xD98B2B), 0.8f));
        Part(c, Poly({{14, 24}, {16, 12}, {22, 8}, {26, 24}}), Palette::Sand(), 2);  // rag
        c.Fill(Shape::Ellipse({19, 8}, {6, 8}), Palette::Fire());
        c.Fill(Shape::Ellipse({19, 10}, {3, 4}), Palette::FireCore());
        Register(IconArt::GrenadeSprite(Equipment::Grenade_MolotovCocktail), c, {20, 44}, ppu);
    }
    {
        Canvas c(36, 56);
        const Shape can = Box(6, 12, 24, 40, 5);
        Part(c, can, Palette::Danger(), 2.5f);
        c.FillClipped(Box(6, 26, 24, 8), can, Palette::FireCore());
        Part(c, Box(10, 4, 16, 10, 2), Palette::Metal(), 2);
        Register(IconArt::GrenadeSprite(Equipment::Grenade_Incendiary), c, {18, 32}, ppu);
    }
}
} // namespace

// The names follow the enum: renaming an enumerator renames its sprites, and text that spells out
// the old name no longer matches. The separate prefixes keep a perk's two pictures apart.
std::string IconArt::PerkIcon(PerkType perk) { return "Icon/Perk/" + std::string(Engine::EnumName(perk)); }
std::string IconArt::PerkInGameIcon(PerkType perk) { return "Icon/PerkInGame/" + std::string(Engine::EnumName(perk)); }
std::string IconArt::AbilityIcon(AbilityType a) { return "Icon/Ability/" + std::string(Engine::EnumName(a)); }
std::string IconArt::AbilityInGameIcon(AbilityType a) { return "Icon/AbilityInGame/" + std::string(Engine::EnumName(a)); }

// GrenadeSprites registers under these same names, so a new grenade needs a case here as well as a
// drawing. Equipment that isn't one of these grenades gets an empty name.
std::string IconArt::GrenadeSprite(Equipment grenade) {
    switch (grenade) {
    case Equipment::Grenade_Frag: return "Grenade/Frag";
    case Equipment::Grenade_HE: return "Grenade/HE";
    case Equipment::Grenade_Flashbang: return "Grenade/Flashbang";
    case Equipment::Grenade_MolotovCocktail: return "Grenade/MolotovCocktail";
    case Equipment::Grenade_Incendiary: return "Grenade/Incendiary";
    default: return {};
    }
}

void IconArt::Generate() {
    for (PerkType perk : Engine::EnumTable<PerkType>::Values) {
        // The perk is captured by value because the job may run long after this loop has moved on.
        Job([perk] {
            // Drawn once and used for both icons, so the menu and in-game pictures can't differ in
            // shape.
            const Canvas glyph = RenderGlyph(PerkGlyph(perk));
            MenuIcon(PerkIcon(perk), glyph, true, Palette::BadgeTop(), Palette::BadgeBottom());
            HudIcon(PerkInGameIcon(perk), glyph);
        });
    }
    for (AbilityType ability : Engine::EnumTable<AbilityType>::Values) {
        Job([ability] {
            const Canvas glyph = RenderGlyph(AbilityGlyph(ability));
            MenuIcon(AbilityIcon(ability), glyph, false, Palette::AbilityTop(), Palette::AbilityBottom());
            HudIcon(AbilityInGameIcon(ability), glyph);
        });
    }
    // The worse the connection, the fewer bars are lit, from 4 down to 1; the colour changes with
    // them, so either tells the state.
    Job([] { PingIcon(PingGood, 4, Palette::Good()); });
    Job([] { PingIcon(PingNormal, 3, Rgb(0xB5D34A)); });
    Job([] { PingIcon(PingBad, 2, Palette::Bad()); });
    Job([] { PingIcon(PingVeryBad, 1, Palette::Danger()); });
    Job([] { StealthIcon(StealthLook, false); });
    Job([] { StealthIcon(StealthFound, true); });
    Job(GrenadeSprites);
}

} // namespace Tarvex::Art
