/*
 * Paints one side-view sprite per held weapon and answers where hands and frames lie. kFrames
 * gives each drawable type its canvas size and grip pivot; Generate walks it, lets Draw pick the
 * painter for the type, and registers the result under SpriteName. ForeGrip and FrameSize read the
 * same table, so sprite, icon and hand positions agree. Painters use absolute pixels in that
 * frame, y downwards, and work from back to front, so later parts hide the joints of earlier ones.
 */
#include "app/art/WeaponArt.h"

#include "app/art/ArtKit.h"
#include "engine/core/EnumTable.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
// Canvas size and grip position of one weapon, in pixels from the top left corner. Moving the
// pivot shifts the sprite in the hand and also the offset that ForeGrip returns.
struct Frame {
    WeaponType type;
    int w, h;
    Vector2 pivot;
};

// A row here is what makes a type count as having a sprite. A new weapon also needs a case in
// Draw, or its sprite is registered with nothing painted on it, and a row in kHolds, or its second
// hand falls back to the grip.
constexpr Frame kFrames[] = {
    {WeaponType::Pistol, 84, 58, {24, 34}},          {WeaponType::Revolver, 96, 58, {22, 34}},
    {WeaponType::MachinePistol, 92, 76, {24, 34}},   {WeaponType::SMG, 144, 80, {50, 36}},
    {WeaponType::AssaultRifle, 204, 82, {80, 40}},   {WeaponType::LMG, 236, 98, {90, 42}},
    {WeaponType::Shotgun, 214, 66, {72, 36}},        {WeaponType::DMR, 236, 84, {88, 44}},
    {WeaponType::SniperRifle, 296, 92, {112, 50}},   {WeaponType::GrenadeLauncher, 176, 90, {62, 48}},
    {WeaponType::RocketLauncher, 264, 92, {112, 52}}, {WeaponType::HeavyWeapon, 226, 100, {82, 56}},
    {WeaponType::HealingWeapon, 164, 84, {60, 46}},  {WeaponType::FlameWeapon, 216, 96, {72, 52}},
    {WeaponType::Melee, 156, 44, {24, 22}},
};

// Null for types without a row; otherwise a pointer into the static table, which stays valid for
// the whole run.
const Frame* FrameOf(WeaponType type) {
    for (auto& f : kFrames)
        if (f.type == type) return &f;
    return nullptr;
}

Color Metal() { return Palette::Metal(); }
Color Poly_() { return Palette::Polymer(); }

// x and y mark the top left corner. The lower end is set back by 3 to 4 pixels, so the grip leans
// away from the muzzle, which points right.
void Grip(Canvas& c, float x, float y, float h, Color col) {
    Part(c, Poly({{x, y}, {x + 15, y}, {x + 11, y + h}, {x - 3, y + h - 2}}), col, 2.5f);
}

void Trigger(Canvas& c, Vector2 centre) {
    c.Stroke(Shape::Ellipse(centre, {7, 6}), 2.5f, Poly_());
    c.Fill(Shape::Capsule({centre.x, centre.y - 4}, {centre.x - 2, centre.y + 2}, 2.5f), Palette::Ink());
}

void Barrel(Canvas& c, float x, float y, float len, float thick) {
    Part(c, Box(x, y, len, thick, thick * 0.4f), Shade(Metal(), -0.1f), 2);
}

void Mag(Canvas& c, std::initializer_list<Vector2> pts, Color col) { Part(c, Poly(pts), col, 2.5f); }

// Mounts go first and start at 1.6 r, just inside the tube's height of 1.7 r, so no gap shows
// between them. For the DMR (y = 6, r = 6) they run from 15.6 to 21.6 and end just above the
// receiver's top at 22. The lens fills the last 3 pixels of the front ring, which ends at x + len
// + 6.
void Scope(Canvas& c, float x, float y, float len, float r) {
    Part(c, Box(x + len * 0.3f, y + r * 1.6f, 8, r, 2), Metal(), 2);
    Part(c, Box(x + len * 0.62f, y + r * 1.6f, 8, r, 2), Metal(), 2);
    Part(c, Box(x, y, len, r * 1.7f, r * 0.8f), Poly_(), 2.5f);
    Part(c, Box(x - 4, y - 2, 12, r * 1.7f + 4, 4), Poly_(), 2);
    Part(c, Box(x + len - 8, y - 3, 14, r * 1.7f + 6, 4), Poly_(), 2);
    c.Fill(Box(x + len + 3, y, 3, r * 1.7f, 1.5f), Palette::Glass());
}

