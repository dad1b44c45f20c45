/*
 * Checks how coroutines started on a component are stepped: what runs inside StartRoutine, in
 * which frame a wait ends, and what stops a routine. The small coroutines leave marks in g_Trace
 * or raise a counter through a pointer, and the tests compare these with the frames stepped.
 * StartRoutine itself runs the body up to its first real wait, so a counter raised before each
 * wait is one ahead of the frames.
 */
#include <stdexcept>

#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {
std::vector<std::string> g_Trace;

Routine Instant() {
    g_Trace.push_back("instant");
    co_return;
}

Routine OneFrame() {
    g_Trace.push_back("child-start");
    co_await NextFrame{};
    g_Trace.push_back("child-end");
}

Routine Parent(bool instant) {
    g_Trace.push_back("parent-start");
    if (instant) {
        co_await Instant();
    } else {
        co_await OneFrame();
    }
    g_Trace.push_back("parent-after:" + std::to_string(Time::FrameCount()));
}

// mark is taken by value so that the coroutine keeps its own copy; the lambda passed in is a
// temporary that is gone before the wait ends.
Routine Waits(std::function<void()> mark, double seconds, bool real) {
    if (real) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    mark();
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

// Only the address is kept, so the int must outlive the routine.
Routine Forever(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}
} // namespace

class RoutineTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_Trace.clear();
        owner = Runtime::Get().CreateObject("owner")->AddComponent<Probe>();
    }
    Probe* owner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartCall) {
    owner->StartRoutine(Parent(false));
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(RoutineTest, NestedRoutineFinishingAtOnceCostsNoFrame) {
    const auto frame = Time::FrameCount();
    owner->StartRoutine(Parent(true));
    ASSERT_EQ(g_Trace.size(), 3u);
    EXPECT_EQ(g_Trace[2], "parent-after:" + std::to_string(frame));
}

TEST_F(RoutineTest, NestedRoutineResumesCallerInTheFrameItEnds) {
    owner->StartRoutine(Parent(false));
    Step();
    ASSERT_EQ(g_Trace.size(), 4u);
    EXPECT_EQ(g_Trace[2], "child-end");
    // The caller resumes in frame 1, the same one in which the child ended, without another frame
    // in between.
    EXPECT_EQ(g_Trace[3], "parent-after:1");
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    bool game = false, real = false;
    owner->StartRoutine(Waits([&] { game = true; }, 1.0, false));
    owner->StartRoutine(Waits([&] { real = true; }, 1.0, true));
    Time::SetTimeScale(0.5f);
    Step(11, 0.1f);  // 1.1 real seconds, 0.55 game seconds
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    // Game time now comes to 21 x 0.1 x 0.5 = 1.05 s, just past the wait.
    Step(10, 0.1f);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ZeroSecondWaitStillYieldsAFrame) {
    bool done = false;
    owner->StartRoutine(Waits([&] { done = true; }, 0.0, false));
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ConditionIsTestedAtOnceThenEachFrame) {
    bool flag = true;
    int steps = 0;
    // State comes in as parameters, not captures: a coroutine copies its parameters into its own
    // frame, while captures stay in the lambda object.
    auto co = [](bool* f, int* s) -> Routine {
        co_await WaitUntil([f] { return *f; });
        ++*s;
        *f = false;
        co_await WaitUntil([f] { return *f; });
        ++*s;
    };
    owner->StartRoutine(co(&flag, &steps));
    // The first condition held at once and cost no frame; the second finds the flag cleared and
    // waits.
    EXPECT_EQ(steps, 1);
    Step(3);
    EXPECT_EQ(steps, 1);
    flag = true;
    Step();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    auto co = [](std::vector<std::string>* o) -> Routine {
        co_await WaitForEndOfFrame{};
        o->push_back("end:" + std::to_string(Time::FrameCount()));
    };
    owner->onUpdate = [&] {
        // Starts the wait from inside the first frame's Update, and it must still catch the end of
        // that same frame.
        if (Time::FrameCount() == 1) owner->StartRoutine(co(&order));
    };
    Step();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "end:1");
}

TEST_F(RoutineTest, StopByHandleAndOnDeactivateAndOnDestroy) {
    int a = 0, b = 0, c = 0;
    auto ha = owner->StartRoutine(Forever(&a));
    Step(2);
    owner->StopRoutine(ha);
    Step(2);
    // One count from StartRoutine and two from the frames before the stop.
    EXPECT_EQ(a, 3);

    owner->StartRoutine(Forever(&b));
    // Deactivating ends the routine for good. Activating again does not resume it, so b stays at
    // 1.
    owner->GetGameObject().SetActive(false);
    owner->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(b, 1);

    owner->StartRoutine(Forever(&c));
    Runtime::Get().Destroy(&owner->GetGameObject());
    Step(3);
    EXPECT_EQ(c, 2);  // the frame of the destroy still steps it
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsRoutinesRunning) {
    int n = 0;
    owner->StartRoutine(Forever(&n));
    owner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutine) {
    owner->GetGameObject().SetActive(false);
    int n = 0;
    // Calling Forever only creates the routine. Its body never begins when StartRoutine refuses
    // it, so n stays 0.
    EXPECT_FALSE(owner->StartRoutine(Forever(&n)));
    EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
    int n = 0;
    owner->StartRoutine(Throws());
    owner->StartRoutine(Forever(&n));
    Step(3);
    EXPECT_TRUE(Logged("routine broke"));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Runtime::Get().RoutineCount(), 1u);
}

TEST_F(RoutineTest, RoutineStoppingItselfIsSafe) {
    RoutineHandle self;
    int n = 0;
    auto co = [](Probe* p, RoutineHandle* h, int* count) -> Routine {
        // Needed before the stop: self is assigned only once StartRoutine has returned, so *h
        // holds no routine until the next frame.
        co_await NextFrame{};
        ++*count;
        p->StopRoutine(*h);
        co_await NextFrame{};
        ++*count;
    };
    self = owner->StartRoutine(co(owner, &self, &n));
    Step(3);
    EXPECT_EQ(n, 1);
}

namespace {
Routine TakesShared(std::shared_ptr<int> p, int* out) {
    co_await NextFrame{};
    *out += *p;
}
Routine TakesString(std::string s, int* out) {
    co_await NextFrame{};
    *out += static_cast<int>(s.size());
}
} // namespace

// Temporaries handed to a nested routine live as long as it runs.
TEST_F(RoutineTest, NestedRoutineWithTemporaryArguments) {
    auto co = [](int* out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            // Each round adds 2 and then 3, so three rounds give 15. They take six one-frame
            // waits, which fit in the ten frames stepped.
            co_await TakesShared(std::make_shared<int>(2), out);
            co_await TakesString(std::string("abc"), out);
        }
    };
    int out = 0;
    owner->StartRoutine(co(&out));
    Step(10);
    EXPECT_EQ(out, 15);
}

TEST_F(RoutineTest, PollingSharedStateInALoop) {
    auto co = [](int* rounds, std::shared_ptr<bool> flag) -> Routine {
        for (int i = 0; i < 3; ++i) {
            while (!*flag) co_await NextFrame{};
            *flag = false;
            ++*rounds;
        }
    };
    int rounds = 0;
    auto flag = std::make_shared<bool>(false);
    owner->StartRoutine(co(&rounds, flag));
    // Each raised flag lets one round through, because the routine clears it again. After three
    // rounds it has ended, and the other three raises change nothing.
    for (int i = 0; i < 6; ++i) {
        *flag = true;
        Step(1);
    }
    EXPECT_EQ(rounds, 3);
}
