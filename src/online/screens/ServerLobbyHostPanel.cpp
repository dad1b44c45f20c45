// The host's room control panel in the lobby: the room's settings, the
// other players (kick, ban) and the host's ban list (unban).
#include <stdexcept>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "menus/MenuKit.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/screens/ServerLobbyView.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;
namespace RK = RoomPropertyKeys;

namespace {

// Builds and runs the host's control panel, one card with three pages of which one is shown at a
// time. BuildControlPanel creates the widgets without most of their texts,
// InitializeServerControlPanel connects the buttons, and UpdateServerSettingsText fills in the
// translated texts and the dropdown choices. Paging changes m_CurrentControlPanelIndex, and
// ShowCurrentControlPanel then refreshes the chosen page from the room or the saved data before
// showing it. Settings travel as room properties, while kick, ban and unban act on the entry last
// selected in a list.
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// The pages share one rectangle in the card and lie on top of each other, so
// ShowCurrentControlPanel has to hide the others. The page starts 104 below the card's top, which
// leaves room for the arrows, the title and the page dots.
Engine::GameObject* BuildPage(Engine::GameObject* card, const char* name) {
    return Menus::Kit::Build(Node(name, TopLeft(20, 104, 740, 330)), &card->GetTransform());
}

// Sends the whole list as it stands in the saved data, so a change to the bans has to be stored
// before this is called.
void PublishBannedUsers() {
    Network::SetRoomProperties({{RK::BannedUsers, Engine::Value(PlayerDataManager::SavedData().GetSerializedBannedUsers())}});
}

} // namespace

// The index is the mode's position in Online::OnlineModes, the order in which
// UpdateServerSettingsText fills the dropdown. A mode outside that list throws, and
// ShowServerSettingsPanel catches it.
int ServerLobbyView::GetGameModeIndex(GameMode mode) {
    if (auto index = Online::OnlineModeIndex(mode)) return *index;
    throw std::out_of_range(Engine::Str("Invalid Game Mode: ", Engine::EnumName(mode)));
}

GameMode ServerLobbyView::GetGameMode(int index) {
    // The check comes before the cast to an unsigned size, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(Online::OnlineModes.size()))
        throw std::out_of_range("Invalid Game Mode Index: " + std::to_string(index));
    return Online::OnlineModes[static_cast<std::size_t>(index)];
}

// Unlike modes, difficulties need no lookup table: the enum's value is itself the dropdown
// position.
int ServerLobbyView::GetDifficultyIndex(Difficulty difficulty) {
    if (!Online::IsDifficulty(difficulty))
        throw std::out_of_range(Engine::Str("Invalid Difficulty: ", Engine::EnumName(difficulty)));
    return static_cast<int>(difficulty);
}

Difficulty ServerLobbyView::GetDifficulty(int index) {
    // The bound matches the loop from 0 to 4 in UpdateServerSettingsText. A further difficulty
    // needs both changed, or its entry could be chosen but not applied.
    if (index < 0 || index > 4) throw std::out_of_range("Invalid Difficulty Index: " + std::to_string(index));
    return static_cast<Difficulty>(index);
}

