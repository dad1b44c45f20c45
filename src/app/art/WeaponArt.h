#pragma once
#include <string>

#include "app/WeaponType.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {
class Canvas;
}

namespace Tarvex::Art {

// One side-view sprite per weapon class ("Weapon/AssaultRifle"), facing
// right, with its pivot on the grip where the hand holds it.
class WeaponArt {
public:
    static void Generate();
    // Empty for classes without a held weapon (barrels, grenades, armour).
    static std::string SpriteName(WeaponType type);
    static bool HasSprite(WeaponType type);
    // Draws the weapon in its own pixel frame (for icons); its frame size.
    static bool Draw(Engine::Gfx::Canvas& c, WeaponType type);
    static Engine::Vector2 FrameSize(WeaponType type);
    // Where the second hand holds the weapon, in world units from the grip
    // (the pivot), facing right; the grip itself for one-handed weapons.
    static Engine::Vector2 ForeGrip(WeaponType type);
};

} // namespace Tarvex::Art
