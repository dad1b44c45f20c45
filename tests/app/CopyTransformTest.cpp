/*
 * Exercises two small helpers against a running frame loop, where their effects appear only after
 * Step: a component that copies another object's transform, and a function that empties a parent.
 */
#include "app/CopyTransform.h"
#include "app/Utils.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;

class SmallUtilitiesTest : public TestSupport::RuntimeTest {};

TEST_F(SmallUtilitiesTest, CopyTransformFollowsPositionAndRotationButNotScale) {
    auto* target = Engine::CreateObject("target");
    auto* follower = Engine::CreateObject("follower");
    auto* copy = follower->AddComponent<Utility::CopyTransform>();
    copy->Target = target;
    target->GetTransform().SetPosition({3, 4, 0});
    target->GetTransform().SetEulerAngles({0, 180, 0});
    target->GetTransform().SetLocalScale({2, 2, 2});
    // The follower is still at its own place until a frame runs.
    Step();
    EXPECT_EQ(follower->GetTransform().Position(), (Engine::Vector3{3, 4, 0}));
    EXPECT_TRUE(follower->GetTransform().Rotation().FacesLeft());
    // The target was scaled to 2, so a scale of 1 shows that it is not copied.
    EXPECT_EQ(follower->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    Engine::Destroy(target);
    Step(2);  // a gone target is simply not followed
    EXPECT_EQ(follower->GetTransform().Position(), (Engine::Vector3{3, 4, 0}));
}

TEST_F(SmallUtilitiesTest, RemoveAllChildrenDestroysAtFrameEnd) {
    auto* box = Engine::CreateObject("box");
    Engine::CreateObject("a", &box->GetTransform());
    Engine::CreateObject("b", &box->GetTransform());
    Utils::RemoveAllChildren(box->GetTransform());
    // Both children still count here because destruction waits for the frame to end, so code
    // running in the same frame still sees them.
    EXPECT_EQ(box->GetTransform().ChildCount(), 2u);
    Step();
    EXPECT_EQ(box->GetTransform().ChildCount(), 0u);
}
