/*
 * Fills a screen with one purchase row per permanent upgrade, a summary of the soldier's values
 * and the loadout figure, and carries out the purchases. Showing the screen or changing its
 * language rebuilds the rows; a press on a row's cash or gold button goes through Buy, which
 * commits the change to the profile and then refreshes that row and the summary. Levels are read
 * from the saved profile through LevelOf whenever a text is made, so the view holds no copy that
 * could go stale. Rows are found again by the enum name they receive when built.
 */
#include "loadout/CharacterUpgradeView.h"

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "loadout/CharacterPreview.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutArt.h"
#include "loadout/LoadoutTexts.h"
#include "loadout/PurchaseDialogs.h"
#include "loadout/ShopView.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using UI::Widgets;
using T = CharacterUpgradeType;

ENGINE_REGISTER(CharacterUpgradeView, ViewBase) {
    c.Field("m_TitleText", &CharacterUpgradeView::m_TitleText);
    c.Field("m_StatusText", &CharacterUpgradeView::m_StatusText);
    c.Field("m_InfoText", &CharacterUpgradeView::m_InfoText);
    c.Field("m_ExitButton", &CharacterUpgradeView::m_ExitButton);
    c.Field("m_UpgradeItemContainer", &CharacterUpgradeView::m_UpgradeItemContainer);
    c.Field("m_Preview", &CharacterUpgradeView::m_Preview);
    c.Field("m_MainView", &CharacterUpgradeView::m_MainView);
}

CharacterUpgradeView* CharacterUpgradeView::m_Instance = nullptr;

namespace {

// The rows are built in this order. A type left out of the list gets no row, even if the profile
// holds a level for it.
constexpr T Order[] = {T::EnhanceHealth, T::EnhanceArmor, T::GlobalDamageResistance, T::CriticalHit};

// A type without a record counts as level 0, and a stored level is clamped to the permitted range.
// A saved -2 reads as 0 and a value above the maximum reads as the maximum, so costs and effects
// are worked out from a level in range.
int LevelOf(T type) {
    for (const auto& u : PlayerDataManager::SavedData().characterUpgrades)
        if (u.UpgradeType == type) return std::clamp(u.Level, 0, GameSettings::MaxCharacterUpgradeLevel);
    return 0;
}

const std::string& Label(T type, const I18N::LanguageScheme& t) {
    const auto& c = t.CharacterUpgradeView;
    switch (type) {
        case T::EnhanceHealth: return c.HP;
        case T::EnhanceArmor: return c.AP;
        case T::GlobalDamageResistance: return c.Resistance;
        default: return c.CriticalHit;
    }
}

// Heading of a row. It differs from Label for health and armour, where the heading has a text of
// its own; the other two types share one text for both uses.
const std::string& Name(T type, const I18N::LanguageScheme& t) {
    const auto& c = t.CharacterUpgradeView;
    switch (type) {
        case T::EnhanceHealth: return c.EnhanceHealth;
        case T::EnhanceArmor: return c.EnhanceArmor;
        case T::GlobalDamageResistance: return c.Resistance;
        default: return c.CriticalHit;
    }
}

// The total gain at a level, not the gain of that one step: with a factor of 5, level 3 reads
// "+15". Resistance and critical hit are shares and get a percent sign, while health and armour
// are plain points.
std::string Effect(T type, const char* colour, int level, const I18N::LanguageScheme& t) {
    const bool percent = type == T::GlobalDamageResistance || type == T::CriticalHit;
    return TextFormat::Format(percent ? "<color=#{0}>{1} +{2}%</color>" : "<color=#{0}>{1} +{2}</color>",
                              {colour, Label(type, t), level * CharacterUpgradeView::GetUpgradeFactor(type)});
}

void SetButton(Engine::GameObject* button, const std::string& label, bool interactable) {
    Widgets::SetText(Widgets::ButtonLabel(button), label);
    if (button)
        if (auto* s = button->GetComponent<Engine::UI::Selectable>()) s->SetInteractable(interactable);
}

} // namespace

// Gain per level. An unlisted type yields 0, so its effect would read as +0.
int CharacterUpgradeView::GetUpgradeFactor(T type) {
    switch (type) {
        case T::EnhanceHealth: return GameSettings::CharacterUpgradeHealthFactor;
        case T::EnhanceArmor: return GameSettings::CharacterUpgradeArmorFactor;
        case T::GlobalDamageResistance: return GameSettings::CharacterUpgradeGlobalDamageResistanceFactor;
        case T::CriticalHit: return GameSettings::CharacterUpgradeCriticalHitFactor;
        default: return 0;
    }
}

