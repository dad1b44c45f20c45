#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace Engine;

class LayerTest : public PhysicsTest {
protected:
    // A crate dropped from a little height onto a ground slab; true when it rests on it.
    Rigidbody2D* Drop(const char* layer, Vector2 at = {0, 1}) {
        auto* crate = DynamicBox("Crate", at);
        crate->GetGameObject().SetLayer(Layer(layer));
        return crate;
    }
    BoxCollider2D* Ground(Vector2 at = {0, 0}) {
        auto* g = StaticBox("Ground", at, {10, 1});
        g->GetGameObject().SetLayer(Layer("Ground"));
        return g;
    }
    static bool Resting(const Rigidbody2D* crate) { return Pos(crate).y > 0.9f; }
};

TEST_F(LayerTest, TheCollisionMatrixIsSymmetricAndDecidesWhoTouches) {
    Ground();
    auto* player = Drop("Player", {-2, 1.5f});
    auto* enemy = Drop("Enemy", {2, 1.5f});
    Physics2D::IgnoreLayerCollision(Layer("Ground"), Layer("Enemy"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("Enemy"), Layer("Ground")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer("Player"), Layer("Ground")));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("Enemy")) & (1u << Layer("Ground")), 0u);
    Steps(60);
    EXPECT_TRUE(Resting(player));
    EXPECT_LT(Pos(enemy).y, -3);  // fell through
    // Queries do not use the matrix: the ground is still found by a ray.
    EXPECT_TRUE(Physics2D::Raycast({2, 5}, {0, -1}, 10, 1u << Layer("Ground")));
}

TEST_F(LayerTest, ChangingAnObjectsLayerAtRunTimeRefiltersItsContacts) {
    Ground();
    auto* crate = Drop("Player");
    Physics2D::IgnoreLayerCollision(Layer("Ground"), Layer("Ghost"));
    Steps(30);
    ASSERT_TRUE(Resting(crate));
    crate->GetGameObject().SetLayer(Layer("Ghost"));
    Steps(60);
    EXPECT_LT(Pos(crate).y, -3);

    // And back: a ghost falling onto a lower ground is caught once it is solid again.
    Ground({0, -30});
    crate->GetGameObject().SetLayer(Layer("Player"));
    Steps(150);
    EXPECT_NEAR(Pos(crate).y, -29, 0.1f);
}

TEST_F(LayerTest, ChangingTheMatrixEndsTouchingPairsWithAnExit) {
    auto* zone = StaticBox("Zone", {0, 0}, {2, 2}, true);
    zone->GetGameObject().SetLayer(Layer("Shop"));
    auto* log = zone->GetGameObject().AddComponent<ContactRecorder>();
    auto* visitor = DynamicBox("Visitor", {0, 0});
    visitor->SetGravityScale(0);
    visitor->GetGameObject().SetLayer(Layer("Player"));
    Steps(1);
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    Physics2D::IgnoreLayerCollision(Layer("Shop"), Layer("Player"));
    Steps(1);
    EXPECT_EQ(log->Count("TriggerExit"), 1);
    Physics2D::IgnoreLayerCollision(Layer("Shop"), Layer("Player"), false);
    Steps(3);
    EXPECT_EQ(log->Count("TriggerEnter"), 2);
}

TEST_F(LayerTest, APairOfCollidersCanIgnoreEachOtherThroughTheSameFilter) {
    auto* ground = Ground();
    auto* crate = Drop("Player");
    auto* crateCollider = crate->GetGameObject().GetComponent<BoxCollider2D>();
    Physics2D::IgnoreCollision(crateCollider, ground);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ground, crateCollider));
    auto* other = Drop("Player", {3, 1});  // the same ground still holds other crates
    Steps(60);
    EXPECT_LT(Pos(crate).y, -3);
    EXPECT_TRUE(Resting(other));

    // Allowed again: a crate caught by a second slab after ignoring it no more.
    auto* lower = Ground({0, -20});
    Physics2D::IgnoreCollision(crateCollider, lower);
    Steps(120);
    EXPECT_LT(Pos(crate).y, -21);
    Physics2D::IgnoreCollision(crateCollider, lower, false);
    crate->Teleport({0, -18, 0});
    Steps(60);
    EXPECT_NEAR(Pos(crate).y, -19, 0.1f);

    // Destroying a collider forgets its pairs.
    Destroy(&lower->GetGameObject());
    Step(1, 0.001f);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(crateCollider, ground));
}

TEST_F(LayerTest, BadLayerNumbersAreRefused) {
    Physics2D::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(Logged("layer out of range"));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 40));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}
