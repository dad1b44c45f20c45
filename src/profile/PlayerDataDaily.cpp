#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "app/Format.h"
#include "engine/core/Log.h"
#include "profile/AccountBookManager.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileClock.h"

namespace Tarvex {

namespace {

// A stored reset instant; nothing for an empty or unreadable text.
std::optional<Engine::DateTime> ReadResetTime(const std::string& text, const char* what) {
    if (text.empty()) return std::nullopt;
    for (std::string_view pattern : {Format::TIME, Engine::DateTime::DefaultPattern})
        if (auto parsed = Engine::DateTime::ParseExact(text, pattern, Engine::DateTimeKind::Local)) return parsed;
    Engine::Log::Warning(Engine::Str("Unreadable ", what, " reset time; it is set afresh."));
    return std::nullopt;
}

std::string NextMidnightText() { return ProfileClock::NextMidnight().ToString(Format::TIME); }

bool Contains(const std::vector<DailyMission>& list, DailyMission mission) {
    return std::find(list.begin(), list.end(), mission) != list.end();
}

} // namespace

void PlayerData::SaveLocallyAndToCloud() {
    // Only the current profile is ever written over the profile file.
    if (&PlayerDataManager::SavedData() != this) return;
    PlayerDataManager::Save();
    CloudDataManager::Save(*this);
}

void PlayerData::SetMissionClear(DailyMission mission) {
    if (!Contains(clearedDailyMissions, mission)) clearedDailyMissions.push_back(mission);
}

void PlayerData::SetMissionRewarded(DailyMission mission) {
    if (!Contains(rewardedDailyMissions, mission)) rewardedDailyMissions.push_back(mission);
}

bool PlayerData::IsMissionCleared(DailyMission mission) const { return Contains(clearedDailyMissions, mission); }

bool PlayerData::IsMissionRewarded(DailyMission mission) const { return Contains(rewardedDailyMissions, mission); }

void PlayerData::UpdateDailyMissions() {
    const auto expiry = ReadResetTime(missionExpireTime, "daily mission");
    if (!expiry) {
        UpdateDailyMissionExpireTime();
        return;
    }
    if (Engine::TotalSeconds(*expiry - ProfileClock::Now()) <= 0) {
        ResetDailyMissions();
        UpdateDailyMissionExpireTime();
        OnDailyMissionReset.Invoke();
    }
}

void PlayerData::ResetDailyMissions() {
    clearedDailyMissions.clear();
    rewardedDailyMissions.clear();
    dailyKillCount = 0;
    dailyWatchAdsCount = 0;
    dailyPlayCount = 0;
    dailyMultiplayCount = 0;
    SaveLocallyAndToCloud();
}

void PlayerData::UpdateDailyMissionExpireTime() {
    missionExpireTime = NextMidnightText();
    SaveLocallyAndToCloud();
}

Engine::DateTime::Duration PlayerData::GetDailyMissionTimeSpanToReset() {
    auto expiry = ReadResetTime(missionExpireTime, "daily mission");
    if (!expiry) {
        UpdateDailyMissionExpireTime();
        expiry = ReadResetTime(missionExpireTime, "daily mission");
    }
    return *expiry - ProfileClock::Now();
}

void PlayerData::UpdateDailyReward() {
    const auto reset = ReadResetTime(dailyRewardResetTime, "daily reward");
    if (!reset) {
        UpdateDailyRewardResetTime();
    } else {
        const auto span = *reset - ProfileClock::Now();
        // Whole days, truncated toward zero: below 0 means a day was missed.
        if (span.count() / Engine::DateTime::TicksPerDay < 0) {
            dailyRewardIndex = 0;
            UpdateDailyRewardResetTime();
            return;
        }
        if (Engine::TotalSeconds(span) <= 0) {
            // The new day's index goes into the same save as its reset time:
            // a kill before the reward's own save then pays this day's row at
            // the next start, not the day before's again.
            IncreaseDailyRewardIndex();
            UpdateDailyRewardResetTime();
        }
    }
    if (!receivedTodayReward) GiveDailyReward();
}

void PlayerData::UpdateDailyRewardResetTime() {
    dailyRewardResetTime = NextMidnightText();
    receivedTodayReward = false;
    userConfirmedTodayReward = false;
    SaveLocallyAndToCloud();
}

void PlayerData::IncreaseDailyRewardIndex() {
    dailyRewardIndex += 1;
    if (dailyRewardIndex >= static_cast<int>(GetDailyRewards().size()) || dailyRewardIndex < 0) dailyRewardIndex = 0;
}

void PlayerData::GiveDailyReward() {
    if (receivedTodayReward) {
        Engine::Log::Info("Already Received Today's Reward");
        return;
    }
    const DailyReward& reward = GetTodayReward();
    const bool inGold = reward.RewardType == DailyRewardType::Gold;
    int& balance = inGold ? gold : cash;
    const int before = balance;
    const std::int64_t sum = std::int64_t{balance} + reward.Amount;
    balance = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    receivedTodayReward = true;
    // Credited whatever the profile's Cheated flag says, but, like every other
    // money change, written to the account book: its sums must keep matching
    // the profile, or an honest player's ledger reads as tampered with. The
    // entry carries the number of the save below, so a kill between the two
    // writes is put right at the next start.
    if (balance != before && &PlayerDataManager::SavedData() == this) {
        auto& book = AccountBookManager::AccountBook();
        if (inGold)
            book.CreateGoldTransaction(TransactionType::DailyMission, balance - before, balance);
        else
            book.CreateCashTransaction(TransactionType::DailyMission, balance - before, balance);
    }
    Engine::Log::Debug(Engine::Str("Daily reward of day ", dailyRewardIndex + 1, ": ", balance - before,
                                   inGold ? " gold." : " cash."));
    SaveLocallyAndToCloud();
}

} // namespace Tarvex
