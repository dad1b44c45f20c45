#pragma once
#include <string>

#include "modes/warfare/StrongholdTypes.h"

namespace Tarvex {

// The command panel's row icon of a command ("StrongholdCommand/<Name>").
std::string StrongholdCommandIconSprite(StrongholdCommand command);
// Defines the fourteen icons (drawn when first shown); once.
void GenerateStrongholdCommandIcons();

}  // namespace Tarvex
