/*
 * Puts the process-wide network client, multiplayer state and game data into a known condition
 * around each test, and lets a test write a joined room straight into NetworkCore instead of
 * connecting. Event adds relayed messages to that same core's queue, and they take effect once the
 * test steps the runtime. The usual order is therefore MakeManager, FakeOnlineRoom, Event, then
 * Step. Histories handed to the history sink collect in m_History.
 */
#pragma once
// A runtime test whose network client believes it is in a two-player
// online room (actor 1 the host, actor 2 the guest) and whose messages are
// fed straight into its queue.
#include <gtest/gtest.h>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/ValueConvert.h"
#include "online/MultiplayerManager.h"
#include "profile/PlayerDataManager.h"
#include "support/RuntimeTest.h"

namespace OnlineTest {

class RoomTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
        Tarvex::DependencyController::Clear();
        Tarvex::GlobalData::Reset();
        Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
        Tarvex::MultiplayerManager::SetHistorySink([this](Tarvex::MultiplayerGameHistory h) { m_History.push_back(h); });
    }
    void TearDown() override {
        // Mirrors SetUp: the online state is cleared first and the base runtime is taken down
        // last.
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
        Tarvex::DependencyController::Clear();
        Tarvex::GlobalData::Reset();
        RuntimeTest::TearDown();
    }
    // The room manager object, awake.
    static Tarvex::MultiplayerManager* MakeManager() {
        return Engine::CreateObject("MultiplayerManager")->AddComponent<Tarvex::MultiplayerManager>();
    }
    static void FakeOnlineRoom(int localActor, Engine::PropertyTable otherProperties = {}) {
        auto& core = Engine::NetworkCore::Get();
        core.EnsureHooked();
        Engine::NetRoom room;
        room.Name = "Room";
        room.MaxPlayers = 2;
        room.LocalActor = localActor;
        room.HostActor = 1;
        // Only the other player gets otherProperties. With localActor 2 the host carries them and
        // the guest's own table stays empty.
        room.AddPlayer({1, "Host", false, false, localActor == 1 ? Engine::PropertyTable{} : otherProperties});
        room.AddPlayer({2, "Guest", false, false, localActor == 2 ? Engine::PropertyTable{} : otherProperties});
        core.room = room;
        core.state = Engine::ClientState::InRoom;
        core.welcomed = true;
        core.linked = true;
    }
    static void Event(int sender, std::uint8_t code, Engine::ValueList content) {
        auto& core = Engine::NetworkCore::Get();
        // Stamps the message with the generation the core has at this moment, so queue it after
        // the room is set up.
        core.queue.push_back(
            {false, Engine::DisconnectCause::None, Engine::Wire::EventRelay{sender, code, Engine::ToWire(content)}, core.generation});
    }
    std::vector<Tarvex::MultiplayerGameHistory> m_History;
};

} // namespace OnlineTest
