/*
 * Each accessor returns its own function-local static event, built on the first call, so all
 * callers share one object whatever the start-up order.
 */
#include "app/ApplicationEventManager.h"

namespace Tarvex {

Engine::Event<int>& ApplicationEventManager::OnLevelUp() {
    static Engine::Event<int> event;
    return event;
}

Engine::Event<>& ApplicationEventManager::OnTutorialCompleted() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<const std::string&>& ApplicationEventManager::OnAchievementUnlocked() {
    static Engine::Event<const std::string&> event;
    return event;
}

} // namespace Tarvex
