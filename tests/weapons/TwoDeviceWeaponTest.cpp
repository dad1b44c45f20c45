/*
 * Runs a host and a guest in one process, joined by a room server, and follows real shots from the
 * guest's weapon to the host's verdict. Templates are registered by name, objects are created on
 * one device, and the tests pump both until the copies appear on the other. As runs a piece of
 * code in the place of one device, so which device creates, fires or sends is chosen there.
 * GuestArmed brings both copies of a weapon into agreement before the first shot. Pump waits for
 * something expected, while Settle lets time pass so that something unwanted would have shown.
 */
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "battle/Net.h"
#include "characters/ConstructCharacterController.h"
#include "characters/Health.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Physics2D.h"
#include "online/TwoDeviceBattle.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;
using OnlineTest::Device;

namespace {

// Builds a weapon with fixed figures, so results can be worked out by hand. An accuracy of 0
// leaves no spread, and the shot goes straight at a dummy on the same axis. The child objects give
// the weapon its collider and its muzzle.
Engine::Json WeaponTemplate(int type, bool projectile) {
    Engine::Json fields = {{"m_WeaponName", "RangeWeapon"}, {"m_WeaponType", type}, {"m_Damage", 40},
                           {"m_Range", 20},           {"m_Accuracy", 0},       {"m_FireRate", 0.1},
                           {"m_ExplosionRadius", 3},  {"m_ProjectileLaunchPower", 20}};
    // Left out for ray weapons, which then keep the default way of finding hits.
    if (projectile) fields["m_WeaponHitDetectionType"] = 1;
    return {{"name", "RangeWeapon"},
            {"components", Engine::Json::array({{{"type", "NetworkView"}}, {{"type", "WeaponBase"}, {"fields", fields}}})},
            {"children", Engine::Json::array({{{"name", "Sprite"},
                                               {"children", Engine::Json::array({{{"name", "Collider"}},
                                                                                 {{"name", "Muzzleflash"}}})}}})}};
}

// Host and guest in one room through the in-process room server: the
// guest's soldier fires, the host settles.
class TwoDeviceWeapons : public OnlineTest::TwoDeviceBattleTest {
protected:
    void SetUp() override {
        TwoDeviceBattleTest::SetUp();
        GlobalData::Difficulty = Difficulty::Hard;  // the computer's weapons at full strength
        // The layers matter here: the dummy is on Enemy, which Mask includes, and the soldier is
        // on Player, which it does not, so the shooter cannot hit itself.
        Engine::Templates::Register(
            "Soldier", {{"name", "Soldier"},
                        {"layer", "Player"},
                        {"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                            {{"type", "Health"}, {"fields", {{"m_ControlByMaster", false}}}},
                                                            {{"type", "ConstructCharacterController"}}})}});
        Engine::Templates::Register(
            "Dummy", {{"name", "Dummy"},
                      {"layer", "Enemy"},
                      {"tag", "Shootable"},
                      {"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                          {{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {0.5, 2}}}}},
                                                          {{"type", "Health"},
                                                           {"fields", {{"m_MaxValue", 1000}, {"m_Value", 1000}}}}})}});
        Engine::Templates::Register("Rifle", WeaponTemplate(20, false));
        Engine::Templates::Register("Launcher", WeaponTemplate(70, true));
        // Weak in no respect but gravity: with a scale of 0 the shell flies level from the muzzle.
        Engine::Templates::Register(
            "ProjectileGrenade",
            {{"name", "ProjectileGrenade"},
             {"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                 {{"type", "Rigidbody2D"}, {"fields", {{"m_GravityScale", 0}}}},
                                                 {{"type", "CircleCollider2D"}, {"fields", {{"m_Radius", 0.1}}}},
                                                 {{"type", "ExplosiveProjectile"}}})}});
    }

    void TwoInRoom() { TwoDeviceBattleTest::TwoInRoom("Range"); }

    static std::uint32_t Mask() {
        return (1u << Engine::Layers::NameToLayer("Enemy")) | (1u << Engine::Layers::NameToLayer("Obstacle"));
    }

    // The guest's soldier with a weapon of that template, held on both devices.
    WeaponBase* GuestArmed(const char* weaponTemplate) {
        As(guest, [&] {
            Net::Instantiate("Soldier", {0, 0, 0}, Engine::Quaternion::Identity());
            Net::Instantiate(weaponTemplate, {0, 0, 0}, Engine::Quaternion::Identity());
        });
        EXPECT_TRUE(Pump([&] { return m_HostPool.Find(weaponTemplate) && m_HostPool.Find("Soldier"); }));
        WeaponBase* weapon = m_GuestPool.Find(weaponTemplate)->GetComponent<WeaponBase>();
        As(guest, [&] {
            auto* unit = m_GuestPool.Find("Soldier")->GetComponent<ConstructCharacterController>();
            unit->PickupWeapon(weapon);
            // Set by hand on the guest's copy here and on the host's copy below. The guest finds
            // its hits with one, and the host checks them with the other.
            weapon->SetShootingMask(Mask());
            weapon->BroadcastOwner(true);
        });
        EXPECT_TRUE(Pump([&] { return HostCopy(weaponTemplate)->Owner() != nullptr; }));
        HostCopy(weaponTemplate)->SetShootingMask(Mask());
        // Let the holder's streams (position, clip) reach the host before a shot is judged.
        Settle();
        // The host compares a shot with its own copy of clip and muzzle. A shot fired while the
        // two still differ could be refused although it is good, so this waits for equal clips and
        // muzzles less than 0.05 apart.
        EXPECT_TRUE(Pump([&] {
            WeaponBase* copy = HostCopy(weaponTemplate);
            const Engine::Vector3 here = As(guest, [&] { return weapon->ShootPoint()->Position(); });
            const Engine::Vector3 there = As(host, [&] { return copy->ShootPoint()->Position(); });
            return copy->CurrentAmmoInClip() == weapon->CurrentAmmoInClip() && (here - there).Magnitude() < 0.05f;
        }));
        return weapon;
    }
    WeaponBase* HostCopy(const char* weaponTemplate) {
        return m_HostPool.Find(weaponTemplate)->GetComponent<WeaponBase>();
    }
    Health* HostDummy() { return m_HostPool.Find("Dummy")->GetComponent<Health>(); }
};

