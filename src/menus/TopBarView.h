#pragma once
#include <string>

#include "app/i18n/Language.h"
#include "app/view/ViewBase.h"

namespace Tarvex::View {

// The strip above every screen of the menu scene: cash, gold, the player's
// name and profile label, the games service's leaderboards and achievements,
// the shop and the options.
class TopBarView : public ViewBase {
    ENGINE_COMPONENT(TopBarView)
public:
    void OnInitialized() override;
    void OnShow() override { UpdateUserName(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnDestroy() override;

    static TopBarView* Instance() { return m_Instance; }
    static void UpdateCashAndGoldText();
    static void UpdateAuthenticatedFeatureButtons();
    static void UpdateUserName();
    // "N0": the whole number with the thousands separator of the language.
    static std::string FormatN0(long long value, I18N::Language language);
    // The profile label's short id: the first 7 and the last 5 characters;
    // an id under 12 characters is shown whole.
    static std::string ShortUserId(const std::string& id);

    void ShowLeaderboards();
    void ShowAchivements();
    void SwitchToShopView();
    void SwitchToOptionsView();

    ViewBase* m_ShopView = nullptr;
    ViewBase* m_OptionsView = nullptr;
    Engine::GameObject* m_LeaderboardButton = nullptr;
    Engine::GameObject* m_AchievementsButton = nullptr;
    Engine::GameObject* m_ShopButton = nullptr;
    Engine::GameObject* m_OptionsButton = nullptr;
    Engine::GameObject* m_CashText = nullptr;
    Engine::GameObject* m_GoldText = nullptr;
    Engine::GameObject* m_ProfileText = nullptr;
    Engine::GameObject* m_PlayerNameText = nullptr;

private:
    void Build();
    static TopBarView* m_Instance;
    std::string m_CashFormat = "{0}";
    std::string m_GoldFormat = "{0}";
    std::string m_ProfileLabel = "Profile";
};

} // namespace Tarvex::View
