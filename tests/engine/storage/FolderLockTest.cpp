#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/FolderLock.h"

using Engine::FolderLock;

namespace {

// What another process gets when it asks for the folder's lock.
FolderLock::Result InAnotherProcess(const std::filesystem::path& dir) {
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        _exit(static_cast<int>(FolderLock::Acquire(dir, "test.lock", error)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<FolderLock::Result>(WEXITSTATUS(status));
}

} // namespace

TEST(FolderLock, ASecondProcessIsRefusedUntilTheFirstLetsGo) {
    const auto dir = std::filesystem::temp_directory_path() / ("tarvex-lock-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(InAnotherProcess(dir), FolderLock::Result::Locked);  // free: the child takes and drops it
    std::string error;
    ASSERT_EQ(FolderLock::Acquire(dir, "test.lock", error), FolderLock::Result::Locked) << error;
    EXPECT_TRUE(FolderLock::Held());
    const auto written = std::filesystem::last_write_time(dir / "test.lock");
    EXPECT_EQ(InAnotherProcess(dir), FolderLock::Result::HeldElsewhere);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "test.lock"), written);
    FolderLock::Release();
    EXPECT_FALSE(FolderLock::Held());
    EXPECT_EQ(InAnotherProcess(dir), FolderLock::Result::Locked);
    std::filesystem::remove_all(dir);
}
