/*
 * Runs the war shop of a battle: it keeps the strategy points and the player's upgrade levels,
 * builds the tabs and item rows, and sells items. Opening the panel or picking a tab rebuilds the
 * rows from the item table, and a row's buy button leads to the purchase check, which takes the
 * points and tells the listeners. The effect of a sale is left to those listeners, after which the
 * rows are built again to show new levels. In multiplayer only the host gets the interface. Awake
 * must run before other code asks for the instance, and Start resets the points to zero.
 */
#include "modes/warfare/WarShopManager.h"

#include <cctype>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/DependencyController.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/Net.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "modes/warfare/WarShopIconArt.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex {

Engine::Handle<WarShopManager> WarShopManager::m_Instance;

// Registers the three vehicle caps and the interface objects only. Points, levels, the open flag
// and the generated rows are run-time state and are not listed.
ENGINE_REGISTER(WarShopManager, Engine::Component) {
    using W = WarShopManager;
    c.Field("m_MaxAllyHMGV", &W::m_MaxAllyHMGV);
    c.Field("m_MaxAllyIFV", &W::m_MaxAllyIFV);
    c.Field("m_MaxAllyLightGunShip", &W::m_MaxAllyLightGunShip);
    c.Field("m_OpenWarShopButton", &W::m_OpenWarShopButton);
    c.Field("m_StrategyPointText", &W::m_StrategyPointText);
    c.Field("m_WarShopPanel", &W::m_WarShopPanel);
    c.Field("m_CloseWarShopButton", &W::m_CloseWarShopButton);
    c.Field("m_TitleText", &W::m_TitleText);
    c.Field("m_AvailableSPText", &W::m_AvailableSPText);
    c.Field("m_CategoryContainer", &W::m_CategoryContainer);
    c.Field("m_CategoryButtonTemplate", &W::m_CategoryButtonTemplate);
    c.Field("m_ShopItemScrollRect", &W::m_ShopItemScrollRect);
    c.Field("m_ShopItemContainer", &W::m_ShopItemContainer);
    c.Field("m_ShopItemTemplate", &W::m_ShopItemTemplate);
    c.Field("m_ErrorPanel", &W::m_ErrorPanel);
    c.Field("m_ErrorText", &W::m_ErrorText);
    c.Field("m_CloseErrorButton", &W::m_CloseErrorButton);
}

namespace {

const I18N::LanguageSchemeWarShop& Texts() { return I18N::LanguageManager::Data().warShop; }

// The text of a key of the shop's section; empty for an unknown key.
std::string TextOf(const std::string& key) {
    // Walks the whole section by field name, since the keys are put together at run time. The
    // empty result for an unknown key has a use: a row whose effects line comes back empty is
    // drawn as a plain one.
    std::string found;
    I18N::LanguageSchemeWarShop::Visit(Texts(), [&](const char* name, const std::string& value) {
        if (key == name) found = value;
    });
    return found;
}

// The item's key: its name in lower camel case ("HMGVAirDrop" is "hmgvAirDrop").
std::string ItemKey(WarShopItem item) {
    std::string name(Engine::EnumName(item));
    // Counts the leading capitals. In "HMGVAirDrop" the run is 5, but its last capital starts the
    // next word, so only 4 are lowered. "IFV" is capitals to the end and all 3 are lowered, while
    // "CruiseMissile" has a run of 1 and lowers just that letter.
    std::size_t run = 0;
    while (run < name.size() && std::isupper(static_cast<unsigned char>(name[run]))) ++run;
    const std::size_t lower = run <= 1 || run == name.size() ? run : run - 1;
    for (std::size_t i = 0; i < lower; ++i) name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

const Engine::Color ActiveTab{1, 1, 1, 1};
// Alpha 0 hides the background of a tab that is not selected, leaving its white label; the
// selected one has a white background and so needs a dark label.
const Engine::Color InactiveTab{1, 1, 1, 0};
const Engine::Color InactiveTabText{1, 1, 1, 1};

Engine::Color ActiveTabText() { return ColorUtil::HexToColor("444444"); }

// "1.5" stays, "7" has no point.
std::string Number(float v) {
    const float f = std::floor(v);
    return std::to_string(static_cast<long long>(f));
}

}  // namespace

// ---- life ----

void WarShopManager::Awake() {
    // Makes sure the icons are defined before any row asks for its sprite; it returns at once if
    // the art set has already done so.
    GenerateWarShopIcons();
    m_Instance = Engine::Handle<WarShopManager>(this);
    // Enters each upgrade type at level 0, so a new shop starts without upgrades.
    for (WarfareModePlayerUpgradeType type : Engine::AllEnumValues<WarfareModePlayerUpgradeType>())
        m_PlayerUpgrades[type] = 0;
    // The shot code reads the local soldier's protection from here while the shop lives.
    WarShopProtection::provider = [] {
        // Goes through Instance() and captures no pointer to this shop, so a call after the shop
        // is gone gets default protection and not a dangling object.
        WarShopManager* shop = Instance();
        if (!shop) return WarShopProtection{};
        return WarShopProtection{true, shop->GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType::PenetrateProtection),
                                 shop->GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType::BlastProtection),
                                 shop->GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType::GlobalDamageResistance)};
    };
    m_EscapeId = View::EscapeManager::AddPanel(
        View::EscapeStage::WarShop, *this,
        [this] {
            // While the shop is shut, the handler reports that it did nothing; it returns true
            // only after closing the panel.
            if (!m_Opened) return false;
            Close();
            return true;
        });
}

