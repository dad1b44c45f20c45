/*
 * Tests a selector that steps through a list of key and value pairs with two buttons. Make builds
 * one over three entries and records its change events as "key@index" strings. Clicks raise an
 * event even when the index stays put, while changes made from code raise none, and the tests
 * check the index, the shown text and that record together.
 */
#include "app/ui/HorizontalSelector.h"

#include "app/ui/Widgets.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeTest.h"

using namespace Tarvex::UI;

class HorizontalSelectorTest : public TestSupport::RuntimeTest {
protected:
    HorizontalSelector* Make(bool loop) {
        auto* object = Engine::CreateObject("Selector");
        // Kept inactive while the fields are filled, so the component wakes with its buttons, text
        // and data in place.
        object->SetActive(false);
        auto* s = object->AddComponent<HorizontalSelector>();
        s->m_PreviousButton = Engine::CreateObject("Prev", &object->GetTransform());
        s->m_NextButton = Engine::CreateObject("Next", &object->GetTransform());
        s->m_DataText = Engine::CreateObject("Data", &object->GetTransform());
        s->m_CircularLoop = loop;
        s->m_Data = {{"low", "Low"}, {"medium", "Medium"}, {"high", "High"}};
        s->OnChanged().AddListener([this](const std::string& key, const std::string&, int index) {
            changes.push_back(key + "@" + std::to_string(index));
        });
        object->SetActive(true);
        Step();  // Start wires the buttons
        return s;
    }
    std::string Shown(HorizontalSelector* s) const { return Widgets::GetText(s->m_DataText); }
    std::vector<std::string> changes;
};

TEST_F(HorizontalSelectorTest, StepsStopOrWrapAtTheEndsAndAlwaysRaise) {
    struct Case {
        bool loop;
        int start;
        bool next;
        int expected;
    };
    // At the last entry, index 2, next stays at 2 without the loop and goes to 0 with it; previous
    // at index 0 mirrors this. The last case is a plain step from 1 to 2.
    for (const Case& c : {Case{false, 2, true, 2}, Case{true, 2, true, 0}, Case{false, 0, false, 0},
                          Case{true, 0, false, 2}, Case{false, 1, true, 2}}) {
        // The selectors of the earlier rounds still exist and share this record, but only the new
        // one is clicked.
        changes.clear();
        HorizontalSelector* s = Make(c.loop);
        s->SetIndex(c.start);
        EXPECT_TRUE(changes.empty());  // setting the index raises nothing
        Widgets::Click(c.next ? s->m_NextButton : s->m_PreviousButton);
        EXPECT_EQ(s->Index(), c.expected) << c.loop << c.start << c.next;
        // One event per click, also where the index did not move.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], s->m_Data[c.expected].key + "@" + std::to_string(c.expected));
        EXPECT_EQ(Shown(s), s->m_Data[c.expected].value);
    }
}

TEST_F(HorizontalSelectorTest, KeysValuesAndRemoval) {
    HorizontalSelector* s = Make(false);
    EXPECT_EQ(Shown(s), "Low");
    s->SetIndexByKey("high");
    EXPECT_EQ(s->Index(), 2);
    s->SetIndexByKey("ultra");  // unknown: unchanged
    EXPECT_EQ(s->Index(), 2);
    s->SetValue("medium", "Mittel");  // not the selected one: the text stays
    EXPECT_EQ(Shown(s), "High");
    s->SetValue("high", "Hoch");
    EXPECT_EQ(Shown(s), "Hoch");
    EXPECT_TRUE(changes.empty());
    s->Remove(2);  // the index is not adjusted; nothing breaks
    EXPECT_EQ(s->Index(), 2);
    // Index 2 is now past the two entries left, so the refresh finds nothing to show and the old
    // text stays.
    s->UpdateData();
    EXPECT_EQ(Shown(s), "Hoch");
    // Stepping on from the stale index 2 lands on 1, the last valid entry, as this selector does
    // not loop.
    s->HandleNext();
    EXPECT_EQ(s->Index(), 1);
    // An index out of range removes nothing: both entries remain.
    s->Remove(7);
    EXPECT_EQ(s->Data().size(), 2u);
}
