/*
 * Checks how the profile and the account book behave when their files cannot be opened, are
 * damaged, hold values that do not fit, or have leftovers lying beside them. The tests put real
 * files into the data folder, start the managers as components, and then compare file bytes, the
 * state in memory and the log. The managers keep their state in statics, so a test that plays
 * several starts has to reset the runtime, and in one case the load state as well, between them.
 * Denied access is produced with file modes and the Linux call setfsuid.
 */
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "profile/EncipheredFile.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;

namespace {

// The profile file attacked from outside: unreadable, unopenable, oddly
// typed, left with temporary files of interrupted writes, copied aside often.
class ProfileFileSafety : public TestSupport::ProfileTest {
protected:
    // Adding the component is what triggers the load, so the tests can look at the loaded state as
    // soon as this returns.
    static PlayerDataManager* Wake() {
        return Engine::CreateObject("PlayerDataManager")->AddComponent<PlayerDataManager>();
    }
    // A file that cannot be read gives an empty string, so tests restore the file mode before they
    // compare bytes.
    static std::string Bytes(const std::filesystem::path& path) { return Engine::FileSystem::Read(path).value_or(""); }
    // ASSERT_TRUE leaves only this helper, not the calling test: a failed write is reported, but
    // the test runs on.
    static void PutJson(const std::string& json) {
        ASSERT_TRUE(EncipheredFile::Write(PlayerDataManager::FilePath(), json));
    }
};

// Denies this process the file: as root only a different file-system user
// is refused, so the wake runs as "nobody".
class AsOtherUser {
public:
    // Switches only when running as root; any other owner is already refused by mode 0. setfsuid
    // changes just the identity used for file access, and leaving user 0 also drops root's power
    // to override file modes, while the process keeps the right to switch back.
    AsOtherUser() : m_Switched(::geteuid() == 0) {
        if (m_Switched) ::setfsuid(65534);
    }
    ~AsOtherUser() {
        // The guard has to end before a test calls chmod, since the other user does not own the
        // file.
        if (m_Switched) ::setfsuid(0);
    }

private:
    bool m_Switched;
};

TEST_F(ProfileFileSafety, AProfileThatCannotBeOpenedIsNeverRenamedOrWrittenOver) {
    PlayerData mine = PlayerDataManager::CreateNewPlayerData();
    mine.cash = 4321;
    PutJson(mine.ToJsonText());
    // Taken while the file is still readable, to be compared once its mode is restored.
    const std::string before = Bytes(PlayerDataManager::FilePath());
    ASSERT_EQ(::chmod(PlayerDataManager::FilePath().c_str(), 0), 0);
    {
        AsOtherUser other;
        Wake();
        EXPECT_FALSE(PlayerDataManager::Save());
    }
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 0);  // a fresh profile in memory
    EXPECT_TRUE(PlayerDataManager::IsFileLeftAlone());
    EXPECT_TRUE(PlayerDataManager::IsUnconfirmedFallback());
    // The guard has ended, so under root the file could be written again. The refusal must
    // therefore come from what the manager remembers of its load, not from the file system.
    EXPECT_FALSE(PlayerDataManager::Save());  // nor later in the run
    EXPECT_TRUE(Said("cannot be opened (Permission denied)")) << AllLog();
    EXPECT_FALSE(Said("Data Loaded from Disk."));
    const auto problem = PlayerDataManager::TakeLoadProblem();
    EXPECT_EQ(problem.kind, PlayerDataManager::LoadProblem::Kind::Unopenable);
    EXPECT_EQ(problem.reason, "Permission denied");
    EXPECT_EQ(PlayerDataManager::TakeLoadProblem().kind, PlayerDataManager::LoadProblem::Kind::None);  // told once

    ASSERT_EQ(::chmod(PlayerDataManager::FilePath().c_str(), 0600), 0);
    EXPECT_EQ(Bytes(PlayerDataManager::FilePath()), before);
    // The prefix with its dot covers copies set aside as well as temporary files, so neither may
    // have been made.
    EXPECT_TRUE(DataFiles("userdata.").empty());
}

