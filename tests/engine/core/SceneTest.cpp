/*
 * Checks scene loading, templates and transforms against a live runtime. SceneTest registers two
 * JSON scenes before each test. Their Probe components write tagged lines to a shared journal, so
 * CountOf shows which callbacks ran, and reading it between steps shows when. A queued scene
 * change takes effect only once Step runs a frame, whereas LoadSceneNow acts inside the call. The
 * TransformTest cases use no fixture, so they clean the shared runtime themselves at start and
 * end.
 */
#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/RuntimeTest.h"

using namespace Engine;

class SceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The journal is reached without an instance and so outlives a test; lines left from an
        // earlier one would spoil the counts.
        Probe::Journal().clear();
        // A reference is a path that starts at a root object's name, as in "Pole/Flag". One such
        // form fills both kinds of field: m_Target receives a component of the object found,
        // m_Points the objects themselves. Pole also refers to itself, so its references can be
        // resolved only once the objects exist.
        SceneManager::Register("One", Json::parse(R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Probe", "fields": {"m_Tag": "keeper"}}]},
            {"name": "Pole", "position": [1, 2, 0], "children": [{"name": "Flag"}],
             "components": [{"type": "Probe", "fields": {"m_Tag": "one", "m_Count": 7,
                              "m_Target": {"$ref": "Pole/Flag"}, "m_Points": [{"$ref": "Keeper"}, {"$ref": "Pole"}]}}]}
        ]})"));
        SceneManager::Register("Two", Json::parse(R"({"objects": [
            {"name": "Other", "components": [{"type": "Probe", "fields": {"m_Tag": "two"}}]}
        ]})"));
    }
};

// The journal line "one:Awake" carries the tag from the scene data, so finding it once shows that
// the fields were filled before Awake ran. No Step is needed after LoadSceneNow.
TEST_F(SceneTest, SceneDataSetsFieldsAndReferencesBeforeAwake) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    auto* pole = Runtime::Get().FindObject("Pole");
    ASSERT_NE(pole, nullptr);
    auto* probe = pole->GetComponent<Probe>();
    EXPECT_EQ(probe->m_Count, 7);
    ASSERT_NE(probe->m_Target, nullptr);
    EXPECT_EQ(probe->m_Target->GetGameObject().Name(), "Flag");
    ASSERT_EQ(probe->m_Points.size(), 2u);
    EXPECT_EQ(probe->m_Points[0]->Name(), "Keeper");
    EXPECT_EQ(pole->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    EXPECT_EQ(CountOf("one:Awake"), 1);
}

