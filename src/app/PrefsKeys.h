#pragma once

namespace Tarvex {

// Keys of the small per-device flags and counters in the key-value store.
struct PrefsKeys {
    static constexpr const char* LimitedSaleCount = "limited_sale_count";
    static constexpr const char* AskReview = "ask_review";
    static constexpr const char* CachedPerk = "cached_perk";
    static constexpr const char* ShowTutorialReward = "show_tutorial_reward";
    // Spelled as earlier versions stored it.
    static constexpr const char* PreferredRegion = "preferrerd_region";
    static constexpr const char* SharedTimeInFacebook = "share_facebook";
    static constexpr const char* SharedTimeInTwitter = "share_twitter";
    // Written once by the profile migration when it resets the region.
    static constexpr const char* MigrationRegion = "prefs_migration_region_1";
};

} // namespace Tarvex
