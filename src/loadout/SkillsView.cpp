/*
 * Lists the skills by category, shows the details of the selected one and sells its next level for
 * cash or gold. The list is built from SkillTable and a pair of templates, while levels are read
 * from the saved profile at each refresh. m_SelectedSkill links the parts: it decides which item
 * is highlighted, what the detail panel shows and what BuySkill buys. After a change of selection
 * or level, both the item and the panel have to be updated.
 */
#include "loadout/SkillsView.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutArt.h"
#include "loadout/LoadoutTexts.h"
#include "loadout/PurchaseDialogs.h"
#include "loadout/ShopView.h"
#include "menus/SetupRoute.h"
#include "loadout/SkillTable.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using UI::Widgets;

ENGINE_REGISTER(SkillsView, ViewBase) {
    c.Field("m_ExitButton", &SkillsView::m_ExitButton);
    c.Field("m_TitleText", &SkillsView::m_TitleText);
    c.Field("m_ScrollView", &SkillsView::m_ScrollView);
    c.Field("m_SkillCategoryContainer", &SkillsView::m_SkillCategoryContainer);
    c.Field("m_SelectedSkillIcon", &SkillsView::m_SelectedSkillIcon);
    c.Field("m_SelectedSkillText", &SkillsView::m_SelectedSkillText);
    c.Field("m_BuySkillWithCashButton", &SkillsView::m_BuySkillWithCashButton);
    c.Field("m_BuySkillWithGoldButton", &SkillsView::m_BuySkillWithGoldButton);
    c.Field("m_MainView", &SkillsView::m_MainView);
}

SkillsView* SkillsView::m_Instance = nullptr;

namespace {

// Finds a text by its field name, visiting the fields in turn and keeping the first match. An
// unknown key gives a reference to a static empty string, so the result can be held safely after
// the call.
const std::string& SkillText(const I18N::LanguageScheme& t, std::string_view key) {
    static const std::string none;
    const std::string* found = nullptr;
    I18N::LanguageSchemeSkillsView::Visit(t.skillsView, [&](const char* name, const std::string& field) {
        if (!found && key == name) found = &field;
    });
    return found ? *found : none;
}

void SetButton(Engine::GameObject* button, const std::string& label, bool interactable) {
    Widgets::SetText(Widgets::ButtonLabel(button), label);
    if (button)
        if (auto* s = button->GetComponent<Engine::UI::Selectable>()) s->SetInteractable(interactable);
}

std::string IconOf(Skill skill) { return Engine::Str("Icon/Skill/", Engine::EnumName(skill)); }

} // namespace

// The total effect at a level is the level times the per-level number. At level 3, toughSkin (4,
// integer) gives 12 and adrenaline (2.5, decimal) gives 7.5. The colour is passed as the format's
// first argument and the number as its second.
std::string SkillsView::GetSkillEffect(Skill skill, int level, const std::string& colour, const I18N::LanguageScheme& t) {
    const SkillRow* row = SkillTable::Find(skill);
    if (!row) return {};
    const std::string key = Engine::Str(row->Stem, "SkillEffect");
    const std::string& format = SkillText(t, key);
    if (row->Decimal) return TextFormat::Format(format, {colour, static_cast<float>(level) * row->PerLevel}, "skillsView." + key);
    return TextFormat::Format(format, {colour, level * static_cast<int>(row->PerLevel)}, "skillsView." + key);
}

void SkillsView::OnInitialized() {
    m_Instance = this;
    LoadoutArt::EnsureGenerated();
    Widgets::OnClick(m_ExitButton, *this, [this] { OnEscaped(); });
    Widgets::OnClick(m_BuySkillWithCashButton, *this, [this] { BuySkill(PurchaseCurrency::Cash); });
    Widgets::OnClick(m_BuySkillWithGoldButton, *this, [this] { BuySkill(PurchaseCurrency::Gold); });
}

void SkillsView::OnLanguageChanged(const I18N::LanguageScheme& t) {
    Widgets::SetText(m_TitleText, t.skillsView.skills);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), t.skillsView.back);
    // The items take their texts when they are built, so a new language rebuilds the list. The
    // selection is kept and its details are written again.
    GenerateSkillCategoriesAndItems();
    UpdateSelectedSkill();
}

