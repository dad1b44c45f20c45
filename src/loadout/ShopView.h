#pragma once
#include "app/view/ViewBase.h"
#include "engine/core/Event.h"

namespace Tarvex::View {

// The shop: the balances and two rewarded adverts, one paying cash, one gold. One
// advert at a time: while one runs both buttons only play the error sound, and a
// finished advert pays once.
class ShopView : public ViewBase {
    ENGINE_COMPONENT(ShopView)
public:
    static ShopView* Instance() { return m_Instance; }
    static void SetReturningView(ViewBase* view);
    // Opens the shop; its back button returns to view.
    static void OpenReturningTo(ViewBase* view);
    static void SetReactivatePopupView(ViewBase* view);
    static void UpdateCashAndGoldText();
    Engine::Event<>& OnPurchase() { return m_OnPurchase; }

    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void SwitchToReturningView();
    void WatchAdsAndRewardCash();
    void WatchAdsAndRewardGold();
    bool AdsPlaying() const { return m_IsAdsPlaying; }

    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_CashAndGoldText = nullptr;
    Engine::GameObject* m_WatchAdsCashButton = nullptr;
    Engine::GameObject* m_WatchAdsGoldButton = nullptr;

private:
    void WatchAds(bool gold);
    void Reward(bool gold);

    static ShopView* m_Instance;
    ViewBase* m_ReturningView = nullptr;
    ViewBase* m_ReactivatePopupView = nullptr;
    Engine::Event<> m_OnPurchase;
    bool m_IsAdsPlaying = false;
};

} // namespace Tarvex::View