// Creates the card and its three pages once and keeps the widgets in members for the other
// methods. The object names are part of the contract, since Find looks some of them up by path.
void ServerLobbyView::BuildControlPanel() {
    m_ServerControlPanel = Menus::Kit::Build(Panel("ServerControl", Fill(), "#000000B8", 0,
                                                   Json::array({Panel("Card", At(0.5f, 0.5f, 0, -20, 780, 540), Color::Panel, 18)})),
                                             &m_ViewObject->GetTransform());
    Engine::GameObject* card = Find(m_ServerControlPanel, "Card");
    auto add = [card](const Json& spec) { return Menus::Kit::Build(spec, &card->GetTransform()); };
    m_ServerControlPanelPreviousButton = add(Button("Previous", TopLeft(18, 18, 64, 56), "#2F3B47", "\xE2\x97\x80", 24));
    m_ServerControlPanelNextButton = add(Button("Next", Box{{1, 1}, {1, 1}, {1, 1}, {-18, -18}, {64, 56}}, "#2F3B47", "\xE2\x96\xB6", 24));
    m_ServerControlPanelCloseButton = add(Button("Close", At(0.5f, 0, 0, 22, 220, 58), Color::Neutral, "", 22));
    // No member keeps this label. ShowCurrentControlPanel finds it as Card/PageDots, so renaming
    // it would leave the dots without their text.
    add(Label("PageDots", Box{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -76}, {200, 20}}, "", 14, Color::Dim));

    // Settings page.
    m_ServerControlServerSettingsPanel = BuildPage(card, "Settings");
    Engine::GameObject* s = m_ServerControlServerSettingsPanel;
    auto addS = [s](const Json& spec) { return Menus::Kit::Build(spec, &s->GetTransform()); };
    // The title is a child of the page but sits above it: 82 up from a page that starts at 104
    // puts its top 22 below the card's edge. It therefore appears and disappears with its page.
    m_ServerControlServerSettingsTitle = addS(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 82}, {-180, 50}}, "", 30, Color::Text, "MiddleCenter", true));
    m_ServerControlServerSettingsMaxPlayersLabel = addS(Label("MaxPlayersLabel", TopLeft(60, 0, 220, 52), "", 21, Color::Dim, "MiddleLeft", true));
    m_ServerControlServerSettingsMaxPlayersDropdown = Online::BuildWidget(Online::ChoiceList("MaxPlayers", TopLeft(300, 0, 160, 52), 21), s);
    m_ServerControlServerSettingsGameModeLabel = addS(Label("GameModeLabel", TopLeft(60, 72, 220, 52), "", 21, Color::Dim, "MiddleLeft", true));
    m_ServerControlServerSettingsGameModeDropdown = Online::BuildWidget(Online::ChoiceList("GameMode", TopLeft(300, 72, 380, 52), 21), s);
    m_ServerControlServerSettingsDifficultyLabel = addS(Label("DifficultyLabel", TopLeft(60, 144, 220, 52), "", 21, Color::Dim, "MiddleLeft", true));
    m_ServerControlServerSettingsDifficultyDropdown = Online::BuildWidget(Online::ChoiceList("Difficulty", TopLeft(300, 144, 380, 52), 21), s);
    m_ServerControlServerSettingsApplyButton = addS(Button("Apply", TopLeft(300, 234, 220, 58), Color::Accent, "", 22));
    // The maximum stays two players.
    Online::SetChoices(m_ServerControlServerSettingsMaxPlayersDropdown, {"2"});
    // The dropdown is for display; ApplyServerSettings does not read it.
    SetInteractable(m_ServerControlServerSettingsMaxPlayersDropdown, false);

    // Users page.
    m_ServerControlUsersPanel = BuildPage(card, "Users");
    Engine::GameObject* u = m_ServerControlUsersPanel;
    auto addU = [u](const Json& spec) { return Menus::Kit::Build(spec, &u->GetTransform()); };
    m_ServerControlUsersTitle = addU(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 82}, {-180, 50}}, "", 30, Color::Text, "MiddleCenter", true));
    Engine::GameObject* users = addU(Panel("ListBack", TopLeft(20, 0, 700, 220), "#10151B", 10, Json::array({ScrollList("List", Fill(6), 6, 4)})));
    m_ServerControlUsersContainer = Find(users, "List/Content");
    m_ServerControlUsersKickButton = addU(Button("Kick", TopLeft(150, 236, 200, 58), Color::Warn, "", 22));
    m_ServerControlUsersBanButton = addU(Button("Ban", TopLeft(390, 236, 200, 58), Color::Danger, "", 22));

    // Banned-users page.
    m_ServerControlBannedUsersPanel = BuildPage(card, "BannedUsers");
    Engine::GameObject* b = m_ServerControlBannedUsersPanel;
    auto addB = [b](const Json& spec) { return Menus::Kit::Build(spec, &b->GetTransform()); };
    m_ServerControlBannedUsersTitle = addB(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 82}, {-180, 50}}, "", 30, Color::Text, "MiddleCenter", true));
    Engine::GameObject* banned = addB(Panel("ListBack", TopLeft(20, 0, 700, 220), "#10151B", 10, Json::array({ScrollList("List", Fill(6), 6, 4)})));
    m_ServerControlBannedUsersContainer = Find(banned, "List/Content");
    m_ServerControlBannedUsersUnbanButton = addB(Button("Unban", TopLeft(270, 236, 200, 58), Color::Accent, "", 22));
    m_ServerControlPanel->SetActive(false);
}

