/*
 * Paints soldiers and zombies as separate body parts, each on its own canvas and registered with a
 * pivot. SoldierArt::Generate fills one Look per kind of body and queues jobs; Body then runs the
 * part functions with that Look and a name prefix. The zombie flag in the Look switches most parts
 * between cloth and gear on one side and torn rags, bare skin and stains on the other. The name
 * functions build the same prefixes that the jobs register under, so the two must change together.
 */
#include "app/art/SoldierArt.h"

#include "app/art/ArtKit.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {
constexpr float kPpu = BodyPixelsPerUnit;
// Heads are drawn a little larger than life: it reads better at a distance.
constexpr float kHeadPpu = BodyPixelsPerUnit * 0.75f;

// Filled by position in Generate. The eight colours have one type, so swapping two still compiles
// and merely paints the wrong parts.
struct Look {
    Color skin, skinShade, shirt, shirtDark, trousers, helmet, glove, boot;
    bool zombie = false;
};

void Head(const std::string& name, const Look& k) {
    Canvas c(80, 84);
    // Neck, then the head over it.
    Part(c, Box(29, 56, 18, 24, 5), k.skinShade, 2.5f);
    // The clip shape for hair and stains as well as the face: the hair ellipse reaches out to x =
    // 6, well beyond the skull's edge at 17, and is trimmed to its curve.
    const Shape head = Shape::Ellipse({38, 40}, {21, 24});
    Part(c, head, k.skin);
    // Ear, nose, brow, eye, mouth: a right-facing profile.
    Flat(c, Shape::Ellipse({27, 42}, {5, 7}), k.skinShade, 2);
    Flat(c, Poly({{55, 34}, {63, 45}, {55, 47}}), k.skin, 2);
    if (k.zombie) {
        c.Fill(Shape::Ellipse({48, 36}, {5.5f, 5}), Palette::Ink());
        c.Fill(Shape::Circle({49, 36}, 2.6f), Rgb(0xF5E663));
        c.Fill(Shape::Capsule({42, 52}, {56, 51}, 5), Palette::Ink());
        // Teeth hang from 49.5 to 53, inside the dark mouth painted just before; drawn earlier
        // they would vanish under it.
        for (float x : {45.0f, 49.0f, 53.0f}) c.Fill(Poly({{x, 49.5f}, {x + 3, 49.5f}, {x + 1.5f, 53}}), Palette::White());
        c.FillClipped(Shape::Ellipse({30, 22}, {20, 10}), head, Rgb(0x4B5B3A));
        c.FillClipped(Shape::Circle({34, 56}, 6), head, WithAlpha(Palette::Blood(), 0.85f));
        c.Fill(Shape::Capsule({41, 27}, {52, 31}, 2.5f), Shade(k.skin, -0.55f));
    } else {
        c.FillClipped(Shape::Ellipse({30, 20}, {24, 12}), head, Rgb(0x4A3526));
        c.Fill(Shape::Ellipse({49, 36}, {2.6f, 3.4f}), Palette::Ink());
        c.Fill(Shape::Capsule({44, 29}, {53, 29}, 2.5f), Rgb(0x4A3526));
        c.Fill(Shape::Capsule({47, 51}, {53, 50}, 2), Shade(k.skin, -0.45f));
    }
    Highlight(c, head, 0.3f, 0.16f);
    // Fewer pixels per unit mean a larger picture: at 0.75 of the body scale a head comes out
    // about 1.33 times as big as it would beside the other parts.
    Register(name, c, {37, 72}, kHeadPpu);
}

// Canvas size, pivot and scale match Head's, so both pictures line up when placed at the same
// point. Change them in both functions.
void Helmet(const std::string& name, UnitTeam team) {
    const TeamColors t = ColorsOf(team);
    Canvas c(80, 84);
    // With y downwards, 180 to 360 degrees is the upper half of the ellipse; the polygon closes it
    // with a straight edge at y = 37.
    std::vector<Vector2> dome = Arc({37, 37}, {28, 24}, 180, 360, 20);
    const Shape shell = Shape::Polygon(dome);
    c.Fill(Shape::Capsule({31, 38}, {35, 62}, 3), Palette::Gear());  // chin strap
    Part(c, shell, t.helmet);
    if (team == UnitTeam::Enemy) {
        Part(c, Box(7, 32, 62, 8, 4), Shade(t.helmet, -0.1f), 2.5f);
        c.FillClipped(Box(30, 10, 10, 28), shell, WithAlpha(Shade(t.helmet, 0.25f), 0.6f));
    } else {
        Part(c, Box(5, 33, 64, 7, 3.5f), Shade(t.helmet, -0.1f), 2.5f);
        // Goggles on the band.
        Flat(c, Box(38, 22, 24, 10, 4), Palette::Gear(), 2);
        c.Fill(Box(49, 24, 10, 6, 3), Palette::Glass());
    }
    Highlight(c, shell, 0.4f, 0.2f);
    Register(name, c, {37, 72}, kHeadPpu);
}

