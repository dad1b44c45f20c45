/*
 * Checks daily missions and daily rewards against a clock that the tests move by hand. A case sets
 * the time with SetNow, calls an update method and looks at the live profile, and where saving
 * matters also at the copy that Stored reads from disk. Reset times are kept as text and fall on
 * the next local midnight, so the chosen dates lie before, at or after that limit. SetUp gives
 * each case a newly created profile.
 */
#include <gtest/gtest.h>

#include "app/Format.h"
#include "profile/EncipheredFile.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local); }

class PlayerDataDaily : public TestSupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    }
    PlayerData& Data() { return PlayerDataManager::SavedData(); }
    // Reads the file past the manager, so values changed in memory but not saved do not show. An
    // unreadable file gives a default profile instead of an empty optional to dereference.
    PlayerData Stored() {
        auto data = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
        return data ? *data : PlayerData{};
    }
};

} // namespace

TEST_F(PlayerDataDaily, MissionsGetTheirFirstResetTimeThenResetAtMidnightExactly) {
    SetNow(Local(2024, 3, 10, 15, 30));
    Data().UpdateDailyMissions();
    EXPECT_EQ(Data().missionExpireTime, "2024/03/11 00:00:00");
    EXPECT_EQ(Stored().missionExpireTime, "2024/03/11 00:00:00");  // saved

    int resets = 0;
    Data().OnDailyMissionReset.AddListener([&] { ++resets; });
    Data().dailyKillCount = 40;
    Data().SetMissionClear(DailyMission::KillEnemies250);
    // Clearing the same mission twice must leave one entry in the list.
    Data().SetMissionClear(DailyMission::KillEnemies250);
    Data().SetMissionRewarded(DailyMission::KillEnemies250);
    EXPECT_EQ(Data().clearedDailyMissions.size(), 1u);

    // One second before the stored reset time nothing may be reset, and the remaining time is
    // exactly 1 second.
    SetNow(Local(2024, 3, 10, 23, 59, 59));
    Data().UpdateDailyMissions();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Engine::TotalSeconds(Data().GetDailyMissionTimeSpanToReset()), 1.0);

    // The limit is inclusive: at 00:00:00 the clock equals the stored time and the reset happens.
    // The next reset time moves on one day, to March 12.
    SetNow(Local(2024, 3, 11));
    Data().UpdateDailyMissions();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Data().dailyKillCount, 0);
    EXPECT_TRUE(Data().clearedDailyMissions.empty());
    EXPECT_TRUE(Data().rewardedDailyMissions.empty());
    EXPECT_EQ(Data().missionExpireTime, "2024/03/12 00:00:00");
    EXPECT_EQ(Stored().dailyKillCount, 0);
}

TEST_F(PlayerDataDaily, UnreadableResetTimesCountAsUnsetAndAreSetAfresh) {
    SetNow(Local(2024, 3, 10, 8));
    // Text that is no date is handled like a first use: a new time is set, but no reset takes
    // place, so the kill count of 5 stays.
    Data().missionExpireTime = "not a date";
    Data().dailyKillCount = 5;
    Data().UpdateDailyMissions();
    EXPECT_EQ(Data().missionExpireTime, "2024/03/11 00:00:00");
    EXPECT_EQ(Data().dailyKillCount, 5);

    // This has the right layout but an impossible month, day and hour. The index stays at 3 and
    // that row is credited at once, whereas a late return would go back to index 0.
    Data().dailyRewardResetTime = "2024/13/45 99:00:00";
    Data().dailyRewardIndex = 3;
    Data().UpdateDailyReward();
    EXPECT_EQ(Data().dailyRewardResetTime, "2024/03/11 00:00:00");
    EXPECT_EQ(Data().dailyRewardIndex, 3);
    EXPECT_EQ(Data().gold, 5);  // day 4 of the table
    EXPECT_TRUE(Data().receivedTodayReward);

    // The remaining time is asked for without an update first, so this method has to cope with
    // unreadable text by itself.
    Data().missionExpireTime = "garbage";
    EXPECT_GT(Engine::TotalSeconds(Data().GetDailyMissionTimeSpanToReset()), 0);
}

