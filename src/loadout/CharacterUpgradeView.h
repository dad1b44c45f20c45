#pragma once
#include <string>

#include "app/view/ViewBase.h"
#include "profile/CharacterUpgradeType.h"
#include "profile/ProfilePurchase.h"

namespace Tarvex::View {

// Permanent character upgrades sold level by level: health, armour, damage resistance
// and critical-hit chance, with a summary of the soldier's values and the figure of the
// current perk class's loadout.
class CharacterUpgradeView : public ViewBase {
    ENGINE_COMPONENT(CharacterUpgradeView)
public:
    static CharacterUpgradeView* Instance() { return m_Instance; }

    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void UpdateStatusText();
    std::string GetStatusText() const;
    void GenerateUpgradeItems();
    void Buy(CharacterUpgradeType type, PurchaseCurrency currency);
    Engine::GameObject* ItemOf(CharacterUpgradeType type) const;
    static int GetUpgradeFactor(CharacterUpgradeType type);

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_StatusText = nullptr;
    Engine::GameObject* m_InfoText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_UpgradeItemContainer = nullptr;
    Engine::GameObject* m_Preview = nullptr;
    ViewBase* m_MainView = nullptr;

private:
    void UpdateUpgradeItemTexts(CharacterUpgradeType type, Engine::GameObject* item);
    void UpdatePreviewCharacter();

    static CharacterUpgradeView* m_Instance;
};

} // namespace Tarvex::View
