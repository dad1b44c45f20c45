#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Tarvex {

// One named pool: the template it creates, how many objects it starts with
// and how many it adds when a take finds none free.
struct PoolGroup {
    std::string name;
    std::string targetPrefab;  // template name
    int defaultSize = 10;
    int extendSize = 10;
    // Every object this pool created, in creation order.
    std::vector<Engine::GameObject*> objectList;
};

inline void from_json(const Engine::Json& j, PoolGroup& g) {
    g.name = j.value("name", std::string{});
    g.targetPrefab = j.value("targetPrefab", g.name);
    g.defaultSize = j.value("defaultSize", 10);
    g.extendSize = j.value("extendSize", 10);
}

}  // namespace Tarvex
