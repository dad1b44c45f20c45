#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "profile/social/Leaderboard.h"

namespace Tarvex {

using LeaderboardCallback = std::function<void()>;

// Posts scores to the boards of the games service. All operations are static.
class LeaderboardManager : public Engine::Component {
    ENGINE_COMPONENT(LeaderboardManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static LeaderboardManager* Instance() { return m_Instance; }

    // Without a signed-in user onFailed is called at once.
    static void Upload(Tarvex::Leaderboard leaderboard, int score, LeaderboardCallback onSuccess = {},
                       LeaderboardCallback onFailed = {});
    // The service's identifier; empty (and an error logged) for a value
    // outside the table.
    static std::string GetLeaderboardID(Tarvex::Leaderboard leaderboard);

private:
    static LeaderboardManager* m_Instance;
};

} // namespace Tarvex
