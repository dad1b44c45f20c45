/*
 * Tests a short notice that shows a text, waits in scaled game time and then hides. One object
 * serves all notices, so a new one takes over the text and the timer. The tests read the animator
 * state to tell whether the notice is showing.
 */
#include "app/view/Toast.h"

#include "app/ui/Widgets.h"
#include "app/view/ViewTestSupport.h"

using namespace Tarvex::View;
using Tarvex::UI::Widgets;

class ToastTest : public ViewTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        auto* object = Engine::CreateObject("Toast");
        toast = object->AddComponent<Toast>();
        toast->m_ToastAnimator = object;
        toast->m_ToastText = Engine::CreateObject("Text", &object->GetTransform());
    }
    std::string State() const { return Widgets::AnimatorState(toast->m_ToastAnimator); }
    Toast* toast = nullptr;
};

TEST_F(ToastTest, ShowsForTheGivenGameSeconds) {
    Toast::Show("Not enough cash!", 2);
    EXPECT_EQ(State(), "Show");
    EXPECT_EQ(Widgets::GetText(toast->m_ToastText), "Not enough cash!");
    // 1.9 s and then 2.1 s: the checks stay a step clear of the 2 s limit, where float sums could
    // fall on either side.
    Step(19, 0.1f);
    EXPECT_EQ(State(), "Show");
    Step(2, 0.1f);
    EXPECT_EQ(State(), "Hide");
}

TEST_F(ToastTest, TimeRunsInGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    Toast::Show("Slow", 1);
    Step(15, 0.1f);  // 0.75 game seconds
    EXPECT_EQ(State(), "Show");
    // 22 steps at half speed make 1.1 game seconds, past the limit of 1.
    Step(7, 0.1f);
    EXPECT_EQ(State(), "Hide");
}

TEST_F(ToastTest, ASecondNoticeReplacesTheFirstAndRestartsTheTimer) {
    Toast::Show("First", 2);
    Step(15, 0.1f);
    Toast::Show("Second", 1);
    EXPECT_EQ(Widgets::GetText(toast->m_ToastText), "Second");
    Step(7, 0.1f);  // 2.2 s after the first: it would have hidden by now
    EXPECT_EQ(State(), "Show");
    // 1.1 s after the second notice, so its own timer has run out.
    Step(4, 0.1f);
    EXPECT_EQ(State(), "Hide");
}

TEST_F(ToastTest, WithoutANoticeObjectItOnlyWarns) {
    Engine::Runtime::Get().Destroy(&toast->GetGameObject());
    // Completes the destruction, so Show finds no object and writes a log entry.
    Step();
    Toast::Show("Nobody", 1);
    EXPECT_TRUE(Logged("No notice object"));
}
