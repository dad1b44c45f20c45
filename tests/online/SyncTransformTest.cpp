/*
 * Feeds positions and rotations to a SyncTransform by hand and checks how the object then moves.
 * Copy builds an object on the guest that the host owns, Receive passes values directly to
 * OnStreamRead, and Step runs the frames in which the object glides towards its target. The last
 * two tests play the host instead: one limits how far a partner's update may shift the target, the
 * other shows that an owner's object does not follow received values.
 */
#include <limits>

#include "engine/net/NetworkView.h"
#include "engine/net/NetworkStream.h"
#include "online/OnlineTestSupport.h"
#include "online/SyncTransform.h"

namespace OnlineTest {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvex::SyncTransform;

class SyncTransformTest : public RoomTest {
protected:
    // A copy of the host's unit on the guest's device (view of actor 1).
    SyncTransform* Copy(bool syncRotation = true) {
        FakeOnlineRoom(2);
        Engine::GameObject* o = Engine::CreateObject("Soldier");
        o->AddComponent<Engine::NetworkView>()->SetViewId(1001);
        auto* sync = o->AddComponent<SyncTransform>();
        sync->SetSyncRotation(syncRotation);
        return sync;
    }
    // Values go position first, then rotation; the rotation is left out when the component does
    // not sync it.
    static void Receive(SyncTransform& sync, Engine::ValueList values) {
        Engine::NetworkStreamReader reader(values);
        sync.OnStreamRead(reader);
    }
};

// The step is the distance at arrival divided by the send rate: 5 units at 10 sends a second gives
// 0.5 a frame. Frame 0 ends at 0.5 and frame 9 at 5, and the eleventh frame checks that the object
// stops there.
TEST_F(SyncTransformTest, CopiesGlideAFixedStepPerFrame) {
    Engine::Network::SetSendRate(10);
    SyncTransform* sync = Copy();
    Receive(*sync, {Vector3{5, 0, 0}, Quaternion::Identity()});
    EXPECT_FLOAT_EQ(sync->PositionLagCompensation(), 5);
    std::vector<float> xs;
    for (int i = 0; i < 11; ++i) {
        Step(1, i % 2 ? 0.1f : 0.01f);  // the step ignores the frame time
        xs.push_back(sync->GetTransform().Position().x);
    }
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(xs[i], 0.5f * (i + 1), 1e-4f) << i;
    EXPECT_FLOAT_EQ(xs[10], 5);  // never past the target
}

TEST_F(SyncTransformTest, RotationFollowsTooUnlessSwitchedOff) {
    SyncTransform* sync = Copy();
    const Quaternion turned = Quaternion::Euler(0, 180, 0);
    Receive(*sync, {Vector3{}, turned});
    EXPECT_NEAR(sync->RotationLagCompensation(), 180, 1e-3f);
    Step(10);
    EXPECT_NEAR(Quaternion::Angle(sync->GetTransform().Rotation(), turned), 0, 1e-2f);

    // With rotation off, writer and reader must agree on the shorter message: one value is written
    // and one is read. The object moves to x = 1 and keeps the rotation it was created with.
    SyncTransform* flat = Copy(false);
    Engine::NetworkStreamWriter writer;
    flat->OnStreamWrite(writer);
    EXPECT_EQ(writer.Values().size(), 1u);  // the position alone
    Receive(*flat, {Vector3{1, 0, 0}});
    Step(20);
    EXPECT_EQ(flat->GetTransform().Rotation(), Quaternion::Identity());
    EXPECT_FLOAT_EQ(flat->GetTransform().Position().x, 1);
}

TEST_F(SyncTransformTest, ATeleportJumpsAndStaysUntilTheNextUpdate) {
    SyncTransform* sync = Copy();
    Receive(*sync, {Vector3{5, 0, 0}, Quaternion::Identity()});
    Step();
    // The object is still gliding towards x = 5 here. The teleport must replace that target and
    // clear the remaining distance, or the next five frames would pull the object back.
    sync->TeleportInternal(Vector3{-20, 3, 0});
    EXPECT_EQ(sync->GetTransform().Position(), (Vector3{-20, 3, 0}));
    EXPECT_EQ(sync->PositionLagCompensation(), 0);
    Step(5);
    EXPECT_EQ(sync->GetTransform().Position(), (Vector3{-20, 3, 0}));
}

TEST_F(SyncTransformTest, ABrokenPoseIsIgnored) {
    SyncTransform* sync = Copy();
    Receive(*sync, {Vector3{5, 0, 0}, Quaternion::Identity()});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Receive(*sync, {Vector3{nan, 0, 0}, Quaternion::Identity()});
    // One bad component rejects the whole pose, by stream or by teleport. The target and the
    // distance of 5 from the first update survive, so the glide ends where it would have without
    // the bad values.
    sync->TeleportInternal(Vector3{0, std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(sync->SynchronizedPosition(), (Vector3{5, 0, 0}));
    EXPECT_FLOAT_EQ(sync->PositionLagCompensation(), 5);
    Step(10);
    EXPECT_EQ(sync->GetTransform().Position(), (Vector3{5, 0, 0}));
}

// On the host a partner's soldier keeps a soldier's pace: a forged jump
// across the field is taken only as far as a run reaches, a teleport the
// owner announces is taken whole, and a fast but possible run is kept.
TEST_F(SyncTransformTest, TheHostHoldsAPartnersSoldierToASoldiersPace) {
    // The allowance grows with the time since the previous update, so a 0.1 s frame runs before
    // each later Receive.
    Engine::Network::SetSendRate(10);
    FakeOnlineRoom(1);
    Engine::GameObject* o = Engine::CreateObject("Partner");
    auto* view = o->AddComponent<Engine::NetworkView>();
    view->SetViewId(2001);  // actor 2's
    auto* sync = o->AddComponent<SyncTransform>();
    ASSERT_FALSE(view->IsMine());
    Receive(*sync, {Vector3{0, 0, 0}, Quaternion::Identity()});
    Step(1, 0.1f);
    Receive(*sync, {Vector3{3, 0, 0}, Quaternion::Identity()});  // 30 units a second: a sprint
    EXPECT_EQ(sync->SynchronizedPosition(), (Vector3{3, 0, 0}));
    Step(1, 0.1f);
    Receive(*sync, {Vector3{200, 0, 0}, Quaternion::Identity()});  // across the field in a tenth
    // Reach is counted from the last accepted target, x = 3, so the forged 200 becomes 3 + reach
    // instead of being dropped.
    const float reach = static_cast<float>(SyncTransform::MaxPace * 0.1) + SyncTransform::PaceSlack;
    EXPECT_NEAR(sync->SynchronizedPosition().x, 3 + reach, 1e-3f);
    // A teleport also moves the point from which pace is measured. From -50 the next update is 1
    // unit away and is taken whole; from the old target it would be more than 52 units beyond
    // reach and be cut short.
    sync->TeleportInternal(Vector3{-50, 0, 0});
    Step(1, 0.1f);
    Receive(*sync, {Vector3{-49, 0, 0}, Quaternion::Identity()});
    EXPECT_EQ(sync->SynchronizedPosition(), (Vector3{-49, 0, 0}));
}

TEST_F(SyncTransformTest, TheOwnerNeverMovesItsObject) {
    // View 1001 is the one Copy uses, but here the local actor is 1, so the view is this device's
    // own. The received (9, 9, 0) must not pull the object from (2, 2, 0), even over 20 frames.
    FakeOnlineRoom(1);  // the host owns actor 1's views
    Engine::GameObject* o = Engine::CreateObject("Soldier");
    o->AddComponent<Engine::NetworkView>()->SetViewId(1001);
    auto* sync = o->AddComponent<SyncTransform>();
    o->GetTransform().SetPosition({2, 2, 0});
    Receive(*sync, {Vector3{9, 9, 0}, Quaternion::Identity()});
    Step(20);
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{2, 2, 0}));
}

} // namespace
} // namespace OnlineTest
