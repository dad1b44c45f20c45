// Computer-run units between two real devices: the test's own process hosts
// the skirmish (and runs the room server), a forked copy of it is the guest
// with its own runtime and scene. Only the host decides for the units; the
// guest shows what the host streams and calls.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <algorithm>
#include <set>
#include <thread>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidAnimationController.h"
#include "engine/anim/Animator.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitSpawnList.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "profile/PlayerDataManager.h"
#include "support/RoomConnect.h"
#include "support/PumpUntil.h"
#include "characters/SkirmishSetup.h"
#include "characters/UnitLives.h"

using namespace Tarvex;

namespace {

using Engine::Network;

// Both processes run this fixture's helpers, each against its own runtime, and talk over two
// pipes. The host sends two raw port bytes, then 'R' once the room exists and 'E' when the fight
// is over. The guest sends 'L' once its scene is loaded, then a text report of the units it saw.
class AIHostTwoDevices : public Testing::SkirmishBattleTest {
protected:
    // Used on both sides: the host waits this long plus one second after the blast before ending
    // the fight, and the guest allows a dead unit this long plus the grace.
    static constexpr float RemovalTime = 5;
    // Network delay between the host's removal and the guest's.
    static constexpr float RemovalGrace = 1.5f;
    // Simulated seconds the fight may run before the rest is blown up.
    static constexpr float BattleLimit = 80;
    // Runs before the fork in the test body, so both processes start from the same prepared
    // skirmish.
    void SetUp() override {
        SkirmishBattleTest::SetUp();
        PrepareSkirmish(7);
    }
    // Polls without waiting and takes one byte at most. The result is 0 to 255, or -1 when nothing
    // is waiting, the pipe is closed or the read fails. A byte the caller did not expect is
    // consumed and lost, so both sides must keep to the order of the messages.
    static int Receive(int fd) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return -1;
        unsigned char c = 0;
        return read(fd, &c, 1) == 1 ? c : -1;
    }
    // Simulated time moves a thirtieth of a second per frame, so the default limit of 6000 frames
    // is 200 simulated seconds.
    static bool Pump(const std::function<bool()>& done, int maxFrames = 6000) {
        return Testing::PumpUntil(done, [] { Step(1, 1.0f / 30.0f); }, maxFrames, std::chrono::microseconds(300));
    }
    static bool Connect(std::uint16_t port, const std::string& nick) {
        return Testing::ConnectToLocalRooms(port, nick, [](const std::function<bool()>& done) { return Pump(done); });
    }

