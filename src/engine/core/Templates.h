#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine {

// Object templates: data files assets/templates/NAME.json, each one object
// spec in the form SceneBuilder reads. Instantiating builds a fresh deep copy.
class Templates {
public:
    struct Placement {
        Vector3 position{};
        Quaternion rotation{};
        Transform* parent = nullptr;
        // An inactive instance wakes when it is first activated.
        bool active = true;
    };
    // Null (and a logged error) for an unknown template.
    static GameObject* Instantiate(const std::string& name, const Placement& placement);
    static GameObject* Instantiate(const std::string& name) { return Instantiate(name, Placement{}); }
    static bool Exists(const std::string& name);
    // The template's data; loaded from assets on first use and cached.
    static const Json* Find(const std::string& name);
    // Adds or replaces a template in memory (tests, generated content).
    static void Register(const std::string& name, Json spec);
    static void ClearCache();
};

} // namespace Engine
