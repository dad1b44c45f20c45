#pragma once
#include <string>

#include "app/UnitTeam.h"

namespace Tarvex::Art {

// Battlefield props and terrain tiles. Props stand on their pivot (middle of
// the bottom edge): "Prop/Crate", "Prop/Barrel", "Prop/ExplosiveBarrel",
// "Prop/Sandbag", "Prop/Door", "Prop/FlagPole", "Prop/Flag/Ally",
// "Prop/Flag/Enemy", "Prop/Flag/Neutral". Tiles are one world unit square
// with a centred pivot: "Tile/Grass", "Tile/Dirt", "Tile/Concrete",
// "Tile/Sand", "Tile/Metal".
class PropArt {
public:
    static void Generate();
    static std::string FlagName(UnitTeam team);
    static constexpr const char* NeutralFlag = "Prop/Flag/Neutral";
};

} // namespace Tarvex::Art
