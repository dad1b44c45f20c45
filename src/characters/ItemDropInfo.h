#pragma once
#include <string>

#include "engine/core/Json.h"

namespace Tarvex {

// One entry of a loot or drop table: the pool name of the item, the template
// it stands for (kept with the data, read by no code) and the percent chance
// that it drops (a roll in 0..99 below the chance).
struct ItemDropInfo {
    std::string itemName;
    std::string itemTemplate;
    int chance = 0;
};

inline void from_json(const Engine::Json& j, ItemDropInfo& info) {
    info.itemName = j.value("itemName", std::string{});
    info.itemTemplate = j.value("itemTemplate", std::string{});
    info.chance = j.value("chance", 0);
}
inline void to_json(Engine::Json& j, const ItemDropInfo& info) {
    j = Engine::Json{{"itemName", info.itemName}, {"itemTemplate", info.itemTemplate}, {"chance", info.chance}};
}

}  // namespace Tarvex
