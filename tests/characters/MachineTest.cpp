/*
 * Spawns vehicles, gunships, emplaced guns and barricades into a small scene and checks how they
 * drive, aim, fire, drop, die, mirror a host and come back from their pools. The fixture loads the
 * scene before each test; a test then spawns units, overrides the tuning fields it depends on and
 * advances the engine in steps of 0.02 s. Expectations are read from positions, state getters and
 * event listeners that count into local variables. Because the engine moves only when stepped,
 * step counts stand for simulated time: 50 steps are one second. Ally and enemy units are told
 * apart by their name prefix, and the ground lies near height 0, with units placed at 0.1.
 */
#include <cmath>
#include <functional>

#include "app/DependencyController.h"
#include "app/CopyTransform.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "characters/UnitField.h"
#include "battle/NetTesting.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/CharacterMovementController.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/ObstacleCharacterController.h"
#include "characters/ParachuteAnimator.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

// A flat field with the machine and gunner pools and the registry; the
// machines come from their real templates with their real weapons.
class MachineTest : public BattleTestSupport::BattleTest {
protected:
    // The order matters: the field has to be registered before it can be loaded by name, and the
    // two steps after loading give the scene's objects time to start, so that InGameManager counts
    // as loaded when a test begins to spawn.
    void SetUp() override {
        BattleTest::SetUp();
        UnitField::Register("MachineField", {"EnemyTechnical", "EnemyHMGV", "AllyHMGV", "EnemyIFV", "AllyIFV", "EnemyMBT",
                                             "AllyMBT", "AllyLightGunship", "AllySAMTurret", "AllyBarricade",
                                             "EnemyBarricade", "EnemyStationary", "AllyStationary", "Player"});
        // Difficulty is global state, so it is set here for each test instead of being inherited
        // from whatever ran before.
        GlobalData::Difficulty = Difficulty::Normal;
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("MachineField"));
        Step(2, 0.02f);
        ASSERT_TRUE(DependencyController::IsLoaded("InGameManager"));
    }

    // Picks the side from the name: a unit that begins with "Ally" goes through SpawnAlly, and
    // every other name through SpawnEnemy. The result is null both when no object was spawned and
    // when the object lacks a component of type T, so a wrong T looks the same as a failed spawn.
    template <class T>
    T* Spawn(const std::string& unit, float x, float y = 0.1f) {
        InGameUnitManager* units = InGameUnitManager::Instance();
        const bool ally = unit.rfind("Ally", 0) == 0;
        Engine::GameObject* go = ally ? units->SpawnAlly(unit, Engine::Vector3{x, y, 0})
                                      : units->SpawnEnemy(unit, Engine::Vector3{x, y, 0});
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A target that stands and never shoots.
    HumanoidStationaryCharacterController* Dummy(float x, bool ally, float health = 1e6f) {
        auto* dummy = Spawn<HumanoidStationaryCharacterController>(ally ? "AllyStationary" : "EnemyStationary", x);
        dummy->SetTrackTarget(false);
        dummy->m_Equipment = Equipment::None;
        // A million points of health by default keep the dummy alive through long runs under fire,
        // so a test's target does not vanish halfway.
        dummy->Health()->Initialize(health, health);
        dummy->HumanoidAnimationController()->SetCrouching(false);
        return dummy;
    }
    // Deals the current health plus 100000, so the blow exceeds what is left whatever the unit
    // started with: a dummy with 1000000 takes 1100000. The death is handled through the same
    // TakeDamage path as ordinary hits.
    static void Kill(Health& health) {
        health.TakeDamage(-1, -1, health.Value() + 1e5f, static_cast<std::uint8_t>(Weapon::DamageType::Explosive), 5, 0);
    }
    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }
    static float Y(const Engine::Component& c) { return c.GetTransform().Position().y; }
    // Returns the simulated seconds that passed before the condition held, or -1 when the limit
    // ran out. The condition is tested before the first step, so one that already holds gives 0;
    // callers must therefore compare with >= 0 and not treat the result as a truth value.
    template <class F>
    float RunUntil(F done, float limit) {
        for (float t = 0; t < limit; t += 0.02f) {
            if (done()) return t;
            Step(1, 0.02f);
        }
        return -1;
    }
    // The listener keeps a reference to the counter, so the counter must stay in scope while the
    // engine is stepped. The constant 0 it returns lets a caller declare and zero the counter in
    // the same statement that attaches it.
    static int Shots(WeaponBase* weapon, int& counter) {
        weapon->OnFire().AddListener([&counter](WeaponBase&) { ++counter; });
        return 0;
    }
};

// Calls the movement decision directly with made-up distances, so no stepping or real target is
// involved. Negative input means left and positive means right; the second argument says whether
// the target is on the left.
TEST_F(MachineTest, DriveInputByDistanceBand) {
    auto* tank = Spawn<VehicleCharacterController>("EnemyMBT", 0);
    ASSERT_NE(tank, nullptr);
    tank->m_MoveSpeed = 0.2f;
    tank->m_AttackDistance = 10;
    // The offset is added to the attack distance, so the vehicle stops at 10 - 2.5 = 7.5 and not
    // at 10.
    tank->SetCalculatedAttackDistanceOffset(-2.5f);
    tank->m_MinimumEngagingDistance = 4;
    // The backward speed equals the forward speed here, so the sign alone tells advancing from
    // backing away in the table.
    tank->m_EngagingBackwardSpeed = 0.2f;
    struct Case { float d; bool left, keep; float input; } cases[] = {
        {12, true, true, -0.2f}, {12, false, true, 0.2f},   // drives toward it
        {8, true, true, 0.2f * 0},                          // within 7.5..10: still drives (offset)
        {7.5f, true, true, 0}, {5, false, true, 0},          // within range: stands
        {4, true, true, 0.2f}, {3, false, true, -0.2f},      // too close: backs away
        {3, false, false, 0},                                // or just stands
    };
    // At 8 the target is inside the plain attack distance of 10 but still outside the offset one
    // of 7.5, so the vehicle goes on driving left at 0.2. This value replaces the zero in the
    // table before the loop reads it.
    cases[2].input = -0.2f;
    for (const Case& c : cases) {
        // Both limits are inclusive: 7.5 already stands and 4 already backs away. With this flag
        // off, a target at 3 is too close but the vehicle holds its ground.
        tank->m_KeepDistanceFromTargetInEngaging = c.keep;
        EXPECT_NEAR(tank->DesiredMovement(c.d, c.left), c.input, 1e-6f) << "d=" << c.d << " left=" << c.left;
    }
}

