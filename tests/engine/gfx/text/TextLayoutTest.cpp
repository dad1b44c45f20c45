#include <gtest/gtest.h>

#include <string_view>

#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/TextLayout.h"

using namespace Engine;
using namespace Engine::UI;

class TextLayoutTest : public ::testing::Test {
protected:
    // The atlas with the CJK face in (the layouts below mix scripts).
    static void SetUpTestSuite() { BuildWithCjk(); }
    static void BuildWithCjk() {
        Fonts::RequestGlyphs("日本語");
        Fonts::EnsureBuilt();
    }
    static TextSettings Settings(TextAnchor a = TextAnchor::UpperLeft) {
        TextSettings s;
        s.fontSize = 20;
        s.alignment = a;
        return s;
    }
};

TEST_F(TextLayoutTest, TheAtlasCoversTheGameLanguages) {
    // From scratch, only Latin, Greek and Cyrillic texts so far: the CJK face
    // stays closed.
    Fonts::Shutdown();
    Fonts::RequestGlyphs("Savaşı başlatalım mı? Хотите начать бой? Ω €");
    ASSERT_TRUE(Fonts::EnsureBuilt());
    EXPECT_FALSE(Fonts::UsesCjkFace());
    for (char32_t cp : {U'ğ', U'İ', U'ş', U'Ж', U'я', U'Ω', U'€'}) EXPECT_TRUE(Fonts::HasGlyph(cp)) << static_cast<unsigned>(cp);
    EXPECT_FALSE(Fonts::HasGlyph(U'あ'));
    EXPECT_FALSE(Fonts::EnsureBuilt()) << "nothing new asked for";

    // One kana brings the face in with all of kana and the common Han.
    Fonts::RequestGlyphs("バトル");
    EXPECT_TRUE(Fonts::UsesCjkFace());
    ASSERT_TRUE(Fonts::EnsureBuilt());
    // Turkish, Russian, Japanese kana and common Han, Chinese.
    for (char32_t cp : {U'ğ', U'İ', U'ş', U'Ж', U'я', U'あ', U'カ', U'日', U'语', U'中', U'€'}) {
        EXPECT_TRUE(Fonts::HasGlyph(cp)) << static_cast<unsigned>(cp);
    }
    // Hangul syllables come on first use.
    const auto generation = Fonts::Generation();
    Fonts::RequestGlyphs("한국어");
    EXPECT_TRUE(Fonts::HasPendingGlyphs());
    EXPECT_TRUE(Fonts::EnsureBuilt());
    EXPECT_GT(Fonts::Generation(), generation);
    EXPECT_TRUE(Fonts::HasGlyph(U'한'));
    // Nothing to add: no rebuild.
    Fonts::RequestGlyphs("한국 abc");
    EXPECT_FALSE(Fonts::EnsureBuilt());
    BuildWithCjk();
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    const Vector2 one = MeasureText("word", Settings());
    ASSERT_GT(one.x, 0);
    EXPECT_FLOAT_EQ(one.y, 20);
    // Three words in a box two words wide make two lines.
    const TextLayout latin = LayoutText("word word word", Settings(), {one.x * 2.5f, 200});
    EXPECT_EQ(latin.lines, 2);
    EXPECT_FLOAT_EQ(latin.size.y, 40);
    // Han text without spaces still breaks.
    const Vector2 han = MeasureText("日本語", Settings());
    const TextLayout cjk = LayoutText("日本語日本語", Settings(), {han.x * 1.2f, 200});
    EXPECT_EQ(cjk.lines, 2);
    // A word longer than the box is cut rather than lost.
    const TextLayout longWord = LayoutText("wordwordword", Settings(), {one.x, 200});
    EXPECT_EQ(longWord.glyphs.size(), 12u);
    EXPECT_GE(longWord.lines, 3);
    // Explicit breaks and no wrapping.
    TextSettings nowrap = Settings();
    nowrap.wrap = false;
    EXPECT_EQ(LayoutText("word word word", nowrap, {10, 200}).lines, 1);
    EXPECT_EQ(LayoutText("a\n\nb", Settings(), {500, 200}).lines, 3);
}

TEST_F(TextLayoutTest, EastAsianTextKeepsItsMarksOffTheWrongEndOfALine) {
    // Box widths that would put a break right before a comma, a full stop,
    // a closing bracket or a small kana, or right after an opening bracket.
    struct Case {
        const char* text;
        const char* fits;  // what one line holds
    };
    for (const Case c : {Case{"移動、射撃、回避、回復", "移動"}, Case{"日本語。日本語。日本語。", "日本語"},
                         Case{"ガンゲーム「日本」語「日本」", "ガンゲ"}, Case{"ちょっとまって", "ちょ"},
                         Case{"三人、二人", "三人"}, Case{"보상 획득,보상 획득,보상", "보상 획"}}) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = LayoutText(c.text, Settings(), {MeasureText(c.fits, Settings()).x * 1.05f, 400});
        ASSERT_GE(layout.lines, 2);
        for (std::size_t k = 0; k < layout.glyphs.size(); ++k) {
            const bool starts = k == 0 || layout.glyphs[k].y != layout.glyphs[k - 1].y;
            const bool ends = k + 1 == layout.glyphs.size() || layout.glyphs[k + 1].y != layout.glyphs[k].y;
            const std::u32string_view noStart = U"、。」ーょ,";
            if (starts && k > 0) EXPECT_EQ(noStart.find(layout.glyphs[k].codepoint), std::u32string_view::npos) << k;
            if (ends && k + 1 < layout.glyphs.size()) EXPECT_NE(layout.glyphs[k].codepoint, U'「') << k;
        }
    }
    // A line still breaks where the rules allow.
    EXPECT_EQ(LayoutText("日本語日本語", Settings(), {MeasureText("日本語", Settings()).x * 1.05f, 200}).lines, 2);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    const Vector2 box{400, 100};
    const TextLayout left = LayoutText("Ab", Settings(TextAnchor::UpperLeft), box);
    const TextLayout centre = LayoutText("Ab", Settings(TextAnchor::MiddleCenter), box);
    const TextLayout right = LayoutText("Ab", Settings(TextAnchor::LowerRight), box);
    ASSERT_EQ(left.glyphs.size(), 2u);
    const float width = left.size.x;
    EXPECT_NEAR(left.glyphs[0].x, 0, 0.01f);
    EXPECT_NEAR(centre.glyphs[0].x, (box.x - width) / 2, 0.01f);
    EXPECT_NEAR(right.glyphs[0].x, box.x - width, 0.01f);
    EXPECT_LT(left.glyphs[0].y, centre.glyphs[0].y);
    EXPECT_LT(centre.glyphs[0].y, right.glyphs[0].y);
}

TEST_F(TextLayoutTest, RichSizesAndColoursReachTheGlyphs) {
    TextSettings s = Settings();
    s.color = {1, 1, 1, 1};
    const TextLayout t = LayoutText("a<size=40><color=#00FF00>b</color></size>c", s, {500, 100});
    ASSERT_EQ(t.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(t.glyphs[1].size, 40);
    EXPECT_EQ(t.glyphs[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.glyphs[2].color, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(t.size.y, 40);  // the line is as tall as its largest text
    // Small and large glyphs share a baseline.
    EXPECT_FLOAT_EQ(t.glyphs[0].baseline, t.glyphs[1].baseline);
    // With rich text off the tags are shown.
    s.richText = false;
    EXPECT_EQ(LayoutText("<b>x</b>", s, {500, 100}).glyphs.size(), 8u);
}