// A run on a stand-in profile (the real file could not be opened) saves
// nothing, and its money changes stay out of the account book as well: the
// next start, with the file readable again, finds the book in step with it.
TEST_F(ProfileFileSafety, ARunWhoseProfileCannotBeOpenedWritesNothingToTheAccountBook) {
    // Plays one program start: it wipes the runtime and the statics of the previous one, then
    // wakes the profile before the account book, because the book is brought in step with the
    // loaded profile. The user switch covers only the profile's wake, so the book itself stays
    // readable.
    auto start = [](bool profileDenied) {
        Engine::Runtime::Get().Reset();
        DependencyController::Clear();
        AccountBookManager::SetAccountBook({});
        PlayerDataManager::ResetLoadState();
        PlayerDataManager::SetSavedData({});
        if (profileDenied) {
            AsOtherUser other;
            Wake();
        } else {
            Wake();
        }
        Engine::CreateObject("AccountBookManager")->AddComponent<AccountBookManager>();
    };
    start(false);
    ASSERT_TRUE(PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 800));
    ASSERT_TRUE(PlayerDataManager::Save());
    // Nobody saves the book explicitly, yet the entry of 800 must be in its file by now, since the
    // last start finds it there.
    const std::string book = Bytes(AccountBookManager::FilePath());

    ASSERT_EQ(::chmod(PlayerDataManager::FilePath().c_str(), 0), 0);
    start(true);
    ASSERT_TRUE(PlayerDataManager::IsFileLeftAlone());
    EXPECT_TRUE(PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 500));
    EXPECT_TRUE(PlayerDataManager::SavedData().AddGold(TransactionType::DailyMission, 3));
    EXPECT_FALSE(AccountBookManager::Save());
    EXPECT_EQ(Bytes(AccountBookManager::FilePath()), book);

    ASSERT_EQ(::chmod(PlayerDataManager::FilePath().c_str(), 0600), 0);
    // Drops the lines of the earlier starts, so the check for the message at the end judges only
    // the last one.
    m_Lines.clear();
    start(false);
    const auto& c = AccountBookManager::AccountBook().c;
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c.back().b, PlayerDataManager::SavedData().cash);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 800);
    EXPECT_TRUE(AccountBookManager::AccountBook().g.empty());
    EXPECT_FALSE(Said("Account book brought in step with the profile"));
}

TEST_F(ProfileFileSafety, ALedgerThatCannotBeOpenedIsNotStartedAfreshOverTheFile) {
    // One entry makes the stored book differ from an empty one, so a fresh book written over it
    // would show in the bytes.
    AccountBookManager::AccountBook().CreateCashTransaction(TransactionType::GameClearReward, 10, 10);
    ASSERT_TRUE(AccountBookManager::Save());
    const std::string before = Bytes(AccountBookManager::FilePath());
    ASSERT_EQ(::chmod(AccountBookManager::FilePath().c_str(), 0), 0);
    {
        AsOtherUser other;
        Engine::CreateObject("AccountBookManager")->AddComponent<AccountBookManager>();
        EXPECT_FALSE(AccountBookManager::Save());
    }
    // Outside the guard root has access again, so this refusal too rests on what the manager noted
    // when it woke.
    EXPECT_FALSE(AccountBookManager::Save());
    EXPECT_TRUE(Said("Account book file ab cannot be opened (Permission denied)")) << AllLog();
    ASSERT_EQ(::chmod(AccountBookManager::FilePath().c_str(), 0600), 0);
    EXPECT_EQ(Bytes(AccountBookManager::FilePath()), before);
    EXPECT_TRUE(DataFiles("ab.").empty());
}

TEST_F(ProfileFileSafety, ADamagedProfileIsKeptAsideAndTheStandInIsFlagged) {
    // Written past EncipheredFile, so the content lacks the form the loader expects. The space
    // after \x37 ends the escape; a hexadecimal digit there would be taken into it.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), "\x13\x37 not a profile\n"));
    Wake();
    const auto aside = DataFiles("userdata.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), "\x13\x37 not a profile\n");
    EXPECT_TRUE(PlayerDataManager::IsUnconfirmedFallback());
    EXPECT_FALSE(Said("read as plain text"));  // random bytes are not an older format
    EXPECT_FALSE(Said("Data Loaded from Disk."));
    EXPECT_TRUE(Said("Started with a new profile: the profile file could not be read and was kept aside as " +
                     aside[0].filename().string()));
    EXPECT_EQ(PlayerDataManager::TakeLoadProblem().keptAs, aside[0].filename().string());

    // The flag outlives the run until the cloud copy is read.
    Engine::Runtime::Get().Reset();
    Wake();
    EXPECT_TRUE(PlayerDataManager::IsUnconfirmedFallback());
    // Confirming clears the flag for later starts too, not just for the present one: the wake that
    // follows must not raise it again.
    PlayerDataManager::ConfirmFallback("test");
    Engine::Runtime::Get().Reset();
    Wake();
    EXPECT_FALSE(PlayerDataManager::IsUnconfirmedFallback());
}

TEST_F(ProfileFileSafety, WholeNumbersInAnyFormLoadAndValuesNotKeptSendTheFileAsideBeforeTheNextSave) {
    struct Case {
        const char* json;
        int cash;
        bool keptAside;
    };
    // Whole numbers count by value, not by spelling: 1e3 is 1000 and -2.5e2 is -250. 1e12 lies
    // beyond the int range and is held at INT_MAX, while 12.5 and "lots" give 0. In the last row
    // the cash loads as it stands, but one bad list element is enough to have the file kept.
    for (const Case& c : {Case{R"({"cash": 100})", 100, false}, Case{R"({"cash": 100.0})", 100, false},
                          Case{R"({"cash": 1e3})", 1000, false}, Case{R"({"cash": -2.5e2})", -250, false},
                          Case{R"({"cash": 1e12})", INT_MAX, true}, Case{R"({"cash": -99999999999})", INT_MIN, true},
                          Case{R"({"cash": 12.5})", 0, true}, Case{R"({"cash": "lots"})", 0, true},
                          Case{R"({"cash": 7, "ownedEquipment": [6, "x"]})", 7, true}}) {
        SCOPED_TRACE(c.json);
        // gtest runs SetUp and TearDown once per test, so each row renews the fixture itself.
        // Ending on SetUp leaves the final TearDown its counterpart.
        TearDown();
        SetUp();
        PutJson(c.json);
        const std::string before = Bytes(PlayerDataManager::FilePath());
        Wake();
        EXPECT_EQ(PlayerDataManager::SavedData().cash, c.cash);
        EXPECT_FALSE(PlayerDataManager::IsUnconfirmedFallback());
        EXPECT_TRUE(DataFiles("userdata.damaged-").empty());  // nothing is moved before a save
        ASSERT_TRUE(PlayerDataManager::Save());
        // The second save shows that the file is kept once only: the single copy must hold the
        // bytes from before the first save.
        ASSERT_TRUE(PlayerDataManager::Save());
        const auto aside = DataFiles("userdata.damaged-");
        ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u);
        if (c.keptAside) { EXPECT_EQ(Bytes(aside[0]), before); }
    }
}