// Follows one engagement from start to end: the target stands at -20, the car starts at 0 and
// should stop about 7.5 short of it, near -12.5, then wait, fire and finally reverse.
TEST_F(MachineTest, VehicleDrivesToItsRangeFiresAfterTheDelayAndWindsItsWheelsDown) {
    auto* target = Dummy(-20, true);
    auto* car = Spawn<VehicleCharacterController>("EnemyHMGV", 0);
    ASSERT_NE(car, nullptr);
    Step(3, 0.02f);
    ASSERT_NE(car->CurrentWeapon(), nullptr);
    car->m_AttackDistance = 10;
    car->SetCalculatedAttackDistanceOffset(-2.5f);
    car->m_PredelayTimeToAttack = 0.5f;
    int shots = 0;
    Shots(car->CurrentWeapon(), shots);
    // Out of range the wheels spin and it closes in, never firing.
    Step(25, 0.02f);
    EXPECT_TRUE(car->RotateWheels());
    EXPECT_GT(car->CurrentWheelRotatingSpeed(), 0);
    EXPECT_LT(X(*car), -0.5f);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(car->SynchronizedFlip());  // faces its target on the left
    // It stops between 7.5 and 10 from the target; the wheels wind down from 10 already.
    ASSERT_GE(RunUntil([&] { return car->WasFoundTarget(); }, 10), 0);
    EXPECT_LE(X(*car) - X(*target), 7.6f);
    EXPECT_FALSE(car->RotateWheels());
    // The ready timer has to start near zero when the target is found. Had it been running during
    // the drive, the 0.5 s delay would already be used up on arrival.
    const float waitStart = car->TimeForReadyAttack();
    EXPECT_LT(waitStart, 0.05f);
    // 20 steps are 0.4 s, short of the 0.5 s delay; the next 10 bring the total to 0.6 s, past it.
    // Both counts depend on the delay set above.
    Step(20, 0.02f);
    EXPECT_EQ(shots, 0);  // still within the 0.5 s wait
    Step(10, 0.02f);
    EXPECT_GT(shots, 0);
    // The wheels lose speed gradually after the car stops, so their speed is compared with zero
    // only after a further 1.2 s.
    Step(60, 0.02f);
    EXPECT_FLOAT_EQ(car->CurrentWheelRotatingSpeed(), 0);
    EXPECT_NEAR(X(*car) - X(*target), 7.5f, 0.6f);
    // The gun points at the target's chest, to the left.
    EXPECT_GT(std::fabs(car->GunAngle()), 0.5f);
    // A target that comes too close makes it back away.
    target->GetTransform().SetPosition({X(*car) - 2, 0.1f, 0});
    Step(20, 0.02f);
    // The target is 2 to the left, so positive movement, to the right, is movement away from it.
    EXPECT_GT(car->Movement(), 0.1f);
}

// Checks the link as well as its effect: each arm must copy from the very grip object of the
// mounted gun, and the two positions must then agree to within 0.001.
TEST_F(MachineTest, TheTechnicalsGunnerKeepsBothHandsOnTheGunsGrips) {
    auto* car = Spawn<VehicleCharacterController>("EnemyTechnical", 0);
    ASSERT_NE(car, nullptr);
    Step(3, 0.02f);
    WeaponBase* gun = car->CurrentWeapon();
    ASSERT_NE(gun, nullptr);
    // The log is searched for the complaint about missing grips, so a weapon template without them
    // shows up here before the lookups below.
    EXPECT_FALSE(Logged("has no grips"));
    for (const char* side : {"L", "R"}) {
        SCOPED_TRACE(side);
        Engine::Transform* grip = gun->GetTransform().Find(std::string("Sprite/IKFollow") + side);
        Engine::Transform* arm = car->GetTransform().Find(std::string("Mesh/Gun/Arm") + side);
        ASSERT_TRUE(grip && arm);
        auto* copy = arm->GetGameObject().GetComponent<Utility::CopyTransform>();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Target.Get(), &grip->GetGameObject());
        const Engine::Vector3 a = arm->Position(), g = grip->Position();
        EXPECT_NEAR(a.x, g.x, 1e-3f);
        EXPECT_NEAR(a.y, g.y, 1e-3f);
    }
}

// The units are placed so that distance alone would give the wrong answer: the gunship is nearest,
// then the falling vehicle, then the soldier at 9. With aerial attack off, the tank must pass over
// both nearer ones, including a ground vehicle that is merely in the air at the moment.
TEST_F(MachineTest, TargetChoiceSkipsAircraftOnlyWhenTheVehicleCannotAttackThem) {
    auto* tank = Spawn<VehicleCharacterController>("EnemyMBT", 0);
    auto* ship = Spawn<AerialVehicleCharacterController>("AllyLightGunship", 2, 5);
    auto* dropping = Spawn<VehicleCharacterController>("AllyIFV", -3, 8);
    auto* soldier = Dummy(9, true);
    ASSERT_TRUE(tank && ship && dropping && soldier);
    dropping->SetAirDrop();
    ASSERT_TRUE(dropping->AirDropping());
    tank->m_CanAttackAerial = false;
    tank->ChooseTarget();
    EXPECT_EQ(tank->TargetUnit(), soldier);
    tank->m_CanAttackAerial = true;
    // Nothing moved between the two choices, so the switch to the gunship comes from the flag
    // alone.
    tank->ChooseTarget();
    EXPECT_EQ(tank->TargetUnit(), ship);
    // No unit of the other team: its own side's default point and no target.
    auto* lone = Spawn<VehicleCharacterController>("AllyMBT", 0);
    // The loop walks a copy of the enemy list, so a unit that leaves the registry as it dies
    // cannot upset the iteration.
    for (BaseCharacterController* u : std::vector<BaseCharacterController*>(InGameUnitManager::Instance()->SpawnedEnemies()))
        Kill(*u->Health());
    lone->ChooseTarget();
    EXPECT_EQ(lone->TargetUnit(), nullptr);
    // With no enemy left, an ally aims for the fixed point at x = 60, which gives it somewhere to
    // advance to although it has no target unit.
    EXPECT_FLOAT_EQ(lone->TargetPosition().x, 60);
}

