/*
 * Builds the menu's top bar in code and keeps its money, player name and buttons up to date. The
 * static update methods act on the one bar recorded in m_Instance, so other code can call them
 * without holding a pointer, and they do nothing while there is no bar. OnInitialized records the
 * instance, builds the widgets, finds the target screens and attaches the handlers, in that order.
 * OnLanguageChanged then stores the formats and labels that later updates reuse.
 */
#include "menus/TopBarView.h"

#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/services/GamesService.h"
#include "menus/GamesServiceScreen.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

ENGINE_REGISTER(TopBarView, ViewBase) {
    c.Field("m_ShopView", &TopBarView::m_ShopView);
    c.Field("m_OptionsView", &TopBarView::m_OptionsView);
    c.Field("m_LeaderboardButton", &TopBarView::m_LeaderboardButton);
    c.Field("m_AchievementsButton", &TopBarView::m_AchievementsButton);
    c.Field("m_ShopButton", &TopBarView::m_ShopButton);
    c.Field("m_OptionsButton", &TopBarView::m_OptionsButton);
    c.Field("m_CashText", &TopBarView::m_CashText);
    c.Field("m_GoldText", &TopBarView::m_GoldText);
    c.Field("m_ProfileText", &TopBarView::m_ProfileText);
    c.Field("m_PlayerNameText", &TopBarView::m_PlayerNameText);
}

TopBarView* TopBarView::m_Instance = nullptr;

void TopBarView::OnDestroy() {
    // Only the recorded bar clears the pointer. If a newer bar has already taken over, destroying
    // the older one must leave the newer one registered.
    if (m_Instance == this) m_Instance = nullptr;
}

std::string TopBarView::FormatN0(long long value, I18N::Language language) {
    // Grouping by the game's language, never the machine's locale.
    return NumberFormat::Grouped(static_cast<std::int64_t>(value), static_cast<int>(language));
}

std::string TopBarView::ShortUserId(const std::string& id) {
    // The limit is 7 + 5, so the two parts never overlap. "abcdefghijklmnop" becomes
    // "abcdefg_lmnop"; an id of exactly 12 characters loses nothing and only gains the underscore.
    if (id.size() < 12) return id;
    return id.substr(0, 7) + "_" + id.substr(id.size() - 5);
}

void TopBarView::Build() {
    // Makes a repeated call harmless. If the object is already set, nothing below runs, so the
    // buttons and texts must have been assigned as well.
    if (m_ViewObject) return;
    Menus::MenuArt::EnsureGenerated();
    m_ViewObject = Menus::Kit::Build(Node("Content", Fill()), &GetGameObject().GetTransform());
    // Everything added hangs under the Content object, which is why the lookups by path below
    // start there.
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    add(Panel("Bar", TopStrip(Menus::MenuScreen::TopBarHeight - 8, 0), "#0E1218F0", 0));
    // Starts at the same TopBarHeight - 8 that gives the bar its height, so both expressions must
    // change together.
    add(Panel("Edge", TopStrip(3, Menus::MenuScreen::TopBarHeight - 8), "#3E9E5B", 0));
    // The player, left.
    add(Panel("Avatar", At(0, 1, 18, -10, 50, 50), "#26303A", 25,
              Json::array({Picture("Icon", Fill(5), "Icon/Perk/Rifleman")})));
    m_PlayerNameText = add(Label("PlayerName", At(0, 1, 80, -8, 300, 30), "", 24, Color::Text, "MiddleLeft", true));
    m_ProfileText = add(Label("Profile", At(0, 1, 80, -38, 300, 24), "", 18, Color::Dim, "MiddleLeft"));
    // Money, centre.
    add(Panel("CashBox", At(0.5f, 1, -120, -12, 220, 44), "#1B2128", 22,
              Json::array({Picture("Icon", At(0, 0.5f, 6, 0, 36, 36), "Pickup/Cash"),
                           Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {48, 0}, {-58, 0}}, "", 24, "#7EE08A",
                                 "MiddleRight", true)})));
    // The icon ends at 6 + 36 = 42 and the text begins at 48. The -58 takes off that inset and a
    // margin of 10 on the right, leaving 180 - 58 = 122 for the amount.
    add(Panel("GoldBox", At(0.5f, 1, 90, -12, 180, 44), "#1B2128", 22,
              Json::array({Picture("Icon", At(0, 0.5f, 6, 0, 36, 36), "Pickup/Gold"),
                           Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {48, 0}, {-58, 0}}, "", 24, Color::Gold,
                                 "MiddleRight", true)})));
    // add returns the outer box, so the inner label is fetched by path. Renaming a box or its
    // "Text" child breaks this lookup.
    m_CashText = Find(m_ViewObject, "CashBox/Text");
    m_GoldText = Find(m_ViewObject, "GoldBox/Text");
    // Buttons, right.
    m_LeaderboardButton = add(Menus::Kit::Button("Leaderboards", At(1, 1, -360, -10, 76, 48), "#2F3B47", "", 18,
                                                 Json::array({Picture("Icon", At(0.5f, 0.5f, 0, 0, 30, 30), "Icon/Leaderboard")})));
    m_AchievementsButton = add(Menus::Kit::Button("Achievements", At(1, 1, -274, -10, 76, 48), "#2F3B47", "", 18,
                                                  Json::array({Picture("Icon", At(0.5f, 0.5f, 0, 0, 30, 30), "Icon/Achievement")})));
    m_ShopButton = add(Menus::Kit::Button("Shop", At(1, 1, -168, -10, 96, 48), Color::Warn, "", 20));
    m_OptionsButton = add(Menus::Kit::Button("Options", At(1, 1, -16, -10, 142, 48), Color::Neutral, "", 20));
}

