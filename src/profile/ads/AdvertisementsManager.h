#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "profile/ads/AdsType.h"

namespace Tarvex {

using AdvertisementsCallback = std::function<void()>;

// Shows rewarded video adverts. All operations are static.
class AdvertisementsManager : public Engine::Component {
    ENGINE_COMPONENT(AdvertisementsManager)
public:
    static constexpr const char* m_NonSkippableAdsID = "rewardedVideo";
    static constexpr const char* m_GameID = "tarvex-local";

    void Awake() override;
    void OnDestroy() override;
    static AdvertisementsManager* Instance() { return m_Instance; }

    static bool IsAdsReady();
    // onSuccess only when the advert was watched to the end; onFailed at
    // once when none is ready.
    static void ShowAdvertisements(AdsType adsType, AdvertisementsCallback onSuccess, AdvertisementsCallback onFailed);
    // Counts one watched advert in the current profile (not saved here).
    static void IncreaseWatchAdsDailyMissionCount();

private:
    static AdvertisementsManager* m_Instance;
};

} // namespace Tarvex
