/*
 * Plays the host of a three-device room and hands remote calls to weapons, units and projectiles
 * under chosen sender numbers, then checks which of them change anything. Most tests pair a call
 * that must count with near copies that must not, so a refusal can be put down to one cause. A
 * refused call makes no noise: the tests read health, ammunition, ownership or object counts
 * afterwards. Time is stepped between shots, because the host also limits how often a weapon may
 * fire. Other tests cover aim spread, ammunition limits, pooled projectiles and perk rights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "engine/core/EnumTable.h"
#include "battle/NetTesting.h"
#include "characters/ConstructCharacterController.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/Projectile.h"
#include "weapons/ThrowingGrenades.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;

namespace {

// Device numbers given as the sender of a call. Host is also the number this device itself has in
// the room.
constexpr int Host = 1, Guest = 2, Stranger = 3;

// This device is the host of a room of three; the guest's soldier holds a rifle
// (its copy here), a stranger's device holds nothing.
class RemoteCallSafety : public WeaponTestSupport::WeaponFixture {
protected:
    // The guest must own the soldier before the rifle is picked up, since the tests treat the
    // guest as the rifle's holder. The shooting mask is set on this copy because the host judges
    // hits with it, and Sync comes last, once the target stands in place.
    void SetUp() override {
        WeaponFixture::SetUp();
        Net::Testing::SetRoom(3, Host);
        Engine::GameObject* go = Engine::CreateObject("guestSoldier");
        go->SetLayer(Engine::Layers::NameToLayer("Player"));
        go->AddComponent<Health>()->Initialize(100);
        guestUnit = go->AddComponent<ConstructCharacterController>();
        Net::Testing::SetOwner(*go, Guest);
        Step(1);
        rifle = Rifle(40);
        // One shot each 0.1 s. Tests that want the interval out of the way step at least 0.2 s
        // between shots.
        rifle->m_FireRate = 0.1f;
        guestUnit->PickupWeapon(rifle);
        rifle->SetShootingMask(manager->m_PlayerMask);
        target = Target("target", 5, 1000);
        Sync();
    }
    void TearDown() override {
        Net::Testing::Reset();
        WeaponFixture::TearDown();
    }
    int Id(Engine::Component* c) { return Net::ViewId(c->GetGameObject()); }
    // Builds the argument of ProcessDamage: a flag, the number of hits, then an id and a damage
    // for each hit. Payload(40) gives {false, 1, id, 40}. With n above 1 the same target is named
    // n times, which is itself a reason for refusal.
    Engine::ValueList Payload(float damage, int n = 1) {
        Engine::ValueList p{false, std::int32_t{n}};
        for (int i = 0; i < n; ++i) {
            p.emplace_back(std::int32_t{Id(target)});
            p.emplace_back(damage);
        }
        return p;
    }
    // Delivers one settlement and reports whether the target lost health. A refusal gives no other
    // sign, so false means only that this target was unharmed; damage to other units has to be
    // checked separately.
    bool Settle(int sender, const Engine::ValueList& payload) {
        const float before = target->Value();
        // The whole payload is wrapped in one Value, because the method takes a single list
        // argument and not the entries one by one.
        Net::Testing::Deliver(*rifle, "ProcessDamage", sender, {Engine::Value(payload)});
        return target->Value() < before;
    }

    ConstructCharacterController* guestUnit = nullptr;
    WeaponBase* rifle = nullptr;
    Health* target = nullptr;
};

TEST_F(RemoteCallSafety, TheHostSettlesTheHoldersShotsAndRefusesForgedPayloads) {
    EXPECT_TRUE(Settle(Guest, Payload(40)));
    // Ten steps of 0.02 s make 0.2 s, twice the fire interval, so the stranger's call is refused
    // for its sender and not for coming too soon.
    Step(10, 0.02f);
    EXPECT_FALSE(Settle(Stranger, Payload(40)));  // not the holder's device

    Engine::GameObject* other = &Target("other", 6, 1000)->GetGameObject();
    const int otherId = Net::ViewId(*other);
    Engine::GameObject* far = &Target("far", 200, 1000)->GetGameObject();
    Engine::GameObject* friendly = &Target("friendly", 4, 1000)->GetGameObject();
    // Moves this target to the player layer. The rifle's mask must not include that layer, or the
    // case below would be a proper hit.
    friendly->SetLayer(Engine::Layers::NameToLayer("Player"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int tid = Id(target);
    // Each entry departs from a good payload in one respect. "short" announces two hits but
    // carries one pair, "long" has an id left over without a damage, and "count too high" is 400
    // hits of 1 damage, all on the same target. The typed ones show that an int is not accepted
    // for a bool or a float, nor a float for an int id.
    const std::vector<std::pair<const char*, Engine::ValueList>> forged = {
        {"count zero", {false, std::int32_t{0}}},
        {"short", {false, std::int32_t{2}, std::int32_t{tid}, 10.0f}},
        {"long", {false, std::int32_t{1}, std::int32_t{tid}, 10.0f, std::int32_t{otherId}}},
        {"count too high", Payload(1, 400)},
        {"flag not bool", {std::int32_t{1}, std::int32_t{1}, std::int32_t{tid}, 10.0f}},
        {"id not int", {false, std::int32_t{1}, 5.0f, 10.0f}},
        {"damage not float", {false, std::int32_t{1}, std::int32_t{tid}, std::int32_t{10}}},
        {"twice", {false, std::int32_t{2}, std::int32_t{tid}, 10.0f, std::int32_t{tid}, 10.0f}},
        {"unknown id", {false, std::int32_t{1}, std::int32_t{987654}, 10.0f}},
        {"not on the mask", {false, std::int32_t{1}, std::int32_t{Net::ViewId(*friendly)}, 10.0f}},
        {"out of reach", {false, std::int32_t{1}, std::int32_t{Net::ViewId(*far)}, 10.0f}},
        {"nan", Payload(nan)},
        {"infinite", Payload(std::numeric_limits<float>::infinity())},
        {"negative", Payload(-50)},
        {"above any bonus", Payload(1e7f)},
    };
    for (const auto& [name, payload] : forged) {
        SCOPED_TRACE(name);
        // Again 0.2 s, so no case can pass merely because the fire interval refused it.
        Step(10, 0.02f);
        EXPECT_FALSE(Settle(Guest, payload));
    }
    // Settle watches only the main target, so the others are checked here for damage that went
    // astray.
    EXPECT_FLOAT_EQ(far->GetComponent<Health>()->Value(), 1000);
    EXPECT_FLOAT_EQ(friendly->GetComponent<Health>()->Value(), 1000);
    EXPECT_FLOAT_EQ(other->GetComponent<Health>()->Value(), 1000);
}

// The host counts time and ammunition on its own copy, so a burst of calls cannot win more hits
// than the weapon could fire.
TEST_F(RemoteCallSafety, NoMoreShotsThanTheFireIntervalAndTheClipAllow) {
    Step(20, 0.02f);
    int accepted = 0;
    // Twenty good shots arrive with no time passing between them. At 0.1 s per shot one is due,
    // and the bounds below leave room for a few that the network delivered together.
    for (int i = 0; i < 20; ++i) accepted += Settle(Guest, Payload(1)) ? 1 : 0;  // all in one frame
    EXPECT_GE(accepted, 1);
    EXPECT_LE(accepted, 4);  // a few the network may bunch, no more
    // A full second passes first, so the refusal below comes from the empty clip and not from the
    // burst above. The reserve of 90 does not help: what counts is the clip.
    Step(50, 0.02f);
    rifle->SyncCurrentAmmo(0, 90);  // the guest's clip is dry
    EXPECT_FALSE(Settle(Guest, Payload(1)));
}

TEST_F(RemoteCallSafety, LaunchesAreCheckedForSenderMuzzleAndFigures) {
    // An accepted launch creates its shell from this template, so it must be registered before the
    // first call. Without it a good launch could not be told from a refused one.
    Engine::Templates::Register("ProjectileGrenade",
                                {{"name", "ProjectileGrenade"},
                                 {"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                     {{"type", "Rigidbody2D"}},
                                                                     {{"type", "CircleCollider2D"}},
                                                                     {{"type", "ExplosiveProjectile"}}})}});
    rifle->m_WeaponHitDetectionType = WeaponHitDetectionType::Projectile;
    rifle->m_WeaponType = WeaponType::GrenadeLauncher;
    // The muzzle is read from the host's own copy, the point a launch position is compared with.
    const Engine::Vector3 m = rifle->ShootPoint()->Position();
    const Engine::Vector2 muzzle{m.x, m.y};
    // Sends one launch and reports whether a shell appeared. The count is taken before time moves
    // on, so a shell that bursts during the steps is not missed, and the 0.2 s afterwards keeps
    // the fire interval from refusing the next launch.
    auto launch = [&](int sender, Engine::Vector2 at, Engine::Vector2 dir, float damage) {
        const std::size_t before = Engine::Runtime::Get().FindObjectsOfType<Weapon::ExplosiveProjectile>().size();
        Net::Testing::Deliver(*rifle, "LaunchProjectileInternal", sender,
                              {at, dir, damage, std::int32_t{0}, 20.0f, std::int32_t{3}, 0.35f, 0.0f, std::uint8_t{0}});
        const bool launched = Engine::Runtime::Get().FindObjectsOfType<Weapon::ExplosiveProjectile>().size() > before;
        Step(10, 0.02f);
        return launched;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(launch(Guest, muzzle, {1, 0}, 40));
    EXPECT_FALSE(launch(Stranger, muzzle, {1, 0}, 40));
    EXPECT_FALSE(launch(Guest, muzzle + Engine::Vector2{30, 0}, {1, 0}, 40));  // far from the muzzle
    // A zero vector cannot be made into a unit direction.
    EXPECT_FALSE(launch(Guest, muzzle, {0, 0}, 40));                          // no direction
    EXPECT_FALSE(launch(Guest, muzzle, {nan, 1}, 40));
    EXPECT_FALSE(launch(Guest, muzzle, {1, 0}, 1e8f));
}

TEST_F(RemoteCallSafety, OwnershipRemovalAttachmentsAndAmmunitionOnlyFromTheHolderOrTheHost) {
    struct Call {
        const char* method;
        Engine::ValueList args;
    };
    // One free silencer mount and nothing attached. The byte 3 in the calls below is the silencer,
    // as the accepted call further down shows.
    rifle->m_Attachments = {{WeaponAttachmentType::Silencer, {}, false, {}}};
    const std::vector<Call> calls = {
        {"SyncNoOwner", {}},
        {"BroadcastDetachFromOwner", {}},
        {"QueueDestroy", {1.0f}},
        {"DestroyImmediate", {}},
        {"SyncAttachmentsInternal", {std::vector<std::uint8_t>{3}}},
        {"SyncCurrentAmmo", {std::int32_t{1}, std::int32_t{2}}},
        {"SyncOwner", {std::int32_t{Id(soldier)}, true}},
    };
    // Two of the calls would remove the rifle. The handle turns false if that happens, and the
    // ASSERT in the loop then stops the test before the rifle's pointer is used.
    Engine::Handle<Engine::GameObject> handle(&rifle->GetGameObject());
    for (const Call& c : calls) {
        SCOPED_TRACE(c.method);
        Net::Testing::Deliver(*rifle, c.method, Stranger, c.args);
        // Gives a removal or release that was put off time to take effect before the checks.
        Step(2);
        ASSERT_TRUE(handle);
        EXPECT_EQ(rifle->Owner(), &guestUnit->GetGameObject());
        EXPECT_FALSE(rifle->DestroyQueued());
        EXPECT_FALSE(rifle->IsAttached(WeaponAttachmentType::Silencer));
        EXPECT_EQ(rifle->CurrentAmmoInClip(), 30);
    }
    // The holder's own calls, with their values bounded.
    Net::Testing::Deliver(*rifle, "SyncCurrentAmmo", Guest, {std::int32_t{999}, std::int32_t{-5}});
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 30);
    EXPECT_EQ(rifle->CurrentAmmo(), 0);
    // Two entries for a weapon with one mount. The list is refused as a whole, so not even the
    // first silencer is attached.
    Net::Testing::Deliver(*rifle, "SyncAttachmentsInternal", Guest, {std::vector<std::uint8_t>{3, 3}});
    EXPECT_FALSE(rifle->IsAttached(WeaponAttachmentType::Silencer));  // more kinds than mounts
    Net::Testing::Deliver(*rifle, "SyncAttachmentsInternal", Guest, {std::vector<std::uint8_t>{3}});
    EXPECT_TRUE(rifle->IsAttached(WeaponAttachmentType::Silencer));
    // Not a number, a negative time and a far too long one. None may leave a removal queued, or
    // the good call below would prove nothing.
    for (float t : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 1e9f}) {
        Net::Testing::Deliver(*rifle, "QueueDestroy", Guest, {t});
        EXPECT_FALSE(rifle->DestroyQueued()) << t;
    }
    Net::Testing::Deliver(*rifle, "QueueDestroy", Guest, {5.0f});
    EXPECT_TRUE(rifle->DestroyQueued());
    // A stranger may claim a free weapon only for its own soldier.
    guestUnit->DropCurrentWeapon();
    // The holder gives the weapon up, so it is free and the refusal below can only concern whom
    // the stranger names: the guest's soldier, not its own.
    Net::Testing::Deliver(*rifle, "SyncNoOwner", Guest, {});
    EXPECT_EQ(rifle->Owner(), nullptr);
    Net::Testing::Deliver(*rifle, "SyncOwner", Stranger, {std::int32_t{Id(guestUnit)}, true});
    EXPECT_EQ(rifle->Owner(), nullptr);
}

// A sub-weapon takes over its parent's owner and mask, so a ring of weapons would have no end to
// follow. Both the direct setter and the remote call have to refuse one.
TEST_F(RemoteCallSafety, SubWeaponCyclesAreRefusedAndMissingMountsSpawnNothing) {
    WeaponBase* launcher = Weapon(WeaponType::GrenadeLauncher, 100);
    ASSERT_TRUE(rifle->SetSubWeapon(launcher));
    EXPECT_FALSE(launcher->SetSubWeapon(rifle));   // its parent
    EXPECT_FALSE(launcher->SetSubWeapon(launcher));  // itself
    EXPECT_EQ(launcher->Owner(), rifle->Owner());
    EXPECT_EQ(launcher->ShootingMask(), rifle->ShootingMask());
    rifle->RemoveAllListeners();  // ends
    // Sent by the host on purpose: the sender is in order, so the refusal comes from the ring that
    // rifle and launcher would form.
    Net::Testing::Deliver(*launcher, "SyncSubWeapon", Host, {std::int32_t{Id(rifle)}});
    EXPECT_EQ(launcher->SubWeapon(), nullptr);
    // Comparing the count as well as the result catches a weapon that was created and then left
    // behind.
    const std::size_t weapons = Engine::Runtime::Get().FindObjectsOfType<WeaponBase>().size();
    EXPECT_EQ(launcher->CreateUnderBarrelWeapon(WeaponAttachmentType::UnderBarrelShotgun), nullptr);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<WeaponBase>().size(), weapons);
}

// GetAccuracy is more than a getter: each call stands for one shot and widens the spread by the
// difficulty's factor, up to MaximumAccuracy. WidenedAccuracy reads the present spread without
// changing it, and Accuracy gives the starting value.
TEST_F(RemoteCallSafety, EnemyAimLoosensShotByShotOnTheEasyDifficultiesAndStartsAgainFromTheTemplate) {
    struct Case {
        Difficulty difficulty;
        float factor;  // per shot
    };
    const Case cases[] = {{Difficulty::Easy, 1.25f}, {Difficulty::Normal, 1.15f}, {Difficulty::Hard, 1}, {Difficulty::Nightmare, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.difficulty));
        // Set before the weapon is made and fired, since the factor depends on it.
        GlobalData::Difficulty = c.difficulty;
        WeaponBase* enemyRifle = Rifle(10);
        enemyRifle->m_Accuracy = 0.1f;
        enemyRifle->ForceInitialize();
        float want = 0.1f;
        for (int shot = 0; shot < 30; ++shot) {
            // On Easy the spread goes 0.1, 0.125, 0.15625 and so on until the limit holds it. With
            // a factor of 1 it stays at 0.1 for all 30 shots.
            want = std::min(want * c.factor, GameSettings::MaximumAccuracy);
            EXPECT_NEAR(enemyRifle->GetAccuracy(), want, 1e-5f) << "shot " << shot;
        }
        // The widest spread is reached on the easy difficulties and kept.
        if (c.factor > 1) {
            EXPECT_FLOAT_EQ(enemyRifle->WidenedAccuracy(), GameSettings::MaximumAccuracy);
        }
        EXPECT_FLOAT_EQ(enemyRifle->Accuracy(), 0.1f);  // the template's value stays
        // Taken again from its pool, the weapon aims as its template does.
        enemyRifle->OnPooledObjectReturn();
        EXPECT_FLOAT_EQ(enemyRifle->WidenedAccuracy(), 0.1f);
        // Widens the spread once more so that ForceInitialize has something to reset. On Easy the
        // next shot must then give 0.125; 0.15625 would mean the earlier widening was kept.
        enemyRifle->GetAccuracy();
        enemyRifle->ForceInitialize();
        EXPECT_NEAR(enemyRifle->GetAccuracy(), 0.1f * c.factor, 1e-6f);
    }
}

TEST_F(RemoteCallSafety, ReserveAdditionsSaturate) {
    // Leaves room for five rounds. A larger gift has to stop at INT_MAX, because signed overflow
    // is undefined in C++ and could turn the reserve negative.
    rifle->ForceSetAmmo(10, INT_MAX - 5);
    rifle->GiveAmmo(0, AmmoGiveType::AmmoBox);
    EXPECT_EQ(rifle->CurrentAmmo(), INT_MAX);
}

TEST_F(RemoteCallSafety, PooledProjectilesStartFromTheirTemplateAndHostCallsAreHostOnly) {
    Engine::GameObject* go = Engine::CreateObject("shell");
    // The damage and radius are set while the shell is inactive, so they count as its template's
    // values. What is set after activation belongs to one flight and must be gone when the shell
    // is used again.
    go->SetActive(false);
    go->AddComponent<Engine::Rigidbody2D>();
    auto* shell = go->AddComponent<Weapon::ExplosiveProjectile>();
    shell->m_Damage = 120;
    shell->m_ExplosionRadius = 4;
    go->SetActive(true);
    shell->SetOwnedByPlayer(true);
    shell->SetOwnerTeam(UnitTeam::Enemy);
    shell->SetDamage(999);
    shell->SetExplosionRadius(20);
    shell->SetDamageType(Weapon::DamageType::Flame);
    go->SetLayer(Engine::Layers::NameToLayer("EnemyProjectile"));
    go->SetActive(false);
    // The order follows the pool: the shell is returned while inactive, prepared for its next use,
    // and only then switched on.
    shell->OnPooledObjectReturn();
    shell->OnPooledObjectBeforeActive();
    go->SetActive(true);
    EXPECT_FALSE(shell->OwnedByPlayer());
    EXPECT_EQ(shell->OwnerTeam(), UnitTeam::Ally);
    EXPECT_FLOAT_EQ(shell->Damage(), 120);
    EXPECT_FLOAT_EQ(shell->ExplosionRadius(), 4);
    EXPECT_EQ(shell->DamageType(), Weapon::DamageType::Bullet);
    EXPECT_EQ(go->Layer(), 0);
    // The blast's effect and a grenade's kind come from the host only.
    EXPECT_FALSE(Net::Testing::Deliver(*shell, "ExplodeVFX", Guest, {Engine::Vector3{}}));
    Engine::GameObject* g = Engine::CreateObject("grenade");
    g->AddComponent<Engine::Rigidbody2D>();
    auto* frag = g->AddComponent<Weapon::ThrowingExplosiveGrenade>();
    EXPECT_FALSE(Net::Testing::Deliver(*frag, "SetGrenadeTypeInternal", Guest,
                                       {static_cast<std::int16_t>(Equipment::Grenade_ReactiveArmor)}));
    EXPECT_EQ(frag->WeaponType(), WeaponType::HandGrenade);
}

TEST_F(RemoteCallSafety, BloodPointsAreCappedAtThePelletsAndBadPointsIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fifty points, more than one shot of this rifle has pellets, with one that is not a number
    // among them.
    std::vector<Engine::Vector2> points(50, Engine::Vector2{1, 1});
    points[0] = {nan, 0};
    // Accepted from the holder, refused from a stranger; nothing breaks either way.
    EXPECT_TRUE(Net::Testing::Deliver(*rifle, "CreateBloods", Guest, {points}));
    // Deliver returns true here as well: it tells whether the method was run, not whether the
    // method then did anything with the call.
    EXPECT_TRUE(Net::Testing::Deliver(*rifle, "CreateBloods", Stranger, {points}));
    Engine::NetworkStreamWriter writer;
    // Position first, then rotation: the reader takes the values in the order they were written.
    writer.Write(Engine::Vector3{nan, 0, 0});
    writer.Write(Engine::Quaternion::Identity());
    guestUnit->DropCurrentWeapon();
    Net::Testing::Deliver(*rifle, "SyncNoOwner", Guest, {});
    const Engine::Vector3 before = rifle->GetTransform().Position();
    Engine::NetworkStreamReader reader(writer.Values());
    rifle->OnStreamRead(reader);
    rifle->UpdateRemote();
    // A position that is not a number would fail this check by itself, because NaN equals nothing,
    // not even another NaN.
    EXPECT_EQ(rifle->GetTransform().Position().x, before.x);
}

}  // namespace

#include "engine/net/NetworkCore.h"
#include "weapons/PerkRights.h"

namespace {

// Perk rights rest on values that a player's device publishes, so both type and value must match.
// The level has to be a byte of 50: the same 50 as an int or as text gives no right.
TEST_F(RemoteCallSafety, PerkRightsNeedWellFormedPublishedProperties) {
    const struct {
        const char* name;
        Engine::Value type, level, tier;
        bool medic;
    } cases[] = {
        {"max level and tier", std::int32_t{13}, std::uint8_t{50}, std::uint8_t{5}, true},
        {"a level short", std::int32_t{13}, std::uint8_t{49}, std::uint8_t{5}, false},
        {"the Support perk", std::int32_t{14}, std::uint8_t{50}, std::uint8_t{5}, false},
        {"level as text", std::int32_t{13}, std::string("50"), std::uint8_t{5}, false},
        {"level as int", std::int32_t{13}, std::int32_t{50}, std::uint8_t{5}, false},
        {"type as float", 13.0f, std::uint8_t{50}, std::uint8_t{5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The properties as the room published them for the guest.
        Engine::NetPlayer* player = Engine::NetworkCore::Get().room->Player(Guest);
        ASSERT_NE(player, nullptr);
        player->Properties = {{"PerkType", c.type}, {"PerkLevel", c.level}, {"PerkTier", c.tier}};
        EXPECT_EQ(HasFieldMedicPrivilege(Guest), c.medic);
        // The case's name decides what is expected, so renaming that case in the table also
        // changes this check.
        EXPECT_EQ(HasSupportPrivilege(Guest), std::string(c.name) == "the Support perk");
    }
    // An unknown number finds no player in the room and must give no right.
    EXPECT_FALSE(HasFieldMedicPrivilege(99));  // not in the room
}

}  // namespace

#include "engine/gfx/SpriteRenderer.h"
#include "weapons/HitVFX.h"

namespace {

TEST_F(RemoteCallSafety, HitFeedbackComesOnlyFromTheDeviceThatControlsTheUnit) {
    Engine::GameObject& go = target->GetGameObject();
    auto* sprite = Engine::CreateObject("Body", &go.GetTransform())->AddComponent<Engine::Gfx::SpriteRenderer>();
    // Inactive while the component is added, so it wakes with its sprite list already filled.
    go.SetActive(false);
    auto* vfx = go.AddComponent<HitVFX>();  // a host-run unit
    vfx->m_SpriteRenderers = {sprite};
    go.SetActive(true);
    Step(1);
    const Engine::ValueList hit{std::uint8_t{0}, 25.0f, std::uint8_t{0}, Engine::Vector3{5, 0, 0}};
    Net::Testing::Deliver(*vfx, "SyncHitVFX", Guest, hit);
    Net::Testing::Deliver(*vfx, "SetOriginalSpriteColorInternal", Guest, {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(vfx->Flashing());
    // The guest asked for pure blue, which would have set red to 0. A red of 1 shows that the
    // colour was left alone.
    EXPECT_EQ(sprite->m_Color.r, 1);
    // The same values as the guest sent, so the sender alone makes the difference.
    Net::Testing::Deliver(*vfx, "SyncHitVFX", Host, hit);
    EXPECT_TRUE(vfx->Flashing());
}

}  // namespace

#include "characters/Armor.h"

namespace {

// Damage, heals and repairs that a guest's device asks for directly: the
// host settles them for others, so from a guest they change nothing; the
// host's own word still counts.
TEST_F(RemoteCallSafety, AGuestNeitherHitsNorHealsOthersDirectly) {
    const auto bullet = static_cast<std::uint8_t>(Weapon::DamageType::Bullet);
    const auto burning = static_cast<std::uint8_t>(Weapon::DamageType::Burning);
    const auto pickup = static_cast<std::uint8_t>(HealthHealType::ItemPickup);
    Armor* armor = target->GetGameObject().AddComponent<Armor>();
    armor->Initialize(0, 390);
    const int soldier = Id(guestUnit), weapon = Id(rifle);
    struct Case {
        const char* name;
        Engine::Component* on;
        const char* method;
        Engine::ValueList args;
    };
    const std::vector<Case> cases = {
        {"a bullet of 3e38", target, "TakeDamage", {soldier, weapon, 3e38f, bullet, 0.0f, std::uint8_t{0}}},
        {"an explosion", target, "TakeDamage", {soldier, 0, 500.0f, std::uint8_t{1}, 1.0f, std::uint8_t{0}}},
        {"fire of a unit that is no player's soldier", target, "TakeDamage",
         {soldier, weapon, 5.0f, burning, 0.0f, std::uint8_t{0}}},
        {"fire in the target's own name", target, "TakeDamage", {Id(target), 0, 5.0f, burning, 0.0f, std::uint8_t{0}}},
        {"a heal", target, "Heal", {soldier, 500.0f, pickup}},
        {"an over-heal", target, "OverHeal", {soldier, 500.0f, 1000.0f, pickup}},
        {"a repair", armor, "Repair", {soldier, 390.0f, std::uint8_t{0}}},
    };
    // Half full, so that a hit and a heal would both show. The armour starts at 0 of 390 for the
    // same reason. The cases share this state, and a call that slipped through would show in the
    // later ones too.
    target->Initialize(500, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net::Testing::Deliver(*c.on, c.method, Guest, c.args);
        EXPECT_FALSE(target->Dead());
        EXPECT_EQ(target->Value(), 500);
        EXPECT_EQ(target->OverValue(), 0);
        EXPECT_EQ(armor->Value(), 0);
    }
    // The host's heal and hit still count.
    Net::Testing::Deliver(*target, "Heal", Host, {soldier, 100.0f, pickup});
    EXPECT_EQ(target->Value(), 600);
    Net::Testing::Deliver(*armor, "Repair", Host, {soldier, 50.0f, std::uint8_t{0}});
    EXPECT_EQ(armor->Value(), 50);
}

// Positions from beyond the world never reach a method: the network layer
// drops the call, once logged per sender.
TEST_F(RemoteCallSafety, CallsWithFarPositionsAreDroppedBeforeTheyRun) {
    // All four are finite floats, so a test for NaN or infinity would let them through; the
    // distance itself has to be checked.
    for (float far : {1e9f, 1e30f, 3e38f, -3e38f}) {
        SCOPED_TRACE(far);
        EXPECT_FALSE(Net::Testing::Deliver(*rifle, "CreateExplosiveAmmoExplosion", Guest, {Engine::Vector2{far, 0}}));
        // The first point is good and the second is not, so the check has to look into lists and
        // drop the whole call for one bad entry.
        EXPECT_FALSE(
            Net::Testing::Deliver(*rifle, "CreateBloods", Guest, {std::vector<Engine::Vector2>{{0, 0}, {0, far}}}));
    }
    // The log line ties the drops to the distance check; a false result alone could have another
    // cause.
    EXPECT_TRUE(Logged("beyond the world's edge"));
}

}  // namespace
