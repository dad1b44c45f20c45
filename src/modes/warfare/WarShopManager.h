#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/UnitTeam.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "modes/warfare/WarShopItem.h"
#include "modes/warfare/WarfareModeUnitSpawnData.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

using WarShopPurchaseEvent = Engine::Event<WarShopItem>;

// The in-battle shop of the warfare modes: the side's strategy points (SP)
// with their HUD line, the open button, the panel with its five tabs and
// its rows, the error panel, and the upgrade state purchases raise (each
// side's unit levels, the six levels of the local soldier, the allied
// vehicles alive). The shop only checks and takes the price; the mode
// carries a purchase out through OnPurchased. In a room only the host sees
// and uses it; the guest's copy keeps its soldier's levels, raised by the
// mode's remote call.
class WarShopManager : public Engine::Component {
    ENGINE_COMPONENT(WarShopManager)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static WarShopManager* Instance() { return m_Instance.Get(); }

    int StrategyPoint() const { return m_StrategyPoint; }
    // Stores the points and refreshes the HUD line.
    void SetStrategyPoint(int point);
    void AddStrategyPoint(int point) { SetStrategyPoint(m_StrategyPoint + point); }
    bool Opened() const { return m_Opened; }
    WarShopPurchaseEvent& OnPurchased() { return m_OnPurchased; }
    int CurrentHMGV() const { return m_CurrentHMGV; }
    void SetCurrentHMGV(int n) { m_CurrentHMGV = n; }
    int CurrentIFV() const { return m_CurrentIFV; }
    void SetCurrentIFV(int n) { m_CurrentIFV = n; }
    int CurrentLightGunShip() const { return m_CurrentLightGunShip; }
    void SetCurrentLightGunShip(int n) { m_CurrentLightGunShip = n; }
    std::map<UnitTeam, WarfareModeUnitSpawnData>& UnitData() { return m_UnitData; }
    WarfareModeUnitSpawnData& UnitData(UnitTeam team) { return m_UnitData[team]; }

    void UpdateStrategyPointText(int point);
    void UpdateAvailablePointTextInWarShop(int point);
    void Open();
    void Close();
    void CloseWithoutSound();
    int GetPlayerUpgradeLevel(WarfareModePlayerUpgradeType type) const;
    // One level up, nothing at the cap; true when the level rose.
    bool IncreasePlayerUpgradeLevel(WarfareModePlayerUpgradeType type);
    // Shows the error panel with the text (and the error sound).
    void Refuse(const std::string& message);
    void OpenErrorPanel(const std::string& message);
    void CloseErrorPanel();

    // The buy button of a row: the checks in order, then the price and the
    // purchase. The level is read at the click, so a row built before a
    // raise cannot sell past the cap. False when refused.
    bool Purchase(WarShopItem item);
    // Gives the price back (a purchase whose effect could not be carried out).
    void Refund(WarShopItem item);

    // Lookups by item (each throws "Invalid WarShopItem: <name>" for a value
    // outside the table).
    int GetItemCost(WarShopItem item) const;
    int GetItemLevel(WarShopItem item) const;
    float GetItemValue(WarShopItem item) const;
    std::string GetWarShopItemSprite(WarShopItem item) const;
    std::string GetWarShopItemTitleText(WarShopItem item) const;
    std::string GetWarShopItemDescriptionText(WarShopItem item) const;
    // Empty for a one-shot item, and for a levelled one whose text is empty
    // in the loaded language (then the row is a plain one).
    std::string GetWarShopEffectsText(WarShopItem item) const;
    static std::string GetCategoryText(WarShopCategory category);

    WarShopCategory ActiveCategory() const { return m_ActiveCategory; }
    void SelectCategory(WarShopCategory category);
    // The row's buy button for an item of the active tab, or null.
    Engine::GameObject* BuyButtonOf(WarShopItem item) const;
    Engine::GameObject* OpenButton() const { return m_OpenWarShopButton; }
    Engine::GameObject* CloseButton() const { return m_CloseWarShopButton; }
    Engine::GameObject* ErrorPanel() const { return m_ErrorPanel; }
    Engine::GameObject* CloseErrorButton() const { return m_CloseErrorButton; }
    Engine::GameObject* CategoryButtonOf(WarShopCategory category) const;
    const std::string& ErrorText() const { return m_LastError; }
    // Purchases sold so far, and what the last one was.
    int Sold() const { return m_Sold; }
    WarShopItem LastSold() const { return m_LastSold; }

    static constexpr int MaxPlayerUpgradeLevel = 10;

    // Scene data.
    int m_MaxAllyHMGV = 1, m_MaxAllyIFV = 1, m_MaxAllyLightGunShip = 1;
    Engine::GameObject* m_OpenWarShopButton = nullptr;
    Engine::GameObject* m_StrategyPointText = nullptr;
    Engine::GameObject* m_WarShopPanel = nullptr;
    Engine::GameObject* m_CloseWarShopButton = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_AvailableSPText = nullptr;
    Engine::GameObject* m_CategoryContainer = nullptr;
    std::string m_CategoryButtonTemplate = "battle/WarShopTab";
    Engine::GameObject* m_ShopItemScrollRect = nullptr;
    Engine::GameObject* m_ShopItemContainer = nullptr;
    std::string m_ShopItemTemplate = "battle/WarShopRow";
    Engine::GameObject* m_ErrorPanel = nullptr;
    Engine::GameObject* m_ErrorText = nullptr;
    Engine::GameObject* m_CloseErrorButton = nullptr;

private:
    void InitUI();
    void GenerateCategoryButtons();
    void GenerateSelectedCategoryItems(WarShopCategory category);
    void PaintTab(Engine::GameObject* tab, bool active);
    void ClearChildren(Engine::GameObject* container);
    bool HiddenForGuest() const;

    std::vector<WarShopCategory> m_Categories{WarShopCategory::FireSupport, WarShopCategory::Vehicle,
                                              WarShopCategory::Strategy, WarShopCategory::Player,
                                              WarShopCategory::Resupply};
    int m_CurrentHMGV = 0, m_CurrentIFV = 0, m_CurrentLightGunShip = 0;
    int m_StrategyPoint = 0;
    bool m_Opened = false;
    WarShopPurchaseEvent m_OnPurchased;
    std::map<UnitTeam, WarfareModeUnitSpawnData> m_UnitData{{UnitTeam::Ally, {}}, {UnitTeam::Enemy, {}}};
    std::map<WarfareModePlayerUpgradeType, int> m_PlayerUpgrades;
    std::vector<Engine::GameObject*> m_GeneratedCategoryButtons;
    Engine::GameObject* m_PreviousActiveButton = nullptr;
    WarShopCategory m_ActiveCategory = WarShopCategory::FireSupport;
    std::vector<Engine::GameObject*> m_ItemRows;
    std::vector<WarShopItem> m_RowItems;
    std::string m_LastError;
    int m_Sold = 0;
    WarShopItem m_LastSold = WarShopItem::None;
    int m_EscapeId = 0;

    static Engine::Handle<WarShopManager> m_Instance;
};

}  // namespace Tarvex
