/*
 * Checks that sliders and toggles hold valid values and raise change events just when a value
 * changes. Sliders are set from code and dragged by a captured pointer; toggles are tapped, alone
 * and in a group. Listeners collect the reported values in a vector, which is compared with the
 * expected sequence or cleared before a step that is checked by itself.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "UITest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

class SliderToggleTest : public TestSupport::UITest {};

TEST_F(SliderToggleTest, SliderKeepsItsValueInRangeAndNotifiesOnlyOnChange) {
    Load(CanvasWith(Widget("Volume", 100, 100, 400, 40,
                           R"({"type": "Image"}, {"type": "Slider", "fields": {"m_MinValue": 0, "m_MaxValue": 10, "m_Value": 4}})")));
    auto* slider = Get<Slider>("Canvas/Volume");
    std::vector<float> seen;
    slider->OnValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The cases run in order on one slider, so each starts from the value the one before it left.
    // The second 5.5 raises no event because the first has already set it, and NaN leaves the 0
    // that came from clamping -3.
    struct Case {
        float set;
        bool whole;
        float expect;
        bool notified;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {5.5f, false, 5.5f, true},  {5.5f, false, 5.5f, false},  // same value: no event
        {12, false, 10, true},      {-3, false, 0, true},        // clamped to the range
        {nan, false, 0, false},     {3.4f, true, 3, true},       // NaN ignored; whole numbers round
        {3.6f, true, 4, true},      {9.9f, true, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetWholeNumbers(c.whole);
        // Cleared after SetWholeNumbers and before SetValue, so an event raised by changing the
        // mode would not count as one from the set.
        seen.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expect);
        EXPECT_EQ(!seen.empty(), c.notified);
    }
    slider->SetWholeNumbers(false);
    slider->SetValue(8);
    seen.clear();
    slider->SetMaxValue(5);  // a narrower range pulls the value in and says so
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_EQ(seen, std::vector<float>{5});
    // The value changes but the event count stays at one. In the range 0..5, a value of 1
    // normalises to 0.2.
    slider->SetValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
}

TEST_F(SliderToggleTest, SliderFollowsThePointerUnlessItIsADisplayBar) {
    Load(CanvasWith(Widget("Volume", 100, 100, 400, 40,
                           R"({"type": "Image"}, {"type": "Slider", "fields": {"m_FillRect": {"$ref": "Canvas/Volume/Fill"}}})",
                           Widget("Fill", 0, 0, 0, 0, R"({"type": "Image"})"))));
    auto* slider = Get<Slider>("Canvas/Volume");
    // The slider starts at x 100 and is 400 wide, so x 200 gives (200 - 100) / 400 = 0.25, and x
    // 400 gives 0.75.
    Down(3, {200, 120});  // a quarter of the way
    Step();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    Move(3, {400, 120});
    Step();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    Move(3, {900, 120});  // beyond the end: the captured pointer still drives it
    Up(3, {900, 120});
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The fill spans up to the value.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Volume/Fill")->AnchorMax().x, 1.0f);

    slider->SetValue(0.5f);
    slider->SetInteractable(false);
    // A tap here would set 0.125 if the slider still took input.
    Tap({150, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST_F(SliderToggleTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Load(CanvasWith(Widget("Sound", 100, 100, 60, 60,
                           R"({"type": "Image"}, {"type": "Toggle", "fields": {"m_Graphic": {"$ref": "Canvas/Sound/Check"}}})",
                           Widget("Check", 10, 10, 40, 40, R"({"type": "Image"})"))));
    // The check's Image is enabled and disabled along with the toggle's state, so it starts off
    // too.
    auto* toggle = Get<Toggle>("Canvas/Sound");
    auto* check = Get<Image>("Canvas/Sound/Check");
    std::vector<bool> seen;
    toggle->OnValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    Tap({130, 130});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    Tap({130, 130});
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOnWithoutNotify(true);
    // Four changes or attempts, two events: setting the same value and setting without
    // notification both stay silent.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(SliderToggleTest, ToggleGroupKeepsOneOn) {
    // Both toggles name the canvas object as their group, and the scene is written out here
    // because CanvasWith adds no ToggleGroup to the canvas.
    const std::string toggle = R"({"type": "Image"}, {"type": "Toggle", "fields": {"m_Group": {"$ref": "Canvas"}}})";
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "ToggleGroup"}], "children": [)" +
         Widget("A", 0, 0, 50, 50, toggle) + "," + Widget("B", 100, 0, 50, 50, toggle) + "]}]");
    auto* a = Get<Toggle>("Canvas/A");
    auto* b = Get<Toggle>("Canvas/B");
    Tap({25, 25});
    EXPECT_TRUE(a->IsOn());
    // Turning B on makes the group turn A off.
    Tap({125, 25});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    Tap({125, 25});  // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    // With switching off allowed, the same tap that had no effect before turns B off and leaves
    // the group with none on.
    Get<ToggleGroup>("Canvas")->SetAllowSwitchOff(true);
    Tap({125, 25});
    EXPECT_FALSE(b->IsOn());
}
