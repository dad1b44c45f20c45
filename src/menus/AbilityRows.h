#pragma once
#include <functional>

#include "app/AbilityType.h"
#include "engine/core/GameObject.h"

namespace Tarvex::Menus {

// The ability list shared by the menu's ability screen and the result
// scene's replay picker: one row per ability of the mode's table, with its
// icon, name, description, cash and gold prices and the "Equipped" mark.
struct AbilityRows {
    using Purchase = std::function<void(AbilityType type, int cost)>;
    // Replaces the rows under content; costCash gives the cash price of a base price.
    static void Generate(Engine::GameObject* content, const Engine::Object& owner, const std::function<int(int)>& costCash,
                         const Purchase& buyWithCash, const Purchase& buyWithGold);
    static Engine::GameObject* Row(Engine::GameObject* content, AbilityType type);
    static void ShowBought(Engine::GameObject* content, AbilityType type);
    // Pays and gives the ability, saves the profile, marks the row and
    // unlocks the achievement once the list covers the table. False when
    // the profile refused the payment (nothing given).
    static bool Buy(Engine::GameObject* content, AbilityType type, int cost, bool withGold, int& spent);
    // The price of a base price by the active perk's level and tier.
    static int Cost(int defaultCost);
};

} // namespace Tarvex::Menus