// Reports itself as loaded last, once the buttons, rows and starting points are in place, so
// whatever waits on that mark finds a finished shop.
void WarShopManager::Start() {
    InitUI();
    GenerateCategoryButtons();
    SetStrategyPoint(0);
    DependencyController::SetLoaded("WarShopManager", DependencyType::Local);
}

void WarShopManager::OnDestroy() {
    // The escape handler captured this object, so it is removed before the object goes. An id of 0
    // means none is registered.
    if (m_EscapeId) View::EscapeManager::Remove(m_EscapeId);
    m_EscapeId = 0;
    // If a newer shop has already taken over the instance, destroying the old one must leave that
    // instance and its protection provider alone.
    if (m_Instance.Get() == this) {
        m_Instance = {};
        WarShopProtection::provider = nullptr;
    }
}

void WarShopManager::Update() {
    // SetStrategyPoint refreshes only the text outside the panel, so the panel's own total is kept
    // up to date here while it is open, for instance when points arrive from a battle in progress.
    if (m_Opened) UpdateAvailablePointTextInWarShop(m_StrategyPoint);
}

// True only for a multiplayer client that is not the host; single player counts as allowed. It is
// asked again at each use, not stored.
bool WarShopManager::HiddenForGuest() const { return Net::IsMultiplayer() && !Net::IsHost(); }

void WarShopManager::InitUI() {
    // A guest's shop objects are switched off and the method returns before any click handler is
    // attached, so their buttons lead nowhere.
    if (HiddenForGuest()) {
        for (Engine::GameObject* o : {m_WarShopPanel, m_OpenWarShopButton, m_StrategyPointText})
            if (o) o->SetActive(false);
        return;
    }
    UI::Widgets::OnClick(m_OpenWarShopButton, *this, [this] { Open(); });
    UI::Widgets::OnClick(m_CloseWarShopButton, *this, [this] { Close(); });
    UI::Widgets::OnClick(m_CloseErrorButton, *this, [this] { CloseErrorPanel(); });
    const auto& t = Texts();
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_OpenWarShopButton), t.openWarShop);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_CloseWarShopButton), t.close);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_CloseErrorButton), t.close);
    UI::Widgets::SetText(m_TitleText, t.warShopTitle);
    if (m_WarShopPanel) m_WarShopPanel->SetActive(false);
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
}

// ---- points ----

void WarShopManager::SetStrategyPoint(int point) {
    // The value is stored as given, without a lower limit. Purchase keeps the total from going
    // negative by checking the price first.
    m_StrategyPoint = point;
    UpdateStrategyPointText(point);
}

