// The battle flow between two devices through the room server.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameLayers.h"
#include "app/SceneLoader.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "app/PrefabManager.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/ConstructCharacterController.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidRig.h"
#include "characters/HumanoidAnimationController.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkPool.h"
#include "engine/net/NetworkView.h"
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
    // beforeJoin runs once both are connected (a lobby's player properties).
    void Battle(const std::function<void()>& beforeJoin = {}) {
        ASSERT_TRUE(Connect(host, "Alpha"));
        ASSERT_TRUE(Connect(guest, "Bravo"));
        if (beforeJoin) beforeJoin();
        As(host, [] { Engine::Network::CreateRoom("Battle", {}); });
        ASSERT_TRUE(Pump([&] { return InRoom(host); }));
        As(guest, [] { Engine::Network::JoinRoom("Battle"); });
        ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
        As(host, [] { MultiplayerManager::SetPlayerID(0); });
        As(guest, [] { MultiplayerManager::SetPlayerID(1); });
        for (Device* d : {&host, &guest})
            As(*d, [&] {
                auto* mode = Engine::CreateObject("Mode")->AddComponent<TestBattleMode>();
                (d == &host ? m_HostMode : m_GuestMode) = mode;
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
    TestBattleMode* m_HostMode = nullptr;
    TestBattleMode* m_GuestMode = nullptr;
};

TEST_F(OnlineFlow, AKillByTheGuestsSoldierReachesTheGuestsDevice) {
    Battle();
    Engine::GameObject* onHost = GuestSoldierOn(host);
    ASSERT_NE(onHost, nullptr);
    // Two of the host's enemies that came onto the guest's field too: a guest
    // credits only victims it saw.
    Engine::Templates::Register(
        "Enemy", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                      {{"type", "Health"}, {"fields", {{"m_MaxValue", 100}, {"m_Value", 100}}}},
                                                      {{"type", "ConstructCharacterController"},
                                                       {"fields", {{"m_UnitTeam", 1}}}}})}});
    std::vector<int> victims;
    As(host, [&] {
        for (float x : {3.0f, 4.0f})
            victims.push_back(Net::ViewId(*Net::Instantiate("Enemy", {x, 0, 0}, Engine::Quaternion::Identity())));
    });
    ASSERT_TRUE(Pump([&] {
        return As(guest, [&] { return Net::FindObject(victims[0]) && Net::FindObject(victims[1]); });
    }));
    Settle();
    As(host, [&] { m_HostManager->OnKilledEnemy().Invoke(Net::ViewId(*onHost), 0, WeaponType::SMG, victims); });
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

// The guest's connection drops mid-battle (here the server goes away): its
// battle ends, once, instead of going on in an emptied field.
TEST_F(OnlineFlow, ADroppedConnectionEndsTheGuestsBattleOnce) {
    Battle();
    int overs = 0;
    m_GuestManager->OnGameOverEvent().AddListener([&] { ++overs; });
    m_Server->Stop();
    ASSERT_TRUE(Pump([&] { return overs > 0; }));
    Settle();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(As(guest, [] { return Engine::Network::IsConnected(); }));
}

}  // namespace