void TopBarView::OnInitialized() {
    // Set first, because the static updates at the end of this method work on m_Instance. A later
    // bar replaces an earlier one.
    m_Instance = this;
    // Must come before the OnClick calls, which need the buttons made here.
    Build();
    if (!m_ShopView) m_ShopView = Menus::SetupRoute::FindView("ShopView");
    if (!m_OptionsView) m_OptionsView = Menus::SetupRoute::FindView("OptionsView");
    Widgets::OnClick(m_LeaderboardButton, *this, [this] { ShowLeaderboards(); });
    Widgets::OnClick(m_AchievementsButton, *this, [this] { ShowAchivements(); });
    Widgets::OnClick(m_ShopButton, *this, [this] { SwitchToShopView(); });
    Widgets::OnClick(m_OptionsButton, *this, [this] { SwitchToOptionsView(); });
    UpdateAuthenticatedFeatureButtons();
    UpdateCashAndGoldText();
}

void TopBarView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    // An empty translation falls back to the bare placeholder; otherwise the amount would vanish
    // from the bar.
    m_CashFormat = l.topBar.cash.empty() ? "{0}" : l.topBar.cash;
    m_GoldFormat = l.topBar.gold.empty() ? "{0}" : l.topBar.gold;
    m_ProfileLabel = l.topBar.Profile;
    Widgets::SetText(Widgets::ButtonLabel(m_LeaderboardButton), "");
    Widgets::SetText(Widgets::ButtonLabel(m_AchievementsButton), "");
    Widgets::SetText(Widgets::ButtonLabel(m_ShopButton), l.shopView.shop);
    Widgets::SetText(Widgets::ButtonLabel(m_OptionsButton), l.mainView.options);
    // Runs after the formats are stored, so that the amounts appear in the new language's pattern.
    UpdateCashAndGoldText();
    // The label in the new language, with the signed-in profile's id kept.
    if (m_Instance == this) UpdateUserName();
    else Widgets::SetText(m_ProfileText, m_ProfileLabel);
}

// Redraws both amounts from the saved data. It keeps no amounts of its own, so code that changes
// cash or gold has to call it afterwards.
void TopBarView::UpdateCashAndGoldText() {
    TopBarView* bar = m_Instance;
    if (!bar || !PlayerDataManager::Instance()) return;
    const PlayerData& data = PlayerDataManager::SavedData();
    // English grouping serves until a LanguageManager exists.
    const auto language = I18N::LanguageManager::Instance() ? I18N::LanguageManager::Language() : I18N::Language::English;
    Widgets::SetText(bar->m_CashText, Menus::FormatText(bar->m_CashFormat, {FormatN0(data.cash, language)}));
    Widgets::SetText(bar->m_GoldText, Menus::FormatText(bar->m_GoldFormat, {FormatN0(data.gold, language)}));
}

// Leaderboards and achievements can be pressed only while signed in. OnShow refreshes just the
// name, so a later change of sign-in needs another call here.
void TopBarView::UpdateAuthenticatedFeatureButtons() {
    TopBarView* bar = m_Instance;
    if (!bar) return;
    const bool signedIn = SocialManager::Authenticated();
    SetInteractable(bar->m_LeaderboardButton, signedIn);
    SetInteractable(bar->m_AchievementsButton, signedIn);
}

void TopBarView::UpdateUserName() {
    TopBarView* bar = m_Instance;
    if (!bar) return;
    // Signed in, the profile line joins label and shortened id, as in "Profile (abcdefg_lmnop)".
    // Signed out, it is the label alone under a fixed local name.
    if (SocialManager::Authenticated()) {
        Widgets::SetText(bar->m_PlayerNameText, Engine::GamesService::UserName());
        Widgets::SetText(bar->m_ProfileText,
                         Menus::FormatText("{0} ({1})", {bar->m_ProfileLabel, ShortUserId(SocialManager::UserId())}));
    } else {
        Widgets::SetText(bar->m_PlayerNameText, "Local Player");
        Widgets::SetText(bar->m_ProfileText, bar->m_ProfileLabel);
    }
}

void TopBarView::ShowLeaderboards() {
    Engine::Log::Info("Opening the games service's leaderboards.");
    Menus::GamesServiceScreen::Open(Menus::GamesServiceScreen::Kind::Leaderboards, GetGameObject().GetTransform());
}

void TopBarView::ShowAchivements() {
    Engine::Log::Info("Opening the games service's achievements.");
    Menus::GamesServiceScreen::Open(Menus::GamesServiceScreen::Kind::Achievements, GetGameObject().GetTransform());
}

void TopBarView::SwitchToShopView() {
    // Asked again here because the shop view may not have been found when the bar was initialised.
    if (!m_ShopView) m_ShopView = Menus::SetupRoute::FindView("ShopView");
    // The second test matters when both pointers are null: they would compare equal, and the
    // method would return without showing the notice below.
    if (ViewManager::CurrentView() == m_ShopView && m_ShopView) return;
    PlayClickSound();
    if (!m_ShopView) {
        Toast::Show("The shop opens soon.", 2);
        return;
    }
    ViewManager::SwitchView(m_ShopView);
}

void TopBarView::SwitchToOptionsView() {
    // Looked up again while null, as for the shop. Unlike the shop, there is no early return when
    // the options are already the current view.
    if (!m_OptionsView) m_OptionsView = Menus::SetupRoute::FindView("OptionsView");
    PlayClickSound();
    if (m_OptionsView) ViewManager::SwitchView(m_OptionsView);
}

} // namespace Tarvex::View