void WarShopManager::UpdateStrategyPointText(int point) {
    if (!m_StrategyPointText) return;
    UI::Widgets::SetText(m_StrategyPointText,
                         TextFormat::Format("SP: <color=#008EFF>{0} {1}</color>", {point, Texts().points}));
}

void WarShopManager::UpdateAvailablePointTextInWarShop(int point) {
    if (!m_AvailableSPText) return;
    const std::string text = TextFormat::Format(Texts().availableSP, {point}, "warShop.availableSP");
    // Update calls this every frame while the shop is open, so the text is set only when it
    // differs from what is shown.
    if (UI::Widgets::GetText(m_AvailableSPText) != text) UI::Widgets::SetText(m_AvailableSPText, text);
}

// ---- panel ----

void WarShopManager::Open() {
    if (HiddenForGuest()) return;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->ClickSound());
    m_Opened = true;
    if (m_WarShopPanel) m_WarShopPanel->SetActive(true);
    GenerateCategoryButtons();
    UpdateAvailablePointTextInWarShop(m_StrategyPoint);
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
}

void WarShopManager::Close() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CancelSound());
    CloseWithoutSound();
}

// Shuts the panel silently; Close adds the cancel sound and then comes here, so both ways leave
// the same state.
void WarShopManager::CloseWithoutSound() {
    m_Opened = false;
    if (m_WarShopPanel) m_WarShopPanel->SetActive(false);
}

void WarShopManager::OpenErrorPanel(const std::string& message) {
    // The message is kept even when there is no error text or panel to show it on.
    m_LastError = message;
    UI::Widgets::SetText(m_ErrorText, message);
    if (m_ErrorPanel) m_ErrorPanel->SetActive(true);
}

void WarShopManager::CloseErrorPanel() {
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
}

void WarShopManager::Refuse(const std::string& message) {
    OpenErrorPanel(message);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ErrorSound());
}

void WarShopManager::ClearChildren(Engine::GameObject* container) {
    if (!container) return;
    // Loops over a copy of the child list, because SetParent(nullptr) changes the original while
    // the loop runs. Hiding and detaching at once takes old children out of the container before
    // new ones are added, whenever the destruction itself takes effect.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(container->GetTransform().Children())) {
        child->GetGameObject().SetActive(false);
        child->SetParent(nullptr, false);
        Engine::Destroy(&child->GetGameObject());
    }
}

void WarShopManager::PaintTab(Engine::GameObject* tab, bool active) {
    if (!tab) return;
    if (auto* image = tab->GetComponent<Engine::UI::Image>()) image->SetColor(active ? ActiveTab : InactiveTab);
    if (Engine::GameObject* label = UI::Widgets::ButtonLabel(tab))
        if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetColor(active ? ActiveTabText() : InactiveTabText);
}

void WarShopManager::GenerateCategoryButtons() {
    // The remembered tab is about to be destroyed, so the pointer is dropped first; otherwise
    // SelectCategory could later repaint a dead object.
    m_PreviousActiveButton = nullptr;
    m_ActiveCategory = WarShopCategory::FireSupport;
    m_GeneratedCategoryButtons.clear();
    ClearChildren(m_CategoryContainer);
    if (m_CategoryContainer && !HiddenForGuest())
        for (WarShopCategory category : m_Categories) {
            Engine::Templates::Placement at;
            at.parent = &m_CategoryContainer->GetTransform();
            Engine::GameObject* tab = Engine::Templates::Instantiate(m_CategoryButtonTemplate, at);
            if (!tab) break;
            UI::Widgets::SetText(UI::Widgets::ButtonLabel(tab), GetCategoryText(category));
            // Only the starting tab is painted here; the others keep the look of the template
            // until they are deselected for the first time.
            if (category == m_ActiveCategory) {
                PaintTab(tab, true);
                m_PreviousActiveButton = tab;
            }
            UI::Widgets::OnClick(tab, *this, [this, category] { SelectCategory(category); });
            // Tabs are stored in the order of m_Categories, and CategoryButtonOf relies on equal
            // positions in the two lists.
            m_GeneratedCategoryButtons.push_back(tab);
        }
    GenerateSelectedCategoryItems(m_ActiveCategory);
}

