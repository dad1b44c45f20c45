#pragma once
// The run-long managers a battle waits for, counted as started, as the boot
// scene leaves them; the battle scene's own managers start as it wakes.
#include <set>
#include <string>

#include "app/DependencyController.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "characters/PlayerController.h"

namespace BattleTestSupport {

inline void RegisterRunManagers() {
    const std::set<std::string> scene{"InGameManager",     "InGameUIManager",   "InGameInputManager",
                                      "InGamePoolManager", "InGameUnitManager", "InGameLayoutManager",
                                      "PlayerController",  "GameModeBase"};
    for (const auto* list : {&Tarvex::InGameManager::StartDependencies(), &Tarvex::PlayerController::StartDependencies(),
                             &Tarvex::GameModeBase::StartDependencies()})
        for (const std::string& name : *list)
            if (!scene.count(name)) Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Global);
}

}  // namespace BattleTestSupport
