// The war shop's row icons: one badge per item, coloured by its tab, with a
// white glyph that reads at row size (72 pixels).
#include <cmath>
#include <functional>
#include <string>

#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"
#include "modes/warfare/WarShopIconArt.h"
#include "modes/warfare/WarShopItem.h"

namespace Tarvex {

namespace {

using namespace Tarvex::Art;
using Engine::Gfx::WithAlpha;

// Side of the finished badge canvas in pixels, while the glyph functions work in their own
// 100-unit box. Badge scales between the two, so a change here also needs its fixed insets and
// stamp offsets changed.
constexpr int kSize = 128;
// Opaque white for each glyph part, so overlapping parts merge into one silhouette with no seams.
// Detail inside a filled shape therefore has to be cut out with Erase. Badge also uses this colour
// as the tint of the final stamp.
const Color kGlyph{1, 1, 1, 1};

using Glyph = std::function<void(Canvas&)>;

// Glyphs are drawn in a 100 x 100 box.
void Missile(Canvas& g, Vector2 tip, float angleDeg, float len, float w = 7) {
    // Y grows downwards on the canvas, so a positive angle points the nose down. d runs along the
    // body towards the tip and n is d turned a quarter, giving the sideways offsets for nose and
    // fins.
    const float a = angleDeg * Engine::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    // The nose takes 1.7 widths off the front, and len is measured from the tip. For a tip at (72,
    // 86), 60 degrees and length 74, d is about (0.5, 0.87), so the tail lies near (35, 22), in
    // the upper left.
    const Vector2 neck = tip - d * (w * 1.7f), tail = tip - d * len;
    g.Fill(Poly({tip, neck + n * w, neck - n * w}), kGlyph);
    g.Fill(Shape::Capsule(neck, tail + d * 4, w), kGlyph);
    // The two fins are the same triangle mirrored through the sign of n. Each starts on the body's
    // side, 10 units ahead of the tail, and flares out to two body widths.
    g.Fill(Poly({tail + d * 10 + n * w, tail + n * (w * 2), tail + d * 2 + n * w}), kGlyph);
    g.Fill(Poly({tail + d * 10 - n * w, tail - n * (w * 2), tail + d * 2 - n * w}), kGlyph);
}

// Seen from above with the nose to the right. The second wing repeats the first with the y offsets
// negated, so a change to one must be made to the other to keep the plane symmetrical.
void Plane(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Capsule({c.x - 40 * s, c.y}, {c.x + 40 * s, c.y}, 7 * s), kGlyph);
    g.Fill(Poly({{c.x - 6 * s, c.y}, {c.x + 14 * s, c.y}, {c.x - 8 * s, c.y + 34 * s}, {c.x - 22 * s, c.y + 34 * s}}), kGlyph);
    g.Fill(Poly({{c.x - 6 * s, c.y}, {c.x + 14 * s, c.y}, {c.x - 8 * s, c.y - 34 * s}, {c.x - 22 * s, c.y - 34 * s}}), kGlyph);
    g.Fill(Poly({{c.x - 40 * s, c.y}, {c.x - 30 * s, c.y}, {c.x - 40 * s, c.y - 18 * s}, {c.x - 46 * s, c.y - 18 * s}}), kGlyph);
}

// A truck with a gun on its bed, facing right.
void Truck(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 38 * s, c.y - 6 * s, 60 * s, 20 * s, 3), kGlyph);
    g.Fill(Poly({{c.x + 22 * s, c.y - 6 * s}, {c.x + 30 * s, c.y - 20 * s}, {c.x + 40 * s, c.y - 20 * s},
                 {c.x + 42 * s, c.y + 14 * s}, {c.x + 22 * s, c.y + 14 * s}}),
           kGlyph);
    g.Fill(Box(c.x - 24 * s, c.y - 24 * s, 8 * s, 18 * s, 2), kGlyph);
    g.Fill(Shape::Capsule({c.x - 20 * s, c.y - 24 * s}, {c.x + 8 * s, c.y - 30 * s}, 3 * s), kGlyph);
    // Each wheel is filled and then its hub is cut out, leaving a ring 6 * s thick. The Erase has
    // to follow the Fill, and it also has to follow the bed, or the later paint would close the
    // hole again.
    for (float x : {-24.0f, 24.0f}) {
        g.Fill(Shape::Circle({c.x + x * s, c.y + 16 * s}, 10 * s), kGlyph);
        g.Erase(Shape::Circle({c.x + x * s, c.y + 16 * s}, 4 * s));
    }
}

