#include <cmath>

#include "characters/SoldierSupport.h"
#include "characters/HumanoidAnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/WeaponStance.h"

using namespace Tarvex;

namespace {

class PlayerMovementTest : public SoldierSupport::SoldierTest {};

TEST_F(PlayerMovementTest, SoldierIsReadyWithItsWeapon) {
    ASSERT_EQ(PlayerController::Instance(), soldier);
    ASSERT_TRUE(soldier->DependenciesLoaded());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(soldier->CurrentWeapon(), weapon);
    EXPECT_TRUE(input->EmulatePCInput());
}

// Steady speeds of walking, sprinting and crouched walking, from keys held
// for two simulated seconds (measured over the second one).
TEST_F(PlayerMovementTest, WalkSprintAndCrouchedWalkReachTheirSpeeds) {
    struct Case {
        std::vector<std::string> keys;
        float speed;
        bool crouch, sprint;
    } cases[] = {
        {{"D"}, 3.0f, false, false},
        {{"D", "Left Shift"}, 4.5f, false, true},
        {{"D", "Left Ctrl"}, 2.25f, true, false},
        {{"Left"}, -3.0f, false, false},
    };
    for (const Case& c : cases) {
        for (const auto& k : c.keys) Down(k);
        Step(60, 1.0f / 60);
        const float x0 = X();
        Step(60, 1.0f / 60);
        EXPECT_NEAR(X() - x0, c.speed, 0.12f) << c.keys[0] << (c.keys.size() > 1 ? "+" + c.keys[1] : "");
        EXPECT_EQ(soldier->Crouch(), c.crouch);
        EXPECT_EQ(soldier->Sprint(), c.sprint);
        for (const auto& k : c.keys) Up(k);
        Step(60, 1.0f / 60);
    }
}

TEST_F(PlayerMovementTest, SprintWithoutDirectionRunsTheFacingWayAndPlaysTheRunForwards) {
    Down("Left Shift");
    Step(60, 1.0f / 60);
    EXPECT_NEAR(soldier->Movement(), 0.45f, 1e-4f);
    auto* anim = soldier->GetGameObject().GetComponent<HumanoidAnimationController>()->Animator();
    EXPECT_GT(anim->GetFloat("MoveSpeed"), 0);
    EXPECT_EQ(anim->CurrentState(1), "Sprint");
    Up("Left Shift");
}

TEST_F(PlayerMovementTest, SideLeapByDoubleTapAndForwardLeapBySpace) {
    // Two taps within the window: a leap to the right.
    Tap("D");
    Step(3, 1.0f / 60);
    Tap("D");
    Step(1, 1.0f / 60);
    EXPECT_TRUE(soldier->Leaping());
    EXPECT_FALSE(soldier->Flipped());
    Step(11, 1.0f / 60);  // early in the leap it is faster than a sprint
    EXPECT_GT(soldier->CurrentLeapingSpeed(), 0.45f);
    Step(50, 1.0f / 60);
    EXPECT_FALSE(soldier->Leaping());
    // Taps too far apart do nothing.
    Tap("A");
    Step(30, 1.0f / 60);
    Tap("A");
    Step(1, 1.0f / 60);
    EXPECT_FALSE(soldier->Leaping());
    Down("A");
    Step(10, 1.0f / 60);
    Up("A");
    Step(40, 1.0f / 60);
    EXPECT_TRUE(soldier->Flipped());
    // Space leaps the way the soldier faces, whatever the keys say.
    Down("D");
    Tap("Space");
    Step(1, 1.0f / 60);
    Up("D");
    EXPECT_TRUE(soldier->Leaping());
    const float x0 = X();
    Step(30, 1.0f / 60);
    EXPECT_LT(X(), x0);
}

TEST_F(PlayerMovementTest, LeftButtonFiresToTheCursorsSide) {
    Engine::Gfx::Camera* camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
    camera->GetTransform().SetPosition({0, 1, -10});
    Step(1);
    const int clip = weapon->CurrentAmmoInClip();
    const Engine::Vector2 left = camera->WorldToScreen({-4, 1.2f, 0});
    Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, left);
    Engine::Input::InjectMouseButtonDown(0, left);
    Step(10, 1.0f / 60);
    Engine::Input::InjectMouseButtonUp(0, left);
    Step(1);
    EXPECT_TRUE(soldier->Flipped());
    EXPECT_LT(weapon->CurrentAmmoInClip(), clip);
    // Z and X fire without a mouse.
    Down("X");
    Step(10, 1.0f / 60);
    Up("X");
    Step(1);
    EXPECT_FALSE(soldier->Flipped());
    // Sprinting locks the trigger.
    const int before = weapon->CurrentAmmoInClip();
    Down("Left Shift");
    Down("Z");
    Step(10, 1.0f / 60);
    EXPECT_EQ(weapon->CurrentAmmoInClip(), before);
    EXPECT_FALSE(soldier->Flipped());
    Up("Z");
    Up("Left Shift");
}

