// The command panel's icons: production lines on olive green, upgrades on
// steel blue, each a white glyph of the unit or the thing it improves; an
// upgrade carries a gold chevron in its corner.
#include "modes/warfare/StrongholdCommandIconArt.h"

#include <cmath>
#include <functional>

#include "app/art/ArtKit.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex {

namespace {

using namespace Tarvex::Art;
using Engine::Gfx::WithAlpha;

// Side of the square icon canvas; the coordinates in Face are written for 128 and do not scale
// with it.
constexpr int kSize = 128;
// Fills the glyphs and also serves as the tint of their final stamp in Face.
const Color kGlyph{1, 1, 1, 1};

// Glyphs are drawn in a 100 x 100 box.
void Soldier(Canvas& g, Vector2 c, float s) {
    // c is the middle of the figure and y grows downwards. At s = 1 and c = (54, 52) the head
    // spans y 19 to 41 and the body y 44 to 82, so a gap of 3 separates the two.
    g.Fill(Shape::Circle({c.x, c.y - 22 * s}, 11 * s), kGlyph);
    g.Fill(Poly({{c.x - 20 * s, c.y + 30 * s}, {c.x - 16 * s, c.y - 4 * s}, {c.x, c.y - 8 * s}, {c.x + 16 * s, c.y - 4 * s},
                 {c.x + 20 * s, c.y + 30 * s}}),
           kGlyph);
}

// Centred on c. The corner radius of 2 does not follow s, unlike the other sizes.
void Rifle(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 28 * s, c.y - 5 * s, 56 * s, 10 * s, 2), kGlyph);
    g.Fill(Box(c.x - 10 * s, c.y + 3 * s, 7 * s, 16 * s, 2), kGlyph);
}

// The hub is erased, not painted, so it cuts through whatever was drawn there before. Wheels
// therefore come after the hull.
void Wheel(Canvas& g, Vector2 c, float r) {
    g.Fill(Shape::Circle(c, r), kGlyph);
    g.Erase(Shape::Circle(c, r * 0.4f));
}

// Has to be the last step of an upgrade glyph, or later shapes would fill the corner again. Face
// scales the glyph by 0.84 and shifts it by 22, which puts this spot near (94, 34), under the gold
// marks.
void Chevron(Canvas& g) {
    // A gold upgrade mark is stamped by the face; the glyph keeps its corner clear.
    g.Erase(Shape::Circle({86, 14}, 16));
}

// The jaw is at a and the handle runs to b.
void Wrench(Canvas& g, Vector2 a, Vector2 b, float w) {
    g.Fill(Shape::Capsule(a, b, w), kGlyph);
    g.Fill(Shape::Circle(a, w * 2.2f), kGlyph);
    // Unit vector from b to a, which places the notch beyond the jaw's centre so that it opens
    // away from the handle. The lower bound of 1 prevents a division by zero when both ends
    // coincide.
    const Vector2 d = (a - b) * (1.0f / std::max(1.0f, std::hypot(a.x - b.x, a.y - b.y)));
    g.Erase(Shape::Circle(a + d * (w * 1.4f), w * 1.2f));
}

// The roof overlaps the walls by 2 so that no seam shows. The door reaches exactly to the foot of
// the wall: 8 + 22 = 30 below c. Door and windows are holes, so both fills must come first.
void Building(Canvas& g, Vector2 c, float s) {
    g.Fill(Box(c.x - 30 * s, c.y - 10 * s, 60 * s, 40 * s, 2), kGlyph);
    g.Fill(Poly({{c.x - 36 * s, c.y - 8 * s}, {c.x, c.y - 34 * s}, {c.x + 36 * s, c.y - 8 * s}}), kGlyph);
    g.Erase(Box(c.x - 8 * s, c.y + 8 * s, 16 * s, 22 * s, 2));
    g.Erase(Box(c.x - 24 * s, c.y, 10 * s, 8 * s, 1));
    g.Erase(Box(c.x + 14 * s, c.y, 10 * s, 8 * s, 1));
}

// Two bars of length 2r and thickness 0.68r; r = 12 gives arms 24 long and about 8 thick.
void Cross(Canvas& g, Vector2 c, float r) {
    g.Fill(Box(c.x - r, c.y - r * 0.34f, 2 * r, r * 0.68f, 2), kGlyph);
    g.Fill(Box(c.x - r * 0.34f, c.y - r, r * 0.68f, 2 * r, 2), kGlyph);
}

using Glyph = std::function<void(Canvas&)>;

