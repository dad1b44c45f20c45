/*
 * Shows the cash and gold balances and pays a reward for a watched advert. Both advert buttons
 * lead to WatchAds, whose success callback calls Reward to commit the change to the profile and
 * then refresh the displays. The static functions reach the screen through m_Instance, which is
 * set in OnInitialized. The way back is kept both in the instance and in SetupRoute, and
 * SwitchToReturningView picks between them.
 */
#include "loadout/ShopView.h"

#include "app/GameSettings.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "loadout/EquipmentView.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfilePurchase.h"
#include "profile/ads/AdvertisementsManager.h"

namespace Tarvex::View {

using UI::Widgets;

ENGINE_REGISTER(ShopView, ViewBase) {
    c.Field("m_ExitButton", &ShopView::m_ExitButton);
    c.Field("m_TitleText", &ShopView::m_TitleText);
    c.Field("m_CashAndGoldText", &ShopView::m_CashAndGoldText);
    c.Field("m_WatchAdsCashButton", &ShopView::m_WatchAdsCashButton);
    c.Field("m_WatchAdsGoldButton", &ShopView::m_WatchAdsGoldButton);
}

ShopView* ShopView::m_Instance = nullptr;

// The route is stored in SetupRoute even when no shop instance exists yet, and
// SwitchToReturningView asks there first.
void ShopView::SetReturningView(ViewBase* view) {
    if (m_Instance) m_Instance->m_ReturningView = view;
    Menus::SetupRoute::SetShopReturn(view);
}

void ShopView::OpenReturningTo(ViewBase* view) {
    // The way back is set before the switch because OnShow may leave the shop again at once.
    SetReturningView(view);
    if (m_Instance) ViewManager::SwitchView(m_Instance);
}

void ShopView::SetReactivatePopupView(ViewBase* view) {
    if (m_Instance) m_Instance->m_ReactivatePopupView = view;
}

void ShopView::UpdateCashAndGoldText() {
    // May be called before the shop is initialised; it then does nothing.
    if (!m_Instance) return;
    const PlayerData& d = PlayerDataManager::SavedData();
    Widgets::SetText(m_Instance->m_CashAndGoldText,
                     TextFormat::Format(I18N::LanguageManager::Data().shopView.cashAndGold,
                                        {NumberFormat::Grouped(std::int64_t{d.cash}), NumberFormat::Grouped(std::int64_t{d.gold})},
                                        "shopView.cashAndGold"));
}

void ShopView::OnInitialized() {
    m_Instance = this;
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToReturningView(); });
    Widgets::OnClick(m_WatchAdsCashButton, *this, [this] { WatchAdsAndRewardCash(); });
    Widgets::OnClick(m_WatchAdsGoldButton, *this, [this] { WatchAdsAndRewardGold(); });
    UpdateCashAndGoldText();
}

void ShopView::OnLanguageChanged(const I18N::LanguageScheme& t) {
    UpdateCashAndGoldText();
    Widgets::SetText(m_TitleText, t.shopView.shop);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), t.shopView.back);
    // The amounts on the buttons come from the same GameSettings values that Reward pays out, so
    // label and payment agree.
    auto label = [&t](Engine::GameObject* button, const std::string& format, int amount, const char* key) {
        if (!button) return;
        Widgets::SetText(button->Find("Description"), TextFormat::Format(format, {amount}, key));
        Widgets::SetText(button->Find("BottomContainer/Text"), t.shopView.watchAds);
    };
    label(m_WatchAdsCashButton, t.shopView.freeCash, GameSettings::WatchAdsCash, "shopView.freeCash");
    label(m_WatchAdsGoldButton, t.shopView.freeGold, GameSettings::WatchAdsGold, "shopView.freeGold");
}

void ShopView::OnShow() {
    // A profile marked as cheated cannot stay in the shop: it is sent back before the balances are
    // refreshed.
    if (PlayerDataManager::SavedData().Cheated) return SwitchToReturningView();
    UpdateCashAndGoldText();
}

void ShopView::OnEscaped() { SwitchToReturningView(); }

// The target is SetupRoute's shop return, then m_ReturningView, then the view named MainView. With
// none of them the shop stays open, though a waiting popup is still displayed.
void ShopView::SwitchToReturningView() {
    PlayCancelSound();
    ViewBase* back = Menus::SetupRoute::ShopReturn();
    if (!back) back = m_ReturningView ? m_ReturningView : Menus::SetupRoute::FindView("MainView");
    if (back) ViewManager::SwitchView(back);
    // The popup opens after the switch, over the view returned to. Clearing the pointer makes it a
    // one-time request, so the next visit does not bring it up again.
    if (m_ReactivatePopupView) {
        ViewManager::DisplayAsPopup(m_ReactivatePopupView);
        m_ReactivatePopupView = nullptr;
    }
}

void ShopView::WatchAdsAndRewardCash() { WatchAds(false); }
void ShopView::WatchAdsAndRewardGold() { WatchAds(true); }

void ShopView::WatchAds(bool gold) {
    const auto& t = I18N::LanguageManager::Data();
    if (!AdvertisementsManager::IsAdsReady()) {
        Dialog::Alert({t.shopView.adsProvideFailure, {}, {}});
        return PlayErrorSound();
    }
    // One flag for both buttons: a second request while an advert runs is refused.
    if (m_IsAdsPlaying) return PlayErrorSound();
    m_IsAdsPlaying = true;
    // Both callbacks share this flag, so the first to run settles the request and a later one can
    // neither pay nor report a failure. Each request gets its own flag, while m_IsAdsPlaying
    // belongs to the whole screen.
    auto paid = std::make_shared<bool>(false);
    AdvertisementsManager::ShowAdvertisements(
        AdsType::Cash,
        [this, gold, paid] {
            // Cleared before the paid test, so the buttons work again whichever way the callback
            // ends.
            m_IsAdsPlaying = false;
            if (*paid) return;  // a finished advert pays once
            *paid = true;
            Reward(gold);
        },
        [this, paid] {
            m_IsAdsPlaying = false;
            if (*paid) return;
            *paid = true;
            Dialog::Alert({I18N::LanguageManager::Data().common.adsFailed, {}, {}});
            Engine::Log::Info("Ads Failed");
            PlayErrorSound();
        });
}

// Commits the reward as a free transaction in which just one of the two amounts is non-zero. The
// messages, the balance refresh and the event come only after a successful commit; on failure the
// player gets the save error and listeners hear nothing.
void ShopView::Reward(bool gold) {
    const auto& t = I18N::LanguageManager::Data();
    ProfileChange change;
    change.Type = TransactionType::WatchAdvertisement;
    change.Free = true;
    change.RewardCash = gold ? 0 : GameSettings::WatchAdsCash;
    change.RewardGold = gold ? GameSettings::WatchAdsGold : 0;
    const PurchaseResult result = ProfilePurchase::Commit(change);
    if (result != PurchaseResult::Done) {
        PlayErrorSound();
        Dialog::Alert({t.common.saveFailed, {}, {}});
        return;
    }
    Dialog::Alert({gold ? TextFormat::Format(t.shopView.watchAdsGoldReward, {GameSettings::WatchAdsGold}, "shopView.watchAdsGoldReward")
                        : TextFormat::Format(t.shopView.watchAdsCashReward, {GameSettings::WatchAdsCash}, "shopView.watchAdsCashReward"),
                   {}, {}});
    PlayPurchasedSound();
    EquipmentView::NotifyBalanceChanged();
    // Refreshed before the event, so listeners run with the shop's own text already up to date.
    UpdateCashAndGoldText();
    m_OnPurchase.Invoke();
}

} // namespace Tarvex::View