// The team matters only for soldiers; the zombie branch takes its colours from the Look and fixed
// values.
void Torso(const std::string& name, const Look& k, UnitTeam team) {
    Canvas c(104, 132);
    const Shape body = Box(20, 10, 64, 118, 18);
    Part(c, body, k.shirt);
    if (k.zombie) {
        // Torn shirt over green skin, with stains.
        c.FillClipped(Poly({{20, 96}, {36, 110}, {48, 96}, {62, 114}, {84, 98}, {84, 130}, {20, 130}}), body, k.skin);
        c.FillClipped(Shape::Ellipse({64, 52}, {12, 15}), body, WithAlpha(Palette::Blood(), 0.8f));
        c.FillClipped(Shape::Ellipse({38, 80}, {8, 6}), body, WithAlpha(Palette::Blood(), 0.6f));
        c.Fill(Shape::Capsule({30, 34}, {46, 44}, 2.5f), Shade(k.shirt, -0.35f));
        Part(c, Box(20, 112, 64, 10, 4), Rgb(0x4B3A2A), 2.5f);
    } else {
        // Vest, pouches and patch take the team's colours rather than the Look's, which is what
        // lets a neutral uniform keep its team's hue.
        const TeamColors t = ColorsOf(team);
        const Color vestColor = Mix(t.uniformDark, Palette::Gear(), 0.45f);
        const Color pouch = Mix(t.uniformDark, Palette::Gear(), 0.6f);
        // Vest with pouches, collar, belt.
        const Shape vest = Box(23, 30, 58, 74, 12);
        Part(c, vest, vestColor, 2.5f);
        for (float y : {56.0f, 76.0f}) Part(c, Box(62, y, 18, 17, 3), pouch, 2);
        Part(c, Box(28, 60, 16, 16, 3), pouch, 2);
        c.Fill(Shape::Capsule({48, 32}, {48, 100}, 3), WithAlpha(Palette::Ink(), 0.22f));
        Part(c, Box(40, 4, 30, 14, 6), Shade(k.shirt, -0.15f), 2.5f);
        // Starts at y = 104, where the vest ends, and comes after it so the belt overlaps the
        // vest's lower outline.
        Part(c, Box(20, 104, 64, 11, 4), Palette::Gear(), 2.5f);
        Flat(c, Box(66, 105, 10, 9, 2), Palette::Brass(), 1.5f);
        // Shoulder patch in the team's flag colour.
        Flat(c, Box(44, 18, 16, 9, 2), t.flag, 1.5f);
    }
    Highlight(c, body, 0.25f, 0.14f);
    Register(name, c, {52, 124}, kPpu);
}

void UpperArm(const std::string& name, const Look& k) {
    Canvas c(40, 72);
    // The last number is the full width: 27 around x = 20 fits the canvas of 40. The pivot at y =
    // 14 lies within the rounded upper end, so a turned arm still shows a round shoulder.
    const Shape arm = Shape::Capsule({20, 16}, {20, 56}, 27);
    Part(c, arm, k.shirt);
    if (k.zombie) {
        c.FillClipped(Poly({{4, 40}, {12, 46}, {20, 38}, {28, 48}, {36, 40}, {36, 72}, {4, 72}}), arm, k.skin);
    } else {
        c.FillClipped(Box(4, 28, 32, 4), arm, WithAlpha(Shade(k.shirt, -0.4f), 0.5f));
    }
    Highlight(c, arm, 0.3f, 0.12f);
    Register(name, c, {20, 14}, kPpu);
}

void LowerArm(const std::string& name, const Look& k) {
    Canvas c(36, 66);
    const Shape arm = Shape::Capsule({18, 12}, {18, 50}, 23);
    // Zombies have a bare forearm with no cuff, so it continues the skin below the torn sleeve of
    // UpperArm.
    if (k.zombie) {
        Part(c, arm, k.skin);
        c.FillClipped(Shape::Ellipse({22, 34}, {5, 8}), arm, WithAlpha(Palette::Blood(), 0.7f));
    } else {
        Part(c, arm, k.shirt);
        Part(c, Box(5, 42, 26, 11, 4), k.shirtDark, 2.5f);
    }
    Register(name, c, {18, 10}, kPpu);
}

void Hand(const std::string& name, const Look& k) {
    Canvas c(32, 34);
    // Before the palm, which then covers the thumb's root.
    Part(c, Shape::Capsule({22, 12}, {26, 21}, 9), k.glove, 2);  // thumb
    Part(c, Shape::Ellipse({15, 17}, {11, 12}), k.glove, 2.5f);
    if (k.zombie)
        for (float x : {9.0f, 14.0f, 19.0f}) c.Fill(Poly({{x, 26}, {x + 3, 26}, {x + 1, 32}}), Rgb(0xE8E0C8));
    Register(name, c, {16, 6}, kPpu);
}

