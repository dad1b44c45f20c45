#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Tarvex {

// One entry of a drop table: the pool name of the pickup and its chance in percent.
struct ItemDropInfo {
    std::string itemName;
    std::string prefab;  // the template, when it differs from the pool name
    int chance = 0;
};

inline void from_json(const Engine::Json& j, ItemDropInfo& d) {
    d.itemName = j.value("itemName", std::string{});
    d.prefab = j.value("prefab", std::string{});
    d.chance = j.value("chance", 0);
}
inline void to_json(Engine::Json& j, const ItemDropInfo& d) {
    j = Engine::Json{{"itemName", d.itemName}, {"prefab", d.prefab}, {"chance", d.chance}};
}

// The drop roll: walks the entries, each with its own draw of 0..99; the
// first whose draw falls below its chance wins, else the one with the
// highest chance (the earlier on ties, the first when all are 0). Empty
// when the list is empty or the winner has no name (both logged).
std::string RollDrop(const std::vector<ItemDropInfo>& list);

}  // namespace Tarvex
