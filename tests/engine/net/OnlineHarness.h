#pragma once
// Two game clients in one process against a room server running on a
// background thread on a loopback port.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/net/NetTestComponents.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/RoomServerThread.h"
#include "support/PumpUntil.h"
#include "support/RuntimeTest.h"

namespace NetTest {

// One game client: its own network state and pool.
struct Client {
    Engine::NetworkCore core;
    RecordingPool pool;
};

class OnlineTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        m_Server = std::make_unique<RoomServerThread>();
        ASSERT_NE(m_Server->Port(), 0);
        for (Client* c : {&a, &b, &c3})
            As(*c, [this, c] {
                Engine::ServerSettings servers;
                servers.Set("us", "127.0.0.1", m_Server->Port());
                Engine::Network::SetServers(servers);
                Engine::Network::SetPool(&c->pool);
            });
    }
    void TearDown() override {
        for (Client* c : {&a, &b, &c3}) As(*c, [] { Engine::Network::Reset(); });
        m_Server.reset();
        RuntimeTest::TearDown();
    }
    template <class F>
    static void As(Client& c, F&& fn) {
        Engine::NetworkCore::Use(&c.core);
        fn();
        Engine::NetworkCore::Use(nullptr);
    }
    template <class R, class F>
    static R From(Client& c, F&& fn) {
        Engine::NetworkCore::Use(&c.core);
        R r = fn();
        Engine::NetworkCore::Use(nullptr);
        return r;
    }
    // Steps frames (both clients service their links) until the condition
    // holds; false after many frames without it.
    static bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return Testing::PumpUntil(done, [] { Step(); }, maxFrames, std::chrono::microseconds(500));
    }
    // Steps a few more frames so that nothing else is on its way.
    static void Settle(int frames = 40) {
        Testing::SettleFor([] { Step(); }, frames, std::chrono::microseconds(500));
    }
    bool Connect(Client& c, const std::string& nick) {
        bool connected = false;
        As(c, [&] {
            Engine::Network::SetNickName(nick);
            Engine::Network::Callbacks().Connected.AddListener([&connected] { connected = true; });
            Engine::Network::Connect("us");
        });
        const bool ok = Pump([&] { return connected; });
        As(c, [] { Engine::Network::Callbacks().Connected.RemoveAllListeners(); });
        return ok;
    }
    bool Create(Client& c, const std::string& room, Engine::RoomOptions options = {}) {
        As(c, [&] { Engine::Network::CreateRoom(room, options); });
        return Pump([&] { return From<bool>(c, [] { return Engine::Network::InRoom(); }); });
    }
    bool Join(Client& c, const std::string& room, const std::string& password = {}) {
        As(c, [&] { Engine::Network::JoinRoom(room, password); });
        return Pump([&] { return From<bool>(c, [] { return Engine::Network::InRoom(); }); });
    }
    // Host a connected to a room, b joined, each seeing the other.
    void TwoInRoom(const std::string& room = "Room") {
        ASSERT_TRUE(Connect(a, "Alpha"));
        ASSERT_TRUE(Connect(b, "Bravo"));
        ASSERT_TRUE(Create(a, room));
        ASSERT_TRUE(Join(b, room));
        ASSERT_TRUE(Pump([&] { return From<std::size_t>(a, [] { return Engine::Network::PlayerList().size(); }) == 2; }));
    }

    Client a, b, c3;
    std::unique_ptr<RoomServerThread> m_Server;
};

} // namespace NetTest
