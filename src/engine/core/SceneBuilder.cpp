/*
 * Turns JSON specs into game objects by walking the spec tree recursively. A spec starts either
 * from a template, which is built first and then overridden, or from a fresh object; its own
 * values, components and children follow. Fields are read through the component's class and may
 * leave deferred work in the FieldContext, which ResolveReferences runs later, so the context's
 * find must be set before that call.
 */
#include "engine/core/SceneBuilder.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace Engine {

namespace {
// Child steps and template steps count together, so a template that contains itself ends with an
// error instead of endless recursion.
constexpr int kMaxDepth = 64;

// Integers pass through unchecked; unknown names and other JSON types fall back to layer 0.
int LayerOf(const Json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) {
        const int layer = Layers::NameToLayer(j.get<std::string>());
        if (layer < 0) Log::Warning(Str("Unknown layer ", j.get<std::string>()));
        return layer < 0 ? 0 : layer;
    }
    return 0;
}
} // namespace

void SceneBuilder::ApplyComponents(GameObject& object, const Json& components, FieldContext& ctx) {
    if (!components.is_array()) return;
    for (const Json& cspec : components) {
        const std::string type = cspec.value("type", std::string());
        // A component of a type the object already has (from its template)
        // is updated, not added again.
        Component* c = object.GetComponent(type);
        if (!c) c = object.AddComponent(type);
        if (!c) continue;
        if (cspec.contains("enabled")) c->SetEnabled(cspec["enabled"].get<bool>());
        if (!cspec.contains("fields")) continue;
        for (auto& [field, value] : cspec["fields"].items()) {
            const FieldInfo* f = c->GetClass().FindField(field);
            if (!f) {
                Log::Warning(Str(object.Name(), ": ", type, " has no field ", field));
                continue;
            }
            // Caught per field, so one bad value costs only that field.
            try {
                f->read(*c, value, ctx);
            } catch (const std::exception& e) {
                Log::Error(Str(object.Name(), ": bad value for ", type, ".", field, ": ", e.what()));
            }
        }
    }
}

GameObject* SceneBuilder::BuildObject(const Json& spec, Transform* parent, FieldContext& ctx, int depth) {
    if (depth > kMaxDepth || !spec.is_object()) {
        Log::Error("Object data is too deep or not an object");
        return nullptr;
    }
    GameObject* object = nullptr;
    if (spec.contains("template")) {
        const std::string name = spec["template"].get<std::string>();
        const Json* base = Templates::Find(name);
        if (!base) {
            Log::Error(Str("Unknown template: ", name));
            return nullptr;
        }
        // The template's own references resolve against its own root.
        FieldContext inner;
        object = BuildObject(*base, parent, inner, depth + 1);
        if (!object) return nullptr;
        GameObject* root = object;
        // The root is known only once the build returns, so find is set here, just before the
        // deferred work needs it.
        inner.find = [root](const std::string& path) -> GameObject* {
            return (path.empty() || path == ".") ? root : root->Find(path);
        };
        ResolveReferences(inner);
    } else {
        object = Runtime::Get().CreateObject(spec.value("name", std::string("GameObject")), parent);
    }
    // The first bad value skips the rest of this block, but the object is kept and its components
    // and children still follow.
    try {
        if (spec.contains("name")) object->SetName(spec["name"].get<std::string>());
        if (spec.contains("tag")) object->SetTag(spec["tag"].get<std::string>());
        if (spec.contains("layer")) object->SetLayer(LayerOf(spec["layer"]));
        Transform& t = object->GetTransform();
        if (spec.contains("position")) t.SetLocalPosition(spec["position"].get<Vector3>());
        if (spec.contains("rotation")) t.SetLocalRotation(spec["rotation"].get<Quaternion>());
        if (spec.contains("scale")) t.SetLocalScale(spec["scale"].get<Vector3>());
        // Only false acts here; true leaves the state a template gave the object.
        if (spec.contains("active") && !spec["active"].get<bool>()) object->SetActive(false);
    } catch (const std::exception& e) {
        Log::Error(Str("Bad object data for ", object->Name(), ": ", e.what()));
    }
    // The template's own references are resolved by now, so values given in this spec are written
    // over them.
    if (spec.contains("components")) ApplyComponents(*object, spec["components"], ctx);
    if (spec.contains("children") && spec["children"].is_array())
        for (const Json& child : spec["children"]) BuildObject(child, &object->GetTransform(), ctx, depth + 1);
    return object;
}

void SceneBuilder::ResolveReferences(FieldContext& ctx) {
    // Moved out first so that a function adding to ctx.deferred cannot disturb the loop; functions
    // already run are not run again by a later call.
    auto deferred = std::move(ctx.deferred);
    ctx.deferred.clear();
    for (auto& fn : deferred) fn();
}

} // namespace Engine
