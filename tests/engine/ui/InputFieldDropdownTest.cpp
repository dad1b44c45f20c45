/*
 * Drives text fields and dropdowns through injected taps, keys and text, and compares their state
 * with the events they raise. The field tests share a fixture that loads one field beside a button
 * and records its change and end-of-edit events. The dropdown tests each load their own scene,
 * open the list by pointer or by key, and check what a pick, a cancel and an out-of-range value
 * leave behind. Injected input is acted on in the following Step, so state is read after it.
 */
#include <string>
#include <vector>

#include "UITest.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

// Holds the current field and the events heard from it. The event lists are not cleared by
// LoadField, so a test that loads several times accumulates entries from each load.
class InputFieldTest : public TestSupport::UITest {
protected:
    // Loads a field covering x 100..500, y 100..150 and a button covering x 600..700 at the same
    // height, then looks the field up afresh, since each load builds new widgets. The listeners
    // are added after the load, so events raised while loading are not recorded. A failing
    // ASSERT_NE here leaves this helper but not the calling test.
    void LoadField(const std::string& fields) {
        Load(CanvasWith(Widget("Name", 100, 100, 400, 50, R"({"type": "Image"}, {"type": "InputField", "fields": )" + fields + "}") +
                        "," + Widget("Elsewhere", 600, 100, 100, 50, R"({"type": "Image"}, {"type": "Button"})")));
        m_Field = Get<InputField>("Canvas/Name");
        ASSERT_NE(m_Field, nullptr);
        m_Field->OnValueChanged.AddListener([this](const std::string& t) { m_Changes.push_back(t); });
        m_Field->OnEndEdit.AddListener([this](const std::string& t) { m_Ends.push_back(t); });
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Step();
    }
    // Both halves of the key press are injected before the one Step, so the widget gets them in a
    // single frame.
    void Press(const char* key) {
        Input::InjectKeyDown(key);
        Input::InjectKeyUp(key);
        Step();
    }
    InputField* m_Field = nullptr;
    std::vector<std::string> m_Changes, m_Ends;
};

TEST_F(InputFieldTest, KeepsTextExactlyAsTypedWithinTheLimit) {
    LoadField(R"({"m_CharacterLimit": 8, "m_Placeholder": "Name"})");
    Type("ignored");  // not focused yet
    EXPECT_EQ(m_Field->GetText(), "");
    Tap({150, 120});
    EXPECT_TRUE(m_Field->IsFocused());
    // Two spaces, the three characters of the tag and the x make six, which leaves two of the
    // limit of 8.
    Type("  <b>x");
    Type("한국어말");  // two fit: the limit counts characters, not bytes
    EXPECT_EQ(m_Field->GetText(), "  <b>x한국");
    // Backspace removes a whole character: the Korean syllable goes with all three of its UTF-8
    // bytes.
    Press("Backspace");
    EXPECT_EQ(m_Field->GetText(), "  <b>x한");
    Press("Return");
    EXPECT_FALSE(m_Field->IsFocused());
    // Comparing the whole list also checks that Return raised the end event exactly once, with the
    // final text.
    EXPECT_EQ(m_Ends, std::vector<std::string>{"  <b>x한"});
    EXPECT_EQ(m_Changes.back(), "  <b>x한");
    EXPECT_EQ(m_Field->Placeholder(), "Name");
}

