// Two devices play an arena battle through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime, scene and scripted player.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "battle/Net.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
#include "modes/arena/GunGame.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"

namespace {

using Engine::Network;

class ArenaTwoDevices : public ArenaTest::ArenaBattle {
protected:
    // Frames (with the network serviced) until done holds.
    static bool Pump(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step(1, 1.0f / 30.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    static bool Connect(std::uint16_t port, const std::string& nick) {
        Engine::ServerSettings servers;
        servers.Set("us", "127.0.0.1", port);
        Network::SetServers(servers);
        Engine::CreateObject("MultiplayerManager")->AddComponent<Tarvex::MultiplayerManager>();
        Network::SetNickName(nick);
        Tarvex::MultiplayerManager::SetPlayerName(nick);
        // Each device of its own (the forked guest would otherwise share the host's id).
        Engine::PropertyTable properties = Tarvex::MultiplayerManager::CreatePlayerData();
        properties[Tarvex::PlayerPropertyKeys::DeviceUID] = Engine::Value(nick + "-device");
        Network::SetLocalPlayerProperties(properties);
        Network::Connect("us");
        return Pump([] { return Network::IsConnectedAndReady(); });
    }
    // Plays the loaded battle to the result with the scripted player and
    // the network serviced between frames.
    // With `standAfterKill`, the scripted player stops fighting once the
    // device has seen a kill (the host counts them; a guest stands at once).
    ArenaTest::Outcome PlayOnline(Engine::Handle<Tarvex::ArenaModeBase> mode, int maxSeconds, bool standAfterKill) {
        Engine::Handle<Tarvex::ScriptedPlayer> player(AddScriptedPlayer());
        ArenaTest::Outcome out;
        for (int frame = 0; frame < 30 * maxSeconds; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            if (Tarvex::ArenaModeBase* m = mode.Get()) {
                out.kills = m->Kills();
                out.clear = m->Clear();
                if (standAfterKill && (m->Kills() >= 1 || !Tarvex::Net::IsHost()))
                    if (Tarvex::ScriptedPlayer* p = player.Get()) p->m_Enabled = false;
            }
            Step(1, 1.0f / 30.0f);
            if (frame % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        out.scene = Engine::SceneManager::ActiveSceneName();
        return out;
    }

    // The guest: joins the host's room, loads the battle and plays it;
    // the exit code says how it went (0: the expected end reached the result).
    template <class Mode>
    int Guest(Tarvex::GameMode gameMode, bool loss, TestSupport::ForkedDevice& host) {
        const std::uint16_t port = host.ReadPort();
        if (port == 0) return 9;
        if (!Connect(port, "Bravo")) return 10;
        if (!Pump([&] { return host.Receive() == 'R'; })) return 11;
        Network::JoinRoom("Arena");
        if (!Pump([] { return Network::InRoom(); })) return 12;
        Tarvex::MultiplayerManager::SetPlayerID(1);
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
        if (!mode) return 13;
        host.Send('L');
        const ArenaTest::Outcome o = PlayOnline(mode, 600, loss);
        if (o.scene != "GameResult") return 14;
        return o.clear != loss ? 0 : 15;
    }

    template <class Mode>
    void PlayTogether(Tarvex::GameMode gameMode, bool loss) {
        Engine::Random::Seed(7);
        Toughen();
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& host) { return Guest<Mode>(gameMode, loss, host); }));
        {
            OnlineTest::RoomServerThread server;
            ASSERT_NE(server.Port(), 0);
            guest.SendPort(server.Port());
            ASSERT_TRUE(Connect(server.Port(), "Alpha"));
            Network::CreateRoom("Arena", {});
            ASSERT_TRUE(Pump([] { return Network::InRoom(); }));
            Tarvex::MultiplayerManager::SetPlayerID(0);
            guest.Send('R');
            ASSERT_TRUE(Pump([] { return Network::PlayerList().size() == 2; }, 20000)) << "the guest did not join";
            // The guest's scene is up before the host hands out the battle's ids.
            ASSERT_TRUE(Pump([&] { return guest.Receive() == 'L'; }));
            Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
            ASSERT_TRUE(mode);
            const ArenaTest::Outcome o = PlayOnline(mode, 600, loss);
            // The guest goes on to its result while the server still runs.
            for (int i = 0; i < 20000 && !guest.Exited(); ++i) {
                Step(1, 1.0f / 30.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_TRUE(guest.Exited()) << "the guest's battle did not end";
            EXPECT_EQ(o.scene, "GameResult") << ArenaTest::ArenaBattle::Describe(o);
            EXPECT_EQ(o.clear, !loss);
            EXPECT_GE(o.kills, 1);
            EXPECT_EQ(guest.ExitCode(), 0) << "the guest's battle";
            Network::Reset();
            Tarvex::MultiplayerManager::ResetState();
        }
    }
};

// The co-op loss: both soldiers fall (the host's after a kill), the host
// fails the battle for the room and both devices reach the result.
TEST_F(ArenaTwoDevices, BodycountIsLostTogetherWhenBothSoldiersFall) {
    PlayTogether<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount, true);
}

TEST_F(ArenaTwoDevices, GunGameIsLostTogetherWhenBothSoldiersFall) {
    PlayTogether<Tarvex::GunGame>(Tarvex::GameMode::GunGame, true);
}

}  // namespace