TEST_F(PlayerDataDaily, RewardMovesOnEachDayCreditsOnceAndWrapsAfterTheTwelfth) {
    SetNow(Local(2024, 3, 10, 9));
    Data().UpdateDailyReward();  // day 1
    EXPECT_EQ(Data().cash, 50);
    Data().UpdateDailyReward();  // same day: nothing more
    EXPECT_EQ(Data().cash, 50);
    // A direct call is guarded as well: it reports the refusal and leaves the balance at 50.
    Data().GiveDailyReward();
    EXPECT_TRUE(Said("Already Received Today's Reward"));
    EXPECT_EQ(Stored().cash, 50);  // the reward saves at once
    // and is written to the account book like every other money change
    ASSERT_EQ(AccountBookManager::AccountBook().c.size(), 1u);
    EXPECT_EQ(AccountBookManager::AccountBook().c[0].a, 50);
    EXPECT_EQ(AccountBookManager::AccountBook().c[0].b, 50);

    int expectedCash = 50, expectedGold = 0;
    for (int day = 2; day <= 13; ++day) {
        // Day 2 is March 11 and day 13 is March 22, one update a day with no gap, so the series is
        // not broken.
        SetNow(Local(2024, 3, 9 + day, 9));
        Data().UpdateDailyReward();
        // The table has 12 rows counted from 0: day 12 uses row 11, and day 13 gives 12 % 12 = 0,
        // the first row again.
        const auto& row = PlayerData::GetDailyRewards()[static_cast<std::size_t>((day - 1) % 12)];
        (row.RewardType == DailyRewardType::Gold ? expectedGold : expectedCash) += row.Amount;
        EXPECT_EQ(Data().dailyRewardIndex, (day - 1) % 12) << day;
    }
    EXPECT_EQ(Data().cash, expectedCash);
    EXPECT_EQ(Data().gold, expectedGold);
    EXPECT_EQ(Data().dailyRewardIndex, 0);  // the 13th day is day 1 again
    const auto& book = AccountBookManager::AccountBook();
    ASSERT_EQ(book.c.size(), 10u);  // 9 cash days of 12, and day 1 twice
    ASSERT_EQ(book.g.size(), 3u);
    EXPECT_EQ(book.c.back().b, expectedCash);
    EXPECT_EQ(book.g.back().b, expectedGold);
}

TEST_F(PlayerDataDaily, ComingBackTwoDaysLateStartsOverAndCreditsAtTheNextUpdate) {
    SetNow(Local(2024, 3, 10, 9));
    Data().UpdateDailyReward();
    SetNow(Local(2024, 3, 11, 9));
    Data().UpdateDailyReward();
    ASSERT_EQ(Data().dailyRewardIndex, 1);
    const int cash = Data().cash;

    // The reward of March 11 was due to reset at midnight on March 12, so March 14 is more than
    // two days past that time.
    SetNow(Local(2024, 3, 14, 9));
    Data().userConfirmedTodayReward = true;
    // This update only starts the series over: index 0, both flags cleared and a new reset time,
    // with no credit. The second update on the same day then pays the 50 of day 1.
    Data().UpdateDailyReward();
    EXPECT_EQ(Data().dailyRewardIndex, 0);
    EXPECT_EQ(Data().cash, cash);
    EXPECT_FALSE(Data().receivedTodayReward);
    EXPECT_FALSE(Data().userConfirmedTodayReward);
    EXPECT_EQ(Data().dailyRewardResetTime, "2024/03/15 00:00:00");
    Data().UpdateDailyReward();
    EXPECT_EQ(Data().cash, cash + 50);
}
