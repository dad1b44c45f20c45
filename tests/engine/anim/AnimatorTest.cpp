/*
 * Drives an Animator through a small two-layer controller and checks the rotations, offsets and
 * states it leaves on plain scene objects. The fixture registers the controller under a name
 * before the animator asks for it, and the child objects carry the names used by the clips'
 * tracks. Tests change parameters or states, advance frames with Step and read a bone back as
 * degrees about z. The last test needs no scene: it feeds bad controller data to the parser and
 * looks for the reason in the exception text.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeTest.h"

using Engine::Json;
using Engine::Anim::Animator;
using Engine::Anim::ControllerDef;

namespace {

// For a turn about z alone, q.z is the sine and q.w the cosine of half the angle, so twice their
// atan2 is the angle. The remainder folds it into -180 to 180: a quaternion and its negative,
// which mean the same turn, then read alike.
float AngleZ(const Engine::Transform& t) {
    const Engine::Quaternion q = t.LocalRotation();
    return std::remainder(2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f, 360.0f);
}

// Each layer drives a bone of its own, Upper the Arm and Legs the Leg, so one can be checked
// without the other. Kick's only key holds 40 degrees and lifts y by 0.5. The Legs rules end with
// Stand, which has no condition and so catches whatever Walk does not take.
const char* kController = R"({
  "bools": {"Walking": false},
  "floats": {"Speed": 1},
  "clips": {
    "Rest": {"length": 1, "tracks": {"Arm": [[0, 0]]}},
    "Swing": {"length": 1, "tracks": {"Arm": [[0, 0], [1, 90]]}},
    "Kick": {"length": 0.5, "loop": false, "tracks": {"Arm": [[0, 40, 0, 0.5]]}},
    "KickHigh": {"base": "Kick", "add": {"Arm": [10]}},
    "Walk": {"length": 1, "tracks": {"Leg": [[0, 0], [1, 60]]}},
    "Stand": {"length": 1, "tracks": {"Leg": [[0, 0]]}}
  },
  "layers": [
    {"name": "Upper", "default": "Rest",
     "states": {"Rest": {}, "Swing": {"speedParam": "Speed"}, "Kick": {"exit": "Rest", "exitFade": 0},
                "KickHigh": {}}},
    {"name": "Legs", "default": "Stand", "ruleFade": 0,
     "states": {"Stand": {}, "Walk": {}},
     "rules": [{"state": "Walk", "if": {"Walking": true}}, {"state": "Stand"}]}
  ]
})";

class AnimatorTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ControllerDef::Register("Test", Json::parse(kController));
        body = Engine::CreateObject("Body");
        arm = Engine::CreateObject("Arm", &body->GetTransform());
        leg = Engine::CreateObject("Leg", &body->GetTransform());
        // A rest height other than 0 tells an offset that is added (1 + 0.5 = 1.5) from one that
        // replaces the position (0.5).
        arm->GetTransform().SetLocalPosition({0, 1, 0});
        animator = body->AddComponent<Animator>();
        animator->SetController("Test");
    }
    Engine::GameObject* body = nullptr;
    Engine::GameObject* arm = nullptr;
    Engine::GameObject* leg = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldStateOverItsFixedTime) {
    ASSERT_TRUE(animator->Bound());
    animator->CrossFade("Swing", 0);
    Step(30, 1.0f / 60);  // half a second into the swing: 45 degrees
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 45, 1.0f);
    // The tolerance takes in 23 to 28 degrees: a Swing that plays on to 0.6 s stands at 54 and
    // gives 27 at half weight.
    animator->CrossFade("Rest", 0.2f);
    Step(6, 1.0f / 60);  // half way through the fade from ~51 to 0
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 25.5f, 2.5f);
    // That makes 18 frames or 0.3 s since the fade began, longer than its 0.2 s, so nothing of
    // Swing may be left.
    Step(12, 1.0f / 60);
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 0, 0.01f);
    EXPECT_EQ(animator->CurrentState(0), "Rest");
}

TEST_F(AnimatorTest, NegativeSpeedParameterPlaysBackwards) {
    animator->SetFloat("Speed", -1);
    animator->CrossFade("Swing", 0);
    Step(15, 1.0f / 60);  // a quarter second backwards from 0: 0.75 of the loop
    // 0.75 of the way from 0 to 90 degrees is 67.5; a time held at 0 instead of wrapping would
    // read 0.
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 67.5f, 1.5f);
}

TEST_F(AnimatorTest, OneShotMovesOnToItsExitAndOffsetsAddToTheRestPosition) {
    animator->CrossFade("Kick", 0);
    Step(1, 0.1f);
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 40, 0.01f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1.5f, 1e-4f);
    // Six steps reach 0.6 s, past Kick's 0.5 s. It does not loop and its exit fade is 0, so Rest
    // has full charge and the lift must be gone.
    Step(5, 0.1f);
    EXPECT_EQ(animator->CurrentState(0), "Rest");
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1.0f, 1e-4f);
    // A derived clip adds its constant to every key.
    animator->CrossFade("KickHigh", 0);
    Step(1, 0.1f);
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 50, 0.01f);
}

TEST_F(AnimatorTest, RulesFollowBoolsAndLayerWeightZeroLeavesTheBoneAtRest) {
    animator->SetBool("Walking", true);
    // About 0.52 s into Walk the leg stands near 31 degrees, well clear of the limit below.
    Step(31, 1.0f / 60);
    EXPECT_EQ(animator->CurrentState(1), "Walk");
    EXPECT_GT(AngleZ(leg->GetTransform()), 20);
    animator->SetLayerWeight(1, 0);
    Step(1);
    EXPECT_NEAR(AngleZ(leg->GetTransform()), 0, 0.01f);
    animator->SetLayerWeight(1, 1);
    animator->SetBool("Walking", false);
    Step(1);
    EXPECT_EQ(animator->CurrentState(1), "Stand");
    // Unknown states change nothing.
    EXPECT_FALSE(animator->CrossFade("Nope", 0.1f));
    // Walk belongs to the Legs layer, so asking layer 0 for it is refused and Upper keeps its
    // state.
    EXPECT_FALSE(animator->CrossFade("Walk", 0.1f, 0));
    EXPECT_EQ(animator->CurrentState(0), "Rest");
}

TEST_F(AnimatorTest, RebindRestoresDefaultsAndRestPose) {
    animator->SetBool("Walking", true);
    animator->CrossFade("Swing", 0);
    Step(20);
    // No Step follows, so the parameter, the state and the bone itself must be back when Rebind
    // returns.
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool("Walking"));
    EXPECT_EQ(animator->CurrentState(0), "Rest");
    EXPECT_NEAR(AngleZ(arm->GetTransform()), 0, 0.01f);
}

// A two-bone arm hanging down from a shoulder reaches points in front, in
// either facing, with the elbow bent downwards.
TEST_F(AnimatorTest, TwoBoneIKReachesTheTargetInBothFacings) {
    for (bool mirrored : {false, true}) {
        auto* root = Engine::CreateObject(mirrored ? "MirroredRoot" : "Root");
        // Away from the origin, a mix-up of world and local coordinates shows up as a miss.
        root->GetTransform().SetPosition({3, 0, 0});
        if (mirrored) root->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
        auto* torso = Engine::CreateObject("Torso", &root->GetTransform());
        auto* upper = Engine::CreateObject("Upper", &torso->GetTransform());
        // The shoulder is at height 1 and both bones are 0.5 long, so the arm reaches 1 unit.
        upper->GetTransform().SetLocalPosition({0, 1, 0});
        auto* lower = Engine::CreateObject("Lower", &upper->GetTransform());
        lower->GetTransform().SetLocalPosition({0, -0.5f, 0});
        auto* hand = Engine::CreateObject("Hand", &lower->GetTransform());
        hand->GetTransform().SetLocalPosition({0, -0.5f, 0});
        auto* target = Engine::CreateObject("Target", &root->GetTransform());
        auto* a = root->AddComponent<Animator>();
        a->SetController("Test");
        a->AddIKChain({&upper->GetTransform(), &lower->GetTransform(), &hand->GetTransform(), &target->GetTransform()});
        // These lie about 0.63, 0.36 and 0.86 from the shoulder, all within reach, so the hand
        // must land on them exactly.
        for (Engine::Vector3 local : {Engine::Vector3{0.6f, 0.8f, 0}, Engine::Vector3{0.3f, 1.2f, 0},
                                      Engine::Vector3{0.7f, 0.5f, 0}}) {
            target->GetTransform().SetLocalPosition(local);
            Step(1);
            const Engine::Vector3 got = hand->GetTransform().Position();
            const Engine::Vector3 want = target->GetTransform().Position();
            EXPECT_NEAR(got.x, want.x, 1e-3f) << mirrored;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << mirrored;
            EXPECT_LT(lower->GetTransform().Position().y, 1.0f + 1e-3f) << "elbow below the shoulder";
        }
        // Out of reach: the arm points straight at it.
        target->GetTransform().SetLocalPosition({5, 1, 0});
        Step(1);
        // Measured in the root's own space, both facings give the same numbers: an arm of length 1
        // aimed level from (0, 1) ends at (1, 1).
        const Engine::Vector3 hand3 = root->GetTransform().InverseTransformPoint(hand->GetTransform().Position());
        EXPECT_NEAR(hand3.x, 1.0f, 1e-2f);
        EXPECT_NEAR(hand3.y, 1.0f, 1e-2f);
    }
}

TEST(AnimationDataTest, MalformedControllersAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"layers": []})", "clips are missing"},
        {R"({"clips": {"A": {"length": 0}}, "layers": [{"states": {"A": {}}}]})", "length must be above 0"},
        {R"({"clips": {"A": {"tracks": {"B": [[1], [0.5]]}}}, "layers": [{"states": {"A": {}}}]})", "must not go back"},
        {R"({"clips": {"A": {}}, "layers": [{"states": {"S": {"clip": "X"}}}]})", "unknown clip X"},
        {R"({"clips": {"A": {}}, "layers": [{"states": {"A": {"exit": "Z"}}}]})", "unknown exit Z"},
        {R"({"clips": {"A": {"base": "Q"}}, "layers": [{"states": {"A": {}}}]})", "unknown or derived base"},
        {R"({"clips": {"A": {"tracks": {"B": [["x"]]}}}, "layers": [{"states": {"A": {}}}]})", "a number is expected"},
    };
    for (const Case& c : cases) {
        try {
            ControllerDef::Parse(Json::parse(c.json));
            // Reached only when the parser accepts the bad data without throwing.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
