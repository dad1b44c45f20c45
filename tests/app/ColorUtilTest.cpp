/*
 * Pins down how hex text becomes a color through three entry points that must agree: HexToColor
 * throws, TryHexToColor returns an empty optional, and the overload with a fallback returns that
 * color instead.
 */
#include "app/ColorUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::Color;
using Tarvex::ColorUtil;

namespace {

constexpr Color kOrange{255 / 255.0f, 130 / 255.0f, 28 / 255.0f, 1.0f};

TEST(ColorUtilTest, ReadsSixOrEightHexDigitsWithOrWithoutPrefix) {
    struct Case { const char* text; Color expected; };
    const Color halfOrange{kOrange.r, kOrange.g, kOrange.b, 128 / 255.0f};
    // Prefix marks are dropped wherever they occur, so "#0x#FF821C" leaves FF821C. Alpha is read
    // only when exactly eight characters remain: 80 is 128, giving 128 / 255, and any other
    // accepted length is opaque.
    for (const Case& c : {Case{"#FF821C", kOrange}, Case{"0xFF821C", kOrange}, Case{"FF821C", kOrange},
                          Case{"ff821c", kOrange}, Case{"#Ff821C", kOrange}, Case{"#FF821C80", halfOrange},
                          Case{"0xFF821C80", halfOrange}, Case{"#FF821C8", kOrange},  // 7 digits: opaque
                          Case{"FF821C8000", kOrange},                                 // 10 digits: opaque
                          Case{"FF821CZ", kOrange},                                    // 7th is never read
                          Case{"FF#82#1C", kOrange}, Case{"#0x#FF821C", kOrange}, Case{"#000000", Color{0, 0, 0, 1}},
                          Case{"#FFFFFF00", Color{1, 1, 1, 0}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorUtil::HexToColor(c.text), c.expected);
        EXPECT_EQ(ColorUtil::TryHexToColor(c.text), c.expected);
    }
}

TEST(ColorUtilTest, ShortTextIsAnIndexErrorAndNonHexAFormatError) {
    // Length counts after the prefixes are gone: "0x0x0x" leaves nothing and "##FFFF" leaves four
    // digits, both under the six needed.
    for (const char* text : {"", "#", "#FF821", "0x0x0x", "##FFFF"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColorUtil::HexToColor(text), std::out_of_range);
        EXPECT_FALSE(ColorUtil::TryHexToColor(text).has_value());
    }
    // Upper-case "0X" is not a prefix; neither are signs or spaces.
    for (const char* text : {"0XFF821C", "GG821C", "FF821G", "FF821CZZ", "+F821C", " F821C", "FF 21C"}) {
        // "FF821CZZ" fails where "FF821CZ" passes, because eight characters make the last pair the
        // alpha.
        SCOPED_TRACE(text);
        EXPECT_THROW(ColorUtil::HexToColor(text), std::invalid_argument);
        EXPECT_FALSE(ColorUtil::TryHexToColor(text).has_value());
    }
}

TEST(ColorUtilTest, FallbackStandsInForBadText) {
    const Color white{1, 1, 1, 1};
    // This text fails on its characters and the next on its length; both kinds of error yield the
    // fallback.
    EXPECT_EQ(ColorUtil::HexToColor("peer says hi", white), white);
    EXPECT_EQ(ColorUtil::HexToColor("#F", white), white);
    EXPECT_EQ(ColorUtil::HexToColor("#FF821C", white), kOrange);
}

} // namespace
