/*
 * Declares a screen component that holds the current class, select mode and item as member state,
 * and presents them through panels for selecting, confirming, upgrading and tiering up. Methods
 * that take no class or item, such as UpdateSelectedEquipments and TierUp, have no parameter
 * telling them what to act on, so the selection has to be in place before they run. Widgets are
 * plain pointers that start null and must be assigned before anything dereferences them. The
 * buying methods return nothing; a PurchaseResult is only passed on inside the class, through
 * AfterPurchase.
 */
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/PerkType.h"
#include "app/WeaponUpgradeType.h"
#include "app/view/ViewBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/EquipmentSelectMode.h"
#include "profile/ProfilePurchase.h"

namespace Tarvex::View {

// The loadout screen: choose a perk class, see and change what it carries, buy items,
// weapon upgrades and tiers. Widgets come from the screen's scene data; slot buttons
// are found under the slot area by their mode's name ("Slots/PrimaryWeapon").
class EquipmentView : public ViewBase {
    ENGINE_COMPONENT(EquipmentView)
public:
    // Hands out the static pointer as it stands, with no check and no creation on demand, so a
    // caller that may run while no view is registered must test for null.
    static EquipmentView* Instance() { return m_Instance; }
    // Static, so the view to go back to can be set without holding an instance; the pointer is
    // passed raw, and the target must still exist when the screen switches back to it.
    static void SetReturningView(ViewBase* view);
    // Raised after money changed on this screen (the top bar listens).
    // Rewrites the top bar's balances.
    static void NotifyBalanceChanged();

    void OnInitialized() override;
    void OnEscaped() override;
    void OnShow() override;
    // The scheme arrives by reference while m_Texts stores a pointer to one, so a scheme kept that
    // way has to outlive its use here.
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    // The catalogue record; null for a value without an entry.
    const EquipmentInfo* GetEquipmentInfo(Equipment equipment);
    void SetPerk(PerkType perk);
    // Has a usable value even before the first SetPerk call, because the member starts at
    // Gunslinger and not at an empty state.
    PerkType SelectedPerk() const { return m_SelectedPerk; }
    void UpdatePerkLevels();
    void UpdateSelectedPerk();
    void UpdateSelectedEquipments();

    // Selection panel.
    void OpenEquipmentSelectPanel(EquipmentSelectMode mode);
    void CloseEquipmentSelectPanel();
    bool SelectPanelOpen() const;
    // The items shown, grid by grid, in display order (tests and the keyboard).
    const std::vector<std::vector<Equipment>>& ShownGrids() const { return m_ShownGrids; }
    // Presses the cell of an item as the player would.
    bool PressCell(Equipment item);
    // The shown cell's button of an item, or null.
    Engine::GameObject* CellButton(Equipment item) const;

    // Confirm panel.
    void OpenEquipmentConfirmPanel(Equipment equipment);
    void CloseEquipmentConfirmPanel();
    bool ConfirmPanelOpen() const;
    void Equip(Equipment equipment);
    // The currency is picked by the caller for each purchase, which fits the confirm panel having
    // separate cash and gold buttons. Nothing is returned, so a caller can't read success or
    // failure from the call itself.
    void BuyEquipment(Equipment equipment, PurchaseCurrency currency);

    // Weapon upgrades.
    void OpenWeaponUpgradePanel(Equipment weapon);
    void CloseWeaponUpgradePanel();
    bool UpgradePanelOpen() const;
    // Needs both the weapon and the upgrade type, since the type alone doesn't say which weapon is
    // being upgraded.
    void BuyWeaponUpgrade(Equipment weapon, WeaponUpgradeType type);

    // Tiers.
    void TierUp();
    void SwapWeapons();

    EquipmentSelectMode SelectMode() const { return m_EquipmentSelectMode; }
    // Returns a reference to the member, not a copy: text held by reference changes when the
    // member is next written, so copy it to compare before and after.
    const std::string& LastStatsText() const { return m_LastStatsText; }

    // Scene references.
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_NextButton = nullptr;
    Engine::GameObject* m_PerkTitleText = nullptr;
    Engine::GameObject* m_PerkButtons = nullptr;  // one child button per class, named after it
    Engine::GameObject* m_SelectedPerkImage = nullptr;
    Engine::GameObject* m_SelectedPerkInfoText = nullptr;
    Engine::GameObject* m_StartingEquipmentText = nullptr;
    Engine::GameObject* m_SecondaryWeaponPenaltyInfoText = nullptr;
    Engine::GameObject* m_EquipmentBaseContainer = nullptr;
    Engine::GameObject* m_Slots = nullptr;
    Engine::GameObject* m_SwapWeaponsButton = nullptr;
    Engine::GameObject* m_PrimaryWeaponUpgradeButton = nullptr;
    Engine::GameObject* m_SecondaryWeaponUpgradeButton = nullptr;
    Engine::GameObject* m_PrimaryWeaponBlockedButton = nullptr;
    Engine::GameObject* m_SecondaryWeaponBlockedButton = nullptr;
    Engine::GameObject* m_TierUpButton = nullptr;
    Engine::GameObject* m_ShowTierBonusButton = nullptr;
    Engine::GameObject* m_Preview = nullptr;

