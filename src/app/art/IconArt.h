#pragma once
#include <string>

#include "app/AbilityType.h"
#include "app/Equipment.h"
#include "app/PerkType.h"

namespace Tarvex::Art {

// Icons for menus and the battle HUD, and the thrown grenades' sprites.
// Menu icons sit on a round (perk) or square (ability) badge; HUD icons are
// white glyphs with a dark rim on a clear background.
class IconArt {
public:
    static void Generate();

    static std::string PerkIcon(PerkType perk);           // "Icon/Perk/Gunslinger"
    static std::string PerkInGameIcon(PerkType perk);     // "Icon/PerkInGame/Gunslinger"
    static std::string AbilityIcon(AbilityType ability);  // "Icon/Ability/ExtraAmmo"
    static std::string AbilityInGameIcon(AbilityType ability);
    // "Grenade/Frag" ... for the five thrown kinds; empty for anything else.
    static std::string GrenadeSprite(Equipment grenade);
    static constexpr const char* PingGood = "Icon/Ping/Good";
    static constexpr const char* PingNormal = "Icon/Ping/Normal";
    static constexpr const char* PingBad = "Icon/Ping/Bad";
    static constexpr const char* PingVeryBad = "Icon/Ping/VeryBad";
    static constexpr const char* StealthLook = "Icon/Stealth/Look";
    static constexpr const char* StealthFound = "Icon/Stealth/Found";
};

} // namespace Tarvex::Art
