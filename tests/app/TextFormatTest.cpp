/*
 * Checks how numbers become text and how placeholders in a text are filled. Separators and
 * language are global settings of NumberFormat, so the test that changes them ends by putting them
 * back. The placeholder tests need the runtime fixture because they also look at the log.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/TextFormat.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;

TEST(NumberFormat, GeneralForm) {
    struct Case {
        float f;
        const char* text;
    };
    // Floats are shown with at most seven significant digits, which hides the noise of 0.15f * 100
    // and turns two thirds into 0.6666667. Negative zero loses its sign.
    for (const Case& c : {Case{0.15f * 100, "15"}, Case{0.1f * 100, "10"}, Case{0.005f * 100, "0.5"},
                          Case{1.5f, "1.5"}, Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{123456789.0f, "1.234568e+08"},
                          Case{2.0f / 3.0f, "0.6666667"}})
        EXPECT_EQ(NumberFormat::General(c.f), c.text) << c.f;
    EXPECT_EQ(NumberFormat::General(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberFormat::General(std::numeric_limits<float>::infinity()), "∞");
    EXPECT_EQ(NumberFormat::General(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberFormat, GroupedAndFixedRoundHalvesToEven) {
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{1234567}), "1,234,567");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{-1000}), "-1,000");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{999}), "999");
    EXPECT_EQ(NumberFormat::Grouped(2.5), "2");
    EXPECT_EQ(NumberFormat::Grouped(3.5), "4");
    // 0.125 and 13.25 are exact in binary, so these are true ties and go to the even digit.
    EXPECT_EQ(NumberFormat::Fixed(0.125, 2), "0.12");
    EXPECT_EQ(NumberFormat::Fixed(13.25, 1), "13.2");
    EXPECT_EQ(NumberFormat::Fixed(-0.04, 1), "0.0");
    NumberFormat::SetSeparators(".", ",");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{1234567}), "1.234.567");
    EXPECT_EQ(NumberFormat::Fixed(13.25, 1), "13,2");
    EXPECT_EQ(NumberFormat::General(1.5f), "1,5");
    NumberFormat::SetLanguage(5);  // Russian
    // The literal is split because a hex escape would otherwise swallow the zeros after it.
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{-25000}), "-25\xC2\xA0" "000");
    // Back to the first language, so that later tests in the same process get commas again.
    NumberFormat::SetLanguage(0);
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{1000}), "1,000");
}

namespace {
class SafeFormat : public TestSupport::RuntimeTest {};
} // namespace

TEST_F(SafeFormat, SafeFormatKeepsBadPlaceholdersAndReportsOncePerKey) {
    TextFormat::ResetReports();
    EXPECT_EQ(TextFormat::Format("+{0}% accuracy, {1} more", {15.0f, 2}), "+15% accuracy, 2 more");
    EXPECT_EQ(TextFormat::Format("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(TextFormat::Format("{0:N0} cash", {1234567}), "1,234,567 cash");
    EXPECT_EQ(TextFormat::Format("{0:F1} s", {13.25}), "13.2 s");
    EXPECT_EQ(TextFormat::Format("{{literal}} {0}", {1}), "{literal} 1");
    // Index 2 has no argument here, so the placeholder stays in the text as written and the key
    // appears in the log.
    EXPECT_EQ(TextFormat::Format("{2} missing", {1}, "equipment.x"), "{2} missing");
    EXPECT_EQ(TextFormat::Format("{2} again", {1}, "equipment.x"), "{2} again");
    EXPECT_EQ(TextFormat::Format("{a} {0", {1}, "equipment.y"), "{a} {0");
    EXPECT_EQ(TextFormat::Format("no placeholder", {}), "no placeholder");
    EXPECT_TRUE(Logged("equipment.x"));
    EXPECT_TRUE(Logged("equipment.y"));
    EXPECT_TRUE(TextFormat::HasPlaceholder("a {0} b"));
    EXPECT_FALSE(TextFormat::HasPlaceholder("a {{0}} b"));
}
