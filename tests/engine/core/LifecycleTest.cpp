/*
 * Pins down when and in which order the runtime calls a component, from Awake through the frame
 * loops to OnDestroy. Each test builds objects, mostly with a Probe on them, advances frames with
 * Step, and then looks at counts or positions in the journal that all Probes share. Entries begin
 * with the Probe's tag, which keeps several objects apart. Counts cover everything since the last
 * clear, so some tests empty the journal again after their setup frames.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/RuntimeTest.h"

using Engine::Runtime;

class LifecycleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Probe::Journal().clear();
    }
    // On an active object AddComponent runs Awake and OnEnable before it returns, so these two are
    // still recorded under the default tag "p". The given tag shows up from the next callback on.
    Probe* Make(const std::string& tag, Engine::Transform* parent = nullptr) {
        auto* o = Runtime::Get().CreateObject(tag, parent);
        auto* p = o->AddComponent<Probe>();
        p->m_Tag = tag;
        return p;
    }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartUpdateLateInOrder) {
    auto* o = Runtime::Get().CreateObject("a");
    auto* p = o->AddComponent<Probe>();
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Step();
    Step();
    EXPECT_EQ(CountOf("p:Start"), 1);
    EXPECT_EQ(CountOf("p:Update"), 2);
    EXPECT_LT(IndexOf("p:Start"), IndexOf("p:Update"));
    EXPECT_LT(IndexOf("p:Update"), IndexOf("p:LateUpdate"));
    (void)p;
}

TEST_F(LifecycleTest, LateUpdateRunsAfterEveryUpdate) {
    Make("a");
    Make("b");
    Step();
    // a was made first, so its LateUpdate coming after b's Update shows that one loop finishes
    // over all components before the next begins.
    EXPECT_LT(IndexOf("b:Update"), IndexOf("a:LateUpdate"));
}

TEST_F(LifecycleTest, SetActiveCallsEnableAndDisableSynchronouslyInTheSubtree) {
    auto* parent = Make("parent");
    auto* child = Make("child", &parent->GetTransform());
    Step();
    Probe::Journal().clear();
    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(CountOf("parent:OnDisable"), 1);
    EXPECT_EQ(CountOf("child:OnDisable"), 1);
    EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
    // The child's own flag stays set while its parent is off. That is why switching the parent
    // back on enables the child without touching it.
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());
    Step();
    EXPECT_EQ(CountOf("child:Update"), 0);
    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(CountOf("child:OnEnable"), 1);
    // Setting the same state again calls nothing.
    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(CountOf("child:OnEnable"), 1);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    auto* o = Runtime::Get().CreateObject("idle");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    Step();
    EXPECT_TRUE(Probe::Journal().empty());
    o->SetActive(true);
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Step();
    EXPECT_EQ(CountOf("p:Start"), 1);
    (void)p;
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* p = Make("c");
    // Make has already enabled the component, so this gives one OnDisable although no frame has
    // run yet.
    p->SetEnabled(false);
    Step(2);
    EXPECT_EQ(CountOf("c:Start"), 0);
    EXPECT_EQ(CountOf("c:OnDisable"), 1);
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(CountOf("c:Start"), 1);
    EXPECT_EQ(CountOf("c:Update"), 1);
}

TEST_F(LifecycleTest, ComponentSwitchedOffBeforeItsStartStartsOnceWhenBackOn) {
    // A pooled object: made active, put away before the frame's starts, taken out much later.
    Probe* p = Make("pooled");
    p->GetGameObject().SetActive(false);
    Step(5);
    EXPECT_EQ(CountOf("pooled:Start"), 0);
    // On, off and on again between two frames: only one Start may come of it.
    p->GetGameObject().SetActive(true);
    p->GetGameObject().SetActive(false);
    p->GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(CountOf("pooled:Start"), 1);
    // Start and the first Update fall in the same frame, so three frames give three updates.
    EXPECT_EQ(CountOf("pooled:Update"), 3);
    p->GetGameObject().SetActive(false);
    p->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(CountOf("pooled:Start"), 1);
}

TEST_F(LifecycleTest, ComponentsMadeDuringAStartStartInTheOrderTheyWereMade) {
    // Freed objects leave their memory to the next ones, so the objects made
    // below lie at addresses in no particular order.
    for (int i = 0; i < 8; ++i) Runtime::Get().Destroy(&Make("old" + std::to_string(i))->GetGameObject());
    // Destroy only takes effect in a frame. Without this step the old objects would still hold
    // their memory when the new ones are made.
    Step();
    Probe::Journal().clear();
    Probe* maker = Make("maker");
    maker->onStart = [this] {
        for (int i = 0; i < 8; ++i) Make("n" + std::to_string(i));
    };
    // The first frame runs the maker's Start, which creates the eight objects; the second gives
    // any Start held over to the next frame a chance to run.
    Step();
    Step();
    std::vector<std::string> starts;
    // Keeps entries that begin with n and end in ":Start", which leaves out the maker's own. The
    // size test comes first because size() - 6 would wrap around on a shorter line.
    for (const std::string& line : Probe::Journal())
        if (line.size() > 6 && line.compare(line.size() - 6, 6, ":Start") == 0 && line[0] == 'n') starts.push_back(line);
    EXPECT_EQ(starts, (std::vector<std::string>{"n0:Start", "n1:Start", "n2:Start", "n3:Start", "n4:Start", "n5:Start",
                                                "n6:Start", "n7:Start"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    Make("f");
    // One frame of 0.1 s holds five fixed steps of 0.02 s, all run within that frame.
    Step(1, 0.1f);
    EXPECT_EQ(CountOf("f:FixedUpdate"), 5);
    // Frames go on at scale zero but game time stands still, so no fixed step falls due while the
    // unscaled delta stays positive.
    Engine::Time::SetTimeScale(0);
    Step(3, 0.1f);
    EXPECT_EQ(CountOf("f:FixedUpdate"), 5);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_GT(Engine::Time::UnscaledDeltaTime(), 0.0f);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndChildrenStillCountUntilFrameEnd) {
    auto* parent = Make("parent");
    auto* child = Make("child", &parent->GetTransform());
    Step();
    // The handle may be asked after the object is gone; the raw child pointer may not be used once
    // the frame below has run.
    Engine::Handle<Probe> childHandle(child);
    Runtime::Get().Destroy(&parent->GetGameObject());
    EXPECT_TRUE(childHandle);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(Runtime::Get().FindObjectsOfType<Probe>().size(), 2u);
    Step();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(CountOf("child:OnDestroy"), 1);
    EXPECT_LT(IndexOf("child:OnDisable"), IndexOf("child:OnDestroy"));
    EXPECT_EQ(Runtime::Get().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    auto* p = Make("late");
    Engine::Handle<Probe> h(p);
    Runtime::Get().Destroy(&p->GetGameObject(), 1.0f);
    Step(5, 0.1f);
    EXPECT_TRUE(h);
    // Game time goes from 0.5 s to about 1.1 s, clear of the 1.0 s limit whatever the float
    // rounding.
    Step(6, 0.1f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ExceptionStopsOnlyThatCallback) {
    auto* bad = Make("bad");
    auto* good = Make("good");
    // This throws in both frames, yet bad still gets both LateUpdates: a throwing callback does
    // not switch its component off.
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    Step(2);
    EXPECT_EQ(CountOf("good:Update"), 2);
    EXPECT_EQ(CountOf("good:LateUpdate"), 2);
    EXPECT_EQ(CountOf("bad:LateUpdate"), 2);
    EXPECT_TRUE(Logged("boom"));
    (void)good;
}

TEST_F(LifecycleTest, GetComponentsInChildrenFollowsChildOrderAndActiveState) {
    auto* root = Make("root");
    auto* a = Make("a", &root->GetTransform());
    auto* b = Make("b", &root->GetTransform());
    auto* a1 = Make("a1", &a->GetTransform());
    b->GetGameObject().SetActive(false);
    // The search includes the root itself and skips the inactive b, which leaves root, a and a1.
    // Passing true brings b back for four, and FindObjectsOfType skips inactive objects as well.
    auto active = root->GetGameObject().GetComponentsInChildren<Probe>();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[1], a);
    EXPECT_EQ(active[2], a1);
    EXPECT_EQ(root->GetGameObject().GetComponentsInChildren<Probe>(true).size(), 4u);
    EXPECT_EQ(Runtime::Get().FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_EQ(root->GetGameObject().Find("a/a1"), &a1->GetGameObject());
    EXPECT_EQ(root->GetGameObject().Find("a/missing"), nullptr);
}

TEST_F(LifecycleTest, PauseAndQuitNotificationsReachAwakeComponents) {
    struct PauseProbe : Probe {
        void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
        void OnApplicationQuit() override { Note("Quit"); }
    };
    auto* o = Runtime::Get().CreateObject("x");
    // Attach takes over a component that is already built. Its tag was not changed, so the entries
    // start with "p".
    o->Attach(std::make_unique<PauseProbe>());
    Runtime::Get().NotifyPause(true);
    Runtime::Get().NotifyPause(false);
    Runtime::Get().NotifyQuit();
    EXPECT_EQ(CountOf("p:Pause"), 1);
    EXPECT_EQ(CountOf("p:Resume"), 1);
    EXPECT_EQ(CountOf("p:Quit"), 1);
}

// The frame loops skip switched-off components by flags kept beside them:
// every way of switching a started component off and on again must reach
// those flags, also among many pooled neighbours (more than one word of them).
TEST_F(LifecycleTest, StartedComponentsUpdateExactlyWhileActiveAndEnabledWhicheverWayTheyAreSwitched) {
    // One way of switching a component on or off. holder is its usual parent and shelf an inactive
    // one; a way uses only what it needs.
    struct Way {
        const char* name;
        std::function<void(Probe&, Engine::GameObject& holder, Engine::GameObject& shelf, bool on)> set;
    };
    using Engine::GameObject;
    const std::vector<Way> ways = {
        {"own object", [](Probe& p, GameObject&, GameObject&, bool on) { p.GetGameObject().SetActive(on); }},
        {"enabled", [](Probe& p, GameObject&, GameObject&, bool on) { p.SetEnabled(on); }},
        {"parent", [](Probe&, GameObject& holder, GameObject&, bool on) { holder.SetActive(on); }},
        {"moved under an inactive parent",
         [](Probe& p, GameObject& holder, GameObject& shelf, bool on) {
             // The object's own active flag stays set here. The inactive shelf above it is what
             // stops the callbacks, so no SetActive call on the object takes part.
             p.GetTransform().SetParent(on ? &holder.GetTransform() : &shelf.GetTransform());
         }},
        {"back on inside a build",
         [](Probe& p, GameObject&, GameObject&, bool on) {
             Runtime::Get().BeginBuild();
             p.GetGameObject().SetActive(on);
             Runtime::Get().EndBuild();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The rounds reuse the tags n0 to n20, so an object left from the round before would add
        // to this round's counts.
        Runtime::Get().Reset();
        Probe::Journal().clear();
        auto* holder = Runtime::Get().CreateObject("holder");
        auto* shelf = Runtime::Get().CreateObject("shelf");
        shelf->SetActive(false);
        std::vector<Probe*> probes;
        for (int i = 0; i < 21; ++i) probes.push_back(Make("n" + std::to_string(i), &holder->GetTransform()));
        // Lets all 21 components start first, since the test is about switching components that
        // have already started.
        Step();
        // Everything but one in the middle goes off (pooled), then that one too, then it alone comes back.
        for (int i = 0; i < 21; ++i)
            if (i != 13) probes[i]->GetGameObject().SetActive(false);
        Probe& p = *probes[13];
        Probe::Journal().clear();
        way.set(p, *holder, *shelf, false);
        Step(2);
        EXPECT_EQ(CountOf("n13:Update"), 0);
        EXPECT_EQ(CountOf("n13:LateUpdate"), 0);
        EXPECT_EQ(CountOf("n13:FixedUpdate"), 0);
        way.set(p, *holder, *shelf, true);
        Probe::Journal().clear();
        Step(3);
        EXPECT_EQ(CountOf("n13:Update"), 3);
        EXPECT_EQ(CountOf("n13:LateUpdate"), 3);
        // How many fixed steps fit in three frames depends on the frame length, so only a lower
        // bound is asked for.
        EXPECT_GE(CountOf("n13:FixedUpdate"), 1);
        // The direct neighbours were switched off themselves and must stay off when n13 comes
        // back.
        EXPECT_EQ(CountOf("n12:Update"), 0);
        EXPECT_EQ(CountOf("n14:Update"), 0);
    }
}

// Within one frame's loop, a component switched on by an earlier one's
// Update runs in that loop, and one switched off is skipped, as before.
TEST_F(LifecycleTest, SwitchingLaterComponentsFromAnUpdateTakesEffectInTheSameLoop) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 20; ++i) probes.push_back(Make("m" + std::to_string(i)));
    // With its Start already done in this frame, m17 has nothing to catch up on when it is
    // switched on later.
    Step();
    probes[17]->SetEnabled(false);
    // m0 was made first and updates before the other two, so both changes happen while m9 and m17
    // are still ahead in the loop.
    probes[0]->onUpdate = [&] {
        probes[17]->SetEnabled(true);
        probes[9]->GetGameObject().SetActive(false);
    };
    Probe::Journal().clear();
    Step();
    EXPECT_EQ(CountOf("m17:Update"), 1);
    EXPECT_EQ(CountOf("m9:Update"), 0);
    EXPECT_EQ(CountOf("m19:Update"), 1);
}