void WarShopManager::SelectCategory(WarShopCategory category) {
    // A click on the tab that is already open is ignored, without a sound or a rebuild.
    if (category == m_ActiveCategory) return;
    Engine::GameObject* tab = CategoryButtonOf(category);
    // The old tab must be repainted before m_PreviousActiveButton is overwritten, or two tabs
    // would look selected. PaintTab accepts null, so a missing tab does not stop the rows from
    // changing.
    PaintTab(m_PreviousActiveButton, false);
    PaintTab(tab, true);
    m_ActiveCategory = category;
    m_PreviousActiveButton = tab;
    GenerateSelectedCategoryItems(category);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ClickSound());
}

Engine::GameObject* WarShopManager::CategoryButtonOf(WarShopCategory category) const {
    // Both sizes are checked because the button list can be shorter than the category list, as
    // when the template could not be instantiated or the player is a guest.
    for (std::size_t i = 0; i < m_Categories.size() && i < m_GeneratedCategoryButtons.size(); ++i)
        if (m_Categories[i] == category) return m_GeneratedCategoryButtons[i];
    return nullptr;
}

void WarShopManager::GenerateSelectedCategoryItems(WarShopCategory category) {
    ClearChildren(m_ShopItemContainer);
    // m_ItemRows and m_RowItems run in parallel, so they are cleared together here and filled
    // together at the end of each row. BuyButtonOf depends on that to find a row by its item.
    m_ItemRows.clear();
    m_RowItems.clear();
    if (!m_ShopItemContainer || HiddenForGuest()) return;
    const auto& t = Texts();
    const int maxLevel = WarfareModeUnitSpawnData::MaxLevel();
    for (const WarShopItemInfo& info : WarShopItems()) {
        if (info.category != category) continue;
        const WarShopItem item = info.item;
        Engine::Templates::Placement at;
        at.parent = &m_ShopItemContainer->GetTransform();
        Engine::GameObject* row = Engine::Templates::Instantiate(m_ShopItemTemplate, at);
        if (!row) break;
        Engine::GameObject* image = row->Find("ImageBackground/Image");
        Engine::GameObject* title = row->Find("Title");
        Engine::GameObject* description = row->Find("Description");
        Engine::GameObject* effects = row->Find("Effects");
        Engine::GameObject* buy = row->Find("BuyButton");
        if (image)
            if (auto* img = image->GetComponent<Engine::UI::Image>()) img->SetSprite(GetWarShopItemSprite(item));
        const std::string format = GetWarShopEffectsText(item);
        // The kind comes from the table: a levelled item stops at its cap
        // even where the language gives it no effects line.
        const int level = GetItemLevel(item);
        // Items bought once report level 0 and are not Levelled(), so they are never treated as
        // full and can be bought again and again.
        const bool atMax = info.Levelled() && level >= maxLevel;
        if (format.empty()) {
            UI::Widgets::SetText(title, GetWarShopItemTitleText(item));
            UI::Widgets::SetText(description, GetWarShopItemDescriptionText(item));
            UI::Widgets::SetText(effects, "");
        } else {
            UI::Widgets::SetText(title, TextFormat::Format("{0} <color=#008EFF>({1}/{2})</color>",
                                                           {GetWarShopItemTitleText(item), level, maxLevel}));
            UI::Widgets::SetText(description, GetWarShopItemDescriptionText(item));
            const float v = GetItemValue(item);
            const std::string key = "warShop." + ItemKey(item) + "Effects";
            // {0} in the language's line is the colour and {1} the total effect, that is, the
            // value per level times the level. AllyHealth gives 20 a level, so at level 2 this
            // line shows 40 and the next one 60. At the cap there is no further level, and only
            // the current line is shown.
            const std::string current =
                t.current + ": " + TextFormat::Format(format, {"#008EFF", Number(v * static_cast<float>(level))}, key);
            const std::string next =
                t.next + ": " + TextFormat::Format(format, {"#3ee417", Number(v * static_cast<float>(level + 1))}, key);
            UI::Widgets::SetText(effects, atMax ? current : current + "\n" + next);
        }
        if (buy) {
            // At the cap the button is disabled and gets no click handler. Purchase checks the cap
            // again itself, as the level may have risen since the row was built.
            if (atMax) {
                UI::Widgets::SetText(UI::Widgets::ButtonLabel(buy), t.maxLevel);
                if (auto* s = buy->GetComponent<Engine::UI::Selectable>()) s->SetInteractable(false);
            } else {
                UI::Widgets::SetText(UI::Widgets::ButtonLabel(buy), TextFormat::Format("{0} SP", {GetItemCost(item)}));
                UI::Widgets::OnClick(buy, *this, [this, item] { Purchase(item); });
            }
        }
        m_ItemRows.push_back(row);
        m_RowItems.push_back(item);
    }
    if (m_ShopItemScrollRect)
        if (auto* scroll = m_ShopItemScrollRect->GetComponent<Engine::UI::ScrollView>()) {
            // The layout is rebuilt first so that the position applies to the new rows and not to
            // the size of the old list.
            scroll->RebuildLayout();
            scroll->SetNormalizedPosition({0, 1});
        }
}

