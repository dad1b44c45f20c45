#pragma once
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Engine {

// Builds game objects from their data form:
//
//   { "name": "Flag", "active": true, "layer": "Ground", "tag": "Untagged",
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "template": "OtherTemplate",            // start from a template
//     "components": [ { "type": "Health", "enabled": true,
//                       "fields": { "m_MaxHealth": 100, "Target": {"$ref": "FlagPole/Flag"} } } ],
//     "children": [ ... ] }
//
// Fields that refer to objects hold {"$ref": path}; a path is resolved
// against the root being built once every object exists, before any Awake.
class SceneBuilder {
public:
    // Builds one object tree. Call between Runtime::BeginBuild and EndBuild;
    // references are resolved by ResolveReferences.
    static GameObject* BuildObject(const Json& spec, Transform* parent, FieldContext& ctx, int depth = 0);
    // Applies the component and field values of a spec to an existing object.
    static void ApplyComponents(GameObject& object, const Json& components, FieldContext& ctx);
    static void ResolveReferences(FieldContext& ctx);
};

} // namespace Engine