TEST_F(TwoDeviceWeapons, TheHostSettlesTheGuestsShotAndRefusesItsForgeries) {
    TwoInRoom();
    As(host, [] { Net::Instantiate("Dummy", {5, 0, 0}, Engine::Quaternion::Identity()); });
    ASSERT_TRUE(Pump([&] { return m_GuestPool.Find("Dummy") != nullptr; }));
    WeaponBase* rifle = GuestArmed("Rifle");
    // The pickup reached the host: its copy is held by the guest's soldier there.
    EXPECT_EQ(HostCopy("Rifle")->Owner(), m_HostPool.Find("Soldier"));
    // Brings the colliders to where their objects now stand, so that the ray meets the dummy.
    Engine::Physics2D::SyncTransforms();

    As(guest, [&] { rifle->Fire(); });
    ASSERT_TRUE(Pump([&] { return HostDummy()->Value() < 1000; }));
    // The wait above ends at the first loss of health. Time passes here so that a second
    // settlement of the same shot would show as 920 and not 960.
    Settle();
    EXPECT_FLOAT_EQ(HostDummy()->Value(), 960);  // one ray, one settlement
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 29);

    // Forged settlements: the host refuses each.
    const int dummy = As(guest, [&] { return Net::ViewId(*m_GuestPool.Find("Dummy")); });
    const std::vector<Engine::ValueList> forged = {
        {false, std::int32_t{1}, std::int32_t{dummy}, 1e7f},                 // beyond any bonus
        {false, std::int32_t{2}, std::int32_t{dummy}, 10.0f},                // short
        {false, std::int32_t{1}, std::int32_t{123456}, 10.0f},               // no such target
        {false, std::int32_t{2}, std::int32_t{dummy}, 10.0f, std::int32_t{dummy}, 10.0f},  // twice
    };
    for (const Engine::ValueList& payload : forged) {
        Engine::Time::SetTimeScale(1);
        // Lets the fire interval run out, so each call is judged by its content and not refused
        // for coming too soon.
        Settle(30);
        As(guest, [&] { Net::Call(*rifle, "ProcessDamage", Net::Target::Host, {Engine::Value(payload)}); });
    }
    // A refusal sends nothing back to wait for, so the calls simply get time to arrive and do
    // their harm if they can.
    Settle(120);
    EXPECT_FLOAT_EQ(HostDummy()->Value(), 960);
    // Nor may the guest remove or release a weapon it does not hold: the host's weapon stays.
    WeaponBase* hostRifle = nullptr;
    As(host, [&] {
        Engine::GameObject* w = Net::Instantiate("Rifle", {2, 3, 0}, Engine::Quaternion::Identity());
        hostRifle = w->GetComponent<WeaponBase>();
        auto* unit = Net::Instantiate("Soldier", {2, 3, 0}, Engine::Quaternion::Identity())
                         ->GetComponent<ConstructCharacterController>();
        unit->PickupWeapon(hostRifle);
        hostRifle->BroadcastOwner(true);
    });
    // The guest already has its own rifle as the first of that name, so index 1 asks for the copy
    // of the host's rifle.
    ASSERT_TRUE(Pump([&] { return m_GuestPool.Find("Rifle", 1) != nullptr; }));
    Settle();
    WeaponBase* guestCopy = m_GuestPool.Find("Rifle", 1)->GetComponent<WeaponBase>();
    As(guest, [&] {
        Net::Call(*guestCopy, "DestroyImmediate", Net::Target::Host);
        Net::Call(*guestCopy, "SyncNoOwner", Net::Target::Others);
        // A short delay, so that an accepted call would have removed the rifle within the wait
        // below.
        Net::Call(*guestCopy, "QueueDestroy", Net::Target::Host, {0.01f});
    });
    Settle(120);
    // The handle is checked before the owner and the queue are read through the pointer, since a
    // removed rifle would leave that pointer dangling.
    Engine::Handle<Engine::GameObject> alive(&hostRifle->GetGameObject());
    EXPECT_TRUE(alive);
    EXPECT_NE(hostRifle->Owner(), nullptr);
    EXPECT_FALSE(hostRifle->DestroyQueued());
}

