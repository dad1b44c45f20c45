// Two devices on the front line through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest.
// The host buys for the room in the war shop; what the soldier upgrades and
// supply drops reach the guest's own soldier; then both soldiers fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "modes/ArenaBattleTest.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/WarShopManager.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::WarfareModePlayerUpgradeType;
using Tarvex::WarShopItem;

// How the battle went on one device; the guest sends its own to the host.
struct FrontRecord {
    std::int32_t result = 0;         // the result scene was reached
    std::int32_t failure = -1;       // the failure told there (-1: none)
    std::int32_t healthLevel = 0;    // the soldier's levels in that device's shop
    std::int32_t blastLevel = 0;
    std::int32_t healthBefore = 0;   // the soldier's health before and after the purchases
    std::int32_t maxBefore = 0;
    std::int32_t healthAfter = 0;
    std::int32_t maxAfter = 0;
    std::int32_t grenadeBoxes = 0;   // grenade boxes that came down on that device
    std::int32_t shopShown = 0;      // the shop's open button was ever shown there
    std::int32_t walkerPeak = 0;     // most stream updates applied to one walking enemy's copy in a battle second
    std::int32_t bought = 0;         // the host's three purchases went through
};

std::string DescribeFront(const FrontRecord& r) {
    return "result " + std::to_string(r.result) + " failure " + std::to_string(r.failure) + " levels " +
           std::to_string(r.healthLevel) + "/" + std::to_string(r.blastLevel) + " health " +
           std::to_string(r.healthBefore) + "/" + std::to_string(r.maxBefore) + " -> " +
           std::to_string(r.healthAfter) + "/" + std::to_string(r.maxAfter) + " grenade boxes " +
           std::to_string(r.grenadeBoxes) + " shop " + std::to_string(r.shopShown) + " walker " +
           std::to_string(r.walkerPeak);
}

class FrontLineTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    static int GrenadeBoxesShown(std::map<const Tarvex::ItemBox*, bool>& wasActive) {
        int fresh = 0;
        for (const Tarvex::ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) {
            const bool active = box->GetGameObject().ActiveInHierarchy();
            const auto& list = box->ItemDropInfoList();
            const bool grenade = !list.empty() && list.front().itemName == "Grenade";
            if (active && grenade && !wasActive[box]) ++fresh;
            wasActive[box] = active;
        }
        return fresh;
    }
    // The battle on one device: the guest's soldier takes a hit and tells
    // the host, the host buys, the guest checks what reached its soldier and
    // forges the host's calls; then each device's soldier falls and stays down.
    FrontRecord PlayOnline(Engine::Handle<Tarvex::WarfareModeBase> mode, TestSupport::ForkedDevice& other) {
        const bool host = Tarvex::Net::IsHost();
        FrontRecord out;
        std::map<const Tarvex::ItemBox*, bool> boxes;
        std::map<const Tarvex::BaseCharacterController*, std::uint32_t> lastSeen;
        std::map<const Tarvex::BaseCharacterController*, int> updates;
        bool hurt = false, forged = false, down = false;
        int boughtAt = -1, forgedAt = -1;
        for (int frame = 0; frame < 30 * 600; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            Tarvex::WarfareModeBase* m = mode.Get();
            Tarvex::WarShopManager* shop = Tarvex::WarShopManager::Instance();
            Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
            if (m && m->FailureType()) out.failure = static_cast<std::int32_t>(*m->FailureType());
            if (shop && shop->OpenButton() && shop->OpenButton()->ActiveInHierarchy()) out.shopShown = 1;
            out.grenadeBoxes += GrenadeBoxesShown(boxes);
            const bool started = m && m->RespawnNearByBase() && own && own->Health() &&
                                 Tarvex::PlayerController::All().size() == 2;
            // Until they are told to fall, the soldiers take no harm from the battle.
            if (own && own->Health() && !down) own->Health()->SetDamageFactor(0);
            if (started && shop) {
                out.healthLevel = shop->GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType::HP);
                out.blastLevel = shop->GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType::BlastProtection);
                if (!host && !hurt) {
                    own->Health()->SetDamageFactor(1);
                    own->Health()->TakeDamage(0, 0, 30, 0, 0, 0);
                    own->Health()->SetDamageFactor(0);
                    out.healthBefore = static_cast<int>(own->Health()->Value());
                    out.maxBefore = static_cast<int>(own->Health()->MaxValue());
                    hurt = true;
                    other.Send('D');
                }
                if (host && boughtAt < 0 && other.Receive() == 'D') {
                    shop->SetStrategyPoint(1000);
                    out.bought = shop->Purchase(WarShopItem::MoreHealth) &&
                                 shop->Purchase(WarShopItem::BlastProtection) &&
                                 shop->Purchase(WarShopItem::FragGrenades);
                    boughtAt = frame;
                }
                // The guest, once both levels and the boxes have come: a
                // forged level and a forged drop, sent to everyone.
                if (!host && !forged && out.healthLevel >= 1 && out.blastLevel >= 1 && out.grenadeBoxes >= 2) {
                    out.healthAfter = static_cast<int>(own->Health()->Value());
                    out.maxAfter = static_cast<int>(own->Health()->MaxValue());
                    Tarvex::Net::Call(*m, "IncreasePlayerUpgradeLevel", Tarvex::Net::Target::All,
                                      {static_cast<std::uint8_t>(WarShopItem::MoreHealth)});
                    Tarvex::Net::Call(*m, "WarfareModeSupply", Tarvex::Net::Target::All,
                                      {own->GetTransform().Position(), static_cast<std::uint8_t>(WarShopItem::FragGrenades)});
                    Tarvex::Net::Call(*m, "SyncReadyToPlay", Tarvex::Net::Target::All);
                    forged = true;
                    forgedAt = frame;
                }
                // Time for the forged calls to arrive, then both fall.
                if (!down && ((!host && forged && frame - forgedAt > 150) || (host && boughtAt >= 0 && frame - boughtAt > 600)))
                    down = true;
            }
            if (down && own && own->Health() && !own->Dead()) {
                own->Health()->SetDamageFactor(1);
                own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
            }
            // The guest's copies of the walking enemies: the stream updates applied in a battle second.
            if (!host) {
                for (const Tarvex::BaseCharacterController* u :
                     Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
                    if (u->UnitTeam() != Tarvex::UnitTeam::Enemy || u->Flies() ||
                        dynamic_cast<const Tarvex::MachineCharacterController*>(u))
                        continue;
                    const auto* view = u->GetGameObject().GetComponent<Engine::NetworkView>();
                    if (!view) continue;
                    const std::uint32_t sequence = view->ReceivedSequence();
                    auto seen = lastSeen.find(u);
                    if (seen != lastSeen.end() && seen->second != sequence) ++updates[u];
                    lastSeen[u] = sequence;
                }
                if (frame % 30 == 29) {
                    for (const auto& [unit, n] : updates) out.walkerPeak = std::max(out.walkerPeak, n);
                    updates.clear();
                }
            }
            Frame();
        }
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult";
        return out;
    }
    int Guest(TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Front")) return step;
        Engine::Handle<Tarvex::WarfareModeBase> mode(Load<Tarvex::FrontLine>(Tarvex::GameMode::FrontLine));
        if (!mode) return 13;
        host.Send('L');
        host.SendRecord(PlayOnline(mode, host));
        return 0;
    }
};

