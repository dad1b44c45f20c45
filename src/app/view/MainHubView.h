#pragma once
#include <string>

#include "app/view/ViewBase.h"

namespace Tarvex::View {

// The first screen of the scene "Start" until the main menu is built: the
// game's title over the art, the player's cash and gold, and a note that
// the menus are on their way.
class MainHubView : public ViewBase {
    ENGINE_COMPONENT(MainHubView)
public:
    static constexpr const char* Title = "Tarvex";

    void OnShow() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    // Fills the cash and gold lines from the current profile.
    void RefreshMoney();
    // "{0}" of a top-bar text replaced by the amount.
    static std::string MoneyText(const std::string& format, int amount);

    // Scene references.
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_SubtitleText = nullptr;
    Engine::GameObject* m_CashText = nullptr;
    Engine::GameObject* m_GoldText = nullptr;

private:
    std::string m_CashFormat = "{0}";
    std::string m_GoldFormat = "{0}";
};

} // namespace Tarvex::View
