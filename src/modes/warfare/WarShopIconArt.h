#pragma once
#include <string>

#include "modes/warfare/WarShopItem.h"

namespace Tarvex {

// The row icon of an item ("WarShop/<Item>"; "WarShop/None" is a blank badge).
std::string WarShopIconSprite(WarShopItem item);
// Defines the icons (drawn when first shown); once.
void GenerateWarShopIcons();

}  // namespace Tarvex
