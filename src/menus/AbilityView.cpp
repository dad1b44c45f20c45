/*
 * Runs the screen where abilities are bought for the next battle. OnShow fills the list through
 * AbilityRows, whose buttons come back to Purchase; that checks the balance and either offers the
 * shop or buys. What was paid in each currency is summed in m_SpentCash and m_SpentGold, and
 * leaving backwards pays those sums back after a confirmation. StartGame goes the other way, into
 * the battle scene of the current mode.
 */
#include "loadout/PurchaseDialogs.h"
#include "menus/AbilityView.h"

#include "menus/AbilityRows.h"

#include <cmath>

#include "app/GameSettings.h"
#include "app/art/IconArt.h"
#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "profile/Ability.h"
#include "profile/CloudDataManager.h"
#include "profile/PerkData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/AchievementManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

ENGINE_REGISTER(AbilityView, Menus::MenuScreen) {
    c.Field("m_ShopView", &AbilityView::m_ShopView);
    c.Field("m_EquipmentView", &AbilityView::m_EquipmentView);
    c.Field("m_PlayButton", &AbilityView::m_PlayButton);
    c.Method("StartGame", &AbilityView::StartGame);
}

namespace {
void SaveProfile() {
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}
} // namespace

// Views and buttons that are already set are kept, and the lookups only fill the gaps. The frame
// is built before the handlers are attached to its buttons.
void AbilityView::OnInitialized() {
    if (!m_ShopView) m_ShopView = Menus::SetupRoute::FindView("ShopView");
    if (!m_EquipmentView) m_EquipmentView = Menus::SetupRoute::LoadoutView();
    BuildFrame(1000);
    if (!m_PlayButton)
        m_PlayButton = AddToView(Menus::Kit::Button("Play", At(1, 0, -40, 24, 260, 58), Color::Accent, "", 28));
    Widgets::OnClick(m_ExitButton, *this, [this] { CheckBoughtAbilityAndSwitchToPreviousView(); });
    Widgets::OnClick(m_PlayButton, *this, [this] { StartGame(); });
}

void AbilityView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.abilityView.ability);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.abilityView.back);
    Widgets::SetText(Widgets::ButtonLabel(m_PlayButton), l.abilityView.play);
}

// The shooting range skips this screen: the battle starts at once, and neither the return routes
// nor the rows are set up.
void AbilityView::OnShow() {
    if (GlobalData::GameMode == GameMode::ShootingRange) {
        StartGame();
        return;
    }
    Menus::SetupRoute::SetShopReturn(this);
    Menus::SetupRoute::SetOptionsReturn(this);
    GenerateAbilityGroups();
    ScrollToTop();
}

int AbilityView::GetAbilityCost(int c) { return Menus::AbilityRows::Cost(c); }

// GetAbilityCost is handed over as the pricing function, so the callbacks receive the final price
// and not the base price of the table.
void AbilityView::GenerateAbilityGroups() {
    Menus::AbilityRows::Generate(
        ListContent(), *this, GetAbilityCost, [this](AbilityType t, int cost) { PurchaseWithCash(t, cost); },
        [this](AbilityType t, int cost) { PurchaseWithGold(t, cost); });
}

Engine::GameObject* AbilityView::Row(AbilityType type) const { return Menus::AbilityRows::Row(ListContent(), type); }


void AbilityView::PurchaseWithCash(AbilityType type, int cost) { Purchase(type, cost, PurchaseCurrency::Cash); }

void AbilityView::PurchaseWithGold(AbilityType type, int cost) { Purchase(type, cost, PurchaseCurrency::Gold); }

void AbilityView::Purchase(AbilityType type, int cost, PurchaseCurrency currency) {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.HasAbility(type)) return;
    const bool gold = currency == PurchaseCurrency::Gold;
    // Checked before Buy, so a player who is short of money is offered the shop instead of having
    // a payment refused. A balance equal to the price is enough.
    if ((gold ? data.gold : data.cash) < cost) {
        PurchaseDialogs::AskForShop(currency, [this] {
            if (m_ShopView) ViewManager::SwitchView(m_ShopView);
        });
        return;
    }
    PlayPurchasedSound();
    // Buy adds the price to the total passed by reference. After one purchase for 300 cash and one
    // for 5 gold, m_SpentCash is 300 and m_SpentGold is 5, and a refund returns exactly these.
    Menus::AbilityRows::Buy(ListContent(), type, cost, gold, gold ? m_SpentGold : m_SpentCash);
    TopBarView::UpdateCashAndGoldText();
}

ViewBase* AbilityView::PreviousView() const {
    if (m_EquipmentView) return m_EquipmentView;
    // Without a loadout screen, back leads where the loadout's back would.
    return Menus::SetupRoute::EquipmentReturn();
}

void AbilityView::SwitchToEquipmentView() {
    PlayCancelSound();
    ViewManager::SwitchView(PreviousView());
}

// With no abilities in the profile there is nothing to give back, so the screen is left at once.
// Otherwise the player has to agree to the refund first, and cancelling stays here with the
// abilities kept.
void AbilityView::CheckBoughtAbilityAndSwitchToPreviousView() {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.abilities.empty()) {
        SwitchToEquipmentView();
        return;
    }
    PlayErrorSound();
    const I18N::LanguageScheme& l = I18N::LanguageManager::Data();
    // The answer arrives later, when the view may be gone, so the callback holds a handle and does
    // nothing if it no longer resolves.
    Engine::Handle<AbilityView> self(this);
    Dialog::Confirm({l.abilityView.ConfirmRefund, l.abilityView.RefundOk, l.common.Cancel, [self](bool ok) {
                         AbilityView* view = self.Get();
                         if (!view) return;
                         if (!ok) {
                             view->PlayCancelSound();
                             return;
                         }
                         PlayerData& d = PlayerDataManager::SavedData();
                         d.abilities.clear();
                         if (view->m_SpentCash > 0) d.RefundSpentCash(TransactionType::RefundAbility, view->m_SpentCash);
                         if (view->m_SpentGold > 0) d.RefundSpentGold(TransactionType::RefundAbility, view->m_SpentGold);
                         // Cleared once refunded, so coming back and leaving again cannot pay the
                         // same sums twice.
                         view->m_SpentCash = view->m_SpentGold = 0;
                         TopBarView::UpdateCashAndGoldText();
                         // Saved after the abilities are removed and the money is returned, so
                         // both changes go into the same save.
                         SaveProfile();
                         view->SwitchToEquipmentView();
                     }});
}

// An empty scene name means the mode has no battle to launch; the player gets a message and stays
// on this screen.
void AbilityView::StartGame() {
    const std::string scene = GlobalData::GetSceneNameByGameMode(GlobalData::GameMode);
    if (scene.empty()) {
        PlayErrorSound();
        Toast::Show("Unsupported Game Mode!", 3);
        return;
    }
    PlayClickSound();
    Menus::LaunchOfflineBattle(scene);
}

} // namespace Tarvex::View