TEST_F(MachineTest, AirDroppedVehicleFallsSlowlyOnItsParachuteLandsAndThenFights) {
    // This enemy to the left gives the vehicle a reason to drive once it is down; without it the
    // leftward movement checked at the end would prove nothing.
    Dummy(-12, false);
    auto* ifv = Spawn<VehicleCharacterController>("AllyIFV", 0, 6);
    ASSERT_NE(ifv, nullptr);
    int landed = 0;
    // Attached before the drop starts, so the count covers the whole fall and shows that landing
    // is announced exactly once.
    ifv->OnGrounded().AddListener([&landed](BaseCharacterController&) { ++landed; });
    ifv->SetAirDrop();
    // A tenth of normal gravity is what makes the fall slow. Landing must put the scale back to 1,
    // or the vehicle would stay almost weightless while it fights.
    EXPECT_FLOAT_EQ(ifv->Rigidbody()->GravityScale(), 0.1f);
    ASSERT_NE(ifv->m_ParachuteAnimator, nullptr);
    EXPECT_EQ(ifv->m_ParachuteAnimator->State(), "Deploy");
    // One second after release from 6 it must still be above 3, and its x must not have changed
    // although a target is waiting on the left.
    Step(50, 0.02f);
    EXPECT_GT(Y(*ifv), 3);  // a slow fall
    EXPECT_NEAR(X(*ifv), 0, 1e-4f);  // no driving in the air
    ASSERT_GE(RunUntil([&] { return !ifv->AirDropping(); }, 20), 0);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(ifv->Rigidbody()->GravityScale(), 1);
    EXPECT_EQ(ifv->m_ParachuteAnimator->State(), "Fold");
    EXPECT_FALSE(ifv->CharacterController()->CheckGround());
    // Within 0.8 s of landing two things must have happened: the vehicle has started toward its
    // target, and the parachute has finished folding and is hidden.
    Step(40, 0.02f);
    EXPECT_LT(X(*ifv), -0.3f);
    EXPECT_FALSE(ifv->m_ParachuteAnimator->Shown());
}

// The unit disappears from view at once but its object stays active for about five seconds, then
// returns to the pool and must come back complete.
TEST_F(MachineTest, DestroyedVehicleExplodesLosesItsWeaponAndLeavesTheNetworkAfterFiveSeconds) {
    auto* car = Spawn<VehicleCharacterController>("EnemyTechnical", 0);
    Step(3, 0.02f);
    ASSERT_NE(car->CurrentWeapon(), nullptr);
    // A handle is used because the weapon may be destroyed or merely switched off when the vehicle
    // dies. Unlike a raw pointer it can still be asked afterwards, and the check accepts either
    // outcome.
    Engine::Handle<WeaponBase> weapon(car->CurrentWeapon());
    Kill(*car->Health());
    Step(1, 0.02f);
    EXPECT_TRUE(!weapon || !weapon->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(car->TrackTarget());
    for (auto* r : car->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true))
        EXPECT_FALSE(r->Enabled()) << r->GetGameObject().Name();
    // Together with the step after the kill this is 201 steps, or 4.02 s, so the object must still
    // be active; 60 more make 5.22 s, by which time it must be gone.
    Step(200, 0.02f);
    EXPECT_TRUE(car->GetGameObject().ActiveInHierarchy());
    Step(60, 0.02f);
    EXPECT_FALSE(car->GetGameObject().ActiveInHierarchy());
    // Reused, it is drawn and armed again.
    auto* again = Spawn<VehicleCharacterController>("EnemyTechnical", 5);
    // The pool has to hand back the same object. A fresh one would be drawn and armed anyway and
    // would not show that the state left by death is undone.
    ASSERT_EQ(again, car);
    Step(3, 0.02f);
    EXPECT_TRUE(again->TrackTarget());
    EXPECT_NE(again->CurrentWeapon(), nullptr);
    EXPECT_TRUE(again->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>()->Enabled());
}