Engine::GameObject* WarShopManager::BuyButtonOf(WarShopItem item) const {
    for (std::size_t i = 0; i < m_RowItems.size(); ++i)
        if (m_RowItems[i] == item && m_ItemRows[i]) return m_ItemRows[i]->Find("BuyButton");
    return nullptr;
}

// ---- buying ----

bool WarShopManager::Purchase(WarShopItem item) {
    // Only an item of the table is sold: the effect may not be reached with an unknown one.
    const WarShopItemInfo* info = FindWarShopItem(item);
    if (!info || item == WarShopItem::None) {
        // The value is logged as a number, since one outside the table may have no name.
        Engine::Log::Error(Engine::Str("WarShopManager: refused to sell item ", static_cast<int>(item), "."));
        return false;
    }
    const auto& t = Texts();
    const int price = info->price;
    // The checks run from price to vehicle cap to level cap, and the first that fails decides the
    // message. Nothing is changed before all have passed. With 250 points an HMGV at 200 gets past
    // this line, while its air drop at 300 is refused.
    if (m_StrategyPoint < price) return Refuse(t.errorInsufficientPoint), false;
    // The driven and the air-dropped variant count against the same cap, as both are compared with
    // m_CurrentHMGV; the IFV pair below works the same way.
    if ((item == WarShopItem::HMGV || item == WarShopItem::HMGVAirDrop) && m_CurrentHMGV >= m_MaxAllyHMGV)
        return Refuse(t.hmgvAlreadyDeployed), false;
    if ((item == WarShopItem::IFV || item == WarShopItem::IFVAirDrop) && m_CurrentIFV >= m_MaxAllyIFV)
        return Refuse(t.ifvAlreadyDeployed), false;
    if (item == WarShopItem::LightGunShip && m_CurrentLightGunShip >= m_MaxAllyLightGunShip)
        return Refuse(t.lightGunShipAlreadyDeployed), false;
    // The level now, not when the row was built: a levelled item sells up to its cap.
    if (info->Levelled() && GetItemLevel(item) >= WarfareModeUnitSpawnData::MaxLevel())
        return Refuse(t.maxLevelReached), false;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PurchasedSound());
    // Points, count and last item are updated before the listeners run, so a listener that cannot
    // deliver can call Refund. Buying an HMGV with 250 points leaves 50, and a refund brings it
    // back to 250.
    SetStrategyPoint(m_StrategyPoint - price);
    ++m_Sold;
    m_LastSold = item;
    m_OnPurchased.Invoke(item);
    float scroll = 1;
    auto* view = m_ShopItemScrollRect ? m_ShopItemScrollRect->GetComponent<Engine::UI::ScrollView>() : nullptr;
    // The rebuild sends the list back to its starting position, so the scroll position is read
    // before it and restored after it. The rebuild follows Invoke so that a level raised by a
    // listener appears at once.
    if (view) scroll = view->VerticalNormalizedPosition();
    GenerateSelectedCategoryItems(m_ActiveCategory);
    if (view) view->SetVerticalNormalizedPosition(scroll);
    return true;
}

