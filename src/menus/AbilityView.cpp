#include "menus/AbilityView.h"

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

Json AbilityRow(const std::string& name) {
    return Node(name, At(0, 1, 0, 0, 1000, 104),
                Json::array({Json{{"type", "Image"},
                                  {"fields", {{"m_Color", Color::Card}, {"m_RaycastTarget", true}, {"m_Rounding", 12}}}}}),
                Json::array({Panel("IconFrame", At(0, 0.5f, 14, 0, 80, 80), "#151A20", 12,
                                   Json::array({Picture("Icon", Fill(4), "")})),
                             Label("Name", Box{{0, 1}, {1, 1}, {0, 1}, {112, -12}, {-440, 34}}, "", 26, Color::Text,
                                   "MiddleLeft", true),
                             Label("Description", Box{{0, 0}, {1, 1}, {0, 1}, {112, -48}, {-440, -56}}, "", 18, Color::Dim,
                                   "UpperLeft"),
                             Button("PurchaseWithCashButton", At(1, 0.5f, -172, 0, 150, 58), Color::Accent, "", 24),
                             Button("PurchaseWithGoldButton", At(1, 0.5f, -14, 0, 150, 58), "#B8862B", "", 24),
                             Panel("Equipped", At(1, 0.5f, -14, 0, 308, 58), "#1E4D2E", 10,
                                   Json::array({Label("Text", Fill(4), "", 24, "#9BF0AE", "MiddleCenter", true)}))}));
}
} // namespace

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

int AbilityView::GetAbilityCost(int c) {
    const PerkData* perk = GlobalData::ActivePerk;
    const int level = perk ? perk->level : 0;
    const int tier = perk ? perk->tier : 0;
    const int a = c * level;
    const int b = c * tier * 2;
    return static_cast<int>(std::trunc(static_cast<double>(c) + a * 0.2 + b));
}

void AbilityView::GenerateAbilityGroups() {
    Engine::GameObject* content = ListContent();
    if (!content) return;
    // Destroyed rows stay until the frame ends: hidden and renamed, they
    // neither show nor answer to their ability's name meanwhile.
    for (Engine::Transform* child : content->GetTransform().Children()) {
        Engine::GameObject& old = child->GetGameObject();
        old.SetActive(false);
        old.SetName("Removed");
        Engine::Destroy(&old);
    }
    const I18N::LanguageScheme& l = I18N::LanguageManager::Data();
    const PlayerData& data = PlayerDataManager::SavedData();
    for (const auto& [type, group] : Ability::CreateAbilityTable(GlobalData::GameMode)) {
        Engine::GameObject* row = Build(AbilityRow(std::string(Engine::EnumName(type))), &content->GetTransform());
        // The table names the sprite manager's field; the picture itself is the icon art's.
        SetSprite(Find(row, "IconFrame/Icon"), Art::IconArt::AbilityIcon(type));
        Widgets::SetText(Find(row, "Name"), group.Name);
        Widgets::SetText(Find(row, "Description"), group.Description);
        const int costCash = GetAbilityCost(group.Cost);
        const int costGold = GameSettings::GetCashToGold(costCash, 1);
        Engine::GameObject* cashButton = Find(row, "PurchaseWithCashButton");
        Engine::GameObject* goldButton = Find(row, "PurchaseWithGoldButton");
        Widgets::SetText(Widgets::ButtonLabel(cashButton), Menus::FormatText("{0}", {std::to_string(costCash)}));
        Widgets::SetText(Widgets::ButtonLabel(goldButton), Menus::FormatText("{0}G", {std::to_string(costGold)}));
        Widgets::SetText(Find(row, "Equipped/Text"), l.abilityView.equipped);
        const bool owned = data.HasAbility(type);
        SetActive(Find(row, "Equipped"), owned);
        SetActive(cashButton, !owned);
        SetActive(goldButton, !owned);
        if (owned) continue;
        const AbilityType t = type;
        Widgets::OnClick(cashButton, *this, [this, t, costCash] { PurchaseWithCash(t, costCash); });
        Widgets::OnClick(goldButton, *this, [this, t, costGold] { PurchaseWithGold(t, costGold); });
    }
}

Engine::GameObject* AbilityView::Row(AbilityType type) const {
    return Find(ListContent(), std::string(Engine::EnumName(type)));
}

void AbilityView::ShowBought(AbilityType type) {
    Engine::GameObject* row = Row(type);
    SetActive(Find(row, "Equipped"), true);
    SetActive(Find(row, "PurchaseWithCashButton"), false);
    SetActive(Find(row, "PurchaseWithGoldButton"), false);
}

void AbilityView::AfterPurchase(AbilityType type) {
    SaveProfile();
    TopBarView::UpdateCashAndGoldText();
    ShowBought(type);
    if (PlayerDataManager::SavedData().abilities.size() >= Ability::CreateAbilityTable(GlobalData::GameMode).size())
        AchievementManager::Unlock(Achievement::FullyPrepared);
}

void AbilityView::PurchaseWithCash(AbilityType type, int cost) {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.HasAbility(type)) return;
    const I18N::LanguageScheme& l = I18N::LanguageManager::Data();
    if (data.cash < cost) {
        PlayErrorSound();
        Dialog::Confirm({l.common.dialogInsufficientCash, l.common.dialogRedirectShopOk, l.common.dialogRedirectShopClose,
                         [this](bool ok) {
                             if (!ok) return;
                             PlayClickSound();
                             if (m_ShopView) ViewManager::SwitchView(m_ShopView);
                         }});
        return;
    }
    m_SpentCash += cost;
    PlayPurchasedSound();
    data.GiveAbility(type);
    data.SpendCash(TransactionType::PurchaseAbility, cost);
    AfterPurchase(type);
}

void AbilityView::PurchaseWithGold(AbilityType type, int cost) {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.HasAbility(type)) return;
    const I18N::LanguageScheme& l = I18N::LanguageManager::Data();
    if (data.gold < cost) {
        PlayErrorSound();
        Dialog::Confirm({l.common.dialogInsufficientGold, l.common.dialogRedirectShopOk, l.common.dialogRedirectShopClose,
                         [this](bool ok) {
                             if (!ok) return;
                             PlayClickSound();
                             if (m_ShopView) ViewManager::SwitchView(m_ShopView);
                         }});
        return;
    }
    m_SpentGold += cost;
    PlayPurchasedSound();
    data.GiveAbility(type);
    data.SpendGold(TransactionType::PurchaseAbility, cost);
    AfterPurchase(type);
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

void AbilityView::CheckBoughtAbilityAndSwitchToPreviousView() {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.abilities.empty()) {
        SwitchToEquipmentView();
        return;
    }
    PlayErrorSound();
    const I18N::LanguageScheme& l = I18N::LanguageManager::Data();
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
                         view->m_SpentCash = view->m_SpentGold = 0;
                         TopBarView::UpdateCashAndGoldText();
                         SaveProfile();
                         view->SwitchToEquipmentView();
                     }});
}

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
