/*
 * Checks the typed accessors of PrefsData against the Prefs store beneath them: what absent keys
 * read as, that setters reach the file, and how flags and key names are stored. Some tests use the
 * raw keys on purpose, so that the stored format is pinned as well as the accessors.
 */
#include <gtest/gtest.h>

#include "app/PrefsData.h"
#include "app/PrefsKeys.h"
#include "engine/storage/Prefs.h"

using namespace Tarvex;
using Engine::Prefs;

namespace {

class PrefsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        // Empties the file too, or a Reload could bring back values of an earlier test.
        Prefs::Save();
    }
};

} // namespace

TEST_F(PrefsDataTest, AFreshInstallationReadsTheAbsentValues) {
    EXPECT_EQ(PrefsData::LimitedSaleCount(), 0);
    EXPECT_FALSE(PrefsData::AskReview());
    EXPECT_EQ(PrefsData::CachedPerk(), PerkType::Gunslinger);
    EXPECT_FALSE(PrefsData::ShowTutorialReward());
    EXPECT_EQ(PrefsData::PreferredRegion(), 0);
}

TEST_F(PrefsDataTest, SettersSaveAtOnce) {
    PrefsData::SetLimitedSaleCount(3);
    PrefsData::SetCachedPerk(PerkType::Pyromaniac);
    PrefsData::SetShowTutorialReward(true);
    // The test calls no Save itself, so a setter that left saving to its caller would lose its
    // value here.
    Prefs::Reload();  // what the file holds
    EXPECT_EQ(PrefsData::LimitedSaleCount(), 3);
    EXPECT_EQ(PrefsData::CachedPerk(), PerkType::Pyromaniac);
    EXPECT_TRUE(PrefsData::ShowTutorialReward());
}

TEST_F(PrefsDataTest, FlagsAreThePresenceOfTheirKey) {
    PrefsData::SetAskReview(true);
    EXPECT_EQ(Prefs::GetInt("ask_review"), 1);
    PrefsData::SetAskReview(false);
    EXPECT_FALSE(Prefs::HasKey("ask_review"));
    EXPECT_FALSE(PrefsData::AskReview());
    // Even a stored 0 reads as true, so clearing the flag has to delete the key.
    Prefs::SetInt(PrefsKeys::AskReview, 0);
    EXPECT_TRUE(PrefsData::AskReview());
}

TEST_F(PrefsDataTest, KeysKeepTheirStoredSpelling) {
    // Correcting this spelling would make a region already saved under the key read as 0.
    EXPECT_STREQ(PrefsKeys::PreferredRegion, "preferrerd_region");
    Prefs::SetInt("preferrerd_region", 6);
    EXPECT_EQ(PrefsData::PreferredRegion(), 6);
    EXPECT_STREQ(PrefsKeys::LimitedSaleCount, "limited_sale_count");
    EXPECT_STREQ(PrefsKeys::CachedPerk, "cached_perk");
    EXPECT_STREQ(PrefsKeys::ShowTutorialReward, "show_tutorial_reward");
}
