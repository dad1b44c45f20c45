/*
 * Checks what raycasts and overlap queries report: which colliders, in what order, and with which
 * hit values. The tests place a few boxes, circles or capsules at round coordinates, so the
 * expected distances follow from half sizes, and then query, often without a step in between.
 * Transform changes on existing objects reach these queries through SyncTransforms or a step,
 * while enabling, disabling and layer changes are expected to count at once. The later tests
 * compare query variants with each other, so those variants have to change together.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"

using namespace Engine;

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastReturnsTheNearestHitWithPointNormalDistanceAndCollider) {
    auto* far = StaticBox("Far", {10, 0});
    auto* nearBody = DynamicBox("Near", {5, 0});
    nearBody->SetBodyType(RigidbodyType2D::Kinematic);
    (void)far;
    // The direction has length 2 on purpose: distance must come out in world units, not in
    // multiples of the direction. The box at x = 5 has its near face at 4.5, so distance is 4.5
    // and fraction 4.5 / 20 = 0.225.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetGameObject(), &nearBody->GetGameObject());
    EXPECT_EQ(hit.rigidbody, nearBody);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 4.5f / 20, 1e-4f);

    // A static collider has no body; the ray is too short for anything else.
    nearBody->GetGameObject().SetActive(false);
    const RaycastHit2D second = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.collider, far);
    EXPECT_EQ(second.rigidbody, nullptr);
    // The far box begins at x = 9.5, so a ray of length 9 ends half a unit before it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 9));
}

TEST_F(QueryTest, RaycastAllListsEveryColliderOnceNearestFirst) {
    // Created out of order, so that the sorted result cannot come from creation order.
    StaticBox("C", {9, 0});
    StaticBox("A", {3, 0});
    auto* capsuleObject = Object("B", {6, 0});
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({2, 1});
    capsule->SetDirection(CapsuleDirection2D::Horizontal);  // three pieces along the ray
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 50);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "A");
    EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "B");
    EXPECT_EQ(hits[2].collider->GetGameObject().Name(), "C");
    // The capsule is 2 long and centred on x = 6, so its near tip is at 5. The hit kept for it has
    // to be the nearest of its pieces.
    EXPECT_NEAR(hits[1].distance, 5, 1e-3f);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
}

TEST_F(QueryTest, LayerMasksSelectWhatQueriesSee) {
    auto* ground = StaticBox("Ground", {3, 0});
    ground->GetGameObject().SetLayer(Layer("Ground"));
    auto* enemy = StaticBox("Enemy", {6, 0});
    enemy->GetGameObject().SetLayer(Layer("Enemy"));
    // Masks hold one bit per layer number: Ground is 2 and Enemy 3, giving 4 and 8.
    const std::uint32_t groundBit = 1u << Layer("Ground"), enemyBit = 1u << Layer("Enemy");
    struct Case {
        std::uint32_t mask;
        const char* first;
        std::size_t all;
    } cases[] = {
        {Physics2D::AllLayers, "Ground", 2}, {groundBit, "Ground", 1}, {enemyBit, "Enemy", 1},
        {1u << Layer("Shop"), nullptr, 0},   {0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20, c.mask);
        // A null name marks a mask that must match nothing; the collider may be read only after
        // the hit has been asserted.
        if (c.first) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider->GetGameObject().Name(), c.first);
        } else {
            EXPECT_FALSE(hit);
        }
        EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, c.mask).size(), c.all);
        // The circle spans x from 2 to 7 and so reaches both boxes, which lets one expected count
        // serve the raycast and the overlap alike.
        EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 2.5f, c.mask).size(), c.all);
    }
}

TEST_F(QueryTest, TriggersAreSeenUnlessQueriesHitTriggersIsOff) {
    StaticBox("Zone", {3, 0}, {1, 1}, true);
    StaticBox("Wall", {6, 0});
    EXPECT_TRUE(Physics2D::QueriesHitTriggers());
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->GetGameObject().Name(), "Zone");
    EXPECT_EQ(Physics2D::OverlapPointAll({3, 0}).size(), 1u);

    // The switch is global rather than per query, so it changes the raycasts and the overlaps
    // below together. The fixture resets it after the test.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->GetGameObject().Name(), "Wall");
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.2f), nullptr);
}

TEST_F(QueryTest, ARayStartingInsideAShapeDoesNotHitIt) {
    StaticBox("Around", {0, 0}, {2, 2});
    StaticBox("Behind", {5, 0});
    auto* circle = Object("Ball", {0, 10})->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    // The ray starts at the centre of "Around" and leaves it at x = 1. That exit is no hit, so the
    // first result is the box whose face is at x = 4.5.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Behind");
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(all.size(), 1u);  // neither the near nor the far side of "Around"
    // The ray is long enough to cross the circle's edge at y = 11, so it is the start inside that
    // prevents a hit, not the length.
    EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, 1}, 5));  // inside the circle
    // From outside, the same shape is hit.
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 20).collider->GetGameObject().Name(), "Around");
}

TEST_F(QueryTest, OverlapQueriesFindEachColliderOnceAndHonourShapes) {
    auto* unit = Object("Unit", {0, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    Box(unit);
    // The head has no body of its own and attaches to the one on its parent. It covers y from 0.55
    // to 1.05, within reach of the circle below.
    Box(Object("Head", {0, 0.8f}, &unit->GetTransform()), {0.5f, 0.5f});
    StaticBox("FarAway", {10, 0});
    const auto found = Physics2D::OverlapCircleAll({0, 0}, 1.5f);
    ASSERT_EQ(found.size(), 2u);  // two colliders of one body
    EXPECT_NE(found[0], found[1]);
    EXPECT_EQ(found[0]->AttachedRigidbody(), found[1]->AttachedRigidbody());

    // The circle tests the real shapes, not their boxes: a rotated box's corner.
    auto* diamond = StaticBox("Diamond", {20, 0});
    diamond->GetTransform().SetEulerAngles({0, 0, 45});
    // The rotation was made through the transform after the box existed, so it has to be synced
    // before the queries can see it.
    Physics2D::SyncTransforms();
    // The diamond's corners lie about 0.707 from its centre. The point 0.6, 0.6 away is inside its
    // bounding box but about 0.35 from the slanted edge, more than the radius of 0.1.
    EXPECT_EQ(Physics2D::OverlapCircle({20.6f, 0.6f}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({20.6f, 0}, 0.1f), diamond);
    EXPECT_EQ(Physics2D::OverlapPoint({20.65f, 0}), diamond);
    EXPECT_EQ(Physics2D::OverlapPoint({20.6f, 0.6f}), nullptr);
    // The query box reaches down to 2 - 1.4 = 0.6, below the top corner at about 0.707. With
    // height 1.0 it would stop at 1.5 and miss.
    EXPECT_EQ(Physics2D::OverlapBox({20, 2}, {0.5f, 2.8f}, 0), diamond);
    EXPECT_EQ(Physics2D::OverlapBox({20, 2}, {0.5f, 1.0f}, 0), nullptr);
    // This box covers x from -10 to 20 and y from -0.5 to 0.5: the unit, the far box and the left
    // half of the diamond. The head starts at 0.55.
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {30, 1}, 0).size(), 3u);  // not the head above
}

TEST_F(QueryTest, CollidersOutOfTheWorldAreNotFound) {
    auto* box = StaticBox("Box", {3, 0});
    auto* rb = DynamicBox("Body", {6, 0});
    // Counting again after each change, with no step or sync, shows that leaving and rejoining the
    // world takes effect immediately.
    auto count = [] { return Physics2D::RaycastAll({0, 0}, {1, 0}, 20).size(); };
    EXPECT_EQ(count(), 2u);
    box->SetEnabled(false);
    EXPECT_EQ(count(), 1u);
    box->SetEnabled(true);
    rb->SetSimulated(false);
    EXPECT_EQ(count(), 1u);
    rb->SetSimulated(true);
    rb->GetGameObject().SetActive(false);
    EXPECT_EQ(count(), 1u);
    rb->GetGameObject().SetActive(true);
    EXPECT_EQ(count(), 2u);
}

TEST_F(QueryTest, QueriesSeeMovesByCodeAfterTheNextStepOrASync) {
    auto* box = StaticBox("Box", {3, 0});
    box->GetTransform().SetPosition({3, 5, 0});
    // The transform has already moved, yet the ray still finds the box at its old place until the
    // sync below.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    EXPECT_TRUE(Physics2D::Raycast({0, 5}, {1, 0}, 20));
    box->GetTransform().SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
}

TEST_F(QueryTest, AMirroredUnitCarriesItsBodyPartsToTheOtherSide) {
    auto* unit = Object("Unit", {0, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    auto* arm = Box(Object("Arm", {1, 0}, &unit->GetTransform()), {0.5f, 0.5f});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), arm);
    // Half a turn about y takes the arm's local offset from x = 1 to x = -1, as mirroring would,
    // while the unit stays at the origin.
    unit->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));  // faces left
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), arm);
    EXPECT_EQ(arm->AttachedRigidbody()->GetGameObject().Name(), "Unit");
}

TEST_F(QueryTest, DegenerateQueriesFindNothing) {
    StaticBox("Box", {0, 0});
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {0, 0}, 10));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 0));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, -4));
    // A NaN coordinate has to give no hit, just like a zero direction or a length that is zero or
    // negative.
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}, 10));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    // An endless ray still hits.
    EXPECT_TRUE(Physics2D::Raycast({-3, 0}, {1, 0}, std::numeric_limits<float>::infinity()));
}

TEST_F(QueryTest, QueriesIntoACallersListGiveTheSameAnswers) {
    // A capsule is three pieces: still one collider in every answer.
    auto* unit = Object("Unit", {0, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    auto* capsule = unit->AddComponent<CapsuleCollider2D>();
    // With width 1 and height 3 the round ends have radius 0.5 and centres at y = 1 and y = -1, so
    // the point at y = 1.2 used below lies in the upper end.
    capsule->SetSize({1, 3});
    StaticBox("Wall", {3, 0}, {1, 4});
    StaticBox("Far", {30, 0}, {1, 4});
    Physics2D::SyncTransforms();

    std::vector<Collider2D*> found{capsule, capsule, capsule};  // stale entries are cleared
    std::vector<RaycastHit2D> hits(5);
    for (int round = 0; round < 2; ++round) {  // a second round is not hidden by the first
        EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, 2.6f, Physics2D::AllLayers, found), 2u);
        // Comparing whole vectors checks the order as well as the members, so both overloads must
        // list colliders alike.
        EXPECT_EQ(found, Physics2D::OverlapCircleAll({1, 0}, 2.6f));
        EXPECT_EQ(Physics2D::OverlapBoxAll({1, 0}, {6, 4}, 0, Physics2D::AllLayers, found), 2u);
        EXPECT_EQ(found, Physics2D::OverlapBoxAll({1, 0}, {6, 4}, 0));
        EXPECT_EQ(Physics2D::OverlapPointAll({0, 1.2f}, Physics2D::AllLayers, found), 1u);
        EXPECT_EQ(found, std::vector<Collider2D*>{capsule});
        // The list starts with five entries and must shrink to three: capsule, wall and far box.
        // The loop below runs to hits.size(), so the assertion also keeps its index within fresh.
        ASSERT_EQ(Physics2D::RaycastAll({-5, 0.9f}, {1, 0}, 50, Physics2D::AllLayers, hits), 3u);
        const auto fresh = Physics2D::RaycastAll({-5, 0.9f}, {1, 0}, 50);
        ASSERT_EQ(fresh.size(), 3u);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider, fresh[i].collider);
            EXPECT_FLOAT_EQ(hits[i].distance, fresh[i].distance);
        }
        EXPECT_EQ(hits[0].collider, capsule);
        // At y = 0.9 the ray meets the straight side at x = -0.5, 4.5 from the start, and the
        // round end about 0.01 later. The tolerance allows for either piece.
        EXPECT_NEAR(hits[0].distance, 4.5f, 0.05f);  // the capsule's near side, once
    }
    // A query that cannot find anything leaves an empty list.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, -1, Physics2D::AllLayers, found), 0u);
    EXPECT_TRUE(found.empty());
    // A zero direction has to clear the list too, which still holds three hits from the loop.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 0}, 5, Physics2D::AllLayers, hits), 0u);
    EXPECT_TRUE(hits.empty());
}

TEST_F(QueryTest, RaycastAnyAnswersWhetherRaycastFindsAHit) {
    auto* ground = StaticBox("Ground", {0, -1}, {40, 1});
    ground->GetGameObject().SetLayer(Layer("Ground"));
    StaticBox("Zone", {3, 0}, {1, 1}, true);
    // The crates sit at x = 6, 7.5 and so on up to 13.5, leaving gaps of half a unit, so the long
    // ray has several candidates to choose from.
    for (int i = 0; i < 6; ++i) StaticBox("Crate", {6.0f + 1.5f * static_cast<float>(i), 0});
    const std::uint32_t groundBit = 1u << Layer("Ground");
    struct Ray {
        Vector2 origin, direction;
        float distance;
        std::uint32_t mask;
    } rays[] = {
        {{0, -0.3f}, {0, -1}, 0.25f, groundBit},       // a ground probe that reaches
        {{0, 0}, {0, -1}, 0.25f, groundBit},           // one that stops short
        {{0, 0}, {1, 0}, 50, Physics2D::AllLayers},     // through the zone and every crate
        {{0, 0}, {1, 0}, 50, groundBit},                // all of them filtered
        {{0, 0}, {-1, 0}, 50, Physics2D::AllLayers},    // away from everything
        {{6, 0}, {1, 0}, 0.2f, Physics2D::AllLayers},   // from inside a crate
        {{-3, 0}, {0, 0}, 10, Physics2D::AllLayers},    // no direction
        {{2, 0}, {1, 0}, 1.6f, Physics2D::AllLayers},   // the zone alone
    };
    // Each ray runs with triggers on and off. The last one changes its answer: it ends at x = 3.6,
    // past the zone's face at 2.5 but short of the first crate at 5.5.
    for (bool triggers : {true, false}) {
        Physics2D::SetQueriesHitTriggers(triggers);
        for (const Ray& r : rays) {
            SCOPED_TRACE(testing::Message() << r.origin.x << "," << r.origin.y << " triggers " << triggers);
            // This only demands that the two functions agree; the fixed expectations after the
            // loop pin down real answers.
            EXPECT_EQ(Physics2D::RaycastAny(r.origin, r.direction, r.distance, r.mask),
                      static_cast<bool>(Physics2D::Raycast(r.origin, r.direction, r.distance, r.mask)));
        }
    }
    // The loop ends with triggers off, and the last expectation needs them on because only the
    // zone is in range.
    Physics2D::SetQueriesHitTriggers(true);
    // The ground's top is at y = -0.5. From -0.3 the probe gets to -0.55 and touches it; from 0 it
    // gets only to -0.25.
    EXPECT_TRUE(Physics2D::RaycastAny({0, -0.3f}, {0, -1}, 0.25f, groundBit));
    EXPECT_FALSE(Physics2D::RaycastAny({0, 0}, {0, -1}, 0.25f, groundBit));
    EXPECT_TRUE(Physics2D::RaycastAny({2, 0}, {1, 0}, 1.6f));
}