// Returns a drawing function instead of drawing, so the caller chooses the canvas and the moment.
// Each upgrade case ends with Chevron and the production cases leave it out; a new case must
// follow suit to match the flag given to Face.
Glyph GlyphOf(StrongholdCommand command) {
    using C = StrongholdCommand;
    switch (command) {
        case C::ProduceInfantry:
            return [](Canvas& g) {
                // All parts are the same white, so the overlapping figures and the rifle merge
                // into one silhouette.
                Soldier(g, {28, 56}, 0.8f);
                Soldier(g, {54, 52}, 1.0f);
                Rifle(g, {70, 54}, 0.6f);
            };
        case C::ProduceAntiTank:
            return [](Canvas& g) {
                Soldier(g, {44, 56}, 1.0f);
                // The launcher over the shoulder, its warhead in front.
                g.Fill(Shape::Capsule({18, 40}, {80, 26}, 6), kGlyph);
                g.Fill(Poly({{80, 18}, {96, 24}, {82, 34}}), kGlyph);
            };
        case C::ProduceHMGV:
            return [](Canvas& g) {
                g.Fill(Box(10, 50, 80, 20, 4), kGlyph);
                g.Fill(Box(56, 34, 26, 18, 3), kGlyph);
                g.Fill(Box(24, 38, 8, 14, 1), kGlyph);
                g.Fill(Box(22, 36, 40, 5, 2), kGlyph);
                Wheel(g, {26, 74}, 10);
                Wheel(g, {74, 74}, 10);
            };
        case C::ProduceIFV:
            return [](Canvas& g) {
                g.Fill(Poly({{6, 66}, {14, 46}, {86, 46}, {94, 58}, {94, 66}}), kGlyph);
                g.Fill(Box(36, 34, 26, 14, 4), kGlyph);
                g.Fill(Box(58, 38, 32, 4, 1), kGlyph);
                // Wheels at x 20, 40, 60 and 80 with radius 8, leaving 4 between neighbours.
                for (int i = 0; i < 4; ++i) Wheel(g, {20 + i * 20.0f, 72}, 8);
            };
        case C::ProduceMBT:
            return [](Canvas& g) {
                g.Fill(Shape::Capsule({16, 72}, {84, 72}, 10), kGlyph);
                // The road wheels are holes in one solid track, at x 20, 35, 50, 65 and 80.
                for (int i = 0; i < 5; ++i) g.Erase(Shape::Circle({20 + i * 15.0f, 72}, 4));
                g.Fill(Poly({{10, 60}, {20, 48}, {82, 48}, {90, 60}}), kGlyph);
                g.Fill(Box(30, 32, 34, 18, 6), kGlyph);
                g.Fill(Box(60, 37, 36, 6, 2), kGlyph);
            };
        case C::UpgradeBarricade:
            return [](Canvas& g) {
                for (int row = 0; row < 4; ++row)
                    for (int i = 0; i < 4; ++i) {
                        // Odd rows shift by half a pitch, as in brickwork. Even rows start bricks
                        // at 12, 32, 52 and 72; odd rows at 22, 42 and 62, because the fourth
                        // would end at 100, past the edge of 92, and is skipped.
                        const float x = 12 + i * 20.0f + (row % 2 ? 10 : 0);
                        if (x + 18 > 92) continue;
                        g.Fill(Box(x, 34 + row * 14.0f, 18, 12, 2), kGlyph);
                    }
                Chevron(g);
            };
        case C::UpgradeSentryGun:
            return [](Canvas& g) {
                g.Fill(Shape::Capsule({50, 56}, {26, 90}, 4), kGlyph);
                g.Fill(Shape::Capsule({50, 56}, {74, 90}, 4), kGlyph);
                g.Fill(Box(30, 40, 36, 18, 4), kGlyph);
                g.Fill(Box(62, 44, 30, 7, 2), kGlyph);
                Chevron(g);
            };
        case C::UpgradeRocketSentryGun:
            return [](Canvas& g) {
                g.Fill(Box(26, 70, 48, 18, 3), kGlyph);
                g.Fill(Poly({{22, 64}, {62, 30}, {72, 42}, {32, 76}}), kGlyph);
                g.Fill(Poly({{64, 28}, {80, 14}, {74, 36}}), kGlyph);
                g.Erase(Shape::Circle({36, 62}, 4));
                g.Erase(Shape::Circle({50, 50}, 4));
                Chevron(g);
            };
        case C::UpgradeAutoRepair:
            return [](Canvas& g) {
                Wrench(g, {24, 24}, {72, 76}, 7);
                Cross(g, {76, 76}, 12);
                Chevron(g);
            };
        case C::UpgradeMachineGunner:
            return [](Canvas& g) {
                // A helmeted gunner behind his belt-fed gun.
                g.Fill(Shape::Circle({34, 40}, 12), kGlyph);
                g.Fill(Box(18, 30, 32, 8, 4), kGlyph);
                g.Fill(Poly({{14, 90}, {18, 58}, {34, 54}, {50, 58}, {54, 90}}), kGlyph);
                g.Fill(Box(40, 56, 52, 9, 2), kGlyph);
                g.Fill(Shape::Capsule({58, 66}, {50, 86}, 3), kGlyph);
                g.Fill(Shape::Capsule({58, 66}, {70, 86}, 3), kGlyph);
                Chevron(g);
            };
        case C::UpgradeHQHealth:
            return [](Canvas& g) {
                Building(g, {42, 58}, 1.0f);
                Cross(g, {78, 76}, 14);
                Chevron(g);
            };
        case C::UpgradeHQAutoRepair:
            return [](Canvas& g) {
                // The wrench is drawn second, so its notch near (55, 57) is cut out of the wall as
                // well and stays visible against the white building.
                Building(g, {40, 56}, 0.95f);
                Wrench(g, {60, 62}, {90, 92}, 5);
                Chevron(g);
            };
        case C::UpgradeMoreResources:
            return [](Canvas& g) {
                for (int i = 0; i < 4; ++i) {
                    g.Fill(Shape::Capsule({22, 84 - i * 12.0f}, {58, 84 - i * 12.0f}, 6), kGlyph);
                    // A slit 2 high through the middle of each bar in the stack, 12 apart from the
                    // next.
                    g.Erase(Box(20, 83 - i * 12.0f, 40, 2));
                }
                g.Fill(Shape::Circle({72, 58}, 16), kGlyph);
                g.Erase(Box(69, 48, 6, 20, 1));
                Chevron(g);
            };
        case C::UpgradePlayerRespawnTime:
            return [](Canvas& g) {
                g.Stroke(Shape::Circle({46, 56}, 32), 8, kGlyph);
                g.Fill(Shape::Capsule({46, 56}, {46, 34}, 4), kGlyph);
                g.Fill(Shape::Capsule({46, 56}, {62, 64}, 4), kGlyph);
                // An arrowhead over the ring's left side, which makes the clock face read as a
                // turn back.
                g.Fill(Poly({{8, 40}, {24, 26}, {26, 46}}), kGlyph);
                Chevron(g);
            };
    }
    // A plain dot for a command without a case, so its icon is still drawn.
    return [](Canvas& g) { g.Fill(Shape::Circle({50, 50}, 20), kGlyph); };
}

