#include <sstream>

#include "online/MultiplayerEventCode.h"
#include "online/OnlineTestSupport.h"

namespace OnlineTest {

namespace {

using namespace Tarvex;

// A three-player room (actor 1 the host and this device) whose readiness
// reports and leaves arrive as the room server sends them.
class ReadinessAfterLeave : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        MakeManager();
        auto& core = Engine::NetworkCore::Get();
        core.EnsureHooked();
        Engine::NetRoom room;
        room.Name = "Room";
        room.MaxPlayers = 3;
        room.LocalActor = 1;
        room.HostActor = 1;
        for (int a = 1; a <= 3; ++a) room.AddPlayer({a, "P" + std::to_string(a), a == 1, a == 1, {}});
        core.room = room;
        core.state = Engine::ClientState::InRoom;
        core.welcomed = true;
        core.linked = true;
        MultiplayerManager::OnEveryPlayerInGameReady().AddListener([this] { ++m_Fired; });
    }
    // "ready N": actor N's report arrives (for this device, after it sent
    // its own); "leave N": actor N leaves the room.
    void Run(const std::string& step) {
        std::istringstream in(step);
        std::string what;
        int actor = 0;
        in >> what >> actor;
        auto& core = Engine::NetworkCore::Get();
        if (what == "ready") {
            if (actor == 1) MultiplayerManager::SyncInGameReady();
            Event(actor, MultiplayerEventCode::SyncInGameReady, {});
        } else {
            core.queue.push_back({false, Engine::DisconnectCause::None,
                                  Engine::Wire::PlayerLeft{actor, Engine::Wire::LeaveReason::Left}, core.generation});
        }
        Step();
    }
    int m_Fired = 0;
};

TEST_F(ReadinessAfterLeave, TheRemainingPlayersAreTestedAgainWhenOneLeaves) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<int> firedAfter;
        int readyAtEnd;
    };
    const Case cases[] = {
        {"the one not ready leaves", {"ready 1", "ready 2", "leave 3"}, {0, 0, 1}, 2},
        {"both others leave unready", {"ready 1", "leave 3", "leave 2"}, {0, 0, 1}, 1},
        // The leaver's report does not stand in for a player still loading.
        {"a ready player leaves", {"ready 1", "ready 2", "leave 2", "ready 3"}, {0, 0, 0, 1}, 2},
        {"raised once, not again on a leave", {"ready 1", "ready 2", "ready 3", "leave 3"}, {0, 0, 1, 1}, 2},
        // Not waiting yet: this device's own report raises it.
        {"before this device reported", {"ready 2", "ready 2", "leave 3", "ready 1"}, {0, 0, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_Fired = 0;
        std::vector<int> fired;
        for (const std::string& step : c.steps) {
            Run(step);
            fired.push_back(m_Fired);
        }
        EXPECT_EQ(fired, c.firedAfter);
        EXPECT_EQ(MultiplayerManager::InGameReadyPlayers(), c.readyAtEnd);
    }
}

TEST_F(ReadinessAfterLeave, ResetStartsANewWait) {
    Run("ready 1");
    Run("ready 2");
    Run("leave 3");
    ASSERT_EQ(m_Fired, 1);
    MultiplayerManager::ResetMultiplayerInGameFeatures();
    EXPECT_EQ(MultiplayerManager::InGameReadyPlayers(), 0);
    Run("ready 1");
    EXPECT_EQ(m_Fired, 1);
    Run("leave 2");
    EXPECT_EQ(m_Fired, 2);
}

}  // namespace

}  // namespace OnlineTest