TEST_F(MachineTest, ADestroyedMachineLeavesACharredWreckWithoutABodyThatGoesAtItsRemovalTime) {
    // Searches the whole scene each time and keeps sprites whose direct parent is named "Wreck".
    // The pointers it returns are good only until the wreck is removed, so the test calls it again
    // after stepping instead of reusing them.
    auto wreckSprites = [] {
        std::vector<Engine::Gfx::SpriteRenderer*> found;
        for (auto* r : Engine::Runtime::Get().FindObjectsOfType<Engine::Gfx::SpriteRenderer>())
            if (Engine::Transform* parent = r->GetTransform().Parent())
                if (parent->GetGameObject().Name() == "Wreck") found.push_back(r);
        return found;
    };
    for (const char* unit : {"EnemyTechnical", "AllySAMTurret"}) {
        SCOPED_TRACE(unit);
        auto* machine = Spawn<MachineCharacterController>(unit, 0);
        ASSERT_NE(machine, nullptr);
        Step(3, 0.02f);
        Kill(*machine->Health());
        Step(1, 0.02f);
        const auto wreck = wreckSprites();
        ASSERT_FALSE(wreck.empty());
        for (auto* r : wreck) {
            // Charring is recognised by the tint: the red part of the sprite's colour must have
            // dropped below half.
            EXPECT_LT(r->m_Color.r, 0.5f) << r->m_Sprite << " is charred";
            EXPECT_EQ(r->m_Sprite.find("Gunner"), std::string::npos) << "the crew is gone";
            EXPECT_EQ(r->GetGameObject().GetComponent<Engine::Collider2D>(), nullptr);
        }
        // The body would sit on the wreck's root or beneath it, not on a single sprite, so the
        // search starts from the parent of the first sprite.
        EXPECT_EQ(wreck.front()->GetTransform().Parent()->GetGameObject().GetComponentInChildren<Engine::Rigidbody2D>(),
                  nullptr);
        // The removal time is turned into steps, and five more absorb the truncation of the cast
        // and any rounding of the timer. The wreck has to be gone before the next unit dies, since
        // the search goes by name and would mix the two.
        Step(static_cast<int>(MachineCharacterController::RemovalTime / 0.02f) + 5, 0.02f);
        EXPECT_TRUE(wreckSprites().empty());
    }
}

// The first half tests the limit of the gun's range and its waiting time, the second half its two
// ways of landing.
TEST_F(MachineTest, EmplacedGunFiresAtExactlyItsRangeAndLandsOnGroundOrAtItsPosition) {
    auto* target = Dummy(-10, false);
    auto* sam = Spawn<StationaryVehicleCharacterController>("AllySAMTurret", 0);
    ASSERT_NE(sam, nullptr);
    Step(3, 0.02f);
    ASSERT_NE(sam->CurrentWeapon(), nullptr);
    // Exactly at its range (the distance the gun itself measures), both held still.
    sam->m_AttackDistance = 1;
    // With the range cut to 1 and the target about 10 away, the gun cannot engage while both units
    // spend 0.6 s coming to rest.
    Step(30, 0.02f);
    for (BaseCharacterController* u : {static_cast<BaseCharacterController*>(sam), static_cast<BaseCharacterController*>(target)}) {
        // Made kinematic and stopped, neither unit can drift between the measurement below and the
        // gun's own check. Even a tiny movement would turn an exact match into a miss.
        u->Rigidbody()->SetIsKinematic(true);
        u->Rigidbody()->SetVelocity({});
    }
    const Engine::Vector3 a = sam->GetTransform().Position(), b = target->GetTransform().Position();
    // The range is set to the measured distance itself, so a gun that demanded strictly less than
    // its range would never fire here.
    sam->m_AttackDistance = Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    int shots = 0;
    Shots(sam->CurrentWeapon(), shots);
    const float waited = RunUntil([&] { return shots > 0; }, 2);
    // The lower bound proves that the gun waits before its first shot, and it also fails on the -1
    // that stands for no shot within 2 s.
    ASSERT_GE(waited, 0.45f) << "d=" << (sam->GetTransform().Position() - target->GetTransform().Position()).Magnitude()
                             << " clip=" << sam->CurrentWeapon()->CurrentAmmoInClip() << " found=" << sam->WasFoundTarget();
    EXPECT_TRUE(sam->WasFoundTarget());
    EXPECT_NEAR(X(*sam), 0, 1e-4f);  // never moves
    // Half a unit farther puts the target out of range, and the gun must drop it within two steps.
    target->GetTransform().SetPosition({-10.5f, 0.1f, 0});
    Step(2, 0.02f);
    EXPECT_FALSE(sam->WasFoundTarget());
    // Dropped without a position it lands on the ground; with one above the
    // ground it stops in mid-air there and its listener places it.
    struct Case { float from; bool position; float at; } cases[] = {{8, false, 0}, {8, true, 3}};
    for (const Case& c : cases) {
        auto* gun = Spawn<StationaryVehicleCharacterController>("AllySAMTurret", 20, c.from);
        int grounded = 0;
        gun->OnGrounded().AddListener([&grounded](BaseCharacterController&) { ++grounded; });
        // The position has to be given before the drop begins. For the second case the gun falls
        // from 8 and stops at 3 in mid-air, while the first falls on to the ground at about 0.1.
        if (c.position) gun->SetAirDropTargetPosition({20, c.at, 0});
        gun->SetAirDrop();
        ASSERT_GE(RunUntil([&] { return gun->Grounded(); }, 30), 0) << c.position;
        EXPECT_EQ(grounded, 1);
        EXPECT_NEAR(Y(*gun), c.position ? c.at : 0.1f, 0.35f);
        // The position is used up by the landing, so it cannot steer a later drop of the same gun.
        EXPECT_FALSE(gun->HasAirDroppingTargetPosition());
        Kill(*gun->Health());
        Step(1, 0.02f);
    }
}

