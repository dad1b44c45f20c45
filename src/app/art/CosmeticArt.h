#pragma once
#include <string>

#include "app/Equipment.h"

namespace Tarvex::Art {

// Gear worn on a humanoid body, one sprite per Equipment value named
// "Cosmetic/" + the value's name ("Cosmetic/Hat_Cowboy"). Head gear shares
// the head sprite's frame and pivot (the neck), back and chest gear the
// torso's (the hip), so each fits its bone whatever the pose. Facing right.
//
// Also the loose pieces of a body: "Gore/Arm", "Gore/Head", "Gore/Leg"
// (burst bodies), "Gore/Stump" (the cut end left on a bone) and the blood
// "Gore/Splatter" and "Gore/Drop"; the aiming mark "Hud/Crosshair" and the
// screen-edge glow of the HUD's flashes "Hud/Vignette".
class CosmeticArt {
public:
    static void Generate();
    static std::string SpriteName(Equipment gear);
};

} // namespace Tarvex::Art
