#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarvex-storage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        saved = FileSystem::DataDir();
        FileSystem::SetDataDir(dir);
        Prefs::Reload();
    }
    void TearDown() override {
        FileSystem::SetDataDir(saved);
        Prefs::Reload();
        fs::remove_all(dir);
    }
    fs::path dir, saved;
};

TEST_F(StorageTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    const auto file = dir / "sub" / "userdata";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "first"));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "second"));
    EXPECT_EQ(FileSystem::Read(file), "second");
    int entries = 0;
    for (auto& e : fs::directory_iterator(file.parent_path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFile) {
    const auto file = dir / "keep";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "safe"));
    fs::create_directories(dir / "blocked");
    // Renaming a file over a directory fails; the target stays as it was.
    EXPECT_FALSE(FileSystem::WriteAtomic(dir / "blocked", "x"));
    EXPECT_EQ(FileSystem::Read(file), "safe");
}

TEST_F(StorageTest, AReadOnlyFolderIsReportedOncePerFileWithTheSystemsReason) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&errors](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
    });
    const auto locked = dir / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Root is not refused by permissions: write as another user then.
        const bool root = ::geteuid() == 0;
        if (root) ::setfsuid(65534);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(FileSystem::WriteAtomic(locked / "userdata", "x"));
            EXPECT_FALSE(FileSystem::WriteAtomic(locked / "ab", "y"));
        }
        if (root) ::setfsuid(0);
    }
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("userdata (creating its temporary file): Permission denied"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("ab (creating its temporary file): Permission denied"), std::string::npos) << errors[1];
    fs::permissions(locked, fs::perms::owner_all);
    // A success makes the next failure worth telling again.
    EXPECT_TRUE(FileSystem::WriteAtomic(locked / "userdata", "x"));
}

TEST_F(StorageTest, PrefsKeepTypesAndSurviveReload) {
    Prefs::SetInt("limited_sale_count", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("language", "us-en");
    EXPECT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("limited_sale_count"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("language"), "us-en");
    // A value read with another type reads as the default.
    EXPECT_EQ(Prefs::GetInt("language", -1), -1);
    EXPECT_TRUE(Prefs::HasKey("volume"));
    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
    // Unsaved changes are not on disk.
    Prefs::Reload();
    EXPECT_TRUE(Prefs::HasKey("volume"));
}

TEST_F(StorageTest, DamagedPrefsFileIsKeptAsideAndStoreStartsEmpty) {
    fs::create_directories(dir);
    ASSERT_TRUE(FileSystem::WriteAtomic(Prefs::FilePath(), "{not json"));
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("anything"));
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) kept = true;
    EXPECT_TRUE(kept);
}

TEST(ResourcesTest, TextByNameAndNoEscapeFromAssets) {
    EXPECT_TRUE(Resources::LoadText("scenes/Boot").has_value());
    EXPECT_FALSE(Resources::LoadText("../CMakeLists").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    EXPECT_FALSE(Resources::LoadText("Texts/none-such").has_value());
}