    // The guest's side; its exit code names the first thing it never saw (0: all seen).
    int Guest(int fromHost, int toHost) {
        // The port arrives low byte first: 40000 comes as 64 and 156, and 64 | (156 << 8) gives
        // 40000 again.
        unsigned char bytes[2] = {0, 0};
        if (read(fromHost, bytes, 2) != 2) return 9;
        if (!Connect(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)), "Bravo")) return 10;
        // The room must exist before it can be joined, and the host sends this byte only once it
        // is in the room itself.
        if (!Pump([&] { return Receive(fromHost) == 'R'; })) return 11;
        Network::JoinRoom("Skirmish");
        if (!Pump([] { return Network::InRoom(); })) return 12;
        MultiplayerManager::SetPlayerID(1);
        // The host waits for the 'L' that follows before it loads its own scene, so this device is
        // already in the skirmish when the host's units start.
        if (!Engine::SceneManager::LoadSceneNow("Skirmish")) return 13;
        (void)!write(toHost, "L", 1);
        // The first place and first pose seen for a unit stay in these maps, because emplace
        // leaves an existing entry alone. Later frames are compared with that first sighting, not
        // with the frame before.
        std::map<const BaseCharacterController*, Engine::Vector3> starts;
        std::map<const Engine::Anim::Animator*, std::string> poses;
        bool animated = false;
        bool soldier = false, decided = false, turned = false, walked = false, fell = false, machine = false;
        Testing::UnitLives lives;
        float now = 0;
        bool over = false;
        // The condition doubles as the per-frame observer: it gathers the flags and ends the loop
        // on 'E' alone. The limit is 4500 frames, or 150 simulated seconds. The result is not used
        // here, since the checks below name a more exact cause before they reach the missing 'E'.
        Pump(
            [&] {
                now += 1.0f / 30.0f;
                lives.Observe(now);
                if (Receive(fromHost) == 'E') over = true;
                for (BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
                    if (dynamic_cast<PlayerController*>(unit)) continue;
                    const Engine::Vector3 p = unit->GetTransform().Position();
                    // A unit seen for the first time never counts as moved. One first seen at x 10
                    // has moved at 10.8 but not at 10.5.
                    auto [start, fresh] = starts.emplace(unit, p);
                    const bool moved = !fresh && (std::fabs(p.x - start->second.x) > 0.75f ||
                                                  std::fabs(p.y - start->second.y) > 0.75f);
                    const bool dead = unit->Health() && unit->Health()->Dead();
                    if (auto* ai = dynamic_cast<HumanoidAIController*>(unit)) {
                        soldier = true;
                        // The one flag that must stay false: a soldier with a target on this
                        // device would mean the guest decides for it.
                        decided |= ai->HasTarget();
                        turned |= ai->SynchronizedFlip();
                        // Dead units are left out, so a body pushed about after its death does not
                        // pass for a walking soldier.
                        walked |= moved && !dead;
                        fell |= dead;
                        // The host's animation calls change the poses here.
                        if (HumanoidAnimationController* anim = ai->HumanoidAnimationController())
                            if (const Engine::Anim::Animator* animator = anim->Animator()) {
                                // The states of all layers joined into one string: layers in Idle
                                // and Aim give "Idle|Aim|", so a change on either layer changes
                                // the pose.
                                std::string pose;
                                for (int l = 0; l < animator->LayerCount(); ++l) pose += animator->CurrentState(l) + "|";
                                auto [first, added] = poses.emplace(animator, pose);
                                animated |= !added && first->second != pose;
                            }
                    } else if (dynamic_cast<MachineCharacterController*>(unit)) {
                        machine |= moved || dead;
                    }
                }
                return over;
            },
            30 * 150);
        if (!soldier) return 14;
        if (decided) return 15;
        if (!turned) return 16;
        if (!walked) return 17;
        if (!fell) return 18;
        if (!machine) return 19;
        if (!animated) return 21;
        if (!over) return 22;
        // The host has removed every unit: none stays on this device.
        auto units = [] {
            int n = 0;
            for (BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>())
                n += dynamic_cast<PlayerController*>(unit) == nullptr;
            return n;
        };
        // The clock and the observer must go on here, or removals in these last 90 frames would be
        // missed by the lingering check below.
        if (!Pump([&] { now += 1.0f / 30.0f; lives.Observe(now); return units() == 0; }, 30 * 3)) return 23;
        // A dead unit leaves within its removal time here too.
        if (lives.Lingering(now, RemovalTime, RemovalGrace) != 0) return 24;
        // One line per unit, such as "Enemy fired died". A unit that was removed without its death
        // being seen also counts as died.
        std::string seen;
        for (const auto& life : lives.Lives())
            seen += life->kind + (life->fired ? " fired" : "") + (life->died >= 0 || life->removed >= 0 ? " died" : "") + "\n";
        (void)!write(toHost, seen.data(), seen.size());
        return 0;
    }
};