// Expects the widgets from BuildControlPanel. It also switches the three pages off, and
// ShowCurrentControlPanel later turns on the one that is wanted.
void ServerLobbyView::InitializeServerControlPanel() {
    Widgets::OnClick(m_ServerControlPanelPreviousButton, *this, [this] { SetPreviousControlPanel(); });
    Widgets::OnClick(m_ServerControlPanelNextButton, *this, [this] { SetNextControlPanel(); });
    Widgets::OnClick(m_ServerControlServerSettingsApplyButton, *this, [this] { ApplyServerSettings(); });
    // Closing sends nothing, so dropdown changes that were not applied do not reach the room.
    Widgets::OnClick(m_ServerControlPanelCloseButton, *this, [this] {
        PlayCancelSound();
        HideServerControlPanel();
    });
    Widgets::OnClick(m_ServerControlUsersKickButton, *this, [this] { KickPlayer(); });
    Widgets::OnClick(m_ServerControlUsersBanButton, *this, [this] { BanPlayer(); });
    Widgets::OnClick(m_ServerControlBannedUsersUnbanButton, *this, [this] { UnbanPlayer(); });
    SetActive(m_ServerControlServerSettingsPanel, false);
    SetActive(m_ServerControlUsersPanel, false);
    SetActive(m_ServerControlBannedUsersPanel, false);
}

void ServerLobbyView::UpdateServerSettingsText() {
    const auto& l = Texts();
    const auto& s = l.ServerLobbyView;
    Widgets::SetText(Widgets::ButtonLabel(m_ServerControlPanelCloseButton), l.common.close);
    Widgets::SetText(m_ServerControlServerSettingsTitle, s.ServerSettings);
    Widgets::SetText(m_ServerControlServerSettingsMaxPlayersLabel, l.Multiplayer.MaxPlayers);
    Widgets::SetText(m_ServerControlServerSettingsDifficultyLabel, l.Multiplayer.Diffilculty);
    Widgets::SetText(m_ServerControlServerSettingsGameModeLabel, l.Multiplayer.GameMode);
    Widgets::SetText(Widgets::ButtonLabel(m_ServerControlServerSettingsApplyButton), l.common.Apply);
    std::vector<std::string> modes;
    // The names go in by the order of OnlineModes, because GetGameMode and GetGameModeIndex
    // translate by position. Sorting them by name would make the dropdown apply the wrong mode.
    for (GameMode mode : Online::OnlineModes) modes.push_back(I18N::LanguageManager::GetGameModeName(mode));
    Online::SetChoices(m_ServerControlServerSettingsGameModeDropdown, std::move(modes));
    std::vector<std::string> difficulties;
    // Difficulty d lands at position d, which is what GetDifficulty and GetDifficultyIndex rely
    // on.
    for (int d = 0; d <= 4; ++d) difficulties.push_back(I18N::LanguageManager::GetDifficultyName(static_cast<Difficulty>(d)));
    Online::SetChoices(m_ServerControlServerSettingsDifficultyDropdown, std::move(difficulties));
    Widgets::SetText(m_ServerControlUsersTitle, s.Users);
    Widgets::SetText(Widgets::ButtonLabel(m_ServerControlUsersKickButton), s.Kick);
    Widgets::SetText(Widgets::ButtonLabel(m_ServerControlUsersBanButton), s.Ban);
    Widgets::SetText(m_ServerControlBannedUsersTitle, s.BannedUsers);
    Widgets::SetText(Widgets::ButtonLabel(m_ServerControlBannedUsersUnbanButton), s.Unban);
}

bool ServerLobbyView::ServerControlPanelShown() const { return m_ServerControlPanel && m_ServerControlPanel->ActiveSelf(); }

// Opening starts at the settings page, whichever page was left open before. The page is filled
// while the panel is still hidden.
void ServerLobbyView::ShowServerControlPanel() {
    m_CurrentControlPanelIndex = 0;
    ShowCurrentControlPanel();
    SetActive(m_ServerControlPanel, true);
}

void ServerLobbyView::HideServerControlPanel() { SetActive(m_ServerControlPanel, false); }