// A tracked fighting vehicle with a turret.
void Tank(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Capsule({c.x - 34 * s, c.y + 14 * s}, {c.x + 34 * s, c.y + 14 * s}, 11 * s), kGlyph);
    // The road wheels are holes in the track. They are cut before the hull is drawn, which works
    // because the hull's lower edge, at c.y, lies above their top at c.y + 9.5 * s.
    for (float x : {-26.0f, -9.0f, 9.0f, 26.0f}) g.Erase(Shape::Circle({c.x + x * s, c.y + 14 * s}, 4.5f * s));
    g.Fill(Poly({{c.x - 40 * s, c.y}, {c.x + 38 * s, c.y}, {c.x + 44 * s, c.y - 12 * s}, {c.x - 36 * s, c.y - 12 * s}}),
           kGlyph);
    g.Fill(Box(c.x - 18 * s, c.y - 28 * s, 30 * s, 16 * s, 4), kGlyph);
    g.Fill(Shape::Capsule({c.x + 8 * s, c.y - 22 * s}, {c.x + 44 * s, c.y - 24 * s}, 3.5f * s), kGlyph);
}

void Parachute(Canvas& g, Vector2 top, float s) {
    // With y growing downwards, the angles from 180 to 360 run over the upper half of the ellipse,
    // giving the dome. Its flat edge is at top.y + 16 * s, where the three cords start before
    // meeting at top.y + 42 * s. At a top of 4 and a scale of 0.9 they meet near y = 42, above the
    // load drawn by the air-drop icons.
    g.Fill(Shape::Polygon(Art::Arc({top.x, top.y + 16 * s}, {30 * s, 18 * s}, 180, 360, 16)), kGlyph);
    for (float x : {-28.0f, 0.0f, 28.0f})
        g.Fill(Shape::Capsule({top.x + x * s, top.y + 16 * s}, {top.x, top.y + 42 * s}, 1.6f * s), kGlyph);
}

void Helicopter(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Ellipse({c.x - 6 * s, c.y}, {22 * s, 13 * s}), kGlyph);
    g.Fill(Shape::Capsule({c.x + 10 * s, c.y - 2 * s}, {c.x + 44 * s, c.y - 8 * s}, 4 * s), kGlyph);
    g.Fill(Box(c.x + 40 * s, c.y - 20 * s, 5 * s, 16 * s, 2), kGlyph);
    g.Fill(Box(c.x - 10 * s, c.y - 20 * s, 6 * s, 8 * s, 1), kGlyph);
    g.Fill(Shape::Capsule({c.x - 44 * s, c.y - 21 * s}, {c.x + 30 * s, c.y - 21 * s}, 2.5f * s), kGlyph);
    g.Fill(Shape::Capsule({c.x - 26 * s, c.y + 18 * s}, {c.x + 10 * s, c.y + 18 * s}, 2.5f * s), kGlyph);
    // The window is cut last, so that no later part of the body paints over it.
    g.Erase(Shape::Ellipse({c.x - 16 * s, c.y - 3 * s}, {7 * s, 5 * s}));
}

void Soldier(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Circle({c.x, c.y - 22 * s}, 11 * s), kGlyph);
    g.Fill(Poly({{c.x - 22 * s, c.y + 30 * s}, {c.x - 18 * s, c.y}, {c.x, c.y - 6 * s}, {c.x + 18 * s, c.y},
                 {c.x + 22 * s, c.y + 30 * s}}),
           kGlyph);
}

