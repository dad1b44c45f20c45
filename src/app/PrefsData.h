#pragma once
#include "app/PerkType.h"

namespace Tarvex {

// Typed access to the per-device flags and counters (not part of the
// profile, not copied to the cloud). Every setter saves the store at once.
// Presence flags are true when their key exists, whatever its value.
class PrefsData {
public:
    PrefsData() = delete;

    static int LimitedSaleCount();
    static void SetLimitedSaleCount(int value);
    static bool AskReview();
    static void SetAskReview(bool value);
    static PerkType CachedPerk();
    static void SetCachedPerk(PerkType value);
    static bool ShowTutorialReward();
    static void SetShowTutorialReward(bool value);
    // Online region: automatic 0, USA 1, Asia 2, Russia 3, Europe 4,
    // South America 5, India 6, South Africa 7.
    static int PreferredRegion();
    static void SetPreferredRegion(int value);
};

} // namespace Tarvex
