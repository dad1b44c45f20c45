// Two devices hold the wave defence through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the
// guest, a device of its own with its own runtime, scene and soldier.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/net/NetPlayer.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/warfare/WaveDefense.h"
#include "modes/warfare/WaveDefenseConstructionShop.h"
#include "modes/warfare/WaveDefenseMapExpandShop.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "modes/WaveDefenseTwoDeviceRoom.h"
#include "weapons/WeaponBase.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::WaveDefense;
using W = Tarvex::WaveDefenseModeBase;

// What the guest saw, in the order the steps ran.
struct GuestRecord {
    std::int32_t step = 0;          // the last step it finished
    std::int32_t dpAfterWave = -1;  // its DP once the first wave was over
    std::int32_t dpGranted = -1;    // after the host's awards
    std::int32_t dpAfterSentry = -1;
    std::int32_t sentryLevel = 0;   // the level the stream showed it
    std::int32_t dpAfterGate = -1;
    std::int32_t dpAfterUpgrade = -1;
    std::int32_t dpAfterForgeries = -1;
    std::int32_t result = 0;
    std::int32_t failure = -1;
};

class WaveDefenseTwoDevices : public WaveDefenseRoom::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        s_ShiftFeet = true;
    }
    void TearDown() override {
        s_ShiftFeet = false;
        Fixture::TearDown();
    }
    // The guest's next word; when it does not come, what the guest says of itself.
    static bool Heard(TestSupport::ForkedDevice& guest, int letter) {
        return Fixture::Heard(guest, letter, [](TestSupport::ForkedDevice& g) {
            GuestRecord r;
            const bool read = g.ReadRecord(r);
            return Engine::Str("step ", read ? r.step : -1, " dp ", r.dpAfterWave, "/", r.dpGranted, "/", r.dpAfterSentry,
                               " level ", r.sentryLevel);
        });
    }
    template <class T>
    static T* Find(float sign) {
        for (T* t : Engine::Runtime::Get().FindObjectsOfType<T>())
            if (t->GetTransform().Position().x * sign > 0) return t;
        return nullptr;
    }
    // The soldier goes to the shop and waits until the detector offers it.
    static bool StandAt(W& mode, const Engine::Component& shop) {
        const Engine::Vector3 at = shop.GetTransform().Position();
        Soldier()->Teleport({at.x, at.y + 0.1f, 0});
        return Pump([&] { return static_cast<const Engine::Component*>(mode.CurrentShop()) == &shop; }, 3);
    }
    static void Fall() {
        Tarvex::PlayerController* s = Soldier();
        if (!s || !s->Health() || s->Dead()) return;
        s->Health()->SetDamageFactor(1);
        s->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    }
    // The battle over: the result, or the menus when nobody earned a thing.
    static bool AtResult() {
        const std::string& scene = Engine::SceneManager::ActiveSceneName();
        return scene == "GameResult" || scene == "Start";
    }

    int Guest(TestSupport::ForkedDevice& host) {
        GuestRecord r;
        if (const int failed = JoinHostsRoom(host, "Waves")) return failed;
        Engine::Handle<WaveDefense> mode(Load<WaveDefense>(Tarvex::GameMode::WaveDefense));
        if (!mode) return 13;
        mode->m_StepTime = 0.05f;
        host.Send('L');
        auto finish = [&](int code) {
            host.SendRecord(r);
            return code;
        };
        // 1. The first wave, fought by the host.
        if (!Pump([&] { Untouchable(); return host.Receive() == 'A'; })) return finish(20);
        int over = 0, clear = 0, fail = -1, lost = 0;
        Pump([&] {
            if (W* m = mode.Get()) over = m->IsGameOver(), clear = m->Clear(), lost = m->LostByPlayerDeath(),
                                   fail = m->FailureType() ? static_cast<int>(*m->FailureType()) : -1;
            return !mode.Get() || mode->DefensePoints() == 50;
        }, 30);
        host.Send('a');
        if (!mode.Get()) {
            return finish(30);
        }
        r.dpAfterWave = mode->DefensePoints(), r.step = 1;
        // 2. The host's awards, then a sentry built and raised once.
        if (!Wait(host, 'B')) return finish(21);
        Pump([&] { return mode->DefensePoints() == 350; }, 10);
        r.dpGranted = mode->DefensePoints();
        auto* sentry = Find<Tarvex::WaveDefenseSentryGunShop>(1);
        if (!sentry || !StandAt(*mode, *sentry)) return finish(22);
        mode->InteractShop();
        if (!Pump([&] { return sentry->Construction() != nullptr; })) return finish(23);
        Pump([&] { return sentry->Cost() == 100; }, 10);
        mode->InteractShop();
        Pump([&] { return sentry->Level() == 2; }, 10);
        r.dpAfterSentry = mode->DefensePoints(), r.sentryLevel = sentry->Level(), r.step = 2;
        host.Send('b');
        // 3. Both buy the left gate at once.
        if (!Wait(host, 'C')) return finish(28);
        auto* gate = Find<Tarvex::WaveDefenseMapExpandShop>(-1);
        if (!gate || !StandAt(*mode, *gate)) return finish(24);
        host.Send('c');
        mode->InteractShop();
        // The host's word on the purchase (kept or refunded) has come.
        Testing::SettleFor(Frame, 60, std::chrono::microseconds(300));
        if (!Pump([&] { return mode->PendingPayment() == 0; })) return finish(29);
        r.dpAfterGate = mode->DefensePoints(), r.step = 3;
        host.Send('d');
        // 4. Both raise the sentry to its last level at once.
        if (!StandAt(*mode, *sentry)) return finish(25);
        if (!Wait(host, 'D')) return finish(26);
        mode->InteractShop();
        Testing::SettleFor(Frame, 60, std::chrono::microseconds(300));
        if (!Pump([&] { return mode->PendingPayment() == 0; })) return finish(31);
        r.dpAfterUpgrade = mode->DefensePoints(), r.step = 4;
        // 5. Every forged call the host must refuse.
        const std::int32_t me = static_cast<std::int32_t>(Network::LocalActor());
        Tarvex::Net::Call(*mode, "GiveDP", Tarvex::Net::Target::Host, {std::int32_t{75}});
        Tarvex::Net::Call(*mode, "SyncWaveStartCounter", Tarvex::Net::Target::Host, {std::int32_t{2}});
        Tarvex::Net::Call(*mode, "SyncWaveComplete", Tarvex::Net::Target::Host);
        Tarvex::Net::Call(*mode, "RefundDP", Tarvex::Net::Target::Host, {me, std::int32_t{100}, std::int32_t{0}});
        Tarvex::Net::Call(*mode, "SyncMaxConstructionLevel", Tarvex::Net::Target::Host, {std::int32_t{4}});
        Tarvex::Net::Call(*mode, "RaiseConstructionLevelFromBuyer", Tarvex::Net::Target::Host, {std::int32_t{500}});
        Tarvex::Net::Call(*sentry, "SyncDestroyed", Tarvex::Net::Target::Host);
        // A level never bought (the first skipped): the host's copy of the pistol keeps its damage.
        if (Tarvex::WeaponBase* pistol = Soldier()->CurrentWeapon())
            Tarvex::Net::Call(*mode, "SyncWeaponUpgrade", Tarvex::Net::Target::Host,
                              {std::int32_t{Tarvex::Net::ViewId(pistol->GetGameObject())}, std::int32_t{2}, std::int32_t{40}});
        Tarvex::Net::Call(*sentry, "ConstructFromMaster", Tarvex::Net::Target::Host, {std::int32_t{0}});
        if (auto* other = Find<Tarvex::WaveDefenseMapExpandShop>(1)) {
            Tarvex::Net::Call(*other, "RemoveExpandShop", Tarvex::Net::Target::Host);
            Tarvex::Net::Call(*other, "DestroyExpandShopFromMaster", Tarvex::Net::Target::Host, {std::int32_t{0}});
        }
        if (auto* barricade = Find<Tarvex::WaveDefenseBarricadeShop>(1))
            Tarvex::Net::Call(*barricade, "SyncConstructed", Tarvex::Net::Target::Host,
                              {std::int32_t{Tarvex::Net::ViewId(Soldier()->GetGameObject())}});
        // A mark behind them on the same ordered way: the host judges once it sees it.
        Network::SetLocalPlayerProperties({{"ForgeriesSent", Engine::Value(std::int32_t{1})}});
        Testing::SettleFor(Frame, 60, std::chrono::microseconds(300));
        r.dpAfterForgeries = mode->DefensePoints(), r.step = 5;
        host.Send('f');
        // 6. The loss together.
        if (!Wait(host, 'F')) return finish(27);
        // It stays down (a respawn falls again at once).
        Pump([&] {
            Fall();
            return !mode.Get() || mode->FailureType().has_value();
        });
        if (W* m = mode.Get(); m && m->FailureType()) r.failure = static_cast<std::int32_t>(*m->FailureType());
        Pump([] { return AtResult(); }, 1);
        r.result = AtResult();
        r.step = 6;
        return finish(0);
    }
};

