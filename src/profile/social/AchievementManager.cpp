/*
 * Unlocks an achievement by building its identifier from the enumerator's name and reporting it to
 * the games service as complete. Unlock tests sign-in first and the identifier second, and either
 * failure ends in onFailed before anything is sent.
 */
#include "profile/social/AchievementManager.h"

#include "app/PersistentManager.h"
#include "app/ApplicationEventManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"

namespace Tarvex {

ENGINE_REGISTER(AchievementManager, Engine::Component) {}

AchievementManager* AchievementManager::m_Instance = nullptr;

void AchievementManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void AchievementManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

std::string AchievementManager::GetAchievementID(Tarvex::Achievement achievement) {
    const auto name = Engine::FindEnumName(achievement);
    if (!name) {
        Engine::Log::Error("Invalid Achievement: " + Engine::EnumToString(achievement));
        return {};
    }
    return "tarvex.achievement." + std::string(*name);
}

void AchievementManager::Unlock(Tarvex::Achievement achievement, AchivementCallback onSuccess,
                                AchivementCallback onFailed) {
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    if (!Engine::GamesService::IsAuthenticated()) {
        onFailed();
        return;
    }
    const std::string id = GetAchievementID(achievement);
    if (id.empty()) {
        onFailed();
        return;
    }
    // The closure copies both callbacks because the answer can arrive after Unlock has returned;
    // 100.0 is sent as the full progress, so no partial steps are reported.
    Engine::GamesService::ReportProgress(id, 100.0, [onSuccess, onFailed](bool ok) { ok ? onSuccess() : onFailed(); });
    // Raised without looking at the service's answer, so listeners hear of the unlock even when
    // onFailed follows.
    ApplicationEventManager::OnAchievementUnlocked().Invoke(Engine::EnumToString(achievement));
}

} // namespace Tarvex
