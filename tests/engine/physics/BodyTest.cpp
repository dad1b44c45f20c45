/*
 * Runs Rigidbody2D bodies through the physics world and compares their motion with values worked
 * out by hand. Tests place bodies, set velocity, mass or type, advance time, then read the body,
 * its transform or the captured log. Step takes a number of frames and a frame length, while Steps
 * counts fixed steps, 0.02 s long in the sums here. Gravity, time scale and step length are static
 * settings shared by all bodies, so tests that loop over cases set them again and destroy the old
 * body before the next case.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsSettings2D.h"

using namespace Engine;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, TheWorldStepsOncePerFixedStepAndNotAtTimeScaleZero) {
    // In 1.2 s of frames, a step of 0.04 gives 30 steps, 0.03 gives 40 and 0.035 gives 34.3. Frame
    // time need not divide evenly into steps, hence the tolerance of one.
    for (float step : {0.04f, 0.035f, 0.03f}) {
        SCOPED_TRACE(step);
        Time::SetFixedDeltaTime(step);
        auto* ball = DynamicBox("Ball", {0, 100});
        const std::int64_t before = Physics2D::StepCount();
        Step(120, 0.01f);  // 1.2 s
        const auto steps = Physics2D::StepCount() - before;
        EXPECT_NEAR(static_cast<double>(steps), 1.2 / step, 1.0);
        // Uses the steps actually counted, so the one-step tolerance above does not loosen this
        // check. With 30 steps of 0.04 the speed is -9.8 x 1.2 = -11.76.
        EXPECT_NEAR(ball->Velocity().y, -9.8f * step * static_cast<float>(steps), 1e-3f);

        Time::SetTimeScale(0);
        const Vector2 at = Pos(ball);
        const auto frozen = Physics2D::StepCount();
        Step(60, 0.01f);
        EXPECT_EQ(Physics2D::StepCount(), frozen);
        EXPECT_EQ(Pos(ball), at);
        // The time scale is static, so it must return to 1 or the next step length would never
        // advance. The ball goes too, because the next one starts at the same place.
        Time::SetTimeScale(1);
        Destroy(&ball->GetGameObject());
        Step(1, 0.001f);
    }
}

TEST_F(BodyTest, GravityScaleAndWorldGravityDecideTheFall) {
    struct Case {
        float scale;
        Vector2 gravity;
        // Scale x gravity x 0.2 s: for example 2 x -9.8 x 0.2 = -3.92, and 1 x -4 x 0.2 = -0.8.
        float expectedVy;  // after 10 steps of 0.02 s
    } cases[] = {{1, {0, -9.8f}, -1.96f}, {2, {0, -9.8f}, -3.92f}, {0, {0, -9.8f}, 0},
                 {0.1f, {0, -9.8f}, -0.196f}, {1, {0, -4}, -0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Physics2D::SetGravity(c.gravity);
        auto* ball = DynamicBox("Ball", {0, 0});
        ball->SetGravityScale(c.scale);
        Steps(10);
        EXPECT_NEAR(ball->Velocity().y, c.expectedVy, 1e-3f);
        Destroy(&ball->GetGameObject());
        Step(1, 0.001f);
    }
}

TEST_F(BodyTest, KinematicBodiesIgnoreGravityAndPushesButFollowTheirVelocity) {
    auto* platform = DynamicBox("Platform", {0, 0});
    platform->SetBodyType(RigidbodyType2D::Kinematic);
    platform->SetVelocity({1, 0});
    // Unhindered, the rammer would travel 10 units in the second and end at x = 7, well past the
    // platform at x = 1. The platform must keep its speed of exactly 1 although it is hit from
    // behind.
    auto* rammer = DynamicBox("Rammer", {-3, 0});
    rammer->SetGravityScale(0);
    rammer->SetVelocity({10, 0});
    Steps(50);  // 1 s
    EXPECT_NEAR(Pos(platform).x, 1, 1e-3f);
    EXPECT_NEAR(Pos(platform).y, 0, 1e-6f);
    EXPECT_NEAR(platform->Velocity().x, 1, 1e-6f);
    EXPECT_LT(Pos(rammer).x, Pos(platform).x);  // stopped by it, not through it
}

TEST_F(BodyTest, ImpulsesForcesAndMassFollowTheSetMassNotTheColliderSize) {
    auto* big = Object("Big", {0, 0});
    auto* rb = Body(big);
    // The 4 by 4 box has an area of 16, so a mass derived from the collider would show up in the
    // check below.
    Box(big, {4, 4});
    rb->SetGravityScale(0);
    EXPECT_FLOAT_EQ(rb->Mass(), 1);
    rb->AddForce({5, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 5, 1e-4f);
    rb->SetMass(2);
    // An impulse changes velocity by impulse / mass: 5 / 1 = 5 at first, then 5 / 2 = 2.5 on top,
    // making 7.5.
    rb->AddForce({5, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 7.5f, 1e-4f);
    rb->SetVelocity({0, 0});
    // Without a mode the force acts over the step: 10 / 2 x 0.02 = 0.1.
    rb->AddForce({0, 10});  // 10 N on 2 kg for one step
    Steps(1);
    EXPECT_NEAR(rb->Velocity().y, 5 * 0.02f, 1e-4f);
    // A mass of 0 is reported and refused, and the earlier 2 stays in force.
    rb->SetMass(0);
    EXPECT_TRUE(Logged("mass must be above 0"));
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
}

TEST_F(BodyTest, FreezeRotationAndDrag) {
    auto* spinner = DynamicBox("Spinner", {0, 0});
    auto* frozen = DynamicBox("Frozen", {5, 0});
    frozen->SetFreezeRotation(true);
    for (auto* rb : {spinner, frozen}) {
        rb->SetGravityScale(0);
        // Pushing upwards half a unit right of the centre gives a turning effect as well as a
        // lift. Both bodies get the same push, so only the freeze can explain the difference.
        rb->AddForceAtPosition({0, 1}, Pos(rb) + Vector2{0.5f, 0}, ForceMode2D::Impulse);
    }
    Steps(10);
    EXPECT_GT(std::fabs(spinner->AngularVelocity()), 1);
    EXPECT_NE(spinner->GetTransform().EulerAngles().z, 0);
    EXPECT_EQ(frozen->AngularVelocity(), 0);
    EXPECT_EQ(frozen->GetTransform().EulerAngles().z, 0);

    auto* dragged = DynamicBox("Dragged", {0, 10});
    dragged->SetGravityScale(0);
    dragged->SetDrag(5);
    dragged->SetVelocity({10, 0});
    // Drag 5 over 0.2 s leaves about 10 x e^-1 = 3.7. The wide bounds accept any reasonable way of
    // applying it per step, but not a full stop or a reversal.
    Steps(10);
    EXPECT_LT(dragged->Velocity().x, 5);
    EXPECT_GT(dragged->Velocity().x, 0);
}

TEST_F(BodyTest, TeleportLeavesNoVelocityAndKeepsTypeAndSimulation) {
    auto* rb = DynamicBox("Runner", {0, 0});
    rb->SetVelocity({20, 7});
    rb->SetAngularVelocity(90);
    Steps(3);
    // The body is two-dimensional, yet the z of 2 must reach the transform.
    rb->Teleport({50, 5, 2});
    EXPECT_EQ(rb->Velocity(), Vector2(0, 0));
    EXPECT_EQ(rb->AngularVelocity(), 0);
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(rb->Simulated());
    EXPECT_EQ(rb->GetTransform().Position(), Vector3(50, 5, 2));
    Steps(10);  // falls from rest only
    // A leftover sideways speed of 20 would have moved x by 4 in these 10 steps, and a leftover 7
    // upwards would leave y at about 5 instead of -1.96.
    EXPECT_NEAR(Pos(rb).x, 50, 1e-5f);
    EXPECT_NEAR(rb->Velocity().y, -1.96f, 1e-3f);

    // A kinematic, unsimulated body keeps being both.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetSimulated(false);
    rb->Teleport({0, 0, 0});
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FALSE(rb->Simulated());
    EXPECT_EQ(rb->Position(), Vector2(0, 0));
}

TEST_F(BodyTest, ThePoolSequenceComesOutAtTheNewPlaceSimulatedAndDynamic) {
    auto* rb = DynamicBox("Pooled", {0, 0});
    rb->SetVelocity({0, 30});
    Steps(2);
    // Placing as the pools do: simulation off, kinematic, move, simulation on, dynamic.
    rb->SetSimulated(false);
    rb->SetIsKinematic(true);
    rb->GetTransform().SetPosition({10, 0, 0});
    rb->SetSimulated(true);
    rb->SetIsKinematic(false);
    // No step has run since the transform was moved, so the body must report the new place at
    // once.
    EXPECT_EQ(rb->Position(), Vector2(10, 0));
    // A kinematic switch keeps the velocity in the physics engine; Teleport does not.
    EXPECT_GT(rb->Velocity().y, 20);

    // Back in the pool (inactive) and out again: a fresh body at rest.
    rb->GetGameObject().SetActive(false);
    // Deactivating takes the body out of the world. On activation it starts from the transform's
    // current position with no velocity, unlike after the kinematic switch above.
    EXPECT_FALSE(rb->InWorld());
    rb->GetTransform().SetPosition({-5, 3, 0});
    rb->GetGameObject().SetActive(true);
    EXPECT_EQ(rb->Velocity(), Vector2(0, 0));
    EXPECT_EQ(rb->Position(), Vector2(-5, 3));
}

TEST_F(BodyTest, TransformsAndBodiesFollowEachOther) {
    auto* parent = DynamicBox("Parent", {0, 0});
    parent->SetGravityScale(0);
    parent->SetVelocity({1, 0});
    // The child starts at (0, 2) and moves up at 1 for one second, to y = 3. Were it dragged along
    // by its parent, x would be 1 as well.
    auto* childObject = Object("Child", {0, 2}, &parent->GetTransform());
    auto* child = Body(childObject);
    Box(childObject, {0.5f, 0.5f});
    child->SetGravityScale(0);
    child->SetVelocity({0, 1});
    Steps(50);
    EXPECT_NEAR(Pos(parent).x, 1, 1e-3f);
    EXPECT_NEAR(Pos(child).x, 0, 1e-3f);  // its own body, not carried by the parent's
    EXPECT_NEAR(Pos(child).y, 3, 1e-3f);

    // Moved by code: the body jumps there and keeps its velocity.
    parent->GetTransform().SetPosition({-10, 4, 0});
    Steps(1);
    // The moved transform is taken over before the step moves the body, so one step of 1 x 0.02 is
    // added to the new place.
    EXPECT_NEAR(parent->Position().x, -10 + 0.02f, 1e-4f);
    EXPECT_NEAR(parent->Position().y, 4, 1e-4f);
    EXPECT_NEAR(parent->Velocity().x, 1, 1e-5f);
}

TEST_F(BodyTest, TooFastABodyIsReportedOnceAndSlowedToTheLimit) {
    // The limit amounts to 2 units per fixed step: 2 / 0.04 = 50, and 2 / 0.02 = 100 for the shell
    // below.
    EXPECT_FLOAT_EQ(Physics2D::MaxSpeed(0.04f), 50);
    auto* shell = DynamicBox("Shell", {0, 0});
    shell->SetGravityScale(0);
    shell->SetVelocity({150, 0});  // limit at 0.02 s is 100
    Steps(3);
    EXPECT_TRUE(Logged("above the physics limit"));
    EXPECT_LE(shell->Velocity().x, 100.01f);
    EXPECT_EQ(std::count_if(m_Logged.begin(), m_Logged.end(),
                            [](auto& l) { return l.find("above the physics limit") != std::string::npos; }),
              1);
}

TEST_F(BodyTest, SceneDataSetsBodiesCollidersAndWorldSettings) {
    Templates::Register("Crate", Json::parse(R"({
        "name": "Crate", "layer": "Enemy",
        "components": [
            {"type": "Rigidbody2D", "fields": {"m_BodyType": "Kinematic", "m_GravityScale": 0.5,
                                                "m_FreezeRotation": true, "m_Mass": 3}},
            {"type": "BoxCollider2D", "fields": {"m_Size": [2, 1], "m_Offset": [0, 0.5], "m_IsTrigger": true}}
        ]})"));
    // The second pair names a layer that does not exist. It is reported, while the valid pair
    // beside it must still take effect.
    Templates::Register("Settings", Json::parse(R"({
        "name": "Settings",
        "components": [{"type": "PhysicsSettings2D", "fields": {
            "m_Gravity": [0, -4], "m_QueriesHitTriggers": false, "m_FixedDeltaTime": 0.035,
            "m_IgnoredLayerPairs": [["Player", "Enemy"], ["Player", "Nowhere"]]}}]})"));
    Templates::Register("Broken", Json::parse(R"({
        "name": "Broken", "components": [{"type": "Rigidbody2D", "fields": {"m_BodyType": "Floating"}}]})"));

    auto* crate = Templates::Instantiate("Crate");
    ASSERT_NE(crate, nullptr);
    auto* rb = crate->GetComponent<Rigidbody2D>();
    auto* box = crate->GetComponent<BoxCollider2D>();
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->GravityScale(), 0.5f);
    EXPECT_TRUE(rb->FreezeRotation());
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(crate->Layer(), Layer("Enemy"));
    // Size 2 by 1 with offset (0, 0.5) covers x from -1 to 1 and y from 0 to 1, so a point just
    // below the origin is outside.
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({0, -0.1f}));

    // Instantiating the template is enough to change the world-wide settings; the object itself is
    // not needed here.
    Templates::Instantiate("Settings");
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -4));
    EXPECT_FALSE(Physics2D::QueriesHitTriggers());
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.035f);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("Player"), Layer("Enemy")));
    EXPECT_TRUE(Logged("unknown layer in pair"));

    auto* broken = Templates::Instantiate("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(Logged("unknown RigidbodyType2D \"Floating\""));
    // An unknown enum name does not stop the object from being built; the field keeps its default.
    EXPECT_EQ(broken->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);
}
