/*
 * Paints the hats, masks and packs a character can wear, the gore pieces, the crosshair and the
 * screen vignette, and registers each as a named sprite. HeadGear and BackGear return tables that
 * pair an Equipment value with a drawing function; Generate walks both and gives Job one task per
 * row, which makes a blank canvas, runs the function and registers the result under SpriteName.
 * Rows of one table share a canvas size, pivot and scale, so their coordinates are absolute pixels
 * in that frame. Later shapes cover earlier ones, so the order of calls in a drawing is its
 * layering.
 */
#include "app/art/CosmeticArt.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/art/ArtKit.h"
#include "engine/core/EnumTable.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
// Heads are drawn at this scale (as the head sprite).
constexpr float kHeadPpu = BodyPixelsPerUnit * 0.75f;
// Head frame: the head sprite's 80x84 frame moved by (20, 24) into a
// larger canvas so brims and plumes fit; centre of the skull (58, 64),
// radii (21, 24): crown at y 40, brow at y 54, face towards +x.
constexpr int kHeadW = 120, kHeadH = 116;
// Taking off the (20, 24) shift gives (37, 72) in the head sprite's own frame. Changing the pivot,
// or the shift alone, moves all the head gear against the head.
const Vector2 kHeadPivot{57, 96};
// Torso frame: the torso's 104x132 frame moved by (40, 10); the back is
// at x 60, the chest at x 124, the shoulders at y 20.
constexpr int kBodyW = 190, kBodyH = 160;
// Taking off the (40, 10) shift gives (52, 124) in the torso's own frame, on its vertical middle
// line. The extra 40 px on the left are the room that packs need behind the back at x 60.
const Vector2 kBodyPivot{92, 134};

// A helmet shell over the skull.
Shape Dome(float cx, float cy, float rx, float ry) { return Shape::Polygon(Arc({cx, cy}, {rx, ry}, 180, 360, 22)); }

// The top argument makes the dome taller by that amount and lifts its centre by 0.3 of it, so the
// crown sits at y 37 - 1.3 * top: y 37 for 0, about y 33 for 3. The rim argument is the height of
// the brim, measured down from y 57.
void Helmet(Canvas& c, Color col, float rim = 7, float top = 0, bool highlight = true) {
    const Shape shell = Dome(57, 62 - top * 0.3f, 28, 25 + top);
    Part(c, shell, col);
    // Painted after the shell to hide the flat cut where the half ellipse ends, at y 62 or a
    // little higher. A rim under 5 px would stop short of that cut when top is 0.
    Part(c, Box(27, 57, 62, rim, rim * 0.5f), Shade(col, -0.12f), 2.5f);
    if (highlight) Highlight(c, shell, 0.4f, 0.2f);
}

// Call this before Helmet, as the rows below do, so that the rim covers the strap's upper end at y
// 62.
void Strap(Canvas& c) { c.Fill(Shape::Capsule({50, 62}, {55, 86}, 2.5f), Palette::Gear()); }

// The y argument is the top of the band. The lens sits 2 px inside it and towards the front, since
// the face looks to +x.
void Goggles(Canvas& c, float y, Color band = Palette::Gear()) {
    Flat(c, Box(52, y, 28, 10, 4), band, 2);
    c.Fill(Box(64, y + 2, 12, 6, 3), Palette::Glass());
}

// The y argument is the top of the band. The tails hang from the back edge and reach 18 px below
// it, so at y 52 they end at y 70.
void BandanaBand(Canvas& c, Color col, float y) {
    Part(c, Box(33, y, 50, 11, 5), col, 2.5f);
    // Knot tails at the back.
    Part(c, Poly({{36, y + 3}, {22, y + 14}, {27, y + 18}, {38, y + 9}}), Shade(col, -0.1f), 2);
}

// Centred on (x, y), with s scaling every size and offset together. At s 1.6 the skull is 12.8 px
// wide and its eyes sit 2.24 px to either side of the middle.
void Skull(Canvas& c, float x, float y, float s) {
    c.Fill(Shape::Ellipse({x, y}, {4 * s, 3.6f * s}), Palette::White());
    c.Fill(Shape::Circle({x - 1.4f * s, y - 0.4f * s}, 1.1f * s), Palette::Ink());
    c.Fill(Shape::Circle({x + 1.4f * s, y - 0.4f * s}, 1.1f * s), Palette::Ink());
}

// The crown is the upper half of an ellipse around y 56, so a normal cap peaks at y 39. The visor
// is painted over the crown's front and runs past it to x 94, on the side of the face.
void Cap(Canvas& c, Color col, Color visor, bool tall = false) {
    const Shape crown = Shape::Polygon(Arc({58, 56}, {23, tall ? 20.0f : 17.0f}, 180, 360, 18));
    Part(c, crown, col);
    Part(c, Poly({{62, 52}, {92, 54}, {94, 59}, {62, 59}}), visor, 2.5f);
    Highlight(c, crown, 0.35f, 0.18f);
}

// The crown rises crownH above y 52, and its box runs 4 px lower so the brim overlaps it. brimW is
// half the width of the brim: 34 spans x 25 to x 93. The hat band is fixed at y 44, so crownH must
// be above 8 for the band to lie wholly on the crown; the rows use 12 to 16.
void BrimHat(Canvas& c, Color col, float crownH, float brimW, bool dent) {
    const Color dark = Shade(col, -0.2f);
    const Shape crown = Box(38, 52 - crownH, 42, crownH + 4, 9);
    Part(c, crown, col);
    // The ellipse is centred on the crown's top edge and clipped to the crown, so only its lower
    // half shows, as a notch. Unclipped, it would stand out above the hat.
    if (dent) c.FillClipped(Shape::Ellipse({59, 52 - crownH}, {9, 4}), crown, dark);
    Part(c, Box(59 - brimW, 50, brimW * 2, 7, 3.5f), col, 2.5f);
    Part(c, Box(38, 44, 42, 6, 2), dark, 2);  // band
    Highlight(c, crown, 0.3f, 0.18f);
}

