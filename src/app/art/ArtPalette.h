/*
 * Holds the fixed colours the art code paints with, as small inline functions that build a colour
 * from a hexadecimal red, green, blue constant and return it by value. Nothing is stored, so there
 * is no global object that must be set up before use, and a caller gets its own copy to shade or
 * fade. ColorsOf picks a whole matching set for a team in one call.
 */
#pragma once
#include "app/UnitTeam.h"
#include "engine/core/Color.h"
#include "engine/gfx/Canvas.h"

namespace Tarvex::Art {

using Engine::Color;
using Engine::Gfx::Rgb;

// The one palette every piece of game art is drawn from.
namespace Palette {
inline Color Ink() { return Rgb(0x1F2430); }        // outlines of neutral things
inline Color Skin() { return Rgb(0xE9B98F); }
inline Color SkinShade() { return Rgb(0xC98E68); }
inline Color Gear() { return Rgb(0x4A4A45); }       // webbing, belts, gloves
inline Color Boot() { return Rgb(0x2F2B28); }
inline Color Metal() { return Rgb(0x3E444D); }
inline Color MetalLight() { return Rgb(0x6B7480); }
inline Color Polymer() { return Rgb(0x2B2E33); }
inline Color Wood() { return Rgb(0x9A6438); }
inline Color WoodLight() { return Rgb(0xC08A4E); }
inline Color Olive() { return Rgb(0x6B7A3A); }
inline Color Sand() { return Rgb(0xD9C08A); }
inline Color Brass() { return Rgb(0xE0B348); }
inline Color Gold() { return Rgb(0xF2C230); }
inline Color Cash() { return Rgb(0x57B05A); }
inline Color Health() { return Rgb(0xE04848); }
inline Color Armour() { return Rgb(0x4A90D9); }
inline Color Fire() { return Rgb(0xFF8A1F); }
inline Color FireCore() { return Rgb(0xFFE066); }
inline Color Glass() { return Rgb(0x9ED8F0); }
inline Color White() { return Rgb(0xF4F6F8); }
// Same value as Warn below. They are separate names, so changing one leaves the other as it is.
inline Color Hazard() { return Rgb(0xF2C12E); }
inline Color Blood() { return Rgb(0x8E1B1B); }
inline Color ZombieSkin() { return Rgb(0x93B874); }
inline Color ZombieShade() { return Rgb(0x6D8C57); }
inline Color Rags() { return Rgb(0x77736A); }
inline Color Grass() { return Rgb(0x6DBE45); }
inline Color Dirt() { return Rgb(0x8B5E3C); }
inline Color Concrete() { return Rgb(0x9CA3AB); }
inline Color Steel() { return Rgb(0x5F7380); }
inline Color Good() { return Rgb(0x5CCB5F); }
inline Color Warn() { return Rgb(0xF2C12E); }
inline Color Bad() { return Rgb(0xF08A24); }
inline Color Danger() { return Rgb(0xE54646); }
inline Color BadgeTop() { return Rgb(0x34445E); }
inline Color BadgeBottom() { return Rgb(0x1A2233); }
inline Color BadgeRing() { return Rgb(0xE5B84A); }
inline Color AbilityTop() { return Rgb(0x2F7F86); }
inline Color AbilityBottom() { return Rgb(0x184349); }
} // namespace Palette

// Team colours: allies blue, enemies red.
struct TeamColors {
    // ColorsOf fills these by position, so a new or moved field needs both of its lists changed in
    // the same order.
    Color uniform, uniformDark, trousers, helmet, vehicle, flag;
};
inline TeamColors ColorsOf(UnitTeam team) {
    // Only Enemy gets the red set; any other team value falls through to the blue one.
    if (team == UnitTeam::Enemy)
        return {Rgb(0xC0473F), Rgb(0x8E312C), Rgb(0x6E3A35), Rgb(0x8A3A34), Rgb(0x8E5F58), Rgb(0xD8403A)};
    return {Rgb(0x3F74BD), Rgb(0x2C548C), Rgb(0x34496A), Rgb(0x35598F), Rgb(0x5A7594), Rgb(0x3C7BE0)};
}

} // namespace Tarvex::Art
