/*
 * Steps particle systems through exact slices of game time and checks counts, ages and positions.
 * Make supplies a system that does nothing by itself, and each test turns on just the feature it
 * measures. The steps are halves, quarters or eighths of a second, which floats hold exactly, so
 * events expected on a frame boundary do not slip by a frame through rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/GfxTestSupport.h"

using namespace Engine;
using namespace Engine::Gfx;

class ParticleTest : public GfxTest {
protected:
    // Equal ends make a range a fixed value: each particle lives one second and stands still. With
    // a rate of 0, particles come only from bursts or Emit until a test says otherwise.
    ParticleSystem* Make(bool playOnAwake = false) {
        auto* o = CreateObject("Sparks");
        auto* p = o->AddComponent<ParticleSystem>();
        p->m_PlayOnAwake = playOnAwake;
        p->m_EmissionRate = 0;
        p->m_Lifetime = {1, 1};
        p->m_Speed = {0, 0};
        return p;
    }
};

TEST_F(ParticleTest, BurstParticlesLiveTheirLifetimeInGameTime) {
    ParticleSystem* p = Make();
    p->m_Bursts = {{0, 10}};
    p->Play();
    // The burst at time 0 fires in this step, and its particles do not age in the step that made
    // them. That is why four steps give age 0.75, not 1.
    Step(1, 0.25f);
    EXPECT_EQ(p->ParticleCount(), 10);
    Step(3, 0.25f);  // ages 0.75
    EXPECT_EQ(p->ParticleCount(), 10);
    Step(1, 0.25f);  // age 1: gone
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(ParticleTest, TimeScaleSlowsAndPauseFreezesParticles) {
    ParticleSystem* p = Make();
    p->m_Bursts = {{0, 5}};
    p->Play();
    Step(1, 0.25f);
    Time::SetTimeScale(0);
    Step(20, 0.25f);
    EXPECT_EQ(p->ParticleCount(), 5);
    EXPECT_FLOAT_EQ(p->GetParticle(0).age, 0);
    Time::SetTimeScale(0.5f);
    // At half speed a step adds 0.125, so seven steps leave the particles at 0.875 and the eighth
    // brings them to their full second.
    Step(7, 0.25f);  // 0.875 game seconds
    EXPECT_EQ(p->ParticleCount(), 5);
    Step(1, 0.25f);
    EXPECT_EQ(p->ParticleCount(), 0);
    // The scale is global and would slow the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, ContinuousEmissionFollowsTheRateAndThePoolCapsIt) {
    ParticleSystem* p = Make();
    p->m_EmissionRate = 8;
    p->m_Lifetime = {10, 10};
    p->Play();
    // A rate of 8 gives one particle per step. The ten second lifetime keeps any from dying, so
    // the count equals the number emitted.
    Step(8, 0.125f);  // one second
    EXPECT_EQ(p->ParticleCount(), 8);
    p->m_MaxParticles = 12;
    // Sixteen more would make 24; the pool stops at 12.
    Step(16, 0.125f);
    EXPECT_EQ(p->ParticleCount(), 12);
}

TEST_F(ParticleTest, OneShotStopsAfterItsDurationAndLoopsRepeatBursts) {
    ParticleSystem* once = Make();
    once->m_Looping = false;
    once->m_Duration = 0.5f;
    once->m_Lifetime = {2, 2};
    once->m_Bursts = {{0, 3}, {0.25f, 2}};
    once->Play();
    Step(4, 0.25f);
    // Playing and alive differ: emission ended at 0.5 seconds, but all five particles live for
    // two. The system is alive until the last one is gone.
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(once->IsAlive());
    EXPECT_EQ(once->ParticleCount(), 5);
    Step(8, 0.25f);
    EXPECT_FALSE(once->IsAlive());

    ParticleSystem* loop = Make();
    loop->m_Duration = 0.5f;
    loop->m_Lifetime = {10, 10};
    loop->m_Bursts = {{0, 1}};
    loop->Play();
    // One second covers the cycles from 0 and 0.5; the one due at 1 belongs to the next step.
    Step(4, 0.25f);  // cycles start at 0 and 0.5
    EXPECT_EQ(loop->ParticleCount(), 2);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(ParticleTest, StopKeepsOrClearsLiveParticlesAndEmitWorksWhileStopped) {
    ParticleSystem* p = Make();
    p->m_EmissionRate = 4;
    p->m_Lifetime = {10, 10};
    p->Play();
    Step(4, 0.25f);
    EXPECT_EQ(p->ParticleCount(), 4);
    p->Stop();
    // Neither new particles nor deaths are due here, so an unchanged count shows that Stop ended
    // the emission and kept what was there.
    Step(4, 0.25f);
    EXPECT_EQ(p->ParticleCount(), 4);
    p->Stop(true);
    EXPECT_EQ(p->ParticleCount(), 0);
    // Emit acts at once, without a frame and without starting the system.
    p->Emit(3);
    EXPECT_EQ(p->ParticleCount(), 3);
    EXPECT_FALSE(p->IsPlaying());
    // By name, as pooled effects restart it.
    EXPECT_TRUE(p->CallMethod("Play"));
    EXPECT_TRUE(p->IsPlaying());
    // Called by name without an argument, Stop keeps the live particles, hence the 3 below.
    EXPECT_TRUE(p->CallMethod("Stop"));
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 3);
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticlesAndTheyAreDrawn) {
    auto* cam = CreateObject("Main Camera")->AddComponent<Camera>();
    cam->m_BackgroundColor = {0, 0, 0, 1};
    ParticleSystem* p = Make();
    p->m_Speed = {2, 2};
    p->m_Direction = 0;  // right
    p->m_Spread = 0;
    p->m_Gravity = 4;
    p->m_Size = {1, 1};
    // Equal colours keep the particle white at any age.
    p->m_StartColor = p->m_EndColor = {1, 1, 1, 1};
    p->m_Bursts = {{0, 1}};
    p->Play();
    Step(1, 0.25f);
    ASSERT_EQ(p->ParticleCount(), 1);
    Step(1, 0.25f);  // one step of motion
    const auto& part = p->GetParticle(0);
    // Over one step of 0.25, gravity 4 gives a downward speed of 1 and speed 2 moves it 0.5 to the
    // right. For y only the sign is checked, as its amount depends on whether speed or position is
    // updated first.
    EXPECT_NEAR(part.velocity.y, -1, 1e-4f);
    EXPECT_NEAR(part.position.x, 0.5f, 1e-4f);
    EXPECT_LT(part.position.y, 0);
    const Vector2 at = cam->WorldToScreen({part.position.x, part.position.y, 0});
    EXPECT_GT(Pixel(static_cast<int>(at.x), static_cast<int>(at.y)).r, 100);
}

TEST_F(ParticleTest, OwnRandomLeavesTheSharedSourceAloneAndTheBoxBoundsTheStart) {
    ParticleSystem* p = Make();
    p->m_OwnRandom = true;
    p->m_Spread = 360;
    p->m_Speed = {1, 2};
    p->m_EmitBox = {20, 4};
    p->Play();
    Random::Seed(7);
    const float expected = Random::Value();
    // Seeding again rewinds the shared source. If Emit took even one number from it, the next
    // value would differ from the expected one.
    Random::Seed(7);
    p->Emit(50);
    EXPECT_EQ(Random::Value(), expected);
    const Vector2 centre = p->GetTransform().Position().XY();
    float widest = 0;
    for (int i = 0; i < p->ParticleCount(); ++i) {
        const Vector2 d = p->GetParticle(i).position - centre;
        // The box is given by its full size, 20 by 4, so starts lie within 10 and 2 of the centre.
        // No step has run, so speed has not moved them yet.
        EXPECT_LE(std::fabs(d.x), 10.0f);
        EXPECT_LE(std::fabs(d.y), 2.0f);
        widest = std::max(widest, std::fabs(d.x));
    }
    EXPECT_GT(widest, 5.0f);  // spread over the box, not heaped in its middle
}
