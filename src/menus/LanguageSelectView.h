#pragma once
#include <array>
#include <string>

#include "app/i18n/Language.h"
#include "app/view/ViewBase.h"

namespace Tarvex::View {

// The language picker of the first run: one button per language, the
// translators' credit line, and play (the tutorial for a new player).
class LanguageSelectView : public ViewBase {
    ENGINE_COMPONENT(LanguageSelectView)
public:
    static constexpr const char* m_LanguageSelectedKey = "LanguageSelected";
    static constexpr const char* SelectedColor = "#ECFF70";

    void OnInitialized() override;
    void OnShow() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void SetLanguage(I18N::Language language);
    void UpdateSelectedButton();
    void SaveAndPlay();
    Engine::GameObject* LanguageButton(I18N::Language language) const;
    static std::string ContributorText(I18N::Language language);

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_PlayButton = nullptr;
    Engine::GameObject* m_ContributorText = nullptr;
    I18N::Language m_Language = I18N::Language::English;
    Engine::GameObject* m_PreviousButtonColor = nullptr;

private:
    static bool LanguageChosen();
    void Build();         // the empty screen
    void BuildChoices();  // its language buttons (only while no language is chosen)
    std::array<Engine::GameObject*, 10> m_Buttons{};
};

} // namespace Tarvex::View
