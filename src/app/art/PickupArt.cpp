/*
 * Paints the pickups and supply boxes, one function per sprite, each ending in a Register call
 * under a fixed name. Generate passes every one of them to Job as its own lambda. The pivot is the
 * middle of the lowest edge, or close to it, so the items rest on the ground where they are
 * placed. Shapes are laid from back to front, and several rely on that order to hide their lower
 * ends.
 */
#include "app/art/PickupArt.h"

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr float kPpu = PropPixelsPerUnit;

// Two bars of equal colour cross at the centre, each 0.36 of the size thick: a size of 26 gives
// bars about 9.4 wide. It paints on the caller's canvas and registers nothing.
void Cross(Canvas& c, Vector2 centre, float size, Color col) {
    const float t = size * 0.36f;
    c.Fill(Box(centre.x - t * 0.5f, centre.y - size * 0.5f, t, size, 2), col);
    c.Fill(Box(centre.x - size * 0.5f, centre.y - t * 0.5f, size, t, 2), col);
}

void Health() {
    Canvas c(72, 60);
    Part(c, Box(24, 4, 24, 12, 5), Shade(Palette::White(), -0.3f), 2.5f);  // handle
    // Cuts the hole in the handle. This has to happen before the case is painted: the cut reaches
    // down to 16 and the case starts at 12, so a later cut would bite into its top.
    c.Erase(Box(30, 9, 12, 7, 2));
    const Shape box = Box(4, 12, 64, 44, 8);
    Part(c, box, Palette::White(), 3);
    Cross(c, {36, 34}, 26, Palette::Health());
    Highlight(c, box, 0.3f, 0.25f);
    Register("Pickup/Health", c, {36, 56}, kPpu);
}

void Ammo() {
    Canvas c(76, 64);
    for (int i = 0; i < 4; ++i) {
        const float x = 14 + i * 14.0f;
        // The cartridges go in before the box, which starts at 20 and hides their lower ends, so
        // they seem to stand inside it.
        Part(c, Box(x, 4, 10, 20, 4.5f), Palette::Brass(), 2);
        c.Fill(Box(x + 1, 18, 8, 3), Shade(Palette::Brass(), -0.3f));
    }
    const Shape box = Box(4, 20, 68, 40, 5);
    Part(c, box, Palette::Olive(), 3);
    Part(c, Box(4, 20, 68, 10, 4), Shade(Palette::Olive(), 0.1f), 2.5f);
    c.Fill(Box(16, 38, 44, 10, 2), WithAlpha(Palette::Hazard(), 0.9f));
    Register("Pickup/Ammo", c, {38, 60}, kPpu);
}

void Armor() {
    Canvas c(72, 76);
    const Shape vest = Poly({{14, 4}, {28, 4}, {36, 14}, {44, 4}, {58, 4}, {66, 24}, {64, 72}, {8, 72}, {6, 24}});
    Part(c, vest, Palette::Armour(), 3);
    Part(c, Box(14, 40, 18, 16, 3), Shade(Palette::Armour(), -0.15f), 2);
    Part(c, Box(40, 40, 18, 16, 3), Shade(Palette::Armour(), -0.15f), 2);
    Highlight(c, vest, 0.3f, 0.2f);
    Register("Pickup/Armor", c, {36, 72}, kPpu);
}

void Grenade() {
    Canvas c(48, 60);
    const Shape body = Shape::Ellipse({24, 36}, {16, 20});
    Part(c, body, Palette::Olive(), 3);
    // The bands are wider than the body and rely on the clip to end at its curved outline.
    for (float y : {28.0f, 38.0f, 48.0f}) c.FillClipped(Box(4, y, 40, 2.5f), body, Shade(Palette::Olive(), -0.3f));
    Part(c, Box(16, 8, 16, 12, 3), Palette::Metal(), 2.5f);
    c.Stroke(Shape::Circle({36, 10}, 6), 2.5f, Palette::MetalLight());
    Register("Pickup/Grenade", c, {24, 56}, kPpu);
}

