#pragma once
#include "app/AbilityType.h"
#include "menus/MenuScreen.h"
#include "profile/ProfilePurchase.h"

namespace Tarvex::View {

// The last setup screen: one-use abilities for the next battle, bought with
// cash or gold and refunded when the player goes back; play launches the
// battle.
class AbilityView : public Menus::MenuScreen {
    ENGINE_COMPONENT(AbilityView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { CheckBoughtAbilityAndSwitchToPreviousView(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void StartGame();
    void GenerateAbilityGroups();
    static int GetAbilityCost(int defaultCost);
    void CheckBoughtAbilityAndSwitchToPreviousView();
    void SwitchToEquipmentView();
    void PurchaseWithCash(AbilityType type, int cost);
    void PurchaseWithGold(AbilityType type, int cost);
    Engine::GameObject* Row(AbilityType type) const;

    ViewBase* m_ShopView = nullptr;
    ViewBase* m_EquipmentView = nullptr;
    Engine::GameObject* m_PlayButton = nullptr;
    int m_SpentCash = 0;
    int m_SpentGold = 0;

private:
    void Purchase(AbilityType type, int cost, PurchaseCurrency currency);
    ViewBase* PreviousView() const;
};

} // namespace Tarvex::View