namespace {

// The guest's soldier through the room server: killed on its own device,
// it lies dead on both, comes back after the respawn time, untouchable for
// five seconds; the host's copy follows its facing; forged calls are refused.
class OnlineSoldier : public OnlineFlow {
protected:
    void SetUp() override {
        OnlineFlow::SetUp();
        for (const std::string& n : PlayerController::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
    }
    PlayerController* Soldier(Engine::GameObject* o) { return o ? o->GetComponent<PlayerController>() : nullptr; }
    // Seconds of game time, both devices servicing their links. The world
    // runs ten times faster than the clock, so the state streams (paced on
    // the clock) stay within the server's message rate.
    void Run(float seconds) {
        Engine::Time::SetTimeScale(10);
        for (float t = 0; t < seconds - 1e-3f; t += 0.5f) {
            Step(1, 0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Engine::Time::SetTimeScale(1);
    }
};

TEST_F(OnlineSoldier, TheGuestRespawnsAfterThirtySecondsUntouchableForFiveAndTheHostsCopyFollows) {
    Battle();
    PlayerController* own = Soldier(GuestSoldierOn(guest));
    PlayerController* copy = Soldier(GuestSoldierOn(host));
    ASSERT_TRUE(own && copy);
    // Both must outlive the waits: a battle that ended would take them.
    const Engine::Handle<PlayerController> ownAlive(own), copyAlive(copy);
    const auto still = [&] { return ownAlive.Get() && copyAlive.Get(); };
    ASSERT_TRUE(As(guest, [&] { return own->IsOwner(); }));
    ASSERT_FALSE(As(host, [&] { return copy->IsOwner(); }));
    ASSERT_TRUE(Pump([&] { return own->DependenciesLoaded(); }));

    // Facing: the owner's turn reaches the copy.
    As(guest, [&] {
        own->SetFlipped(true);
        own->SyncAnimations();
    });
    ASSERT_TRUE(Pump([&] { return copy->Flipped(); }));

    // A forged turn from the host is refused on the owner's device.
    As(host, [&] { Net::Call(*copy, "SetFlipped", Net::Target::Others, {false}); });
    Settle(120);
    EXPECT_TRUE(own->Flipped());

    // The host settles deadly hits; they are applied on the owner's device.
    // The first is caught by the reality backup device (5 s untouchable).
    const auto deadlyHit = [&] {
        As(host, [&] {
            copy->Health()->TakeDamage(-1, -1, 1e6f, static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 3, 0);
        });
    };
    deadlyHit();
    ASSERT_TRUE(Pump([&] { return own->RealityBackupDeviceUsed(); }));
    EXPECT_FALSE(own->Dead());
    Run(5.5f);
    ASSERT_TRUE(still());
    deadlyHit();
    ASSERT_TRUE(Pump([&] { return own->Dead() && copy->Dead(); }, 600));
    Run(29);
    ASSERT_TRUE(still());
    EXPECT_TRUE(own->Dead());
    Run(1.5f);
    ASSERT_TRUE(still());
    ASSERT_FALSE(own->Dead());
    EXPECT_EQ(own->Health()->Value(), own->Health()->MaxValue());
    EXPECT_TRUE(own->Invulnerable());
    EXPECT_TRUE(own->Controllable());
    ASSERT_TRUE(Pump([&] { return !copy->Dead(); }));
    Run(3);
    ASSERT_TRUE(still());
    EXPECT_TRUE(own->Invulnerable());
    Run(2.5f);
    ASSERT_TRUE(still());
    EXPECT_FALSE(own->Invulnerable());
}

TEST_F(OnlineSoldier, TheHostRefusesTheGuestsForgedRequests) {
    Battle();
    PlayerController* own = Soldier(GuestSoldierOn(guest));
    PlayerController* copy = Soldier(GuestSoldierOn(host));
    ASSERT_TRUE(own && copy);
    const int id = As(guest, [&] { return Net::ViewId(own->GetGameObject()); });
    const int kills = PlayerDataManager::SavedData().killedSMG;
    m_Logged.clear();
    As(guest, [&] {
        // A sentry for a soldier whose player published no Technician perk.
        Net::Call(*own, "CreateSentryGunFromMaster", Net::Target::Host, {id, 1000.0f, 99999.0f, 9999.0f, 99});
        // Kill credits only the host may send.
        Net::Call(*own, "ProcessKill", Net::Target::All,
                  {std::int32_t{0}, static_cast<std::uint8_t>(WeaponType::SMG), std::vector<std::int32_t>{1, 2, 3}});
        // An ammunition box for someone else's soldier.
        Net::Call(*own, "DeployAmmoBox", Net::Target::Host, {id + 1});
    });
    Settle(200);
    EXPECT_TRUE(Logged("CreateSentryGunFromMaster refused: not a Technician"));
    EXPECT_TRUE(Logged("DeployAmmoBox refused"));
    EXPECT_EQ(PlayerDataManager::SavedData().killedSMG, kills);
    EXPECT_EQ(copy->SentryGun(), nullptr);
}

// The host's supply drop reaches both devices; each drops the boxes for its own soldier.
TEST_F(OnlineSoldier, AnAirDropOfThreeDropsFiveBoxesOnEachDevice) {
    auto* pools = Engine::CreateObject("Pools")->AddComponent<InGamePoolManager>();
    pools->m_CreateWeaponPools = false;
    pools->m_PoolGroups.push_back(PoolGroup{"ItemBox", "battle/field/ItemBox", 4, 4, {}});
    Battle();
    const auto boxes = [&] {
        int n = 0;
        if (const PoolGroup* g = pools->FindPoolGroup("ItemBox"))
            for (Engine::GameObject* o : g->objectList) n += o && o->ActiveSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(boxes(), 0);
    // Each device's mode is the scene's one object of that view, as scene data would place it.
    for (Device* d : {&host, &guest})
        As(*d, [&] {
            Engine::GameObject& mode = (d == &host ? m_HostMode : m_GuestMode)->GetGameObject();
            auto* view = mode.GetComponent<Engine::NetworkView>();
            if (!view) view = mode.AddComponent<Engine::NetworkView>();
            ASSERT_TRUE(view->SetViewId(950));
        });
    // The guest may not order one.
    // Far above the field, so no soldier opens them while they are counted.
    const Engine::Vector3 sky{300, 80, 0};
    As(guest, [&] { m_GuestMode->CreateAmmoSupplyBox(3, sky); });
    Settle(60);
    EXPECT_EQ(boxes(), 0);
    As(host, [&] { m_HostMode->CreateAmmoSupplyBox(3, sky); });
    ASSERT_TRUE(Pump([&] { return boxes() >= 10; }, 600));
    Settle(30);
    EXPECT_EQ(boxes(), 10);
}

// Both players press the same document at once: the host gives it out once
// and it goes from both devices.
TEST_F(OnlineSoldier, ALootPressedByBothPlayersIsTakenOnce) {
    Engine::Templates::Register(
        "Document", {{"name", "Document"},
                     {"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                         {{"type", "Loot"}, {"fields", {{"m_LootType", 100}}}}})}});
    Battle();
    Loot* onHost = As(host, [] {
        Engine::GameObject* go = Net::Instantiate("Document", {0.5f, 0, 0}, Engine::Quaternion::Identity());
        return go ? go->GetComponent<Loot>() : nullptr;
    });
    ASSERT_NE(onHost, nullptr);
    Loot* onGuest = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto& h : m_GuestPool.made)
            if (h.Get() && h.Get()->GetComponent<Loot>()) onGuest = h.Get()->GetComponent<Loot>();
        return onGuest != nullptr;
    }));
    Settle();
    int looted = 0;
    onHost->OnLooted().AddListener([&](Loot&) { ++looted; });
    const Engine::Handle<Engine::GameObject> hostLoot(&onHost->GetGameObject()), guestCopy(&onGuest->GetGameObject());
    As(guest, [&] { onGuest->Interact(); });
    As(host, [&] { onHost->Interact(); });
    Settle(200);
    EXPECT_EQ(looted, 1);
    EXPECT_TRUE(!hostLoot.Get() || !hostLoot->ActiveSelf());
    EXPECT_TRUE(!guestCopy.Get() || !guestCopy->ActiveSelf());
}

// The real soldier: the host's copy of the guest wears the gear and colour
// the guest published, and mirrors its facing and its leaps.
TEST_F(OnlineSoldier, TheCopyWearsWhatItsPlayerPublishedAndMirrorsItsMoves) {
    const Engine::Json* soldier = Engine::Templates::Find("battle/Player");
    ASSERT_NE(soldier, nullptr);
    Engine::Templates::Register("Player", *soldier);
    Battle();
    As(guest, [] {
        Engine::Network::SetLocalPlayerProperties({{"Hat", std::int32_t{static_cast<int>(Equipment::Hat_Cowboy)}},
                                                   {"Back", std::int32_t{0}},
                                                   {"PlayerColor", std::string("FF8000")}});
    });
    ASSERT_TRUE(Pump([&] {
        return As(host, [] {
            const Engine::NetPlayer* p = Engine::Network::Player(2);
            return p && p->Property<int>("Hat").has_value();
        });
    }));
    PlayerController* copy = Soldier(GuestSoldierOn(host));
    PlayerController* own = Soldier(GuestSoldierOn(guest));
    ASSERT_TRUE(copy && own);
    // Frames run outside both devices' clients here, so the binding's look at
    // the room is repeated as the host's device.
    As(host, [&] {
        copy->UpdateCosmetics();
        copy->UpdatePlayerColor();
    });
    ASSERT_NE(copy->CosmeticController(), nullptr);
    EXPECT_EQ(copy->CosmeticController()->CosmeticHat(), Equipment::Hat_Cowboy);
    ASSERT_NE(copy->Rig(), nullptr);
    EXPECT_NEAR(copy->Rig()->Tint().r, 1.0f, 0.01f);
    EXPECT_NEAR(copy->Rig()->Tint().b, 0.0f, 0.01f);
    As(guest, [&] {
        own->SetFlipped(true);
        own->SyncAnimations();
    });
    ASSERT_TRUE(Pump([&] { return copy->Flipped(); }, 600));
    // The owner's leap plays on the copy too.
    ASSERT_TRUE(copy->HumanoidAnimationController() && own->HumanoidAnimationController());
    EXPECT_FALSE(copy->HumanoidAnimationController()->PlayingLeaping());
    As(guest, [&] { own->HumanoidAnimationController()->PlayLeapingAnimation(nullptr); });
    ASSERT_TRUE(Pump([&] { return copy->HumanoidAnimationController()->PlayingLeaping(); }, 600));
}

// A guest's Technician asks for its sentry: the host builds it from the
// guest's published perk and hands it to the guest's device.
TEST_F(OnlineSoldier, TheHostBuildsTheGuestTechniciansSentryFromItsPublishedPerk) {
    for (const char* name : {"battle/AllySentryGun", "weapons/WeaponSentryGun"}) {
        const Engine::Json* spec = Engine::Templates::Find(name);
        ASSERT_NE(spec, nullptr) << name;
        Engine::Templates::Register(std::string(name).substr(std::string(name).find('/') + 1), *spec);
    }
    Engine::GameObject* managers = Engine::CreateObject("Managers");
    managers->SetActive(false);
    managers->AddComponent<PrefabManager>();
    managers->AddComponent<InGamePoolManager>();
    managers->AddComponent<InGameUnitManager>();
    managers->SetActive(true);
    PerkData technician{PerkType::Technician, 10, 0, 3};
    GlobalData::ActivePerk = &technician;
    Battle();
    As(guest, [] {
        Engine::Network::SetLocalPlayerProperties({{"PerkType", std::int32_t{static_cast<int>(PerkType::Technician)}},
                                                   {"PerkLevel", std::uint8_t{10}},  // bytes, as published
                                                   {"PerkTier", std::uint8_t{3}}});
    });
    ASSERT_TRUE(Pump([&] {
        return As(host, [] {
            const Engine::NetPlayer* p = Engine::Network::Player(2);
            return p && p->Property<std::uint8_t>("PerkTier").has_value();
        });
    }));
    PlayerController* own = Soldier(GuestSoldierOn(guest));
    PlayerController* copy = Soldier(GuestSoldierOn(host));
    ASSERT_TRUE(own && copy);
    As(guest, [&] { own->HandleSentryGun(); });
    EXPECT_TRUE(own->SentryDeployed());
    ASSERT_TRUE(Pump([&] { return own->SentryGun() != nullptr; }, 600));
    ASSERT_NE(copy->SentryGun(), nullptr);
    EXPECT_FLOAT_EQ(copy->SentryGun()->Health()->MaxValue(), 1200);
    // A second one while the first stands is refused, and the button stays usable.
    m_Logged.clear();
    As(guest, [&] {
        Net::Call(*own, "CreateSentryGunFromMaster", Net::Target::Host,
                  {Net::ViewId(own->GetGameObject()), 1000.0f, 1200.0f, 15.0f, 1});
    });
    Settle(120);
    EXPECT_TRUE(Logged("a sentry already stands"));
    GlobalData::ActivePerk = nullptr;
}

}  // namespace