void CashStack() {
    Canvas c(84, 52);
    for (int i = 0; i < 4; ++i) {
        // Notes are stacked upward from y = 36 in steps of 9. Each is 14 high, so it covers 5
        // pixels of the one below. Odd ones shift right by 4 for an untidy pile.
        const float y = 36 - i * 9.0f;
        const Shape bill = Box(4 + (i % 2) * 4.0f, y, 72, 14, 3);
        Part(c, bill, Palette::Cash(), 2.5f);
        c.Fill(Box(36 + (i % 2) * 4.0f, y + 2, 8, 10, 1), Shade(Palette::Cash(), -0.25f));
    }
    // Centred on the top note, which spans 8 to 80 and 9 to 23, so it moves with that note if the
    // stack changes.
    Flat(c, Shape::Circle({44, 16}, 8), Shade(Palette::Cash(), 0.3f), 2);
    c.Fill(Box(42.5f, 10, 3, 12, 1), Shade(Palette::Cash(), -0.45f));
    Register("Pickup/Cash", c, {42, 50}, kPpu);
}

void GoldBars() {
    Canvas c(88, 56);
    auto bar = [&](float x, float y) {
        const Shape s = Poly({{x + 6, y}, {x + 34, y}, {x + 40, y + 18}, {x, y + 18}});
        Part(c, s, Palette::Gold(), 2.5f);
        c.FillClipped(Box(x, y, 40, 6), s, WithAlpha(Palette::White(), 0.45f));
    };
    bar(4, 34);
    bar(44, 34);
    // The upper bar spans 24 to 64, centred over the joint of the lower two at x = 44, which is
    // also the pivot.
    bar(24, 14);
    Register("Pickup/Gold", c, {44, 52}, kPpu);
}

void SupplyBox() {
    Canvas c(124, 100);
    const Color col = Palette::Olive();
    const Shape box = Box(4, 8, 116, 88, 6);
    Part(c, box, col, 4);
    for (auto r : {Box(4, 8, 116, 14, 5), Box(4, 82, 116, 14, 5)}) Part(c, r, Shade(col, -0.12f), 3);
    // The strap follows the two bands so that it appears to run over them.
    Part(c, Box(50, 4, 24, 92, 3), Palette::Sand(), 3);  // strap
    c.Fill(Box(14, 40, 26, 26, 3), Palette::White());
    c.Fill(Box(23, 43, 8, 20, 1), Palette::Health());
    c.Fill(Box(17, 49, 20, 8, 1), Palette::Health());
    for (int i = 0; i < 3; ++i) Part(c, Box(84 + i * 10.0f, 40, 7, 22, 3.5f), Palette::Brass(), 1.5f);
    Register("Pickup/SupplyBox", c, {62, 96}, kPpu);
}

void WeaponBox() {
    Canvas c(156, 56);
    const Color col = Rgb(0x46505A);
    const Shape box = Box(4, 8, 148, 44, 8);
    Part(c, box, col, 3.5f);
    Part(c, Box(4, 26, 148, 5, 2), Shade(col, -0.3f), 1.5f);
    // The latches reach from 20 to 36 and so bridge the lid's seam at 26 to 31.
    for (float x : {30.0f, 118.0f}) Part(c, Box(x, 20, 10, 16, 2), Palette::MetalLight(), 2);
    Part(c, Box(64, 2, 28, 10, 4), Palette::Metal(), 2);
    c.Fill(Box(62, 36, 32, 8, 2), WithAlpha(Palette::Hazard(), 0.9f));
    Highlight(c, box, 0.35f, 0.16f);
    Register("Pickup/WeaponBox", c, {78, 52}, kPpu);
}
} // namespace

void PickupArt::Generate() {
    Job([] { Health(); });
    Job([] { Ammo(); });
    Job([] { Armor(); });
    Job([] { Grenade(); });
    Job([] { CashStack(); });
    Job([] { GoldBars(); });
    Job([] { SupplyBox(); });
    Job([] { WeaponBox(); });
}

} // namespace Tarvex::Art
