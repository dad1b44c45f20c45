/*
 * Sends a score to the games service under an identifier built from the board's number. Upload
 * gives up through onFailed when nobody is signed in or the board has no identifier, and otherwise
 * leaves the choice of callback to the service's answer.
 */
#include "profile/social/LeaderboardManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GamesService.h"

namespace Tarvex {

ENGINE_REGISTER(LeaderboardManager, Engine::Component) {}

LeaderboardManager* LeaderboardManager::m_Instance = nullptr;

void LeaderboardManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void LeaderboardManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

std::string LeaderboardManager::GetLeaderboardID(Tarvex::Leaderboard leaderboard) {
    const auto name = Engine::FindEnumName(leaderboard);
    if (!name) {
        Engine::Log::Error("Invalid Leaderboard: " + Engine::EnumToString(leaderboard));
        return {};
    }
    // The name lookup above only proves that the value is in the table; the number makes the
    // identifier, so value 2 gives "tarvex.leaderboard.2". Renaming a board is harmless here, but
    // renumbering it sends its scores elsewhere.
    return "tarvex.leaderboard." + std::to_string(static_cast<int>(leaderboard));
}

void LeaderboardManager::Upload(Tarvex::Leaderboard leaderboard, int score, LeaderboardCallback onSuccess,
                                LeaderboardCallback onFailed) {
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    if (!Engine::GamesService::IsAuthenticated()) {
        onFailed();
        return;
    }
    const std::string id = GetLeaderboardID(leaderboard);
    if (id.empty()) {
        onFailed();
        return;
    }
    Engine::GamesService::ReportScore(id, static_cast<std::int64_t>(score),
                                      [onSuccess, onFailed](bool ok) { ok ? onSuccess() : onFailed(); });
}

} // namespace Tarvex
