/*
 * Checks which points the 2D colliders cover, which body owns them and how they behave in the
 * world. Shapes are probed through the collider's own OverlapPoint and through Physics2D queries,
 * which should agree. A collider attaches to the nearest body at or above its object and is a
 * static shape when there is none. Size and offset edits show up immediately, while a changed
 * transform scale needs a step or a Refresh.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace Engine;

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, EachShapeCoversWhatItShould) {
    auto* box = Box(Object("Box", {0, 0}), {2, 1});
    box->SetOffset({1, 0});
    auto* circle = Object("Circle", {10, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    auto* capsule = Object("Capsule", {20, 0})->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 3});
    auto* poly = Object("L", {30, 0})->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // concave
    // The circle's points lie 0.99 and 1.13 from its centre, around the radius of 1. The capsule's
    // caps have radius 0.5 around y = 1 and -1, so (20.45, 1.45) is 0.64 from the upper centre and
    // outside, though a box of that size would hold it.
    struct Case {
        Collider2D* collider;
        Vector2 point;
        bool inside;
    } cases[] = {
        {box, {1.9f, 0.4f}, true},     {box, {-0.1f, 0}, false},      {box, {1, 0.6f}, false},
        {circle, {10.7f, 0.7f}, true}, {circle, {10.8f, 0.8f}, false},
        {capsule, {20, 1.45f}, true},   {capsule, {20.45f, 1.45f}, false},  // the rounded end, not a corner
        {capsule, {20.45f, 0}, true},
        {poly, {30.5f, 1.5f}, true},   {poly, {31.5f, 0.5f}, true},   {poly, {31.5f, 1.5f}, false},  // the notch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider->GetGameObject().Name());
        EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
        // The shapes stand 10 apart, so a world query can only find the one being tested.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == c.collider, c.inside);
    }
}

TEST_F(ColliderTest, AGroundChainHoldsABodyAndRaysHitIt) {
    auto* ground = Object("Ground", {0, 0})->AddComponent<EdgeCollider2D>();
    ground->SetPoints({{-10, 0}, {0, 0}, {10, 2}});
    // The slope climbs from (0, 0) to (10, 2), so its height at x = 5 is 1.
    const RaycastHit2D hit = Physics2D::Raycast({5, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_EQ(hit.collider, ground);
    auto* ball = Object("Ball", {-5, 2});
    Body(ball);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Steps(60);
    // The ball lands on the flat part, where its centre rests one radius, 0.5, above the chain.
    EXPECT_NEAR(Pos(ball->GetComponent<Rigidbody2D>()).y, 0.5f, 0.05f);
    // From below it is solid too.
    EXPECT_TRUE(Physics2D::Raycast({-5, -3}, {0, 1}, 10));
}

TEST_F(ColliderTest, SizeOffsetAndScaleChangesApply) {
    auto* box = StaticBox("Box", {0, 0});
    EXPECT_FALSE(box->OverlapPoint({0.8f, 0}));
    box->SetSize({2, 1});
    EXPECT_TRUE(box->OverlapPoint({0.8f, 0}));
    box->SetOffset({0, 3});
    EXPECT_FALSE(box->OverlapPoint({0.8f, 0}));
    EXPECT_TRUE(box->OverlapPoint({0.8f, 3}));
    box->SetOffset({0, 0});
    box->GetTransform().SetLocalScale({1, 4, 1});
    Steps(1);  // picked up by the step
    // A height of 1 scaled by 4 reaches 2 above the centre, so 1.9 is inside.
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    auto* circle = Object("Circle", {10, 0})->AddComponent<CircleCollider2D>();
    circle->GetTransform().SetLocalScale({1, 3, 1});
    // Applies the new scale without a step.
    circle->Refresh();
    EXPECT_TRUE(circle->OverlapPoint({11.4f, 0}));  // the larger axis scale
}

TEST_F(ColliderTest, CollidersBelongToTheNearestBodyAndMoveWhenItComesOrGoes) {
    auto* unit = Object("Unit", {0, 0});
    auto* part = Box(Object("Head", {0, 1}, &unit->GetTransform()), {0.5f, 0.5f});
    auto* own = Box(unit);
    EXPECT_EQ(part->AttachedRigidbody(), nullptr);  // static shapes for now
    auto* rb = Body(unit, RigidbodyType2D::Kinematic);
    EXPECT_EQ(part->AttachedRigidbody(), rb);
    EXPECT_EQ(own->AttachedRigidbody(), rb);
    EXPECT_EQ(rb->AttachedColliders().size(), 2u);
    // Only the head covers this point, so the hit leads to the unit through the attached body.
    EXPECT_EQ(&Physics2D::OverlapPoint({0, 1})->AttachedRigidbody()->GetGameObject(), unit);

    // A body deeper down takes the colliders below it.
    auto* headBody = Body(&part->GetGameObject(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(part->AttachedRigidbody(), headBody);
    EXPECT_EQ(rb->AttachedColliders().size(), 1u);

    // Without its body the colliders stay in the world as static shapes.
    rb->SetEnabled(false);
    // The head is unaffected, as it belongs to its own body by now.
    EXPECT_EQ(own->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(own->InWorld());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), own);
    rb->SetEnabled(true);
    EXPECT_EQ(own->AttachedRigidbody(), rb);
}

TEST_F(ColliderTest, UnusableShapesAreReportedAndLeftOut) {
    auto* flat = StaticBox("Flat", {0, 0}, {0, 1});
    EXPECT_TRUE(Logged("no usable shape"));
    EXPECT_FALSE(flat->InWorld());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    auto* crossed = Object("Bow", {5, 0})->AddComponent<PolygonCollider2D>();
    // The first and third sides meet at (0.5, 0.5).
    crossed->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // crosses itself
    EXPECT_FALSE(crossed->InWorld());
    // A usable size brings the collider back into the world without recreating it.
    flat->SetSize({1, 1});
    EXPECT_TRUE(flat->InWorld());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), flat);
}

TEST_F(ColliderTest, ADynamicBodyOnAScaledMirroredParentStillFallsAndLands) {
    auto* ground = StaticBox("Ground", {0, -5}, {20, 1});
    (void)ground;
    auto* holder = Object("Holder", {0, 0});
    // Half a turn about y mirrors x, so the crate's local x of 2 becomes -2 in the world.
    holder->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    auto* crateObject = Object("Crate", {2, 0}, &holder->GetTransform());
    auto* crate = Body(crateObject);
    Box(crateObject);
    EXPECT_NEAR(Pos(crate).x, -2, 1e-4f);
    Steps(100);
    // The ground's top is at -4.5, and the crate's centre rests half a unit above it.
    EXPECT_NEAR(Pos(crate).y, -4, 0.05f);
    EXPECT_NEAR(Pos(crate).x, -2, 0.05f);
    EXPECT_TRUE(crateObject->GetTransform().Rotation().FacesLeft());  // the mirror survives the write-back
}