// A full face cover, centred 4 px in front of the skull's centre. Pass false for eyes when the
// caller paints lenses of its own afterwards, as the gas mask and the plague doctor mask do.
void Mask(Canvas& c, Color col, bool eyes) {
    const Shape face = Shape::Ellipse({62, 64}, {19, 22});
    Part(c, face, col);
    if (eyes) {
        c.Fill(Shape::Ellipse({70, 60}, {4, 3}), Palette::Ink());
        c.Fill(Shape::Ellipse({58, 60}, {3, 3}), WithAlpha(Palette::Ink(), 0.7f));
    }
    Highlight(c, face, 0.3f, 0.15f);
}

using Draw = std::function<void(Canvas&)>;

// Builds the table afresh on each call. The lambdas capture by copy because the colours are locals
// that are gone once the table is returned; capturing by reference would leave them dangling. Give
// an Equipment value one row only, since its sprite name is made from that value.
std::vector<std::pair<Equipment, Draw>> HeadGear() {
    using E = Equipment;
    const Color olive = Palette::Olive(), black = Rgb(0x2B2D31), navy = Rgb(0x2E3A57),
                red = Rgb(0xB8322C), brown = Rgb(0x7A5230), grey = Rgb(0x7D8288),
                white = Palette::White(), arctic = Rgb(0xDCE3E8), desert = Palette::Sand(), tan = Rgb(0xC8A878);
    return {
        {E::Hat_Cowboy, [=](Canvas& c) { BrimHat(c, brown, 16, 34, true); }},
        {E::Hat_RiotHelmet, [=](Canvas& c) {
             Helmet(c, black, 8, 3);
             // Fill and outline use the same four points, so edit them as a pair. The partly clear
             // glass lets whatever is drawn behind the visor show through.
             c.Fill(Poly({{70, 50}, {86, 52}, {86, 80}, {70, 78}}), WithAlpha(Palette::Glass(), 0.55f));
             c.Stroke(Poly({{70, 50}, {86, 52}, {86, 80}, {70, 78}}), 2, Palette::Ink());
         }},
        {E::Hat_MilitaryHelmet, [=](Canvas& c) { Strap(c); Helmet(c, olive); }},
        {E::Hat_SunGlasses, [=](Canvas& c) {
             Flat(c, Box(60, 56, 24, 4, 2), black, 1.5f);
             Flat(c, Shape::Ellipse({74, 61}, {7, 5}), Rgb(0x1B1D22), 1.5f);
             c.Fill(Shape::Capsule({70, 59}, {75, 59}, 1.2f), WithAlpha(Palette::White(), 0.5f));
         }},
        {E::Hat_Fedora, [=](Canvas& c) { BrimHat(c, Rgb(0x4B4F5A), 14, 27, true); }},
        {E::Hat_Cap, [=](Canvas& c) { Cap(c, red, Shade(red, -0.2f)); }},
        {E::Hat_HeadsetCap, [=](Canvas& c) {
             Cap(c, olive, Shade(olive, -0.25f));
             Part(c, Shape::Ellipse({47, 66}, {7, 9}), black, 2);
             c.Fill(Shape::Capsule({50, 72}, {72, 80}, 1.8f), black);
             c.Fill(Shape::Circle({73, 80}, 2.6f), black);
         }},
        {E::Hat_VietnamHelmet, [=](Canvas& c) {
             Strap(c);
             Helmet(c, Rgb(0x5E6B34), 6, 2);
             // These strokes are not clipped, so their ends are placed to stay inside the shell:
             // at y 44 the dome spans about x 36 to x 78, and the last stroke starts at x 74.
             for (float x : {40.0f, 52.0f, 64.0f, 74.0f}) c.Fill(Shape::Capsule({x, 44}, {x + 6, 56}, 1.5f), Rgb(0x3D4621));
             Flat(c, Box(72, 52, 8, 10, 2), white, 1.5f);  // card in the band
         }},
        {E::Hat_MotorcycleHelmet, [=](Canvas& c) {
             const Shape shell = Shape::Ellipse({58, 62}, {26, 28});
             Part(c, shell, red);
             // The visor box runs to x 92 while the shell ends at x 84. Clipping trims it to the
             // curve of the helmet, and the white stripe is cut the same way.
             c.FillClipped(Box(62, 54, 30, 16, 4), shell, Rgb(0x22262E));
             c.FillClipped(Box(30, 70, 60, 5), shell, white);
             Highlight(c, shell, 0.35f, 0.22f);
         }},
        {E::Hat_SkullBandana, [=](Canvas& c) {
             const Shape cap = Shape::Polygon(Arc({58, 58}, {23, 18}, 180, 360, 16));
             Part(c, cap, black);
             BandanaBand(c, black, 52);
             Skull(c, 60, 48, 1.6f);
         }},
        {E::Hat_MilitaryHelmetWithSkullBandana, [=](Canvas& c) {
             Strap(c);
             Helmet(c, olive);
             // The band, y 55 to y 64, covers the height of the default rim, y 57 to y 64, and
             // leaves 2 px of it showing at either end. The skull is centred on the band at y
             // 59.5.
             Part(c, Box(29, 55, 58, 9, 3), black, 2);
             Skull(c, 70, 59.5f, 1.0f);
         }},
        {E::Hat_GasMask, [=](Canvas& c) {
             Mask(c, Rgb(0x3C4138), false);
             Flat(c, Shape::Circle({71, 59}, 6), Palette::Glass(), 2);
             Part(c, Shape::Circle({80, 74}, 7), Rgb(0x2A2D28), 2);
             c.Fill(Shape::Circle({80, 74}, 3), Palette::MetalLight());
             c.Fill(Shape::Capsule({40, 52}, {42, 76}, 2.5f), black);
         }},
        {E::Hat_Beret, [=](Canvas& c) {
             Part(c, Shape::Ellipse({54, 46}, {27, 9}), Rgb(0x7B1E2B), 2.5f);
             Part(c, Box(34, 48, 46, 6, 3), black, 2);
             Flat(c, Shape::Circle({72, 47}, 3), Palette::Gold(), 1.2f);
         }},
        {E::Hat_OfficerCap, [=](Canvas& c) {
             Part(c, Poly({{34, 40}, {86, 36}, {80, 50}, {38, 52}}), Rgb(0x5E6B45), 2.5f);
             Part(c, Box(38, 48, 42, 7, 2), black, 2);
             Part(c, Poly({{66, 54}, {88, 55}, {86, 60}, {66, 58}}), black, 2);
             Flat(c, Shape::Circle({72, 45}, 3.2f), Palette::Gold(), 1.2f);
         }},
        {E::Hat_Stahlhelm, [=](Canvas& c) {
             Strap(c);
             // Dome and flared brim are one outline here, so Helmet is not used.
             // Hat_TrenchStahlhelm repeats the same points; a change of shape belongs in both
             // rows.
             const Shape shell = Poly({{32, 62}, {34, 44}, {48, 36}, {66, 36}, {80, 46}, {84, 56}, {88, 68}, {78, 64}, {30, 68}, {22, 74}});
             Part(c, shell, Rgb(0x59604F));
             Highlight(c, shell, 0.4f, 0.18f);
         }},
        {E::Hat_SteelHelmet, [=](Canvas& c) { Strap(c); Helmet(c, grey, 6, 0); }},
        {E::Hat_Pickelhaube, [=](Canvas& c) {
             // The spike goes in before the helmet so that the dome hides its foot: the spike
             // reaches down to y 40 and the dome's crown is at about y 34.
             Part(c, Poly({{54, 16}, {62, 16}, {60, 40}, {56, 40}}), Palette::Brass(), 2);
             Helmet(c, black, 5, 2);
             Flat(c, Shape::Ellipse({72, 50}, {5, 6}), Palette::Brass(), 1.5f);
         }},
        {E::Hat_MK1Helmet, [=](Canvas& c) {
             Strap(c);
             // The wide brim comes first and the bowl is painted over it. The bowl's flat edge at
             // y 58 falls within the brim's height, y 56 to y 62, so no gap opens between them.
             Part(c, Box(18, 56, 80, 6, 3), Rgb(0x6A6F4B), 2.5f);
             Part(c, Shape::Polygon(Arc({58, 58}, {21, 19}, 180, 360, 16)), Rgb(0x6A6F4B));
         }},
        {E::Hat_AdrianHelmet, [=](Canvas& c) {
             Strap(c);
             Helmet(c, Rgb(0x5D6F86), 6, 2);
             // The peak at y 28 stands about 6 px above the dome, whose crown is near y 34 with
             // top 2.
             Part(c, Poly({{40, 42}, {58, 28}, {76, 42}}), Rgb(0x4C5D73), 2);  // the crest
             Flat(c, Shape::Circle({70, 52}, 3), Palette::Brass(), 1);
         }},
        {E::Hat_Sheriff, [=](Canvas& c) {
             BrimHat(c, tan, 16, 32, true);
             // Ten points that alternate between tip and notch make the five-pointed star.
             Flat(c, Poly({{63, 44}, {66, 38}, {69, 44}, {75, 44}, {70, 48}, {72, 53}, {66, 50}, {60, 53}, {62, 48}, {57, 44}}), Palette::Gold(), 1);
         }},
        {E::Hat_Indian, [=](Canvas& c) {
             for (int i = 0; i < 4; ++i) {
                 const float x = 36.0f + i * 6;
                 // Each feather is 6 px further right and 6 px lower than the last, with centres
                 // from (28, 30) to (46, 48); odd ones are white and even ones orange. They come
                 // before the headband so that it covers the parts of them that reach behind it.
                 Part(c, Shape::Ellipse({x - 8, 30.0f + i * 6}, {4, 12}), i % 2 ? white : Rgb(0xD97B2A), 1.5f);
             }
             Part(c, Box(34, 48, 48, 8, 3), red, 2);
             for (float x : {42.0f, 52.0f, 62.0f, 72.0f}) c.Fill(Shape::Circle({x, 52}, 1.8f), Palette::Hazard());
         }},
        {E::Hat_TacticalHelmet, [=](Canvas& c) {
             Helmet(c, Rgb(0x5A5F4A), 6, 1);
             Flat(c, Box(78, 56, 8, 10, 2), black, 1.5f);  // rail
             Goggles(c, 44);
         }},
        {E::Hat_AdvancedTacticalHelmet, [=](Canvas& c) {
             Helmet(c, black, 6, 2);
             Part(c, Box(60, 36, 10, 8, 2), Palette::Gear(), 1.5f);  // mount
             Part(c, Poly({{66, 42}, {84, 46}, {84, 54}, {66, 50}}), Rgb(0x1F3D2A), 2);  // night vision
             c.Fill(Shape::Circle({83, 50}, 2.5f), Rgb(0x7CFF7A));
         }},
        {E::Hat_FootballHelmet, [=](Canvas& c) {
             const Shape shell = Shape::Ellipse({56, 60}, {27, 27});
             Part(c, shell, navy);
             // The stripe starts at y 30, above the shell's top at y 33, and the clip cuts it to
             // the curve.
             c.FillClipped(Box(52, 30, 8, 40), shell, white);
             for (float y : {66.0f, 74.0f}) c.Fill(Shape::Capsule({70, y}, {86, y}, 2), Palette::MetalLight());
             c.Fill(Shape::Capsule({84, 62}, {84, 78}, 2), Palette::MetalLight());
             Highlight(c, shell, 0.3f, 0.2f);
         }},
        {E::Hat_PoliceCap, [=](Canvas& c) {
             Part(c, Poly({{34, 40}, {84, 38}, {80, 50}, {38, 52}}), navy, 2.5f);
             Part(c, Box(38, 48, 42, 7, 2), Rgb(0xE8E8E8), 1.5f);
             c.Fill(Box(38, 50, 42, 3), Rgb(0x222222));
             Part(c, Poly({{66, 54}, {88, 55}, {86, 60}, {66, 58}}), black, 2);
             Flat(c, Shape::Circle({72, 45}, 3.5f), Palette::Brass(), 1.2f);
         }},
        {E::Hat_HelicopterPilotHelmet, [=](Canvas& c) {
             const Shape shell = Shape::Ellipse({58, 60}, {27, 27});
             Part(c, shell, Rgb(0x6C7A4E));
             Part(c, Poly({{64, 44}, {88, 50}, {88, 64}, {64, 58}}), WithAlpha(Rgb(0x2F3D4F), 0.9f), 2);
             c.Fill(Shape::Capsule({72, 80}, {84, 76}, 2), black);  // boom mic
             Highlight(c, shell, 0.3f, 0.2f);
         }},
        {E::Hat_TankCrewHelmet, [=](Canvas& c) {
             const Shape cap = Shape::Ellipse({56, 58}, {25, 24});
             Part(c, cap, Rgb(0x3A3328));
             // Three padded ridges, each taller than the cap above them, so the clip gives them
             // rounded upper ends that follow its outline.
             for (float x : {44.0f, 56.0f, 68.0f}) c.FillClipped(Box(x, 30, 5, 30, 2), cap, Rgb(0x2A251C));
             Part(c, Shape::Ellipse({44, 70}, {7, 8}), Rgb(0x2A251C), 2);
             Goggles(c, 44, Rgb(0x5B4A34));
         }},
        {E::Hat_FireFighterHelmet, [=](Canvas& c) {
             Part(c, Poly({{24, 64}, {30, 48}, {44, 36}, {70, 36}, {84, 48}, {88, 60}, {100, 66}, {22, 70}}), Rgb(0xE0A21E));
             Part(c, Poly({{50, 40}, {64, 40}, {64, 50}, {50, 50}}), Palette::Brass(), 1.5f);
         }},
        {E::Hat_EngineerHelmet, [=](Canvas& c) {
             Part(c, Box(24, 56, 72, 6, 3), Palette::Hazard(), 2.5f);
             const Shape shell = Shape::Polygon(Arc({58, 58}, {24, 22}, 180, 360, 18));
             Part(c, shell, Palette::Hazard());
             // The ridge overshoots the shell at both ends, by 6 px above and 2 px below its flat
             // edge at y 58. The clip trims both.
             c.FillClipped(Box(55, 30, 6, 30), shell, Shade(Palette::Hazard(), -0.15f));
             Highlight(c, shell, 0.4f, 0.25f);
         }},
        {E::Hat_HockeyMask, [=](Canvas& c) {
             Mask(c, Rgb(0xEDE6D6), true);
             // Two rows of three breathing holes.
             for (float y : {72.0f, 78.0f}) for (float x : {62.0f, 68.0f, 74.0f}) c.Fill(Shape::Circle({x, y}, 1.3f), Palette::Ink());
             c.Fill(Poly({{60, 52}, {64, 50}, {66, 56}}), red);
         }},
        {E::Hat_FaceMask, [=](Canvas& c) {
             const Shape cloth = Poly({{44, 64}, {80, 62}, {84, 72}, {76, 86}, {50, 86}, {44, 76}});
             Part(c, cloth, black);
             c.Fill(Shape::Capsule({44, 66}, {30, 62}, 2), black);
         }},
        {E::Hat_DesertHelmetWithBandana, [=](Canvas& c) {
             Strap(c);
             Helmet(c, desert);
             // The cloth starts at about y 64, where the helmet's rim ends, and covers the lower
             // face down to y 86.
             const Shape cloth = Poly({{48, 66}, {80, 64}, {84, 74}, {76, 86}, {50, 84}});
             Part(c, cloth, Rgb(0xB89A66));
             Goggles(c, 46);
         }},
        {E::Hat_ParatrooperHelmet, [=](Canvas& c) {
             // Two straps that meet near the chin take the place of the single one from Strap.
             // They are painted before Helmet, whose rim hides their upper ends at y 62.
             c.Fill(Shape::Capsule({46, 62}, {52, 86}, 2.5f), Palette::Gear());
             c.Fill(Shape::Capsule({66, 62}, {56, 86}, 2.5f), Palette::Gear());
             Helmet(c, Rgb(0x56613A), 6, 1);
             Part(c, Shape::Ellipse({62, 46}, {12, 5}), Rgb(0x4A5530), 1.5f);  // netting
         }},
        {E::Hat_SWATHelmet, [=](Canvas& c) {
             Helmet(c, black, 7, 2);
             Flat(c, Box(38, 46, 22, 8, 2), Rgb(0x2E3F66), 1.2f);
             c.Fill(Box(40, 48, 18, 4, 1), white);
             const Shape cloth = Poly({{46, 66}, {80, 64}, {84, 74}, {78, 86}, {48, 86}});
             Part(c, cloth, Rgb(0x222428));
         }},
        {E::Hat_TacticalAssaultHelmet, [=](Canvas& c) {
             Helmet(c, Rgb(0x7A6E52), 6, 2);
             Flat(c, Box(36, 50, 10, 12, 2), Palette::Gear(), 1.5f);
             Part(c, Poly({{62, 50}, {88, 52}, {88, 62}, {62, 60}}), WithAlpha(Rgb(0x3F5A4A), 0.9f), 2);
         }},
        {E::Hat_BlackKepi, [=](Canvas& c) {
             Part(c, Poly({{38, 34}, {78, 32}, {78, 54}, {38, 54}}), black, 2.5f);
             Part(c, Box(38, 48, 42, 6, 2), red, 1.5f);
             Part(c, Poly({{66, 54}, {90, 56}, {88, 60}, {66, 58}}), black, 2);
         }},
        {E::Hat_CustodianHelmet, [=](Canvas& c) {
             Part(c, Shape::Ellipse({58, 46}, {22, 12}), navy, 2.5f);
             Part(c, Box(36, 46, 44, 10, 4), navy, 2.5f);
             Flat(c, Shape::Ellipse({60, 36}, {6, 4}), Palette::MetalLight(), 1.5f);
             Flat(c, Box(64, 44, 8, 9, 2), Palette::MetalLight(), 1.2f);
         }},
        {E::Hat_FittedCap, [=](Canvas& c) {
             Cap(c, Rgb(0x2C7A4B), Rgb(0x1E5A36));
             Flat(c, Shape::Circle({56, 46}, 4), white, 1.2f);
         }},
        {E::Hat_GarrisonCap, [=](Canvas& c) {
             Part(c, Poly({{34, 54}, {40, 42}, {82, 46}, {80, 56}}), olive, 2.5f);
             c.Fill(Shape::Capsule({42, 46}, {78, 48}, 1.5f), Shade(olive, -0.25f));
         }},
        {E::Hat_FishermanBeanieHat, [=](Canvas& c) {
             const Shape knit = Shape::Polygon(Arc({58, 58}, {24, 24}, 180, 360, 18));
             Part(c, knit, Rgb(0x8A2F2A));
             Part(c, Box(33, 50, 50, 10, 4), Shade(Rgb(0x8A2F2A), -0.15f), 2);
             // The ribs stop at y 50, where the cuff begins, and are clipped to the knit so that
             // the outer ones follow its curve.
             for (float x : {40.0f, 48.0f, 56.0f, 64.0f, 72.0f}) c.FillClipped(Box(x, 34, 2, 16), knit, WithAlpha(Palette::Ink(), 0.2f));
         }},
        {E::Hat_PilotCap, [=](Canvas& c) {
             const Shape cap = Shape::Ellipse({56, 58}, {25, 24});
             Part(c, cap, Rgb(0x6E4B2E));
             Part(c, Shape::Ellipse({42, 72}, {8, 12}), Rgb(0x5A3C24), 2);
             Goggles(c, 40, Rgb(0x5A3C24));
         }},
        {E::Hat_MilitaryBoonieHat, [=](Canvas& c) {
             Part(c, Box(28, 50, 62, 7, 3.5f), Rgb(0x6E7447), 2.5f);
             const Shape crown = Box(40, 38, 38, 16, 7);
             Part(c, crown, Rgb(0x6E7447));
             for (float x : {44.0f, 56.0f, 68.0f}) c.FillClipped(Shape::Ellipse({x, 46}, {5, 3}), crown, Rgb(0x4E5230));
         }},
        {E::Hat_Ushanka, [=](Canvas& c) {
             Part(c, Shape::Ellipse({42, 70}, {10, 14}), Rgb(0x6B5440), 2.5f);
             const Shape fur = Box(32, 34, 52, 26, 10);
             Part(c, fur, Rgb(0x7A6048));
             Part(c, Box(32, 50, 52, 10, 5), Rgb(0x8E7358), 2);
             Flat(c, Shape::Circle({72, 44}, 3), red, 1.2f);
         }},
        {E::Hat_TrenchAdrianHelmet, [=](Canvas& c) {
             Strap(c);
             Helmet(c, Rgb(0x6D6A55), 6, 2);
             Part(c, Poly({{40, 42}, {58, 28}, {76, 42}}), Rgb(0x5C5946), 2);
             // Helmet keeps its shell to itself, so a dome is built again here to clip the patch.
             // It stands for the shell at top 2, which has its centre at y 61.4 and a height of
             // 27.
             c.FillClipped(Shape::Ellipse({48, 50}, {8, 4}), Dome(57, 62, 28, 27), WithAlpha(Rgb(0x4A3A26), 0.6f));
         }},
        {E::Hat_TrenchStahlhelm, [=](Canvas& c) {
             Strap(c);
             const Shape shell = Poly({{32, 62}, {34, 44}, {48, 36}, {66, 36}, {80, 46}, {84, 56}, {88, 68}, {78, 64}, {30, 68}, {22, 74}});
             Part(c, shell, Rgb(0x6B6550));
             // Brown patches, clipped to the shell so that none spills past the outline.
             for (Vector2 p : {Vector2{44, 50}, Vector2{62, 44}, Vector2{74, 56}}) c.FillClipped(Shape::Ellipse(p, {6, 3}), shell, WithAlpha(Rgb(0x3F3424), 0.6f));
         }},
        {E::Hat_ArcticMilitaryHelmet, [=](Canvas& c) {
             Strap(c);
             Helmet(c, arctic);
             // This dome equals the shell that Helmet paints when top is 0. Give the helmet
             // another top and these numbers have to follow.
             c.FillClipped(Shape::Ellipse({46, 48}, {8, 5}), Dome(57, 62, 28, 25), Rgb(0xB0BAC2));
             Goggles(c, 44, Rgb(0xA8B2BA));
         }},
        {E::Hat_PlagueDoctorMask, [=](Canvas& c) {
             Mask(c, Rgb(0x2E2A26), false);
             Part(c, Poly({{74, 62}, {104, 78}, {74, 76}}), Rgb(0x3A342E), 2.5f);
             Flat(c, Shape::Circle({70, 60}, 5), Rgb(0xC8A040), 2);
             c.Fill(Shape::Circle({70, 60}, 3), Palette::Glass());
             // The hat is painted last so that its brim, y 50 to y 57, lies over the upper part of
             // the mask, which reaches up to y 42.
             BrimHat(c, black, 12, 26, false);
         }},
        {E::Hat_TitaniumHelmet, [=](Canvas& c) {
             const Shape shell = Shape::Ellipse({58, 60}, {27, 28});
             Part(c, shell, Rgb(0xA9B4BE));
             c.FillClipped(Poly({{64, 50}, {90, 52}, {90, 72}, {64, 68}}), shell, Rgb(0x2B3540));
             // A thin lit line across the visor. Like the visor it runs past the shell on the
             // right and is clipped back to the edge.
             c.FillClipped(Box(66, 56, 24, 3), shell, Rgb(0x58D0FF));
             Highlight(c, shell, 0.35f, 0.3f);
         }},
    };
}

