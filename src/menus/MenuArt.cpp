/*
 * Draws the menu pictures in code: three icons of 64 by 64 and, for the game modes, scenes of 192
 * by 192 made of a backdrop, motifs and a dark frame. EnsureGenerated hands the drawing to Job,
 * and the jobs register their canvases under sprite names. The motif helpers paint straight onto
 * the canvas they are given, so the order of calls decides what lies in front. Coordinates are
 * canvas pixels with y growing downwards.
 */
#include "menus/MenuArt.h"

#include "app/art/ArtKit.h"
#include "engine/core/EnumTable.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex::Menus {

using namespace Art;
using Engine::Gfx::Rgb;

namespace {

// The scenes place their motifs with plain numbers meant for this size, 96 being the middle;
// changing it alone would leave the motifs off centre.
constexpr int kSize = 192;

Color Shade(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// A framed scene: sky, ground and a motif in the middle.
Canvas Backdrop(Color skyTop, Color skyBottom, Color ground) {
    Canvas c(kSize, kSize);
    c.Fill(Box(0, 0, kSize, kSize, 18), Paint::Linear({0, 0}, skyTop, {0, kSize}, skyBottom));
    // The ground strip runs from y 138 to 198, past the lower edge at 192; clipping it to the
    // backdrop's rounded box keeps the bottom corners round.
    c.FillClipped(Box(0, 138, kSize, 60), Box(0, 0, kSize, kSize, 18), Paint::Linear({0, 138}, ground, {0, kSize}, Shade(ground, 0.6f)));
    return c;
}

// y lies near the hips, not at the feet: the legs end at y + 18 * s and the head's top is at y -
// 57 * s. With y 138 and s 1.4 the figure reaches from about 58 to 163.
void Soldier(Canvas& c, float x, float y, float s, Color body) {
    Part(c, Shape::Circle({x, y - 46 * s}, 11 * s), Palette::Skin(), 2);
    Part(c, Box(x - 12 * s, y - 36 * s, 24 * s, 30 * s, 6 * s), body, 2);
    Part(c, Box(x - 11 * s, y - 8 * s, 9 * s, 26 * s, 3 * s), Shade(body, 0.8f), 2);
    Part(c, Box(x + 2 * s, y - 8 * s, 9 * s, 26 * s, 3 * s), Shade(body, 0.8f), 2);
    Part(c, Box(x + 4 * s, y - 30 * s, 34 * s, 7 * s, 2 * s), Palette::Metal(), 2);
}

// Ends at y + 18 * s like the soldier, so both stand on one line when given the same y and s.
void Zombie(Canvas& c, float x, float y, float s) {
    Part(c, Shape::Circle({x, y - 46 * s}, 12 * s), Palette::ZombieSkin(), 2);
    c.Fill(Shape::Circle({x + 5 * s, y - 49 * s}, 2.6f * s), Palette::Blood());
    Part(c, Box(x - 12 * s, y - 35 * s, 24 * s, 30 * s, 6 * s), Palette::Rags(), 2);
    Part(c, Box(x + 6 * s, y - 32 * s, 30 * s, 7 * s, 3 * s), Palette::ZombieShade(), 2);
    Part(c, Box(x - 11 * s, y - 6 * s, 9 * s, 24 * s, 3 * s), Shade(Palette::Rags(), 0.7f), 2);
    Part(c, Box(x + 2 * s, y - 6 * s, 9 * s, 24 * s, 3 * s), Shade(Palette::Rags(), 0.7f), 2);
}

// The four ticks are 24 long and centred on the ring. With y 80 and r 30 the ring's top is at 50
// and the upper tick covers 38 to 62.
void Crosshair(Canvas& c, float x, float y, float r, Color col) {
    c.Stroke(Shape::Circle({x, y}, r), 6, col);
    c.Fill(Box(x - 3, y - r - 12, 6, 24), col);
    c.Fill(Box(x - 3, y + r - 12, 6, 24), col);
    c.Fill(Box(x - r - 12, y - 3, 24, 6), col);
    c.Fill(Box(x + r - 12, y - 3, 24, 6), col);
}

void Tank(Canvas& c, float x, float y, Color body) {
    Part(c, Box(x - 56, y - 22, 112, 24, 10), Palette::Metal(), 3);
    for (int i = 0; i < 5; ++i) c.Fill(Shape::Circle({x - 44 + i * 22.0f, y - 10}, 7), Palette::MetalLight());
    Part(c, Box(x - 50, y - 44, 100, 24, 6), body, 3);
    Part(c, Box(x - 22, y - 62, 44, 20, 8), Shade(body, 0.85f), 3);
    Part(c, Box(x + 18, y - 56, 56, 8, 3), Palette::Metal(), 2);
}

void Train(Canvas& c, float x, float y, Color body) {
    for (int car = 0; car < 2; ++car) {
        // Cars are 76 wide on a step of 84, which leaves a gap of 8: for x 96 they cover 16 to 92
        // and 100 to 176.
        const float cx = x - 80 + car * 84.0f;
        Part(c, Box(cx, y - 46, 76, 38, 5), car ? Shade(body, 0.8f) : body, 3);
        c.Fill(Box(cx + 10, y - 38, 16, 12, 2), Palette::Glass());
        c.Fill(Shape::Circle({cx + 16, y - 6}, 8), Palette::Ink());
        c.Fill(Shape::Circle({cx + 60, y - 6}, 8), Palette::Ink());
    }
    // The rail spans the whole canvas whatever x is, and its top at y + 2 is where the wheels end
    // (y - 6 plus the radius 8).
    c.Fill(Box(0, y + 2, kSize, 5), Palette::Metal());
}

// Takes no x, since the blocks stand in fixed columns: four from 22 to 172, and three above them
// shifted by 18 so that they cover the joints.
void Wall(Canvas& c, float y) {
    for (int i = 0; i < 4; ++i) Part(c, Box(22 + i * 38.0f, y - 34, 36, 30, 4), Palette::Sand(), 2);
    for (int i = 0; i < 3; ++i) Part(c, Box(40 + i * 38.0f, y - 62, 36, 30, 4), Shade(Palette::Sand(), 0.9f), 2);
}

void Fortress(Canvas& c, float x, float y, Color stone) {
    Part(c, Box(x - 60, y - 70, 120, 70, 3), stone, 3);
    // Five battlements of 16 on a step of 26 fill the width exactly: 4 * 26 + 16 = 120, so the
    // last one ends flush with the wall.
    for (int i = 0; i < 5; ++i) Part(c, Box(x - 60 + i * 26.0f, y - 84, 16, 16, 2), stone, 2);
    Part(c, Box(x - 14, y - 34, 28, 34, 12), Palette::Ink(), 2);
}

void Flag(Canvas& c, float x, float y, Color col) {
    c.Fill(Box(x - 3, y - 110, 6, 110), Palette::MetalLight());
    Part(c, Poly({{x + 3, y - 108}, {x + 70, y - 94}, {x + 3, y - 78}}), col, 3);
}

void Heli(Canvas& c, float x, float y, Color body) {
    Part(c, Shape::Ellipse({x, y}, {40, 20}), body, 3);
    Part(c, Box(x + 30, y - 6, 56, 10, 4), Shade(body, 0.85f), 2);
    c.Fill(Box(x - 70, y - 32, 140, 5, 2), Palette::Ink());
    c.Fill(Box(x - 3, y - 30, 6, 12), Palette::Ink());
    c.Fill(Shape::Ellipse({x - 16, y - 3}, {14, 9}), Palette::Glass());
}

void Eye(Canvas& c, float x, float y) {
    c.Fill(Shape::Ellipse({x, y}, {56, 28}), Palette::White());
    c.Fill(Shape::Circle({x, y}, 20), Rgb(0x3D7CC9));
    c.Fill(Shape::Circle({x, y}, 9), Palette::Ink());
    c.Stroke(Shape::Ellipse({x, y}, {56, 28}), 5, Palette::Ink());
}

void Dice(Canvas& c, float x, float y, float a) {
    Part(c, Box(x - a / 2, y - a / 2, a, a, a * 0.18f), Palette::White(), 3);
    // Four pips sit a quarter of the edge from the centre lines and one in the middle: an edge of
    // 64 puts them 16 away, with a radius of about 5.
    const float d = a * 0.25f;
    for (Vector2 p : {Vector2{-d, -d}, Vector2{d, d}, Vector2{0, 0}, Vector2{-d, d}, Vector2{d, -d}})
        c.Fill(Shape::Circle({x + p.x, y + p.y}, a * 0.08f), Palette::Ink());
}

void Pistol(Canvas& c, float x, float y) {
    Part(c, Box(x - 40, y - 30, 80, 22, 4), Palette::Metal(), 3);
    Part(c, Poly({{x - 34, y - 10}, {x - 10, y - 10}, {x - 16, y + 34}, {x - 40, y + 34}}), Palette::Polymer(), 3);
}

void Chevron(Canvas& c, float x, float y, Color col) {
    // The chevrons are 14 thick on a step of 24, leaving gaps of 10. For y 92 the lowest corner is
    // at 134, just above the ground line at 138.
    for (int i = 0; i < 3; ++i)
        Part(c, Poly({{x - 44, y - 20 + i * 24.0f}, {x, y - 44 + i * 24.0f}, {x + 44, y - 20 + i * 24.0f},
                      {x + 44, y - 6 + i * 24.0f}, {x, y - 30 + i * 24.0f}, {x - 44, y - 6 + i * 24.0f}}),
             col, 2);
}

void Target(Canvas& c, float x, float y) {
    const Color ring[] = {Palette::White(), Palette::Health(), Palette::White(), Palette::Health()};
    // Painted from the largest disc to the smallest, with radii 52, 39, 26 and 13; the other way
    // round the big disc would hide the rest.
    for (int i = 0; i < 4; ++i) c.Fill(Shape::Circle({x, y}, 52 - i * 13.0f), ring[i]);
    c.Stroke(Shape::Circle({x, y}, 52), 4, Palette::Ink());
}

// Builds the scene of one mode, without the frame. The braces give a case's canvas its own scope;
// without them the switch could not jump past its initialisation to a later case.
Canvas Draw(GameMode mode) {
    const Color day0 = Rgb(0x79B4E0), day1 = Rgb(0xCFE6F2), dusk0 = Rgb(0x3B2F5C), dusk1 = Rgb(0xC96B4A);
    const Color night0 = Rgb(0x1B2A3A), night1 = Rgb(0x4C6A5A), war0 = Rgb(0x8A8F96), war1 = Rgb(0xD8C7A5);
    const Color grass = Palette::Grass(), dirt = Rgb(0x8A6A45), sand = Palette::Sand();
    const Color ally = Rgb(0x4D7A3A), enemy = Rgb(0x9A4A3A);
    switch (mode) {
        case GameMode::Tutorial: { Canvas c = Backdrop(day0, day1, grass); Chevron(c, 96, 92, Palette::Gold()); return c; }
        case GameMode::Bodycount: { Canvas c = Backdrop(day0, day1, grass); Soldier(c, 96, 138, 1.4f, enemy); Crosshair(c, 96, 80, 30, Palette::Health()); return c; }
        case GameMode::GunGame: { Canvas c = Backdrop(dusk0, dusk1, dirt); Pistol(c, 96, 90); Crosshair(c, 142, 52, 18, Palette::Gold()); return c; }
        case GameMode::Onslaught: { Canvas c = Backdrop(dusk0, dusk1, dirt); for (int i = 0; i < 3; ++i) Soldier(c, 48 + i * 48.0f, 142 - (i % 2) * 6.0f, 1.0f, enemy); return c; }
        case GameMode::Termination: { Canvas c = Backdrop(war0, war1, dirt); Soldier(c, 96, 142, 1.8f, Rgb(0x3A3A44)); return c; }
        case GameMode::TotallyRandomMess: { Canvas c = Backdrop(Rgb(0x6B3FA0), Rgb(0xE08AD0), grass); Dice(c, 70, 84, 64); Dice(c, 130, 104, 48); return c; }
        case GameMode::TrainAssault: { Canvas c = Backdrop(day0, day1, sand); Train(c, 96, 140, Rgb(0x9A5A2E)); return c; }
        // The soldier's feet reach y 96, below the wall's top at 78, so painting the wall first is
        // what keeps him in front.
        case GameMode::WaveDefense: { Canvas c = Backdrop(day0, day1, grass); Wall(c, 140); Soldier(c, 96, 80, 0.9f, ally); return c; }
        case GameMode::PilotRescue: { Canvas c = Backdrop(day0, day1, grass); Heli(c, 96, 70, Rgb(0x5E6B3A)); Soldier(c, 70, 142, 0.9f, ally); return c; }
        case GameMode::Siege: { Canvas c = Backdrop(war0, war1, dirt); Fortress(c, 96, 140, Rgb(0x9C968A)); return c; }
        case GameMode::BaseInfiltration: { Canvas c = Backdrop(night0, night1, Rgb(0x2E3B2E)); Eye(c, 96, 84); return c; }
        case GameMode::FrontLine: { Canvas c = Backdrop(war0, war1, dirt); Flag(c, 60, 140, Palette::Armour()); Soldier(c, 130, 142, 1.0f, ally); return c; }
        case GameMode::ArmoredStrike: { Canvas c = Backdrop(war0, war1, dirt); Tank(c, 90, 136, ally); return c; }
        case GameMode::Stronghold: { Canvas c = Backdrop(day0, day1, grass); Fortress(c, 96, 140, Rgb(0x6E7680)); Flag(c, 96, 56, Palette::Armour()); return c; }
        case GameMode::ZombieInvasion: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Zombie(c, 70, 142, 1.2f); Zombie(c, 128, 146, 1.0f); return c; }
        case GameMode::ZombieGunGame: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Zombie(c, 120, 144, 1.2f); Pistol(c, 62, 70); return c; }
        case GameMode::TrainAssaultZ: { Canvas c = Backdrop(night0, night1, sand); Train(c, 96, 140, Rgb(0x5A3A2E)); Zombie(c, 150, 100, 0.7f); return c; }
        case GameMode::WaveDefenseZ: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Wall(c, 140); Zombie(c, 96, 80, 0.8f); return c; }
        case GameMode::FrontLineZ: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Flag(c, 50, 140, Palette::ZombieSkin()); Zombie(c, 130, 142, 1.0f); return c; }
        case GameMode::PilotRescueZ: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Heli(c, 96, 62, Rgb(0x3E4A2E)); Zombie(c, 120, 144, 0.9f); return c; }
        case GameMode::SiegeZ: { Canvas c = Backdrop(night0, night1, Rgb(0x3B4A32)); Fortress(c, 96, 140, Rgb(0x6A665C)); Zombie(c, 150, 146, 0.7f); return c; }
        case GameMode::ShootingRange: { Canvas c = Backdrop(day0, day1, sand); Target(c, 96, 84); return c; }
        // A mode without a case of its own gets a plain day scene, so a newly added mode has a
        // picture before a motif is drawn for it.
        default: return Backdrop(day0, day1, grass);
    }
}