// Instance() returns null until this has run.
void CharacterUpgradeView::OnInitialized() {
    m_Instance = this;
    LoadoutArt::EnsureGenerated();
    Widgets::OnClick(m_ExitButton, *this, [this] { OnEscaped(); });
}

void CharacterUpgradeView::OnLanguageChanged(const I18N::LanguageScheme& t) {
    const auto& c = t.CharacterUpgradeView;
    Widgets::SetText(m_TitleText, c.CharacterUpgrade);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), c.Back);
    Widgets::SetText(m_InfoText, c.Info);
    UpdateStatusText();
    GenerateUpgradeItems();
}

// The shop is told to come back here before anything can open it. The rows and summary are rebuilt
// because the profile may have changed while another view was shown.
void CharacterUpgradeView::OnShow() {
    ShopView::SetReturningView(this);
    UpdateStatusText();
    GenerateUpgradeItems();
    UpdatePreviewCharacter();
}

void CharacterUpgradeView::OnEscaped() {
    PlayCancelSound();
    ViewBase* back = m_MainView ? m_MainView : Menus::SetupRoute::FindView("MainView");
    if (back) ViewManager::SwitchView(back);
}

std::string CharacterUpgradeView::GetStatusText() const {
    const auto& t = I18N::LanguageManager::Data();
    const auto& c = t.CharacterUpgradeView;
    // Health and armour start from 100 points. With a factor of 5, level 3 gives 115 followed by
    // (+15); at level 0 the bracket is left out.
    auto points = [](const std::string& label, int level, int factor) {
        if (level == 0) return TextFormat::Format("{0}: <color=#40A9FF>{1}</color>", {label, 100});
        return TextFormat::Format("{0}: <color=#40A9FF>{1}</color> <color=#F5FF00>(+{2})</color>",
                                  {label, 100 + factor * level, factor * level});
    };
    // Resistance and critical hit start from nothing, so the value and the gain in the bracket are
    // the same number.
    auto share = [](const std::string& label, int level, int factor) {
        if (level == 0) return TextFormat::Format("{0}: <color=#40A9FF>{1}%</color>", {label, 0});
        return TextFormat::Format("{0}: <color=#40A9FF>{1}%</color> <color=#F5FF00>(+{2})</color>",
                                  {label, factor * level, factor * level});
    };
    return TextFormat::Format(
        "{0}\n{1}\n{2}\n{3}\n{4}\n{5}",
        {points(c.HP, LevelOf(T::EnhanceHealth), GetUpgradeFactor(T::EnhanceHealth)),
         points(c.AP, LevelOf(T::EnhanceArmor), GetUpgradeFactor(T::EnhanceArmor)),
         share(c.Resistance, LevelOf(T::GlobalDamageResistance), GetUpgradeFactor(T::GlobalDamageResistance)),
         share(c.CriticalHit, LevelOf(T::CriticalHit), GetUpgradeFactor(T::CriticalHit)),
         TextFormat::Format("{0}: <color=#40A9FF>{1}%</color>", {c.Speed, 100}),
         TextFormat::Format("{0}: <color=#40A9FF>{1}%</color>", {c.Sprint, 100})});
}

void CharacterUpgradeView::UpdateStatusText() { Widgets::SetText(m_StatusText, GetStatusText()); }

// Null when the container is missing or the rows have not been built; UpdateUpgradeItemTexts
// accepts that and does nothing.
Engine::GameObject* CharacterUpgradeView::ItemOf(T type) const {
    return m_UpgradeItemContainer ? m_UpgradeItemContainer->Find(std::string(Engine::EnumName(type))) : nullptr;
}

