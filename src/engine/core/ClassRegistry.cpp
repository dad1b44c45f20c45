/*
 * Maps class names to their descriptions and answers lookups by walking from a class up its chain
 * of bases.
 */
#include "engine/core/ClassRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {
// A local static is built on first use, which matters because registrations run during static
// initialisation, in no fixed order between source files.
std::map<std::string, const ClassInfo*>& Table() {
    static std::map<std::string, const ClassInfo*> table;
    return table;
}
} // namespace

const MethodInfo* ClassInfo::FindMethod(const std::string& method) const {
    // The nearest class is searched first, so a derived class's method hides a base method of the
    // same name.
    for (const ClassInfo* c = this; c; c = c->base) {
        auto it = c->methods.find(method);
        if (it != c->methods.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* ClassInfo::FindField(const std::string& field) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const FieldInfo& f : c->fields)
            if (f.name == field) return &f;
    return nullptr;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    // Classes are compared by address, so each must have a single ClassInfo.
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

// Stores the address only: info must outlive the table. A repeated name replaces the earlier
// entry.
void ClassRegistry::Add(const ClassInfo& info) { Table()[info.name] = &info; }

const ClassInfo* ClassRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

std::unique_ptr<Component> ClassRegistry::Create(const std::string& name) {
    const ClassInfo* info = Find(name);
    if (!info || !info->create) return nullptr;
    return std::unique_ptr<Component>(info->create());
}

} // namespace Engine