TEST_F(MachineTest, GunshipBobsAboveThePlayerHoversCloseAndRetreatsWhenItsAmmunitionIsSpent) {
    ASSERT_NE(Net::Instantiate("Player", Engine::Vector3{0, 0.1f, 0}, Engine::Quaternion::Identity()), nullptr);
    Step(2, 0.02f);
    auto* ship = Spawn<AerialVehicleCharacterController>("AllyLightGunship", -12, 4);
    ASSERT_NE(ship, nullptr);
    ship->m_HoverVerticalThreshold = 7;
    Dummy(40, false);
    Step(3, 0.02f);
    // Far from the player it drifts toward it and tilts; close by it levels out.
    EXPECT_GT(ship->WantedVelocity().x, 0);
    EXPECT_FLOAT_EQ(ship->WantedTilt(), ship->m_MaxBackRotateAngle);
    EXPECT_GT(ship->WantedVelocity().y, 0);  // below 7 above the player: climbs
    // The wanted velocity and tilt are worked out from current positions when asked, so moving the
    // ship is enough and no step is needed. At height 3 it wants to climb, since 3 is less than 7
    // above the player's 0.1; at 9 it wants to sink.
    ship->GetTransform().SetPosition({3, 3, 0});  // within 5 of the player
    EXPECT_FLOAT_EQ(ship->WantedVelocity().x, 0);
    EXPECT_FLOAT_EQ(ship->WantedTilt(), 0);
    EXPECT_GT(ship->WantedVelocity().y, 0);
    ship->GetTransform().SetPosition({3, 9, 0});
    EXPECT_LT(ship->WantedVelocity().y, 0);  // higher than 7: sinks
    // It settles in a band around 7 above the player.
    ship->GetTransform().SetPosition({-3, 4, 0});
    Step(600, 0.02f);
    // 7.1 is the player's height of 0.1 plus the threshold of 7; the wide tolerance leaves room
    // for the bobbing.
    EXPECT_NEAR(Y(*ship), 7.1f, 1.5f);
    // An empty weapon sends it away; it leaves at 20 above the player without a death.
    WeaponBase* weapon = ship->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    auto* enemy = Dummy(4, false);
    // Nothing in reserve and one round in the clip: the next shot at the enemy close by empties
    // the weapon for good, which is what triggers the retreat.
    weapon->SetCurrentAmmo(0);
    weapon->SetCurrentAmmoInClip(1);
    ASSERT_GE(RunUntil([&] { return ship->Retreating(); }, 3), 0);
    EXPECT_EQ(ship->WantedVelocity().x, -1);
    int left = 0, deaths = 0;
    ship->OnLeft().AddListener([&left] { ++left; });
    // Counting deaths separately shows that leaving is not treated as being destroyed, although
    // both end with the ship inactive.
    ship->Health()->OnDead().AddListener([&deaths](Health&, int, Weapon::DamageType, float) { ++deaths; });
    ASSERT_GE(RunUntil([&] { return left > 0; }, 30), 0);
    EXPECT_EQ(deaths, 0);
    Step(2, 0.02f);
    EXPECT_FALSE(ship->GetGameObject().ActiveInHierarchy());
    auto& allies = InGameUnitManager::Instance()->SpawnedAllies();
    // The ship must also be out of the registry of allies, otherwise other units could go on
    // choosing it as a target.
    EXPECT_EQ(std::count(allies.begin(), allies.end(), ship), 0);
    // Nobody aims at the departed gunship.
    (void)enemy;
}

// With no player to hover around, the ship must hold x = 3 and height 6 for two seconds, yet still
// be able to leave on an explicit order.
TEST_F(MachineTest, WithoutASoldierTheGunshipHoldsItsPlaceAndStillLeavesWhenToldTo) {
    auto* ship = Spawn<AerialVehicleCharacterController>("AllyLightGunship", 3, 6);
    ASSERT_NE(ship, nullptr);
    Step(100, 0.02f);
    EXPECT_NEAR(X(*ship), 3, 0.05f);
    EXPECT_NEAR(Y(*ship), 6, 0.05f);
    int left = 0;
    ship->OnLeft().AddListener([&left] { ++left; });
    ship->Retreat();
    ASSERT_GE(RunUntil([&] { return left > 0; }, 40), 0);
    Step(2, 0.02f);
    EXPECT_FALSE(ship->GetGameObject().ActiveInHierarchy());
}

TEST_F(MachineTest, ObstacleUnitIsHiddenAtOnceAndRemovedAfterFiveSeconds) {
    auto* wall = Spawn<ObstacleCharacterController>("AllyBarricade", 3);
    ASSERT_NE(wall, nullptr);
    auto* tank = Spawn<VehicleCharacterController>("EnemyMBT", 14);
    tank->ChooseTarget();
    // The barricade is the one ally on the field, so the tank can only choose it if obstacles are
    // registered like other units.
    EXPECT_EQ(tank->TargetUnit(), wall);  // a unit like any other
    Kill(*wall->Health());
    Step(1, 0.02f);
    EXPECT_FALSE(wall->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>(true)->Enabled());
    EXPECT_TRUE(wall->GetGameObject().ActiveInHierarchy());
    // With the step before it this makes 256 steps, or 5.12 s, just past the removal time.
    Step(255, 0.02f);
    EXPECT_FALSE(wall->GetGameObject().ActiveInHierarchy());
    auto* again = Spawn<ObstacleCharacterController>("AllyBarricade", 3);
    // Getting the same object back shows that the sprites hidden by its death are switched on
    // again for its second life.
    ASSERT_EQ(again, wall);
    Step(1, 0.02f);
    EXPECT_TRUE(wall->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>(true)->Enabled());
}

TEST_F(MachineTest, FacingIsSentOnlyWhenItChangesAndStreamsRejectBadAngles) {
    auto* gun = Spawn<StationaryVehicleCharacterController>("AllySAMTurret", 0);
    auto* foe = Dummy(-6, false);
    Step(3, 0.02f);
    // True means facing left. The flag and the rotation of the mesh are checked as a pair, because
    // the flag is the synchronized value and the mesh is what is seen.
    EXPECT_TRUE(gun->SynchronizedFlip());
    EXPECT_TRUE(gun->m_MeshRoot->Rotation().FacesLeft());
    foe->GetTransform().SetPosition({6, 0.1f, 0});
    Step(2, 0.02f);
    EXPECT_FALSE(gun->SynchronizedFlip());
    EXPECT_FALSE(gun->m_MeshRoot->Rotation().FacesLeft());
    for (float bad : {NAN, INFINITY}) {
        // This gun's stream holds just the angle, while the vehicle's stream puts a wheel flag
        // before it. A value that is not finite must leave the old angle in place.
        Engine::ValueList values{bad};
        Engine::NetworkStreamReader reader(values);
        const float before = gun->GunAngle();
        gun->OnStreamRead(reader);
        EXPECT_FLOAT_EQ(gun->GunAngle(), before);
    }
    Engine::ValueList good{12.5f};
    Engine::NetworkStreamReader reader(good);
    gun->OnStreamRead(reader);
    // A good value is taken over at once, which shows that the rejection above was due to the
    // value and not to the reader.
    EXPECT_FLOAT_EQ(gun->GunAngle(), 12.5f);
    // The request to move to x = 50 must be logged and otherwise ignored, so the gun stays at 0.
    gun->Teleport({50, 0, 0});
    EXPECT_TRUE(Logged("Teleport is not supported"));
    EXPECT_NEAR(X(*gun), 0, 1e-4f);
}