// The bag's top is fixed at y 44 and h sets how far it hangs, so 64 ends at y 108. The bag spans x
// 22 to x 66 and so overlaps the back, at x 60, by 6 px. rollCol is read only when roll is true,
// which is why rows without a roll pass an empty colour.
void Pack(Canvas& c, Color col, float h, bool roll, Color rollCol) {
    const Shape bag = Box(22, 44, 44, h, 9);
    Part(c, bag, col);
    // The pocket runs from y 58 to 10 px above the bag's bottom. Its height is h - 24, so h has to
    // stay well above 24; the rows use 54 to 64.
    Part(c, Box(18, 58, 10, h - 24, 4), Shade(col, -0.12f), 2);  // side pocket
    Part(c, Box(26, 40, 36, 12, 5), Shade(col, 0.08f), 2);        // flap
    if (roll) Part(c, Shape::Capsule({22, 36}, {62, 36}, 11), rollCol, 2.5f);
    c.Fill(Shape::Capsule({60, 48}, {64, 44 + h}, 2), Palette::Gear());  // strap
    Highlight(c, bag, 0.3f, 0.14f);
}

// Works like HeadGear, with the same capture by copy, but its coordinates are in the torso frame:
// smaller x is further behind the back, and x 60 to x 124 lies across the body.
std::vector<std::pair<Equipment, Draw>> BackGear() {
    using E = Equipment;
    const Color olive = Palette::Olive();
    return {
        {E::Back_WinchesterRifle, [=](Canvas& c) {
             Part(c, Poly({{8, 122}, {16, 112}, {40, 100}, {44, 110}, {20, 128}}), Palette::Wood(), 2.5f);
             Part(c, Poly({{40, 102}, {120, 22}, {126, 28}, {46, 108}}), Palette::Metal(), 2);
             c.Fill(Shape::Capsule({60, 78}, {100, 44}, 2), Palette::Gear());
         }},
        {E::Back_BallisticShield, [=](Canvas& c) {
             const Shape shield = Box(20, 28, 46, 100, 8);
             Part(c, shield, Rgb(0x2B2E34));
             // The window and the white stripe are clipped to the shield so that they cannot cover
             // its rounded edge. The stripe is as wide as the shield itself.
             c.FillClipped(Box(26, 40, 34, 16, 3), shield, WithAlpha(Palette::Glass(), 0.7f));
             c.FillClipped(Box(20, 80, 46, 8), shield, Palette::White());
             Highlight(c, shield, 0.25f, 0.12f);
         }},
        {E::Back_MilitaryBackpack, [=](Canvas& c) { Pack(c, olive, 64, true, Rgb(0x59633A)); }},
        {E::Back_GrenadeBelt, [=](Canvas& c) {
             c.Fill(Shape::Capsule({60, 28}, {122, 104}, 5), Palette::Gear());
             for (int i = 0; i < 4; ++i) {
                 // The step of 14 across and 17 down follows the slope of the belt, 62 across and
                 // 76 down, so the four grenades stay on it from (70, 40) to (112, 91).
                 const Vector2 p{70.0f + i * 14, 40.0f + i * 17};
                 Part(c, Shape::Ellipse(p, {6, 7}), Rgb(0x4E5A2E), 2);
                 c.Fill(Box(p.x - 2, p.y - 10, 4, 4), Palette::MetalLight());
             }
         }},
        {E::Back_RadioPack, [=](Canvas& c) {
             Part(c, Box(20, 44, 44, 64, 6), Rgb(0x55603A));
             Flat(c, Box(26, 52, 20, 10, 2), Palette::Ink(), 1.5f);
             c.Fill(Shape::Circle({32, 74}, 3), Palette::Danger());
             // The antenna reaches y 0, the top edge of the canvas, so a longer one would be cut
             // off.
             c.Fill(Shape::Capsule({30, 44}, {18, 0}, 1.5f), Palette::Ink());
             c.Fill(Shape::Circle({18, 2}, 2.5f), Palette::Ink());
         }},
        {E::Back_FlamethrowerCanister, [=](Canvas& c) {
             for (float x : {22.0f, 42.0f}) {
                 // The last argument of Capsule is its full width: at x 22 the tank spans x 22 to
                 // x 40, and the second one starts at x 42, which leaves a 2 px gap.
                 const Shape tank = Shape::Capsule({x + 9, 46}, {x + 9, 110}, 18);
                 Part(c, tank, Rgb(0x8A2E22));
                 Highlight(c, tank, 0.3f, 0.2f);
             }
             Part(c, Shape::Circle({40, 40}, 7), Palette::Metal(), 2);
             c.Fill(Shape::Capsule({40, 112}, {70, 126}, 3), Palette::Ink());
         }},
        {E::Back_OldMilitaryBackpack, [=](Canvas& c) { Pack(c, Rgb(0x8A7A52), 56, true, Rgb(0x5A5F6A)); }},
        {E::Back_WW1MilitaryBackpack, [=](Canvas& c) {
             Pack(c, Rgb(0x7C7450), 60, false, {});
             Part(c, Shape::Capsule({14, 100}, {60, 100}, 8), Rgb(0x6C5A3C), 2);  // blanket roll
             Part(c, Box(28, 26, 12, 22, 3), Palette::Metal(), 2);                 // shovel
         }},
        {E::Back_Whip, [=](Canvas& c) {
             Part(c, Box(54, 92, 10, 24, 4), Palette::Wood(), 2);
             // The two coils are 4 px apart in radius and the stroke is 4 px wide, so they lie
             // edge to edge like wound leather.
             for (float r : {14.0f, 10.0f}) c.Stroke(Shape::Ellipse({58, 86}, {r + 4, r}), 4, Rgb(0x5A3A22));
         }},
        {E::Back_TacticalBackpack, [=](Canvas& c) {
             Pack(c, Rgb(0x3A3D42), 62, false, {});
             for (float y : {62.0f, 74.0f, 86.0f}) c.Fill(Box(24, y, 40, 3), Rgb(0x2A2C30));
         }},
        {E::Back_DesertBackpack, [=](Canvas& c) { Pack(c, Palette::Sand(), 62, true, Rgb(0xA88C5A)); }},
        {E::Back_ParatrooperBackpack, [=](Canvas& c) {
             Part(c, Box(16, 34, 50, 56, 10), Rgb(0x5E6A3E));
             Part(c, Box(22, 90, 40, 26, 6), Rgb(0x4E5834), 2);
             c.Fill(Shape::Capsule({60, 40}, {64, 110}, 2.5f), Palette::Gear());
         }},
        {E::Back_TrenchWarfareBackpack, [=](Canvas& c) {
             Pack(c, Rgb(0x6F6446), 54, true, Rgb(0x4E4436));
             Part(c, Shape::Ellipse({24, 108}, {8, 12}), Palette::Metal(), 2);  // canteen
         }},
        {E::Back_ArcticMilitaryBackpack, [=](Canvas& c) { Pack(c, Rgb(0xD6DEE4), 64, true, Rgb(0x9AA6B0)); }},
    };
}

