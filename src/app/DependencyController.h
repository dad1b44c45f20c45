#pragma once
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace Tarvex {

enum class DependencyType : int { Global = 0, Local = 1 };

// Where components announce that they are ready and where others wait for
// them by class name. Local entries are dropped when a scene unloads.
class DependencyController {
public:
    static void SetLoaded(const std::string& name, DependencyType type);
    static bool IsLoaded(const std::string& name);
    static bool IsLoaded(const std::vector<std::string>& names);
    template <class T>
    static bool IsLoaded() {
        return IsLoaded(ShortName<T>());
    }

    // Finish once the name(s) are present; a wait whose names are all present
    // finishes on its first step, without giving up a frame.
    static Engine::Routine WaitUntilDependencyLoaded(std::string name);
    static Engine::Routine WaitUntilDependenciesLoaded(std::vector<std::string> names);
    template <class T>
    static Engine::Routine WaitUntilDependencyLoaded() {
        return WaitUntilDependencyLoaded(ShortName<T>());
    }
    template <class... T>
    static Engine::Routine WaitUntilDependenciesLoaded() {
        return WaitUntilDependenciesLoaded(std::vector<std::string>{ShortName<T>()...});
    }

    static void ResetDependencyTable(const std::string& unloadedScene);

    // The short class name a component registers under.
    template <class T>
    static std::string ShortName() {
        return T::StaticClass().name;
    }

    // Forgets everything (tests).
    static void Clear();

private:
    static std::unordered_map<std::string, DependencyType>& Table();
};

} // namespace Tarvex