// Another device of the room: the machines only mirror what the host sends,
// and only the host may send it.
TEST_F(MachineTest, OnAGuestMachinesMirrorTheHostsFacingStreamsDropsAndDeaths) {
    // Set before anything is spawned, so the machines start their lives as guest copies. In the
    // Deliver calls below, the third argument is the sender: 1 is the host, 2 is not.
    Net::Testing::SetRoom(2, 2);
    auto* car = Spawn<VehicleCharacterController>("EnemyHMGV", 0);
    auto* gun = Spawn<StationaryVehicleCharacterController>("AllySAMTurret", -8);
    auto* wall = Spawn<ObstacleCharacterController>("AllyBarricade", 8);
    ASSERT_TRUE(car && gun && wall);
    Dummy(-20, true);
    // 1.2 s with a target on the field would be enough for a vehicle run by its AI to arm itself
    // and drive off, so the missing weapon and the unchanged x mean that the AI is off.
    Step(60, 0.02f);
    // No AI here: no weapon, no driving, a body the network moves.
    EXPECT_EQ(car->CurrentWeapon(), nullptr);
    EXPECT_NEAR(X(*car), 0, 0.01f);
    EXPECT_TRUE(car->Rigidbody()->IsKinematic());
    EXPECT_FALSE(car->TrackTarget());
    // Facing, drops and deaths come from the host alone.
    EXPECT_FALSE(Net::Testing::Deliver(*car, "SyncFlip", 2, {true}));
    EXPECT_FALSE(car->SynchronizedFlip());
    EXPECT_TRUE(Net::Testing::Deliver(*car, "SyncFlip", 1, {true}));
    Step(1, 0.02f);
    EXPECT_TRUE(car->m_MeshRoot->Rotation().FacesLeft());
    EXPECT_TRUE(Net::Testing::Deliver(*car, "SyncAirDrop", 1, {}));
    EXPECT_EQ(car->m_ParachuteAnimator->State(), "Deploy");
    EXPECT_TRUE(Net::Testing::Deliver(*car, "SyncGrounded", 1, {}));
    EXPECT_EQ(car->m_ParachuteAnimator->State(), "Fold");
    // The stream turns the wheels and the gun.
    Engine::ValueList stream{true, 30.0f};
    Engine::NetworkStreamReader reader(stream);
    car->OnStreamRead(reader);
    Step(50, 0.02f);
    EXPECT_GT(car->CurrentWheelRotatingSpeed(), 0);
    EXPECT_NEAR(car->m_Gun->LocalRotation().EulerAngles().z, 30, 1);
    // Deaths: hidden on this device at once.
    for (Engine::Component* unit : std::initializer_list<Engine::Component*>{car, gun, wall}) {
        // The death sent by player 2 comes first on purpose: the sprites must still be drawn after
        // it and vanish only after the host's message.
        EXPECT_FALSE(Net::Testing::Deliver(*unit, "SyncDead", 2, {}));
        EXPECT_TRUE(unit->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>()->Enabled());
        EXPECT_TRUE(Net::Testing::Deliver(*unit, "SyncDead", 1, {}));
        // Sprites that belong to a weapon are left out of the check; all others must be off
        // without a single step in between.
        for (auto* r : unit->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true))
            if (!r->GetGameObject().GetComponentInParent<WeaponBase>()) { EXPECT_FALSE(r->Enabled()); }
    }
}

}  // namespace

// Both vehicles would stop at x = 8 if each looked at the target alone. The one that starts at 16
// should take that place and the one from 19 should wait behind it.
TEST_F(MachineTest, VehiclesOfOneSideAdvancingOnOneTargetQueueApartInsteadOfHeapingUp) {
    Dummy(0, true);
    // The same stopping distance for both: only their spacing keeps them apart.
    auto* front = Spawn<VehicleCharacterController>("EnemyIFV", 16);
    auto* back = Spawn<VehicleCharacterController>("EnemyHMGV", 19);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    Step(2, 0.02f);
    for (auto* v : {front, back}) {
        v->m_AttackDistance = 8;
        // Setting the offset to 0 removes the variation in stopping distance, so a gap between the
        // two can come only from their spacing.
        v->SetCalculatedAttackDistanceOffset(0);
    }
    Step(600, 0.02f);
    EXPECT_NEAR(X(*front), 8, 0.8f);
    const float gap = X(*back) - X(*front);
    // The lower limit is (4.4 + 4.1) / 2 + 0.4 = 4.65 between centres. The upper limit makes sure
    // that the second one closes up and does not simply lag behind.
    EXPECT_GE(gap, (4.4f + 4.1f) / 2 + 0.4f) << "front " << X(*front) << " back " << X(*back);
    EXPECT_LE(gap, back->m_VehicleSpacing + 0.8f);
    // Once the one ahead is gone, the other moves up to its own range.
    Kill(*front->Health());
    Step(400, 0.02f);
    EXPECT_NEAR(X(*back), 8, 0.8f);
}