void SkillsView::OnShow() {
    // Cleared before the list is built, so no item is painted as selected and the panel starts
    // empty.
    m_SelectedSkill = Skill::None;
    GenerateSkillCategoriesAndItems();
    UpdateSelectedSkill();
    if (m_ScrollView)
        if (auto* scroll = m_ScrollView->GetComponent<Engine::UI::ScrollView>()) scroll->SetNormalizedPosition({0, 1});
    // The top bar's shop and options come back here.
    ShopView::SetReturningView(this);
    Menus::SetupRoute::SetOptionsReturn(this);
}

void SkillsView::OnEscaped() {
    PlayCancelSound();
    ViewBase* back = m_MainView ? m_MainView : Menus::SetupRoute::FindView("MainView");
    if (back) ViewManager::SwitchView(back);
}

// Finds an item by path, using the skill's enum name as the object name. Inactive categories are
// skipped, because those are the ones the last rebuild discarded, and their items carry the same
// names.
Engine::GameObject* SkillsView::ItemOf(Skill skill) const {
    if (!m_SkillCategoryContainer) return nullptr;
    for (Engine::Transform* category : m_SkillCategoryContainer->GetTransform().Children())
        if (category->GetGameObject().ActiveSelf())
            if (auto* item = category->GetGameObject().Find(Engine::Str("Items/", Engine::EnumName(skill)))) return item;
    return nullptr;
}

void SkillsView::GenerateSkillCategoriesAndItems() {
    if (!m_SkillCategoryContainer) return;
    for (Engine::Transform* child : m_SkillCategoryContainer->GetTransform().Children()) {
        // Switched off before being destroyed, so ItemOf ignores an old category that is still
        // among the children.
        child->GetGameObject().SetActive(false);
        Engine::Destroy(&child->GetGameObject());
    }
    const auto& t = I18N::LanguageManager::Data();
    for (const SkillCategoryRow& c : SkillTable::Categories()) {
        Engine::Templates::Placement at;
        at.parent = &m_SkillCategoryContainer->GetTransform();
        Engine::GameObject* category = Engine::Templates::Instantiate("screens/SkillCategory", at);
        if (!category) continue;
        Widgets::SetText(category->Find("Title"), SkillText(t, c.TitleKey));
        Engine::GameObject* items = category->Find("Items");
        for (const SkillRow& s : c.Skills) {
            Engine::Templates::Placement itemAt;
            // A category template without an Items child gets its items directly.
            itemAt.parent = items ? &items->GetTransform() : &category->GetTransform();
            Engine::GameObject* item = Engine::Templates::Instantiate("screens/SkillItem", itemAt);
            if (!item) continue;
            // ItemOf looks items up by this name, so it must be set before the update pass below.
            item->SetName(std::string(Engine::EnumName(s.Skill)));
            const Skill skill = s.Skill;
            Widgets::OnClick(item, *this, [this, skill] {
                PlayClickSound();
                SelectSkill(skill);
            });
        }
    }
    // Filling in the items is a separate pass over the finished list, since UpdateSkillItem finds
    // each one through the container.
    for (const SkillCategoryRow& c : SkillTable::Categories())
        for (const SkillRow& s : c.Skills) UpdateSkillItem(s.Skill);
    // The layout is rebuilt last, when the texts that may affect its sizes are in place.
    Widgets::RebuildLayout(m_SkillCategoryContainer);
}

// Refreshes one item in place from the profile and the current selection, without rebuilding the
// list. Does nothing for a skill with no row or no item.
void SkillsView::UpdateSkillItem(Skill skill) {
    const SkillRow* row = SkillTable::Find(skill);
    if (!row || !m_SkillCategoryContainer) return;
    const auto& t = I18N::LanguageManager::Data();
    if (Engine::GameObject* item = ItemOf(skill)) {
        if (auto* icon = item->Find("IconWrapper/Icon"))
            if (auto* image = icon->GetComponent<Engine::UI::Image>()) image->SetSprite(IconOf(skill));
        Widgets::SetText(item->Find("SkillName"), SkillText(t, row->Stem));
        Widgets::SetText(item->Find("SkillLevel"),
                         TextFormat::Format("({0}/{1})", {PlayerDataManager::SavedData().GetSkillLevel(skill), GameSettings::MaxSkillLevel}));
        if (auto* image = item->GetComponent<Engine::UI::Image>())
            image->SetColor(ColorUtil::HexToColor(skill == m_SelectedSkill ? "#2F6FA8" : "#33465F"));
    }
}

void SkillsView::SelectSkill(Skill skill) {
    const Skill before = m_SelectedSkill;
    // Must change before the items are updated: their colour comes from comparing with
    // m_SelectedSkill, so the old item would otherwise stay highlighted.
    m_SelectedSkill = skill;
    if (before != Skill::None) UpdateSkillItem(before);
    UpdateSkillItem(skill);
    UpdateSelectedSkill();
}

