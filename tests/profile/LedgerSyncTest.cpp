#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Runtime.h"
#include "profile/EncipheredFile.h"
#include "profile/LedgerSync.h"
#include "profile/ProfilePurchase.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;

namespace {

class LedgerSyncTest : public TestSupport::ProfileTest {
protected:
    // A start-up: the two managers wake, the profile first or the book first.
    void Start(bool profileFirst) {
        Engine::Runtime::Get().Reset();
        DependencyController::Clear();
        AccountBookManager::SetAccountBook({});
        PlayerDataManager::ResetLoadState();
        PlayerDataManager::SetSavedData({});
        const char* first = profileFirst ? "PlayerDataManager" : "AccountBookManager";
        const char* second = profileFirst ? "AccountBookManager" : "PlayerDataManager";
        Engine::CreateObject(first)->AddComponent(first);
        Engine::CreateObject(second)->AddComponent(second);
    }
    static long long CashSum() {
        const auto& c = AccountBookManager::AccountBook().c;
        return std::accumulate(c.begin(), c.end(), 0LL, [](long long s, const Transaction& t) { return s + t.a; });
    }
    static long long GoldSum() {
        const auto& g = AccountBookManager::AccountBook().g;
        return std::accumulate(g.begin(), g.end(), 0LL, [](long long s, const Transaction& t) { return s + t.a; });
    }
    static ProfileChange Buy(int price) {
        ProfileChange c;
        c.Type = TransactionType::PurchaseSkill;
        c.Price = [price](const PlayerData&) { return price; };
        c.Offered = [](const PlayerData&) { return true; };
        c.Apply = [](PlayerData& d) { d.totalGamePlayed += 1; };
        return c;
    }
};

} // namespace

// A kill between the two files' writes leaves one side ahead; the next start
// brings the book back to what the profile holds, whichever woke first.
TEST_F(LedgerSyncTest, AKillBetweenTheTwoWritesIsMendedAtTheNextStart) {
    struct Case {
        const char* name;
        bool profileFirst;
        // What happened before the kill, after a first start and a reward.
        std::function<void()> beforeKill;
    };
    const Case cases[] = {
        {"a reward booked, the profile not saved", true,
         [] { PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 500); }},
        {"two rewards booked, the profile not saved (book first)", false,
         [] {
             PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 120);
             PlayerDataManager::SavedData().AddGold(TransactionType::DailyMission, 3);
         }},
        // The next load mends the profile's levels: its save comes after the book is put right.
        {"a reward booked, the profile not saved, its file to mend", true,
         [] {
             PlayerDataManager::SavedData().perks.front().level = 99;
             ASSERT_TRUE(PlayerDataManager::Save());
             PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 500);
         }},
        {"a reward booked, the profile not saved, its file to mend (book first)", false,
         [] {
             PlayerDataManager::SavedData().perks.front().level = 99;
             ASSERT_TRUE(PlayerDataManager::Save());
             PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 500);
         }},
        {"a purchase saved, its book write lost", true,
         [] {
             const AccountBook before = AccountBookManager::AccountBook();
             ASSERT_EQ(ProfilePurchase::Commit(Buy(40)), PurchaseResult::Done);
             // The book file as it was before the purchase wrote it.
             AccountBook on = AccountBookManager::AccountBook();
             AccountBookManager::SetAccountBook(before);
             AccountBookManager::Save();
             AccountBookManager::SetAccountBook(on);
         }},
        {"a purchase saved, its book write lost (book first)", false,
         [] {
             const AccountBook before = AccountBookManager::AccountBook();
             ASSERT_EQ(ProfilePurchase::Commit(Buy(40)), PurchaseResult::Done);
             AccountBookManager::SetAccountBook(before);
             AccountBookManager::Save();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(c.profileFirst);
        PlayerData& data = PlayerDataManager::SavedData();
        data.AddCash(TransactionType::GameClearReward, 1000);
        ASSERT_TRUE(PlayerDataManager::Save());
        const long long cashGap = data.cash - CashSum(), goldGap = data.gold - GoldSum();
        c.beforeKill();
        Start(c.profileFirst);
        const PlayerData& after = PlayerDataManager::SavedData();
        EXPECT_EQ(after.cash - CashSum(), cashGap) << AllLog();
        EXPECT_EQ(after.gold - GoldSum(), goldGap);
        ASSERT_FALSE(AccountBookManager::AccountBook().c.empty());
        EXPECT_EQ(AccountBookManager::AccountBook().c.back().b, after.cash);
        EXPECT_TRUE(Said("Account book brought in step with the profile"));
        // What was mended was written: a third start finds nothing to do.
        m_Lines.clear();
        Start(!c.profileFirst);
        EXPECT_FALSE(Said("Account book brought in step with the profile"));
        EXPECT_EQ(PlayerDataManager::SavedData().cash - CashSum(), cashGap);
    }
}