TEST_F(SceneTest, UnloadNotificationPrecedesNextSceneWakeAndPersistentObjectsStay) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    auto* keeper = Runtime::Get().FindObject("Keeper");
    Runtime::Get().DontDestroyOnLoad(keeper);
    std::vector<std::string> order;
    // The listener notes how many of Two's probes are awake at the moment One is reported
    // unloaded. A zero there proves the order, which a check after the frame could not.
    auto id = SceneManager::SceneUnloaded().AddListener([&](const std::string& s) {
        order.push_back("unloaded:" + s);
        order.push_back("two-awake-yet:" + std::to_string(CountOf("two:Awake")));
    });
    ASSERT_TRUE(SceneManager::LoadScene("Two"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");  // switches at the end of the frame
    Step();
    // The listener holds a reference to the local order vector, so it must be gone before the test
    // returns.
    SceneManager::SceneUnloaded().RemoveListener(id);
    EXPECT_EQ(order, (std::vector<std::string>{"unloaded:One", "two-awake-yet:0"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_EQ(Runtime::Get().FindObject("Pole"), nullptr);
    // Comparing pointers shows that the very same object survived, not a new one of the same name.
    // The missing keeper:OnDestroy line confirms it.
    EXPECT_EQ(Runtime::Get().FindObject("Keeper"), keeper);
    EXPECT_EQ(CountOf("one:OnDestroy"), 1);
    EXPECT_EQ(CountOf("keeper:OnDestroy"), 0);
}

// The refusal comes from the call itself, with no frame run, and the log names the scene.
TEST_F(SceneTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    auto load = SceneManager::LoadSceneAsync("Two");
    // Activation is held back before the first frame; otherwise the load could finish during the
    // five steps.
    load->SetAllowSceneActivation(false);
    Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    load->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

// Inside a template a reference starts below the instance's own root: "Arm/Hand", not
// "Soldier/Arm/Hand". Each copy must therefore point at its own Hand, never at the other copy's.
TEST_F(SceneTest, TemplateInstancesAreIndependentDeepCopies) {
    Templates::Register("Soldier", Json::parse(R"({"name": "Soldier", "layer": 0,
        "components": [{"type": "Probe", "fields": {"m_Count": 3, "m_Target": {"$ref": "Arm/Hand"}}}],
        "children": [{"name": "Arm", "children": [{"name": "Hand"}]}]})"));
    auto* a = Templates::Instantiate("Soldier", {{5, 0, 0}, {}, nullptr, true});
    auto* b = Templates::Instantiate("Soldier");
    ASSERT_TRUE(a && b);
    // Changed after both copies exist, so b would show 9 instead of 3 if they shared component
    // data.
    a->GetComponent<Probe>()->m_Count = 9;
    EXPECT_EQ(b->GetComponent<Probe>()->m_Count, 3);
    EXPECT_EQ(a->GetComponent<Probe>()->m_Target, &a->Find("Arm/Hand")->GetTransform());
    EXPECT_EQ(b->GetComponent<Probe>()->m_Target, &b->Find("Arm/Hand")->GetTransform());
    EXPECT_EQ(a->GetTransform().Position().x, 5.0f);
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
}

TEST_F(SceneTest, InactiveInstanceWakesOnActivation) {
    Templates::Register("Box", Json::parse(R"({"name": "Box", "components": [{"type": "Probe", "fields": {"m_Tag": "box"}}]})"));
    Templates::Placement place;
    place.active = false;
    auto* box = Templates::Instantiate("Box", place);
    // The object exists but has not woken. SetActive then wakes it within the call, without a
    // frame.
    EXPECT_EQ(CountOf("box:Awake"), 0);
    box->SetActive(true);
    EXPECT_EQ(CountOf("box:Awake"), 1);
}

TEST(TransformTest, ParentingKeepsWorldPoseOrLocalPose) {
    TestSupport::RuntimeTest::Clean();
    auto& rt = Runtime::Get();
    auto* parent = rt.CreateObject("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 0, 90});
    auto* child = rt.CreateObject("child");
    child->GetTransform().SetPosition({10, 5, 0});
    // With true the world pose stays and the local one is worked out. The child is (0, 5) away
    // from the parent; undoing the parent's 90 degree turn makes that (5, 0), hence local x 5.
    child->GetTransform().SetParent(&parent->GetTransform(), true);
    const Vector3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 5, 1e-4);

    auto* other = rt.CreateObject("other");
    other->GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local pose stays and the world one follows: local (1, 0) turned by 90 degrees
    // is (0, 1), which lands at (10, 1).
    other->GetTransform().SetParent(&parent->GetTransform(), false);
    EXPECT_NEAR(other->GetTransform().Position().x, 10, 1e-4);
    EXPECT_NEAR(other->GetTransform().Position().y, 1, 1e-4);

    // A half turn about the vertical axis mirrors the side view.
    parent->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(parent->GetTransform().Rotation().FacesLeft());
    EXPECT_NEAR(other->GetTransform().Position().x, 9, 1e-4);
    TestSupport::RuntimeTest::Clean();
}

// World poses are kept between reads: every kind of change above a
// transform, read after its pose was read, must show in it.
TEST(TransformTest, WorldPoseFollowsEveryChangeAbove) {
    TestSupport::RuntimeTest::Clean();
    auto& rt = Runtime::Get();
    auto* root = rt.CreateObject("root");
    auto* mid = rt.CreateObject("mid", &root->GetTransform());
    auto* leaf = rt.CreateObject("leaf", &mid->GetTransform());
    mid->GetTransform().SetLocalPosition({1, 0, 0});
    leaf->GetTransform().SetLocalPosition({1, 0, 0});
    Transform& t = leaf->GetTransform();
    // Reading the position here also makes the pose a kept one, so the next change has something
    // stale to replace.
    auto expectAt = [&t](float x, float y, const char* after) {
        EXPECT_NEAR(t.Position().x, x, 1e-4) << after;
        EXPECT_NEAR(t.Position().y, y, 1e-4) << after;
    };
    expectAt(2, 0, "start");
    root->GetTransform().SetLocalPosition({0, 3, 0});
    expectAt(2, 3, "root moved");
    // The leaf is 2 along the root's x axis, which now points up: (0, 3 + 2).
    root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    expectAt(0, 5, "root turned");
    root->GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 0}));
    root->GetTransform().SetLocalScale({2, 2, 1});
    expectAt(4, 3, "root scaled");
    EXPECT_NEAR(t.LossyScale().x, 2, 1e-4);
    // Setting a world position under a root at (0, 3) with scale 2 gives mid the local position
    // (0, -1.5). The steps below depend on that value.
    mid->GetTransform().SetPosition({0, 0, 0});
    expectAt(2, 0, "mid placed in the world");
    mid->GetTransform().SetRotation(Quaternion::Euler({0, 0, 90}));
    expectAt(0, 2, "mid turned in the world");
    EXPECT_NEAR(t.EulerAngles().z, 90, 1e-3);

    auto* other = rt.CreateObject("other");
    other->GetTransform().SetLocalPosition({-10, 0, 0});
    // Mid keeps local (0, -1.5) and its quarter turn, so the leaf sits one unit above it: (-10,
    // -1.5 + 1).
    mid->GetTransform().SetParent(&other->GetTransform(), false);
    expectAt(-10, -0.5f, "mid moved under another parent, local pose kept");
    mid->GetTransform().SetParent(nullptr, false);
    expectAt(0, -0.5f, "mid detached");
    // Once detached, mid must no longer react to its former parent.
    other->GetTransform().SetLocalPosition({5, 5, 0});
    expectAt(0, -0.5f, "the old parent moved");
    TestSupport::RuntimeTest::Clean();
}
