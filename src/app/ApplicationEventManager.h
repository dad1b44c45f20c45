#pragma once
#include <string>

#include "engine/core/Event.h"

namespace Tarvex {

// Application-wide events, for anyone who wants to hear of them.
class ApplicationEventManager {
public:
    ApplicationEventManager() = delete;

    // The new perk level, at each level-up a battle's end grants.
    static Engine::Event<int>& OnLevelUp();
    static Engine::Event<>& OnTutorialCompleted();
    // The achievement's name, each time one is unlocked.
    static Engine::Event<const std::string&>& OnAchievementUnlocked();
};

} // namespace Tarvex
