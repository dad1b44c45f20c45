/*
 * Keeps one process-wide table of ready names, which SetLoaded fills and the waiting routines
 * check once a frame. The first use of the table also subscribes to scene unloading, which removes
 * the Local entries while Global ones stay until Clear.
 */
#include "app/DependencyController.h"

#include "engine/core/SceneManager.h"

namespace Tarvex {

std::unordered_map<std::string, DependencyType>& DependencyController::Table() {
    // Never freed, so code running during static destruction still finds a live table.
    static std::unordered_map<std::string, DependencyType>* table = [] {
        auto* t = new std::unordered_map<std::string, DependencyType>();
        // Subscribed once for the life of the process.
        Engine::SceneManager::SceneUnloaded().AddListener(
            [](const std::string& scene) { DependencyController::ResetDependencyTable(scene); });
        return t;
    }();
    return *table;
}

void DependencyController::SetLoaded(const std::string& name, DependencyType type) { Table()[name] = type; }

bool DependencyController::IsLoaded(const std::string& name) { return Table().count(name) > 0; }

bool DependencyController::IsLoaded(const std::vector<std::string>& names) {
    std::size_t count = 0;
    for (const auto& n : names)
        if (IsLoaded(n)) ++count;
    return count == names.size();
}

// The name is taken by value because the routine outlives the call and needs its own copy.
Engine::Routine DependencyController::WaitUntilDependencyLoaded(std::string name) {
    while (!IsLoaded(name)) co_await Engine::NextFrame{};
}

Engine::Routine DependencyController::WaitUntilDependenciesLoaded(std::vector<std::string> names) {
    while (!IsLoaded(names)) co_await Engine::NextFrame{};
}

// The scene name is ignored: an unload drops every Local entry, whichever scene set it.
void DependencyController::ResetDependencyTable(const std::string&) {
    auto& table = Table();
    // Names are collected first because erasing inside the range-for would invalidate its
    // iterator.
    std::vector<std::string> locals;
    for (auto& [name, type] : table)
        if (type == DependencyType::Local) locals.push_back(name);
    for (auto& name : locals) table.erase(name);
}

void DependencyController::Clear() { Table().clear(); }

} // namespace Tarvex