// Paints from back to front: shadow, badge, gloss, glyph shadow, glyph and, for upgrades, the gold
// marks.
void Face(const std::string& name, Color top, Color bottom, const Glyph& glyph, bool upgrade) {
    Canvas c(kSize, kSize);
    const Shape badge = Box(6, 6, 116, 116, 20);
    c.Fill(Box(6, 10, 116, 116, 20), WithAlpha(Palette::Ink(), 0.35f), 6);
    c.FillOutlined(badge, Paint::Linear({0, 6}, top, {0, 122}, bottom), Palette::BadgeRing(), 5);
    c.FillClipped(Box(0, 0, kSize, 58), Box(11, 11, 106, 106, 16),
                  Paint::Linear({0, 8}, Color{1, 1, 1, 0.18f}, {0, 58}, Color{1, 1, 1, 0}));
    // The glyph gets its own canvas so that Erase cuts holes in the glyph alone and the badge
    // shows through them.
    Canvas g(100, 100);
    glyph(g);
    const Color shadow = WithAlpha(Palette::Ink(), 0.55f);
    // The same glyph in ink, 3 lower, gives the drop shadow; it must be stamped before the white
    // one.
    c.Stamp(g, 22, 25, 84, 84, &shadow);
    c.Stamp(g, 22, 22, 84, 84, &kGlyph);
    if (upgrade) {
        const Color gold = Rgb(0xF2C14E);
        c.Fill(Poly({{84, 36}, {96, 22}, {108, 36}, {102, 36}, {96, 29}, {90, 36}}), gold);
        c.Fill(Poly({{84, 46}, {96, 32}, {108, 46}, {102, 46}, {96, 39}, {90, 46}}), gold);
    }
    Register(name, c, {64, 64}, 128);
}

}  // namespace

// Face registers under this name and the command panel asks for it, so both have to go through
// here. Renaming an enumerator renames its sprite.
std::string StrongholdCommandIconSprite(StrongholdCommand command) {
    return "StrongholdCommand/" + std::string(Engine::EnumName(command));
}

namespace {
// Registers the generator during static initialisation; the comma expression only supplies a value
// for the constant.
[[maybe_unused]] const bool kArt = (Art::AddArtSet(&GenerateStrongholdCommandIcons), true);
}  // namespace

void GenerateStrongholdCommandIcons() {
    // The infantry icon stands for the whole set, so that command has to stay in the table.
    if (Engine::Gfx::Sprites::Has(StrongholdCommandIconSprite(StrongholdCommand::ProduceInfantry))) return;
    for (const StrongholdCommandInfo& row : StrongholdCommands()) {
        const StrongholdCommand c = row.command;
        // The command is captured by value because the job may run after this loop has ended.
        if (IsProductionCommand(c))
            Art::Job([c] { Face(StrongholdCommandIconSprite(c), Rgb(0x5E8C3A), Rgb(0x2C4619), GlyphOf(c), false); });
        else
            Art::Job([c] { Face(StrongholdCommandIconSprite(c), Rgb(0x3C6E9E), Rgb(0x1B344F), GlyphOf(c), true); });
    }
}

}  // namespace Tarvex