void ServerLobbyView::ShowCurrentControlPanel() {
    // All pages go off first, so the branch below leaves exactly one on. Page 0 is the settings,
    // page 1 the users, and another index shows the bans.
    SetActive(m_ServerControlServerSettingsPanel, false);
    SetActive(m_ServerControlUsersPanel, false);
    SetActive(m_ServerControlBannedUsersPanel, false);
    if (m_CurrentControlPanelIndex == 1)
        ShowUsersPanel();
    else if (m_CurrentControlPanelIndex == 0)
        ShowServerSettingsPanel();
    else
        ShowBannedUsersPanel();
    const char* dots[] = {"\xE2\x97\x8F \xE2\x97\x8B \xE2\x97\x8B", "\xE2\x97\x8B \xE2\x97\x8F \xE2\x97\x8B",
                          "\xE2\x97\x8B \xE2\x97\x8B \xE2\x97\x8F"};
    // The clamp keeps the lookup inside the three strings even if the highest page index were
    // raised without adding one.
    Widgets::SetText(Find(m_ServerControlPanel, "Card/PageDots"), dots[std::clamp(m_CurrentControlPanelIndex, 0, 2)]);
}

void ServerLobbyView::SetPreviousControlPanel() {
    PlayClickSound();
    // Wraps at the start: with a highest index of 2, the pages run 0, 2, 1, 0.
    m_CurrentControlPanelIndex = m_CurrentControlPanelIndex == 0 ? m_MaxControlPanelIndex : m_CurrentControlPanelIndex - 1;
    ShowCurrentControlPanel();
}

void ServerLobbyView::SetNextControlPanel() {
    PlayClickSound();
    m_CurrentControlPanelIndex = m_CurrentControlPanelIndex == m_MaxControlPanelIndex ? 0 : m_CurrentControlPanelIndex + 1;
    ShowCurrentControlPanel();
}

// Copies the room's current mode and difficulty into the dropdowns, so changes left unapplied
// earlier are replaced. Without a room the dropdowns keep what they show, and the page still
// opens.
void ServerLobbyView::ShowServerSettingsPanel() {
    // A room value outside the game's shows the first choice rather than failing.
    if (const Engine::NetRoom* room = Network::CurrentRoom()) {
        // A missing property, or one of another type, becomes -1 and takes the same path as an
        // unknown number.
        const auto mode = Engine::PropertyAs<std::int32_t>(room->Properties, RK::GameMode).value_or(-1);
        const auto difficulty = Engine::PropertyAs<std::int32_t>(room->Properties, RK::Difficulty).value_or(-1);
        // Each value has its own try block, so a bad mode does not keep the difficulty from being
        // shown.
        try {
            Online::SetChoice(m_ServerControlServerSettingsGameModeDropdown, GetGameModeIndex(static_cast<GameMode>(mode)));
        } catch (const std::exception& e) {
            Engine::Log::Warning(e.what());
            Online::SetChoice(m_ServerControlServerSettingsGameModeDropdown, 0);
        }
        try {
            Online::SetChoice(m_ServerControlServerSettingsDifficultyDropdown, GetDifficultyIndex(static_cast<Difficulty>(difficulty)));
        } catch (const std::exception& e) {
            Engine::Log::Warning(e.what());
            // The fallback for the difficulty is position 1, the second entry, where the mode
            // falls back to position 0.
            Online::SetChoice(m_ServerControlServerSettingsDifficultyDropdown, 1);
        }
    }
    SetActive(m_ServerControlServerSettingsPanel, true);
}

void ServerLobbyView::ShowUsersPanel() {
    UpdateServerControlUserList();
    SetActive(m_ServerControlUsersPanel, true);
}

void ServerLobbyView::ShowBannedUsersPanel() {
    UpdateServerControlBannedUserList();
    SetActive(m_ServerControlBannedUsersPanel, true);
}

void ServerLobbyView::ApplyServerSettings() {
    // Both choices are translated before anything is sent. If either index is invalid, the
    // exception leaves the room's settings as they were.
    const GameMode mode = GetGameMode(Online::Choice(m_ServerControlServerSettingsGameModeDropdown));
    const Difficulty difficulty = GetDifficulty(Online::Choice(m_ServerControlServerSettingsDifficultyDropdown));
    // Written as 32-bit integers because ShowServerSettingsPanel and PlayGame read them as that
    // type. Both go in one call, so the pair is handed over together.
    Network::SetRoomProperties({{RK::GameMode, Engine::Value(static_cast<std::int32_t>(mode))},
                                {RK::Difficulty, Engine::Value(static_cast<std::int32_t>(difficulty))}});
    PlayClickSound();
    HideServerControlPanel();
}