TEST_F(AIHostTwoDevices, OnlyTheHostDecidesAndTheGuestMirrorsItsUnits) {
    // Each pipe carries one direction. The fork comes before the room server's thread starts and
    // before any connection is opened, because a forked child keeps only the thread that called
    // fork.
    int toGuest[2], toHost[2];
    ASSERT_EQ(pipe(toGuest), 0);
    ASSERT_EQ(pipe(toHost), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(toGuest[1]);
        close(toHost[0]);
        // Stays 20 if an exception leaves the guest's side, which keeps that apart from the codes
        // the guest returns itself.
        int code = 20;
        try {
            code = Guest(toGuest[0], toHost[1]);
        } catch (...) {
        }
        // Ends the child at once, without running the test framework's remaining steps or the exit
        // handlers it inherited.
        _exit(code);
    }
    close(toGuest[0]);
    // The host must give up its own copy of this write end, or the read loop at the end would
    // never see the end of the report.
    close(toHost[1]);
    // A failed ASSERT returns from the test early, and this destructor then kills and collects the
    // guest. Once the guest has been collected its pid may belong to another process, so it must
    // not be signalled again.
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
        // The battle runs far faster than real time here, so the host's
        // streams and calls come many times faster per second than in play.
        Tarvex::Rooms::ServerLimits limits;
        limits.reliableBurst = limits.streamBurst = 1e6;
        limits.reliablePerSecond = limits.streamPerSecond = 1e6;
        OnlineTest::RoomServerThread server(limits);
        ASSERT_NE(server.Port(), 0);
        const unsigned char port[2] = {static_cast<unsigned char>(server.Port() & 0xFF),
                                       static_cast<unsigned char>(server.Port() >> 8)};
        ASSERT_EQ(write(toGuest[1], port, 2), 2);
        ASSERT_TRUE(Connect(server.Port(), "Alpha"));
        Network::CreateRoom("Skirmish", {});
        ASSERT_TRUE(Pump([] { return Network::InRoom(); }));
        MultiplayerManager::SetPlayerID(0);
        (void)!write(toGuest[1], "R", 1);
        ASSERT_TRUE(Pump([] { return Network::PlayerList().size() == 2; }, 20000)) << "the guest did not join";
        ASSERT_TRUE(Pump([&] { return Receive(toHost[0]) == 'L'; }));
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skirmish"));
        bool placed = false, decided = false;
        int status = 0;
        auto* list = Engine::Runtime::Get().FindObjectOfType<UnitSpawnList>();
        ASSERT_NE(list, nullptr);
        Testing::UnitLives lives;
        float now = 0, blast = -1;
        bool cleared = false;
        bool told = false;
        // At most 4200 frames, or 140 simulated seconds. The host keeps stepping until the guest
        // has exited, because the guest still needs its streams and calls while it waits for the
        // units to go.
        for (int i = 0; i < 30 * 140 && !guest.reaped; ++i) {
            if (PlayerController* soldier = PlayerController::Instance(); soldier && !placed) {
                soldier->GetTransform().SetPosition({4, 0.1f, 0});
                placed = true;
            }
            for (auto* ai : Engine::Runtime::Get().FindObjectsOfType<HumanoidAIController>())
                decided |= ai->HasTarget();
            // Does not block: it gives 0 while the guest is running and its pid once it has ended,
            // with the exit state in status.
            guest.reaped = waitpid(pid, &status, WNOHANG) == pid;
            Step(1, 1.0f / 30.0f);
            now += 1.0f / 30.0f;
            lives.Observe(now);
            // An empty enemy list alone is not enough, as it may be empty between two spawns.
            // Every unit on the list must have been spawned as well.
            cleared |= list->Spawned() == static_cast<int>(list->m_Units.size()) &&
                       InGameUnitManager::Instance()->SpawnedEnemies().empty();
            // Once the enemy is beaten (or the fight has run long) every unit
            // left goes up in one blast, so every kind dies and leaves.
            if (blast < 0 && (cleared || now > BattleLimit)) {
                blast = now;
                for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
                    // The loop walks its own copy, so a death that changes the manager's list
                    // cannot disturb it.
                    const std::vector<BaseCharacterController*> units = InGameUnitManager::Instance()->GetSpawnedUnits(team);
                    for (BaseCharacterController* unit : units)
                        if (unit && !dynamic_cast<PlayerController*>(unit) && unit->Health() && !unit->Health()->Dead())
                            unit->Health()->TakeDamage(0, 0, 1e6f, 0, 0, 0);
                }
            }
            // The last bodies have had their removal time.
            if (!told && blast >= 0 && now > blast + RemovalTime + 1) {
                (void)!write(toGuest[1], "E", 1);
                // Keeps the byte from being sent twice. With the blast at 60 it goes out once now
                // has passed 66.
                told = true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_GE(blast, 0);
        ASSERT_TRUE(guest.reaped) << "the guest did not finish";
        EXPECT_TRUE(decided) << "the host never ran its units";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the guest's side";
        // The guest saw every kind fall that fell on the host, and every
        // soldier kind that fired there play its fire.
        std::string seen;
        char buffer[4096];
        // The guest has exited and the host closed its own write end, so the read returns what is
        // left in the pipe and then 0.
        for (ssize_t n; (n = read(toHost[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<size_t>(n));
        std::set<std::string> guestDied, guestFired, hostDied, hostFired;
        std::istringstream lines(seen);
        for (std::string line; std::getline(lines, line);) {
            // A word that is not found gives npos, the largest value, so min picks the one that is
            // there. "Enemy fired died" is cut at 5 and leaves "Enemy".
            const size_t cut = std::min(line.find(" fired"), line.find(" died"));
            if (line.find(" died") != std::string::npos) guestDied.insert(line.substr(0, cut));
            if (line.find(" fired") != std::string::npos) guestFired.insert(line.substr(0, cut));
        }
        // Only these kinds are compared for firing; machines are compared by their deaths alone.
        const std::set<std::string> soldiers{"AllyFollowing", "AllyStationary", "EnemyStationary", "Enemy",
                                             "EnemyZombie", "EnemyZombie (giant)", "EnemyTerminator"};
        for (const auto& life : lives.Lives()) {
            if (life->died >= 0) hostDied.insert(life->kind);
            if (life->fired && soldiers.count(life->kind)) hostFired.insert(life->kind);
        }
        // At least eleven different kinds must have died, which also keeps the loop below from
        // passing on an empty set.
        EXPECT_GT(hostDied.size(), 10u);
        for (const std::string& kind : hostDied) EXPECT_TRUE(guestDied.count(kind)) << kind << " fell on the host only";
        for (const std::string& kind : hostFired) EXPECT_TRUE(guestFired.count(kind)) << kind << " fired on the host only";
        // Done while the server is still running, as it is destroyed at the end of this block.
        Network::Reset();
        MultiplayerManager::ResetState();
    }
    close(toGuest[1]);
    close(toHost[0]);
}

}  // namespace
