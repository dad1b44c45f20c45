// A guest's weapon upgrade in an online wave defence, through the room
// server: the test's own process is the host (standard length, as every
// host starts a match) and runs the server; a forked copy of it is the
// guest, whose own menus last chose endless play, so the upgrade stall
// stands on its device only. The guest buys levels by the interact key and
// shoots the host's enemy; the host takes the upgraded damage and believes
// no level the guest did not pay for. The guest's construction-level stall
// raises the room's one maximum through the host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/GlobalData.h"
#include "battle/InGameInputManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "modes/warfare/WaveDefense.h"
#include "modes/warfare/WaveDefenseServiceShops.h"
#include "modes/warfare/WaveDefenseShop.h"
#include "online/MultiplayerManager.h"
#include "support/ForkedDevice.h"
#include "modes/WaveDefenseTwoDeviceRoom.h"
#include "weapons/WeaponBase.h"

namespace {

using Engine::Network;
using Tarvex::WaveDefense;
using W = Tarvex::WaveDefenseModeBase;

// Where the guest stands, sent to the host before the enemy is placed.
struct GuestSpot {
    float x = 0, y = 0;
    std::int32_t pistolId = 0;
};

// What the guest saw.
struct GuestRecord {
    std::int32_t step = 0;
    std::int32_t lengthAtLoad = -1;  // its game length once the host's match settings came
    std::int32_t endless = -1;       // its mode's endless flag
    std::int32_t dpBefore = -1;      // before the upgrades
    std::int32_t dpAfter = -1;       // after them
    std::int32_t level = -1;         // the pistol's level at the stall
    std::int32_t pending = -1;       // payments the host has not settled
    std::int32_t dpAtEnd = -1;       // after the forgeries
    float baseDamage = 0;            // the pistol's damage before and after
    float upgradedDamage = 0;
    float ceiling = 0;               // the most one shot of it may claim at the host
    std::int32_t maxLevel = -1;      // the construction maximum after its purchase
    std::int32_t dpAfterLevel = -1;
};

class WaveDefenseUpgradeTwoDevices : public WaveDefenseRoom::Fixture {
protected:
    static constexpr float kEnemyHealth = 20000;
    static constexpr float kReach = 2.5f;  // the enemy stands this far right of the guest
    // A key held for one frame, as a player taps it.
    static void Tap(const char* key) {
        Engine::Input::InjectKeyDown(key);
        Frame();
        Engine::Input::InjectKeyUp(key);
        Frame();
    }
    // The guest's next word; when it does not come, how the guest left.
    static bool Heard(TestSupport::ForkedDevice& guest, int letter) {
        return Fixture::Heard(guest, letter, [](TestSupport::ForkedDevice& g) {
            GuestRecord r;
            const bool read = g.ReadRecord(r);
            return Engine::Str("step ", read ? r.step : -1, " length ", r.lengthAtLoad, " endless ", r.endless, " level ",
                               r.level, " dp ", r.dpBefore, "/", r.dpAfter);
        });
    }
    static bool Started() {
        return Soldier() && Soldier()->GetGameObject().GetComponent<Tarvex::WaveDefenseShopDetector>() != nullptr;
    }