TEST_F(ProfileFileSafety, StartUpRemovesOnlyThisProgramsTemporaryFiles) {
    const auto dir = Engine::FileSystem::DataDir();
    // Accepted names join a file of the program with .tmp and one to six digits; a copy set aside
    // counts as such a file too.
    const std::vector<std::string> ours = {"userdata.tmp123", "ab.tmp5", "dlog.tmp999999", "prefs.json.tmp7",
                                           "userdata.damaged-20240101-101010.tmp42"};
    // Near misses among them: userdata.tmp has no digits, userdata.tmpx has a letter instead,
    // userdata.tmp1234567 has seven digits, and abc.tmp4 merely begins like ab.
    const std::vector<std::string> foreign = {"notes.tmp3",  "userdata.tmp", "abc.tmp4", "userdata.tmpx",
                                              "userdata.tmp1234567", "mine.txt", "tmp5"};
    for (const auto& name : ours) ASSERT_TRUE(Engine::FileSystem::WriteAtomic(dir / name, "half"));
    for (const auto& name : foreign) ASSERT_TRUE(Engine::FileSystem::WriteAtomic(dir / name, "theirs"));
    Wake();
    for (const auto& name : ours) EXPECT_FALSE(Engine::FileSystem::Exists(dir / name)) << name;
    for (const auto& name : foreign) EXPECT_EQ(Bytes(dir / name), "theirs") << name;
    EXPECT_TRUE(Said("Removed 5 temporary file(s) left by interrupted saves."));
}

TEST_F(ProfileFileSafety, CopiesAsideArePrunedToTheNewestFiveOfEachKind) {
    PutJson(R"({"cash": 1})");
    const auto path = PlayerDataManager::FilePath();
    // Older copies from earlier days, then many within the same second.
    for (const char* old : {"20200101-000000", "20200101-000000-3", "20210505-121212"}) {
        // Planted directly, without going through CopyAside, so nothing is pruned yet and both
        // kinds begin with three copies.
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path.string() + ".replaced-" + old, "old"));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path.string() + ".damaged-" + old, "old"));
    }
    std::vector<std::filesystem::path> made;
    for (int i = 0; i < 7; ++i) made.push_back(EncipheredFile::CopyAside(path, "replaced"));
    const auto replaced = EncipheredFile::CopiesAside(path, "replaced");
    ASSERT_EQ(replaced.size(), 5u);
    // Three old copies and seven new ones make ten, of which the last five made must remain,
    // listed oldest first. The seven may share one second, so the time stamp alone cannot give
    // their order.
    EXPECT_EQ(std::vector<std::filesystem::path>(made.end() - 5, made.end()), replaced);
    EXPECT_EQ(EncipheredFile::CopiesAside(path, "damaged").size(), 3u);  // another kind is left alone
    EXPECT_TRUE(Engine::FileSystem::Exists(path));

    for (int i = 0; i < 4; ++i) {
        // CopyAside was just seen to leave the file in place; KeepAside is given a newly written
        // one in every round.
        PutJson(R"({"cash": 2})");
        ASSERT_FALSE(EncipheredFile::KeepAside(path, "damaged").empty());
    }
    const auto damaged = EncipheredFile::CopiesAside(path, "damaged");
    ASSERT_EQ(damaged.size(), 5u);
    // Three old copies and four new ones make seven, so the two from 2020 go and the one from 2021
    // becomes the oldest left.
    EXPECT_EQ(damaged.front().filename().string(), "userdata.damaged-20210505-121212");
}

} // namespace
