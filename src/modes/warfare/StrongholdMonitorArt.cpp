// The HQ is a keep with battlements and a pennant; a base is a low bunker
// with a firing slit behind a flag. Both are solid white so the monitor's
// tint (idle blue, engaging amber, breached red) colours the whole mark.
#include "modes/warfare/StrongholdMonitorArt.h"

#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex {

namespace {

using namespace Tarvex::Art;

const Color kWhite{1, 1, 1, 1};

void Keep(Canvas& g) {
    // Two towers and the hall between them, crenellated, a gate in the middle.
    g.Fill(Box(14, 40, 72, 50, 2), kWhite);
    g.Fill(Box(8, 24, 24, 66, 2), kWhite);
    g.Fill(Box(68, 24, 24, 66, 2), kWhite);
    for (float x : {8.0f, 20.0f, 68.0f, 80.0f}) g.Fill(Box(x, 16, 8, 10, 1), kWhite);
    for (float x : {34.0f, 46.0f, 58.0f}) g.Fill(Box(x, 32, 8, 10, 1), kWhite);
    g.Erase(Box(40, 62, 20, 28, 9));
    g.Erase(Box(16, 40, 8, 12, 3));
    g.Erase(Box(76, 40, 8, 12, 3));
    // The pennant on the left tower.
    g.Fill(Box(18, 0, 4, 18), kWhite);
    g.Fill(Poly({{22, 1}, {40, 6}, {22, 11}}), kWhite);
}

void Bunker(Canvas& g) {
    // A rounded concrete hump with its slit, sandbags at its foot, a flag behind.
    g.Fill(Box(48, 4, 4, 44), kWhite);
    g.Fill(Poly({{52, 5}, {74, 12}, {52, 19}}), kWhite);
    g.Fill(Shape::Ellipse({50, 72}, {44, 30}), kWhite);
    g.Fill(Box(0, 72, 100, 22, 3), kWhite);
    g.Erase(Box(28, 58, 44, 7, 3));
    for (float x : {24.0f, 49.0f, 74.0f}) g.Erase(Box(x, 84, 2, 10));
}

void Mark(const char* name, void (*draw)(Canvas&)) {
    Canvas g(100, 100);
    draw(g);
    Canvas c(128, 128);
    c.Stamp(g, 14, 14, 100, 100, &kWhite);
    Register(name, c, {64, 64}, 128);
}

[[maybe_unused]] const bool kArt = (Art::AddArtSet(&GenerateStrongholdMonitorArt), true);

}  // namespace

void GenerateStrongholdMonitorArt() {
    if (Engine::Gfx::Sprites::Has(kStrongholdMonitorHQSprite)) return;
    Art::Job([] { Mark(kStrongholdMonitorHQSprite, &Keep); });
    Art::Job([] { Mark(kStrongholdMonitorBaseSprite, &Bunker); });
}

}  // namespace Tarvex