    Engine::GameObject* m_SelectEquipmentPanel = nullptr;
    Engine::GameObject* m_SelectEquipmentText = nullptr;
    Engine::GameObject* m_SelectEquipmentExitButton = nullptr;
    Engine::GameObject* m_SelectItemScrollRect = nullptr;
    Engine::GameObject* m_SelectItemContainer = nullptr;

    Engine::GameObject* m_ConfirmPanel = nullptr;
    Engine::GameObject* m_ConfirmWeaponContainer = nullptr;
    Engine::GameObject* m_ConfirmWeaponGlowImage = nullptr;
    Engine::GameObject* m_ConfirmWeaponImage = nullptr;
    Engine::GameObject* m_ConfirmWeaponName = nullptr;
    Engine::GameObject* m_ConfirmWeaponDescription = nullptr;
    Engine::GameObject* m_ConfirmWeaponStatsText = nullptr;
    Engine::GameObject* m_WeaponCategoryText = nullptr;
    Engine::GameObject* m_ConfirmEquipmentContainer = nullptr;
    Engine::GameObject* m_ConfirmEquipmentGlowImage = nullptr;
    Engine::GameObject* m_ConfirmEquipmentImage = nullptr;
    Engine::GameObject* m_ConfirmEquipmentName = nullptr;
    Engine::GameObject* m_ConfirmEquipmentDescription = nullptr;
    Engine::GameObject* m_EquipButton = nullptr;
    Engine::GameObject* m_BuyEquipmentWithCashButton = nullptr;
    Engine::GameObject* m_BuyEquipmentWithGoldButton = nullptr;
    Engine::GameObject* m_BuyEquipmentWithGoldOnlyButton = nullptr;
    Engine::GameObject* m_OpenUpgradesButton = nullptr;
    Engine::GameObject* m_BuyEquipmentExitButton = nullptr;

    Engine::GameObject* m_WeaponUpgradePanel = nullptr;
    Engine::GameObject* m_WeaponUpgradeWeaponNameText = nullptr;
    Engine::GameObject* m_WeaponUpgradeImage = nullptr;
    Engine::GameObject* m_WeaponUpgradeGlowImage = nullptr;
    Engine::GameObject* m_WeaponUpgradeStatsText = nullptr;
    Engine::GameObject* m_WeaponUpgradeGroupContainer = nullptr;
    Engine::GameObject* m_WeaponUpgradeCloseButton = nullptr;

    // Tier panels.
    Engine::GameObject* m_ConfirmTierUpPanel = nullptr;
    Engine::GameObject* m_ConfirmTierUpTitleText = nullptr;
    Engine::GameObject* m_ConfirmTierUpReachedMaxLevelText = nullptr;
    Engine::GameObject* m_ConfirmTierUpCurrentTierText = nullptr;
    Engine::GameObject* m_ConfirmTierUpCurrentPerkIcon = nullptr;
    Engine::GameObject* m_ConfirmTierUpNextTierText = nullptr;
    Engine::GameObject* m_ConfirmTierUpNextPerkIcon = nullptr;
    Engine::GameObject* m_ConfirmTierUpBonusText = nullptr;
    Engine::GameObject* m_ConfirmTierUpDescriptionText = nullptr;
    Engine::GameObject* m_ConfirmTierUpWarningText = nullptr;
    Engine::GameObject* m_ConfirmTierUpConfirmButton = nullptr;
    Engine::GameObject* m_ConfirmTierUpCancelButton = nullptr;
    Engine::GameObject* m_TierUpPanel = nullptr;
    // The fanfare when the new tier lands (the library's tier-up reward sound unless set).
    Engine::Audio::ClipPtr m_RewardSound;
    Engine::GameObject* m_TierUpYouAreNowText = nullptr;
    Engine::GameObject* m_TierUpPerkText = nullptr;
    Engine::GameObject* m_TierUpPerkIcon = nullptr;
    Engine::GameObject* m_TierUpPerkTierText = nullptr;
    Engine::GameObject* m_TierUpBonusText = nullptr;
    Engine::GameObject* m_TierUpAcceptButton = nullptr;
    Engine::GameObject* m_TierExplanationPanel = nullptr;
    Engine::GameObject* m_TierExplanationTitleText = nullptr;
    Engine::GameObject* m_TierExplanationPerkIcon = nullptr;
    Engine::GameObject* m_TierExplanationTierLevelText = nullptr;
    Engine::GameObject* m_TierExplanationBonusText = nullptr;
    Engine::GameObject* m_TierExplanationText = nullptr;
    Engine::GameObject* m_PrivilegedSkillText = nullptr;
    Engine::GameObject* m_TierExplanationCloseButton = nullptr;

