/*
 * Runs soldiers, zombies, followers and gunners from their templates on a flat field and checks
 * how they move, fire, die and return to the pool. The fixture loads the field, and the tests then
 * spawn units through the unit manager and advance simulated time in steps of 0.02 s. Timing
 * checks therefore count steps: 50 steps make one second. Some tests ask the step planner directly
 * for a speed, while others let the whole simulation run and measure positions and health. Random
 * choices are pinned where an exact result is expected.
 */
#include <climits>
#include <cmath>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "characters/UnitField.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/HumanoidRig.h"
#include "characters/PlayerController.h"
#include "characters/Health.h"
#include "characters/HumanoidRig.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

// A flat field with the unit pools and the registry; the battle controller
// counts as ready. Units come from the real templates with real weapons.
class HumanoidAITest : public BattleTestSupport::BattleTest {
protected:
    // The order matters: the field and its templates are registered before the scene is loaded,
    // and the steps let the managers start before the check that they are ready. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        BattleTest::SetUp();
        // The units and the loose arm used by the tests are found by these names, so a test with a
        // new template has to add it here.
        UnitField::Register("AIField", {"Enemy", "Ally", "EnemyZombie", "AllyFollowing", "EnemyStationary",
                                        "AllyStationary", "EnemyTerminator", "Player", "LooseArm"});
        // Difficulty is global and one test raises it, so it is set again for each test.
        GlobalData::Difficulty = Difficulty::Normal;
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("AIField"));
        Step(2, 0.02f);
        ASSERT_TRUE(DependencyController::IsLoaded("InGameManager"));
        // A soldier far off the field, as every battle has one.
        ASSERT_NE(Net::Instantiate("Player", Engine::Vector3{-150, 0.1f, 0}, Engine::Quaternion::Identity()), nullptr);
        Step(2, 0.02f);
    }

    // Gives null both when the manager spawns nothing and when the unit lacks the wanted
    // component, so a wrong controller type looks like a failed spawn.
    template <class T>
    T* Spawn(const std::string& unit, float x, bool ally) {
        InGameUnitManager* units = InGameUnitManager::Instance();
        Engine::GameObject* go = ally ? units->SpawnAlly(unit, Engine::Vector3{x, 0.1f, 0})
                                      : units->SpawnEnemy(unit, Engine::Vector3{x, 0.1f, 0});
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A target that stands and never shoots.
    HumanoidStationaryCharacterController* Dummy(float x, bool ally, float health = 100000) {
        // The large default health lets the target outlast a test. With no tracking and no weapon
        // it neither turns to its enemies nor harms them, so changes seen in a test come from the
        // other unit.
        auto* dummy = Spawn<HumanoidStationaryCharacterController>(ally ? "AllyStationary" : "EnemyStationary", x, ally);
        dummy->SetTrackTarget(false);
        dummy->m_Equipment = Equipment::None;
        dummy->Health()->Initialize(health, health);
        dummy->HumanoidAnimationController()->SetCrouching(false);
        return dummy;
    }
    // Uses the normal damage entry, so armour and factors still apply. That is why the tests kill
    // with 100000 and not with the exact health.
    static void Hit(Health& health, float amount) {
        health.TakeDamage(-1, -1, amount, static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 5, 0);
    }
    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }
    // Runs until the condition holds; the simulated seconds it took, or -1.
    template <class F>
    float RunUntil(F done, float limit) {
        // The condition is tested before the step, so one that holds already returns 0. Callers
        // must compare with >= 0, since 0 is a success and -1 means that the limit ran out.
        for (float t = 0; t < limit; t += 0.02f) {
            if (done()) return t;
            Step(1, 0.02f);
        }
        return -1;
    }
};

