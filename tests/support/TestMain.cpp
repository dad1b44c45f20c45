#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/storage/FileSystem.h"

// Every test program runs with its own scratch data and cache folders (for
// the games it starts too) and a quiet log (set TARVEX_TEST_LOG=1 to see it).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* show = std::getenv("TARVEX_TEST_LOG");
    Engine::Log::SetConsole(show && *show == '1');
    const auto dir = std::filesystem::temp_directory_path() / ("tarvex-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::FileSystem::SetDataDir(dir / "data");
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    Engine::FileSystem::SetCacheDir(dir / "cache");
    ::setenv("TARVEX_CACHE_DIR", (dir / "cache").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (dir / "xdg-cache").c_str(), 1);
    const int result = RUN_ALL_TESTS();
    // The platform layers a test started end here, as the game ends them,
    // before the program's statics go: an art build still drawing in the
    // background would otherwise read tables already destroyed.
    Engine::Platform::ShutdownAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