void CharacterUpgradeView::GenerateUpgradeItems() {
    if (!m_UpgradeItemContainer) return;
    for (Engine::Transform* child : m_UpgradeItemContainer->GetTransform().Children()) {
        child->GetGameObject().SetActive(false);
        // The old row gives up its enum name before it is destroyed. Otherwise ItemOf could find
        // the outgoing row instead of the new one of the same name while both are still children
        // of the container.
        child->GetGameObject().SetName("gone");
        Engine::Destroy(&child->GetGameObject());
    }
    for (T type : Order) {
        Engine::Templates::Placement at;
        at.parent = &m_UpgradeItemContainer->GetTransform();
        Engine::GameObject* item = Engine::Templates::Instantiate("screens/CharacterUpgradeItem", at);
        if (!item) continue;
        item->SetName(std::string(Engine::EnumName(type)));
        UpdateUpgradeItemTexts(type, item);
        // The handlers capture the type but no level or price. They therefore stay valid after a
        // purchase, when the row's texts change but the row itself is kept.
        Widgets::OnClick(item->Find("Body/BuyCashButton"), *this, [this, type] { Buy(type, PurchaseCurrency::Cash); });
        Widgets::OnClick(item->Find("Body/BuyGoldButton"), *this, [this, type] { Buy(type, PurchaseCurrency::Gold); });
    }
    Widgets::RebuildLayout(m_UpgradeItemContainer);
}

void CharacterUpgradeView::UpdateUpgradeItemTexts(T type, Engine::GameObject* item) {
    if (!item) return;
    const auto& t = I18N::LanguageManager::Data();
    const auto& c = t.CharacterUpgradeView;
    const int level = LevelOf(type);
    Widgets::SetText(item->Find("Body/Name"), TextFormat::Format("<color=#00FFCD>{0}</color> {1} <color=#0fd900>{2}</color>",
                                                                 {Name(type, t), LoadoutTexts::LevelLabel(t), level}));
    // At the top level there is no next step to describe, so the second line of the effect text is
    // dropped.
    const bool top = level >= GameSettings::MaxCharacterUpgradeLevel;
    Widgets::SetText(item->Find("Body/Effect"),
                     top ? TextFormat::Format("{0}: {1}", {c.CurrentLevel, Effect(type, "74ea6c", level, t)})
                         : TextFormat::Format("{0}: {1}\n{2}: {3}", {c.CurrentLevel, Effect(type, "74ea6c", level, t), c.NextLevel,
                                                                   Effect(type, "75f4ff", level + 1, t)}));
    Engine::GameObject* cashButton = item->Find("Body/BuyCashButton");
    Engine::GameObject* goldButton = item->Find("Body/BuyGoldButton");
    // From the gold-only level on, the cash button disappears and gold is the one way to pay.
    if (cashButton) cashButton->SetActive(level < GameSettings::CharacterUpgradeGoldOnlyLevel);
    if (top) {
        SetButton(cashButton, c.MaxLevel, false);
        SetButton(goldButton, c.MaxLevel, false);
        return;
    }
    // The price grows in step with the level being bought: the base cost from level 0 to 1, three
    // times the base cost from level 2 to 3. The gold price is converted from this cash sum.
    const int cash = ProfilePurchase::CharacterUpgradeBaseCost(type) * (level + 1);
    SetButton(cashButton, TextFormat::Format("{0}\n(${1})", {c.Upgrade, NumberFormat::Grouped(std::int64_t{cash})}), true);
    SetButton(goldButton, TextFormat::Format("{0}\n({1}G)", {c.Upgrade, GameSettings::GetCashToGold(cash)}), true);
}

void CharacterUpgradeView::Buy(T type, PurchaseCurrency currency) {
    const auto& t = I18N::LanguageManager::Data();
    // The level is checked again at the press, before any purchase is put together, and the player
    // is told why nothing happens.
    if (LevelOf(type) >= GameSettings::MaxCharacterUpgradeLevel) {
        PlayErrorSound();
        Dialog::Alert({t.CharacterUpgradeView.MaxUpgradeLevelReached, t.CharacterUpgradeView.Close, {}});
        return;
    }
    const PurchaseResult result = ProfilePurchase::Commit(ProfilePurchase::CharacterUpgradeLevel(type, currency));
    // Settled turns the result into a yes or no and receives the way to the shop, which returns to
    // this view. Sound, balance and texts below are touched only after a completed purchase.
    const bool bought = PurchaseDialogs::Settled(result, currency, [this] { ShopView::OpenReturningTo(this); });
    if (!bought) return;
    EquipmentView::NotifyBalanceChanged();
    PlayPurchasedSound();
    UpdateUpgradeItemTexts(type, ItemOf(type));
    UpdateStatusText();
}

void CharacterUpgradeView::UpdatePreviewCharacter() {
    if (!m_Preview) return;
    if (auto* preview = m_Preview->GetComponent<CharacterPreview>()) preview->ShowCurrentPerk();
}

} // namespace Tarvex::View
