// Two devices play an arena battle through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime, scene and scripted player.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

using Engine::Network;

class ArenaTwoDevices : public ArenaTest::ArenaBattle {
protected:
    // A byte from the other device, if one came.
    static int Receive(int fd) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return -1;
        unsigned char c = 0;
        return read(fd, &c, 1) == 1 ? c : -1;
    }
    static void Send(int fd, unsigned char c) { (void)!write(fd, &c, 1); }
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
    int Guest(Tarvex::GameMode gameMode, bool loss, int fromHost, int toHost) {
        unsigned char bytes[2] = {0, 0};
        if (read(fromHost, bytes, 2) != 2) return 9;
        const auto full = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
        if (!Connect(full, "Bravo")) return 10;
        if (!Pump([&] { return Receive(fromHost) == 'R'; })) return 11;
        Network::JoinRoom("Arena");
        if (!Pump([] { return Network::InRoom(); })) return 12;
        Tarvex::MultiplayerManager::SetPlayerID(1);
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
        if (!mode) return 13;
        Send(toHost, 'L');
        const ArenaTest::Outcome o = PlayOnline(mode, 600, loss);
        if (o.scene != "GameResult") return 14;
        return o.clear != loss ? 0 : 15;
    }

    template <class Mode>
    void PlayTogether(Tarvex::GameMode gameMode, bool loss) {
        int toGuest[2], toHost[2];
        ASSERT_EQ(pipe(toGuest), 0);
        ASSERT_EQ(pipe(toHost), 0);
        Engine::Random::Seed(7);
        Toughen();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(toGuest[1]);
            close(toHost[0]);
            _exit(Guest<Mode>(gameMode, loss, toGuest[0], toHost[1]));
        }
        close(toGuest[0]);
        close(toHost[1]);
        // A guest still running when the host side gives up is stopped.
        struct Reaper {
            pid_t pid;
            bool reaped = false;
            ~Reaper() {
                if (reaped) return;
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        } guest{pid};
        {
            OnlineTest::RoomServerThread server;
            ASSERT_NE(server.Port(), 0);
            const unsigned char port[2] = {static_cast<unsigned char>(server.Port() & 0xFF),
                                           static_cast<unsigned char>(server.Port() >> 8)};
            ASSERT_EQ(write(toGuest[1], port, 2), 2);
            ASSERT_TRUE(Connect(server.Port(), "Alpha"));
            Network::CreateRoom("Arena", {});
            ASSERT_TRUE(Pump([] { return Network::InRoom(); }));
            Tarvex::MultiplayerManager::SetPlayerID(0);
            Send(toGuest[1], 'R');
            ASSERT_TRUE(Pump([] { return Network::PlayerList().size() == 2; }, 20000)) << "the guest did not join";
            // The guest's scene is up before the host hands out the battle's ids.
            ASSERT_TRUE(Pump([&] { return Receive(toHost[0]) == 'L'; }));
            Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
            ASSERT_TRUE(mode);
            const ArenaTest::Outcome o = PlayOnline(mode, 600, loss);
            int status = 0;
            // The guest goes on to its result while the server still runs.
            for (int i = 0; i < 20000 && !guest.reaped; ++i) {
                guest.reaped = waitpid(pid, &status, WNOHANG) == pid;
                Step(1, 1.0f / 30.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_TRUE(guest.reaped) << "the guest's battle did not end";
            EXPECT_EQ(o.scene, "GameResult") << ArenaTest::ArenaBattle::Describe(o);
            EXPECT_EQ(o.clear, !loss);
            EXPECT_GE(o.kills, 1);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the guest's battle";
            Network::Reset();
            Tarvex::MultiplayerManager::ResetState();
        }
        close(toGuest[1]);
        close(toHost[0]);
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