void Shield(Canvas& g, Vector2 c, float s, bool hollow = false) {
    const std::vector<Vector2> pts{{c.x, c.y - 34 * s}, {c.x + 28 * s, c.y - 24 * s}, {c.x + 26 * s, c.y + 6 * s},
                                   {c.x, c.y + 34 * s}, {c.x - 26 * s, c.y + 6 * s}, {c.x - 28 * s, c.y - 24 * s}};
    // The outline's width of 7 is not multiplied by s, so a small hollow shield gets a relatively
    // heavier line than a large one.
    if (hollow) g.Stroke(Shape::Polygon(pts), 7, kGlyph);
    else g.Fill(Shape::Polygon(pts), kGlyph);
}

void Cross(Canvas& g, Vector2 c, float r, bool erase = false) {
    // Two bars, each 2r long and 0.64r thick, crossing at c. With r = 16 that is 32 by about 10.
    // The bars overlap in the middle, which does no harm in either mode, as the paint is opaque
    // and erasing twice changes nothing.
    const Shape a = Box(c.x - r * 0.32f, c.y - r, r * 0.64f, r * 2, 2), b = Box(c.x - r, c.y - r * 0.32f, r * 2, r * 0.64f, 2);
    if (erase) g.Erase(a), g.Erase(b);
    else g.Fill(a, kGlyph), g.Fill(b, kGlyph);
}

void Plus(Canvas& g, Vector2 c, float r) { Cross(g, c, r); }

void Arrow(Canvas& g, Vector2 c, float s, bool up) {
    // d flips the shape vertically: the tip lies at c.y + 18 * d * s and the shaft ends at c.y -
    // 16 * d * s. For up, d is -1, which puts the tip at the smaller y, higher on the canvas.
    const float d = up ? -1.0f : 1.0f;
    g.Fill(Poly({{c.x, c.y + d * 18 * s}, {c.x + 16 * s, c.y}, {c.x + 6 * s, c.y}, {c.x + 6 * s, c.y - d * 16 * s},
                 {c.x - 6 * s, c.y - d * 16 * s}, {c.x - 6 * s, c.y}, {c.x - 16 * s, c.y}}),
           kGlyph);
}

void Burst(Canvas& g, Vector2 c, float r) {
    std::vector<Vector2> pts;
    // Sixteen points 22.5 degrees apart make a full turn. Even ones lie at r and odd ones at half
    // of it, giving eight spikes. The count and the step belong together: changing one alone
    // leaves the outline open or makes it overlap itself.
    for (int i = 0; i < 16; ++i) {
        const float a = (i * 22.5f) * Engine::Deg2Rad, rr = i % 2 ? r * 0.5f : r;
        pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    g.Fill(Shape::Polygon(pts), kGlyph);
}

void Grenade(Canvas& g, Vector2 c, float s) {
    g.Fill(Shape::Ellipse({c.x, c.y + 6 * s}, {18 * s, 22 * s}), kGlyph);
    g.Fill(Box(c.x - 8 * s, c.y - 24 * s, 16 * s, 10 * s, 2), kGlyph);
    g.Stroke(Shape::Circle({c.x + 14 * s, c.y - 24 * s}, 7 * s), 3 * s, kGlyph);
    // The body spans y from -16 to 28 around c at scale 1, so all three grooves fall inside it.
    // Each is as wide as the body, cutting it into bands from edge to edge.
    for (float y : {-4.0f, 8.0f, 20.0f}) g.Erase(Box(c.x - 18 * s, c.y + y * s, 36 * s, 2.5f * s, 0));
}

void Vest(Canvas& g, Vector2 c, float s) {
    g.Fill(Poly({{c.x - 26 * s, c.y - 30 * s}, {c.x - 10 * s, c.y - 30 * s}, {c.x, c.y - 18 * s},
                 {c.x + 10 * s, c.y - 30 * s}, {c.x + 26 * s, c.y - 30 * s}, {c.x + 30 * s, c.y + 32 * s},
                 {c.x - 30 * s, c.y + 32 * s}}),
           kGlyph);
    g.Erase(Box(c.x - 18 * s, c.y + 2 * s, 14 * s, 10 * s, 2));
    g.Erase(Box(c.x + 4 * s, c.y + 2 * s, 14 * s, 10 * s, 2));
}

void Kit(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 32 * s, c.y - 20 * s, 64 * s, 46 * s, 6), kGlyph);
    g.Stroke(Box(c.x - 12 * s, c.y - 32 * s, 24 * s, 16 * s, 4), 5 * s, kGlyph);
    // The cross is centred 3 * s below c because the case runs from -20 to 26, whose middle is 3.
    // It is erased, since white on the white case would not show.
    Cross(g, {c.x, c.y + 3 * s}, 14 * s, true);
}

