/*
 * Checks that GetStatusCode and TryGetStatusCode read a status line by the same rules and differ
 * only on failure: the first throws, the second returns an empty optional. The exception's type
 * tells a missing or overflowing code from a piece that is not a number.
 */
#include "app/HttpHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Tarvex::HttpHelper;

namespace {

TEST(HttpHelperTest, ReadsTheSecondPieceOfTheStatusLine) {
    struct Case { const char* text; int code; };
    // A sign, leading zeros and a trailing carriage return are accepted, so "007" gives 7. The
    // first piece is not checked, as "x" shows.
    for (const Case& c : {Case{"HTTP/1.1 200 OK", 200}, Case{"HTTP/1.1 404 Not Found", 404},
                          Case{"HTTP/1.0 500", 500}, Case{"HTTP/1.1 200\r", 200}, Case{"x -1 y", -1},
                          Case{"x +201", 201}, Case{"HTTP/1.1 007 odd", 7}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HttpHelper::GetStatusCode(c.text), c.code);
        EXPECT_EQ(HttpHelper::TryGetStatusCode(c.text), c.code);
    }
}

TEST(HttpHelperTest, FailsWithoutACodeOrOnANonNumber) {
    // Without a space there is no second piece, and 99999999999 does not fit a 32-bit int.
    for (const char* text : {"", "HTTP/1.1", "HTTP/1.1 99999999999 OK"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(HttpHelper::GetStatusCode(text), std::out_of_range);
        EXPECT_FALSE(HttpHelper::TryGetStatusCode(text).has_value());
    }
    // Split at every single space: a double space leaves an empty second piece.
    for (const char* text : {"HTTP/1.1  200 OK", "HTTP/1.1 OK 200", "HTTP/1.1 2x0", "HTTP/1.1 ", "HTTP/1.1 +",
                             "HTTP/1.1 -", "HTTP/1.1 +-2", "HTTP/1.1 0x10", "HTTP/1.1 2.5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(HttpHelper::GetStatusCode(text), std::invalid_argument);
        EXPECT_FALSE(HttpHelper::TryGetStatusCode(text).has_value());
    }
}

} // namespace