TEST_F(FrontLineTwoDevices, TheHostsPurchasesReachTheGuestsSoldierAndBothFallTogether) {
    Engine::Random::Seed(7);
    TestSupport::ForkedDevice guest;
    ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(h); }));
    OnlineTest::RoomServerThread server(FastLimits());
    ASSERT_NE(server.Port(), 0);
    ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Front"));
    Engine::Handle<Tarvex::WarfareModeBase> mode(Load<Tarvex::FrontLine>(Tarvex::GameMode::FrontLine));
    ASSERT_TRUE(mode);
    const FrontRecord host = PlayOnline(mode, guest);
    FrontRecord g;
    ASSERT_TRUE(CollectGuest(guest, g));
    std::printf("walking enemy on the guest: at most %d updates in a battle second (host: %s)\n", g.walkerPeak,
                DescribeFront(host).c_str());
    RecordProperty("guestWalkerUpdatesPerBattleSecondPeak", std::to_string(g.walkerPeak));

    EXPECT_TRUE(host.bought) << DescribeFront(host);
    // The levels, the heal and the boxes reached the guest's own soldier.
    EXPECT_EQ(g.healthLevel, 1) << DescribeFront(g);
    EXPECT_EQ(g.blastLevel, 1) << DescribeFront(g);
    EXPECT_EQ(g.maxAfter, g.maxBefore + 10) << DescribeFront(g);
    EXPECT_EQ(g.healthAfter, g.healthBefore + 10) << DescribeFront(g);
    // Two boxes on each device, and none more for the forged drop.
    EXPECT_EQ(g.grenadeBoxes, 2) << DescribeFront(g);
    EXPECT_EQ(host.grenadeBoxes, 2) << DescribeFront(host);
    // The forged level did not raise the host's (nor the guest's own) copy.
    EXPECT_EQ(host.healthLevel, 1) << DescribeFront(host);
    // Only the host sees the shop.
    EXPECT_EQ(host.shopShown, 1) << DescribeFront(host);
    EXPECT_EQ(g.shopShown, 0) << DescribeFront(g);
    // Both down: every device fails with AllPlayersDead.
    EXPECT_TRUE(host.result) << DescribeFront(host);
    EXPECT_TRUE(g.result) << DescribeFront(g);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeFront(host);
    EXPECT_EQ(g.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeFront(g);
    EXPECT_GT(g.walkerPeak, 0) << DescribeFront(g);
}

}  // namespace
