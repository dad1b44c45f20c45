// The CJK face follows the language, and every character of every shipped
// language file has a glyph in the face that language draws with.
#include "app/i18n/LanguageFont.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/i18n/LanguageFiles.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/Utf8.h"

using namespace Tarvex::I18N;
using Engine::UI::Fonts;

namespace {

// The chosen face and the font atlas are shared static state, so each test puts English back and
// shuts the fonts down for the next one.
class LanguageFontTest : public ::testing::Test {
protected:
    void TearDown() override {
        LanguageFont::Apply(Language::English);
        Fonts::Shutdown();
    }
};

// The cast makes the stream print a number and not a character: 0xAC00 becomes "U+AC00".
std::string Hex(char32_t cp) {
    std::ostringstream out;
    out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(cp);
    return out.str();
}

} // namespace

TEST_F(LanguageFontTest, EachLanguageDrawsHanWithItsOwnFace) {
    const std::vector<std::pair<Language, int>> faces = {
        {Language::Japanese, 0}, {Language::Korean, 1},  {Language::Chinese, 2}, {Language::Taiwan, 3},
        {Language::English, 2},  {Language::Russian, 2}, {Language::Turkish, 2},
    };
    for (const auto& [language, face] : faces) EXPECT_EQ(LanguageFont::CjkFaceIndex(language), face) << Engine::EnumName(language);

    Fonts::EnsureBuilt();
    // The atlas must be settled first; otherwise a pending rebuild seen below could stem from
    // something other than the new face.
    ASSERT_FALSE(Fonts::HasPendingGlyphs());
    LanguageFont::Apply(Language::Taiwan);
    EXPECT_EQ(LanguageFont::CurrentFace(), 3);
    EXPECT_TRUE(Fonts::HasPendingGlyphs()) << "a new face rebuilds the atlas before the next frame";
    Fonts::EnsureBuilt();
    LanguageFont::Apply(Language::Taiwan);
    EXPECT_FALSE(Fonts::HasPendingGlyphs()) << "the same face again leaves the atlas alone";
    // German goes back from face 3 to the shared face 2, so this is a real change and must ask for
    // a rebuild again.
    LanguageFont::Apply(Language::German);
    EXPECT_EQ(LanguageFont::CurrentFace(), 2);
    EXPECT_TRUE(Fonts::HasPendingGlyphs());
}

TEST_F(LanguageFontTest, EveryCharacterOfEveryLanguageHasAGlyph) {
    std::vector<std::string> problems;
    for (const std::string& code : TestSupport::Texts::TranslatedLanguages()) {
        const auto json = TestSupport::Texts::ReadJson(TestSupport::Texts::TextFile(code));
        if (json.is_discarded()) continue;  // the key check names a missing file
        const auto language = LanguageFromCode(code);
        ASSERT_TRUE(language.has_value()) << code;
        // The face is chosen before any glyph is requested, so the glyphs are checked in the face
        // this language draws with.
        LanguageFont::Apply(*language);
        std::set<char32_t> used;
        for (const auto& [key, text] : TestSupport::Texts::AllTexts(json)) {
            Fonts::RequestGlyphs(text);
            std::size_t pos = 0;
            while (pos < text.size()) {
                // DecodeUtf8 moves pos past the character it reads, which is what ends the loop.
                const char32_t cp = Engine::UI::DecodeUtf8(text, pos);
                // Control characters such as line breaks, and characters of zero width, draw
                // nothing and need no glyph.
                if (cp >= 0x20 && !Engine::UI::IsZeroWidth(cp)) used.insert(cp);
            }
        }
        // Builds once for all texts of the language; HasGlyph is asked only after the requests
        // have been worked off.
        Fonts::EnsureBuilt();
        std::string lacking;
        for (char32_t cp : used)
            if (!Fonts::HasGlyph(cp)) lacking += " " + Hex(cp);
        // Collects per language, so one run names the lacking characters of all of them.
        if (!lacking.empty()) problems.push_back(code + " (face " + std::to_string(LanguageFont::CurrentFace()) + "):" + lacking);
    }
    EXPECT_TRUE(problems.empty()) << [&] {
        std::string out;
        for (const auto& p : problems) out += "  " + p + "\n";
        return out;
    }();
}