TEST_F(HumanoidAITest, DistanceBandsAndBackOffs) {
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 0, false);
    ASSERT_NE(soldier, nullptr);
    soldier->m_MoveSpeed = 0.2f;
    soldier->m_AttackDistance = 7.5f;
    // Fixes the offset so that the soldier stops at 7.5 - 2.5 = 5, which makes the row at 5.0 the
    // edge of the range.
    soldier->SetCalculatedAttackDistanceOffset(-2.5f);
    struct Case {
        float d;
        bool left, reloading, keepDistance, boost;
        float speed, anim;
        bool walking;
    } cases[] = {
        {12, true, false, true, false, -0.2f, 1, true},     // out of range: walk toward it
        {12, false, false, true, false, 0.2f, 1, true},
        {5.0f, true, false, true, false, 0, 1, false},      // in range: stand and fire
        {1.5f, true, false, true, false, 0.3f, -0.4f, true}, // too close: back off fast
        {1.5f, false, false, false, false, 0, 1, false},    // too close but keeping distance is off
        {4, true, true, true, false, 0.15f, -0.4f, true},   // reloading: back off slowly
        {1.5f, false, true, false, false, -0.3f, 0.4f, true},// reloading up close: fast even without keeping distance
        {12, true, true, true, false, 0.15f, -0.4f, true},  // reloading out of range backs off too
        {30, false, false, true, true, 0.6f, 1, true},      // far-target boost beyond 25
        {20, false, false, true, true, 0.2f, 1, true},      // no boost within 25
    };
    for (const Case& c : cases) {
        soldier->m_KeepDistanceFromTargetInEngaging = c.keepDistance;
        soldier->m_BoostMoveSpeedOnFarTarget = c.boost;
        const auto s = soldier->PlanStep(c.d, c.left, c.reloading);
        EXPECT_NEAR(s.speed, c.speed, 1e-5f) << "d=" << c.d << " reloading=" << c.reloading;
        EXPECT_EQ(s.walking, c.walking) << "d=" << c.d;
        // A standing soldier has no walk to play, so the animation speed in those rows is not
        // compared.
        if (c.walking) { EXPECT_FLOAT_EQ(s.animSpeed, c.anim) << "d=" << c.d; }
        EXPECT_FALSE(s.sprinting);
    }
    // Stumbling out of range pushes it away from the target, boosted far away.
    soldier->SetStumbled(true);
    // With the target on the left a normal step would be -0.2; stumbling turns its sign. The last
    // table row left the boost off, so the plain speed is seen here.
    EXPECT_NEAR(soldier->PlanStep(12, true, false).speed, 0.2f, 1e-5f);
    soldier->m_BoostMoveSpeedOnFarTarget = true;
    // Target on the right, beyond 25: the boost of 3 applies to the stumble too, 0.2 * 3 away from
    // the target.
    EXPECT_NEAR(soldier->PlanStep(30, false, false).speed, -0.6f, 1e-5f);
}

// Sprinting multiplies the speed by 1.25 and combines with the far boost: 0.2 * 1.25 = 0.25 at 12,
// and 0.2 * 3 * 1.25 = 0.75 at 30. At 9 the soldier is still out of range but walks, so the sprint
// threshold lies between 9 and 12.
TEST_F(HumanoidAITest, SprintsOnNightmareOnlyFromTheSprintDistance) {
    GlobalData::Difficulty = Difficulty::Nightmare;
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 0, false);
    ASSERT_TRUE(soldier->SprintIfPossible());
    soldier->m_MoveSpeed = 0.2f;
    soldier->SetCalculatedAttackDistanceOffset(0);
    struct Case { float d; bool boost; float speed; bool sprinting; } cases[] = {
        {12, false, 0.25f, true}, {9, false, 0.2f, false}, {30, true, 0.75f, true}};
    for (const Case& c : cases) {
        soldier->m_BoostMoveSpeedOnFarTarget = c.boost;
        const auto s = soldier->PlanStep(c.d, false, false);
        EXPECT_NEAR(s.speed, c.speed, 1e-5f) << c.d;
        EXPECT_EQ(s.sprinting, c.sprinting) << c.d;
    }
    // The difficulty is changed before the spawn, as in the first half, so the new soldier sees
    // the same value from its start.
    GlobalData::Difficulty = Difficulty::Normal;
    auto* calm = Spawn<HumanoidCharacterController>("Enemy", 5, false);
    EXPECT_FALSE(calm->SprintIfPossible());
}

