/*
 * Defines three options, parses good and bad argument lists and checks the stored values or the
 * error text. The definitions are shared static state, so the test clears them before and after
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/core/CommandLine.h"

using Engine::CommandLine;

TEST(CommandLineTest, ParsesKnownFlagsAndRefusesBadInput) {
    CommandLine::Clear();
    CommandLine::Define({"--headless", "", "", {}});
    CommandLine::Define({"--frames", "N", "", CommandLine::IsInteger});
    CommandLine::Define({"--ads", "on|off", "", CommandLine::OneOf({"on", "off"})});
    std::string error;
    // A value may follow as the next argument or after an equals sign; both forms are used here.
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--frames", "60", "--ads=off"}, error));
    EXPECT_TRUE(CommandLine::Has("--headless"));
    EXPECT_EQ(CommandLine::Value("--frames"), "60");
    EXPECT_EQ(CommandLine::Value("--ads"), "off");

    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--nope"}, "unknown option --nope"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "bad value for --frames"},
        {{"--ads", "maybe"}, "bad value for --ads"},
        {{"--headless=1"}, "takes no value"},
    };
    for (auto& c : cases) {
        // Emptied so that the previous case's message cannot satisfy this search.
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_NE(CommandLine::Usage("tarvex").find("--frames N"), std::string::npos);
    CommandLine::Clear();
}
