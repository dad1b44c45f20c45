/*
 * Reads and writes small per-device values in the Prefs store under the keys of PrefsKeys. Numbers
 * read as 0 when never stored, while flags are told by the presence of their key, so each kind has
 * its own setter helper.
 */
#include "app/PrefsData.h"

#include "app/PrefsKeys.h"
#include "engine/storage/Prefs.h"

namespace Tarvex {

namespace {
using Engine::Prefs;

void SetInt(const char* key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

// False has to delete the key: the getters ask only HasKey, so a stored 0 would still read as
// true.
void SetFlag(const char* key, bool value) {
    if (value)
        Prefs::SetInt(key, 1);
    else
        Prefs::DeleteKey(key);
    Prefs::Save();
}
} // namespace

int PrefsData::LimitedSaleCount() { return Prefs::GetInt(PrefsKeys::LimitedSaleCount, 0); }
void PrefsData::SetLimitedSaleCount(int value) { SetInt(PrefsKeys::LimitedSaleCount, value); }
bool PrefsData::AskReview() { return Prefs::HasKey(PrefsKeys::AskReview); }
void PrefsData::SetAskReview(bool value) { SetFlag(PrefsKeys::AskReview, value); }
// With nothing stored this gives 0, which is Gunslinger.
PerkType PrefsData::CachedPerk() { return static_cast<PerkType>(Prefs::GetInt(PrefsKeys::CachedPerk, 0)); }
void PrefsData::SetCachedPerk(PerkType value) { SetInt(PrefsKeys::CachedPerk, static_cast<int>(value)); }
bool PrefsData::ShowTutorialReward() { return Prefs::HasKey(PrefsKeys::ShowTutorialReward); }
void PrefsData::SetShowTutorialReward(bool value) { SetFlag(PrefsKeys::ShowTutorialReward, value); }
int PrefsData::PreferredRegion() { return Prefs::GetInt(PrefsKeys::PreferredRegion, 0); }
void PrefsData::SetPreferredRegion(int value) { SetInt(PrefsKeys::PreferredRegion, value); }

} // namespace Tarvex