// Also serves as the base of the machine pistol, so a change here alters both weapons. The slide
// is painted over the frame and covers their overlap between y = 22 and 25.
void DrawPistol(Canvas& c) {
    Grip(c, 14, 26, 26, Poly_());
    Trigger(c, {38, 32});
    Part(c, Box(12, 22, 52, 9, 2), Poly_(), 2.5f);
    const Shape slide = Box(8, 10, 66, 15, 3);
    Part(c, slide, Metal());
    for (float x : {14.0f, 18.0f, 22.0f}) c.Fill(Box(x, 13, 2, 9), Shade(Metal(), -0.3f));
    c.Fill(Box(10, 6, 5, 5, 1), Metal());
    c.Fill(Box(66, 7, 4, 4, 1), Metal());
    Highlight(c, slide, 0.35f, 0.22f);
}

void DrawRevolver(Canvas& c) {
    Part(c, Poly({{12, 26}, {30, 26}, {28, 50}, {10, 54}, {6, 48}}), Palette::Wood());
    Trigger(c, {36, 32});
    Part(c, Box(14, 14, 32, 16, 4), Metal());
    Barrel(c, 44, 14, 46, 9);
    c.Fill(Box(84, 9, 4, 6, 1), Metal());
    // The cylinder comes after frame and barrel because it hides the seam where they meet, around
    // x = 44 to 46.
    Part(c, Box(28, 11, 22, 20, 6), Palette::MetalLight());
    for (float y : {16.0f, 22.0f}) c.Fill(Box(31, y, 16, 2, 1), Shade(Palette::MetalLight(), -0.35f));
    Part(c, Poly({{12, 14}, {18, 6}, {22, 8}, {18, 16}}), Metal(), 2);
}

// The pistol is painted on top of the magazine: its grip reaches down to y = 52, so the magazine,
// running from 44 to 74, seems to slide out of it. This works because both frames share the pivot
// (24, 34); this one is just larger.
void DrawMachinePistol(Canvas& c) {
    Mag(c, {{16, 44}, {28, 44}, {28, 74}, {16, 74}}, Shade(Poly_(), 0.1f));
    DrawPistol(c);
    Part(c, Box(72, 12, 14, 11, 2), Shade(Metal(), -0.15f), 2);
    c.Fill(Box(76, 14, 6, 2), Palette::Ink());
    c.Fill(Box(76, 19, 6, 2), Palette::Ink());
}

void DrawSmg(Canvas& c) {
    // Three capsules with shared end points form the folded wire stock; the body, starting at x =
    // 28, later covers both ends at x = 30.
    c.Fill(Shape::Capsule({30, 20}, {6, 24}, 5), Metal());
    c.Fill(Shape::Capsule({6, 24}, {6, 38}, 5), Metal());
    c.Fill(Shape::Capsule({6, 38}, {30, 30}, 5), Metal());
    Mag(c, {{64, 30}, {76, 30}, {78, 72}, {66, 72}}, Poly_());
    Grip(c, 42, 30, 26, Poly_());
    Trigger(c, {58, 34});
    Barrel(c, 98, 20, 38, 7);
    const Shape body = Box(28, 14, 74, 19, 4);
    Part(c, body, Metal());
    c.Fill(Box(86, 19, 10, 8, 2), Palette::Ink());
    c.Fill(Box(34, 9, 8, 6, 1), Metal());
    c.Fill(Box(92, 9, 5, 6, 1), Metal());
    Highlight(c, body, 0.35f, 0.2f);
}

