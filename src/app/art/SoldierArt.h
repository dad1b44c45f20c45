#pragma once
#include <string>
#include <string_view>

#include "app/UnitTeam.h"

namespace Tarvex::Art {

// Humanoid bodies as separate parts for a skeleton, each with its pivot on
// the joint it turns about: Head and Helmet (same frame, pivot at the neck),
// Torso (hip), UpperArm (shoulder), LowerArm (elbow), Hand (wrist), UpperLeg
// (hip), LowerLeg (knee), Boot (ankle). Facing right.
// Sprite names: "Soldier/Ally/Torso", "Soldier/Enemy/Head", "Zombie/Hand" ...;
// "Soldier/Player/..." is drawn in neutral tones for a player's colour.
class SoldierArt {
public:
    static void Generate();
    static std::string PartName(UnitTeam team, std::string_view part);
    // A team's body in neutral cloth, for units that wear a colour of their
    // own over it: "Soldier/EnemyDyed/Torso", ...
    static std::string DyedPartName(UnitTeam team, std::string_view part);
    static std::string ZombiePartName(std::string_view part);

    // Where the joints sit, in world units from the hip pivot of the torso
    // (y up), for assembling a figure in its rest pose.
    static constexpr float NeckY = 0.54f, ShoulderY = 0.49f, HipY = 0.03f;
    static constexpr float UpperArmLength = 0.21f, LowerArmLength = 0.21f;
    static constexpr float UpperLegLength = 0.35f, LowerLegLength = 0.35f;
};

} // namespace Tarvex::Art
