/*
 * Picks one item name from a drop list in a single walk that stops at the first hit, so the order
 * of the entries weighs as much as their chances.
 */
#include "battle/ItemDropInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tarvex {

std::string RollDrop(const std::vector<ItemDropInfo>& list) {
    if (list.empty()) {
        Engine::Log::Error("A drop list without entries drops nothing.");
        return {};
    }
    const ItemDropInfo* best = &list.front();
    int bestChance = 0;
    const ItemDropInfo* won = nullptr;
    // With chances 30 and 50 the first entry wins 30% of the rolls; the second wins 35% by its own
    // draw and another 35% as the fallback when both miss.
    for (const ItemDropInfo& entry : list) {
        if (Engine::Random::Range(0, 100) < entry.chance) {
            won = &entry;
            break;
        }
        if (entry.chance > bestChance) best = &entry, bestChance = entry.chance;
    }
    const ItemDropInfo& result = won ? *won : *best;
    if (result.itemName.empty()) {
        Engine::Log::Error("Drop Item must be specified.");
        return {};
    }
    return result.itemName;
}

}  // namespace Tarvex
