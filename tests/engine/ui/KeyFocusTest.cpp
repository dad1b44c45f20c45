/*
 * Moves the keyboard focus among buttons and a slider with injected keys, and checks where it
 * lands and what gets pressed. The fixture lays out four buttons, and each listener appends its
 * button's name to one string, so a test can read both which buttons were clicked and in what
 * order. Focus and the navigation switch belong to the event system rather than to a widget, so
 * the fixture sets the switch for every test.
 */
#include "UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

namespace {
const std::string kButton = R"({"type": "Image"}, {"type": "Button"})";
} // namespace

// Three buttons in an L (A at the top left, B right of it, C below A) and a
// fourth, D, under a covering panel.
class KeyFocusTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        EventSystem::SetKeyNavigation(true);
        Load(CanvasWith(Widget("A", 100, 500, 200, 80, kButton) + "," + Widget("B", 500, 500, 200, 80, kButton) + "," +
                        Widget("C", 100, 300, 200, 80, kButton) + "," + Widget("D", 900, 100, 200, 80, kButton) + "," +
                        Widget("Cover", 850, 50, 400, 200, R"({"type": "Image"})")));
        // The listener copies the name pointer, which stays valid after the loop because it points
        // at a string literal.
        for (const char* name : {"A", "B", "C", "D"}) {
            Button* b = Get<Button>(std::string("Canvas/") + name);
            ASSERT_NE(b, nullptr);
            b->OnClick.AddListener([this, name] { m_Clicked += name; });
        }
    }
    void TearDown() override {
        // One test turns navigation off, and the switch is static, so it is put back for whatever
        // runs next.
        EventSystem::SetKeyNavigation(true);
        UITest::TearDown();
    }
    // Press and release fall in separate frames, so each call advances two frames.
    static void Key(const char* name) {
        Input::InjectKeyDown(name);
        Step();
        Input::InjectKeyUp(name);
        Step();
    }
    static std::string FocusedName() {
        UIBehaviour* f = EventSystem::Focused();
        return f ? f->GetGameObject().Name() : "";
    }
    std::string m_Clicked;
};

TEST_F(KeyFocusTest, TabStepsThroughTheReachableControlsAndEnterPresses) {
    EXPECT_EQ(FocusedName(), "");
    std::string order;
    for (int i = 0; i < 4; ++i) {
        Key("Tab");
        order += FocusedName();
    }
    EXPECT_EQ(order, "ABCA");  // D lies under the cover
    // Shift is held across the whole Key call, which makes Tab step backwards: from A it wraps
    // round to C.
    Input::InjectKeyDown("LeftShift");
    Key("Tab");
    Input::InjectKeyUp("LeftShift");
    EXPECT_EQ(FocusedName(), "C");
    Key("Return");
    EXPECT_EQ(m_Clicked, "C");
}

TEST_F(KeyFocusTest, ArrowsGoToTheNearestControlInTheirDirection) {
    Key("Tab");
    ASSERT_EQ(FocusedName(), "A");
    Key("Right");
    EXPECT_EQ(FocusedName(), "B");
    Key("Right");  // nothing further right: the focus stays
    EXPECT_EQ(FocusedName(), "B");
    // Left returns from B to A, and Down then reaches C, 200 units lower.
    Key("Left");
    Key("Down");
    EXPECT_EQ(FocusedName(), "C");
    Key("Up");
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(KeyFocusTest, APointerHidesTheFocusAndKeysDoNothingWhileNavigationIsOff) {
    Key("Tab");
    ASSERT_EQ(FocusedName(), "A");
    // This point is clear of all the widgets, so the press alone hides the focus.
    Tap({20, 20});
    EXPECT_EQ(FocusedName(), "");
    EventSystem::SetKeyNavigation(false);
    Key("Tab");
    Key("Return");
    EXPECT_EQ(FocusedName(), "");
    EXPECT_EQ(m_Clicked, "");
}

TEST_F(KeyFocusTest, LeftAndRightMoveAFocusedSlider) {
    Load(CanvasWith(Widget("Volume", 100, 100, 400, 40, R"({"type": "Image"}, {"type": "Slider"})") + "," +
                    Widget("Below", 100, 20, 200, 40, kButton)));
    auto* slider = Get<Slider>("Canvas/Volume");
    ASSERT_NE(slider, nullptr);
    // With the default range of 0 to 1 each arrow press moves the value by 0.1: 0.5 to 0.6, then
    // twice down to 0.4.
    slider->SetValue(0.5f);
    EventSystem::SetFocused(slider);
    Key("Right");
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    Key("Left");
    Key("Left");
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-4f);
    Key("Down");  // up and down still move the focus
    EXPECT_EQ(FocusedName(), "Below");
}
