/*
 * Collects modules, starts them in ascending order and stops the started ones in reverse.
 */
#include "engine/core/Platform.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
struct State {
    std::vector<Platform::Module> modules;
    // Points into modules, so that vector must not grow or be reordered while entries remain here.
    std::vector<Platform::Module*> started;
    PlatformConfig config;
};
State& S() {
    static State state;
    return state;
}
} // namespace

void Platform::Register(Module module) { S().modules.push_back(std::move(module)); }

const PlatformConfig& Platform::Config() { return S().config; }

bool Platform::InitAll(const PlatformConfig& config) {
    auto& s = S();
    s.config = config;
    // Sorting precedes taking the pointers; equal orders keep their registration order.
    std::stable_sort(s.modules.begin(), s.modules.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& m : s.modules) {
        if (m.init && !m.init(config)) {
            Log::Error(Str("Platform module ", m.name, " failed to start"));
            // The failed module is not recorded, so ShutdownAll stops only those started before
            // it.
            return false;
        }
        s.started.push_back(&m);
    }
    return true;
}

void Platform::ShutdownAll() {
    auto& s = S();
    for (auto it = s.started.rbegin(); it != s.started.rend(); ++it)
        if ((*it)->shutdown) (*it)->shutdown();
    s.started.clear();
}

} // namespace Engine
