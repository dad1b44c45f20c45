/*
 * Covers the search for a font face by family and the atlas build when font files are missing. The
 * first test asks the machine's installed fonts; the second changes the static state of Fonts,
 * which its fixture puts back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gfx/text/FontLocator.h"
#include "engine/gfx/text/Fonts.h"
#include "support/RuntimeTest.h"

using namespace Engine::UI;

namespace {

TEST(FontLocator, FindsTheGameFacesByFamilyAndNothingForOthers) {
    struct Case {
        FontRequest request;
        const char* file;  // expected file name; null: no face
        // The face's place inside the file: a .ttc collection holds several, so the path alone
        // does not pick one.
        int index;
    };
    const Case cases[] = {
        {{"DejaVu Sans", false, "", "fonts-dejavu-core"}, "DejaVuSans.ttf", 0},
        {{"dejavu sans", true, "", "fonts-dejavu-core"}, "DejaVuSans-Bold.ttf", 0},
        {{"Noto Sans CJK SC", false, "zh-cn", "fonts-noto-cjk"}, "NotoSansCJK-Regular.ttc", 2},
        // fontconfig offers a stand-in for any name: it must not count.
        {{"Tarvex Missing Sans", false, "", "fonts-none"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto face = FindFontFace(c.request);
        if (!c.file) {
            EXPECT_FALSE(face.has_value()) << c.request.family << " gave " << face->path;
            continue;
        }
        ASSERT_TRUE(face.has_value()) << c.request.family;
        // Only the file name is compared, so the fonts may sit in any folder.
        EXPECT_EQ(std::filesystem::path(face->path).filename(), c.file) << c.request.family;
        EXPECT_EQ(face->index, c.index) << c.request.family;
    }
}

class FontFilesTest : public TestSupport::RuntimeTest {
protected:
    void TearDown() override {
        Fonts::SetFontFiles("", "", "", 0);  // back to fontconfig's faces
        Fonts::Shutdown();
        RuntimeTest::TearDown();
    }
};

TEST_F(FontFilesTest, AMissingFontFileIsAnErrorNamingItsPackageAndTextStillDraws) {
    // Drops an atlas built by an earlier test; otherwise EnsureBuilt could find nothing to do and
    // never try these paths.
    Fonts::Shutdown();
    Fonts::SetFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf", "/nonexistent/Cjk.ttc", 0);
    ASSERT_TRUE(Fonts::EnsureBuilt());
    EXPECT_TRUE(Logged("/nonexistent/Regular.ttf (Debian package fonts-dejavu-core)"));
    EXPECT_NE(Fonts::Regular(), nullptr) << "the built-in face stands in";
    // The CJK file is tried only once such a character is requested, so its error comes here and
    // not with the build above.
    Fonts::RequestGlyphs("日本");
    EXPECT_TRUE(Logged("/nonexistent/Cjk.ttc (Debian package fonts-noto-cjk)"));
    EXPECT_FALSE(Fonts::UsesCjkFace());
}

} // namespace
