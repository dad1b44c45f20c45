// The battle flow between two devices through the room server.
#include <string>
#include <vector>

#include "app/GameLayers.h"
#include "app/SceneLoader.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkPool.h"
#include "engine/physics/Physics2D.h"
#include "online/TwoDevices.h"

using namespace Tarvex;
using OnlineTest::Device;

namespace {

class KeepingPool : public Engine::INetworkPool {
public:
    Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) override {
        Engine::GameObject* object = m_Inner.Instantiate(templateName, position, rotation);
        if (object) made.emplace_back(object);
        return object;
    }
    void Destroy(Engine::GameObject* object) override { m_Inner.Destroy(object); }
    std::vector<Engine::Handle<Engine::GameObject>> made;

private:
    Engine::DefaultNetworkPool m_Inner;
};

class OnlineFlow : public OnlineTest::TwoDevicesTest {
protected:
    void SetUp() override {
        TwoDevicesTest::SetUp();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        DefineGameLayers();
        auto& perks = PlayerDataManager::SavedData().perks;
        if (perks.empty()) perks.emplace_back();
        GlobalData::ActivePerk = &perks.front();
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        for (const std::string& n : InGameManager::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        DependencyController::SetLoaded("InGamePoolManager", DependencyType::Local);
        Engine::Templates::Register(
            "Player", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                           {{"type", "Health"}, {"fields", {{"m_ControlByMaster", false}}}},
                                                           {{"type", "PlayerController"}}})}});
        m_Points = {&Engine::CreateObject("P0")->GetTransform(), &Engine::CreateObject("P1")->GetTransform()};
        As(host, [this] { Net::SetPool(&m_HostPool); });
        As(guest, [this] { Net::SetPool(&m_GuestPool); });
    }
    void TearDown() override {
        TwoDevicesTest::TearDown();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
    }
    // Both in the room, each with its battle controller and mode started.
    void Battle() {
        ASSERT_TRUE(Connect(host, "Alpha"));
        ASSERT_TRUE(Connect(guest, "Bravo"));
        As(host, [] { Engine::Network::CreateRoom("Battle", {}); });
        ASSERT_TRUE(Pump([&] { return InRoom(host); }));
        As(guest, [] { Engine::Network::JoinRoom("Battle"); });
        ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
        As(host, [] { MultiplayerManager::SetPlayerID(0); });
        As(guest, [] { MultiplayerManager::SetPlayerID(1); });
        for (Device* d : {&host, &guest})
            As(*d, [&] {
                auto* mode = Engine::CreateObject("Mode")->AddComponent<TestBattleMode>();
                mode->m_EnemyCount = 0;
                mode->m_PlayerSpawnPoints = m_Points;
                (d == &host ? m_HostManager : m_GuestManager) =
                    Engine::CreateObject("Controller")->AddComponent<InGameManager>();
                Step();
            });
        ASSERT_TRUE(Pump([&] { return GuestSoldierOn(host) && GuestSoldierOn(guest); }));
        Settle();
    }
    Engine::GameObject* GuestSoldierOn(Device& d) {
        KeepingPool& pool = &d == &host ? m_HostPool : m_GuestPool;
        return As(d, [&]() -> Engine::GameObject* {
            for (auto& h : pool.made)
                if (h.Get() && h.Get()->GetComponent<PlayerController>() && Net::OwnerActor(*h.Get()) == 2) return h.Get();
            return nullptr;
        });
    }

    std::vector<Engine::Transform*> m_Points;
    KeepingPool m_HostPool, m_GuestPool;
    InGameManager* m_HostManager = nullptr;
    InGameManager* m_GuestManager = nullptr;
};

TEST_F(OnlineFlow, AKillByTheGuestsSoldierReachesTheGuestsDevice) {
    Battle();
    Engine::GameObject* onHost = GuestSoldierOn(host);
    ASSERT_NE(onHost, nullptr);
    As(host, [&] {
        m_HostManager->OnKilledEnemy().Invoke(Net::ViewId(*onHost), 0, WeaponType::SMG, std::vector<int>{901, 902});
    });
    EXPECT_EQ(m_HostManager->Bodycount(), 2);
    EXPECT_EQ(m_HostManager->Score(), 25);
    // Counted on the guest's device only: the host's call crossed the server.
    EXPECT_EQ(PlayerDataManager::SavedData().killedSMG, 0);
    ASSERT_TRUE(Pump([] { return PlayerDataManager::SavedData().killedSMG == 2; }));
    Settle();
    EXPECT_EQ(PlayerDataManager::SavedData().killedSMG, 2);
}

TEST_F(OnlineFlow, TheHostLeavingEndsTheGuestsBattleOnce) {
    Battle();
    int overs = 0;
    m_GuestManager->OnGameOverEvent().AddListener([&] { ++overs; });
    As(host, [] { Engine::Network::LeaveRoom(); });
    // The end of battle leaves the scene, so only what it left behind is looked at.
    ASSERT_TRUE(Pump([&] { return overs > 0; }));
    Settle();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Start");  // the guest had no kills
    // The frames are stepped outside both devices' room-manager states, so
    // the flags the guest's controller set are in the stepping one.
    EXPECT_TRUE(MultiplayerManager::ForceDisconnected());
    EXPECT_EQ(MultiplayerManager::ForceDisconnectedReason(), ForceDisconnectedReason::HostLeft);
    EXPECT_TRUE(MultiplayerManager::GameOver());
    EXPECT_FALSE(As(guest, [] { return Engine::Network::InRoom(); }));
}

}  // namespace
