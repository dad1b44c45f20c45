// Capture points between two real devices: the test's own process hosts the
// room (and runs the room server), a forked copy of it is the guest with its
// own runtime and scene. The host counts the capture; the guest only follows
// its stream and calls, and what the guest forges is refused by the host.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "battle/BattleFlowSupport.h"
#include "battle/CapturePoint.h"
#include "battle/Net.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "profile/PlayerDataManager.h"
#include "support/RoomConnect.h"
#include "support/PumpUntil.h"

using namespace Tarvex;

namespace {

using Engine::Network;

class CaptureGroundMode : public BattleTestSupport::FlowMode, public ICaptureGameMode {
    ENGINE_COMPONENT(CaptureGroundMode)
public:
    std::vector<CapturePoint*>& CapturePoints() override { return m_Points; }
    const std::vector<CapturePointCreator*>& CapturePointCreators() override { return m_Creators; }
    std::vector<CapturePoint*> m_Points;
    std::vector<CapturePointCreator*> m_Creators;
};
ENGINE_REGISTER(CaptureGroundMode, BattleTestSupport::FlowMode) {}

// One byte at a time between the two processes.
struct Pipe {
    int in = -1, out = -1;
    int Receive() const {
        pollfd p{in, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return -1;
        unsigned char c = 0;
        return read(in, &c, 1) == 1 ? c : -1;
    }
    void Send(unsigned char c) const { (void)!write(out, &c, 1); }
};

class CaptureTwoDevices : public BattleTestSupport::FlowTest {
protected:
    // Frames with the network serviced until done holds (longer on a loaded machine).
    static bool Pump(const std::function<bool()>& done, int maxFrames = 6000) {
        return Testing::PumpUntil(done, [] { Step(1, 1.0f / 30.0f); }, maxFrames, std::chrono::microseconds(300));
    }
    static bool Connect(std::uint16_t port, const std::string& nick) {
        return Testing::ConnectToLocalRooms(port, nick, [](const std::function<bool()>& done) { return Pump(done); });
    }
    // The same ground on each device: a neutral point and, 20 units on, an
    // enemy point that needs the first.
    CaptureGroundMode* Ground() {
        ActivatePerk({});
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        auto* mode = Engine::CreateObject("Mode")->AddComponent<CaptureGroundMode>();
        mode->m_EnemyCount = 0;
        m_UI = Engine::CreateObject("HUD")->AddComponent<InGameUIManager>();
        m_Manager = Controller();
        Template("CapturePoint", Engine::Json::array({{{"type", "CapturePoint"}}}), true);
        Pools({"CapturePoint"});
        for (int i = 0; i < 2; ++i) {
            auto* marker = Engine::CreateObject("CP" + std::to_string(i));
            marker->GetTransform().SetPosition({i * 20.0f, 0, 0});
            auto* creator = marker->AddComponent<CapturePointCreator>();
            if (i == 1) creator->CaptureState = CaptureState::Enemy;
            // The first is the headquarters, the second a resupply point.
            creator->CapturePointType = i == 0 ? CapturePointType::HeadQuarters : CapturePointType::ResupplyPoint;
            mode->m_Creators.push_back(creator);
        }
        Step(1);
        return mode;
    }
    static bool Ready(CaptureGroundMode* mode) {
        return mode->m_Points.size() == 2 && mode->m_Points[0] && mode->m_Points[1] &&
               mode->m_Points[0]->Initialized() && mode->m_Points[1]->Initialized();
    }

    // The guest's side; its exit code says what it missed (0: all seen).
    int Guest(Pipe host) {
        unsigned char bytes[2] = {0, 0};
        if (read(host.in, bytes, 2) != 2) return 9;
        if (!Connect(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)), "Bravo")) return 10;
        if (!Pump([&] { return host.Receive() == 'R'; })) return 11;
        Network::JoinRoom("Capture");
        if (!Pump([] { return Network::InRoom(); })) return 12;
        MultiplayerManager::SetPlayerID(1);
        CaptureGroundMode* mode = Ground();
        host.Send('L');
        // The host's points arrive with their owners.
        if (!Pump([&] { return Ready(mode); })) return 13;
        if (mode->m_Points[1]->CaptureState() != CaptureState::Enemy) return 14;
        // Each point reads its own kind here as on the host (its label names it).
        if (mode->m_Points[0]->CapturePointType() != CapturePointType::HeadQuarters ||
            mode->m_Points[1]->CapturePointType() != CapturePointType::ResupplyPoint)
            return 20;
        // The host's count shows here while it runs, and nothing is counted here.
        float seen = 0;
        bool labelled = false;
        if (!Pump([&] {
                const CapturePoint* p = mode->m_Points[0];
                if (p->CaptureProgress() > 0 && p->CaptureProgress() < 10 && p->CaptureState() == CaptureState::Neutral)
                    seen = std::max(seen, p->CaptureProgress());
                labelled |= p->TextType() == CapturePointTextType::Capturing &&
                            p->Label().find('%') != std::string::npos;
                return seen >= 2;
            }))
            return 15;
        if (!labelled) return 16;
        // A forged capture of the enemy's point, then the host's capture of the first.
        Net::Call(*mode->m_Points[1], "SyncCaptureState", Net::Target::Others,
                  {static_cast<std::uint8_t>(CaptureState::Ally)});
        Net::Call(*mode->m_Points[0], "SyncCaptureState", Net::Target::Others,
                  {static_cast<std::uint8_t>(CaptureState::Ally)});
        host.Send('F');
        if (!Pump([&] { return mode->m_Points[0]->CaptureState() == CaptureState::Ally; }, 2400)) return 17;
        if (seen > 10) return 18;
        // The host tells when it has checked; the guest stays in the room till then.
        if (!Pump([&] { return host.Receive() == 'D'; })) return 19;
        return 0;
    }
};