// The DP of a wave on both devices by the two players' table; a guest's
// sentry paid once and checked by the host; one gate bought twice at once
// opens once and refunds the other buyer; the last level bought twice
// raises once and refunds the other; every forged call refused; the loss
// together.
TEST_F(WaveDefenseTwoDevices, TwoPlayersHoldTheLineAndTheHostSettlesEverySharedPurchase) {
    Engine::Random::Seed(7);
    TestSupport::ForkedDevice guest;
    ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(h); }));
    OnlineTest::RoomServerThread server(FastLimits());
    ASSERT_TRUE(LetGuestIn(guest, server.Port(), "Waves"));
    Network::SetMessageQueueRunning(false);
    ASSERT_TRUE(Pump([&] { return guest.Receive() == 'L'; }));
    Engine::Handle<WaveDefense> mode(Load<WaveDefense>(Tarvex::GameMode::WaveDefense));
    ASSERT_TRUE(mode);
    mode->m_StepTime = 0.05f;
    const int guestActor = OtherActor();
    ASSERT_NE(guestActor, 0);

    // 1. The first wave: the host kills each soldier as it comes (20 kills,
    // 1 DP each for two players, and 60 / 2 for the wave).
    int killed = 0;
    ASSERT_TRUE(Pump([&] {
        Untouchable();
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
            if (u->UnitTeam() == Tarvex::UnitTeam::Enemy && u->Health() && !u->Health()->Dead()) {
                u->Health()->TakeDamage(0, 0, 1e7f, 0, 1, 0);
                if (u->Health()->Dead()) ++killed;
            }
        return mode->Wave() == 1 && mode->Preparing() && mode->DefensePoints() >= 50;
    }));
    // The next wave waits while the purchases are played out.
    mode->m_StepTime = 100;
    EXPECT_EQ(killed, 20);
    EXPECT_EQ(mode->DefensePoints(), 50);
    EXPECT_EQ(mode->HostBalance(guestActor), 50);
    guest.Send('A');
    ASSERT_TRUE(Heard(guest, 'a'));
    // 2. Awards to both; the guest builds and raises the right sentry.
    for (int i = 0; i < 4; ++i) Tarvex::Net::Call(*mode, "GiveDP", Tarvex::Net::Target::All, {std::int32_t{75}});
    EXPECT_EQ(mode->DefensePoints(), 350);
    guest.Send('B');
    ASSERT_TRUE(Heard(guest, 'b'));
    auto* sentry = Find<Tarvex::WaveDefenseSentryGunShop>(1);
    ASSERT_TRUE(sentry);
    EXPECT_TRUE(sentry->Construction());
    EXPECT_EQ(sentry->Level(), 2);
    EXPECT_EQ(mode->HostBalance(guestActor), 350 - 150);
    EXPECT_EQ(mode->DefensePoints(), 350);
    // 3. Both at the left gate: the host's purchase and the guest's at once.
    auto* gate = Find<Tarvex::WaveDefenseMapExpandShop>(-1);
    ASSERT_TRUE(gate && StandAt(*mode, *gate));
    guest.Send('C');
    ASSERT_TRUE(Heard(guest, 'c'));
    mode->InteractShop();
    ASSERT_TRUE(Heard(guest, 'd'));
    EXPECT_FLOAT_EQ(mode->GetSpawnPoints()[0]->Position().x, -55);
    EXPECT_TRUE(gate->Expanded() && gate->Hidden());
    // 4. Both raise the sentry to level 3 at once.
    const int hostBefore = mode->DefensePoints();
    ASSERT_TRUE(StandAt(*mode, *sentry));
    guest.Send('D');
    mode->InteractShop();
    ASSERT_TRUE(Heard(guest, 'f'));
    EXPECT_EQ(sentry->Level(), 3);
    const int hostPaidUpgrade = hostBefore - mode->DefensePoints();
    // 5. The forgeries changed nothing on the host (judged once they have all arrived).
    ASSERT_TRUE(Pump([] { return Testing::OtherPlayersMark("ForgeriesSent") == 1; }))
        << "the forged calls did not reach the host";
    EXPECT_EQ(mode->Wave(), 1);
    EXPECT_EQ(W::MaxConstructionLevel(), 3);
    EXPECT_TRUE(sentry->Construction());
    for (auto* weapon : Engine::Runtime::Get().FindObjectsOfType<Tarvex::WeaponBase>())
        EXPECT_EQ(mode->HostWeaponLevel(Tarvex::Net::ViewId(weapon->GetGameObject())), 0);
    EXPECT_FALSE(Find<Tarvex::WaveDefenseMapExpandShop>(1)->Expanded());
    EXPECT_FLOAT_EQ(mode->GetSpawnPoints()[1]->Position().x, 11.2f);
    EXPECT_FALSE(Find<Tarvex::WaveDefenseBarricadeShop>(1)->Construction());
    // 6. Both soldiers fall: the battle is lost on both devices.
    guest.Send('F');
    const bool lost = Pump([&] {
        Fall();
        return !mode.Get() || mode->FailureType().has_value();
    });
    if (!lost)
        for (const auto& [actor, soldier] : Tarvex::InGameManager::Instance()->PlayerRegistry())
            ADD_FAILURE() << "player " << actor << " " << (soldier.Get() ? (soldier->Dead() ? "dead" : "alive") : "gone")
                          << " living " << Tarvex::GameModeBase::LivingPlayers();
    ASSERT_TRUE(lost);
    ASSERT_TRUE(mode.Get());
    EXPECT_EQ(mode->FailureType(), Tarvex::MissionFailureType::AllPlayersDead);
    ASSERT_TRUE(Pump([] { return AtResult(); }));
    ASSERT_TRUE(Testing::PumpUntil([&] { return guest.Exited(); }, Frame, 1, std::chrono::milliseconds(1),
                                   std::chrono::seconds(60)));
    EXPECT_EQ(guest.ExitCode(), 0);
    GuestRecord r;
    ASSERT_TRUE(guest.ReadRecord(r));
    EXPECT_EQ(r.step, 6);
    EXPECT_EQ(r.dpAfterWave, 50);
    EXPECT_EQ(r.dpGranted, 350);
    EXPECT_EQ(r.dpAfterSentry, 200) << "paid once for the sentry and once for its level";
    EXPECT_EQ(r.sentryLevel, 2);
    // One gate, one payment: whichever came first went through, the other came back.
    EXPECT_EQ((350 - hostBefore) + (200 - r.dpAfterGate), 50);
    // One upgrade, one payment.
    EXPECT_EQ(hostPaidUpgrade + (r.dpAfterGate - r.dpAfterUpgrade), 150);
    EXPECT_EQ(r.dpAfterForgeries, r.dpAfterUpgrade);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead));
    LeaveRoom();
}

}  // namespace