void SkillsView::UpdateSelectedSkill() {
    const auto& t = I18N::LanguageManager::Data();
    const SkillRow* row = SkillTable::Find(m_SelectedSkill);
    auto* icon = m_SelectedSkillIcon ? m_SelectedSkillIcon->GetComponent<Engine::UI::Image>() : nullptr;
    if (!row) {
        // With nothing selected the icon is made fully transparent rather than removed; the branch
        // for a selected skill restores its alpha.
        if (icon) icon->SetColor({1, 1, 1, 0});
        Widgets::SetText(m_SelectedSkillText, "");
        SetButton(m_BuySkillWithCashButton, "-", false);
        SetButton(m_BuySkillWithGoldButton, "-", false);
        return;
    }
    if (icon) {
        icon->SetSprite(IconOf(m_SelectedSkill));
        icon->SetColor({1, 1, 1, 1});
    }
    // Clamped for display, so a stored level outside the range still shows a valid level and
    // price.
    const int level = std::clamp(PlayerDataManager::SavedData().GetSkillLevel(m_SelectedSkill), 0, GameSettings::MaxSkillLevel);
    const std::string title = TextFormat::Format("<color=#00FFCD>{0}</color> {1} <color=#0fd900>{2}</color>",
                                                 {SkillText(t, row->Stem), LoadoutTexts::LevelLabel(t), level});
    const std::string current = TextFormat::Format("{0}:\n{1}\n\n", {t.skillsView.current, GetSkillEffect(m_SelectedSkill, level, "#74ea6c", t)});
    // Previews the effect one level up. At the maximum there is no next level and the part stays
    // empty.
    const std::string next = level < GameSettings::MaxSkillLevel
                                 ? TextFormat::Format("{0}:\n{1}", {t.skillsView.next, GetSkillEffect(m_SelectedSkill, level + 1, "#75f4ff", t)})
                                 : std::string();
    Widgets::SetText(m_SelectedSkillText, TextFormat::Format("{0}\n\n{1}\n\n{2}\n{3}",
                                                             {title, SkillText(t, Engine::Str(row->Stem, "Description")), current, next}));
    if (level < GameSettings::MaxSkillLevel) {
        // The price depends on the level already reached, so it is worked out anew after each
        // purchase.
        const int cash = ProfilePurchase::SkillCashCost(level);
        SetButton(m_BuySkillWithCashButton, TextFormat::Format(t.skillsView.buyCash, {"$" + NumberFormat::Grouped(std::int64_t{cash})}, "skillsView.buyCash"), true);
        // The gold price is the cash price divided by GoldPerCash, rounded down but at least 1: a
        // cash price below GoldPerCash would otherwise show as 0.
        SetButton(m_BuySkillWithGoldButton, TextFormat::Format(t.skillsView.buyGold, {std::max(1, cash / GameSettings::GoldPerCash)}, "skillsView.buyGold"), true);
    } else {
        SetButton(m_BuySkillWithCashButton, t.skillsView.maxLevel, false);
        SetButton(m_BuySkillWithGoldButton, t.skillsView.maxLevel, false);
    }
}

// Buys one level of the selected skill. The maximum is checked first, so a finished skill gets a
// message and no purchase is attempted.
void SkillsView::BuySkill(PurchaseCurrency currency) {
    const auto& t = I18N::LanguageManager::Data();
    if (m_SelectedSkill == Skill::None) return;
    if (PlayerDataManager::SavedData().GetSkillLevel(m_SelectedSkill) >= GameSettings::MaxSkillLevel) {
        PlayErrorSound();
        Dialog::Alert({t.skillsView.maxSkillLevelReached, t.skillsView.close, {}});
        return;
    }
    const PurchaseResult result = ProfilePurchase::Commit(ProfilePurchase::SkillLevel(m_SelectedSkill, currency));
    // Settled has already given the player the answer when it returns false, so the caller just
    // stops. For a shortage it offers the shop, whose back button leads here again.
    const bool bought = PurchaseDialogs::Settled(result, currency, [this] { ShopView::OpenReturningTo(this); });
    if (!bought) return;
    EquipmentView::NotifyBalanceChanged();
    PlayPurchasedSound();
    // The item shows the new level, and the panel then moves on to the next level's effect and
    // price, or to the maximum-level label with both buttons disabled.
    UpdateSkillItem(m_SelectedSkill);
    UpdateSelectedSkill();
}

} // namespace Tarvex::View
