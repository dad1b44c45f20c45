#include "app/art/EquipmentArt.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "app/art/ArtKit.h"
#include "app/art/SkillIconArt.h"
#include "app/art/WeaponArt.h"
#include "engine/core/EnumTable.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex::Art {

using Engine::Gfx::Mix;
using Engine::Gfx::Rgb;
using Engine::Gfx::Shade;
using Engine::Gfx::WithAlpha;

namespace {

constexpr int IconSize = 128;
constexpr int FitW = 320, FitH = 140;
double g_Seconds = 0;

std::uint32_t Hash(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The era colour of a content pack; the alpha says how strongly it covers the art.
Color PackTint(DLCType pack) {
    switch (pack) {
        case DLCType::WorldWar2: return Rgb(0x8A5A2B, 0.45f);      // walnut
        case DLCType::Vietnam: return Rgb(0x5E6B2E, 0.45f);        // olive drab
        case DLCType::WorldWar1: return Rgb(0x6E4A2A, 0.5f);       // dark oak
        case DLCType::WildWest: return Rgb(0xB07A3C, 0.45f);       // saddle brown and brass
        case DLCType::SpecOps: return Rgb(0x15171A, 0.45f);        // matte black
        case DLCType::DesertWarfare: return Rgb(0xC9A86A, 0.55f);  // desert tan
        case DLCType::Paratrooper: return Rgb(0x4E5A32, 0.45f);    // field green
        case DLCType::TrenchWarfare: return Rgb(0x6B5B45, 0.5f);   // trench mud
        case DLCType::ArcticWarfare: return Rgb(0xEEF3F6, 0.6f);   // arctic white
        default: return Rgb(0, 0.0f);
    }
}

// A weapon drawn by its class art, stretched and dressed by its own traits.
using Item = EquipmentArt::Item;
using Kind = EquipmentArt::Item::Kind;

void DrawWeapon(Canvas& out, const Item& item, float x, float y, float w, float h) {
    const Equipment weapon = item.Item;
    const WeaponType type = item.WeaponClass;
    const Engine::Vector2 frame = WeaponArt::FrameSize(type);
    if (frame.x <= 0) return;
    Canvas art(static_cast<int>(frame.x), static_cast<int>(frame.y));
    WeaponArt::Draw(art, type);
    const std::string_view name = Engine::EnumName(weapon);
    const std::uint32_t h32 = Hash(name);
    // Length 78..100 % of the frame, height 86..100 %: short carbines and long rifles.
    const float lengthScale = 0.78f + 0.22f * static_cast<float>(h32 % 101) / 100.0f;
    const float heightScale = 0.86f + 0.14f * static_cast<float>((h32 >> 8) % 101) / 100.0f;
    const float aspect = frame.x / frame.y;
    float dw = w * lengthScale, dh = dw / aspect * heightScale;
    if (dh > h) {
        dw *= h / dh;
        dh = h;
    }
    const float dx = x + (w - dw) * 0.5f, dy = y + (h - dh) * 0.5f;
    out.Stamp(art, dx, dy, dw, dh);
    const Color tint = PackTint(item.Pack);
    if (tint.a > 0) out.Stamp(art, dx, dy, dw, dh, &tint);
    // Traits: optics on top, a drum or extended magazine below, a stock pad.
    const std::uint32_t traits = h32 >> 16;
    const Color metal = Palette::Metal();
    if (traits & 1) {  // optic
        const float ox = dx + dw * (0.42f + 0.1f * static_cast<float>((traits >> 4) % 3));
        const float len = dw * ((traits & 2) ? 0.26f : 0.14f);
        Part(out, Box(ox, dy + dh * 0.02f, len, dh * 0.14f, dh * 0.06f), Palette::Polymer(), 1.5f);
        out.Fill(Shape::Circle({ox + len, dy + dh * 0.09f}, dh * 0.05f), Palette::Glass());
    }
    if ((traits & 12) == 12 && type != WeaponType::Pistol && type != WeaponType::Revolver) {  // drum magazine
        Part(out, Shape::Circle({dx + dw * 0.5f, dy + dh * 0.78f}, dh * 0.17f), Shade(metal, 0.1f), 2);
        out.Fill(Shape::Circle({dx + dw * 0.5f, dy + dh * 0.78f}, dh * 0.06f), Shade(metal, -0.2f));
    } else if (traits & 8) {  // coloured magazine base plate
        out.Fill(Box(dx + dw * 0.46f, dy + dh * 0.86f, dw * 0.1f, dh * 0.07f, 2), Rgb(0xC9A227));
    }
    if (traits & 32) {  // rubber stock pad
        out.Fill(Box(dx + dw * 0.005f, dy + dh * 0.3f, dw * 0.025f, dh * 0.3f, 2), Rgb(0x8B2E2E));
    }
}

void DrawSight(Canvas& c, std::uint32_t v) {
    const bool tube = v == static_cast<std::uint32_t>(Equipment::WeaponGadget_TelescopicScope) ||
                      v == static_cast<std::uint32_t>(Equipment::WeaponGadget_HybridSight);
    if (tube) {
        Part(c, Box(18, 46, 92, 26, 12), Palette::Polymer());
        Part(c, Box(12, 40, 20, 38, 6), Palette::Polymer());
        Part(c, Box(96, 38, 22, 42, 6), Palette::Polymer());
        c.Fill(Shape::Ellipse({108, 59}, {5, 14}), Palette::Glass());
        Part(c, Box(40, 72, 14, 14, 2), Palette::Metal());
        Part(c, Box(76, 72, 14, 14, 2), Palette::Metal());
        if (v == static_cast<std::uint32_t>(Equipment::WeaponGadget_HybridSight)) Part(c, Box(46, 22, 30, 22, 6), Palette::Metal());
        return;
    }
    Part(c, Box(26, 40, 76, 46, 10), Palette::Polymer());
    c.Fill(Box(36, 48, 56, 30, 6), WithAlpha(Palette::Glass(), 0.8f));
    const Color dot = v == static_cast<std::uint32_t>(Equipment::WeaponGadget_HologramSightPistol) ? Rgb(0x3CFF6A) : Rgb(0xFF3030);
    c.Fill(Shape::Circle({64, 63}, v == static_cast<std::uint32_t>(Equipment::WeaponGadget_ReflexSight) ? 7.0f : 4.0f), dot);
    // A holographic sight shows its ring reticle round the dot.
    if (v == static_cast<std::uint32_t>(Equipment::WeaponGadget_HologramSight) ||
        v == static_cast<std::uint32_t>(Equipment::WeaponGadget_HologramSightPistol))
        c.Stroke(Shape::Circle({64, 63}, 11), 2.5f, dot);
    Part(c, Box(30, 86, 68, 10, 2), Palette::Metal());
}

enum class Pos { Sight = 0, Grip, Muzzle, HandGuard, Magazine, Stock, Ammo };

void DrawGadget(Canvas& c, const Item& item) {
    const Equipment g = item.Item;
    const auto v = static_cast<std::uint32_t>(g);
    const auto pos = static_cast<Pos>(item.Position);
    const std::string_view name = Engine::EnumName(g);
    switch (pos) {
        case Pos::Sight: return DrawSight(c, v);
        case Pos::HandGuard:
            Part(c, Box(28, 50, 62, 30, 6), Palette::Polymer());
            c.Fill(Shape::Capsule({90, 65}, {122, 65}, 4), name.find("IR") != std::string_view::npos ? Rgb(0xB04CFF) : Rgb(0xFF2B2B));
            c.Fill(Shape::Circle({90, 65}, 7), Palette::Glass());
            return;
        case Pos::Muzzle: {
            const bool silencer = g == Equipment::WeaponGadget_Silencer;
            const bool choke = g == Equipment::WeaponGadget_TightChoke;
            const float len = silencer ? 100 : 60;
            Part(c, Box(64 - len / 2, 48, len, 32, 14), silencer ? Palette::Polymer() : Palette::Metal());
            if (!silencer)
                for (int i = 0; i < 3; ++i) c.Fill(Box(48 + i * 12.0f, 54, 5, 20, 2), Palette::Ink());
            if (choke) c.Fill(Box(80, 52, 10, 24, 3), Palette::Brass());
            if (g == Equipment::WeaponGadget_MuzzlebrakePistol) c.Fill(Box(60, 44, 8, 40, 2), Palette::MetalLight());
            if (g == Equipment::WeaponGadget_MuzzlebrakeShotgun) c.Fill(Box(36, 44, 56, 6, 2), Palette::Brass());
            return;
        }
        case Pos::Grip:
            if (name.find("Bipod") != std::string_view::npos) {
                Part(c, Box(40, 30, 48, 18, 6), Palette::Metal());
                Part(c, Poly({{52, 44}, {60, 44}, {34, 108}, {26, 104}}), Palette::Metal(), 2);
                Part(c, Poly({{68, 44}, {76, 44}, {102, 104}, {94, 108}}), Palette::Metal(), 2);
                if (name.find("Sniper") != std::string_view::npos) c.Fill(Box(40, 30, 48, 6, 2), Palette::Olive());
                if (name.find("DMR") != std::string_view::npos) c.Fill(Box(40, 30, 48, 6, 2), Palette::Sand());
            } else if (name.find("UnderBarrel") != std::string_view::npos) {
                const bool shotgun = name.find("Shotgun") != std::string_view::npos || name.find("Six12") != std::string_view::npos;
                Part(c, Box(14, 44, 100, 26, 10), shotgun ? Palette::Polymer() : Palette::Olive());
                Part(c, Box(40, 68, 16, 30, 4), Palette::Polymer());
                Color tip = Palette::Metal();
                if (name.ends_with("HE")) tip = Rgb(0xE0B030);
                if (name.ends_with("AP")) tip = Rgb(0x3060C0);
                if (name.ends_with("Flame")) tip = Palette::Fire();
                if (name.find("Healing") != std::string_view::npos) tip = Rgb(0x40D080);
                c.Fill(Shape::Circle({112, 57}, 11), tip);
                // The six-shot launcher's revolving drum.
                if (name.find("Six12") != std::string_view::npos) {
                    Part(c, Shape::Circle({82, 57}, 20), Palette::Metal(), 2);
                    for (int k = 0; k < 6; ++k)
                        c.Fill(Shape::Circle({82 + 11 * std::cos(k * 1.0472f), 57 + 11 * std::sin(k * 1.0472f)}, 3.5f), Palette::Ink());
                }
            } else {
                Part(c, Box(40, 26, 48, 16, 4), Palette::Metal());
                const bool angled = g == Equipment::WeaponGadget_AngledGrip;
                Part(c, angled ? Poly({{48, 40}, {80, 40}, {104, 100}, {78, 104}}) : Box(50, 40, 28, 66, 10), Palette::Polymer());
            }
            return;
        case Pos::Magazine:
            Part(c, Poly({{40, 20}, {80, 20}, {88, 96}, {48, 100}}), Palette::Metal());
            c.Stroke(Shape::Ellipse({70, 106}, {16, 10}), 5, Rgb(0x3A3A3A));
            return;
        case Pos::Stock:
            Part(c, Box(22, 42, 84, 44, 8), Palette::Gear());
            for (int i = 0; i < 5; ++i) Part(c, Box(28 + i * 15.0f, 34, 10, 30, 3), Rgb(0xC03030), 1.5f);
            return;
        case Pos::Ammo: {
            Color kind = Palette::Brass();
            if (name.find("Flame") != std::string_view::npos) kind = Palette::Fire();
            else if (name.find("Explosive") != std::string_view::npos || name.ends_with("HE")) kind = Rgb(0xE0B030);
            else if (name.find("HEAP") != std::string_view::npos) kind = Rgb(0xD06A20);
            else if (name.ends_with("AP") || name.find("FMJ") != std::string_view::npos) kind = Rgb(0x3E6FC8);
            else if (name.find("JHP") != std::string_view::npos) kind = Rgb(0x9A4CD0);
            else if (name.find("HP") != std::string_view::npos) kind = Rgb(0xD04040);
            else if (name.find("Healing") != std::string_view::npos) kind = Rgb(0x40D080);
            else if (name.find("Slug") != std::string_view::npos) kind = Rgb(0x8A8A8A);
            else if (name.find("Flechette") != std::string_view::npos) kind = Rgb(0x50C0D0);
            if (name.find("FuelTank") != std::string_view::npos) {
                const bool big = name.find("High") != std::string_view::npos;
                Part(c, Box(big ? 30.0f : 40.0f, 20, big ? 68.0f : 48.0f, 92, 20), Rgb(0xC04020));
                c.Fill(Box(54, 12, 20, 12, 3), Palette::Metal());
                return;
            }
            Part(c, Box(18, 56, 92, 50, 6), Palette::Olive());
            c.Fill(Box(18, 70, 92, 10, 0), kind);
            // The rounds show what they are fired from: rifle cartridges long
            // and thin, 40 mm shells stubby, a rocket, crossbow bolts.
            if (name.find("Rifle") != std::string_view::npos) {
                for (int i = 0; i < 5; ++i) {
                    const float bx = 26 + i * 16.0f;
                    Part(c, Box(bx, 8, 9, 54, 4), Palette::Brass(), 1.5f);
                    c.Fill(Box(bx, 8, 9, 10, 4), kind);
                }
                return;
            }
            if (name.find("Grenade") != std::string_view::npos) {
                for (int i = 0; i < 2; ++i) {
                    const float bx = 30 + i * 38.0f;
                    Part(c, Box(bx, 24, 30, 40, 4), Palette::Brass(), 2);
                    Part(c, Box(bx, 12, 30, 22, 13), kind, 2);
                }
                return;
            }
            if (name.find("Rocket") != std::string_view::npos) {
                Part(c, Box(22, 30, 70, 18, 8), Palette::Olive(), 2);
                Part(c, Poly({{90, 30}, {112, 39}, {90, 48}}), kind, 2);
                Part(c, Poly({{22, 30}, {10, 22}, {10, 56}, {22, 48}}), Palette::Metal(), 2);
                return;
            }
            if (name.find("Bolt") != std::string_view::npos) {
                for (int i = 0; i < 3; ++i) {
                    const float bx = 34 + i * 24.0f;
                    c.Fill(Box(bx, 16, 5, 44, 2), Palette::WoodLight());
                    Part(c, Poly({{bx - 6, 18}, {bx + 2.5f, 4}, {bx + 11, 18}}), kind, 1.5f);
                    c.Fill(Poly({{bx - 4, 62}, {bx + 2.5f, 52}, {bx + 9, 62}}), Palette::White());
                }
                return;
            }
            const bool shells = name.find("Shot") != std::string_view::npos || name.find("Buck") != std::string_view::npos ||
                                name.find("Slug") != std::string_view::npos || name.find("Flechette") != std::string_view::npos;
            const int count = shells ? 3 : 4;
            for (int i = 0; i < count; ++i) {
                const float bx = 28 + i * (shells ? 26.0f : 20.0f);
                Part(c, Box(bx, shells ? 22.0f : 18.0f, shells ? 18.0f : 12.0f, 40, shells ? 4.0f : 6.0f), shells ? Rgb(0xB03030) : Palette::Brass(), 1.5f);
                c.Fill(Box(bx, 18, shells ? 18.0f : 12.0f, 8, 4), kind);
            }
            return;
        }
        default: return;
    }
}

void DrawHat(Canvas& c, const Item& item) {
    const std::string_view n = Engine::EnumName(item.Item);
    const DLCType pack = item.Pack;
    Color base = Mix(Palette::Olive(), Rgb(0x5A6B7A), static_cast<float>(Hash(n) % 100) / 100.0f);
    const Color tint = PackTint(pack);
    if (tint.a > 0) base = Mix(base, WithAlpha(tint, 1), 0.7f);
    auto has = [&n](const char* s) { return n.find(s) != std::string_view::npos; };
    if (has("Cowboy") || has("Sheriff") || has("Fedora") || has("Boonie") || has("Fisherman")) {
        const Color felt = has("Sheriff") ? Rgb(0xC09050) : has("Cowboy") ? Rgb(0x8A5A30) : has("Fedora") ? Rgb(0x3A3A44) : base;
        Part(c, Shape::Ellipse({64, 82}, {has("Fedora") ? 44.0f : 56.0f, 12}), felt);
        Part(c, Box(38, 40, 52, 46, 18), felt);
        c.Fill(Box(38, 70, 52, 8, 0), Shade(felt, -0.35f));
        if (has("Sheriff")) c.Fill(Shape::Circle({64, 58}, 7), Palette::Gold());
        return;
    }
    if (has("Cap") || has("Kepi") || has("Beret") || has("Ushanka") || has("Beanie")) {
        Color cloth = has("Police") ? Rgb(0x223A66) : has("Black") ? Rgb(0x202028) : has("Officer") ? Rgb(0x4A5530) : base;
        if (has("Beret")) {
            Part(c, Shape::Ellipse({62, 64}, {44, 18}), Rgb(0x8A1F2A));
            c.Fill(Shape::Circle({78, 58}, 5), Palette::Gold());
            return;
        }
        if (has("Ushanka")) {
            Part(c, Box(30, 36, 68, 40, 16), Rgb(0x6A5A4A));
            Part(c, Box(24, 60, 18, 40, 8), Rgb(0x8A7A6A));
            Part(c, Box(86, 60, 18, 40, 8), Rgb(0x8A7A6A));
            return;
        }
        Part(c, Box(34, 38, 60, 40, 20), cloth);
        Part(c, Poly({{60, 74}, {112, 74}, {104, 86}, {60, 84}}), Shade(cloth, -0.3f));
        if (has("Headset")) {
            c.Stroke(Shape::Ellipse({64, 60}, {36, 28}), 5, Palette::Ink());
            Part(c, Box(24, 62, 14, 24, 5), Palette::Ink());
        }
        if (has("Officer") || has("Police")) c.Fill(Shape::Circle({64, 56}, 6), Palette::Gold());
        return;
    }
    if (has("Mask") || has("Glasses")) {
        if (has("Glasses")) {
            c.Fill(Box(22, 60, 84, 6, 3), Palette::Ink());
            Part(c, Shape::Ellipse({44, 70}, {18, 12}), Rgb(0x202830));
            Part(c, Shape::Ellipse({84, 70}, {18, 12}), Rgb(0x202830));
            return;
        }
        const Color mask = has("Hockey") ? Palette::White() : has("Gas") ? Rgb(0x3A4030) : has("Plague") ? Rgb(0x2A2420) : base;
        Part(c, Shape::Ellipse({64, 64}, {34, 44}), mask);
        c.Fill(Shape::Ellipse({50, 54}, {8, 7}), Palette::Ink());
        c.Fill(Shape::Ellipse({78, 54}, {8, 7}), Palette::Ink());
        if (has("Gas")) Part(c, Shape::Circle({64, 90}, 14), Palette::Metal());
        if (has("Plague")) Part(c, Poly({{56, 72}, {72, 72}, {64, 118}}), Rgb(0x3A3028));
        return;
    }
    if (has("Bandana") && !has("Helmet")) {
        Part(c, Box(30, 44, 68, 34, 16), Palette::Ink());
        c.Fill(Shape::Circle({64, 60}, 9), Palette::White());
        Part(c, Poly({{96, 62}, {118, 72}, {110, 84}}), Palette::Ink());
        return;
    }
    // Helmets.
    Color shell = base;
    if (has("Riot") || has("SWAT")) shell = Rgb(0x1E2228);
    if (has("Football")) shell = Rgb(0xC03030);
    if (has("FireFighter")) shell = Rgb(0xE0B020);
    if (has("Engineer")) shell = Rgb(0xF0D040);
    if (has("Motorcycle")) shell = Rgb(0x2A5AB0);
    if (has("Titanium")) shell = Rgb(0xA8B0B8);
    if (has("Arctic")) shell = Palette::White();
    Part(c, Shape::Ellipse({64, 70}, {44, 38}), shell);
    c.Erase(Box(0, 80, IconSize, 48));
    Part(c, Box(has("Stahlhelm") || has("Adrian") ? 14.0f : 20.0f, 74, has("Stahlhelm") ? 100.0f : 88.0f, 12, 6), Shade(shell, -0.2f));
    if (has("Pickelhaube")) Part(c, Poly({{58, 36}, {70, 36}, {64, 10}}), Palette::Brass());
    if (has("Adrian")) Part(c, Box(60, 24, 8, 12, 3), Shade(shell, -0.3f));
    if (has("Riot") || has("Motorcycle") || has("Pilot") || has("Custodian") || has("Advanced"))
        c.Fill(Box(44, 58, 54, 18, 6), WithAlpha(Palette::Glass(), 0.85f));
    if (has("Bandana")) c.Fill(Box(22, 66, 84, 8, 2), Palette::Ink());
    if (has("Tactical")) Part(c, Box(86, 48, 12, 18, 3), Palette::Ink());
}

void DrawBack(Canvas& c, const Item& item) {
    const std::string_view n = Engine::EnumName(item.Item);
    auto has = [&n](const char* s) { return n.find(s) != std::string_view::npos; };
    Color tint = PackTint(item.Pack);
    const Color cloth = tint.a > 0 ? WithAlpha(tint, 1) : Palette::Olive();
    if (has("Winchester")) {
        Part(c, Poly({{20, 100}, {30, 110}, {110, 30}, {100, 20}}), Palette::Wood());
        Part(c, Poly({{60, 60}, {66, 66}, {112, 20}, {106, 14}}), Palette::Metal(), 2);
        return;
    }
    if (has("Shield")) {
        Part(c, Box(30, 14, 68, 100, 12), Rgb(0x202428));
        c.Fill(Box(46, 30, 36, 14, 4), WithAlpha(Palette::Glass(), 0.8f));
        return;
    }
    if (has("GrenadeBelt")) {
        c.Fill(Poly({{14, 30}, {30, 20}, {114, 96}, {98, 108}}), Palette::Gear());
        for (int i = 0; i < 4; ++i) Part(c, Shape::Ellipse({34 + i * 20.0f, 40 + i * 18.0f}, {9, 12}), Palette::Olive(), 2);
        return;
    }
    if (has("Whip")) {
        c.Stroke(Shape::Ellipse({64, 64}, {40, 36}), 7, Rgb(0x6A4020));
        c.Stroke(Shape::Ellipse({64, 64}, {28, 24}), 7, Rgb(0x7A4A28));
        return;
    }
    if (has("Flamethrower")) {
        Part(c, Box(30, 16, 30, 96, 14), Rgb(0x8A3A20));
        Part(c, Box(66, 16, 30, 96, 14), Rgb(0x8A3A20));
        c.Fill(Box(50, 8, 26, 12, 4), Palette::Metal());
        return;
    }
    const bool radio = has("Radio");
    Part(c, Box(28, 20, 72, 92, 14), radio ? Rgb(0x4E5A32) : cloth);
    Part(c, Box(36, 64, 56, 40, 8), Shade(radio ? Rgb(0x4E5A32) : cloth, -0.15f));
    if (radio) c.Fill(Shape::Capsule({86, 22}, {104, -10}, 3), Palette::Ink());
    if (has("Tactical")) c.Fill(Box(36, 30, 56, 6, 2), Palette::Ink());
    if (has("Arctic") || has("Desert") || has("Trench")) c.Fill(Box(28, 52, 72, 6, 0), Shade(cloth, -0.3f));
}

void DrawItem(Canvas& c, const Item& e) {
    const auto v = static_cast<std::int32_t>(e.Item);
    switch (e.Group) {
        case Kind::Armor:
            if (e.Item == Equipment::Armor_Helmet) {
                Part(c, Shape::Ellipse({64, 72}, {44, 40}), Palette::Olive());
                c.Erase(Box(0, 82, IconSize, 46));
                Part(c, Box(18, 76, 92, 12, 6), Shade(Palette::Olive(), -0.2f));
            } else {
                Part(c, Poly({{30, 18}, {50, 18}, {64, 34}, {78, 18}, {98, 18}, {106, 110}, {22, 110}}), Rgb(0x3A4A5A));
                for (int i = 0; i < 3; ++i) Part(c, Box(34 + i * 22.0f, 70, 16, 24, 3), Rgb(0x2A3A48), 1.5f);
            }
            return;
        case Kind::Med: {
            if (e.Item == Equipment::Med_Bandage) {
                Part(c, Shape::Circle({56, 64}, 34), Palette::White());
                c.Fill(Shape::Circle({56, 64}, 12), Rgb(0xD8D8D0));
                Part(c, Box(56, 76, 56, 22, 4), Palette::White());
                return;
            }
            const bool big = e.Item == Equipment::Med_FirstAidKit;
            const float w = big ? 96 : 72, h = big ? 72 : 56;
            Part(c, Box(64 - w / 2, 64 - h / 2, w, h, 10), big ? Palette::Health() : Rgb(0xE06A6A));
            c.Fill(Box(58, 64 - h / 3, 12, h * 2 / 3, 2), Palette::White());
            c.Fill(Box(64 - h / 3, 58, h * 2 / 3, 12, 2), Palette::White());
            if (big) Part(c, Box(48, 18, 32, 12, 5), Palette::Gear());
            return;
        }
        case Kind::Grenade: {
            const std::string_view n = Engine::EnumName(e.Item);
            auto has = [&n](const char* s) { return n.find(s) != std::string_view::npos; };
            if (has("Molotov")) {
                Part(c, Poly({{50, 50}, {78, 50}, {86, 110}, {42, 110}}), Rgb(0x4A8A3A));
                Part(c, Box(56, 24, 16, 30, 4), Rgb(0x4A8A3A));
                c.Fill(Shape::Ellipse({64, 18}, {9, 14}), Palette::Fire());
            } else if (has("Claymore")) {
                Part(c, Poly({{18, 50}, {110, 50}, {100, 88}, {28, 88}}), Palette::Olive());
                c.Fill(Box(40, 96, 6, 20, 2), Palette::Metal());
                c.Fill(Box(82, 96, 6, 20, 2), Palette::Metal());
            } else if (has("Betty") || has("Mine")) {
                const bool tank = has("AntiTank");
                Part(c, Shape::Ellipse({64, 78}, {tank ? 50.0f : 36.0f, tank ? 22.0f : 18.0f}), tank ? Rgb(0x4A5A30) : Palette::Olive());
                Part(c, Box(58, 46, 12, 22, 3), Palette::Metal());
                if (has("Incendiary")) c.Fill(Box(34, 76, 60, 6, 2), Palette::Fire());
            } else if (has("Flashbang") || has("HE") || has("Incendiary") || has("Nano")) {
                const Color body = has("Flashbang") ? Rgb(0x7A8A96) : has("Nano") ? Rgb(0x40C080) : has("HE") ? Rgb(0x5A6A40) : Rgb(0xA04020);
                Part(c, Box(40, 36, 48, 76, 10), body);
                Part(c, Box(50, 18, 28, 20, 4), Palette::Metal());
                c.Fill(Box(40, 60, 48, 8, 0), has("Nano") ? Palette::White() : Palette::Hazard());
            } else {
                Part(c, Shape::Ellipse({64, 72}, {30, 38}), Palette::Olive());
                Part(c, Box(54, 24, 20, 16, 4), Palette::Metal());
                c.Stroke(Shape::Circle({84, 30}, 9), 4, Palette::Metal());
            }
            return;
        }
        case Kind::CharacterGadget: {
            // One symbol per kind; the second level wears a gold rim.
            const int kind = (v - 10000) / 10;
            const bool second = v % 10 == 1;
            static const std::uint32_t colours[] = {0xE04848, 0x4A90D9, 0x6B7A3A, 0xE07070, 0x8AC050, 0xC9A227, 0x50B0E0,
                                                    0xE08030, 0xFF7030, 0x7080A0, 0x606870, 0xF0D040, 0x40B0A0, 0x70C0F0,
                                                    0xD04060, 0xE06060, 0x5080E0, 0x9060D0, 0xB08040, 0xA03030};
            const Color col = Rgb(colours[kind % 20]);
            c.Fill(Shape::Circle({64, 64}, 48), Paint::Radial({56, 50}, 60, Shade(col, 0.3f), Shade(col, -0.4f)));
            c.Stroke(Shape::Circle({64, 64}, 48), second ? 7.0f : 4.0f, second ? Palette::Gold() : Palette::White());
            const Color glyph = Palette::White();
            switch (kind) {
                case 0: case 15:  // health: a cross
                    c.Fill(Box(56, 36, 16, 56, 3), glyph);
                    c.Fill(Box(36, 56, 56, 16, 3), glyph);
                    break;
                case 1: case 16: case 17:  // armour: a shield
                    c.Fill(Poly({{40, 36}, {88, 36}, {88, 66}, {64, 96}, {40, 66}}), glyph);
                    break;
                case 2:  // grenade
                    c.Fill(Shape::Ellipse({64, 70}, {18, 22}), glyph);
                    c.Fill(Box(58, 40, 12, 10, 2), glyph);
                    break;
                case 4:  // boots
                    c.Fill(Poly({{48, 34}, {66, 34}, {66, 78}, {90, 84}, {90, 94}, {44, 94}}), glyph);
                    break;
                case 5: case 18:  // ammunition
                    for (int i = 0; i < 3; ++i) c.Fill(Box(42 + i * 16.0f, 44, 10, 44, 5), glyph);
                    break;
                case 8:  // flame
                    c.Fill(Shape::Ellipse({64, 70}, {18, 26}), glyph);
                    c.Fill(Poly({{52, 60}, {64, 30}, {76, 60}}), glyph);
                    break;
                case 10:  // less visible: an eye
                    c.Fill(Shape::Ellipse({64, 64}, {28, 14}), glyph);
                    c.Fill(Shape::Circle({64, 64}, 7), col);
                    break;
                case 11: case 19:  // critical hits, stopping power: a star
                    c.Fill(Poly({{64, 30}, {73, 54}, {98, 56}, {78, 72}, {86, 96}, {64, 82}, {42, 96}, {50, 72}, {30, 56}, {55, 54}}), glyph);
                    break;
                case 13: case 14:  // accuracy, damage: crosshair
                    c.Stroke(Shape::Circle({64, 64}, 22), 6, glyph);
                    c.Fill(Box(61, 30, 6, 68, 2), glyph);
                    c.Fill(Box(30, 61, 68, 6, 2), glyph);
                    break;
                default:  // a bolt
                    c.Fill(Poly({{70, 28}, {44, 70}, {62, 70}, {56, 100}, {84, 56}, {66, 56}}), glyph);
                    break;
            }
            return;
        }
        case Kind::Hat: return DrawHat(c, e);
        case Kind::Back: return DrawBack(c, e);
        case Kind::WeaponGadget: return DrawGadget(c, e);
        default: return;
    }
}

void Glow(const char* name, Color colour) {
    Canvas c(IconSize, IconSize);
    c.Fill(Box(4, 4, IconSize - 8, IconSize - 8, 20), Paint::Radial({64, 64}, 90, WithAlpha(colour, 0.15f), WithAlpha(colour, 0.75f)), 6);
    c.Stroke(Box(6, 6, IconSize - 12, IconSize - 12, 18), 4, Shade(colour, 0.3f));
    Register(name, c, {64, 64}, 100);
}

} // namespace

void EquipmentArt::Generate(const std::vector<Item>& items) {
    const auto start = std::chrono::steady_clock::now();
    Job([] { Glow("Glow/Blue", Rgb(0x3A7BD5)); });
    Job([] { Glow("Glow/Green", Rgb(0x3FAE4A)); });
    Job([] { Glow("Glow/Red", Rgb(0xD0413A)); });
    Job([] { Glow("Glow/Orange", Rgb(0xF08A1C)); });
    Job([] {
        Canvas lock(IconSize, IconSize);
        lock.Stroke(Shape::Ellipse({64, 48}, {20, 24}), 9, Palette::MetalLight());
        Part(lock, Box(36, 50, 56, 48, 8), Palette::Gold());
        lock.Fill(Shape::Circle({64, 70}, 7), Palette::Ink());
        Register("Equipment/Lock", lock, {64, 64}, 100);
        Canvas none(IconSize, IconSize);
        none.Stroke(Shape::Circle({64, 64}, 36), 8, WithAlpha(Palette::White(), 0.6f));
        none.Fill(Shape::Capsule({40, 88}, {88, 40}, 8), WithAlpha(Palette::White(), 0.6f));
        Register("Equipment/None", none, {64, 64}, 100);
        // The shop's rewards: a bundle of notes and a stack of coins.
        Canvas cash(IconSize, IconSize);
        for (int i = 0; i < 3; ++i) {
            const float o = i * 10.0f;
            Part(cash, Box(14 + o, 30 + o, 84, 48, 6), Shade(Palette::Cash(), -0.1f * i), 2.5f);
            cash.Stroke(Shape::Circle({56 + o, 54 + o}, 12), 3, Shade(Palette::Cash(), 0.35f));
        }
        Register("Icon/Shop/Cash", cash, {64, 64}, 100);
        Canvas gold(IconSize, IconSize);
        for (int i = 0; i < 4; ++i) Part(gold, Shape::Ellipse({64, 96 - i * 16.0f}, {40, 14}), Shade(Palette::Gold(), -0.05f * i), 2.5f);
        gold.Stroke(Shape::Ellipse({64, 48}, {24, 7}), 3, Shade(Palette::Gold(), 0.35f));
        Register("Icon/Shop/Gold", gold, {64, 64}, 100);
    });
    for (const Item& e : items) {
        if (e.Item == Equipment::None) continue;
        const std::string name(Engine::EnumName(e.Item));
        if (e.Group == Kind::Weapon) {
            Job([e, name] {
                Canvas fit(FitW, FitH);
                DrawWeapon(fit, e, 6, 6, FitW - 12, FitH - 12);
                Register("EquipmentFit/" + name, fit, {FitW / 2.0f, FitH / 2.0f}, 100);
            });
            Job([e, name] {
                Canvas icon(IconSize, IconSize);
                DrawWeapon(icon, e, 4, 20, IconSize - 8, IconSize - 40);
                Register("Equipment/" + name, icon, {64, 64}, 100);
            });
            continue;
        }
        Job([e, name] {
            Canvas icon(IconSize, IconSize);
            DrawItem(icon, e);
            Register("Equipment/" + name, icon, {64, 64}, 100);
        });
    }
    g_Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EquipmentArt::GenerateSkillIcons(const std::vector<SkillIcon>& skills) {
    static const std::uint32_t colours[12] = {0xD9534F, 0xE08A2E, 0x4A90D9, 0xF2C230, 0x5BC0DE, 0x6B7A3A,
                                              0x2E4A62, 0xC0392B, 0x4E7A3A, 0x7F8C8D, 0x8E44AD, 0x27AE60};
    for (const SkillIcon& s : skills) Job([s] {
        Canvas c(IconSize, IconSize);
        const Color col = Rgb(colours[static_cast<std::size_t>(s.Category) % 12]);
        SkillIconArt::Draw(c, s.Name, col);
        Register("Icon/Skill/" + s.Name, c, {64, 64}, 100);
    });
}

void EquipmentArt::EnsureGenerated(const std::vector<Item>& items) {
    if (Engine::Gfx::Sprites::Has("Equipment/Lock")) return;
    Generate(items);
}


} // namespace Tarvex::Art
