/*
 * Pins down the arithmetic of Remap and the exact limits of Base64 decoding. Text has to survive a
 * round trip, malformed input is refused as a whole, and well-formed input that decodes to broken
 * UTF-8 is repaired with replacement characters.
 */
#include "app/Base64.h"
#include "app/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using Tarvex::Utils;

namespace {

TEST(UtilsTest, RemapIsLinearAndUnclamped) {
    struct Case { float from, fromMin, fromMax, toMin, toMax, expected; };
    // The target range may run backwards: 2.5 is a quarter of the way from 0 to 10, which gives
    // 0.75 between 1 and 0.
    for (const Case& c : {Case{5, 0, 10, 100, 200, 150}, Case{20, 0, 10, 100, 200, 300},
                          Case{-5, 0, 10, 100, 200, 50}, Case{0, 0, 10, 100, 200, 100},
                          Case{10, 0, 10, 100, 200, 200}, Case{2.5f, 0, 10, 1, 0, 0.75f},
                          Case{15, 10, 20, -1, 1, 0}}) {
        SCOPED_TRACE(c.from);
        EXPECT_FLOAT_EQ(Utils::Remap(c.from, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected);
    }
    // A source range of no width divides by zero: 2/0 is infinite and 0/0 is not a number.
    EXPECT_FALSE(std::isfinite(Utils::Remap(5, 3, 3, 0, 1)));
    EXPECT_FALSE(std::isfinite(Utils::Remap(3, 3, 3, 0, 1)));
}

TEST(UtilsTest, Base64OfTextMatchesTheStandardAlphabet) {
    struct Case { const char* text; const char* encoded; };
    for (const Case& c : {Case{"", ""}, Case{"M", "TQ=="}, Case{"Ma", "TWE="}, Case{"Man", "TWFu"},
                          Case{"\xFB\xFF", "+/8="}, Case{"h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C", "aMOpbGxvIOS4lueVjA=="}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::Base64Encode(c.text), c.encoded);
    }
    EXPECT_EQ(Utils::Base64Decode("aMOpbGxvIOS4lueVjA=="), "h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C");
    EXPECT_EQ(Utils::Base64Decode(""), "");
}

TEST(UtilsTest, Base64DecodeRejectsAnythingButStrictBase64) {
    // "TR==" and "TWF=" have the right shape, but bits are set that the padding leaves unused.
    for (const char* text : {"TWE", "TW=u", "T===", "====", "TWE=TWE=", "TQ=x", "TR==", "TWF=", " TWFu",
                             "TWFu\n", "TW-u", "TW_u", "TWFu\xC3\xA9"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Utils::Base64Decode(text), Tarvex::Base64FormatError);
        // Callers may also catch the standard type, so the format error has to derive from it.
        EXPECT_THROW(Utils::Base64Decode(text), std::invalid_argument);
        EXPECT_FALSE(Utils::TryBase64Decode(text).has_value());
    }
    EXPECT_EQ(Utils::TryBase64Decode("TWFu").value_or(""), "Man");
}

TEST(UtilsTest, Base64DecodeReplacesIllFormedUtf8) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case { std::string bytes, text; };
    // "\xFF" and "A" are separate literals because A is itself a hex digit and would join the
    // escape.
    for (const Case& c : {Case{"\xFF" "A", replacement + "A"},
                          Case{"\xE4\xB8" "A", replacement + "A"},          // cut-off sequence: one replacement
                          Case{"\xED\xA0\x80", replacement + replacement + replacement},  // surrogate
                          Case{"\xC0\xAF", replacement + replacement},      // over-long form
                          Case{"ok\xF0\x9F\x98\x80", "ok\xF0\x9F\x98\x80"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::Base64Decode(Tarvex::Base64::Encode(c.bytes)), c.text);
    }
}

} // namespace
