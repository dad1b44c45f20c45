#pragma once
#include <vector>

#include "app/Equipment.h"
#include "app/StartScene.h"
#include "app/view/ViewBase.h"

namespace Tarvex::View {

// The limited-sale popup: one item the player does not own yet at a random discount,
// for cash or, for a gold-only item, for gold. The offer is checked again when bought:
// an item owned meanwhile gives way to another candidate, or the popup closes.
class ItemDiscountView : public ViewBase, public ILimitedSaleOffer {
    ENGINE_COMPONENT(ItemDiscountView)
public:
    static ItemDiscountView* Instance() { return m_Instance; }
    static constexpr float Rates[23] = {0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 0.7f, 0.75f, 0.75f, 0.75f, 0.75f, 0.8f, 0.8f,
                                        0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.9f, 0.9f, 0.9f};
    static const std::vector<Equipment>& DefaultCandidates();

    void OnInitialized() override;
    void OnPostInitialize() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    bool HasItemLeftToSale() const override;
    Equipment GetEquipmentForSale() const;
    int GetDiscountedCost(int cost) const;
    static int GetGoldCost(int cash);
    void UpdateView();
    void UpdateCashOrGoldText();
    void BuyEquipment();
    void Close();
    void SetDiscountRate(float rate) { m_DiscountRate = rate; }
    Equipment EquipmentForSale() const { return m_EquipmentForSale; }

    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_BuyButton = nullptr;
    Engine::GameObject* m_LimitedOfferText = nullptr;
    Engine::GameObject* m_EquipmentName = nullptr;
    Engine::GameObject* m_OriginalCostText = nullptr;
    Engine::GameObject* m_DiscountedRateText = nullptr;
    Engine::GameObject* m_CashText = nullptr;
    Engine::GameObject* m_EquipmentGlowImage = nullptr;
    Engine::GameObject* m_EquipmentWideImage = nullptr;
    Engine::GameObject* m_EquipmentImage = nullptr;
    // Scene data may replace the list; values without a catalogue entry are dropped.
    std::vector<Equipment> m_DiscountCandiates;

private:
    static ItemDiscountView* m_Instance;
    float m_DiscountRate = 0.5f;
    bool m_TryClosing = false;
    Equipment m_EquipmentForSale = Equipment::None;
};

} // namespace Tarvex::View
