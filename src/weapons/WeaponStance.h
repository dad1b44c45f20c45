#pragma once

namespace Tarvex {

class BaseCharacterController;

// What the weapon statistics read of the local soldier's stance: the soldier
// writes its crouch flag and its movement input each frame.
struct LocalStance {
    static inline bool crouch = false;
    static inline float movement = 0;

    static bool CrouchedAndStill() { return crouch && Still(); }
    static bool Still() { return movement == 0; }
};

// Vehicles, aircraft, turrets and turret gunners keep their weapon's
// penetration count in a computer's hands.
bool KeepsWeaponPenetration(const BaseCharacterController& unit);

}  // namespace Tarvex
