#include <string>
#include <vector>

#include "battle/Net.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/Health.h"
#include "engine/core/Templates.h"
#include "online/TwoDeviceBattle.h"

using namespace Tarvex;
using OnlineTest::Device;

namespace {

using OnlineTest::RecordingPool;

// Host and guest in one room through the in-process room server, each
// running the battle start sequence of its own mode. The frames between are
// stepped as neither device, so a mode moves on only through its own
// device's readiness event.
class OnlineBattleStart : public OnlineTest::TwoDeviceBattleTest {
protected:
    void SetUp() override {
        TwoDeviceBattleTest::SetUp();
        auto& perks = PlayerDataManager::SavedData().perks;
        if (perks.empty()) perks.emplace_back();
        GlobalData::ActivePerk = &perks.front();
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
        Engine::Templates::Register(
            "Player", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                           {{"type", "Health"},
                                                            {"fields", {{"m_ControlByMaster", false},
                                                                        {"m_MaxValue", 100},
                                                                        {"m_Value", 100}}}},
                                                           {{"type", "PlayerController"}}})}});
        for (int i = 0; i < 2; ++i)
            m_Points.push_back(&Engine::CreateObject("P" + std::to_string(i))->GetTransform());
    }

    void TwoInRoom() {
        TwoDeviceBattleTest::TwoInRoom("Battle");
        if (HasFatalFailure()) return;
        As(host, [] { MultiplayerManager::SetPlayerID(0); });
        As(guest, [] { MultiplayerManager::SetPlayerID(1); });
    }

    // The device's mode, through its Start (the start sequence up to the wait
    // for readiness) in a frame stepped as that device.
    TestBattleMode* StartMode(Device& d, const std::string& name) {
        return As(d, [&] {
            auto* mode = Engine::CreateObject(name)->AddComponent<TestBattleMode>();
            mode->m_EnemyCount = 0;
            mode->m_PlayerSpawnPoints = m_Points;
            Step();
            return mode;
        });
    }

    static int Ready(Device& d) {
        return As(d, [] { return MultiplayerManager::InGameReadyPlayers(); });
    }
    // The soldier of that actor among what the pool handed out.
    Engine::GameObject* Soldier(Device& d, RecordingPool& pool, int ownerActor) {
        return As(d, [&]() -> Engine::GameObject* {
            for (auto& m : pool.made)
                if (m.templateName == "Player" && m.object.Get() && Net::OwnerActor(*m.object.Get()) == ownerActor)
                    return m.object.Get();
            return nullptr;
        });
    }

    std::vector<Engine::Transform*> m_Points;
};

Engine::ValueList Hit(float amount) {
    return {std::int32_t{0}, std::int32_t{0}, amount, std::uint8_t{0}, 0.0f, std::uint8_t{0}};
}

TEST_F(OnlineBattleStart, BothDevicesStartOnceAfterBothAreReady) {
    TwoInRoom();

    // The host spawns its soldier, reports and waits for the guest.
    TestBattleMode* hostMode = StartMode(host, "HostMode");
    ASSERT_TRUE(Pump([&] { return Ready(guest) == 1 && Soldier(guest, m_GuestPool, 1); }));
    Settle();
    EXPECT_EQ(Ready(host), 1);
    EXPECT_FALSE(hostMode->AllPlayersReady());
    EXPECT_FALSE(hostMode->Started());
    EXPECT_EQ(hostMode->m_WeaponSetups, 0);
    // The host's soldier came to the guest through the guest's pool, the host's.
    Engine::GameObject* hostSoldierOnGuest = Soldier(guest, m_GuestPool, 1);
    EXPECT_FALSE(As(guest, [&] { return Net::IsMine(*hostSoldierOnGuest); }));
    EXPECT_TRUE(As(host, [&] { return Soldier(host, m_HostPool, 1) != nullptr; }));

    // The guest does the same; then both start, once each.
    TestBattleMode* guestMode = StartMode(guest, "GuestMode");
    ASSERT_TRUE(Pump([&] { return hostMode->Started() && guestMode->Started(); }));
    Settle();
    for (TestBattleMode* mode : {hostMode, guestMode}) {
        EXPECT_TRUE(mode->AllPlayersReady());
        EXPECT_EQ(mode->m_Starts, 1);
        EXPECT_EQ(mode->m_WeaponSetups, 1);
    }
    EXPECT_EQ(Ready(host), 2);
    EXPECT_EQ(Ready(guest), 2);

    // The guest's soldier on both devices; hits on it count from the host only.
    Engine::GameObject* guestSoldier = Soldier(guest, m_GuestPool, 2);
    ASSERT_NE(guestSoldier, nullptr);
    ASSERT_TRUE(Pump([&] { return Soldier(host, m_HostPool, 2) != nullptr; }));
    auto* health = guestSoldier->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    ASSERT_FLOAT_EQ(health->Value(), 100);
    // A call the guest sent about its own soldier, as the network runs it.
    As(guest, [&] {
        auto& core = Engine::NetworkCore::Get();
        core.RunCall(*guestSoldier->GetComponent<Engine::NetworkView>(), "TakeDamage", Hit(30), 2);
    });
    EXPECT_FLOAT_EQ(health->Value(), 100);
    EXPECT_TRUE(Logged("takes hits from the host only"));
    // The host's hit goes through the room server to the soldier's owner.
    Engine::GameObject* guestSoldierOnHost = Soldier(host, m_HostPool, 2);
    ASSERT_TRUE(As(host, [&] {
        return Net::Call(*guestSoldierOnHost->GetComponent<Health>(), "TakeDamage", Net::Target::Owner, Hit(30));
    }));
    ASSERT_TRUE(Pump([&] { return health->Value() < 100; }));
    EXPECT_LT(health->Value(), 100);
    EXPECT_FALSE(health->Dead());
}

}  // namespace
