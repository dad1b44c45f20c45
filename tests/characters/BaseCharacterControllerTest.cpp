/*
 * Exercises units together with the weapons they hold, the way they move and the ammo and reload
 * display. Most tests build a bare unit or weapon in code, step a frame so that the components
 * start, then act on them and look at colliders, masks or velocity. Network tests switch the
 * device to a guest before the unit is made, because control is settled when the unit starts.
 */
#include "battle/BattleTestSupport.h"
#include "battle/CharacterUI.h"
#include "characters/CharacterMovementController.h"
#include "characters/ConstructCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTestSupport.h"

using namespace Tarvex;

namespace {

class UnitTest : public BattleTestSupport::BattleTest {
protected:
    // The dead collider sits on a child object, apart from the unit's own box, so that each can be
    // switched without the other.
    ConstructCharacterController* MakeUnit(bool withDeadCollider = true) {
        auto* go = Engine::CreateObject("unit");
        go->AddComponent<Health>();
        go->AddComponent<Engine::BoxCollider2D>();
        auto* unit = go->AddComponent<ConstructCharacterController>();
        if (withDeadCollider) {
            auto* dead = Engine::CreateObject("dead", &go->GetTransform());
            unit->m_DeadCollider = dead->AddComponent<Engine::BoxCollider2D>();
        }
        return unit;
    }
    static WeaponBase* MakeWeapon(WeaponType type, bool destroyOnThrow = false) {
        // The fields are set before Initialize, so the weapon is initialised with its final type.
        auto* w = WeaponTestSupport::AddWeapon();
        w->m_WeaponType = type;
        w->m_DestroyOnThrow = destroyOnThrow;
        w->Initialize();
        return w;
    }
};

// Opens the inherited distance calculation to the test.
class DistanceProbe : public ConstructCharacterController {
    ENGINE_COMPONENT(DistanceProbe)
public:
    float Distance(Engine::Vector3 p) const { return GetDistance(p); }
};
ENGINE_REGISTER(DistanceProbe, ConstructCharacterController) {}

TEST_F(UnitTest, DistanceIgnoresDepth) {
    auto* go = Engine::CreateObject("probe");
    auto* probe = go->AddComponent<DistanceProbe>();
    // Only x and y count, giving the 3-4-5 triangle; with the depth of 100 the result would be
    // above 100.
    EXPECT_FLOAT_EQ(probe->Distance({3, 4, 100}), 5);
}

TEST_F(UnitTest, DeathSwapsCollidersAndDropsAThrowAwayWeaponForRemoval) {
    auto* manager = Controller();
    ASSERT_NE(manager, nullptr);
    auto* unit = MakeUnit();
    Step(1);
    // The first frame has switched the dead collider off, so finding it on after the death shows a
    // real swap.
    EXPECT_FALSE(unit->DeadCollider()->Enabled());
    WeaponBase* weapon = MakeWeapon(WeaponType::Pistol, true);
    unit->PickupWeapon(weapon);
    EXPECT_EQ(weapon->OwnerController(), unit);
    EXPECT_EQ(weapon->ShootingMask(), manager->m_AllyMask);
    unit->Health()->TakeDamage(0, 0, 500, 0, 0, 0);
    EXPECT_EQ(unit->CurrentWeapon(), nullptr);
    EXPECT_TRUE(unit->DeadCollider()->Enabled());
    EXPECT_FALSE(unit->Colliders().front()->Enabled());
    EXPECT_TRUE(weapon->DestroyQueued());
    // The handle turns false once the object is destroyed, where a plain pointer would be left
    // dangling.
    Engine::Handle<Engine::GameObject> weaponObject(&weapon->GetGameObject());
    // The two checks stand on either side of ten seconds: 480 frames make 9.6 seconds and 40 more
    // make 10.4.
    Step(480, 0.02f);  // 9.6 s
    EXPECT_TRUE(weaponObject);
    Step(40, 0.02f);  // removed from the network (no pools here: destroyed)
    EXPECT_FALSE(weaponObject);
}

TEST_F(UnitTest, HealingWeaponsGetTheHealingMask) {
    auto* manager = Controller();
    auto* unit = MakeUnit();
    unit->SetUnitTeam(UnitTeam::Enemy);
    Step(1);
    WeaponBase* healer = MakeWeapon(WeaponType::HealingWeapon);
    unit->PickupWeapon(healer);
    EXPECT_EQ(healer->ShootingMask(), manager->m_EnemyHealMask);
    // The healer is put down first, so the rifle is picked up by a unit with empty hands and its
    // mask comes from its own type.
    unit->DropCurrentWeapon();
    WeaponBase* rifle = MakeWeapon(WeaponType::AssaultRifle);
    unit->PickupWeapon(rifle);
    EXPECT_EQ(rifle->ShootingMask(), manager->m_EnemyMask);
}

TEST_F(UnitTest, ADeviceOutOfControlSubscribesNothing) {
    Net::Testing::SetRoom(2, 2);
    auto* unit = MakeUnit();
    // Switched on by hand so that a start which took control would show by switching it off.
    unit->DeadCollider()->SetEnabled(true);
    Step(1);
    EXPECT_TRUE(unit->DeadCollider()->Enabled());  // left as the template has it
    unit->Health()->TakeDamage(0, 0, 500, 0, 0, 0);  // forwarded to the host
    EXPECT_TRUE(unit->Colliders().front()->Enabled());
    // Reinitialising puts the colliders in their living state even on a device that is not in
    // control.
    unit->Reinitialize();
    EXPECT_FALSE(unit->DeadCollider()->Enabled());
}

TEST_F(UnitTest, MoveNeedsGroundOrAirControlAndJumpLeavesTheGround) {
    auto* ground = Engine::CreateObject("ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    // The box is 1 high and centred at -0.5, so its top lies at 0, just under the walker.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({50, 1});
    auto* body = Engine::CreateObject("walker");
    body->GetTransform().SetPosition({0, 0.05f, 0});
    // Without gravity the walker stays where it is put, and its velocity comes from Move alone.
    body->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    auto* mover = body->AddComponent<CharacterMovementController>();
    Step(1, 0.02f);
    // The moved transforms must reach the physics world before the next frame looks for ground.
    Engine::Physics2D::SyncTransforms();
    Step(1, 0.02f);
    ASSERT_TRUE(mover->Grounded());
    mover->Move(1, true);
    EXPECT_FALSE(mover->Grounded());
    EXPECT_GT(body->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0);

    body->GetTransform().SetPosition({0, 10, 0});
    // Clears what the jump left behind, so that any sideways speed below comes from the new call.
    body->GetComponent<Engine::Rigidbody2D>()->SetVelocity({0, 0});
    Engine::Physics2D::SyncTransforms();
    Step(2, 0.02f);
    ASSERT_FALSE(mover->Grounded());
    mover->Move(1, false);
    EXPECT_FLOAT_EQ(body->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0);
    mover->m_AirControl = true;
    mover->Move(1, false);
    EXPECT_GT(body->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0);
}

TEST_F(UnitTest, AmmoTextAndReloadBar) {
    WeaponBase* rifle = MakeWeapon(WeaponType::AssaultRifle);
    rifle->SetCurrentAmmoInClip(23);
    rifle->SetCurrentAmmo(120);
    EXPECT_EQ(CharacterUI::GetAmmoText(*rifle, AmmoTextFormat::All), "23 / 120");
    EXPECT_EQ(CharacterUI::GetAmmoText(*rifle, AmmoTextFormat::CurrentAmmoOnly), "23");
    WeaponBase* launcher = MakeWeapon(WeaponType::GrenadeLauncher);
    launcher->SetCurrentAmmoInClip(1);
    launcher->SetCurrentAmmo(4);
    rifle->SetSubWeapon(launcher);
    auto* ui = Engine::CreateObject("ui")->AddComponent<CharacterUI>();
    ui->SetAmmoText(*rifle, AmmoTextFormat::All);
    EXPECT_EQ(ui->AmmoText(), "23 / 120 | GRN: 1 / 4");
    // A value outside the enum must throw and not give an empty text.
    EXPECT_THROW(CharacterUI::GetAmmoText(*rifle, static_cast<AmmoTextFormat>(5)), std::invalid_argument);

    ui->DisplayReloadUI(3);
    Step(50, 0.02f);
    // One second into a bar of three, a new reload of two seconds starts it again from zero. It
    // still runs after 1.8 seconds and has ended after 2.2.
    ui->DisplayReloadUI(2);
    EXPECT_LT(ui->ReloadProgress(), 0.05f);
    Step(90, 0.02f);
    EXPECT_TRUE(ui->ReloadBarRunning());
    Step(20, 0.02f);
    EXPECT_FALSE(ui->ReloadBarRunning());
    EXPECT_GE(ui->ReloadProgress(), 1.0f);
}

}  // namespace
