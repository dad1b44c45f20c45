/*
 * Starts the program, runs it and tears it down. The options are parsed first, then the data
 * folder is locked, the platform comes up and the Boot scene runs in the main loop. The exit code
 * tells where it stopped: 2 for bad options, 3 for a data folder that could not be locked, 1 for a
 * platform or scene that did not start. A battle chosen on the command line has the last word on
 * the status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameLayers.h"
#include "app/ProgramOptions.h"
#include "engine/core/CommandLine.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "battle/BattleLaunch.h"

int main(int argc, char** argv) {
    using namespace Tarvex;
    ProgramOptions::Define();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!ProgramOptions::ParseAndApply(args, error)) {
        std::fprintf(stderr, "tarvex: %s\n%s", error.c_str(), Engine::CommandLine::Usage("tarvex").c_str());
        return 2;
    }
    if (Engine::CommandLine::Has("--help")) {
        std::fputs(Engine::CommandLine::Usage("tarvex").c_str(), stdout);
        return 0;
    }
    if (!ProgramOptions::LockDataFolder(error)) {
        std::fprintf(stderr, "tarvex: %s\n", error.c_str());
        return 3;
    }
    // Having no battle is a valid answer, so failure is read from error and not from an empty
    // result.
    const auto battle = BattleChoiceFromCommandLine(error);
    if (!error.empty()) {
        std::fprintf(stderr, "tarvex: %s\n%s", error.c_str(), Engine::CommandLine::Usage("tarvex").c_str());
        return 2;
    }
    DefineGameLayers();

    Engine::LoopSettings loop;
    if (auto frames = Engine::CommandLine::Value("--frames")) loop.frames = std::stoll(*frames);
    if (auto dt = Engine::CommandLine::Value("--frame-dt")) loop.frameDt = static_cast<float>(std::stod(*dt));  // checked in range
    loop.reportClock = Engine::CommandLine::Has("--timing");

    Engine::PlatformConfig platform;
    platform.headless = ProgramOptions::Headless();
    if (!Engine::Platform::InitAll(platform)) {
        Engine::Platform::ShutdownAll();
        return 1;
    }
    int status = 1;
    if (battle) ArmCommandLineBattle(*battle);
    if (Engine::SceneManager::LoadSceneNow("Boot")) status = Engine::RunMainLoop(loop);
    if (battle) status = FinishCommandLineBattle(status);
    // The runtime is reset while the platform it ran on is still up.
    Engine::Runtime::Get().Reset();
    Engine::Platform::ShutdownAll();
    return status;
}