TEST_F(CaptureTwoDevices, TheHostCountsTheGuestMirrorsAndForgedCapturesAreRefused) {
    int toGuest[2], toHost[2];
    ASSERT_EQ(pipe(toGuest), 0);
    ASSERT_EQ(pipe(toHost), 0);
    Engine::Random::Seed(11);
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(toGuest[1]);
        close(toHost[0]);
        int code = 20;
        try {
            code = Guest({toGuest[0], toHost[1]});
        } catch (...) {
        }
        _exit(code);
    }
    close(toGuest[0]);
    close(toHost[1]);
    const Pipe guestPipe{toHost[0], toGuest[1]};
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
        Network::CreateRoom("Capture", {});
        ASSERT_TRUE(Pump([] { return Network::InRoom(); }));
        MultiplayerManager::SetPlayerID(0);
        guestPipe.Send('R');
        ASSERT_TRUE(Pump([] { return Network::PlayerList().size() == 2; }, 20000)) << "the guest did not join";
        ASSERT_TRUE(Pump([&] { return guestPipe.Receive() == 'L'; }));

        CaptureGroundMode* mode = Ground();
        for (int i = 0; i < 2; ++i) ASSERT_NE(mode->m_Creators[i]->Initialize(i), nullptr);
        mode->m_Points[1]->SetPreviousCapturePoint(mode->m_Points[0]);
        ASSERT_TRUE(Pump([&] { return Ready(mode); }));
        CapturePoint* first = mode->m_Points[0];
        CapturePoint* second = mode->m_Points[1];
        int captured = 0;
        first->OnCaptured().AddListener([&](CapturePoint&) { ++captured; });
        // The host's soldier alone at the first point: one of two counts at half speed.
        // It steps back and forth so the point stays half taken until the guest has seen it.
        PlayerController* soldier = Soldier({0.3f, 0, 0});
        ASSERT_TRUE(Pump([&] {
            const float progress = first->CaptureProgress();
            if (progress >= 4) soldier->GetTransform().SetPosition({10, 0, 0});
            else if (progress < 3) soldier->GetTransform().SetPosition({0.3f, 0, 0});
            return guestPipe.Receive() == 'F';
        })) << "the guest never saw the count";
        soldier->GetTransform().SetPosition({0.3f, 0, 0});
        // The forged calls have had time to land.
        Testing::SettleFor([] { Step(1, 1.0f / 30.0f); }, 30, std::chrono::microseconds(300));
        EXPECT_EQ(second->CaptureState(), CaptureState::Enemy);
        EXPECT_EQ(first->CaptureState(), CaptureState::Neutral);
        EXPECT_GT(first->CaptureProgress(), 2);
        EXPECT_LT(first->CaptureProgress(), 10);
        EXPECT_EQ(captured, 0);
        ASSERT_TRUE(Pump([&] { return first->CaptureState() == CaptureState::Ally; }, 900));
        EXPECT_EQ(captured, 1);
        EXPECT_EQ(second->CaptureState(), CaptureState::Enemy);
        guestPipe.Send('D');
        int status = 0;
        for (int i = 0; i < 20000 && !guest.reaped; ++i) {
            guest.reaped = waitpid(pid, &status, WNOHANG) == pid;
            Step(1, 1.0f / 30.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(guest.reaped) << "the guest did not finish";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the guest's side";
        EXPECT_EQ(captured, 1);
        Network::Reset();
        MultiplayerManager::ResetState();
    }
    close(toGuest[1]);
    close(toHost[0]);
}

}  // namespace
