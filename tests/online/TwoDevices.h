#pragma once
// Two devices in one process, each with its own network client and room
// manager state, playing through a real room server that runs on a
// background thread on a loopback port.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/RoomServerThread.h"
#include "online/MultiplayerManager.h"
#include "profile/PlayerDataManager.h"
#include "support/PumpUntil.h"
#include "support/RuntimeTest.h"

namespace OnlineTest {

using NetTest::RoomServerThread;

struct Device {
    Engine::NetworkCore core;
    Tarvex::MultiplayerManager::State state;
    Tarvex::MultiplayerManager* manager = nullptr;
};

// Runs fn as that device: its network client and its room manager state.
template <class F>
auto RunAs(Device& d, F&& fn) -> decltype(fn()) {
    // Restores what was in use: callbacks run inside a device's dispatch.
    struct Scope {
        Engine::NetworkCore* core = &Engine::NetworkCore::Get();
        Tarvex::MultiplayerManager::State* state = &Tarvex::MultiplayerManager::S();
        explicit Scope(Device& d) {
            Engine::NetworkCore::Use(&d.core);
            Tarvex::MultiplayerManager::UseState(&d.state);
        }
        ~Scope() {
            Engine::NetworkCore::Use(core);
            Tarvex::MultiplayerManager::UseState(state);
        }
    } scope(d);
    return fn();
}

// Steps frames of dt (every device services its link) until done holds.
inline bool PumpFrames(const std::function<bool()>& done, int maxFrames, float dt) {
    return Testing::PumpUntil(done, [dt] { Engine::Runtime::Get().Frame(dt); }, maxFrames, std::chrono::microseconds(500));
}

class TwoDevicesTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Tarvex::DependencyController::Clear();
        Tarvex::GlobalData::Reset();
        Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
        m_Server = std::make_unique<RoomServerThread>();
        ASSERT_NE(m_Server->Port(), 0);
        for (Device* d : {&host, &guest})
            As(*d, [this, d] {
                Engine::ServerSettings servers;
                servers.Set("us", "127.0.0.1", m_Server->Port());
                Engine::Network::SetServers(servers);
                d->manager = Engine::CreateObject("MultiplayerManager")->AddComponent<Tarvex::MultiplayerManager>();
            });
    }
    void TearDown() override {
        for (Device* d : {&host, &guest})
            As(*d, [] {
                Engine::Network::Reset();
                Tarvex::MultiplayerManager::ResetState();
            });
        m_Server.reset();
        Engine::NetworkCore::Use(nullptr);
        Tarvex::MultiplayerManager::UseState(nullptr);
        Tarvex::MultiplayerManager::SetHistorySink({});
        Tarvex::DependencyController::Clear();
        Tarvex::GlobalData::Reset();
        RuntimeTest::TearDown();
    }

    template <class F>
    static auto As(Device& d, F&& fn) -> decltype(fn()) {
        return RunAs(d, std::forward<F>(fn));
    }
    static bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return PumpFrames(done, maxFrames, 1.0f / 60.0f);
    }
    // A few more frames so that nothing else is on its way.
    static void Settle(int frames = 60) {
        Testing::SettleFor([] { Step(); }, frames, std::chrono::microseconds(500));
    }
    bool Connect(Device& d, const std::string& nick) {
        As(d, [&] {
            Engine::Network::SetNickName(nick);
            Tarvex::MultiplayerManager::SetPlayerName(nick);
            Engine::Network::Connect("us");
        });
        return Pump([&] { return As(d, [] { return Engine::Network::IsConnectedAndReady(); }); });
    }
    bool InRoom(Device& d) {
        return As(d, [] { return Engine::Network::InRoom(); });
    }
    std::size_t Players(Device& d) {
        return As(d, [] { return Engine::Network::PlayerList().size(); });
    }

    Device host, guest;
    std::unique_ptr<RoomServerThread> m_Server;
};

} // namespace OnlineTest