namespace {
// The battle view: the camera centres 1.6 above the soldier's feet and shows
// 6.2 either way up and 16:9 across; the HUD's top row (status panel, texts
// and the score pop-up at the top centre) reaches 210 of 720 pixels down.
constexpr float ViewHalfHeight = 6.2f, ViewHalfWidth = 6.2f * 16 / 9, ViewCentreAboveFeet = 1.6f;
// About 0.29 of the full view height of 12.4, so the top row covers roughly 3.6 units of the
// world.
constexpr float HudTopRowFraction = 210.0f / 720.0f;
// A soldier's head and the bars above it; the gunship's hull and rotor.
constexpr float SoldierTop = 2.1f, ShipBelow = 0.5f, ShipAbove = 0.8f, ShipHalfLength = 1.4f;
}  // namespace

TEST_F(MachineTest, GunshipHoversBelowTheHudAboveTheSoldiersAndBesideThePlayer) {
    auto* player = Net::Instantiate("Player", Engine::Vector3{0, 0.1f, 0}, Engine::Quaternion::Identity());
    ASSERT_NE(player, nullptr);
    Step(2, 0.02f);
    Dummy(40, false);
    // Both starting points lie outside the half width of about 11.02, one on each side, so the
    // ship has to fly into view from either direction.
    for (float startX : {-14.0f, 12.0f}) {
        auto* ship = Spawn<AerialVehicleCharacterController>("AllyLightGunship", startX, 8);
        ASSERT_NE(ship, nullptr);
        Step(1500, 0.02f);  // flies in and settles
        const float feet = 0.1f, centre = feet + ViewCentreAboveFeet;
        // Works out at 1.7 + 6.2 - 3.62, or about 4.28. With the lower limit of 2.2, the rotor
        // allowance of 0.8 and the hull allowance of 0.5, the ship's own height must stay between
        // about 2.7 and 3.48. Changing the hover height in the template can easily break this.
        const float ceiling = centre + ViewHalfHeight - 2 * ViewHalfHeight * HudTopRowFraction;
        float lowest = 1e9f, highest = -1e9f, nearest = 1e9f, farthest = 0;
        // The extremes are gathered over six seconds, since a single reading could miss the top or
        // bottom of the bobbing.
        for (int i = 0; i < 300; ++i) {
            Step(1, 0.02f);
            lowest = std::min(lowest, Y(*ship) - ShipBelow);
            highest = std::max(highest, Y(*ship) + ShipAbove);
            // The player stands at x = 0, so the absolute x is already the sideways distance to
            // it.
            nearest = std::min(nearest, std::fabs(X(*ship)));
            farthest = std::max(farthest, std::fabs(X(*ship)) + ShipHalfLength);
        }
        SCOPED_TRACE(startX);
        EXPECT_LE(highest, ceiling);
        EXPECT_GE(lowest, feet + SoldierTop);
        EXPECT_GE(nearest, 1.0f);  // beside the soldier, not over its head
        EXPECT_LE(farthest, ViewHalfWidth);
        Kill(*ship->Health());
        Step(10, 0.02f);
    }
}

TEST_F(MachineTest, GunshipCalledInFromHighAboveIsDownAndFiringWithinSecondsWithoutDippingOntoTheSoldiers) {
    ASSERT_NE(Net::Instantiate("Player", Engine::Vector3{0, 0.1f, 0}, Engine::Quaternion::Identity()), nullptr);
    Step(2, 0.02f);
    Dummy(7, false);
    // Air support appears twenty metres over the soldier.
    auto* ship = Spawn<AerialVehicleCharacterController>("AllyLightGunship", 0, 20.1f);
    ASSERT_NE(ship, nullptr);
    Step(3, 0.02f);
    WeaponBase* weapon = ship->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    // The listener is bound to the counter first, and the 0 that Shots returns then gives it its
    // starting value.
    int shots = Shots(weapon, shots);
    // The height the ship should settle around: the player's 0.1 plus the threshold from the
    // ship's own template. Arrival means being less than 1 above it.
    const float band = 0.1f + ship->m_HoverVerticalThreshold;
    const float arrived = RunUntil([&] { return Y(*ship) < band + 1; }, 30);
    ASSERT_GE(arrived, 0);
    EXPECT_LT(arrived, 10);
    const float firing = RunUntil([&] { return shots > 0; }, 10);
    ASSERT_GE(firing, 0);
    // The second run starts its clock at zero again, so the two times are added to get the time
    // since the call. A shot fired on the way down makes the second one 0.
    EXPECT_LT(arrived + firing, 10);
    // It comes in without overshooting: never lower than over the soldiers' heads.
    float lowest = 1e9f;
    // Watches ten more seconds, because a ship that came down too fast would sink below its band
    // after arriving and not before.
    for (int i = 0; i < 500; ++i) {
        Step(1, 0.02f);
        lowest = std::min(lowest, Y(*ship) - ShipBelow);
    }
    EXPECT_GE(lowest, 0.1f + SoldierTop);
    EXPECT_FALSE(ship->Retreating());
}

