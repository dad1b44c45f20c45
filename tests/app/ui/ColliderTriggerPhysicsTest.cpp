/*
 * Drives real bodies through a trigger zone with the physics step, so that contact detection,
 * layers and the trigger component are tested together. Zone builds the trigger and counts its
 * events in m_Fired, Walker sends a body toward it, and Walk advances the time. Layers, physics
 * settings and the fixed step are global, so the fixture sets them up before a test.
 */
#include "app/ui/ColliderTrigger.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/RuntimeTest.h"

using namespace Tarvex::UI;

namespace {

// Bodies moved by the physics step walk into a trigger zone.
class ColliderTriggerPhysics : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        Engine::Layers::Define(9, "Player");
        Engine::Layers::Define(10, "Enemy");
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // Settings and layers outlive the runtime, so they are put back for the tests that follow.
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
    }
    ColliderTrigger* Zone(bool destroyOnTriggered) {
        auto* zone = Engine::CreateObject("Zone");
        auto* box = zone->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        auto* trigger = zone->AddComponent<ColliderTrigger>();
        trigger->m_DestroyOnTriggered = destroyOnTriggered;
        // The zone may destroy itself on firing, so the count is kept in the fixture.
        trigger->OnTriggered().AddListener([this] { ++m_Fired; });
        return trigger;
    }
    // A body on a layer, walking from x = -6 toward the zone at 10 units/s.
    Engine::Rigidbody2D* Walker(const char* name, int layer) {
        auto* o = Engine::CreateObject(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition({-6, 0, 0});
        auto* body = o->AddComponent<Engine::Rigidbody2D>();
        // Without gravity the body keeps its height and crosses the zone instead of falling past
        // it.
        body->SetGravityScale(0);
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 1.8f});
        body->SetVelocity({10, 0});
        return body;
    }
    // One second gives 50 steps of 0.02 s: at 10 units/s a walker goes from x = -6 to about x = 4,
    // past a zone 2 units wide.
    void Walk(float seconds) { Step(static_cast<int>(seconds / 0.02f), 0.02f); }
    int m_Fired = 0;
};

TEST_F(ColliderTriggerPhysics, FiresOnceForThePlayersSoldierAndNotForOtherBodies) {
    // A handle, not a raw pointer, because the test asks for the zone after it has been destroyed.
    Engine::Handle<ColliderTrigger> zone(Zone(true));
    Walker("Enemy", 10);
    Walk(1);  // through the zone and out again
    EXPECT_EQ(m_Fired, 0);
    ASSERT_TRUE(zone.Get());  // still armed
    EXPECT_FALSE(zone->Fired());

    Walker("Soldier", 9);
    Walk(1);
    EXPECT_EQ(m_Fired, 1);
    EXPECT_FALSE(zone.Get());  // fired for good and gone

    Walker("Soldier2", 9);
    Walk(1);
    EXPECT_EQ(m_Fired, 1);
}

TEST_F(ColliderTriggerPhysics, WithoutDestroyItFiresForEveryPlayerBodyThatEnters) {
    Engine::Handle<ColliderTrigger> zone(Zone(false));
    Walker("Soldier", 9);
    Walk(1);
    Walker("Enemy", 10);
    // Enemy and soldier start at the same spot and enter together, so the count rises by one, from
    // 1 to 2.
    Walker("Soldier2", 9);
    Walk(1);
    EXPECT_EQ(m_Fired, 2);
    EXPECT_TRUE(zone.Get());
}

} // namespace