TEST_F(HumanoidAITest, CrouchChanceByDifficultyAndDroppedAmmo) {
    // Easy and Normal leave the base chance of 10 alone; from Hard upward it grows with the
    // difficulty.
    struct { Difficulty difficulty; int chance; } crouch[] = {
        {Difficulty::Easy, 10}, {Difficulty::Normal, 10}, {Difficulty::Hard, 25}, {Difficulty::Extreme, 35},
        {Difficulty::Nightmare, 60}};
    for (auto c : crouch) EXPECT_EQ(HumanoidAIController::CrouchChanceAt(10, c.difficulty), c.chance);
    // The roll is the number of clips, so 30 rounds and a roll of 2 give 60, and a heavy weapon
    // raises 90 to 120. A clip of INT_MAX must stay at INT_MAX, because a plain int product would
    // overflow.
    struct { int clip, roll; bool heavy; int rounds; } ammo[] = {
        {30, 1, false, 30}, {30, 2, false, 60}, {30, 3, false, 90}, {30, 3, true, 120}, {INT_MAX, 3, true, INT_MAX}};
    for (auto a : ammo) EXPECT_EQ(HumanoidAIController::DroppedWeaponAmmo(a.clip, a.roll, a.heavy), a.rounds);
}

TEST_F(HumanoidAITest, RiflemanAdvancesStopsAtItsRangeAndFiresAfterTheDelay) {
    HumanoidStationaryCharacterController* target = Dummy(0, true);
    auto* rifleman = Spawn<HumanoidCharacterController>("Enemy", 16, false);
    // Crouching by chance and a random stopping distance would make the position unpredictable, so
    // both are pinned: the soldier should stop at 5.
    rifleman->m_CrouchChance = 0;
    rifleman->SetCalculatedAttackDistanceOffset(-2.5f);
    Step(3, 0.02f);
    WeaponBase* weapon = rifleman->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    // An armed unit carries an endless reserve, marked by INT_MAX; the drop tests below check that
    // it does not stay with the weapon.
    EXPECT_EQ(weapon->CurrentAmmo(), INT_MAX);
    const float full = target->Health()->Value();
    // It walks in at its own pace (0.2 of full speed: 2 units a second) ...
    const float start = X(*rifleman);
    Step(50, 0.02f);
    EXPECT_NEAR(start - X(*rifleman), 2.0f, 0.4f);
    EXPECT_FLOAT_EQ(target->Health()->Value(), full);
    // ... stops about 5 from the target and holds its fire for the delay.
    const float arrived = RunUntil([&] { return rifleman->WasFoundTarget(); }, 10);
    ASSERT_GE(arrived, 0);
    // After 0.2 s in range the target is still unhurt, and after 40 more steps, 1 s in all, it has
    // been hit. The delay and the flight of the first bullet must fit between the two.
    Step(10, 0.02f);
    EXPECT_NEAR(X(*rifleman), 5.0f, 0.3f);
    EXPECT_FLOAT_EQ(target->Health()->Value(), full);
    Step(40, 0.02f);
    EXPECT_LT(target->Health()->Value(), full);
    EXPECT_NEAR(X(*rifleman), 5.0f, 0.3f);
}

// A balance check with wide bounds: three riflemen must bring down 150 health within 30 simulated
// seconds, and one rifleman must survive a fair part of a clip.
TEST_F(HumanoidAITest, RiflemenKillAndDieToAboutOneClip) {
    HumanoidStationaryCharacterController* target = Dummy(0, true, 150);
    for (float x : {14.0f, 16.0f, 18.0f}) Spawn<HumanoidCharacterController>("Enemy", x, false);
    EXPECT_GE(RunUntil([&] { return target->Health()->Dead(); }, 30), 0);

    // A rifleman's health and armour take most of an assault-rifle clip.
    auto* rifleman = Spawn<HumanoidCharacterController>("Enemy", 40, false);
    Health* health = rifleman->Health();
    health->Initialize(100, 100);
    if (auto* armor = rifleman->Armor()) armor->Initialize(20, 20);
    int hits = 0;
    // The limit of 60 ends the loop if the hits stop doing harm. At 13.6 a hit, 100 health alone
    // takes eight hits (8 * 13.6 = 108.8), which is the lower bound below; armour can add to that.
    while (!health->Dead() && hits < 60) {
        Hit(*health, 34 * 0.4f);
        ++hits;
    }
    EXPECT_GE(hits, 8);
    EXPECT_LE(hits, 25);
}