namespace {

// A machine back in its pool keeps none of its last life's listeners: a
// reused gunship must not run an earlier purchase's handler when it leaves,
// nor a reused vehicle or gun an earlier drop's handler when it lands.
TEST_F(MachineTest, AReusedMachineRunsNoneOfItsLastLifesHandlers) {
    // The events live on different controller classes, so each case brings its own function to
    // reach the right one through a cast. It returns the listener count after adding its own.
    struct Case {
        const char* unit;
        std::function<std::size_t(BaseCharacterController&, int&)> listen;  // adds one, returns the count
    };
    const Case cases[] = {
        {"AllyLightGunship",
         [](BaseCharacterController& c, int& runs) {
             auto& ship = dynamic_cast<AerialVehicleCharacterController&>(c);
             ship.OnLeft().AddListener([&runs] { ++runs; });
             return ship.OnLeft().ListenerCount();
         }},
        {"AllyIFV",
         [](BaseCharacterController& c, int& runs) {
             auto& car = dynamic_cast<VehicleCharacterController&>(c);
             car.OnGrounded().AddListener([&runs](BaseCharacterController&) { ++runs; });
             return car.OnGrounded().ListenerCount();
         }},
        {"AllySAMTurret",
         [](BaseCharacterController& c, int& runs) {
             auto& gun = dynamic_cast<StationaryVehicleCharacterController&>(c);
             gun.OnGrounded().AddListener([&runs](BaseCharacterController&) { ++runs; });
             return gun.OnGrounded().ListenerCount();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        auto* first = Spawn<BaseCharacterController>(c.unit, 0, 6);
        ASSERT_NE(first, nullptr);
        int earlier = 0;
        const std::size_t own = c.listen(*first, earlier);
        // Returned straight to the pool without a death, so the clearing of listeners cannot
        // depend on the unit having been destroyed.
        InGamePoolManager::Instance()->Return(&first->GetGameObject());
        auto* again = Spawn<BaseCharacterController>(c.unit, 0, 6);
        // Comparing the counts means something only if both lives used the same object.
        ASSERT_EQ(again, first);
        int later = 0;
        // As many listeners as in the first life: the earlier one is gone.
        EXPECT_EQ(c.listen(*again, later), own);
        // The gunship is also taken through a real departure, which must run the new handler and
        // leave the earlier counter at 0. The other two are judged by the count alone.
        if (auto* ship = dynamic_cast<AerialVehicleCharacterController*>(again)) {
            Step(100, 0.02f);
            ship->Retreat();
            ASSERT_GE(RunUntil([&] { return later > 0; }, 40), 0);
        }
        EXPECT_EQ(earlier, 0);
        InGamePoolManager::Instance()->Return(&again->GetGameObject());
    }
}

// The vehicle would like to stop 8 from the target, at x = -7, but the bags at -4 hold it before
// that. It must then fire from there instead of waiting for a distance it cannot reach.
TEST_F(MachineTest, AVehicleHeldShortByCoverFiresFromWhereItStandsAtATargetItsGunReaches) {
    auto* target = Dummy(-15, true);
    auto* ifv = Spawn<VehicleCharacterController>("EnemyIFV", 0);
    ASSERT_NE(ifv, nullptr);
    // Sandbags across its path, short of its attack distance from the target.
    Engine::GameObject* cover = Engine::Templates::Instantiate("battle/field/Sandbags", {{-4, 0, 0}});
    ASSERT_NE(cover, nullptr);
    Step(3, 0.02f);
    ASSERT_NE(ifv->CurrentWeapon(), nullptr);
    ifv->m_AttackDistance = 8;
    ifv->SetCalculatedAttackDistanceOffset(0);
    ifv->m_PredelayTimeToAttack = 0.5f;
    int shots = 0;
    Shots(ifv->CurrentWeapon(), shots);
    ASSERT_GE(RunUntil([&] { return ifv->Blocked(); }, 15), 0) << "x " << X(*ifv);
    // Stopped by the bags, farther than it would drive, within its gun's reach.
    const float d = X(*ifv) - X(*target);
    // More than 1 beyond its preferred distance proves that the cover stopped it, and staying
    // below the weapon's range proves that a shot is possible.
    EXPECT_GT(d, ifv->ActualAttackDistance() + 1);
    EXPECT_LT(d, ifv->CurrentWeapon()->GetRange());
    ASSERT_GE(RunUntil([&] { return shots > 0; }, 5), 0) << "blocked at " << d << " and never fired";
    // The cover gone, it drives on to its own distance.
    Engine::Destroy(cover);
    Step(400, 0.02f);
    EXPECT_FALSE(ifv->Blocked());
    EXPECT_NEAR(X(*ifv) - X(*target), ifv->ActualAttackDistance(), 1.0f);
}

// Held by low cover with its target beyond its gun's reach, it climbs the
// cover and drives on; a wall of cover too high for it holds it.
TEST_F(MachineTest, AVehicleHeldByLowCoverWithItsTargetOutOfReachDrivesOverIt) {
    struct Case {
        const char* name;
        float scaleY;  // of the sandbags (0.62 high at 1)
        bool passes;
    };
    const Case cases[] = {{"sandbags", 1, true}, {"a wall four times as high", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = Dummy(-60, true);
        auto* ifv = Spawn<VehicleCharacterController>("EnemyIFV", 0);
        ASSERT_NE(ifv, nullptr);
        Engine::GameObject* cover = Engine::Templates::Instantiate("battle/field/Sandbags", {{-4, 0, 0}});
        ASSERT_NE(cover, nullptr);
        // Stretches the bags in height only: 0.62 at scale 1 and 2.48 at scale 4. It is done
        // before the first step, so the vehicle never meets the unscaled size.
        cover->GetTransform().SetLocalScale({1, c.scaleY, 1});
        Step(3, 0.02f);
        ASSERT_NE(ifv->CurrentWeapon(), nullptr);
        ifv->m_AttackDistance = 8;
        ifv->SetCalculatedAttackDistanceOffset(0);
        // The margin of 5 covers the ground gained before the bags at -4, so the target is still
        // out of reach when the vehicle is held and firing from there is no way out.
        ASSERT_GT(X(*ifv) - X(*target), ifv->CurrentWeapon()->GetRange() + 5);
        // The result is not used, because the high wall is expected to run out the 30 s. The
        // position afterwards decides both cases: past -8 means over the cover, short of -4 means
        // held.
        RunUntil([&] { return X(*ifv) < -8; }, 30);
        if (c.passes) EXPECT_LT(X(*ifv), -8) << "held at " << X(*ifv);
        else EXPECT_GT(X(*ifv), -4) << "through the wall to " << X(*ifv);
        // Cover, vehicle and target are all cleared away and three steps are run, so the second
        // case starts on an empty field.
        Engine::Destroy(cover);
        InGamePoolManager::Instance()->Return(&ifv->GetGameObject());
        InGamePoolManager::Instance()->Return(&target->GetGameObject());
        Step(3, 0.02f);
    }
}

}  // namespace