// Runs each time the users page opens. The selection is dropped before the entries are refilled,
// since it may point to a button or a player that is gone; 0 stands for nobody selected.
void ServerLobbyView::UpdateServerControlUserList() {
    m_SelectedKickPlayer = 0;
    m_SelectedKickPlayerButton = nullptr;
    Online::FillUserEntries(*this, m_ServerControlUsersContainer, m_EntryColors, m_SelectedKickPlayerButton,
                            [this](int actor) { m_SelectedKickPlayer = actor; });
}

// The selection is kept as an actor number and looked up at the click, so no pointer to a player
// is held between clicks. With nothing selected, Online::KickPlayer gets a null player.
void ServerLobbyView::KickPlayer() { Online::KickPlayer(*this, m_SelectedKickPlayer ? Network::Player(m_SelectedKickPlayer) : nullptr); }

void ServerLobbyView::BanPlayer() { Online::BanPlayer(*this, m_SelectedKickPlayer ? Network::Player(m_SelectedKickPlayer) : nullptr); }

// Rebuilds the list from the saved bans and forgets the selection, so after an unban the host has
// to pick an entry again.
void ServerLobbyView::UpdateServerControlBannedUserList() {
    m_SelectedBannedPlayerNickname.clear();
    m_SelectedBannedPlayerUID.reset();
    m_SelectedBannedPlayerButton = nullptr;
    Online::RemoveAllChildren(m_ServerControlBannedUsersContainer);
    if (!m_ServerControlBannedUsersContainer) return;
    static const Json entry = Online::EntryButton("Banned", 56, 19);
    for (const std::string& ban : PlayerDataManager::SavedData().BannedUsers) {
        // An entry holds a nickname and a uid separated by a bar, and further fields may follow.
        // The text Ana|42|x gives the nickname Ana and the uid 42; an entry without a bar is
        // skipped.
        const auto bar = ban.find('|');
        if (bar == std::string::npos) continue;
        const std::string nickname = ban.substr(0, bar);
        std::string uid = ban.substr(bar + 1);
        if (const auto next = uid.find('|'); next != std::string::npos) uid.resize(next);
        Engine::GameObject* button = Online::BuildWidget(entry, m_ServerControlBannedUsersContainer);
        Widgets::SetText(Find(button, "Text"), Online::Format("{0} (UID: {1})", {Online::Escaped(nickname), Online::Escaped(uid)}));
        Online::PaintEntry(button, m_EntryColors, false);
        // The click handler keeps a handle to its own button, and copies of the nickname and uid,
        // because the loop's variables are gone by the time it runs.
        Engine::Handle<Engine::GameObject> me(button);
        Widgets::OnClick(button, *this, [this, nickname, uid, me] {
            Online::SelectEntry(*this, me.Get(), m_SelectedBannedPlayerButton, m_EntryColors);
            m_SelectedBannedPlayerNickname = nickname;
            m_SelectedBannedPlayerUID = uid;
        });
    }
}

void ServerLobbyView::UnbanPlayer() {
    const auto& s = Texts().ServerLobbyView;
    // The uid is optional, so an empty uid from a stored entry still counts as a selection.
    if (!m_SelectedBannedPlayerUID) {
        PlayErrorSound();
        Alert(s.SelectToUnban);
        return;
    }
    PlayClickSound();
    // Copied before the dialog opens: a list refresh in the meantime clears the members, and the
    // confirmed unban must still concern the player who was named.
    const std::string uid = *m_SelectedBannedPlayerUID;
    const std::string nickname = m_SelectedBannedPlayerNickname;
    ConfirmForView<ServerLobbyView>(
        *this, Online::Format(s.AskUnban, {Online::Escaped(nickname), Online::Escaped(uid)}), "", "",
        [uid, nickname](ServerLobbyView& v) {
            v.Alert(Online::Format(Texts().ServerLobbyView.PlayerUnbanned, {Online::Escaped(nickname)}), true);
            // The removal comes before publishing, which sends the saved list, and before the
            // refresh, which reads it.
            MultiplayerManager::RemoveBannedUser(uid);
            // The role is checked when the dialog is confirmed, as it may have changed since it
            // opened. Someone who is not the host still changes their own list.
            if (Network::IsHost()) PublishBannedUsers();
            v.UpdateServerControlBannedUserList();
        });
}

} // namespace Tarvex::View