// A launcher tube over the shoulder, a grenade round or a rocket in it.
void Launcher(Canvas& g, Vector2 c, float s, bool rocket) {
    g.Fill(Shape::Capsule({c.x - 40 * s, c.y + 6 * s}, {c.x + 30 * s, c.y - 10 * s}, (rocket ? 8 : 10) * s), kGlyph);
    g.Fill(Box(c.x - 10 * s, c.y + 4 * s, 8 * s, 22 * s, 2), kGlyph);
    // The angle of -13 follows the tube, which rises 16 units over a run of 70, about 12.9
    // degrees. The rocket is 22 units long with its tip 48 right of c, so its tail sits inside the
    // tube's end at 30 and the two join up. A change to the tube's slope needs a new angle here.
    if (rocket) Missile(g, {c.x + 48 * s, c.y - 14 * s}, -13, 22 * s, 5 * s);
    else g.Fill(Shape::Circle({c.x + 40 * s, c.y - 12 * s}, 9 * s), kGlyph);
}

void Clock(Canvas& g, Vector2 c, float r) {
    g.Stroke(Shape::Circle(c, r), 7, kGlyph);
    g.Fill(Shape::Capsule(c, {c.x, c.y - r * 0.7f}, 3.5f), kGlyph);
    g.Fill(Shape::Capsule(c, {c.x + r * 0.5f, c.y + r * 0.2f}, 3.5f), kGlyph);
}