TEST_F(HumanoidAITest, ZombiesRushFasterThanAWalkAndSlowerThanASprintToArmsLength) {
    HumanoidStationaryCharacterController* target = Dummy(0, true);
    auto* zombie = Spawn<HumanoidCharacterController>("EnemyZombie", -20, false);
    EXPECT_EQ(zombie->m_CrouchChance, 0);
    EXPECT_FALSE(zombie->m_KeepDistanceFromTargetInEngaging);
    // The first 0.6 s are left out so that the zombie is at full pace when the measurement starts.
    Step(30, 0.02f);
    const float from = X(*zombie);
    Step(50, 0.02f);
    // The 50 steps make one second, so the distance covered is the speed. It runs from -20 toward
    // 0, which keeps the difference positive.
    const float speed = X(*zombie) - from;  // units a second
    EXPECT_GT(speed, 3.0f);
    EXPECT_LT(speed, 4.5f);
    const float full = target->Health()->Value();
    EXPECT_GE(RunUntil([&] { return target->Health()->Value() < full; }, 10), 0);
    // The target stands at 0, so the position is also the distance at which the zombie strikes.
    EXPECT_LE(std::fabs(X(*zombie)), 1.5f);
}

TEST_F(HumanoidAITest, DeadSoldierDropsItsWeaponAndLeavesTheNetworkAfterFiveSeconds) {
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 10, false);
    Step(3, 0.02f);
    // Kept from before the death, since the soldier lets go of its weapon and can't be asked for
    // it later.
    WeaponBase* weapon = soldier->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    Hit(*soldier->Health(), 100000);
    Step(1, 0.02f);
    EXPECT_FALSE(soldier->TrackTarget());
    EXPECT_EQ(soldier->CurrentWeapon(), nullptr);
    // The endless reserve has been replaced by one, two or three clips, depending on a random
    // roll, so all three are accepted.
    const int rounds = weapon->CurrentAmmo();
    EXPECT_TRUE(rounds == weapon->GetClipSize() || rounds == 2 * weapon->GetClipSize() ||
                rounds == 3 * weapon->GetClipSize());
    // Cash was added to the loot of an enemy outside a sandbox, once.
    int cash = 0;
    for (const auto& e : soldier->ItemDropInfoList()) cash += e.itemName == "Cash" ? 1 : 0;
    EXPECT_EQ(cash, 1);
    // With the step above this makes 241 steps or 4.82 s, and the body is still there; 20 more
    // reach 5.22 s and it is gone.
    Step(240, 0.02f);
    EXPECT_TRUE(soldier->GetGameObject().ActiveInHierarchy());
    Step(20, 0.02f);
    EXPECT_FALSE(soldier->GetGameObject().ActiveInHierarchy());
    // Reused from the pool it tracks at once and keeps one cash entry.
    auto* again = Spawn<HumanoidCharacterController>("Enemy", 10, false);
    // The pool hands back the same object, so whatever death changed has to be undone on reuse,
    // and the cash entry must not be added a second time.
    EXPECT_EQ(again, soldier);
    EXPECT_TRUE(again->TrackTarget());
    cash = 0;
    for (const auto& e : again->ItemDropInfoList()) cash += e.itemName == "Cash" ? 1 : 0;
    EXPECT_EQ(cash, 1);
}

// A weapon made for a soldier who fell first lies on the ground with a
// dropped weapon's reserve, never the endless one of an armed unit.
TEST_F(HumanoidAITest, AWeaponMadeForAFallenSoldierLiesWithADroppedWeaponsReserve) {
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 10, false);
    Step(3, 0.02f);
    Hit(*soldier->Health(), 100000);
    // The death is processed before the weapon is made, so the soldier no longer has a hand to put
    // it in.
    Step(1, 0.02f);
    WeaponBase* weapon = soldier->GenerateWeapon(Equipment::Weapon_Glock17);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(soldier->CurrentWeapon(), nullptr);
    const int clip = weapon->GetClipSize(), rounds = weapon->CurrentAmmo();
    EXPECT_TRUE(rounds == clip || rounds == 2 * clip || rounds == 3 * clip) << rounds << " rounds, clip " << clip;
}