// Drawn in the torso frame over the chest at x 124, with the cord running back across the body. It
// has no table row; Generate registers it by itself.
void Radio(Canvas& c) {
    Part(c, Box(118, 50, 18, 26, 4), Rgb(0x2F3328), 2.5f);
    c.Fill(Box(121, 54, 12, 6, 1), Rgb(0x7CC46A));
    c.Fill(Shape::Capsule({132, 50}, {136, 30}, 1.6f), Palette::Ink());
    c.Fill(Shape::Capsule({118, 70}, {100, 60}, 2), Palette::Ink());
}

// Six loose pieces painted in one job. Each has its own block, so every canvas is local to its
// piece, and each pivot is at or near the canvas centre so that a piece turns about its middle.
// The head alone uses the head scale; the rest use the body scale.
void Gore() {
    const Color flesh = Rgb(0xB0443A), bone = Rgb(0xEDE3CF), meat = Palette::Blood();
    {
        Canvas c(36, 72);
        const Shape arm = Shape::Capsule({18, 16}, {18, 54}, 24);
        Part(c, arm, flesh);
        c.Fill(Shape::Ellipse({18, 12}, {9, 6}), meat);
        c.Fill(Shape::Circle({18, 12}, 3.5f), bone);
        c.FillClipped(Shape::Ellipse({22, 40}, {6, 10}), arm, WithAlpha(meat, 0.6f));
        Register("Gore/Arm", c, {18, 36}, BodyPixelsPerUnit);
    }
    {
        Canvas c(48, 88);
        const Shape leg = Shape::Capsule({24, 18}, {24, 70}, 32);
        Part(c, leg, flesh);
        c.Fill(Shape::Ellipse({24, 14}, {12, 7}), meat);
        c.Fill(Shape::Circle({24, 14}, 4.5f), bone);
        Register("Gore/Leg", c, {24, 44}, BodyPixelsPerUnit);
    }
    {
        Canvas c(60, 60);
        const Shape head = Shape::Ellipse({30, 28}, {20, 22});
        Part(c, head, Rgb(0xD9A07A));
        // The hair ellipse is larger than the top of the head and is clipped to it, which leaves a
        // cap of hair with the skull's outline.
        c.FillClipped(Shape::Ellipse({24, 12}, {22, 11}), head, Rgb(0x4A3526));
        c.Fill(Shape::Ellipse({40, 26}, {2.5f, 3.2f}), Palette::Ink());
        c.Fill(Shape::Ellipse({30, 50}, {14, 6}), meat);
        Register("Gore/Head", c, {30, 30}, kHeadPpu);
    }
    {
        Canvas c(30, 20);
        c.Fill(Shape::Ellipse({15, 10}, {13, 8}), meat);
        c.Fill(Shape::Ellipse({15, 9}, {6, 4}), bone);
        Register("Gore/Stump", c, {15, 10}, BodyPixelsPerUnit);
    }
    {
        Canvas c(64, 64);
        c.Fill(Shape::Circle({32, 32}, 18), WithAlpha(meat, 0.95f));
        for (int i = 0; i < 8; ++i) {
            // 0.785 is about an eighth of a full turn in radians, so eight drops go once round.
            // Their radii repeat as 5, 4, 3, and at 22 px from the centre the large ones touch the
            // 18 px blob while the smallest stay 1 px clear of it.
            const float a = i * 0.785f;
            c.Fill(Shape::Circle({32 + std::cos(a) * 22, 32 + std::sin(a) * 22}, 5.0f - (i % 3)), meat);
        }
        Register("Gore/Splatter", c, {32, 32}, BodyPixelsPerUnit);
    }
    {
        Canvas c(16, 16);
        c.Fill(Shape::Circle({8, 8}, 6), Shade(meat, 0.1f));
        Register("Gore/Drop", c, {8, 8}, BodyPixelsPerUnit);
    }
}

