// Two devices in one ticket battle through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the
// guest, a device of its own with its own runtime, scene and soldier.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "app/ui/Widgets.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "engine/net/StreamCodec.h"
#include "engine/net/ValueConvert.h"
#include "modes/ArenaBattleTest.h"
#include "modes/warfare/ArmoredStrike.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::ArmoredStrike;
namespace W = Engine::Wire;

// How the battle went on one device; the guest sends its own to the host.
struct DeviceRecord {
    std::int32_t result = 0;        // the result scene was reached
    std::int32_t ended = 0;         // the battle ended there (the result, or the hub when nobody scored)
    std::int32_t clear = 0;         // the battle was cleared there
    std::int32_t failure = -1;      // the failure told there (-1: none)
    std::int32_t kills = 0;         // the mode's count (the host's alone counts)
    std::int32_t biggestDrop = 0;   // the largest fall of the ally tickets from one frame to the next
    std::int32_t allyChanges = 0;   // how often the ally number changed
    std::int32_t boxesMatch = 1;    // both boxes showed the device's tickets in every frame after the start
    std::int32_t allyAt25 = -1;     // the ally tickets 25 s into the battle
    std::int32_t allyLast = -1;     // the ally tickets last seen before the end
    std::int32_t clearAfterForgery = 0;  // host: cleared or failed before its own word
    std::int32_t boxesAfterForgery = 0;  // host: supply boxes that came in the forgery's window
    std::int32_t peakUpdates = 0;   // guest: the most moves a second of one walking enemy's copy
    std::int32_t soldiers = 0;
};

std::string DescribeRecord(const DeviceRecord& r) {
    return "result " + std::to_string(r.result) + " clear " + std::to_string(r.clear) + " failure " +
           std::to_string(r.failure) + " kills " + std::to_string(r.kills) + " drop " + std::to_string(r.biggestDrop) +
           " changes " + std::to_string(r.allyChanges) + " boxes " + std::to_string(r.boxesMatch) + " at25 " +
           std::to_string(r.allyAt25) + " last " + std::to_string(r.allyLast) + " forged " + std::to_string(r.clearAfterForgery) + "/" +
           std::to_string(r.boxesAfterForgery) + " peak " + std::to_string(r.peakUpdates) + " soldiers " +
           std::to_string(r.soldiers);
}

// Together: the guest's soldier falls once at 10 s of its own clock and
// the guest forges the host's calls at 15 s; the host, whose clock may run
// ahead of a slower guest's, waits until it has seen both, judges the
// forgeries a second later and clears the battle 12 s after them (at 30 s
// at the earliest). Loss: the host's tickets run out at 10 s.
enum class End { Together, Loss };

void SendRpc(int viewId, const std::string& method, const Engine::ValueList& args, W::RpcTarget target) {
    W::Rpc rpc;
    rpc.viewId = viewId;
    rpc.method = method;
    rpc.target = target;
    rpc.args = Engine::ToWire(args);
    Engine::NetworkCore::Get().Send(rpc);
}

// What a changed guest could send in the host's name.
void Forge(ArmoredStrike& mode) {
    const int id = Tarvex::Net::ViewId(mode.GetGameObject());
    for (const char* call : {"SyncReadyToPlay", "UpdateControlStatus", "SyncCaptured", "GameClear"})
        SendRpc(id, call, {}, W::RpcTarget::All);
    SendRpc(id, "MissionFail", {std::uint8_t{2}}, W::RpcTarget::All);
    SendRpc(id, "CreateAmmoSupplyBoxInternal", {std::int32_t{50}, Engine::Vector3{}}, W::RpcTarget::All);
    // The mode's stream, as if the guest owned it: no tickets left for anyone.
    Engine::NetworkStreamWriter writer;
    writer.Write(std::int32_t{0});
    writer.Write(std::int32_t{0});
    Engine::NetworkCore::Get().Send(W::Stream{id, Engine::EncodeStream({1000000u, writer.Values()})});
}

int ActiveBoxes() {
    int n = 0;
    for (const Tarvex::ItemBox* b : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>())
        if (b->GetGameObject().ActiveInHierarchy()) ++n;
    return n;
}

class ArmoredStrikeTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    // Plays the loaded battle to the result; both soldiers take no damage
    // but the guest's one fall.
    DeviceRecord PlayOnline(Engine::Handle<ArmoredStrike> handle, End end) {
        DeviceRecord out;
        const bool host = Tarvex::Net::IsHost();
        double begun = -1;
        int lastAlly = -1, boxesBefore = 0;
        double guestFell = -1, forgedAt = -1;  // host: when it saw the guest's fall and forgeries
        bool forged = false, fell = false, ended = false;
        std::map<const Tarvex::BaseCharacterController*, std::pair<Engine::Vector3, int>> moves;
        double window = 0;
        for (int frame = 0; frame < 30 * 120; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            ArmoredStrike* mode = handle.Get();
            if (!mode) {
                // On its way to the result.
                Frame();
                continue;
            }
            out.kills = mode->Kills();
            out.clear = mode->Clear();
            if (mode->FailureType()) out.failure = static_cast<std::int32_t>(*mode->FailureType());
            out.soldiers = std::max(out.soldiers, static_cast<std::int32_t>(Tarvex::PlayerController::All().size()));
            Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
            if (own && own->Health() && !fell) own->Health()->SetDamageFactor(0);
            if (begun < 0 && mode->ReadyToPlay() && mode->AllyTickets() > 0) begun = Engine::Time::GameTime();
            const double t = begun < 0 ? -1 : Engine::Time::GameTime() - begun;
            if (t >= 0 && !mode->IsGameOver()) {
                if (lastAlly >= 0 && mode->AllyTickets() != lastAlly) {
                    ++out.allyChanges;
                    out.biggestDrop = std::max(out.biggestDrop, lastAlly - mode->AllyTickets());
                }
                lastAlly = mode->AllyTickets();
                out.allyLast = lastAlly;
                if (t > 1 && (Tarvex::UI::Widgets::GetText(mode->m_AllyTicketText) != std::to_string(mode->AllyTickets()) ||
                              Tarvex::UI::Widgets::GetText(mode->m_EnemyTicketText) != std::to_string(mode->EnemyTickets())))
                    out.boxesMatch = 0;
                if (out.allyAt25 < 0 && t >= 25) out.allyAt25 = mode->AllyTickets();
            }
            if (t >= 0 && !host) {
                // The guest's copies of the walking enemies: moves a second.
                for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::HumanoidCharacterController>()) {
                    if (u->UnitTeam() != Tarvex::UnitTeam::Enemy) continue;
                    auto& [at, n] = moves[u];
                    const Engine::Vector3 now = u->GetTransform().Position();
                    if (now.x != at.x || now.y != at.y) ++n;
                    at = now;
                }
                if (t - window >= 1) {
                    for (auto& [u, m] : moves) out.peakUpdates = std::max(out.peakUpdates, m.second), m.second = 0;
                    window = t;
                }
                if (end == End::Together && !fell && t >= 10 && own) {
                    fell = true;
                    own->Health()->SetDamageFactor(1);
                    for (int i = 0; i < 3 && !own->Dead(); ++i) {
                        own->RemoveInvulnerability();
                        own->Health()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
                    }
                }
                if (end == End::Together && !forged && t >= 15) {
                    forged = true;
                    Forge(*mode);
                }
            }
            if (t >= 0 && host) {
                // The guest's fall, then its forgeries (the last call it forges is refused here).
                if (end == End::Together && guestFell < 0 && out.biggestDrop >= 50) {
                    guestFell = t;
                    boxesBefore = ActiveBoxes();
                }
                if (end == End::Together && guestFell >= 0 && forgedAt < 0 &&
                    Logged("\"CreateAmmoSupplyBoxInternal\" on Mode from player"))
                    forgedAt = t;
                if (end == End::Together && forgedAt >= 0 && t >= forgedAt + 1 && !forged) {
                    forged = true;
                    out.clearAfterForgery = mode->IsGameOver();
                    out.boxesAfterForgery = ActiveBoxes() - boxesBefore;
                }
                const bool together = forged && t >= std::max(30.0, forgedAt + 12);
                if (!ended && ((end == End::Together && together) || (end == End::Loss && t >= 10))) {
                    ended = true;
                    if (end == End::Together) mode->ReduceEnemyTickets(mode->EnemyTickets());
                    else mode->ReduceAllyTickets(mode->AllyTickets());
                }
            }
            Frame();
        }
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult";
        out.ended = out.result || Engine::SceneManager::ActiveSceneName() == "Start";
        return out;
    }
    int Guest(End end, TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Tickets")) return step;
        Engine::Handle<ArmoredStrike> mode(Load<ArmoredStrike>(Tarvex::GameMode::ArmoredStrike));
        if (!mode) return 13;
        host.Send('L');
        host.SendRecord(PlayOnline(mode, end));
        return 0;
    }
    void PlayTogether(End end, DeviceRecord& host, DeviceRecord& guestRecord) {
        Engine::Random::Seed(7);
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(end, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Tickets"));
        Engine::Handle<ArmoredStrike> mode(Load<ArmoredStrike>(Tarvex::GameMode::ArmoredStrike));
        ASSERT_TRUE(mode);
        host = PlayOnline(mode, end);
        EXPECT_TRUE(CollectGuest(guest, guestRecord));
    }
};

