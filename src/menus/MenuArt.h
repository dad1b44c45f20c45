#pragma once
#include <string>

#include "app/GameMode.h"

namespace Tarvex::Menus {

// Pictures of the menus drawn at first use: one per game mode (the room
// lobby reuses them) and the padlock of locked choices.
class MenuArt {
public:
    static void EnsureGenerated();
    static std::string ModePicture(GameMode mode);
    static constexpr const char* LockIcon = "Icon/Lock";
};

} // namespace Tarvex::Menus