TEST_F(InputFieldTest, SetTextAppliesTheLimitAndContentType) {
    struct Case {
        const char* fields;
        const char* set;
        const char* expect;
    };
    // A limit of 0 means no limit. The integer type keeps a minus sign at the front and drops the
    // later one, and the decimal type keeps the first point, so 1.2.5 becomes 1.25. Line breaks
    // and tabs are removed, and a byte that is not valid UTF-8 turns into U+FFFD, the bytes EF BF
    // BD. The literal is split after \xff because a hex escape would otherwise swallow the b that
    // follows.
    const Case cases[] = {
        {R"({"m_CharacterLimit": 3})", "abcdef", "abc"},
        {R"({"m_CharacterLimit": 0})", " spaced  out ", " spaced  out "},
        {R"({"m_ContentType": "IntegerNumber"})", "-12a3-4", "-1234"},
        {R"({"m_ContentType": "DecimalNumber"})", "1.2.5", "1.25"},
        {R"({"m_ContentType": "Alphanumeric"})", "a-b c9", "abc9"},
        {R"({})", "line\nbreak\ttab", "linebreaktab"},
        {R"({})", "bad\xff" "byte", "bad\xEF\xBF\xBD" "byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        LoadField(c.fields);
        m_Field->SetText(c.set);
        EXPECT_EQ(m_Field->GetText(), c.expect);
    }
}

// A placeholder in a script the atlas has not drawn yet asks for its glyphs,
// as a typed text does: "비밀번호" keeps its last syllable.
TEST_F(InputFieldTest, APlaceholderAsksTheFontsForItsGlyphs) {
    LoadField(R"({"m_Placeholder": "Name"})");
    // Building with other glyphs first means the atlas already exists when the Korean placeholder
    // is set, so the second EnsureBuilt has to act on a request made since then.
    Fonts::RequestGlyphs("日本語");
    Fonts::EnsureBuilt();
    const std::u32string korean = U"비밀번호";
    m_Field->SetPlaceholder("비밀번호");
    Fonts::EnsureBuilt();
    // The string is UTF-32, so each element is one code point, and every syllable is checked, the
    // last included.
    for (char32_t cp : korean) EXPECT_TRUE(Fonts::HasGlyph(cp)) << static_cast<unsigned>(cp);
}

TEST_F(InputFieldTest, EscapeRestoresAndAPressElsewhereEndsTheEdit) {
    LoadField(R"({"m_Text": "Soldier"})");
    Tap({150, 120});
    Type("X");
    EXPECT_EQ(m_Field->GetText(), "SoldierX");
    // Cancelling still ends the edit: the end event fires once and carries the restored text, not
    // the discarded one.
    Press("Escape");
    EXPECT_EQ(m_Field->GetText(), "Soldier");
    EXPECT_EQ(m_Ends, std::vector<std::string>{"Soldier"});

    Tap({150, 120});
    Type("Y");
    Tap({650, 120});  // the other button
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_EQ(m_Ends.back(), "SoldierY");
    // With the focus gone, typed text no longer reaches the field.
    Type("Z");
    EXPECT_EQ(m_Field->GetText(), "SoldierY");
}

class DropdownTest : public TestSupport::UITest {};

TEST_F(DropdownTest, ClickOpensTheListAndAPressPicksOrCloses) {
    // The dropdown covers y 500..550 and the button y 200..480 at the same x range, so the open
    // list lies over the button. The caption is a child Text that the dropdown finds through its
    // reference path.
    Load(CanvasWith(Widget("Language", 100, 500, 300, 50,
                           R"({"type": "Image"}, {"type": "Dropdown", "fields": {"m_Options": ["English", "한국어", "日本語"],
                               "m_ItemHeight": 40, "m_CaptionText": {"$ref": "Canvas/Language/Caption"}}})",
                           Widget("Caption", 0, 0, 300, 50, R"({"type": "Text"})")) +
                    "," + Widget("Below", 100, 200, 300, 280, R"({"type": "Image"}, {"type": "Button"})")));
    auto* dropdown = Get<Dropdown>("Canvas/Language");
    auto* below = Get<Button>("Canvas/Below");
    auto* caption = Get<Text>("Canvas/Language/Caption");
    int belowClicks = 0;
    std::vector<int> seen;
    below->OnClick.AddListener([&] { ++belowClicks; });
    dropdown->OnValueChanged.AddListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(caption->GetText(), "English");

    Tap({200, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs below, over the other button: rows of 40 from y 500
    // down, the third is 380..420.
    Tap({200, 400});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "日本語");
    EXPECT_EQ(belowClicks, 0);  // the open list took the press

    Tap({200, 520});
    Tap({1000, 100});  // outside: closes, picks nothing
    EXPECT_FALSE(dropdown->IsExpanded());
    // Opening the list and closing it by a press outside raises no event, so the earlier pick is
    // still the sole entry.
    EXPECT_EQ(seen, std::vector<int>{2});

    // Values are clamped to the option indices: with three options 7 becomes 2 and -1 becomes 0.
    // With no options left the value stays 0 and the caption is emptied.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
}

TEST_F(DropdownTest, AnOpenListTakesTheArrowsEnterAndEscape) {
    Load(CanvasWith(Widget("Language", 100, 500, 300, 50,
                           R"({"type": "Image"}, {"type": "Dropdown", "fields": {"m_Options": ["English", "한국어", "日本語"],
                               "m_ItemHeight": 40, "m_CaptionText": {"$ref": "Canvas/Language/Caption"}}})",
                           Widget("Caption", 0, 0, 300, 50, R"({"type": "Text"})")) +
                    "," + Widget("Other", 600, 500, 200, 50, R"({"type": "Image"}, {"type": "Button"})")));
    auto* dropdown = Get<Dropdown>("Canvas/Language");
    std::vector<int> seen;
    dropdown->OnValueChanged.AddListener([&](int v) { seen.push_back(v); });
    auto press = [&](const char* key) {
        Input::InjectKeyDown(key);
        Input::InjectKeyUp(key);
        Step();
    };
    // Focus is set directly, so Return goes to the dropdown without a tap, which would have opened
    // the list itself.
    EventSystem::SetFocused(dropdown);
    press("Return");
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Highlighted(), 0);
    // Arrows move the highlight inside the list, never the focus behind it,
    // and stop at its ends.
    press("Down");
    // Three presses of Down from row 0 give 1, 2 and 2 again, and Right changes nothing.
    press("Down");
    press("Down");
    press("Right");
    EXPECT_EQ(dropdown->Highlighted(), 2);
    EXPECT_EQ(EventSystem::Focused(), dropdown);
    // Up goes from row 2 to row 1, and Return picks it, closes the list and raises one event.
    press("Up");
    press("Return");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(EventSystem::Focused(), dropdown);

    // Escape closes it unchanged, and the back key is the list's alone.
    press("Return");
    ASSERT_TRUE(dropdown->IsExpanded());
    // Reopening starts the highlight at the current value, not at the first row.
    EXPECT_EQ(dropdown->Highlighted(), 1);
    // Moves the highlight to row 2, so that Escape has a pending choice to throw away.
    press("Down");
    Input::InjectKeyDown("Escape");
    Input::InjectKeyUp("Escape");
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    // The flag is still set after the frame in which Escape closed the list, and the next Step
    // clears it. Code that reacts to the back key has to ask within that same frame.
    EXPECT_TRUE(Dropdown::BackKeyTaken());
    EXPECT_EQ(seen, std::vector<int>{1});
    Step();
    EXPECT_FALSE(Dropdown::BackKeyTaken());
    // Closed, the arrows move the focus again.
    press("Right");
    // The button to the right of the dropdown is a control the arrow can reach.
    EXPECT_NE(EventSystem::Focused(), dropdown);
}