    int Guest(TestSupport::ForkedDevice& host) {
        GuestRecord r;
        auto finish = [&](int code) {
            host.SendRecord(r);
            return code;
        };
        // This device's menus last chose an endless wave defence.
        Tarvex::GlobalData::GameLength = Tarvex::GameLength::Infinite;
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
        if (const int failed = JoinHostsRoom(host, "Waves")) return finish(failed);
        // The host's match settings (its mode and difficulty) arrive as the lobby sends them.
        if (!Pump([] { return Tarvex::GlobalData::Difficulty == Tarvex::Difficulty::Easy; })) return finish(13);
        r.lengthAtLoad = static_cast<std::int32_t>(Tarvex::GlobalData::GameLength);
        Engine::Handle<WaveDefense> mode(Load<WaveDefense>(Tarvex::GameMode::WaveDefense));
        if (!mode) return finish(14);
        host.Send('L');
        // Started: the shop detector is on the soldier and the DP counted from 0.
        if (!Pump([&] { return Started(); })) return finish(15);
        host.Send('S');
        if (!Pump([&] {
                Untouchable();
                return host.Receive() == 'A';
            }))
            return finish(20);
        // The host's awards: 150 DP on this device.
        if (!Pump([&] { return mode->DefensePoints() == 150; })) return finish(21);
        r.endless = mode->InfiniteMode();
        auto* stall = Engine::Runtime::Get().FindObjectOfType<Tarvex::WaveDefenseWeaponUpgradeShop>();
        Tarvex::WeaponBase* pistol = Soldier() ? Soldier()->CurrentWeapon() : nullptr;
        if (!stall || !pistol) return finish(22);
        r.step = 1;
        // To the stall, until the detector offers it.
        const Engine::Vector3 at = stall->GetTransform().Position();
        Soldier()->Teleport({at.x, at.y + 0.1f, 0});
        if (!Pump([&] { return mode->CurrentShop() == stall; }, 3)) return finish(23);
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>())
            input->SetEmulatePCInput(true);
        const Engine::Vector3 spot = Soldier()->GetTransform().Position();
        host.Send('P');
        host.SendRecord(GuestSpot{spot.x, spot.y, Tarvex::Net::ViewId(pistol->GetGameObject())});
        // The host's enemy, standing where the host put it.
        Tarvex::BaseCharacterController* enemy = nullptr;
        if (!Pump([&] {
                for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
                    if (u->UnitTeam() == Tarvex::UnitTeam::Enemy &&
                        std::fabs(u->GetTransform().Position().x - (spot.x + kReach)) < 0.3f)
                        enemy = u;
                return enemy != nullptr && host.Receive() == 'E';
            }))
            return finish(24);
        // One shot to the right, by the fire key; the clip tells it went.
        auto shoot = [&] {
            if (!Pump([&] { return !pistol->FireLocked() && !pistol->SwapFireLocked(); })) return false;
            const int clip = pistol->CurrentAmmoInClip();
            Tap("X");
            return Pump([&] { return pistol->CurrentAmmoInClip() == clip - 1; });
        };
        r.baseDamage = pistol->Damage();
        if (!shoot()) return finish(25);
        r.step = 2;
        host.Send('s');
        // Three levels by the interact key: 20, 40 and 60 DP.
        if (!Wait(host, 'U')) return finish(26);
        r.dpBefore = mode->DefensePoints();
        for (int level = 1; level <= 3; ++level) {
            Tap("E");
            if (!Pump([&] { return stall->LevelOf(*pistol) == level; })) return finish(27);
        }
        r.level = stall->LevelOf(*pistol);
        r.dpAfter = mode->DefensePoints();
        r.upgradedDamage = pistol->Damage();
        // The host has carried each out before the upgraded shot goes.
        if (!Pump([&] { return mode->PendingPayment() == 0; })) return finish(28);
        if (!shoot()) return finish(29);
        r.step = 3;
        host.Send('u');
        // Forgeries: a level skipped at its price and a level underpaid; then a shot.
        if (!Wait(host, 'F')) return finish(30);
        const std::int32_t id = Tarvex::Net::ViewId(pistol->GetGameObject());
        Tarvex::Net::Call(*mode, "SyncWeaponUpgrade", Tarvex::Net::Target::Host, {id, std::int32_t{5}, std::int32_t{100}});
        Tarvex::Net::Call(*mode, "SyncWeaponUpgrade", Tarvex::Net::Target::Host, {id, std::int32_t{4}, std::int32_t{20}});
        r.ceiling = pistol->MaxDamagePerTarget();
        if (!shoot()) return finish(32);
        r.step = 4;
        host.Send('f');
        // The room's construction maximum, bought at this device's endless stall.
        if (!Wait(host, 'C')) return finish(33);
        r.pending = mode->PendingPayment();
        r.dpAtEnd = mode->DefensePoints();
        // The host's award comes only once the balance above is noted.
        host.Send('D');
        if (!Pump([&] { return mode->DefensePoints() == r.dpAtEnd + 600; })) return finish(34);
        auto* levels = Engine::Runtime::Get().FindObjectOfType<Tarvex::WaveDefenseConstructionLevelIncreaseShop>();
        if (!levels) return finish(35);
        const Engine::Vector3 stand = levels->GetTransform().Position();
        Soldier()->Teleport({stand.x, stand.y + 0.1f, 0});
        if (!Pump([&] { return mode->CurrentShop() == levels; }, 3)) return finish(36);
        Tap("E");
        if (!Pump([&] { return W::MaxConstructionLevel() == 4 && mode->PendingPayment() == 0; })) return finish(37);
        r.maxLevel = W::MaxConstructionLevel();
        r.dpAfterLevel = mode->DefensePoints();
        r.step = 5;
        host.Send('c');
        if (!Wait(host, 'X')) return finish(38);
        r.step = 6;
        return finish(0);
    }
};