void Crosshair() {
    Canvas c(64, 64);
    const Color ring = WithAlpha(Palette::White(), 0.95f), dark = WithAlpha(Palette::Ink(), 0.7f);
    // The dark ring is 6 px wide and the light one over it 3 px, which leaves a dark edge of 1.5
    // px on both sides and keeps the ring visible against bright scenery.
    c.Stroke(Shape::Circle({32, 32}, 15), 6, dark);
    c.Stroke(Shape::Circle({32, 32}, 15), 3, ring);
    // Each point is where a tick starts: its top end for the two upright ones, its left end for
    // the two level ones. An x of 32 marks the upright ones, and the comparison is exact because
    // the values are whole literals.
    for (Vector2 a : {Vector2{32, 4}, Vector2{32, 44}, Vector2{4, 32}, Vector2{44, 32}}) {
        const bool vertical = a.x == 32;
        const Shape tick = vertical ? Box(a.x - 2.5f, a.y, 5, 16, 2) : Box(a.x, a.y - 2.5f, 16, 5, 2);
        c.Fill(tick, dark);
        // The light tick is 1 px shorter at each end than the dark one under it, 14 px against 16,
        // so the dark shape remains as an outline.
        c.Fill(vertical ? Box(a.x - 1.2f, a.y + 1, 2.4f, 14, 1) : Box(a.x + 1, a.y - 1.2f, 14, 2.4f, 1), ring);
    }
    c.Fill(Shape::Circle({32, 32}, 3), Palette::Danger());
    Register("Hud/Crosshair", c, {32, 32}, 110);
}