void DrawAssaultRifle(Canvas& c) {
    Part(c, Poly({{54, 20}, {54, 38}, {10, 50}, {4, 48}, {4, 26}, {12, 23}}), Palette::Wood());
    Mag(c, {{98, 34}, {114, 34}, {126, 70}, {110, 76}}, Shade(Palette::Metal(), 0.05f));
    Grip(c, 70, 34, 26, Palette::Wood());
    Trigger(c, {92, 38});
    Barrel(c, 160, 22, 38, 6);
    Part(c, Box(130, 13, 40, 6, 3), Metal(), 2);
    Part(c, Box(190, 13, 5, 11, 1), Metal(), 2);
    const Shape body = Box(50, 17, 82, 19, 3);
    // The receiver hides the front of the stock and the top of the magazine; the handguard then
    // overlaps its right end by 4 pixels.
    Part(c, body, Metal());
    Part(c, Box(128, 20, 36, 13, 5), Palette::WoodLight());
    c.Fill(Box(94, 22, 22, 3, 1), Shade(Metal(), -0.35f));
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawLmg(Canvas& c) {
    Part(c, Poly({{60, 22}, {60, 42}, {12, 54}, {4, 52}, {4, 30}, {14, 26}}), Poly_());
    Part(c, Box(96, 38, 40, 36, 5), Palette::Olive());  // ammo box
    c.Fill(Box(100, 44, 32, 4, 2), Shade(Palette::Olive(), -0.3f));
    for (float x : {142.0f, 150.0f, 158.0f}) c.Fill(Shape::Capsule({x, 38}, {x + 2, 50}, 4), Palette::Brass());
    Grip(c, 76, 36, 26, Poly_());
    Trigger(c, {98, 36});
    Barrel(c, 150, 20, 80, 9);
    c.Fill(Shape::Capsule({200, 30}, {222, 54}, 4), Metal());  // bipod, folded down
    c.Fill(Shape::Capsule({204, 30}, {214, 56}, 4), Metal());
    const Shape body = Box(56, 14, 98, 24, 4);
    Part(c, body, Metal());
    Part(c, Box(100, 4, 34, 8, 4), Metal(), 2);   // carry handle
    Part(c, Box(148, 16, 30, 18, 5), Poly_(), 2.5f);  // handguard
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawShotgun(Canvas& c) {
    Part(c, Poly({{66, 18}, {66, 36}, {12, 48}, {4, 46}, {4, 24}, {12, 20}}), Palette::Wood());
    Grip(c, 60, 30, 24, Palette::Wood());
    Trigger(c, {82, 34});
    Barrel(c, 100, 14, 108, 8);
    // Lies directly below the barrel, which ends at y = 22, and is painted before the pump that
    // wraps around it.
    Part(c, Box(100, 23, 92, 8, 4), Shade(Metal(), 0.1f), 2);  // tube magazine
    const Shape body = Box(62, 13, 42, 20, 4);
    Part(c, body, Metal());
    Part(c, Box(124, 20, 44, 15, 6), Palette::WoodLight());  // pump
    for (float x : {132.0f, 140.0f, 148.0f, 156.0f}) c.Fill(Box(x, 23, 3, 9, 1), Shade(Palette::WoodLight(), -0.3f));
    c.Fill(Shape::Circle({204, 13}, 3), Palette::Brass());
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawDmr(Canvas& c) {
    Part(c, Poly({{62, 24}, {62, 42}, {12, 54}, {4, 52}, {4, 30}, {14, 26}}), Palette::Olive());
    Mag(c, {{104, 40}, {120, 40}, {120, 66}, {104, 66}}, Poly_());
    Grip(c, 78, 38, 26, Poly_());
    Trigger(c, {98, 42});
    Barrel(c, 170, 27, 60, 6);
    const Shape body = Box(58, 22, 72, 20, 3);
    Part(c, body, Metal());
    Part(c, Box(128, 24, 48, 14, 5), Palette::Olive());
    Scope(c, 72, 6, 54, 6);
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawSniper(Canvas& c) {
    Part(c, Poly({{84, 30}, {84, 50}, {20, 62}, {6, 62}, {4, 36}, {20, 32}, {40, 30}}), Palette::Olive());
    Part(c, Poly({{30, 30}, {70, 30}, {66, 24}, {34, 24}}), Shade(Palette::Olive(), -0.1f), 2);  // cheek rest
    Mag(c, {{122, 46}, {138, 46}, {138, 66}, {122, 66}}, Poly_());
    Grip(c, 96, 44, 28, Palette::Olive());
    Trigger(c, {116, 48});
    Barrel(c, 196, 34, 94, 7);
    c.Fill(Box(282, 31, 10, 13, 2), Poly_());  // muzzle brake
    c.Fill(Shape::Capsule({206, 44}, {236, 84}, 4), Metal());
    c.Fill(Shape::Capsule({210, 44}, {220, 86}, 4), Metal());
    const Shape body = Box(80, 28, 80, 20, 3);
    Part(c, body, Metal());
    Part(c, Box(156, 30, 44, 16, 5), Palette::Olive());
    c.Fill(Shape::Capsule({104, 30}, {98, 20}, 5), Metal());  // bolt
    c.Fill(Shape::Circle({98, 19}, 4.5f), Palette::MetalLight());
    // Comes after the bolt so that the rear ring hides the upper part of the knob.
    Scope(c, 96, 6, 80, 7.5f);
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawGrenadeLauncher(Canvas& c) {
    Part(c, Poly({{52, 30}, {52, 46}, {12, 54}, {4, 52}, {4, 34}, {12, 32}}), Poly_());
    Grip(c, 56, 42, 28, Poly_());
    Trigger(c, {78, 46});
    Part(c, Box(116, 16, 52, 26, 8), Palette::Olive());  // wide barrel
    Part(c, Box(48, 22, 30, 22, 4), Metal());
    const Shape drum = Box(74, 10, 46, 48, 12);
    // Covers the first 4 pixels of the barrel, which starts at x = 116 while the drum ends at 120.
    Part(c, drum, Metal());
    for (float x : {82.0f, 94.0f, 106.0f}) c.Fill(Box(x, 14, 6, 40, 3), Shade(Metal(), -0.25f));
    Part(c, Box(126, 8, 8, 10, 2), Metal(), 2);
    Highlight(c, drum, 0.3f, 0.2f);
}

void DrawRocketLauncher(Canvas& c) {
    Grip(c, 100, 44, 28, Poly_());
    Grip(c, 150, 44, 24, Poly_());
    Trigger(c, {120, 48});
    const Shape tube = Box(6, 30, 200, 20, 8);
    Part(c, tube, Palette::Olive());
    Part(c, Box(4, 26, 20, 28, 5), Shade(Palette::Olive(), -0.2f), 2.5f);
    // Warhead.
    Part(c, Poly({{200, 28}, {232, 22}, {258, 40}, {232, 58}, {200, 52}}), Rgb(0x5E6B3A));
    // Needs no clip: at x = 212 the warhead's sloping edges lie at y = 25.75 and 54.25, just
    // outside the band's 26 to 54. Move the band to the left and it would stick out.
    c.Fill(Box(212, 26, 6, 28, 2), Shade(Rgb(0x5E6B3A), -0.3f));
    Part(c, Box(92, 16, 26, 14, 3), Metal(), 2);  // sight
    c.Fill(Box(112, 19, 4, 8, 1), Palette::Glass());
    Highlight(c, tube, 0.35f, 0.2f);
}

void DrawHeavy(Canvas& c) {
    Part(c, Box(60, 58, 44, 36, 5), Palette::Olive());  // ammo box
    c.Fill(Shape::Capsule({104, 62}, {132, 46}, 7), Palette::Brass());
    Grip(c, 70, 44, 22, Poly_());
    // Five barrels, each 5 pixels high, stacked without gaps from y = 28 to 53. Odd ones are
    // lighter than even ones so they read as separate tubes, while the shared outline colour ties
    // them together.
    for (int i = 0; i < 5; ++i) {
        const float y = 28 + i * 5.0f;
        c.FillOutlined(Box(130, y, 88, 5, 2.5f), Paint::Solid(Shade(Metal(), i % 2 ? 0.1f : -0.05f)),
                       OutlineOf(Metal()), 1.5f);
    }
    Part(c, Box(150, 24, 10, 34, 3), Metal(), 2);
    Part(c, Box(200, 24, 10, 34, 3), Metal(), 2);
    const Shape motor = Box(48, 20, 88, 38, 10);
    Part(c, motor, Poly_());
    Part(c, Box(70, 6, 44, 10, 5), Metal(), 2);  // handle
    c.Fill(Shape::Circle({120, 40}, 8), Shade(Metal(), 0.1f));
    Highlight(c, motor, 0.3f, 0.15f);
}

void DrawHealing(Canvas& c) {
    Part(c, Poly({{42, 36}, {42, 50}, {8, 56}, {4, 52}, {4, 38}}), Palette::White());
    Grip(c, 52, 40, 28, Shade(Palette::White(), -0.25f));
    Trigger(c, {72, 46});
    Part(c, Box(118, 28, 40, 10, 4), Shade(Palette::White(), -0.15f), 2);  // nozzle
    c.Fill(Shape::Circle({156, 33}, 4), Palette::Good());
    const Shape body = Box(38, 20, 86, 26, 10);
    Part(c, body, Palette::White());
    // Glass canister of green serum on top.
    Part(c, Box(58, 4, 44, 18, 8), Palette::Glass(), 2.5f);
    // The clip is the canister's inside, 2 pixels in from the glass and spanning y = 6 to 20. The
    // box starts at 12, so 6 pixels stay empty above the serum; change that 12 to change the fill
    // level.
    c.FillClipped(Box(58, 12, 44, 12), Box(60, 6, 40, 14, 7), Palette::Good());
    c.Fill(Box(84, 25, 14, 16, 2), Palette::Health());
    // This bar and the next form a cross centred on (91, 33), the middle of the patch.
    c.Fill(Box(88, 29, 6, 8), Palette::White());
    c.Fill(Box(86, 31, 10, 4), Palette::White());
    Highlight(c, body, 0.3f, 0.25f);
}

void DrawFlame(Canvas& c) {
    Part(c, Poly({{50, 30}, {50, 46}, {12, 54}, {4, 50}, {4, 34}}), Metal());
    // Fuel tank under the body with a hose.
    c.Fill(Shape::Capsule({40, 78}, {22, 46}, 6), Palette::Ink());
    Part(c, Box(40, 60, 86, 30, 15), Palette::Danger());
    c.Fill(Box(60, 64, 46, 5, 2.5f), WithAlpha(Palette::White(), 0.3f));
    Grip(c, 58, 42, 24, Poly_());
    Trigger(c, {80, 46});
    Barrel(c, 120, 28, 80, 10);
    Part(c, Box(190, 24, 16, 18, 3), Metal(), 2);
    c.Fill(Shape::Ellipse({210, 33}, {6, 4}), Palette::Fire());
    c.Fill(Shape::Circle({209, 33}, 2), Palette::FireCore());
    const Shape body = Box(46, 22, 80, 22, 5);
    Part(c, body, Palette::MetalLight());
    Part(c, Box(96, 10, 20, 12, 3), Metal(), 2);
    Highlight(c, body, 0.3f, 0.2f);
}

void DrawMelee(Canvas& c) {
    // Machete: handle, guard, long blade with a bright edge.
    Part(c, Box(4, 14, 36, 16, 7), Palette::Polymer());
    for (float x : {12.0f, 20.0f, 28.0f}) c.Fill(Shape::Circle({x, 22}, 2), Palette::MetalLight());
    Part(c, Box(38, 8, 8, 28, 3), Palette::Metal(), 2);
    const Shape blade = Poly({{46, 12}, {132, 10}, {150, 18}, {142, 30}, {46, 32}});
    Part(c, blade, Rgb(0xB9C3CC), 2.5f);
    // The strip runs on to x = 156, past the blade's tip at 150; the clip gives it the shape of
    // the blade.
    c.FillClipped(Box(46, 25, 110, 8), blade, Rgb(0xE8EEF2));
    c.Fill(Shape::Capsule({54, 17}, {120, 15}, 2), WithAlpha(Palette::Ink(), 0.25f));
}
} // namespace

// Returns false and leaves the canvas untouched for types without a painter. Nothing is scaled to
// the canvas, so pass one of FrameSize(type) or parts may be cut off.
bool WeaponArt::Draw(Canvas& c, WeaponType type) {
    switch (type) {
    case WeaponType::Pistol: DrawPistol(c); return true;
    case WeaponType::Revolver: DrawRevolver(c); return true;
    case WeaponType::MachinePistol: DrawMachinePistol(c); return true;
    case WeaponType::SMG: DrawSmg(c); return true;
    case WeaponType::AssaultRifle: DrawAssaultRifle(c); return true;
    case WeaponType::LMG: DrawLmg(c); return true;
    case WeaponType::Shotgun: DrawShotgun(c); return true;
    case WeaponType::DMR: DrawDmr(c); return true;
    case WeaponType::SniperRifle: DrawSniper(c); return true;
    case WeaponType::GrenadeLauncher: DrawGrenadeLauncher(c); return true;
    case WeaponType::RocketLauncher: DrawRocketLauncher(c); return true;
    case WeaponType::HeavyWeapon: DrawHeavy(c); return true;
    case WeaponType::HealingWeapon: DrawHealing(c); return true;
    case WeaponType::FlameWeapon: DrawFlame(c); return true;
    case WeaponType::Melee: DrawMelee(c); return true;
    default: return false;
    }
}

// Subtracts the pivot from the hold point and divides by the sprite scale, flipping y because
// pixels grow downwards and world units upwards. For the assault rifle, (142, 30) against (80, 40)
// gives 62 pixels forward and 10 up. Types missing from either table yield a zero offset, which is
// the grip itself.
Vector2 WeaponArt::ForeGrip(WeaponType type) {
    struct Hold {
        WeaponType type;
        Vector2 pixel;  // in the weapon's frame
    };
    static constexpr Hold kHolds[] = {
        {WeaponType::Pistol, {30, 40}},          {WeaponType::Revolver, {28, 40}},
        {WeaponType::MachinePistol, {44, 42}},   {WeaponType::SMG, {100, 36}},
        {WeaponType::AssaultRifle, {142, 30}},   {WeaponType::LMG, {158, 36}},
        {WeaponType::Shotgun, {136, 36}},        {WeaponType::DMR, {158, 36}},
        {WeaponType::SniperRifle, {186, 42}},    {WeaponType::GrenadeLauncher, {118, 44}},
        {WeaponType::RocketLauncher, {168, 60}}, {WeaponType::HeavyWeapon, {138, 42}},
        {WeaponType::HealingWeapon, {108, 44}},  {WeaponType::FlameWeapon, {138, 52}},
        {WeaponType::Melee, {24, 22}},
    };
    const Frame* f = FrameOf(type);
    if (!f) return {};
    for (const Hold& h : kHolds)
        if (h.type == type) return {(h.pixel.x - f->pivot.x) / WeaponPixelsPerUnit, (f->pivot.y - h.pixel.y) / WeaponPixelsPerUnit};
    return {};
}

Vector2 WeaponArt::FrameSize(WeaponType type) {
    const Frame* f = FrameOf(type);
    return f ? Vector2{static_cast<float>(f->w), static_cast<float>(f->h)} : Vector2{};
}

bool WeaponArt::HasSprite(WeaponType type) { return FrameOf(type) != nullptr; }

std::string WeaponArt::SpriteName(WeaponType type) {
    if (!HasSprite(type)) return {};
    // The name follows the enumerator's spelling, so renaming a WeaponType value also renames its
    // sprite.
    return "Weapon/" + std::string(Engine::EnumName(type));
}

void WeaponArt::Generate() {
    for (const Frame& f : kFrames) {
        // Capturing by reference holds up here because f refers to an element of the static
        // kFrames, not to a loop local; a table local to this function would not allow it.
        Job([&f] {
            Canvas c(f.w, f.h);
            Draw(c, f.type);
            Register(SpriteName(f.type), c, f.pivot, WeaponPixelsPerUnit);
        });
    }
}

} // namespace Tarvex::Art