TEST_F(WaveDefenseUpgradeTwoDevices, TheGuestsUpgradedPistolDealsItsPaidDamageOnTheHost) {
    Engine::Random::Seed(11);
    TestSupport::ForkedDevice guest;
    ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(h); }));
    OnlineTest::RoomServerThread server(FastLimits());
    ASSERT_TRUE(LetGuestIn(guest, server.Port(), "Waves"));
    // The host starts the match as its lobby does: the standard length here,
    // the mode and difficulty sent to the guest.
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Easy;
    Tarvex::MultiplayerManager::SyncGame(Tarvex::GameMode::WaveDefense, Tarvex::Difficulty::Easy);
    Network::SetMessageQueueRunning(false);
    ASSERT_TRUE(Heard(guest, 'L'));
    Engine::Handle<WaveDefense> mode(Load<WaveDefense>(Tarvex::GameMode::WaveDefense));
    ASSERT_TRUE(mode);
    // No wave comes while the shots are played out.
    mode->m_StepTime = 1000;
    ASSERT_TRUE(Heard(guest, 'S'));
    ASSERT_TRUE(Pump([&] { return Started(); }));
    const int guestActor = OtherActor();
    ASSERT_NE(guestActor, 0);
    ASSERT_TRUE(Pump([&] {
        Untouchable();
        return Soldier() && mode->Preparing() && mode->HostBalance(guestActor) == 0 &&
               Tarvex::GameModeBase::LivingPlayers() == 2;
    }));
    EXPECT_FALSE(mode->InfiniteMode());
    EXPECT_FALSE(Engine::Runtime::Get().FindObjectOfType<Tarvex::WaveDefenseWeaponUpgradeShop>())
        << "the upgrade stall stands in endless play only";
    // Out of the line of fire.
    Soldier()->Teleport({-2, 0.1f, 0});
    for (int i = 0; i < 2; ++i) Tarvex::Net::Call(*mode, "GiveDP", Tarvex::Net::Target::All, {std::int32_t{75}});
    ASSERT_EQ(mode->HostBalance(guestActor), 150);
    guest.Send('A');

    // The enemy, standing still just right of the guest at the stall.
    ASSERT_TRUE(Heard(guest, 'P'));
    GuestSpot spot;
    ASSERT_TRUE(guest.ReadRecord(spot));
    // It comes out where the right spawn point is put for it.
    Engine::Transform* door = mode->GetSpawnPoints()[1];
    ASSERT_TRUE(door);
    door->SetPosition({spot.x + kReach, spot.y + 0.1f, 0});
    Tarvex::BaseCharacterController* enemy = mode->SpawnPhaseUnit(0, 1, false, 0);
    ASSERT_TRUE(enemy);
    enemy->SetEnabled(false);
    // Its own start has run before its figures are set.
    for (int i = 0; i < 3; ++i) Frame();
    Tarvex::Health* health = enemy->Health();
    ASSERT_TRUE(health);
    health->Initialize(kEnemyHealth, kEnemyHealth);
    if (auto* armor = enemy->GetGameObject().GetComponent<Tarvex::Armor>()) armor->Initialize(0, 0);
    guest.Send('E');

    // The plain shot.
    ASSERT_TRUE(Heard(guest, 's'));
    ASSERT_TRUE(Pump([&] { return health->Value() < kEnemyHealth; }));
    const float plain = kEnemyHealth - health->Value();
    EXPECT_NEAR(enemy->GetTransform().Position().x, spot.x + kReach, 0.3f);
    guest.Send('U');
    // The upgraded shot.
    ASSERT_TRUE(Heard(guest, 'u'));
    ASSERT_TRUE(Pump([&] { return health->Value() < kEnemyHealth - plain; }));
    const float upgraded = kEnemyHealth - plain - health->Value();
    // The host carried out the three levels the guest paid for.
    Engine::GameObject* pistolObject = Tarvex::Net::FindObject(spot.pistolId);
    ASSERT_TRUE(pistolObject);
    Tarvex::WeaponBase* hostCopy = pistolObject->GetComponent<Tarvex::WeaponBase>();
    ASSERT_TRUE(hostCopy);
    EXPECT_EQ(mode->HostWeaponLevel(spot.pistolId), 3);
    EXPECT_EQ(mode->HostBalance(guestActor), 150 - 120);
    const float paidDamage = hostCopy->Damage();
    // The forgeries, then a shot after them (the messages keep their order).
    const float before = health->Value();
    guest.Send('F');
    ASSERT_TRUE(Heard(guest, 'f'));
    ASSERT_TRUE(Pump([&] { return before - health->Value() >= upgraded * 0.999f; }));
    const float afterForgery = before - health->Value();
    EXPECT_EQ(mode->HostWeaponLevel(spot.pistolId), 3);
    EXPECT_FLOAT_EQ(hostCopy->Damage(), paidDamage);
    EXPECT_EQ(mode->HostBalance(guestActor), 150 - 120);
    // The guest's construction-level stall: the host raises the room's one maximum.
    EXPECT_EQ(W::MaxConstructionLevel(), 3);
    guest.Send('C');
    ASSERT_TRUE(Heard(guest, 'D'));
    for (int i = 0; i < 8; ++i) Tarvex::Net::Call(*mode, "GiveDP", Tarvex::Net::Target::All, {std::int32_t{75}});
    ASSERT_TRUE(Heard(guest, 'c'));
    EXPECT_EQ(W::MaxConstructionLevel(), 4);
    EXPECT_EQ(mode->HostBalance(guestActor), 150 - 120 + 600 - 500);
    guest.Send('X');

    ASSERT_TRUE(Testing::PumpUntil([&] { return guest.Exited(); }, Frame, 1, std::chrono::milliseconds(1),
                                   std::chrono::seconds(60)));
    EXPECT_EQ(guest.ExitCode(), 0);
    GuestRecord r;
    ASSERT_TRUE(guest.ReadRecord(r));
    EXPECT_EQ(r.step, 6);
    // The guest kept its own endless choice and its stall; the host plays the standard length.
    EXPECT_EQ(r.lengthAtLoad, static_cast<int>(Tarvex::GameLength::Infinite));
    EXPECT_EQ(r.endless, 1);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.dpBefore - r.dpAfter, 20 + 40 + 60);
    EXPECT_NEAR(r.upgradedDamage, 1.3f * r.baseDamage, 1e-3f);
    // The host's enemy lost the upgraded damage: 1.3 times the plain shot.
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(upgraded / plain, 1.3f, 2e-3f) << plain << " then " << upgraded;
    EXPECT_NEAR(paidDamage, 1.3f * r.baseDamage, 1e-3f);
    // The shot after the forgeries deals the three paid levels, no more.
    EXPECT_NEAR(afterForgery, upgraded, 1e-2f);
    std::printf("guest pistol: base %.3f, upgraded %.3f; host's ceiling for one of its shots %.1f\n", r.baseDamage,
                r.upgradedDamage, r.ceiling);
    // Nothing refunded for the forgeries, nothing left owing.
    EXPECT_EQ(r.pending, 0);
    EXPECT_EQ(r.dpAtEnd, r.dpAfter);
    EXPECT_EQ(r.maxLevel, 4);
    EXPECT_EQ(r.dpAfterLevel, r.dpAtEnd + 600 - 500);
    LeaveRoom();
}

}  // namespace