void WarShopManager::Refund(WarShopItem item) {
    // An unknown item gives no points back, yet the sale count still drops, stopping at zero.
    // m_LastSold keeps the refunded item.
    if (const WarShopItemInfo* info = FindWarShopItem(item)) SetStrategyPoint(m_StrategyPoint + info->price);
    if (m_Sold > 0) --m_Sold;
}

// ---- levels ----

int WarShopManager::GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType type) const {
    // Uses find because a const method cannot insert; a type without an entry counts as level 0.
    auto it = m_PlayerUpgrades.find(type);
    return it == m_PlayerUpgrades.end() ? 0 : it->second;
}

bool WarShopManager::IncreasePlayerUpgradeLevel(WarfareModePlayerUpgradeType type) {
    int& level = m_PlayerUpgrades[type];
    // Stops at MaxPlayerUpgradeLevel, while Purchase and the rows test
    // WarfareModeUnitSpawnData::MaxLevel(). The two limits have to agree, or a level could be sold
    // that this method then declines. The result tells the caller whether the level rose.
    if (level >= MaxPlayerUpgradeLevel) return false;
    ++level;
    return true;
}

// ---- lookups ----

int WarShopManager::GetItemCost(WarShopItem item) const { return WarShopItemInfoOf(item).price; }

int WarShopManager::GetItemLevel(WarShopItem item) const {
    const WarShopItemInfo& info = WarShopItemInfoOf(item);
    // The filled level field decides the source: the ally team's unit data or this shop's own
    // upgrade map. Without ally data yet the level is 0, as it is for items bought once. An item
    // outside the table throws.
    if (info.allyLevel) {
        auto it = m_UnitData.find(UnitTeam::Ally);
        return it == m_UnitData.end() ? 0 : it->second.GetLevel(*info.allyLevel);
    }
    if (info.playerLevel) return GetPlayerUpgradeLevel(*info.playerLevel);
    return 0;
}

float WarShopManager::GetItemValue(WarShopItem item) const { return WarShopItemInfoOf(item).shownPerLevel; }

std::string WarShopManager::GetWarShopItemSprite(WarShopItem item) const {
    // Called only for its exception: the result is dropped, but None or an unknown item throws
    // here instead of yielding a sprite name. The title and description lookups do the same.
    WarShopItemInfoOf(item);
    return WarShopIconSprite(item);
}

std::string WarShopManager::GetWarShopItemTitleText(WarShopItem item) const {
    WarShopItemInfoOf(item);
    return TextOf(ItemKey(item));
}

std::string WarShopManager::GetWarShopItemDescriptionText(WarShopItem item) const {
    WarShopItemInfoOf(item);
    return TextOf(ItemKey(item) + "Description");
}

std::string WarShopManager::GetWarShopEffectsText(WarShopItem item) const {
    // Items bought once return an empty string without a text lookup, which makes the row builder
    // choose the plain layout with no level counter.
    if (!WarShopItemInfoOf(item).Levelled()) return {};
    return TextOf(ItemKey(item) + "Effects");
}

std::string WarShopManager::GetCategoryText(WarShopCategory category) {
    const auto& t = Texts();
    switch (category) {
        case WarShopCategory::FireSupport: return t.fireSupport;
        case WarShopCategory::Vehicle: return t.vehicle;
        case WarShopCategory::Strategy: return t.strategy;
        case WarShopCategory::Player: return t.player;
        case WarShopCategory::Resupply: return t.resupply;
        // None has no tab text, so it ends up here along with unknown values.
        default: throw InvalidEnum("WarShopCategory", category);
    }
}

}  // namespace Tarvex
