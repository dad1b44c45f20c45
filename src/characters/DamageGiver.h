#pragma once
#include "app/UnitTeam.h"

namespace Tarvex {

class Health;

// Shared rules of area damage: the explosion fall-off and setting a unit on fire.
class DamageGiver {
public:
    DamageGiver() = delete;
    // Full damage within a fifth of the radius, 0.2 at the radius, 0 from 1.2
    // times the radius. A radius that is not above 0 (or a bad distance) gives 0.
    static float GetExplosiveDamageDistanceFallOff(float explosionRadius, float distanceToTarget);
    // Sets the target on fire for 5 s with a tick every 0.25 s, when it can burn.
    static void GiveBurningDamage(int attackerViewID, int sourceWeaponViewID, Health* targetHealth, float damage,
                                  bool ownedByPlayer, UnitTeam ownerTeam);
};

}  // namespace Tarvex
