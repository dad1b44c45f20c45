/*
 * Loads template specs by name, keeps them in one shared cache and builds instances from them
 * through SceneBuilder. Instantiate builds the tree, resolves its references against the new root
 * and then places it, all between BeginBuild and EndBuild.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneBuilder.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {
// Map nodes do not move, so a pointer from Find survives later insertions; ClearCache ends it, and
// Register under the same name changes the data behind it.
std::map<std::string, Json>& Cache() {
    static std::map<std::string, Json> cache;
    return cache;
}
} // namespace

const Json* Templates::Find(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return &it->second;
    auto loaded = Resources::LoadJson("templates/" + name);
    // Failures are not cached, so a missing template is looked up again next time.
    if (!loaded || !loaded->is_object()) return nullptr;
    return &cache.emplace(name, std::move(*loaded)).first->second;
}

bool Templates::Exists(const std::string& name) { return Find(name) != nullptr; }

void Templates::Register(const std::string& name, Json spec) { Cache()[name] = std::move(spec); }

void Templates::ClearCache() { Cache().clear(); }

GameObject* Templates::Instantiate(const std::string& name, const Placement& placement) {
    const Json* spec = Find(name);
    if (!spec) {
        Log::Error(Str("Unknown template: ", name));
        return nullptr;
    }
    Runtime& rt = Runtime::Get();
    rt.BeginBuild();
    FieldContext ctx;
    GameObject* root = SceneBuilder::BuildObject(*spec, placement.parent, ctx);
    if (root) {
        ctx.find = [root](const std::string& path) -> GameObject* {
            return (path.empty() || path == ".") ? root : root->Find(path);
        };
        SceneBuilder::ResolveReferences(ctx);
        root->SetName(root->Name());
        // World pose, even under a parent; it replaces the position and rotation in the template's
        // data, while the scale stays.
        root->GetTransform().SetPosition(placement.position);
        root->GetTransform().SetRotation(placement.rotation);
        if (!placement.active) root->SetActive(false);
    }
    // Reached for a failed build too, so that each BeginBuild has its EndBuild.
    rt.EndBuild();
    return root;
}

} // namespace Engine
