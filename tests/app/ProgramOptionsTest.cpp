// The command line refuses values the game cannot run with, with the usage
// and status 2, before anything starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/ProgramOptions.h"
#include "engine/core/CommandLine.h"

namespace {

using Tarvex::ProgramOptions;

// One option with its value, and whether it must be accepted. args[0] is the option's name, which
// the error text of a refusal has to contain.
struct Case {
    std::vector<std::string> args;
    bool accepted;
};

// Accepted frame steps here reach from 0.0001 to 1, while 2 is too long. Enum names are matched by
// exact case, so "easy" fails where "Easy" passes.
const Case kCases[] = {
    {{"--frame-dt", "0.0333"}, true},
    {{"--frame-dt", "1"}, true},
    {{"--frame-dt", "0.0001"}, true},
    {{"--frame-dt", "1e300"}, false},  // beyond a float
    {{"--frame-dt", "1e-50"}, false},  // a float's zero
    {{"--frame-dt", "2"}, false},
    {{"--frame-dt", "0"}, false},
    {{"--frame-dt", "-0.03"}, false},
    {{"--frame-dt", "nan"}, false},
    {{"--difficulty", "Easy"}, true},
    {{"--difficulty", "Nightmare"}, true},
    {{"--difficulty", "None"}, false},
    {{"--difficulty", "easy"}, false},
    {{"--length", "VeryShort"}, true},
    {{"--length", "Infinite"}, true},
    {{"--length", "None"}, false},
    {{"--spawn-speed", "SuperFast"}, true},
    {{"--spawn-speed", "None"}, false},
};

TEST(ProgramOptions, RefusesValuesOutOfRangeAndNotChosen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // The options are static state, so they are defined again before each parse instead of
        // building on the previous case.
        ProgramOptions::Define();
        std::string error;
        EXPECT_EQ(ProgramOptions::ParseAndApply(c.args, error), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
        }
    }
    ProgramOptions::Define();
    // The usage lists what may be chosen, and never "None".
    const std::string usage = Engine::CommandLine::Usage("tarvex");
    EXPECT_NE(usage.find("(Easy, Normal, Hard, Extreme, Nightmare)"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("None"), std::string::npos) << usage;
}

// The program itself: a refused value prints the usage and exits with 2,
// without an abort.
TEST(ProgramOptions, TheProgramExitsWithTheUsageAndStatusTwo) {
    const std::string game = std::string(TARVEX_BINARY_DIR) + "/tarvex";
    if (!std::filesystem::exists(game)) GTEST_SKIP() << "the game is not built";
    const std::vector<std::string> refused[] = {
        {"--frame-dt", "1e300"},
        {"--frame-dt", "1e-50"},
        {"--battle", "Bodycount", "--difficulty", "None"},
        {"--battle", "Bodycount", "--length", "None"},
        {"--battle", "Bodycount", "--spawn-speed", "None"},
    };
    for (const auto& args : refused) {
        // Asking for a single frame keeps a wrongly accepted value from leaving the test waiting
        // on a running game.
        std::string command = game + " --headless --frames 1";
        for (const std::string& a : args) command += " " + a;
        SCOPED_TRACE(command);
        // The shell joins stderr to stdout, so the usage is found whichever stream it was written
        // to.
        FILE* out = popen((command + " 2>&1").c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        // The output is read to its end before pclose: closing the pipe early could end the
        // program by SIGPIPE and change its status.
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
        const int status = pclose(out);
        ASSERT_TRUE(WIFEXITED(status)) << text;
        // A crash cannot pass for a refusal: the shell reports a program killed by a signal as 128
        // plus its number, such as 134 for an abort.
        EXPECT_EQ(WEXITSTATUS(status), 2) << text;
        EXPECT_NE(text.find("usage: tarvex"), std::string::npos) << text;
    }
}

}  // namespace