// Picks the drawing for an item and returns it as a function, so nothing is painted until Badge
// calls it with a canvas. The lambdas capture nothing and hold fixed coordinates in the 100-unit
// box, so they can be copied and run later. None and values without a case fall through to a plain
// disc.
Glyph GlyphOf(WarShopItem item) {
    using I = WarShopItem;
    switch (item) {
        case I::CruiseMissile: return [](Canvas& g) { Missile(g, {72, 86}, 60, 74, 8); };
        case I::ClusterStrike:
            return [](Canvas& g) {
                Missile(g, {50, 54}, 80, 46, 8);
                for (Vector2 p : {Vector2{24, 80}, Vector2{50, 88}, Vector2{76, 80}, Vector2{36, 68}, Vector2{64, 68}})
                    g.Fill(Shape::Circle(p, 6), kGlyph);
            };
        case I::CloseAirSupport:
            return [](Canvas& g) {
                Plane(g, {52, 36}, 0.9f);
                for (float x : {30.0f, 50.0f, 70.0f}) g.Fill(Shape::Capsule({x, 66}, {x - 8, 90}, 3), kGlyph);
            };
        case I::HMGV: return [](Canvas& g) { Truck(g, {50, 56}, 1.0f); };
        case I::HMGVAirDrop:
            return [](Canvas& g) {
                Parachute(g, {50, 4}, 0.9f);
                Truck(g, {50, 74}, 0.62f);
            };
        case I::LightGunShip: return [](Canvas& g) { Helicopter(g, {48, 52}, 1.0f); };
        case I::IFV: return [](Canvas& g) { Tank(g, {50, 56}, 1.0f); };
        case I::IFVAirDrop:
            return [](Canvas& g) {
                Parachute(g, {50, 4}, 0.9f);
                Tank(g, {50, 76}, 0.6f);
            };
        case I::AllyWeapon:
            return [](Canvas& g) {
                g.Fill(Box(10, 40, 64, 14, 3), kGlyph);
                g.Fill(Box(70, 44, 20, 6, 2), kGlyph);
                g.Fill(Poly({{14, 52}, {30, 52}, {24, 80}, {8, 80}}), kGlyph);
                Arrow(g, {76, 22}, 0.9f, true);
            };
        case I::AllyHealth:
            return [](Canvas& g) {
                Soldier(g, {38, 54}, 1.0f);
                Plus(g, {76, 30}, 16);
            };
        case I::AllyArmor:
            return [](Canvas& g) {
                Soldier(g, {36, 54}, 1.0f);
                Shield(g, {74, 56}, 0.75f);
            };
        case I::AllyDeployment:
            return [](Canvas& g) {
                Soldier(g, {24, 58}, 0.75f);
                Soldier(g, {50, 54}, 0.85f);
                Soldier(g, {76, 58}, 0.75f);
            };
        case I::VehicleEndurance:
            return [](Canvas& g) {
                Tank(g, {44, 64}, 0.8f);
                Shield(g, {78, 28}, 0.5f);
            };
        case I::VehicleFirePower:
            return [](Canvas& g) {
                Tank(g, {40, 64}, 0.8f);
                Burst(g, {82, 40}, 16);
            };
        case I::MoreHealth:
            return [](Canvas& g) {
                g.Fill(Shape::Circle({34, 40}, 18), kGlyph);
                g.Fill(Shape::Circle({66, 40}, 18), kGlyph);
                // The triangle's upper corners, at x = 17 and 83, tuck under the outer sides of
                // the two circles, which closes the heart. The cross is cut out after all three
                // parts are down.
                g.Fill(Poly({{17, 48}, {83, 48}, {50, 86}}), kGlyph);
                Cross(g, {50, 50}, 12, true);
            };
        case I::MoreArmor: return [](Canvas& g) { Vest(g, {50, 52}, 1.0f); };
        case I::PenetrateProtection:
            return [](Canvas& g) {
                // Drawn hollow so that the line passing through stays visible; on a filled shield
                // the white shot would vanish.
                Shield(g, {46, 52}, 1.0f, true);
                g.Fill(Shape::Capsule({6, 52}, {94, 52}, 3.5f), kGlyph);
                g.Fill(Poly({{94, 52}, {80, 44}, {80, 60}}), kGlyph);
            };
        case I::BlastProtection:
            return [](Canvas& g) {
                Burst(g, {66, 38}, 26);
                Shield(g, {36, 60}, 0.8f);
            };
        case I::GlobalDamageResistance:
            return [](Canvas& g) {
                Shield(g, {50, 52}, 1.1f);
                Arrow(g, {50, 52}, 1.0f, false);
            };
        case I::QuickReplenish:
            return [](Canvas& g) {
                g.Fill(Box(14, 26, 40, 60, 5), kGlyph);
                g.Erase(Box(20, 34, 28, 20, 2));
                Clock(g, {70, 58}, 22);
            };
        case I::FragGrenades:
            return [](Canvas& g) {
                Grenade(g, {34, 56}, 1.0f);
                Grenade(g, {70, 56}, 1.0f);
            };
        case I::BodyArmor: return [](Canvas& g) { Vest(g, {50, 52}, 1.05f); };
        case I::PortableMedikits: return [](Canvas& g) { Kit(g, {50, 56}, 1.0f); };
        case I::GrenadeLauncher: return [](Canvas& g) { Launcher(g, {46, 54}, 1.0f, false); };
        case I::RocketLauncher: return [](Canvas& g) { Launcher(g, {40, 56}, 0.9f, true); };
        default: break;
    }
    return [](Canvas& g) { g.Fill(Shape::Circle({50, 50}, 20), kGlyph); };
}

