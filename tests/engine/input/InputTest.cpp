/*
 * Feeds made-up key, finger, mouse, wheel, focus and quit input into the static Input class and
 * checks what its getters and the on-screen controls report. A test injects first and steps
 * afterwards, so its assertions read the state of the frame just run. Down and up are pulses that
 * the following step clears, while held state lasts until a release or a loss of focus. Joystick
 * and HoldButton are loaded from JSON scenes and driven by numbered fingers, the number deciding
 * which control a movement or release belongs to.
 */
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/HoldButton.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/UITest.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

namespace {
// Records the pause notifications the runtime sends.
class PauseProbe : public Component {
    ENGINE_COMPONENT(PauseProbe)
public:
    // Appends instead of overwriting, so a notification sent twice would show as an extra element.
    void OnApplicationPause(bool paused) override { Seen.push_back(paused); }
    std::vector<bool> Seen;
};
ENGINE_REGISTER(PauseProbe, Engine::Component) {}
} // namespace

class InputTest : public TestSupport::UITest {};

TEST_F(InputTest, KeyNamesHaveOneSpelling) {
    struct Case {
        const char* name;
        const char* canonical;
    };
    // Case and spaces drop out, then aliases fold together: "DownArrow" and "Down" both give
    // "down". "Keypad Enter" keeps a name of its own, whereas plain "Enter" becomes "return".
    for (const Case c : {Case{"Left Shift", "leftshift"}, Case{"LeftShift", "leftshift"}, Case{"DownArrow", "down"},
                         Case{"Down", "down"}, Case{"Alpha1", "1"}, Case{"Enter", "return"}, Case{"Esc", "escape"},
                         Case{"Z", "z"}, Case{"Keypad Enter", "keypadenter"}, Case{"LeftControl", "leftctrl"}}) {
        EXPECT_EQ(CanonicalKeyName(c.name), c.canonical) << c.name;
    }
}

TEST_F(InputTest, KeysAreHeldAndReportedDownAndUpForOneFrame) {
    Input::InjectKeyDown("LeftShift");
    Step();
    EXPECT_TRUE(Input::GetKey("Left Shift"));
    EXPECT_TRUE(Input::GetKeyDown("leftshift"));
    EXPECT_FALSE(Input::GetKeyUp("LeftShift"));
    // With nothing new injected, this step ends the down pulse but leaves the key held.
    Step();
    EXPECT_TRUE(Input::GetKey("LeftShift"));
    EXPECT_FALSE(Input::GetKeyDown("LeftShift"));
    Input::InjectKeyUp("LeftShift");
    Step();
    EXPECT_FALSE(Input::GetKey("LeftShift"));
    EXPECT_TRUE(Input::GetKeyUp("LeftShift"));
    // A tap within one frame is still seen as a press.
    Input::InjectKeyDown("Z");
    Input::InjectKeyUp("Z");
    Step();
    EXPECT_TRUE(Input::GetKeyDown("Z"));
    EXPECT_FALSE(Input::GetKey("Z"));
}

TEST_F(InputTest, HorizontalAxisEasesAndSnapsOnReverse) {
    Input::InjectKeyDown("Right");
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // The eased value moves by 3 a second: 0.1 s gives 0.3. Five more such steps would reach 1.8,
    // and the axis stops at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::InjectKeyUp("Right");
    // Direction flips within one step. Easing on from 1 would give 0.7; restarting from zero gives
    // -0.3.
    Input::InjectKeyDown("A");
    Step(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);  // snapped through zero
    // A is still held, so D cancels it and the raw axis is 0, not 1.
    Input::InjectKeyDown("D");
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputTest, BackKeyIsAnEventOnceAPress) {
    int backs = 0;
    const int id = Input::BackKey().AddListener([&] { ++backs; });
    Input::InjectKeyDown("Escape");
    Step();
    EXPECT_TRUE(Input::BackPressed());
    Step();
    EXPECT_FALSE(Input::BackPressed());
    // Both names count as Escape. It has to be let go before the second press, which then makes
    // the second back event.
    Input::InjectKeyUp("Escape");
    Input::InjectKeyDown("AC Back");  // the device's back button
    Step();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_EQ(backs, 2);
    // The listener refers to the local counter, so it is taken off before that counter goes out of
    // scope.
    Input::BackKey().RemoveListener(id);
}

