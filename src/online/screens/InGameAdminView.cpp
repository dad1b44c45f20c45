/*
 * Shows the room's other players in a scroll list and lets the host kick or ban the selected one.
 * OnInitialized builds the widgets and wires the buttons; OnShow then starts listening for players
 * entering and leaving and fills the list. Each such event fills it again and drops the selection.
 * A click on an entry stores the player's actor number, which the kick and ban buttons turn back
 * into a player and pass to the shared functions of Online. Hiding or disabling the view stops the
 * listening.
 */
#include "online/screens/InGameAdminView.h"

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ViewManager.h"
#include "engine/net/Network.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;

ENGINE_REGISTER(InGameAdminView, ViewBase) {
    c.Field("m_PauseView", &InGameAdminView::m_PauseView);
    c.Field("m_TitleText", &InGameAdminView::m_TitleText);
    c.Field("m_ExitButton", &InGameAdminView::m_ExitButton);
    c.Field("m_UsersContainer", &InGameAdminView::m_UsersContainer);
    c.Field("m_KickButton", &InGameAdminView::m_KickButton);
    c.Field("m_BanButton", &InGameAdminView::m_BanButton);
}

void InGameAdminView::Build() {
    // A second call keeps the widgets already built, so the member pointers and click handlers
    // stay valid.
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#000000B8", 0,
                                           Json::array({Panel("Card", At(0.5f, 0.5f, 0, 0, 760, 520), Color::Panel, 18)})),
                                     &GetGameObject().GetTransform());
    Engine::GameObject* card = Find(m_ViewObject, "Card");
    auto add = [card](const Json& spec) { return Menus::Kit::Build(spec, &card->GetTransform()); };
    m_TitleText = add(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-40, 52}}, "", 32, Color::Text, "MiddleCenter", true));
    Engine::GameObject* list = add(Panel("ListBack", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -84}, {-60, 300}}, "#10151B", 10,
                                         Json::array({ScrollList("List", Fill(6), 6, 4)})));
    m_UsersContainer = Find(list, "List/Content");
    m_KickButton = add(Button("Kick", At(0.5f, 0, -230, 36, 200, 60), Color::Warn, "", 22));
    m_BanButton = add(Button("Ban", At(0.5f, 0, 0, 36, 200, 60), Color::Danger, "", 22));
    m_ExitButton = add(Button("Exit", At(0.5f, 0, 230, 36, 200, 60), Color::Neutral, "", 22));
}

void InGameAdminView::OnInitialized() {
    Build();
    // A pause view assigned beforehand is kept; the lookup by name only fills an empty one.
    if (!m_PauseView) m_PauseView = Menus::SetupRoute::FindView("InGamePauseView");
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToPauseView(); });
    Widgets::OnClick(m_KickButton, *this, [this] { KickPlayer(); });
    Widgets::OnClick(m_BanButton, *this, [this] { BanPlayer(); });
}

void InGameAdminView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.ServerLobbyView.Users);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.common.close);
    Widgets::SetText(Widgets::ButtonLabel(m_KickButton), l.ServerLobbyView.Kick);
    Widgets::SetText(Widgets::ButtonLabel(m_BanButton), l.ServerLobbyView.Ban);
}

void InGameAdminView::Register() {
    // Both OnEnable and OnShow come here, so the old listeners go first; otherwise one player
    // entering would refill the list twice. Clearing before the host check also leaves a device
    // that is no longer host without listeners.
    m_Callbacks.Clear();
    if (!MultiplayerManager::IsMultiplayer() || !Network::IsHost()) return;
    auto& cb = Network::Callbacks();
    m_Callbacks.Add(cb.PlayerEntered, *this, [this](const Engine::NetPlayer&) { UpdateUserList(); });
    m_Callbacks.Add(cb.PlayerLeft, *this, [this](const Engine::NetPlayer&, Engine::LeaveCause) { UpdateUserList(); });
}

void InGameAdminView::OnEnable() {
    // Takes up the listening that OnDisable dropped, but only if the content is built and switched
    // on; a hidden panel waits for OnShow.
    if (m_ViewObject && m_ViewObject->ActiveSelf()) Register();
}

void InGameAdminView::OnDisable() { m_Callbacks.Clear(); }

void InGameAdminView::OnShow() {
    Register();
    UpdateUserList();
}

void InGameAdminView::OnHide() { m_Callbacks.Clear(); }

void InGameAdminView::OnEscaped() {
    PlayClickSound();
    if (m_PauseView) ViewManager::SwitchView(m_PauseView);
}

void InGameAdminView::SwitchToPauseView() {
    PlayClickSound();
    if (m_PauseView) ViewManager::SwitchView(m_PauseView);
}

void InGameAdminView::UpdateUserList() {
    // The refill removes the old buttons, so the selection must be forgotten first, or the next
    // click would repaint a removed entry.
    m_SelectedPlayer = 0;
    m_SelectedPlayerButton = nullptr;
    // The click handlers keep references to m_Colors and m_SelectedPlayerButton, which is why
    // members are passed and not locals.
    Online::FillUserEntries(*this, m_UsersContainer, m_Colors, m_SelectedPlayerButton,
                            [this](int actor) { m_SelectedPlayer = actor; });
}

// The player is looked up at the click, since the selection is only a number. With 0 the target is
// null and the shared function asks for a selection instead.
void InGameAdminView::KickPlayer() { Online::KickPlayer(*this, m_SelectedPlayer ? Network::Player(m_SelectedPlayer) : nullptr); }

void InGameAdminView::BanPlayer() { Online::BanPlayer(*this, m_SelectedPlayer ? Network::Player(m_SelectedPlayer) : nullptr); }

std::size_t InGameAdminView::EntryCount() const {
    return m_UsersContainer ? m_UsersContainer->GetTransform().Children().size() : 0;
}

} // namespace Tarvex::View
