/*
 * Checks how AdvertisementsManager turns an advert's outcome into one callback, a log line and the
 * saved daily count. The fixture adds the manager to a bare object and, with no button to press,
 * closes the advert through the service. Watch covers a whole viewing, and the length passed to it
 * decides between reward and skip, as the advert lasts 2 s.
 */
#include <gtest/gtest.h>

#include "profile/ProfileTestSupport.h"
#include "profile/ads/AdvertisementsManager.h"

using namespace Tarvex;
using Engine::AdvertService;

namespace {

class Adverts : public TestSupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        AdvertService::Configure({true, 2.0f, false});
        Engine::CreateObject("AdvertisementsManager")->AddComponent<AdvertisementsManager>();
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    }
    struct Counts {
        int ok = 0, failed = 0;
    };
    // Shows one advert and presses close after the given seconds.
    Counts Watch(float closeAfter) {
        // The callbacks refer to this local, so the answer must arrive before the return. Closing
        // the advert and stepping two more frames sees to that.
        Counts c;
        AdvertisementsManager::ShowAdvertisements(AdsType::Cash, [&c] { ++c.ok; }, [&c] { ++c.failed; });
        for (float t = 0; t < closeAfter; t += 0.1f) Step(1, 0.1f);
        AdvertService::Close();
        Step(2);
        return c;
    }
};

} // namespace

TEST_F(Adverts, AWatchedAdvertCountsTowardsTheDailyMissions) {
    EXPECT_TRUE(DependencyController::IsLoaded("AdvertisementsManager"));
    ASSERT_TRUE(AdvertisementsManager::IsAdsReady());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Watch(2.5f).ok, 1);
    const PlayerData& d = PlayerDataManager::SavedData();
    EXPECT_EQ(d.dailyWatchAdsCount, 3);
    // The whole list is compared, so three adverts must clear the missions for 1 and 3 in that
    // order and no other.
    EXPECT_EQ(d.clearedDailyMissions, (std::vector{DailyMission::WatchAds1, DailyMission::WatchAds3}));
}

TEST_F(Adverts, AClosedEarlyAdvertIsSkippedAndCountsNothing) {
    const auto c = Watch(0.5f);
    EXPECT_EQ(c.failed, 1);
    EXPECT_EQ(c.ok, 0);
    EXPECT_TRUE(Said("Ads Result Failed: Skipped"));
    EXPECT_EQ(PlayerDataManager::SavedData().dailyWatchAdsCount, 0);
}

TEST_F(Adverts, NoAdvertReadyFailsAtOnceAndShowsNothing) {
    AdvertService::Configure({false, 2.0f, false});
    int failed = 0;
    AdvertisementsManager::ShowAdvertisements(AdsType::DoubleReward, [] {}, [&] { ++failed; });
    // No frame is stepped before this check: the failure has to come within the call itself.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(AdvertService::IsShowing());
    EXPECT_TRUE(Said("Advertisement Not Ready: rewardedVideo"));
}

TEST_F(Adverts, AnAdvertThatFailsToPlayCallsOnlyTheFailure) {
    AdvertService::SetFailing(true);
    Counts c;
    AdvertisementsManager::ShowAdvertisements(AdsType::Cash, [&c] { ++c.ok; }, [&c] { ++c.failed; });
    // Unlike the case with no advert ready, the advert is accepted here and fails while playing,
    // so frames are run before the counts are read.
    Step(2);
    EXPECT_EQ(c.failed, 1);
    EXPECT_EQ(c.ok, 0);
    EXPECT_TRUE(Said("Ads Result Failed: Failed"));
}
