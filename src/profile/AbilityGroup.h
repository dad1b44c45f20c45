#pragma once
#include <string>

namespace Tarvex {

// One entry of the ability list of the battle set-up: localised name and
// description, the menu icon's key in the icon registry and the base price.
struct AbilityGroup {
    std::string Name;
    std::string Description;
    std::string Icon;
    int Cost = 0;
};

}  // namespace Tarvex