void Padlock() {
    Canvas c(64, 64);
    c.Stroke(Shape::Ellipse({32, 24}, {13, 14}), 6, Palette::Gold());
    // Painted over the shackle, whose ellipse runs down to y 38, so that just the arch above 26
    // stays in view.
    Part(c, Box(12, 26, 40, 32, 6), Palette::Gold(), 3);
    c.Fill(Shape::Circle({32, 40}, 5), Palette::Ink());
    c.Fill(Box(30, 40, 4, 10), Palette::Ink());
    Register(MenuArt::LockIcon, c, {32, 32}, 64);
}

void Podium() {
    Canvas c(64, 64);
    // The three steps differ in height but share the bottom line at 58 (30 + 28, 16 + 42, 38 +
    // 20).
    Part(c, Box(4, 30, 18, 28, 2), Palette::MetalLight(), 2);
    Part(c, Box(23, 16, 18, 42, 2), Palette::Gold(), 2);
    Part(c, Box(42, 38, 18, 20, 2), Palette::Wood(), 2);
    Register("Icon/Leaderboard", c, {32, 32}, 64);
}

void Trophy() {
    Canvas c(64, 64);
    Part(c, Poly({{14, 8}, {50, 8}, {46, 30}, {32, 38}, {18, 30}}), Palette::Gold(), 2);
    c.Stroke(Shape::Ellipse({14, 18}, {7, 8}), 3, Palette::Gold());
    c.Stroke(Shape::Ellipse({50, 18}, {7, 8}), 3, Palette::Gold());
    Part(c, Box(28, 36, 8, 12), Palette::Brass(), 2);
    Part(c, Box(18, 48, 28, 8, 2), Palette::Wood(), 2);
    Register("Icon/Achievement", c, {32, 32}, 64);
}

} // namespace

