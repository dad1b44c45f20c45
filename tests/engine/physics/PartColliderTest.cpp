#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Engine;

namespace {

// A kinematic unit at `pos`: a body box 0.6 x 1.5 from its feet, and hit
// boxes kept out of the broad phase on child objects (a head and an arm).
class PartColliderTest : public PhysicsTest {
protected:
    void MakeUnit(Vector2 pos) {
        unit = Object("Unit", pos);
        unit->SetLayer(Layer("Enemy"));
        body = Body(unit, RigidbodyType2D::Kinematic);
        bodyBox = Box(unit, {0.6f, 1.5f});
        bodyBox->SetOffset({0, 0.75f});
        head = Part("Head", {0, 1.6f}, {0.3f, 0.3f});
        arm = Part("Arm", {0.45f, 1.2f}, {0.3f, 0.1f});
    }
    BoxCollider2D* Part(const char* name, Vector2 local, Vector2 size) {
        GameObject* o = Object(name, local, &unit->GetTransform());
        o->SetLayer(unit->Layer());
        auto box = std::make_unique<BoxCollider2D>();
        box->SetInBroadPhase(false);
        box->SetIsTrigger(true);
        box->SetSize(size);
        return static_cast<BoxCollider2D*>(o->Attach(std::move(box)));
    }
    static int WorldFixtures() {
        int n = 0;
        for (b2Body* b = PhysicsWorld::Get().World().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
        return n;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit2D& h : hits) out.push_back(h.collider->GetGameObject().Name());
        return out;
    }
    GameObject* unit = nullptr;
    Rigidbody2D* body = nullptr;
    BoxCollider2D* bodyBox = nullptr;
    BoxCollider2D* head = nullptr;
    BoxCollider2D* arm = nullptr;
};

TEST_F(PartColliderTest, HitBoxesMakeNoFixtureAndQueriesStillFindThemOnTheirBody) {
    MakeUnit({5, 0});
    Steps(1);
    EXPECT_EQ(WorldFixtures(), 1);  // the body box alone
    EXPECT_TRUE(head->InWorld());
    EXPECT_EQ(head->AttachedRigidbody(), body);
    EXPECT_EQ(body->Parts().size(), 2u);

    // Above the body box only the head is there to hit.
    const RaycastHit2D hit = Physics2D::Raycast({0, 1.7f}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, head);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.x, 4.85f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.85f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // From the front, the arm, the body box and the head beyond, nearest first.
    EXPECT_EQ(Names(Physics2D::RaycastAll({10, 1.2f}, {-1, 0}, 20)), (std::vector<std::string>{"Arm", "Unit"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({5, 5}, {0, -1}, 20)), (std::vector<std::string>{"Head", "Unit"}));
    EXPECT_EQ(Physics2D::Raycast({10, 1.2f}, {-1, 0}, 20).collider, arm);
    EXPECT_TRUE(Physics2D::RaycastAny({10, 1.7f}, {-1, 0}, 20));
    EXPECT_FALSE(Physics2D::RaycastAny({10, 1.7f}, {-1, 0}, 4));  // short of the head

    EXPECT_EQ(Physics2D::OverlapPoint({5, 1.65f}), head);
    EXPECT_EQ(Physics2D::OverlapPointAll({5.45f, 1.2f}).size(), 1u);  // the arm, past the body box
    EXPECT_EQ(Physics2D::OverlapCircleAll({5, 1.0f}, 0.7f).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 1.7f}, {2, 0.1f}, 0).size(), 1u);
    EXPECT_TRUE(head->OverlapPoint({5, 1.6f}));
    EXPECT_FALSE(head->OverlapPoint({5, 1.2f}));
}