// A white rim that fades to nothing well before the middle: the screen's
// flashes (hurt, healed, repaired) tint it and stretch it over the whole
// screen, so the fight in the middle stays readable. The alpha starts below
// zero at the centre and climbs to full at the edges; the canvas clamps it,
// so the middle three fifths stay clear.
void Vignette() {
    Canvas c(128, 128);
    // Alpha goes from -1.5 to 1, a span of 2.5, and crosses zero at 1.5 / 2.5 = 0.6 of the radius,
    // about 40 of the 66 px. Both ends are white, so only the alpha changes along the way and a
    // tint colours the rim evenly.
    const Color edge{1, 1, 1, 1}, middle{1, 1, 1, -1.5f};
    c.Fill(Shape::Rect(0, 0, 128, 128), Engine::Gfx::Paint::Radial({64, 64}, 66, middle, edge));
    Register("Hud/Vignette", c, {64, 64}, 100);
}

}  // namespace

// The one place where gear names are put together. Generate registers through it, so a lookup that
// also calls it gets the same key.
std::string CosmeticArt::SpriteName(Equipment gear) { return "Cosmetic/" + std::string(Engine::EnumName(gear)); }

void CosmeticArt::Generate() {
    for (auto& [gear, draw] : HeadGear()) {
        // The task takes its own copies of gear and draw, because the table is a temporary that is
        // destroyed when the loop ends and a task may outlive it. The captures are written out as
        // copies because plain capture of structured bindings is not allowed before C++20.
        Job([gear = gear, draw = draw] {
            Canvas c(kHeadW, kHeadH);
            draw(c);
            Register(SpriteName(gear), c, kHeadPivot, kHeadPpu);
        });
    }
    for (auto& [gear, draw] : BackGear()) {
        // Same steps as for the head gear, with the torso's canvas, pivot and scale. A row placed
        // in the wrong table would be drawn in the wrong frame and sit out of place.
        Job([gear = gear, draw = draw] {
            Canvas c(kBodyW, kBodyH);
            draw(c);
            Register(SpriteName(gear), c, kBodyPivot, BodyPixelsPerUnit);
        });
    }
    Job([] {
        Canvas radio(kBodyW, kBodyH);
        Radio(radio);
        Register(SpriteName(Equipment::Chest_Radio), radio, kBodyPivot, BodyPixelsPerUnit);
    });
    Job(Gore);
    Job(Crosshair);
    Job(Vignette);
}

}  // namespace Tarvex::Art
