// The wave defence's field shops: a stall per service (a counter under a
// coloured awning with its sign), the empty building site, the repair
// spanner shown over a site being repaired, and the locked gate of an area.
#include <cmath>
#include <functional>
#include <string>

#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"
#include "modes/warfare/WaveDefenseShopArt.h"

namespace Tarvex {

namespace {

using namespace Tarvex::Art;
using Engine::Gfx::WithAlpha;

const Color kWhite{1, 1, 1, 1};
using Glyph = std::function<void(Canvas&)>;

// A stall 160 x 210 pixels (1.25 x 1.64 units), standing on its bottom edge.
void Stall(const std::string& name, Color awning, const Glyph& glyph) {
    // Canvas coordinates grow downwards: the roof's ridge is at y = 14 and the ground shadow at y
    // = 206. Later parts cover earlier ones, so the order runs from the shadow through the posts,
    // counter and awning to the badge.
    Canvas c(160, 210);
    GroundShadow(c, {80, 206}, 70, 6);
    // Posts and the counter.
    Part(c, Box(14, 40, 10, 160, 3), Rgb(0x5A4A3A));
    Part(c, Box(136, 40, 10, 160, 3), Rgb(0x5A4A3A));
    Part(c, Box(8, 126, 144, 76, 6), Rgb(0x6E5A44));
    Highlight(c, Box(8, 126, 144, 76, 6));
    c.Fill(Box(16, 150, 128, 6, 2), WithAlpha(Rgb(0x2A2018), 0.5f));
    // The awning in stripes.
    const Shape roof = Poly({{2, 48}, {80, 14}, {158, 48}, {158, 60}, {2, 60}});
    Part(c, roof, awning);
    // Stripes start at x = 2, 41, 80 and 119, each 20 wide with 19 of plain awning between them.
    // The boxes reach up to y = 0, above the slopes, so clipping to the roof gives them its
    // outline.
    for (int i = 0; i < 4; ++i)
        c.FillClipped(Box(2.0f + 39.0f * static_cast<float>(i), 0, 20, 60), roof, WithAlpha(kWhite, 0.28f));
    // The sign: a round badge with the glyph.
    Part(c, Shape::Circle({80, 94}, 30), Rgb(0x1E2632), 3);
    // The glyph is drawn on its own 100 x 100 canvas, so its erased parts cut only the glyph and
    // not the badge beneath.
    Canvas g(100, 100);
    glyph(g);
    const Color shadow = WithAlpha(Rgb(0x000000), 0.5f);
    // The dark copy lies 2 pixels lower than the white one and must come first to look like a
    // shadow. The white copy spans 54 to 106 across and 68 to 120 down, centred on the badge at
    // (80, 94).
    c.Stamp(g, 54, 70, 52, 52, &shadow);
    c.Stamp(g, 54, 68, 52, 52, &kWhite);
    Register(name, c, {80, 210}, PropPixelsPerUnit);
}

// x is the middle of a round 16 wide, so the ammo stall's three at 26, 50 and 74 stand 8 apart.
// The erased band splits the case from its base and lets the badge show through.
void Bullet(Canvas& g, float x) {
    g.Fill(Shape::Capsule({x, 28}, {x, 44}, 8), kWhite);
    g.Fill(Box(x - 8, 40, 16, 40, 2), kWhite);
    g.Erase(Box(x - 9, 58, 18, 3));
}

void Cross(Canvas& g) {
    g.Fill(Box(38, 14, 24, 72, 5), kWhite);
    g.Fill(Box(14, 38, 72, 24, 5), kWhite);
}

void Rifle(Canvas& g) {
    g.Fill(Box(8, 40, 70, 12, 3), kWhite);
    g.Fill(Box(76, 44, 18, 5, 2), kWhite);
    g.Fill(Poly({{8, 40}, {22, 40}, {18, 64}, {4, 64}}), kWhite);
    g.Fill(Poly({{44, 52}, {54, 52}, {50, 72}, {40, 72}}), kWhite);
    g.Fill(Box(58, 52, 8, 16, 2), kWhite);
}

void Chevrons(Canvas& g) {
    // The two chevrons are 28 apart and each is 36 high, so the lower one ends at y = 84, inside
    // the 100-pixel canvas.
    for (float y : {20.0f, 48.0f}) g.Fill(Poly({{50, y}, {86, y + 28}, {72, y + 36}, {50, y + 18}, {28, y + 36}, {14, y + 28}}), kWhite);
}

void Bricks(Canvas& g) {
    g.Fill(Box(14, 62, 34, 20, 3), kWhite);
    g.Fill(Box(52, 62, 34, 20, 3), kWhite);
    g.Fill(Box(33, 38, 34, 20, 3), kWhite);
    g.Fill(Box(64, 14, 8, 26, 2), kWhite);
    g.Fill(Box(55, 23, 26, 8, 2), kWhite);
}

// The empty site: a pad of planks with hazard-striped corners and a post.
void Site() {
    Canvas c(200, 90);
    GroundShadow(c, {100, 86}, 92, 5);
    Part(c, Box(6, 62, 188, 22, 4), Rgb(0x7B6A52));
    for (float x : {6.0f, 160.0f}) {
        const Shape corner = Box(x, 62, 34, 22, 4);
        // Slanted stripes 6 wide, one every 10 pixels. They overrun the corner on purpose of the
        // slant: with x = 6 and i = 3 the top edge runs from 36 to 42 while the corner ends at 40,
        // and clipping trims the rest.
        for (int i = 0; i < 4; ++i)
            c.FillClipped(Poly({{x + 10.0f * static_cast<float>(i), 62}, {x + 10.0f * static_cast<float>(i) + 6, 62},
                                {x + 10.0f * static_cast<float>(i) - 8, 84}, {x + 10.0f * static_cast<float>(i) - 14, 84}}),
                          corner, Rgb(0xE2B33C));
    }
    Part(c, Box(94, 8, 12, 56, 3), Rgb(0x8A8F96));
    Part(c, Box(70, 8, 60, 26, 5), Rgb(0xE2B33C));
    c.Fill(Box(78, 16, 44, 4, 2), Rgb(0x3A3020));
    c.Fill(Box(78, 24, 30, 4, 2), Rgb(0x3A3020));
    Register("WaveShop/Site", c, {100, 90}, PropPixelsPerUnit);
}

void Spanner() {
    Canvas c(96, 96);
    Part(c, Shape::Circle({48, 48}, 44), Rgb(0x2F9E5B), 3);
    // The spanner is cut out on a separate canvas: the wedge opens its jaw and the circle its
    // hole. Erasing directly on c would punch through the green disc as well.
    Canvas g(100, 100);
    g.Fill(Shape::Capsule({28, 72}, {64, 36}, 9), kWhite);
    g.Fill(Shape::Circle({68, 32}, 18), kWhite);
    g.Erase(Poly({{68, 32}, {92, 18}, {92, 8}, {78, 8}}));
    g.Erase(Shape::Circle({68, 32}, 7));
    c.Stamp(g, 10, 10, 76, 76, &kWhite);
    Register("WaveShop/Repair", c, {48, 48}, PropPixelsPerUnit);
}

// The gate of a locked area: a fence of bars between two posts, a chain and
// a padlock across it.
void Gate() {
    Canvas c(180, 330);
    GroundShadow(c, {90, 326}, 84, 6);
    for (float x : {8.0f, 152.0f}) Part(c, Box(x, 20, 20, 306, 4), Rgb(0x4E5359));
    for (int i = 0; i < 6; ++i) Part(c, Box(34.0f + 20.0f * static_cast<float>(i), 40, 8, 282, 3), Rgb(0x7A7F87), 2);
    Part(c, Box(26, 60, 128, 12, 3), Rgb(0x6A6F77));
    Part(c, Box(26, 260, 128, 12, 3), Rgb(0x6A6F77));
    for (int i = 0; i < 9; ++i) {
        // t runs from 0 to 1 over nine links. The chain hangs from (28, 150) to (152, 150) and the
        // sine lowers its middle link to (90, 176), behind the padlock, which is drawn afterwards.
        const float t = static_cast<float>(i) / 8.0f;
        c.FillOutlined(Shape::Ellipse({28 + 124 * t, 150 + 26 * std::sin(t * 3.14159f)}, {9, 5}), Color{0, 0, 0, 0},
                       Rgb(0xB8BEC6), 3);
    }
    Part(c, Box(70, 168, 40, 34, 6), Rgb(0xD9A93A));
    c.FillOutlined(Shape::Ellipse({90, 166}, {13, 15}), Color{0, 0, 0, 0}, Rgb(0xB8BEC6), 5);
    c.Fill(Shape::Circle({90, 182}, 5), Rgb(0x3A2A10));
    c.Fill(Box(88, 184, 4, 10, 1), Rgb(0x3A2A10));
    Register("WaveShop/Gate", c, {90, 330}, PropPixelsPerUnit);
}

void Define() {
    // One picture stands for the whole set: once the ammo stall is known, none of the eight jobs
    // is handed over again. The jobs capture nothing, so they can run later without depending on
    // this call.
    if (Engine::Gfx::Sprites::Has("WaveShop/Ammo")) return;
    Art::Job([] { Stall("WaveShop/Ammo", Rgb(0xC98A1E), [](Canvas& g) { for (float x : {26.0f, 50.0f, 74.0f}) Bullet(g, x); }); });
    Art::Job([] { Stall("WaveShop/Heal", Rgb(0xC0392E), [](Canvas& g) { Cross(g); }); });
    Art::Job([] { Stall("WaveShop/Weapons", Rgb(0x2F6FB8), [](Canvas& g) { Rifle(g); }); });
    Art::Job([] { Stall("WaveShop/Upgrade", Rgb(0x8A4FB8), [](Canvas& g) { Chevrons(g); }); });
    Art::Job([] { Stall("WaveShop/Level", Rgb(0x5E7A3A), [](Canvas& g) { Bricks(g); }); });
    Art::Job([] { Site(); });
    Art::Job([] { Spanner(); });
    Art::Job([] { Gate(); });
}

// The initialiser runs for its side effect, adding Define to the art sets during static
// initialisation. The comma expression then yields the true that is stored.
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&Define), true);

}  // namespace

void DefineWaveDefenseShopArt() { Define(); }

}  // namespace Tarvex