TEST_F(PlayerMovementTest, ReloadKeyReloadsAndSwapWithoutAlternateKeepsTheWeapon) {
    weapon->SetCurrentAmmoInClip(3);
    Tap("R");
    Step(1);
    EXPECT_TRUE(weapon->Reloading());
    Tap("Q");
    Step(1);
    EXPECT_EQ(soldier->CurrentWeapon(), weapon);
}

TEST_F(PlayerMovementTest, CrouchAnimationIgnoresChangesDuringALeap) {
    auto* anim = soldier->GetGameObject().GetComponent<HumanoidAnimationController>();
    auto* animator = anim->Animator();
    const int writes = animator->ParameterWrites();
    anim->SetWalking(true);
    anim->SetWalking(true);
    EXPECT_EQ(animator->ParameterWrites(), writes + 1);
    anim->PlayLeapingAnimationInternal("LeapFromRifle");
    anim->SetCrouching(true);
    EXPECT_FALSE(animator->GetBool("Crouching"));
    Step(70, 1.0f / 60);
    EXPECT_FALSE(anim->PlayingLeaping());
    anim->SetCrouching(true);
    EXPECT_TRUE(animator->GetBool("Crouching"));
}

// A crouched soldier's body is lower: a shot at shoulder height passes over
// it, as it passes over waist-high cover, and standing up brings it back.
TEST_F(PlayerMovementTest, CrouchingLowersTheBodyThatShotsHit) {
    auto* body = soldier->GetGameObject().GetComponent<Engine::CapsuleCollider2D>();
    ASSERT_NE(body, nullptr);
    auto bodyHitAt = [&](float height) {
        const Engine::Vector2 from{X() + 6, height};
        for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(from, {-1, 0}, 12, ~0u))
            if (hit.collider == body) return true;
        return false;
    };
    EXPECT_TRUE(bodyHitAt(1.45f));
    Down("S");
    Step(2);
    ASSERT_TRUE(soldier->Crouch());
    EXPECT_FALSE(bodyHitAt(1.45f));
    EXPECT_TRUE(bodyHitAt(0.9f));
    Up("S");
    Step(2);
    EXPECT_TRUE(bodyHitAt(1.45f));
}

}  // namespace

namespace {

// The weapons read the soldier's stance (spread, bipods, skills) through
// what the soldier publishes each frame of its control loop.
TEST_F(PlayerMovementTest, TheStanceTheWeaponsReadFollowsTheKeys) {
    struct Case {
        std::vector<std::string> keys;
        bool crouch, still;
    } cases[] = {
        {{}, false, true},
        {{"Left Ctrl"}, true, true},
        {{"S", "D"}, true, false},
        {{"A"}, false, false},
        {{"Left Shift"}, false, false},  // sprinting cancels the crouch and moves
    };
    for (const Case& c : cases) {
        for (const auto& k : c.keys) Down(k);
        Step(5, 1.0f / 60);
        const std::string name = c.keys.empty() ? "none" : c.keys[0];
        EXPECT_EQ(LocalStance::crouch, c.crouch) << name;
        EXPECT_EQ(LocalStance::Still(), c.still) << name;
        EXPECT_EQ(LocalStance::CrouchedAndStill(), c.crouch && c.still) << name;
        for (const auto& k : c.keys) Up(k);
        Step(5, 1.0f / 60);
    }
    // A dead or gone soldier leaves no stance behind.
    Down("Left Ctrl");
    Step(3, 1.0f / 60);
    ASSERT_TRUE(LocalStance::crouch);
    Engine::Destroy(&soldier->GetGameObject());
    Step(1);
    EXPECT_FALSE(LocalStance::crouch);
    EXPECT_TRUE(LocalStance::Still());
    Up("Left Ctrl");
}

}  // namespace