    void ShowTierUpConfirmPanel();
    void ShowTierExplanationPanel();
    bool TierPanelOpen() const;
    // The three text builders are static and receive the tier and the language scheme, so they
    // can't read the selected class or m_Texts, and they can be called without a view.
    static std::string GetTierUpCharacterEnhancementText(int tier, const I18N::LanguageScheme& t);
    static std::string GetTierBonusText(int tier, const I18N::LanguageScheme& t);
    static std::string GetTierExplanationBonusText(int tier, const I18N::LanguageScheme& t);

    ViewBase* m_ShopView = nullptr;
    ViewBase* m_AbilityView = nullptr;
    // Colours are kept as hex strings in red, green, blue order: 7C FF C6 is 124, 255, 198, a
    // light green, against plain white for the inactive buttons.
    std::string m_ActivePerkButtonColor = "#7CFFC6";
    std::string m_InactivePerkButtonColor = "#FFFFFF";

private:
    // A routine and not a plain call, so the layout work can be spread over time; its handle is
    // kept in m_CoRebuildSelectPanelLayout, apart from the handle of the tier animation.
    Engine::Routine CoRebuildSelectPanelLayout();
    Engine::Routine CoPlayTierUpAnimation();
    void WireTierPanels();
    void LabelTierPanels(const I18N::LanguageScheme& t);
    void ShowTierUpPanel();
    bool CloseTierPanels();
    Engine::RoutineHandle m_CoPlayTierUpAnimation;

    void InitializeButtonListeners();
    // Const only protects the view itself: the returned button can still be changed through the
    // pointer.
    Engine::GameObject* SlotButton(EquipmentSelectMode mode) const;
    void ShowSlot(EquipmentSelectMode mode, Equipment item);
    void UpdateEquipmentSelectPanel();
    void UpdateEquipmentConfirmPanel(Equipment equipment);
    void UpdateWeaponUpgradePanel(Equipment weapon);
    void AddGrid(const std::vector<Equipment>& items);
    void AddCategoryTitle(const std::string& title);
    // Takes the outcome together with a flag about money, so the caller has to state the flag; it
    // can't be told from the result argument alone.
    void AfterPurchase(PurchaseResult result, bool money);
    void AskForShop(PurchaseCurrency currency);
    void SwitchToReturningView();
    ViewBase* ReturningView() const;
    void SwitchToAbilityView();
    void PlayEquipSound();
    std::string WeaponStatsText(Equipment weapon);
    void ClearChildren(Engine::GameObject* container);

    // One pointer shared by the whole program, so it can name just one view at a time.
    static EquipmentView* m_Instance;
    PerkType m_SelectedPerk = PerkType::Gunslinger;
    EquipmentSelectMode m_EquipmentSelectMode = EquipmentSelectMode::None;
    // None stands for no item, so code reading this member must allow for it before looking up a
    // record.
    Equipment m_SelectedEquipment = Equipment::None;
    Engine::GameObject* m_SelectedEquipmentLock = nullptr;
    EquipmentInfoCatalogue m_EquipmentInfo;
    Engine::RoutineHandle m_CoRebuildSelectPanelLayout;
    std::vector<std::vector<Equipment>> m_ShownGrids;
    // Pairs an item with its button in a plain vector, so finding one is a linear search and
    // nothing prevents duplicate items. The buttons aren't owned by these pointers: entries must
    // be dropped when their objects are destroyed, or a lookup would return a dangling pointer.
    std::vector<std::pair<Equipment, Engine::GameObject*>> m_Cells;
    std::string m_LastStatsText;
    // Null until a scheme is stored, so text code that can run early has to check it.
    const I18N::LanguageScheme* m_Texts = nullptr;
    Engine::Vector2 m_BackPosition{};
    // Tells a stored position from the initial one: m_BackPosition starts value-initialized, and
    // that value could also be a real position, so it can't serve as its own "not set" mark.
    bool m_BackPositionKept = false;
};

} // namespace Tarvex::View