// The fallen and the weapons they drop lie on the ground; the living walk
// over them (a heap of bodies in a doorway never holds back a wave) and a
// body never lands on another.
TEST_F(HumanoidAITest, TheLivingWalkOverTheFallenAndTheirDroppedWeapons) {
    std::vector<HumanoidCharacterController*> fallen;
    // Placed 0.4 apart so that the bodies overlap; one lying on another would end up higher than
    // the 0.3 allowed below.
    for (float x : {-2.0f, -1.6f, -1.2f}) {
        auto* soldier = Spawn<HumanoidCharacterController>("Enemy", x, false);
        ASSERT_NE(soldier, nullptr);
        fallen.push_back(soldier);
    }
    Step(3, 0.02f);
    for (auto* soldier : fallen) Hit(*soldier->Health(), 100000);
    Step(60, 0.02f);
    for (auto* soldier : fallen) EXPECT_LT(soldier->GetTransform().Position().y, 0.3f);
    // The soldier far off to the left draws the walker across the heap.
    auto* walker = Spawn<HumanoidCharacterController>("Enemy", 4, false);
    // The target is more than 25 away, so the boost would apply; without it the walker crosses at
    // its normal pace.
    walker->m_BoostMoveSpeedOnFarTarget = false;
    // From 4 to -4 is 8 units, about 4 s at 2 units a second, so 6 s leaves room for a slow start
    // but not for being stuck.
    const float crossed = RunUntil([&] { return X(*walker) < -4; }, 6);
    EXPECT_GE(crossed, 0) << "stopped at " << X(*walker);
}

TEST_F(HumanoidAITest, StunStopsFireAndMovementStumbleLastsHalfASecond) {
    Dummy(0, true);
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 20, false);
    Step(3, 0.02f);
    soldier->Stun(1);
    const float x = X(*soldier);
    Step(40, 0.02f);
    EXPECT_TRUE(soldier->Stunned());
    EXPECT_NEAR(X(*soldier), x, 0.1f);
    Step(15, 0.02f);
    EXPECT_FALSE(soldier->Stunned());
    soldier->Stumble();
    Step(15, 0.02f);
    EXPECT_TRUE(soldier->Stumbled());
    soldier->Stumble();  // a second one restarts the time
    // This is 0.7 s after the first stumble but 0.4 s after the second, so it holds just because
    // the time was restarted; 8 more steps make 0.56 s and end it.
    Step(20, 0.02f);
    EXPECT_TRUE(soldier->Stumbled());
    Step(8, 0.02f);
    EXPECT_FALSE(soldier->Stumbled());
}

