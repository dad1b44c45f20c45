#pragma once
#include <string>
#include <string_view>

#include "app/UnitTeam.h"

namespace Tarvex::Art {

// Side-view vehicle silhouettes in team colours, facing right, standing on
// their pivot (middle of the bottom): "Vehicle/Ally/Tank",
// "Vehicle/Enemy/Jeep", "Vehicle/Ally/Helicopter" (pivot at its centre).
class VehicleArt {
public:
    static void Generate();
    static std::string Name(UnitTeam team, std::string_view vehicle);
};

} // namespace Tarvex::Art
