/*
 * Tests the markup parser, the escaping of foreign text and the UTF-8 helpers beneath them. All
 * are plain functions on strings with no state between calls. Escaping is judged by its result:
 * the escaped name goes through the parser and is decoded again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/text/RichText.h"
#include "engine/gfx/text/Utf8.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
constexpr Color kRed{1, 0, 0, 1};

// These builders set one field and leave the others at their defaults, so comparing a span also
// shows that its tag changed nothing else.
RichStyle Colored(Color c) {
    RichStyle s;
    s.color = c;
    return s;
}
RichStyle Sized(float size) {
    RichStyle s;
    s.size = size;
    return s;
}
RichStyle Bold() {
    RichStyle s;
    s.bold = true;
    return s;
}
} // namespace

TEST(RichTextTest, ParsesTagsIntoStyledSpans) {
    struct Case {
        std::string markup;
        std::vector<RichSpan> expect;
    };
    RichStyle redBold = Colored(kRed);
    redBold.bold = true;
    RichStyle italic;
    italic.italic = true;
    // Spans are compared whole, with their count and order. Alpha 80 in hex is 128, hence 128/255.
    // Line breaks stay inside a span, and \r\n becomes one \n. In "<<b>>" the first < starts no
    // valid tag and stays text, <b> opens, and the last > is bold text.
    const Case cases[] = {
        {"plain", {{"plain", {}}}},
        {"", {}},
        {"a<color=#FF0000>red</color>b", {{"a", {}}, {"red", Colored(kRed)}, {"b", {}}}},
        {"<Color=#ff0000>red</Color>", {{"red", Colored(kRed)}}},
        {"<color=#FF000080>half</color>", {{"half", Colored({1, 0, 0, 128.0f / 255})}}},
        {"<color=\"#F00\">q</color>", {{"q", Colored(kRed)}}},
        {"<color=red>n</color>", {{"n", Colored(kRed)}}},
        {"<size=40>big</size>", {{"big", Sized(40)}}},
        {"<b><color=#FF0000>x</color></b>", {{"x", redBold}}},
        {"<i>it</i>", {{"it", italic}}},
        {"<b>open to the end", {{"open to the end", Bold()}}},
        {"one<br>two\r\nthree", {{"one\ntwo\nthree", {}}}},
        // Unknown or malformed tags stay as typed.
        {"<u>x</u>", {{"<u>x</u>", {}}}},
        {"</color>", {{"</color>", {}}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", {}}}},
        {"<color=#12345>x", {{"<color=#12345>x", {}}}},
        {"<color>x", {{"<color>x", {}}}},
        {"<size=abc>x", {{"<size=abc>x", {}}}},
        {"<size=-5>x", {{"<size=-5>x", {}}}},
        {"<size=9999>x", {{"<size=9999>x", {}}}},
        {"a < b > c", {{"a < b > c", {}}}},
        {"<", {{"<", {}}}},
        {"<<b>>", {{"<", {}}, {">", Bold()}}},
        {"<b=1>x", {{"<b=1>x", {}}}},
        {"</b>x<b>y", {{"</b>x", {}}, {"y", Bold()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(ParseRichText(c.markup), c.expect);
    }
}

TEST(RichTextTest, NestedColoursCloseInnermostFirst) {
    // The first </color> ends only the green and brings back the red beneath it; the second ends
    // the red.
    const auto spans = ParseRichText("<color=#FF0000>r<color=#00FF00>g</color>r</color>");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].style.color, kRed);
    EXPECT_EQ(spans[1].style.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(spans[2].style.color, kRed);
    EXPECT_EQ(StripRichText("<b>Hi</b> <size=30>you</size>"), "Hi you");
}

TEST(RichTextTest, EscapedTextShowsExactlyAndCannotInjectMarkup) {
    const std::string hostile[] = {
        "<color=#FF0000>admin</color>",
        "</color></b></size><size=400>",
        "name</color><color=#00FF00>",
        "<b>bold",
        "<br>fake line",
    };
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        const std::string safe = EscapeRichText(name);
        // Inside markup, the name neither closes the outer tag nor opens one.
        const auto spans = ParseRichText("<color=#FFFF00>" + safe + "</color>!");
        // One span for the name and one for "!": a tag getting through would usually split or
        // recolour them. A working <br> would not, but it would show as a newline in the
        // comparison of the visible text below.
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_EQ(spans[0].style.color, (Color{1, 1, 0, 1}));
        EXPECT_FALSE(spans[0].style.bold);
        EXPECT_FALSE(spans[0].style.size.has_value());
        EXPECT_EQ(spans[1].text, "!");
        // What is drawn reads as the name (the joiner is invisible).
        std::string visible;
        std::size_t pos = 0;
        while (pos < spans[0].text.size()) {
            // Decoding moves pos past the character it read, which is what ends this loop.
            const char32_t cp = DecodeUtf8(spans[0].text, pos);
            if (!IsZeroWidth(cp)) AppendUtf8(visible, cp);
        }
        EXPECT_EQ(visible, name);
    }
    EXPECT_EQ(EscapeRichText("plain 이름 名前"), "plain 이름 名前");
    // Each control character becomes one space, so the \x01 leaves the space at the end.
    EXPECT_EQ(EscapeRichText("two\nlines\tand\x01"), "two lines and ");
    // A lead byte without its continuation is replaced by U+FFFD, written as three bytes.
    EXPECT_EQ(EscapeRichText("bad\xC3"), "bad\xEF\xBF\xBD");
}

TEST(RichTextTest, Utf8DecodingNeverStallsOnBrokenInput) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    // A valid sequence counts once however many bytes it has, while each byte of a broken one
    // counts by itself: four bytes of emoji give 1, three bytes of a surrogate give 3.
    const Case cases[] = {
        {"abc", 3},          {"한국어", 3},         {"\xF0\x9F\x98\x80", 1},  // one emoji
        {"\xE2\x82", 2},     {"\xC0\xAF", 2},       // cut short; overlong
        {"\xED\xA0\x80", 3}, {"\xFF\xFE", 2},       // surrogate; never valid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.length);
    }
    // Lengths are in characters, not bytes: two Hangul syllables are six bytes, and dropping the
    // last one removes three.
    EXPECT_EQ(Utf8Prefix("한국어", 2), "한국");
    EXPECT_EQ(Utf8DropLast("ab한"), "ab");
    EXPECT_EQ(Utf8DropLast(""), "");
}
