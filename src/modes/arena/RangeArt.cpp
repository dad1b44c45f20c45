// The shooting range's targets: a bullseye board on a stand and an iron box.
#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"
#include "modes/arena/ShootingRange.h"

namespace Tarvex {

namespace {

using namespace Tarvex::Art;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

void Board() {
    Canvas c(120, 220);
    // The stand: two legs and a cross bar.
    const Color wood = Palette::Wood();
    Part(c, Poly({{34, 120}, {44, 120}, {30, 216}, {18, 216}}), wood, 2.5f);
    Part(c, Poly({{76, 120}, {86, 120}, {102, 216}, {90, 216}}), wood, 2.5f);
    Part(c, Box(24, 176, 72, 10, 3), Shade(wood, -0.1f), 2.5f);
    // The board: rings from the rim to the bull.
    const Vector2 centre{60, 64};
    const Color rings[] = {Palette::White(), Palette::Ink(), Palette::White(), Palette::Danger(), Palette::White(),
                           Palette::Danger()};
    float r = 56;
    c.Fill(Shape::Circle({centre.x, centre.y + 3}, r), WithAlpha(Palette::Ink(), 0.3f), 4);
    for (const Color& ring : rings) {
        c.FillOutlined(Shape::Circle(centre, r), ring, OutlineOf(ring), 2);
        r -= 9.5f;
    }
    c.Fill(Shape::Circle(centre, 4), Palette::Gold());
    Register("Range/PracticeTarget", c, {60, 216}, PropPixelsPerUnit);
}

void IronBox() {
    Canvas c(124, 124);
    const Color steel = Palette::Steel();
    const Shape box = Box(4, 4, 116, 116, 6);
    Part(c, box, steel, 4);
    Highlight(c, box, 0.3f, 0.2f);
    c.FillClipped(Poly({{10, 24}, {24, 10}, {114, 100}, {100, 114}}), box, Shade(steel, -0.12f));
    c.FillClipped(Poly({{100, 10}, {114, 24}, {24, 114}, {10, 100}}), box, Shade(steel, -0.12f));
    for (auto band : {Box(4, 4, 116, 14, 4), Box(4, 106, 116, 14, 4), Box(4, 4, 14, 116, 4), Box(106, 4, 14, 116, 4)})
        Part(c, band, Shade(steel, -0.25f), 3);
    for (Vector2 p : {Vector2{11, 11}, Vector2{113, 11}, Vector2{11, 113}, Vector2{113, 113}, Vector2{62, 11},
                      Vector2{62, 113}, Vector2{11, 62}, Vector2{113, 62}})
        c.Fill(Shape::Circle(p, 3), Palette::MetalLight());
    Register("Range/IronBox", c, {62, 122}, PropPixelsPerUnit);
}

}  // namespace

namespace {
// Defined with the game's art at start-up (drawn when first shown).
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&ShootingRange::GenerateArt), true);
}  // namespace

void ShootingRange::GenerateArt() {
    if (Engine::Gfx::Sprites::Has("Range/PracticeTarget")) return;
    Art::Job(Board);
    Art::Job(IronBox);
}

}  // namespace Tarvex