TEST_F(InputTest, FocusLossPausesOnceAndReleasesEverythingHeld) {
    std::string scene = CanvasWith(Widget("Stick", 0, 0, 200, 200, R"({"type": "Image"}, {"type": "Joystick"})"));
    // The scene text ends with the bracket that closes its object list. Removing it lets the probe
    // be added as one more root object before the list is closed again.
    scene.pop_back();
    Load(scene + R"(, {"name": "Probe", "components": [{"type": "PauseProbe"}]}])");
    auto* probe = Get<PauseProbe>("Probe");
    ASSERT_NE(probe, nullptr);
    auto* stick = Get<Joystick>("Canvas/Stick");
    Vector2 released{9, 9};
    stick->OnRelease.AddListener([&](Vector2 d) { released = d; });
    Input::InjectKeyDown("X");
    // The stick spans 0 to 200 with its centre at 100, so this touch deflects it by 90 of 100.
    // That pull is what OnRelease should report, although Horizontal already reads 0 by then.
    Down(0, {190, 100});
    Step();
    EXPECT_TRUE(stick->IsHeld());
    Input::InjectFocus(false);
    // A repeated loss changes nothing: the probe must end with one true and one false.
    Input::InjectFocus(false);
    Step();
    EXPECT_FALSE(Input::GetKey("X"));
    EXPECT_TRUE(Input::GetKeyUp("X"));
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    EXPECT_GT(released.x, 0.8f);
    EXPECT_FALSE(Input::HasFocus());
    Input::InjectFocus(true);
    Step();
    EXPECT_EQ(probe->Seen, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, QuitAsksTheRuntimeToQuit) {
    Input::InjectQuit();
    Step();
    EXPECT_TRUE(Runtime::Get().QuitRequested());
}

TEST_F(InputTest, TwoFingersAreCapturedByTwoControlsAtOnce) {
    // Without a dead zone the deflection is plain offset over radius: a finger at 150 is 50 of 100
    // from the centre, giving 0.5.
    Load(CanvasWith(Widget("Move", 0, 0, 200, 200, R"({"type": "Image"}, {"type": "Joystick", "fields": {"m_DeadZone": 0}})") + "," +
                    Widget("Fire", 1000, 0, 200, 200, R"({"type": "Image"}, {"type": "HoldButton"})")));
    auto* stick = Get<Joystick>("Canvas/Move");
    auto* fire = Get<HoldButton>("Canvas/Fire");
    Down(0, {100, 100});
    Down(1, {1100, 100});
    Step();
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_TRUE(fire->Held());
    EXPECT_TRUE(fire->Pressed());
    // The movement finger slides right, over the fire button: it stays the stick's.
    Move(0, {150, 100});
    Step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FALSE(fire->Pressed());
    // The finger is now 1000 units from the stick's centre, which clamps to 1. Finger 1 still
    // holds the fire button below it.
    Move(0, {1100, 100});
    Step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
    EXPECT_TRUE(fire->Held());
    // Lifting the fire finger does not let go of the stick, and a third
    // finger on the held stick does not take it over.
    Up(1, {1100, 100});
    // Had this finger taken the stick over, Horizontal would turn negative, as 20 lies left of the
    // centre at 100.
    Down(2, {20, 100});
    Step();
    EXPECT_FALSE(fire->Held());
    EXPECT_TRUE(fire->Released());
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->PointerId(), 0);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
    Up(2, {20, 100});
    Up(0, {1100, 100});
    Step();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
}

TEST_F(InputTest, HoldButtonPulsesPressedForATapWithinOneFrame) {
    Load(CanvasWith(Widget("Jump", 0, 0, 100, 100, R"({"type": "Image"}, {"type": "HoldButton"})")));
    auto* jump = Get<HoldButton>("Canvas/Jump");
    Tap({50, 50}, 4);
    EXPECT_TRUE(jump->Pressed());
    EXPECT_FALSE(jump->Held());
    Step();
    EXPECT_FALSE(jump->Pressed());
    Down(4, {50, 50});
    Step();
    // Disabling drops the hold at once, with neither a step nor a lifted finger.
    jump->SetEnabled(false);
    EXPECT_FALSE(jump->Held());
}

TEST_F(InputTest, MouseButtonsAreHeldAndPulsedAndTheLeftOneIsThePointer) {
    EXPECT_FALSE(Input::MousePresent());
    Input::InjectMouseButtonDown(1, {300, 200});
    // The later event sets the mouse position, so {310, 210} is expected and not the place of the
    // right click.
    Input::InjectMouseButtonDown(0, {310, 210});
    Step();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::PointerPosition(Input::MousePointerId).has_value());
    EXPECT_EQ(Input::MousePosition(), (Vector2{310, 210}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::InjectMouseButtonUp(1, {300, 200});
    Input::InjectMouseButtonDown(2, {300, 200});
    Input::InjectMouseButtonUp(2, {300, 200});
    Step();
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));  // a click within one frame
    EXPECT_FALSE(Input::GetMouseButton(2));
    // Losing the focus lets every button go.
    Input::InjectFocus(false);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::PointerPosition(Input::MousePointerId).has_value());
    EXPECT_FALSE(Input::GetMouseButton(7));
    Input::InjectFocus(true);
    Input::InjectWheel(-1);
    Step();
    EXPECT_EQ(Input::MouseWheel(), -1);
}
