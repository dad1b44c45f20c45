// Points far from the origin: queries from there find nothing instead of
// handing the physics library rays and boxes it cannot walk, and bodies
// placed or pushed there stop at the world's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsTestSupport.h"

using namespace Engine;

class WorldEdgeTest : public PhysicsTest {};

namespace {
const std::vector<float> kFar = {1e9f, 1e30f, 3e38f, -3e38f, std::numeric_limits<float>::max()};
}

TEST_F(WorldEdgeTest, QueriesFromFarPointsFindNothing) {
    // Something at the world's edge on each side, so a query that wrapped
    // or clipped to the edge would find it.
    for (float x : {-Physics2D::WorldExtent, Physics2D::WorldExtent}) StaticBox("Edge", {x, 0}, {4, 4});
    StaticBox("Here", {0, 0});
    Physics2D::SyncTransforms();
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> found;
    for (float far : kFar) {
        SCOPED_TRACE(far);
        for (Vector2 p : {Vector2{far, 0}, Vector2{0, far}, Vector2{far, far}}) {
            EXPECT_FALSE(Physics2D::Raycast(p, {0, -1}, 1.6f));
            EXPECT_FALSE(Physics2D::RaycastAny(p, {0, -1}, 1.6f));
            EXPECT_EQ(Physics2D::RaycastAll(p, {-1, 0}, 10000, Physics2D::AllLayers, hits), 0u);
            EXPECT_EQ(Physics2D::OverlapCircleAll(p, 3, Physics2D::AllLayers, found), 0u);
            EXPECT_EQ(Physics2D::OverlapBoxAll(p, {2, 2}, 0, Physics2D::AllLayers, found), 0u);
            EXPECT_EQ(Physics2D::OverlapPointAll(p, Physics2D::AllLayers, found), 0u);
        }
        // Probes larger than the world and rays with a far direction.
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, far, Physics2D::AllLayers, found), 0u);
        EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {far, far}, 0, Physics2D::AllLayers, found), 0u);
        EXPECT_TRUE(Physics2D::Raycast({0, 3}, {0, -std::fabs(far)}, 10));
    }
    // Inside the world, a ray too short to leave its start at the edge
    // has no direction there: refused, not walked.
    EXPECT_FALSE(Physics2D::RaycastAny({Physics2D::WorldExtent, 50}, {0, -1}, 1e-4f));
    EXPECT_TRUE(Physics2D::RaycastAny({0, 3}, {0, -1}, 10));
}

TEST_F(WorldEdgeTest, BodiesPlacedOrPushedFarStopAtTheEdge) {
    for (float far : kFar) {
        SCOPED_TRACE(far);
        // Placed there by code: the body stands on the edge, and falling
        // from there takes it no further out.
        Rigidbody2D* placed = DynamicBox("Placed", {0, 0});
        placed->GetGameObject().GetTransform().SetPosition({far, far, 0});
        Steps(3);
        EXPECT_TRUE(Physics2D::InWorld(placed->Position())) << placed->Position().x << "," << placed->Position().y;
        EXPECT_TRUE(Physics2D::InWorld(Pos(placed)));
        // Pushed out from near the edge at speed.
        const float side = far > 0 ? 1.0f : -1.0f;
        Rigidbody2D* pushed = DynamicBox("Pushed", {side * (Physics2D::WorldExtent - 1), 0});
        Steps(1);
        pushed->SetVelocity({side * 1000, 0});
        Steps(5);
        EXPECT_TRUE(Physics2D::InWorld(pushed->Position()));
        EXPECT_NEAR(pushed->Position().x, side * Physics2D::WorldExtent, 1);
        // Queries still work from where they stand.
        EXPECT_FALSE(Physics2D::RaycastAny(Pos(placed), {0, -1}, 1.6f, 1u << Layer("Ground")));
        Destroy(&placed->GetGameObject());
        Destroy(&pushed->GetGameObject());
        Steps(1);
    }
}