TEST_F(PartColliderTest, HitBoxesArePosedFromTheirTransformsWhenAQueryReachesThem) {
    MakeUnit({5, 0});
    Steps(1);
    // An animation moves the head down into the body and turns the arm
    // upright: queries see it with no step or sync.
    head->GetTransform().SetLocalPosition({0, 1.0f, 0});
    arm->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(Physics2D::Raycast({0, 1.7f}, {1, 0}, 20));
    EXPECT_EQ(Physics2D::OverlapPoint({5.45f, 1.32f}), arm);
    EXPECT_EQ(Physics2D::OverlapPoint({5.45f, 1.2f}), arm);
    EXPECT_EQ(Physics2D::OverlapPoint({5.57f, 1.2f}), nullptr);

    // Turned to face left (a 180 degree turn about y), the arm is behind x = 5.
    arm->GetTransform().SetLocalEulerAngles({0, 0, 0});
    unit->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({4.45f, 1.2f}), arm);
    EXPECT_EQ(Physics2D::OverlapPoint({5.45f, 1.2f}), nullptr);

    // The body moves (by code, then a step): its hit boxes go with it.
    unit->GetTransform().SetPosition({20, 0, 0});
    Steps(1);
    EXPECT_NEAR(Physics2D::Raycast({0, 1.2f}, {1, 0}, 50).point.x, 19.4f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPointAll({20, 1.0f}).size(), 2u);  // the body box and the head
    EXPECT_TRUE(Physics2D::OverlapPointAll({5, 1.0f}).empty());
}

TEST_F(PartColliderTest, HitBoxesFollowMasksTriggersAndTheirBodysState) {
    MakeUnit({5, 0});
    Steps(1);
    auto headHit = [] { return Physics2D::Raycast({0, 1.7f}, {1, 0}, 20).collider; };
    const std::uint32_t enemy = 1u << Layer("Enemy"), ground = 1u << Layer("Ground");
    EXPECT_EQ(Physics2D::Raycast({0, 1.7f}, {1, 0}, 20, enemy).collider, head);
    EXPECT_FALSE(Physics2D::Raycast({0, 1.7f}, {1, 0}, 20, ground));
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 1.65f}, ground));

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(headHit(), nullptr);
    Physics2D::SetQueriesHitTriggers(true);

    head->SetEnabled(false);
    EXPECT_EQ(headHit(), nullptr);
    head->SetEnabled(true);
    EXPECT_EQ(headHit(), head);

    body->SetSimulated(false);
    EXPECT_EQ(headHit(), nullptr);
    body->SetSimulated(true);
    EXPECT_EQ(headHit(), head);

    // Without its body nothing finds it; with the body back it is found again.
    body->SetEnabled(false);
    EXPECT_EQ(headHit(), nullptr);
    EXPECT_FALSE(head->InWorld());
    body->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(headHit(), head);

    // Put back into the broad phase it is a fixture like any other.
    head->SetInBroadPhase(true);
    EXPECT_EQ(WorldFixtures(), 2);
    EXPECT_EQ(headHit(), head);
    head->SetInBroadPhase(false);
    EXPECT_EQ(WorldFixtures(), 1);
    EXPECT_EQ(headHit(), head);
}

TEST_F(PartColliderTest, HitBoxesTakeNoPartInContacts) {
    MakeUnit({5, 0});
    // A falling trigger ball passes the head, but no box of the body.
    GameObject* ball = Object("Ball", {5, 3});
    Body(ball);
    Box(ball, {0.2f, 0.2f}, true);
    auto* recorder = ball->AddComponent<ContactRecorder>();
    bodyBox->SetEnabled(false);
    for (int i = 0; i < 40; ++i) Steps(1);
    EXPECT_LT(Pos(recorder).y, 1.0f);
    EXPECT_EQ(recorder->Count("TriggerEnter"), 0);
}

TEST_F(PartColliderTest, AShapeChangeMeasuresTheReachAgain) {
    MakeUnit({5, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1.65f}), head);
    // Far past any room the reach keeps around the boxes.
    head->SetOffset({0, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 4.6f}), head);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1.65f}), nullptr);
}

}  // namespace
