#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/AbilityType.h"
#include "app/GameMode.h"
#include "profile/AbilityGroup.h"

namespace Tarvex {

// The one-use abilities a mode offers, in the order the screens list them.
class Ability {
public:
    Ability() = delete;
    // A new table on every call, in the current language. Insertion order is
    // the listing order.
    static std::vector<std::pair<AbilityType, AbilityGroup>> CreateAbilityTable(GameMode gameMode);
    // The abilities a mode does not offer.
    static const std::vector<AbilityType>& ExcludedAbilities(GameMode gameMode);
    // "{0}" in a text replaced by a value (a text without it stays as it is).
    static std::string FillPlaceholder(const std::string& text, const std::string& value);

private:
    static const std::map<GameMode, std::vector<AbilityType>> m_ExcludeAbilitiesInGameModes;
};

}  // namespace Tarvex
