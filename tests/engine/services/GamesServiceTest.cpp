#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Json.h"
#include "engine/services/GamesService.h"
#include "engine/storage/FileSystem.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {

class GamesServiceTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        m_Dir = std::filesystem::temp_directory_path() / ("tarvex-cloud-test-" + std::to_string(::getpid()) + "-" +
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Dir);
        GamesService::Reset();
        GamesService::Configure({m_Dir, true});
    }
    void TearDown() override {
        GamesService::Reset();
        std::filesystem::remove_all(m_Dir);
        RuntimeTest::TearDown();
    }
    bool SignInInteractively() {
        bool result = false;
        GamesService::SignInInteractively([&](bool ok) { result = ok; });
        Step();
        return result;
    }
    SavedGameMetadata Open(const std::string& name, SavedGameStatus expect = SavedGameStatus::Success) {
        SavedGameMetadata meta;
        SavedGameStatus status{};
        GamesService::OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, SavedGameConflictPolicy::UseLongestPlaytime,
                                    [&](SavedGameStatus s, SavedGameMetadata m) {
                                        status = s;
                                        meta = m;
                                    });
        Step();
        EXPECT_EQ(status, expect);
        return meta;
    }
    std::filesystem::path m_Dir;
};

} // namespace

TEST_F(GamesServiceTest, AnswersArriveOnTheNextFrameNeverInsideTheCall) {
    bool answered = false;
    GamesService::SignInSilently([&](bool) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(GamesService::PendingAnswers(), 1u);
    Step();
    EXPECT_TRUE(answered);
}

TEST_F(GamesServiceTest, TheAccountIsCreatedOnceAndSignsInSilentlyAfterwards) {
    bool silent = true;
    GamesService::SignInSilently([&](bool ok) { silent = ok; });
    Step();
    EXPECT_FALSE(silent);  // nobody signed in before
    ASSERT_TRUE(SignInInteractively());
    const std::string id = GamesService::UserId();
    EXPECT_EQ(id.size(), 16u);
    auto account = Json::parse(*FileSystem::Read(m_Dir / "account.json"));
    EXPECT_EQ(account["id"], id);

    GamesService::Reset();  // a new run
    EXPECT_FALSE(GamesService::IsAuthenticated());
    GamesService::SignInSilently([&](bool ok) { silent = ok; });
    Step();
    EXPECT_TRUE(silent);
    EXPECT_EQ(GamesService::UserId(), id);

    GamesService::SignOut();
    EXPECT_EQ(GamesService::UserId(), "");
    GamesService::SignInSilently([&](bool ok) { silent = ok; });
    Step();
    EXPECT_FALSE(silent);
}

TEST_F(GamesServiceTest, SlotsHoldExactlyTheCommittedBytesWithTheirMetadata) {
    ASSERT_TRUE(SignInInteractively());
    auto meta = Open("tv_save_1");
    EXPECT_TRUE(meta.IsOpen);
    EXPECT_EQ(meta.TotalTimePlayedSeconds, 0);
    const std::string bytes("a\0b\nc", 5);
    SavedGameStatus committed{};
    GamesService::CommitSavedGame(meta, {3600.5, "Saved game at : now"}, bytes,
                                  [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
    Step();
    EXPECT_EQ(committed, SavedGameStatus::Success);
    EXPECT_EQ(*FileSystem::Read(m_Dir / "tv_save_1"), bytes);
    auto reopened = Open("tv_save_1");
    EXPECT_DOUBLE_EQ(reopened.TotalTimePlayedSeconds, 3600.5);
    EXPECT_EQ(reopened.Description, "Saved game at : now");
    std::string read;
    GamesService::ReadSavedGame(reopened, [&](SavedGameStatus, std::string b) { read = std::move(b); });
    Step();
    EXPECT_EQ(read, bytes);
}

TEST_F(GamesServiceTest, SlotNamesCannotLeaveTheCloudFolder) {
    ASSERT_TRUE(SignInInteractively());
    for (const char* name : {"../escape", "a/b", "", ".", "slot name"}) Open(name, SavedGameStatus::BadInputError);
}

TEST_F(GamesServiceTest, EveryOperationCanBeMadeToFail) {
    ASSERT_TRUE(SignInInteractively());
    GamesService::SetFailing(GamesService::Operation::OpenSlot, true);
    Open("tv_save_1", SavedGameStatus::InternalError);
    GamesService::SetFailing(GamesService::Operation::OpenSlot, false);
    auto meta = Open("tv_save_1");

    GamesService::SetFailing(GamesService::Operation::CommitSlot, true);
    SavedGameStatus committed{};
    GamesService::CommitSavedGame(meta, {}, "x", [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
    GamesService::SetFailing(GamesService::Operation::ReadSlot, true);
    SavedGameStatus read{};
    GamesService::ReadSavedGame(meta, [&](SavedGameStatus s, std::string) { read = s; });
    GamesService::SetFailing(GamesService::Operation::Leaderboard, true);
    bool scored = true;
    GamesService::ReportScore("board", 5, [&](bool ok) { scored = ok; });
    Step();
    EXPECT_EQ(committed, SavedGameStatus::InternalError);
    EXPECT_EQ(read, SavedGameStatus::InternalError);
    EXPECT_FALSE(scored);
    EXPECT_FALSE(FileSystem::Exists(m_Dir / "tv_save_1"));
}

TEST_F(GamesServiceTest, SwitchedOffTheServiceSignsNobodyIn) {
    GamesService::Configure({m_Dir, false});
    EXPECT_FALSE(SignInInteractively());
    EXPECT_FALSE(GamesService::SavedGamesAvailable());
    Open("tv_save_1", SavedGameStatus::AuthenticationError);
}

TEST_F(GamesServiceTest, LeaderboardsKeepTheBestScoreAndAchievementsTheHighestProgress) {
    ASSERT_TRUE(SignInInteractively());
    for (std::int64_t score : {std::int64_t{100}, std::int64_t{5000000000LL}, std::int64_t{42}}) GamesService::ReportScore("b", score, {});
    GamesService::ReportProgress("a", 50, {});
    GamesService::ReportProgress("a", 100, {});
    GamesService::ReportProgress("a", 10, {});
    Step();
    EXPECT_EQ(GamesService::BestScore("b"), 5000000000LL);
    EXPECT_EQ(GamesService::AchievementProgress("a"), 100.0);
}

TEST_F(GamesServiceTest, DefaultFolderFollowsTheDataHome) {
    EXPECT_EQ(GamesService::DefaultCloudDir().filename(), "tarvex-cloud");
}