namespace {
// Defined with the game's art at start-up (drawn when first shown).
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&MenuArt::EnsureGenerated), true);
} // namespace

void MenuArt::EnsureGenerated() {
    // The padlock stands for the whole set: once its name is registered, a repeated call returns
    // before handing out any job.
    if (Engine::Gfx::Sprites::Has(LockIcon)) return;
    Job(Padlock);
    Job(Podium);
    Job(Trophy);
    for (GameMode mode : Engine::AllEnumValues<GameMode>()) {
        if (mode == GameMode::None) continue;
        // The mode is captured by value, so a job that runs after the loop has moved on still
        // draws its own mode.
        Job([mode] {
            Canvas c = Draw(mode);
            // Drawn last so that it lies over motifs reaching the edge, such as the train's rail.
            // Its corner radius 16 is the backdrop's 18 less the inset of 2.
            c.Stroke(Box(2, 2, kSize - 4, kSize - 4, 16), 4, Color{0, 0, 0, 0.55f});
            Register(ModePicture(mode), c, {kSize / 2.0f, kSize / 2.0f}, 100);
        });
    }
}

// Registering goes through this function too, so a screen that asks here gets the name the picture
// was stored under. Siege gives "Menu/Mode/Siege"; renaming an enumerator therefore changes the
// sprite name.
std::string MenuArt::ModePicture(GameMode mode) { return "Menu/Mode/" + std::string(Engine::EnumName(mode)); }

} // namespace Tarvex::Menus