void UpperLeg(const std::string& name, const Look& k) {
    Canvas c(48, 96);
    const Shape leg = Shape::Capsule({24, 20}, {24, 80}, 38);
    Part(c, leg, k.trousers);
    if (k.zombie) {
        c.FillClipped(Shape::Ellipse({30, 60}, {6, 9}), leg, k.skin);
    } else {
        Part(c, Box(26, 38, 14, 18, 3), Shade(k.trousers, -0.1f), 2);
    }
    Highlight(c, leg, 0.2f, 0.1f);
    Register(name, c, {24, 12}, kPpu);
}

void LowerLeg(const std::string& name, const Look& k) {
    Canvas c(44, 92);
    const Shape leg = Shape::Capsule({22, 16}, {22, 76}, 32);
    Part(c, leg, k.trousers);
    if (k.zombie) {
        // Skin below a ragged trouser edge, clipped to the leg's rounded end because the polygon
        // fills the canvas down to 92.
        c.FillClipped(Poly({{6, 60}, {14, 68}, {22, 58}, {30, 70}, {38, 60}, {38, 92}, {6, 92}}), leg, k.skin);
    } else {
        Part(c, Shape::Ellipse({27, 18}, {12, 11}), Palette::Gear(), 2.5f);  // knee pad
    }
    Register(name, c, {22, 8}, kPpu);
}

void Boot(const std::string& name, const Look& k) {
    Canvas c(60, 36);
    Part(c, Poly({{10, 4}, {32, 4}, {34, 15}, {50, 19}, {55, 26}, {55, 31}, {8, 31}}), k.boot, 2.5f);
    // Painted over the lowest 4 pixels of the boot, so the sole keeps the same bottom edge at y =
    // 31.
    c.Fill(Box(8, 27, 47, 4, 2), Shade(k.boot, -0.4f));
    c.Fill(Shape::Capsule({14, 12}, {30, 12}, 2), WithAlpha(Palette::White(), 0.18f));
    Register(name, c, {21, 6}, kPpu);
}

// The prefix must end in a slash, as part names are simply appended. No helmet is made here;
// Generate adds one for the two plain team sets only.
void Body(const Look& k, UnitTeam team, const std::string& prefix) {
    Head(prefix + "Head", k);
    Torso(prefix + "Torso", k, team);
    UpperArm(prefix + "UpperArm", k);
    LowerArm(prefix + "LowerArm", k);
    Hand(prefix + "Hand", k);
    UpperLeg(prefix + "UpperLeg", k);
    LowerLeg(prefix + "LowerLeg", k);
    Boot(prefix + "Boot", k);
}
} // namespace

std::string SoldierArt::PartName(UnitTeam team, std::string_view part) {
    // Any team other than Enemy gets the Ally path. An empty part returns the bare prefix, which
    // is how Generate uses it.
    return std::string(team == UnitTeam::Enemy ? "Soldier/Enemy/" : "Soldier/Ally/") + std::string(part);
}

std::string SoldierArt::DyedPartName(UnitTeam team, std::string_view part) {
    return std::string(team == UnitTeam::Enemy ? "Soldier/EnemyDyed/" : "Soldier/AllyDyed/") + std::string(part);
}

std::string SoldierArt::ZombiePartName(std::string_view part) { return "Zombie/" + std::string(part); }

void SoldierArt::Generate() {
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
        const TeamColors t = ColorsOf(team);
        Look k{Palette::Skin(), Palette::SkinShade(), t.uniform, t.uniformDark, t.trousers, t.helmet, Palette::Gear(),
               Palette::Boot()};
        const std::string prefix = PartName(team, "");
        // Captured by value, so the job owns its colours and prefix even if it runs after this
        // loop pass has ended.
        Job([k, team, prefix] { Body(k, team, prefix); });
        Job([team, prefix] { Helmet(prefix + "Helmet", team); });
    }
    // The player's own soldier: a neutral uniform that takes the player's colour.
    Look player{Palette::Skin(), Palette::SkinShade(), Rgb(0xD2D4D6), Rgb(0xA4A8AC), Rgb(0x8C9094), Rgb(0x9A9EA2),
                Palette::Gear(), Palette::Boot()};
    // Ally here only picks the colours of vest and patch; the uniform comes from the neutral Look.
    Job([player] { Body(player, UnitTeam::Ally, "Soldier/Player/"); });
    // The same neutral cloth for a team's units that wear a colour of their
    // own (special units, guards, bosses): a dye multiplied over a red or
    // blue uniform would come out nearly black; over this it shows as itself.
    // Vest and shoulder patch keep the team's hue.
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy})
        Job([player, team] { Body(player, team, DyedPartName(team, "")); });
    // Gloves are set to the zombie's skin colour, so Hand paints bare hands without a special
    // case. The final true selects the zombie branches.
    Look z{Palette::ZombieSkin(), Palette::ZombieShade(), Palette::Rags(), Shade(Palette::Rags(), -0.2f),
           Rgb(0x4E4A52), Palette::Rags(), Palette::ZombieSkin(), Rgb(0x3B332C), true};
    Job([z] { Body(z, UnitTeam::Enemy, "Zombie/"); });
}

} // namespace Tarvex::Art
