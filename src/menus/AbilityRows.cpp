/*
 * Builds the list of abilities for sale and carries out a purchase from it. Generate turns the
 * game mode's ability table into rows and wires their buttons to the caller's callbacks; a
 * callback can then use Buy, which charges the profile and has ShowBought mark the row. A row is
 * found again by the enum name of its ability, so that name is the link between the steps. The
 * profile holds what is owned, and the rows only mirror it.
 */
#include "menus/AbilityRows.h"

#include <cmath>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/art/IconArt.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/core/Runtime.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "profile/Ability.h"
#include "profile/CloudDataManager.h"
#include "profile/PerkData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/AchievementManager.h"

namespace Tarvex::Menus {

using namespace Kit;
using UI::Widgets;

namespace {
// Describes one row with its texts still empty; Generate fills them. The child names are the paths
// Generate and ShowBought look up, so a rename has to be made in those places too. "Equipped" is
// 308 wide, which spans both 150 wide buttons and the gap of 8 between them, since it takes their
// place.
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

// Adds a fifth of the base price per perk level and twice the base price per tier, then drops the
// fraction. A base of 100 at level 5 and tier 1 gives 100 + 100 + 200 = 400; a base of 33 at level
// 1 and tier 0 gives 39.6, so 39. With no active perk the base price stands.
int AbilityRows::Cost(int c) {
    const PerkData* perk = GlobalData::ActivePerk;
    const int level = perk ? perk->level : 0;
    const int tier = perk ? perk->tier : 0;
    const int a = c * level;
    const int b = c * tier * 2;
    return static_cast<int>(std::trunc(static_cast<double>(c) + a * 0.2 + b));
}

void AbilityRows::Generate(Engine::GameObject* content, const Engine::Object& owner, const std::function<int(int)>& costCash,
                           const Purchase& buyWithCash, const Purchase& buyWithGold) {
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
        const int cash = costCash(group.Cost);
        // The gold price is converted from the final cash price, so whatever costCash adds reaches
        // both currencies.
        const int gold = GameSettings::GetCashToGold(cash, 1);
        Engine::GameObject* cashButton = Find(row, "PurchaseWithCashButton");
        Engine::GameObject* goldButton = Find(row, "PurchaseWithGoldButton");
        // Priced like the loadout and skills: "$" for cash, "G" for gold.
        Widgets::SetText(Widgets::ButtonLabel(cashButton), FormatText("${0}", {std::to_string(cash)}));
        Widgets::SetText(Widgets::ButtonLabel(goldButton), FormatText("{0}G", {std::to_string(gold)}));
        Widgets::SetText(Find(row, "Equipped/Text"), l.abilityView.equipped);
        const bool owned = data.HasAbility(type);
        SetActive(Find(row, "Equipped"), owned);
        SetActive(cashButton, !owned);
        SetActive(goldButton, !owned);
        // An owned ability has its buttons hidden, so they get no handlers.
        if (owned) continue;
        const AbilityType t = type;
        // The price is captured by value, so a click charges what the row shows even if the active
        // perk has changed since the list was built.
        Widgets::OnClick(cashButton, owner, [buyWithCash, t, cash] { buyWithCash(t, cash); });
        Widgets::OnClick(goldButton, owner, [buyWithGold, t, gold] { buyWithGold(t, gold); });
    }
}

Engine::GameObject* AbilityRows::Row(Engine::GameObject* content, AbilityType type) {
    return Find(content, std::string(Engine::EnumName(type)));
}

// Sets the same three switches Generate sets for an owned ability, so one purchase needs no
// rebuild of the list.
void AbilityRows::ShowBought(Engine::GameObject* content, AbilityType type) {
    Engine::GameObject* row = Row(content, type);
    SetActive(Find(row, "Equipped"), true);
    SetActive(Find(row, "PurchaseWithCashButton"), false);
    SetActive(Find(row, "PurchaseWithGoldButton"), false);
}

// Does not test whether the ability is already owned; AbilityView's Purchase turns such a request
// away before it gets here.
bool AbilityRows::Buy(Engine::GameObject* content, AbilityType type, int cost, bool withGold, int& spent) {
    PlayerData& data = PlayerDataManager::SavedData();
    const bool paid = withGold ? data.SpendGold(TransactionType::PurchaseAbility, cost)
                               : data.SpendCash(TransactionType::PurchaseAbility, cost);
    if (!paid) return false;
    // Counted only after the payment went through, so the caller's total matches what was really
    // taken.
    spent += cost;
    data.GiveAbility(type);
    PlayerDataManager::Save();
    CloudDataManager::Save(data);
    ShowBought(content, type);
    // Compares the number of owned abilities with the size of the current mode's table, not the
    // types one by one.
    if (data.abilities.size() >= Ability::CreateAbilityTable(GlobalData::GameMode).size())
        AchievementManager::Unlock(Achievement::FullyPrepared);
    return true;
}

} // namespace Tarvex::Menus