TEST_F(TwoDeviceWeapons, TheHostSpawnsTheGuestsLaunchAndRefusesAForgedOne) {
    TwoInRoom();
    WeaponBase* launcher = GuestArmed("Launcher");
    As(guest, [&] { launcher->Fire(); });
    // The shell is made by the host and not by the device that fired, so its arrival in the host's
    // pool is the sign that the launch was accepted.
    ASSERT_TRUE(Pump([&] { return m_HostPool.Count("ProjectileGrenade") == 1; }));
    // The shell may already have burst on a slow machine; while it flies it carries the guest's figures.
    if (Engine::GameObject* object = m_HostPool.Find("ProjectileGrenade")) {
        auto* shell = object->GetComponent<Weapon::ExplosiveProjectile>();
        // The host names its own copy of the guest's soldier as the shooter, so a later kill
        // counts for the guest.
        EXPECT_EQ(shell->AttackerViewID(), As(host, [&] { return Net::ViewId(*m_HostPool.Find("Soldier")); }));
        EXPECT_FLOAT_EQ(shell->Damage(), 40);
    }
    // A launch far from the muzzle with a huge blast is refused.
    As(guest, [&] {
        Net::Call(*launcher, "LaunchProjectileInternal", Net::Target::Host,
                  {Engine::Vector2{40, 40}, Engine::Vector2{1, 0}, 1e8f, std::int32_t{0}, 20.0f, std::int32_t{3}, 0.35f,
                   0.0f, std::uint8_t{0}});
    });
    Settle(120);
    // Still one: the first launch made the only shell.
    EXPECT_EQ(m_HostPool.Count("ProjectileGrenade"), 1);
}

}  // namespace
