#pragma once
#include <string>
#include <string_view>

#include "app/UnitTeam.h"

namespace Tarvex::Art {

// The computer-run machines drawn in parts, so wheels spin, guns turn and
// bodies tilt: hulls stand on their pivot (middle of the bottom), guns turn
// about theirs (the mount), wheels about their centre. Team parts are named
// "Machine/Ally/MBTHull", "Machine/Enemy/IFVGun", ...; shared parts
// "Machine/RoadWheel", "Machine/Tyre", "Machine/Rotor", "Machine/Parachute",
// "Machine/GunnerBody", "Machine/GunnerArm", and "Machine/GunnerNest", the
// sandbags of a stationary gunner.
class MachineArt {
public:
    static constexpr float PixelsPerUnit = 100;
    static void Generate();
    static std::string Name(UnitTeam team, std::string_view part);
};

} // namespace Tarvex::Art