TEST_F(HumanoidAITest, RemoteCallsFromTheNetworkAreChecked) {
    auto* soldier = Spawn<HumanoidCharacterController>("Enemy", 10, false);
    // NaN and infinity, zero, a negative and an oversized scale must all leave the body at 1.
    for (float size : {NAN, INFINITY, 0.0f, -1.0f, 50.0f}) {
        soldier->SyncScale(size);
        EXPECT_FLOAT_EQ(soldier->GetTransform().LocalScale().x, 1.0f) << size;
    }
    soldier->SyncScale(1.5f);
    EXPECT_FLOAT_EQ(soldier->GetTransform().LocalScale().y, 1.5f);
    // A uniform colour is four channels in 0..1, else the body keeps its own.
    ASSERT_TRUE(soldier->Rig());
    const Engine::Color own = soldier->Rig()->Tint();
    // One bad channel among valid ones is enough to refuse the whole colour.
    for (float bad : {NAN, INFINITY, -0.1f, 1.5f}) soldier->SyncTint(0.5f, bad, 0.5f, 1);
    EXPECT_EQ(soldier->Rig()->Tint(), own);
    soldier->Tint({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(soldier->Rig()->Tint(), (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // This template is registered on the field, so the refusal comes from the loot list and not
    // from a missing template.
    soldier->SpawnItem("EnemyTerminator", {});
    EXPECT_TRUE(Logged("is not in the loot"));
    soldier->Teleport({50, 0, 0});
    EXPECT_TRUE(Logged("Teleport is not supported"));
    // The soldier was spawned at 10; a position near 50 would mean that the refused call had moved
    // it after all.
    EXPECT_LT(X(*soldier), 20);
}

// A tint other than white swaps the cloth sprites to the dyed set, while the head keeps its own.
// The zombie's two paths are the same, so its sprites must not change at all.
TEST_F(HumanoidAITest, AColourOfItsOwnIsWornOverNeutralClothAndACutLimbKeepsTheBodysLook) {
    struct Case {
        const char* unit;
        bool ally;
        const char* own;
        const char* dyed;
    } cases[] = {{"Enemy", false, "Soldier/Enemy/", "Soldier/EnemyDyed/"},
                 {"Ally", true, "Soldier/Ally/", "Soldier/AllyDyed/"},
                 {"EnemyZombie", false, "Zombie/", "Zombie/"}};
    // Moves each unit 3 further along, so they don't stand on one spot.
    float x = 10;
    for (const Case& c : cases) {
        auto* unit = Spawn<HumanoidAIController>(c.unit, x += 3, c.ally);
        ASSERT_NE(unit, nullptr) << c.unit;
        auto* torso = unit->Rig()->Bone("Torso")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
        auto* arm = unit->Rig()->Bone("UpperArmR")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
        auto* head = unit->Rig()->Bone("Head")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
        EXPECT_EQ(torso->m_Sprite, std::string(c.own) + "Torso") << c.unit;
        unit->Rig()->SetTint({0.6f, 0.8f, 0.6f, 1});
        EXPECT_EQ(torso->m_Sprite, std::string(c.dyed) + "Torso") << c.unit;
        EXPECT_EQ(arm->m_Sprite, std::string(c.dyed) + "UpperArm") << c.unit;
        EXPECT_EQ(head->m_Sprite, std::string(c.own) + "Head") << c.unit << ": skin is not cloth";
        // A pooled body that wears the plain look again takes its own cloth back.
        unit->Rig()->SetTint({1, 1, 1, 1});
        EXPECT_EQ(torso->m_Sprite, std::string(c.own) + "Torso") << c.unit;
        unit->Rig()->SetTint({0.6f, 0.8f, 0.6f, 1});
        // Kills the unit with its right upper arm cut off. The loose arm must show the dyed sprite
        // that the body wore at that moment.
        unit->SyncDead(false, "UpperArmR");
        Step(1, 0.02f);
        std::vector<std::string> loose;
        // Loose arms are found by the start of their name, so a suffix on the object's name does
        // no harm. Inactive ones are skipped.
        for (auto* r : Engine::Runtime::Get().FindObjectsOfType<Engine::Gfx::SpriteRenderer>())
            if (r->GetGameObject().Name().rfind("LooseArm", 0) == 0 && r->GetGameObject().ActiveInHierarchy())
                loose.push_back(r->m_Sprite);
        EXPECT_EQ(loose, std::vector<std::string>{std::string(c.dyed) + "UpperArm"}) << c.unit;
        // Puts the arm away so that the next unit's search finds one arm and not two.
        for (auto* r : Engine::Runtime::Get().FindObjectsOfType<Engine::Gfx::SpriteRenderer>())
            if (r->GetGameObject().Name().rfind("LooseArm", 0) == 0) r->GetGameObject().SetActive(false);
    }
}

TEST_F(HumanoidAITest, FollowerStopsAtItsDestinationAndDrawsANewOffsetWhenItWalks) {
    HumanoidStationaryCharacterController* leader = Dummy(0, true);
    // The stop is the follow distance on the follower's own side plus the offset, which points the
    // same way from both sides: -2 + 1.5 = -0.5 coming from the left, and 2 + 1.5 = 3.5 from the
    // right.
    struct Case { float from, stop; } cases[] = {{-8, -0.5f}, {8, 3.5f}};
    for (const Case& c : cases) {
        auto* follower = Spawn<HumanoidFollowingCharacterController>("AllyFollowing", c.from, true);
        follower->SetFollowingTarget(&leader->GetTransform());
        follower->SetRandomPositionOffset(1.5f);
        follower->m_FollowDistance = 2;
        EXPECT_GE(RunUntil([&] { return follower->WasStopped(); }, 10), 0);
        EXPECT_NEAR(X(*follower), c.stop, 0.35f) << c.from;
        // It walks again (drawing a new offset) when its leader moves off.
        leader->GetTransform().SetPosition({10, 0.1f, 0});
        Step(3, 0.02f);
        EXPECT_FALSE(follower->WasStopped());
        // The new offset is random, so its range is checked and not its value.
        EXPECT_GE(follower->RandomPositionOffset(), -0.5f);
        EXPECT_LE(follower->RandomPositionOffset(), 1.5f);
        // The leader goes back and the follower is detached and sent away, so the second case
        // starts from the same scene. Unlike the plain soldier, a follower accepts a teleport, and
        // it takes effect without a step.
        leader->GetTransform().SetPosition({0, 0.1f, 0});
        follower->SetFollowingTarget(nullptr);
        follower->Teleport({-40, 0.1f, 0});
        EXPECT_NEAR(X(*follower), -40, 0.01f);
    }
}

TEST_F(HumanoidAITest, FollowerOfAScenePointFollowsItAndADeadFollowerLeavesTheNetwork) {
    // A bare object with no health or controller will do as a target, since the follower needs
    // just its transform.
    Engine::GameObject* point = Engine::CreateObject("Point");
    point->GetTransform().SetPosition({10, 0.1f, 0});
    auto* follower = Spawn<HumanoidFollowingCharacterController>("AllyFollowing", 0, true);
    follower->SetFollowingTarget(&point->GetTransform());
    follower->SetRandomPositionOffset(0);
    EXPECT_GE(RunUntil([&] { return follower->WasStopped(); }, 10), 0);
    // With an offset of 0 the follower stops its follow distance of 2 short of the point: 10 - 2 =
    // 8.
    EXPECT_NEAR(X(*follower), 8, 0.35f);
    Hit(*follower->Health(), 100000);
    // Same delay as for a soldier: present after 240 steps (4.8 s), gone after 260 (5.2 s).
    Step(240, 0.02f);
    EXPECT_TRUE(follower->GetGameObject().ActiveInHierarchy());
    Step(20, 0.02f);
    EXPECT_FALSE(follower->GetGameObject().ActiveInHierarchy());
}

TEST_F(HumanoidAITest, GunnerHoldsItsPlaceFiresInRangeAndNeverAtThePoint) {
    auto* gunner = Spawn<HumanoidStationaryCharacterController>("EnemyStationary", 0, false);
    Step(3, 0.02f);
    ASSERT_NE(gunner->CurrentWeapon(), nullptr);
    // No enemy: it faces the default point and holds fire.
    Step(60, 0.02f);
    EXPECT_TRUE(gunner->FacesLeft());
    EXPECT_FALSE(gunner->WasFoundTarget());
    HumanoidStationaryCharacterController* far = Dummy(12, true);
    // At 12 the target is seen, so the gunner turns to the right, but it is out of range and must
    // stay unhurt.
    Step(60, 0.02f);
    EXPECT_FALSE(gunner->FacesLeft());
    EXPECT_FLOAT_EQ(far->Health()->Value(), far->Health()->MaxValue());
    HumanoidStationaryCharacterController* near = Dummy(6, true);
    // A second target at 6 is in range and has to lose health within 2 s, while the gunner keeps
    // its place.
    Step(100, 0.02f);
    EXPECT_LT(near->Health()->Value(), near->Health()->MaxValue());
    EXPECT_NEAR(X(*gunner), 0, 0.05f);
    // A weapon given to a dead gunner is not held and goes away.
    Hit(*gunner->Health(), 100000);
    Step(1, 0.02f);
    WeaponBase* late = gunner->GenerateWeapon(Equipment::Weapon_AK47);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(gunner->CurrentWeapon(), nullptr);
    // After 510 steps, or 10.2 s, the weapon that nobody holds must be inactive.
    Step(510, 0.02f);
    EXPECT_FALSE(late->GetGameObject().ActiveInHierarchy());
}

}  // namespace