// The login calendar pays cash on most days and gold on every fourth, on the
// first visit of the menus after local midnight. Each of those must be in the
// book, and a kill between its book write and its profile save must be put
// right at the next start, whatever day it is.
TEST_F(LedgerSyncTest, TheDailyRewardIsBookedAndSurvivesAKillBetweenTheTwoWrites) {
    using Engine::DateTime;
    Start(true);
    const long long cashGap = PlayerDataManager::SavedData().cash - CashSum();
    const long long goldGap = PlayerDataManager::SavedData().gold - GoldSum();
    auto expectInStep = [&](const char* when) {
        SCOPED_TRACE(when);
        const PlayerData& d = PlayerDataManager::SavedData();
        EXPECT_EQ(d.cash - CashSum(), cashGap) << AllLog();
        EXPECT_EQ(d.gold - GoldSum(), goldGap);
        const auto& book = AccountBookManager::AccountBook();
        if (!book.c.empty()) {
            EXPECT_EQ(book.c.back().b, d.cash);
        }
        if (!book.g.empty()) {
            EXPECT_EQ(book.g.back().b, d.gold);
        }
    };
    // Days 1 to 5 (50, 100, 150 cash, 5 gold, 200 cash), each followed by a restart.
    for (int day = 0; day < 5; ++day) {
        SetNow(DateTime(2024, 3, 10 + day, 9, 0, 0, Engine::DateTimeKind::Local));
        PlayerDataManager::SavedData().UpdateDailyReward();
        ASSERT_TRUE(PlayerDataManager::SavedData().receivedTodayReward);
        Start(day % 2 == 0);
        expectInStep("after a day's reward and a restart");
    }
    EXPECT_EQ(PlayerDataManager::SavedData().cash - cashGap, 500);
    EXPECT_EQ(PlayerDataManager::SavedData().gold - goldGap, 5);

    // Day 6 (250 cash): the new day is saved, the reward booked, and the kill
    // comes before the reward's own save: the profile file is put back as the
    // first save left it.
    SetNow(DateTime(2024, 3, 15, 9, 0, 0, Engine::DateTimeKind::Local));
    const auto profileFile = PlayerDataManager::FilePath();
    std::string afterFirstSave;
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view text) {
        if (afterFirstSave.empty() && text.find("Profile saved") != std::string_view::npos)
            afterFirstSave = Engine::FileSystem::Read(profileFile).value_or("");
    });
    PlayerDataManager::SavedData().UpdateDailyReward();
    Engine::Log::RemoveSink(sink);
    ASSERT_EQ(AccountBookManager::AccountBook().c.back().a, 250);
    ASSERT_FALSE(afterFirstSave.empty());
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(profileFile, afterFirstSave));
    m_Lines.clear();
    Start(false);
    EXPECT_TRUE(Said("Account book brought in step with the profile: 1 entries the profile never got removed"));
    expectInStep("after a kill between the book's write and the profile's");
    // The day's reward was not received, so the next visit of the menus pays it, once.
    ASSERT_FALSE(PlayerDataManager::SavedData().receivedTodayReward);
    PlayerDataManager::SavedData().UpdateDailyReward();
    PlayerDataManager::SavedData().UpdateDailyReward();
    Start(true);
    expectInStep("after the day's reward was paid again");
    EXPECT_EQ(PlayerDataManager::SavedData().cash - cashGap, 750);  // day 6's row, not day 5's again
    EXPECT_EQ(PlayerDataManager::SavedData().dailyRewardIndex, 5);
}

TEST_F(LedgerSyncTest, EntriesCarryTheSaveThatHoldsThemAndTheSaveCarriesItsEntries) {
    Start(true);
    PlayerData& data = PlayerDataManager::SavedData();
    const auto save = data.saveSeq;
    data.AddCash(TransactionType::GameClearReward, 10);
    data.AddCash(TransactionType::LevelupReward, 20);
    EXPECT_EQ(AccountBookManager::AccountBook().c.back().s, save + 1);
    ASSERT_TRUE(PlayerDataManager::Save());
    EXPECT_EQ(data.saveSeq, save + 1);
    const auto stored = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->ledgerTail.c.size(), 2u);
    EXPECT_EQ(stored->ledgerTail.c[1].a, 20);
    // A save without money changes carries no entries.
    ASSERT_TRUE(PlayerDataManager::Save());
    EXPECT_TRUE(EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText)
                    ->ledgerTail.c.empty());
    // A copy from elsewhere (the cloud) continues this device's count.
    PlayerData other = PlayerDataManager::CreateNewPlayerData();
    other.saveSeq = 1;
    PlayerDataManager::SetSavedData(other);
    EXPECT_EQ(PlayerDataManager::SavedData().saveSeq, save + 2);
}

TEST_F(LedgerSyncTest, AStandInProfileLeavesTheBookAlone) {
    Start(true);
    PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 700);
    ASSERT_TRUE(PlayerDataManager::Save());
    const auto entries = AccountBookManager::AccountBook().c.size();
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), "damaged!\n"));
    Start(true);
    EXPECT_EQ(AccountBookManager::AccountBook().c.size(), entries);
    EXPECT_FALSE(Said("Account book brought in step with the profile"));
    // The new profile's next starts keep the old history too, and its own
    // entries are numbered above it.
    const auto oldHighest = AccountBookManager::AccountBook().c.back().s;
    ASSERT_TRUE(PlayerDataManager::Save());
    Start(false);
    EXPECT_EQ(AccountBookManager::AccountBook().c.size(), entries);
    PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 5);
    EXPECT_GT(AccountBookManager::AccountBook().c.back().s, oldHighest);
    m_Lines.clear();
    Start(true);
    EXPECT_EQ(AccountBookManager::AccountBook().c.size(), entries);  // that reward was never saved
    EXPECT_TRUE(Said("Account book brought in step with the profile: 1 entries the profile never got removed"));
}
