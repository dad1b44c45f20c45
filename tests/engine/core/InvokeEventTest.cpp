/*
 * Tests indirect calls: methods found by name on a component, at once or after a delay, and
 * listeners held by an Event. The fixture gives each test one Probe on a new object; Step moves
 * time on, and the outcome is read from the Probe's journal or its sum.
 */
#include "Probe.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeTest.h"

using namespace Engine;

class InvokeTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The journal is static and outlives a test, so it is emptied before the new Probe adds
        // its first entries.
        Probe::Journal().clear();
        probe = Runtime::Get().CreateObject("o")->AddComponent<Probe>();
    }
    Probe* probe = nullptr;
};

TEST_F(InvokeTest, DelayedCallByNameRunsOnceAfterTheDelay) {
    probe->Invoke("Ping", 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    // Four steps reach 0.4 s and two more reach 0.6 s, so the result does not depend on five float
    // steps adding up to exactly 0.5.
    Step(4, 0.1f);
    EXPECT_EQ(CountOf("p:Ping"), 0);
    Step(2, 0.1f);
    EXPECT_EQ(CountOf("p:Ping"), 1);
    Step(10, 0.1f);
    EXPECT_EQ(CountOf("p:Ping"), 1);
    EXPECT_FALSE(probe->IsInvoking("Ping"));
}

TEST_F(InvokeTest, RepeatingAndCancelled) {
    probe->InvokeRepeating("Ping", 0.1f, 0.2f);
    Step(10, 0.1f);  // at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(CountOf("p:Ping"), 5);
    probe->CancelInvoke("Ping");
    Step(10, 0.1f);
    EXPECT_EQ(CountOf("p:Ping"), 5);
}

TEST_F(InvokeTest, DestroyedTargetDropsItsCalls) {
    probe->Invoke("Ping", 0.3f);
    Runtime::Get().Destroy(&probe->GetGameObject());
    Step(5, 0.1f);
    EXPECT_EQ(CountOf("p:Ping"), 0);
}

TEST_F(InvokeTest, UnknownMethodIsLoggedNotScheduled) {
    probe->Invoke("Nope", 0.1f);
    EXPECT_FALSE(probe->IsInvoking("Nope"));
    EXPECT_TRUE(Logged("Nope"));
}

TEST_F(InvokeTest, CallMethodChecksArgumentTypes) {
    EXPECT_TRUE(probe->CallMethod("Add", {std::int32_t{2}, 0.5f}));
    EXPECT_FLOAT_EQ(probe->sum, 2.5f);
    // A float is not converted for the int parameter, and a missing argument is refused too. Add
    // does not run in either case, so sum keeps its 2.5.
    EXPECT_FALSE(probe->CallMethod("Add", {0.5f, std::int32_t{2}}));
    EXPECT_FALSE(probe->CallMethod("Add", {std::int32_t{2}}));
    EXPECT_FLOAT_EQ(probe->sum, 2.5f);
    const MethodInfo* m = probe->GetClass().FindMethod("Add");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->policy, CallPolicy::Open);
}

TEST(EventTest, InvokeWorksOnASnapshot) {
    Event<int> e;
    std::vector<std::string> seen;
    int second = 0;
    e.AddListener([&](int v) {
        seen.push_back("a" + std::to_string(v));
        // Captured by reference, because second receives its id only after this listener has been
        // added.
        e.RemoveListener(second);
        e.AddListener([&](int w) { seen.push_back("c" + std::to_string(w)); });
    });
    second = e.AddListener([&](int v) { seen.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "c2"}));
}

TEST_F(InvokeTest, OwnedListenerIsDroppedWithItsObject) {
    Event<const std::string&> e;
    int calls = 0;
    e.AddListener(*probe, [&](const std::string&) { ++calls; });
    e.Invoke("x");
    Runtime::Get().Destroy(&probe->GetGameObject());
    // Destroy is deferred, so a frame must pass before the listener is gone.
    Step();
    e.Invoke("y");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.ListenerCount(), 0u);
}