// Sets both ends of the badge's gradient, the lighter colour at the top. The default case sets
// them too, so the caller's uninitialised pair is assigned whatever the category.
void Colours(WarShopCategory category, Color& top, Color& bottom) {
    switch (category) {
        case WarShopCategory::FireSupport: top = Rgb(0xC0462E), bottom = Rgb(0x5E1C12); break;
        case WarShopCategory::Vehicle: top = Rgb(0x5E7A3A), bottom = Rgb(0x2A3A18); break;
        case WarShopCategory::Strategy: top = Rgb(0x2F6FB8), bottom = Rgb(0x173659); break;
        case WarShopCategory::Player: top = Rgb(0x8A4FB8), bottom = Rgb(0x3E1F59); break;
        case WarShopCategory::Resupply: top = Rgb(0xC98A1E), bottom = Rgb(0x5E3E0A); break;
        default: top = Rgb(0x4B5563), bottom = Rgb(0x262C35); break;
    }
}

void Badge(const std::string& name, Color top, Color bottom, const Glyph& glyph) {
    Canvas c(kSize, kSize);
    const Shape badge = Box(6, 6, 116, 116, 20);
    // Layers go on from back to front. This soft dark copy lies 4 pixels below the badge and shows
    // only along its lower edge, so it must be painted first.
    c.Fill(Box(6, 10, 116, 116, 20), WithAlpha(Palette::Ink(), 0.35f), 6);
    c.FillOutlined(badge, Paint::Linear({0, 6}, top, {0, 122}, bottom), Palette::BadgeRing(), 5);
    // A faint shine over the upper part, fading from 18 % white to nothing at y = 58, where the
    // filled box also ends, so no edge shows. The clip box is inset 5 pixels from the badge, which
    // keeps the shine off most of the ring.
    c.FillClipped(Box(0, 0, kSize, 58), Box(11, 11, 106, 106, 16),
                  Paint::Linear({0, 8}, Color{1, 1, 1, 0.18f}, {0, 58}, Color{1, 1, 1, 0}));
    // The glyph gets a canvas of its own, so its Erase calls cut only the glyph and let the badge
    // show through the holes instead of punching through the badge.
    Canvas g(100, 100);
    glyph(g);
    const Color shadow = WithAlpha(Palette::Ink(), 0.55f);
    // The same glyph is stamped twice, first dark and 3 pixels lower as a shadow, then white on
    // top; reversed, the shadow would cover the white. The 100-unit box shrinks to 96 pixels at
    // offset 16, so its centre (50, 50) lands on 16 + 48 = 64, the middle of the badge.
    c.Stamp(g, 16, 19, 96, 96, &shadow);
    c.Stamp(g, 16, 16, 96, 96, &kGlyph);
    Register(name, c, {64, 64}, 128);
}

}  // namespace

// The single source of sprite names: the art is registered under this name and the shop's rows ask
// for it, so CruiseMissile is "WarShop/CruiseMissile" on both sides. Renaming an enum value moves
// both together.
std::string WarShopIconSprite(WarShopItem item) { return "WarShop/" + std::string(Engine::EnumName(item)); }

namespace {
// Defined with the game's art at start-up (drawn when first shown).
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&GenerateWarShopIcons), true);
}  // namespace

void GenerateWarShopIcons() {
    // The art set and the shop's Awake both lead here, so a repeat call must do nothing. The None
    // icon stands for the whole set: if it is present, the others are taken as defined too.
    if (Engine::Gfx::Sprites::Has(WarShopIconSprite(WarShopItem::None))) return;
    Art::Job([] { Badge(WarShopIconSprite(WarShopItem::None), Rgb(0x4B5563), Rgb(0x262C35), GlyphOf(WarShopItem::None)); });
    // None has no row in the item table, which is why it gets its own job above. Each job takes
    // its own copy of the row, so it does not depend on the loop variable when it runs.
    for (const WarShopItemInfo& info : WarShopItems())
        Art::Job([info] {
            Color top, bottom;
            Colours(info.category, top, bottom);
            Badge(WarShopIconSprite(info.item), top, bottom, GlyphOf(info.item));
        });
}

}  // namespace Tarvex
