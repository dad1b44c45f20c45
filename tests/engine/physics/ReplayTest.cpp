#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestSupport.h"

using namespace Engine;

namespace {

class ReplayTest : public PhysicsTest {
protected:
    // A pile of boxes falling on a floor and on one another, stepped for
    // three seconds: where each box ends, to the last bit.
    std::vector<Vector2> Pile() {
        std::vector<Rigidbody2D*> boxes;
        StaticBox("Floor", {0, -1}, {40, 1});
        for (int i = 0; i < 14; ++i)
            boxes.push_back(DynamicBox("Box", {static_cast<float>(i % 5) * 0.8f - 1.6f + 0.07f * i, 0.6f + 1.1f * i}));
        Steps(150);
        std::vector<Vector2> at;
        for (auto* b : boxes) at.push_back(Pos(b));
        return at;
    }
    void ClearScene() {
        Runtime::Get().Reset();
        Step(1);
    }
};

TEST_F(ReplayTest, TheSameSceneAfterAnotherPlaysTheSame) {
    const std::vector<Vector2> first = Pile();
    ClearScene();
    // Something else in between, made and removed in its own order.
    std::vector<GameObject*> others;
    for (int i = 0; i < 60; ++i) others.push_back(&DynamicBox("Other", {static_cast<float>(i), 5})->GetGameObject());
    Steps(5);
    for (int i = 0; i < 60; i += 3) Destroy(others[static_cast<std::size_t>(i)]);
    Steps(5);
    ClearScene();
    const std::vector<Vector2> second = Pile();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].x, first[i].x) << "box " << i;
        EXPECT_EQ(second[i].y, first[i].y) << "box " << i;
    }
}

}  // namespace