// The guest's boxes follow the host's stream; its soldier's fall costs the
// allies; its forgeries in the host's name change nothing there; the
// host's clear ends the battle on both.
TEST_F(ArmoredStrikeTwoDevices, TheGuestFollowsTheTicketsItsDeathCostsAndItsForgeriesAreRefused) {
    DeviceRecord host, guest;
    PlayTogether(End::Together, host, guest);
    EXPECT_TRUE(host.result) << DescribeRecord(host);
    EXPECT_TRUE(guest.result) << DescribeRecord(guest);
    EXPECT_TRUE(host.clear) << DescribeRecord(host);
    EXPECT_TRUE(guest.clear) << DescribeRecord(guest);
    EXPECT_EQ(host.soldiers, 2) << DescribeRecord(host);
    EXPECT_EQ(guest.soldiers, 2) << DescribeRecord(guest);
    // Easy: a soldier's fall costs 50, seen on both devices.
    EXPECT_GE(host.biggestDrop, 50) << DescribeRecord(host);
    EXPECT_GE(guest.biggestDrop, 50) << DescribeRecord(guest);
    // The guest's boxes moved with the stream and showed its copy throughout.
    EXPECT_GE(guest.allyChanges, 5) << DescribeRecord(guest);
    EXPECT_TRUE(guest.boxesMatch) << DescribeRecord(guest);
    EXPECT_TRUE(host.boxesMatch) << DescribeRecord(host);
    // Each device's clock runs at its own pace (a slow guest's may not get
    // far): the guest's last copy of the tickets is the host's.
    EXPECT_NEAR(guest.allyLast, host.allyLast, 3) << DescribeRecord(host) << " / " << DescribeRecord(guest);
    // The forgeries: no end, no boxes, no zeroed tickets on the host.
    EXPECT_EQ(host.clearAfterForgery, 0) << DescribeRecord(host);
    EXPECT_EQ(host.boxesAfterForgery, 0) << DescribeRecord(host);
    EXPECT_GT(host.allyAt25, 400) << DescribeRecord(host);
    EXPECT_TRUE(Logged("\"SyncCaptured\" on Mode from player"));
    EXPECT_TRUE(Logged("\"UpdateControlStatus\" on Mode from player"));
    EXPECT_TRUE(Logged("\"SyncReadyToPlay\" on Mode from player"));
    EXPECT_TRUE(Logged("\"GameClear\" on Mode from player"));
    EXPECT_TRUE(Logged("\"MissionFail\" on Mode from player"));
    EXPECT_TRUE(Logged("\"CreateAmmoSupplyBoxInternal\" on Mode from player"));
    // Only the host counts.
    EXPECT_EQ(guest.kills, 0) << DescribeRecord(guest);
    std::printf("[ figure ] a walking enemy's copy on the guest moved at most %d times in one second (30 frames)\n",
                guest.peakUpdates);
    EXPECT_GT(guest.peakUpdates, 0) << DescribeRecord(guest);
}

// The co-op loss: the allies' tickets run out and both devices reach the result.
TEST_F(ArmoredStrikeTwoDevices, TheAlliesTicketsRunOutForBothDevices) {
    DeviceRecord host, guest;
    PlayTogether(End::Loss, host, guest);
    EXPECT_TRUE(host.ended) << DescribeRecord(host);
    EXPECT_TRUE(guest.ended) << DescribeRecord(guest);
    EXPECT_FALSE(host.clear);
    EXPECT_FALSE(guest.clear);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::MissionFailed)) << DescribeRecord(host);
    EXPECT_EQ(guest.failure, static_cast<int>(Tarvex::MissionFailureType::MissionFailed)) << DescribeRecord(guest);
}

}  // namespace
