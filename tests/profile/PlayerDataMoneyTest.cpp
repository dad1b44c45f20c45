/*
 * Checks the money operations of the profile together with the account book entries they leave. An
 * accepted operation changes the balance and appends an entry to the cash or gold list, while a
 * refused one returns false and changes neither. Entries are on disk at once, but the profile
 * waits for its own save. The counts and indexes rely on the fixture starting each test with empty
 * lists.
 */
#include <gtest/gtest.h>

#include <limits>

#include "profile/AccountBookManager.h"
#include "profile/EncipheredFile.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;

namespace {

class PlayerDataMoney : public TestSupport::ProfileTest {
protected:
    PlayerData& Data() { return PlayerDataManager::SavedData(); }
    // Returns the live list, so a later call also shows the entries added since.
    const std::vector<Transaction>& Cash() { return AccountBookManager::AccountBook().c; }
    const std::vector<Transaction>& Gold() { return AccountBookManager::AccountBook().g; }
};

} // namespace

TEST_F(PlayerDataMoney, BadAmountsAreRefusedLoggedAndLeaveNoEntry) {
    // One row per refused call. The common signature lets a single loop run different operations,
    // and the name must match the one in the logged message.
    struct Case {
        const char* name;
        std::function<bool(PlayerData&, int)> op;
        int amount;
    };
    // Zero and negative amounts are refused by the add, spend and refund operations. The two
    // ForceSet rows use negative amounts only, because zero is a valid balance to set.
    const std::vector<Case> cases = {
        {"AddCash", [](PlayerData& d, int a) { return d.AddCash(TransactionType::RewardCode, a); }, 0},
        {"AddCash", [](PlayerData& d, int a) { return d.AddCash(TransactionType::RewardCode, a); }, -5},
        {"SpendCash", [](PlayerData& d, int a) { return d.SpendCash(TransactionType::PurchaseSkill, a); }, 0},
        {"RefundSpentCash", [](PlayerData& d, int a) { return d.RefundSpentCash(TransactionType::RefundAbility, a); }, -1},
        {"AddGold", [](PlayerData& d, int a) { return d.AddGold(TransactionType::RewardCode, a); }, 0},
        {"SpendGold", [](PlayerData& d, int a) { return d.SpendGold(TransactionType::PurchaseSkill, a); }, -3},
        {"RefundSpentGold", [](PlayerData& d, int a) { return d.RefundSpentGold(TransactionType::RefundAbility, a); }, 0},
        {"ForceSetCash", [](PlayerData& d, int a) { return d.ForceSetCash(TransactionType::DataRecovery, a); }, -1},
        {"ForceSetGold", [](PlayerData& d, int a) { return d.ForceSetGold(TransactionType::DataRecovery, a); }, -100},
    };
    // Starting from 10 makes a wrongly applied amount visible: adding -5 would leave 5.
    Data().cash = 10;
    Data().gold = 10;
    for (const auto& c : cases) {
        EXPECT_FALSE(c.op(Data(), c.amount)) << c.name;
        EXPECT_TRUE(Logged(std::string("Invalid Amount of ") + c.name + ": " + std::to_string(c.amount))) << c.name;
    }
    EXPECT_EQ(Data().cash, 10);
    EXPECT_EQ(Data().gold, 10);
    EXPECT_TRUE(Cash().empty());
    EXPECT_TRUE(Gold().empty());
}

