#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "profile/social/Achievement.h"

namespace Tarvex {

using AchivementCallback = std::function<void()>;

// Unlocks achievements of the games service. All operations are static.
class AchievementManager : public Engine::Component {
    ENGINE_COMPONENT(AchievementManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static AchievementManager* Instance() { return m_Instance; }

    // Reports full progress; the service's answer calls one callback later.
    // Raises ApplicationEventManager::OnAchievementUnlocked at once. Without
    // a signed-in user onFailed is called at once and nothing is raised.
    static void Unlock(Tarvex::Achievement achievement, AchivementCallback onSuccess = {}, AchivementCallback onFailed = {});
    // The service's identifier; empty (and an error logged) for a value
    // outside the table.
    static std::string GetAchievementID(Tarvex::Achievement achievement);

private:
    static AchievementManager* m_Instance;
};

} // namespace Tarvex
