/*
 * Turns the outcome of one rewarded advert into one of two callbacks. ShowAdvertisements checks
 * readiness, then hands the service a closure holding both callbacks; a finished advert is counted
 * toward the daily missions before onSuccess runs, while skipped and failed ones both end in
 * onFailed. Awake starts the service before it reports this manager as loaded.
 */
#include "profile/ads/AdvertisementsManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdvertService.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

ENGINE_REGISTER(AdvertisementsManager, Engine::Component) {}

AdvertisementsManager* AdvertisementsManager::m_Instance = nullptr;

namespace {
const char* ResultName(Engine::AdvertResult result) {
    switch (result) {
    case Engine::AdvertResult::Finished:
        return "Finished";
    case Engine::AdvertResult::Skipped:
        return "Skipped";
    case Engine::AdvertResult::Failed:
        return "Failed";
    }
    return "Failed";
}
} // namespace

void AdvertisementsManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    Engine::AdvertService::Initialize(m_GameID);
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
}

void AdvertisementsManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

bool AdvertisementsManager::IsAdsReady() { return Engine::AdvertService::IsReady(m_NonSkippableAdsID); }

void AdvertisementsManager::ShowAdvertisements(AdsType, AdvertisementsCallback onSuccess,
                                               AdvertisementsCallback onFailed) {
    // Calling an empty std::function throws std::bad_function_call, so a missing callback becomes
    // one that does nothing.
    if (!onSuccess) onSuccess = [] {};
    if (!onFailed) onFailed = [] {};
    if (!IsAdsReady()) {
        Engine::Log::Info(Engine::Str("Advertisement Not Ready: ", m_NonSkippableAdsID));
        onFailed();
        return;
    }
    Engine::AdvertService::Show(m_NonSkippableAdsID, [onSuccess, onFailed](Engine::AdvertResult result) {
        if (result == Engine::AdvertResult::Finished) {
            // Counting comes first, so onSuccess already sees the new count and any mission it
            // cleared.
            IncreaseWatchAdsDailyMissionCount();
            onSuccess();
        } else {
            Engine::Log::Info(Engine::Str("Ads Result Failed: ", ResultName(result)));
            onFailed();
        }
    });
}

void AdvertisementsManager::IncreaseWatchAdsDailyMissionCount() {
    PlayerData& data = PlayerDataManager::SavedData();
    data.UpdateDailyMissions();  // an advert past midnight is the new day's
    data.dailyWatchAdsCount += 1;
    // The thresholds are tested independently, so lower missions are set again: a count of 3 sets
    // WatchAds1 once more and WatchAds3 for the first time.
    if (data.dailyWatchAdsCount >= 1) data.SetMissionClear(DailyMission::WatchAds1);
    if (data.dailyWatchAdsCount >= 3) data.SetMissionClear(DailyMission::WatchAds3);
    if (data.dailyWatchAdsCount >= 5) data.SetMissionClear(DailyMission::WatchAds5);
    if (data.dailyWatchAdsCount >= 10) data.SetMissionClear(DailyMission::WatchAds10);
}

} // namespace Tarvex