// Follows one balance through four changes: 0 + 100 = 100, 100 - 150 = -50, -50 + 20 = -30, then
// set to 500. The refund also lowers the spent total, 150 - 20 = 130, while the forced value
// leaves that total alone.
TEST_F(PlayerDataMoney, ChangesAreRecordedWithSignedAmountAndBalance) {
    PlayerData& d = Data();
    ASSERT_TRUE(d.AddCash(TransactionType::GameClearReward, 100));
    ASSERT_TRUE(d.SpendCash(TransactionType::PurchaseEquipment, 150));  // no balance test: goes negative
    ASSERT_TRUE(d.RefundSpentCash(TransactionType::RefundAbility, 20));
    ASSERT_TRUE(d.ForceSetCash(TransactionType::DataRecovery, 500));
    ASSERT_TRUE(d.ForceSetGold(TransactionType::Cheat, 0));
    EXPECT_EQ(d.cash, 500);
    EXPECT_EQ(d.spentCash, 130);
    ASSERT_EQ(Cash().size(), 4u);
    EXPECT_EQ(Cash()[0].a, 100);
    EXPECT_EQ(Cash()[0].b, 100);
    EXPECT_EQ(Cash()[1].a, -150);
    EXPECT_EQ(Cash()[1].b, -50);
    EXPECT_EQ(Cash()[2].a, 20);
    EXPECT_EQ(Cash()[2].b, -30);
    EXPECT_EQ(Cash()[2].y, TransactionType::RefundAbility);
    // A forced balance is recorded with the value set, 500, and not with the difference of 530
    // from -30.
    EXPECT_EQ(Cash()[3].a, 500);
    EXPECT_EQ(Cash()[3].b, 500);
    // Setting gold to 0 when it is already 0 still leaves an entry.
    ASSERT_EQ(Gold().size(), 1u);
    EXPECT_EQ(Gold()[0].a, 0);
    EXPECT_EQ(Gold()[0].b, 0);
    EXPECT_FALSE(Cash()[0].t.empty());
}

TEST_F(PlayerDataMoney, LedgerIsOnDiskAtOnceWhileTheProfileWaitsForItsSave) {
    // Puts a readable profile with 0 gold on disk first, so the last check compares against a real
    // file.
    PlayerDataManager::Save();
    Data().AddGold(TransactionType::WatchAdvertisement, 5);
    // Reads the file itself instead of the manager's book in memory, which would hold the entry
    // even if nothing had been written.
    auto onDisk = EncipheredFile::Load<AccountBook>(AccountBookManager::FilePath(), "Account book", AccountBook::FromJsonText);
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->g.size(), 1u);
    EXPECT_EQ(onDisk->g[0].b, 5);
    auto profile = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->gold, 0);
}

TEST_F(PlayerDataMoney, CheatedProfileEarnsNothingButStillSpendsAndRefunds) {
    PlayerData& d = Data();
    d.Cheated = true;
    d.gold = 50;
    EXPECT_FALSE(d.AddGold(TransactionType::RewardCode, 10));
    EXPECT_FALSE(d.AddCash(TransactionType::RewardCode, 10));
    // Checked before the spending calls, so it covers the two refusals alone.
    EXPECT_TRUE(m_Logged.empty());  // refused silently
    EXPECT_TRUE(d.SpendGold(TransactionType::Confiscation, 20));
    EXPECT_TRUE(d.RefundSpentGold(TransactionType::RefundAbility, 5));
    // 50 - 20 + 5 = 35. A refund returns money already spent, so the flag does not block it as it
    // blocks earnings.
    EXPECT_EQ(d.gold, 35);
    // Two entries for four calls: the refused ones leave no trace in the book.
    ASSERT_EQ(Gold().size(), 2u);
    EXPECT_EQ(Gold()[0].a, -20);
}

TEST_F(PlayerDataMoney, ResultsBeyondThirtyTwoBitsSaturate) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    PlayerData& d = Data();
    d.cash = Max - 10;
    // Only 10 of the 100 fit below the limit. The entry holds those 10, so its amount still agrees
    // with the change in balance.
    ASSERT_TRUE(d.AddCash(TransactionType::RewardCode, 100));
    EXPECT_EQ(d.cash, Max);
    EXPECT_EQ(Cash().back().a, 10);  // the change actually made
    EXPECT_EQ(Cash().back().b, Max);
    d.gold = Min + 5;
    d.spentGold = Max - 1;
    // Balance and spent total are limited separately: the balance stops at the minimum after
    // losing 5, the total at the maximum after gaining 1.
    ASSERT_TRUE(d.SpendGold(TransactionType::PurchaseSkill, 100));
    EXPECT_EQ(d.gold, Min);
    EXPECT_EQ(d.spentGold, Max);
    d.cash = Max;
    d.spentCash = Min + 1;
    // The balance is already full, so the refund adds nothing to it, yet the call succeeds and the
    // spent total still falls, stopping at the minimum.
    ASSERT_TRUE(d.RefundSpentCash(TransactionType::RefundAbility, Max));
    EXPECT_EQ(d.cash, Max);
    EXPECT_EQ(d.spentCash, Min);
}
