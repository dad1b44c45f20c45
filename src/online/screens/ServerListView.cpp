/*
 * Builds the room browser of online play and runs the connection behind it. Showing the screen
 * hooks up the network callbacks, then refreshes at once if a link is up or connects in the
 * preferred region; once connected it joins the lobby, whose updates create, change and remove
 * rows. A click on a row checks the room's rules and asks for the join, and success opens the
 * lobby screen. m_ServerList maps room names to row objects and must stay in step with the list
 * body. m_KeepConnect decides whether hiding the screen disconnects, and m_SwitchingRegion turns
 * the next disconnect into a reconnect.
 */
#include "online/screens/ServerListView.h"

#include <stdexcept>

#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/services/GamesService.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/OptionsView.h"
#include "loadout/ShopView.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;
namespace K = RoomPropertyKeys;

// Each field is registered under its own member name, because F turns the identifier into the
// string. Renaming a member therefore changes its registered name too. Running state such as the
// row map and the connection flags is left out.
ENGINE_REGISTER(ServerListView, ViewBase) {
#define F(x) c.Field(#x, &ServerListView::x)
    F(m_RegionControlPanel); F(m_RegionControlTitleText); F(m_RegionControlRegionsDropdown);
    F(m_RegionControlApplyButton); F(m_RegionControlCancelButton); F(m_RegionControlInfoText);
    F(m_ReportUserPanel); F(m_ReportUserTitleText); F(m_ReportUserTargetUserLabel); F(m_ReportUserButtonContainer);
    F(m_ReportUserReasonLabel); F(m_ReportUserReasonDropdown); F(m_ReportUserExtraStepText);
    F(m_ReportUserSubmitButton); F(m_ReportUserCancelButton); F(m_ReportUserWarningText);
    F(m_MainView); F(m_CreateServerView); F(m_ServerLobbyView); F(m_ExitButton); F(m_RefreshButton); F(m_TitleText);
    F(m_ServerListHead); F(m_ServerListBody); F(m_PlayerPingText); F(m_ConnectedPlayersText);
    F(m_CreateServerButton); F(m_SwitchRegionButton); F(m_ReportUserButton); F(m_LoadingScreen);
    F(m_LoadingScreenText); F(m_ReportWaitSeconds);
#undef F
}

namespace {

const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// Column layout of the head and the rows: left edge and width.
struct Column {
    // Doubles as the node name in both the head and the rows, so the Find calls in
    // OnLanguageChanged and UpdateServerItem depend on these exact strings.
    const char* name;
    float x, w;
};
// The order is fixed by its users: RowSpec takes index 0 as the lock icon, 1 to 4 as text and 5 as
// the ping icon, and OnLanguageChanged lists its captions in the same order. Columns are 8 apart:
// ServerName ends at 126 + 386 = 512 and GameMode starts at 520. The last one ends at 1034 + 96 =
// 1130, inside ListWidth.
constexpr Column Columns[] = {{"Private", 14, 104},  {"ServerName", 126, 386}, {"GameMode", 520, 230},
                              {"Difficulty", 758, 150}, {"Players", 916, 110}, {"Ping", 1034, 96}};
constexpr float ListWidth = 1150;

// Fixed in x and stretched over the parent's height, so the same box serves the 40 high head and
// the 62 high rows.
Box ColumnBox(const Column& c) { return Box{{0, 0}, {0, 1}, {0, 0.5f}, {c.x, 0}, {c.w, 0}}; }

// The template of one row. Its texts and ping picture stay empty here; UpdateServerItem fills them
// by node name.
Json RowSpec() {
    Json kids = Json::array();
    kids.push_back(Node("Private", ColumnBox(Columns[0]), Json::array(),
                        Json::array({Picture("Image", At(0.5f, 0.5f, 0, 0, 30, 30), Menus::MenuArt::LockIcon, "#E7B93E")})));
    // The four text columns. Only the server name is left-aligned and larger, as it is the widest
    // column and may take a second line for the ping limit.
    for (int i = 1; i <= 4; ++i) {
        const bool name = i == 1;
        kids.push_back(Label(Columns[i].name, ColumnBox(Columns[i]), "", name ? 22 : 20, Color::Text,
                             name ? "MiddleLeft" : "MiddleCenter", name));
    }
    kids.push_back(Node("Ping", ColumnBox(Columns[5]), Json::array(),
                        Json::array({Picture("Image", At(0.5f, 0.5f, 0, 0, 34, 34), "")})));
    // The Button sits on the row node itself, where UpdateServerItem looks for it, and the
    // background image is a raycast target over the row's whole area.
    return Node("Row", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 62}},
                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", Color::Card}, {"m_Rounding", 10}, {"m_RaycastTarget", true}}}},
                             Json{{"type", "Outline"}, {"fields", {{"m_EffectColor", Color::CardEdge}, {"m_EffectDistance", {2, -2}}}}},
                             Json{{"type", "Button"}, {"fields", Json::object()}}}),
                std::move(kids));
}

} // namespace

// All or nothing: a room is turned into an entry only when all ten properties can be read, so
// callers never see a half-filled entry with default values mixed in.
std::optional<ServerListView::RoomEntry> ServerListView::ReadRoom(const Engine::RoomInfo& room) {
    RoomEntry e;
    auto isPrivate = room.Property<bool>(K::IsPrivate);
    auto password = room.Property<std::string>(K::Password);
    auto players = room.Property<std::uint8_t>(K::Players);
    auto maxPlayers = room.Property<std::uint8_t>(K::MaxPlayers);
    auto mode = room.Property<std::int32_t>(K::GameMode);
    auto difficulty = room.Property<std::int32_t>(K::Difficulty);
    auto ping = room.Property<std::int32_t>(K::Ping);
    auto hasLimit = room.Property<bool>(K::HasPingLimit);
    auto limit = room.Property<std::int32_t>(K::PingLimit);
    auto banned = room.Property<std::string>(K::BannedUsers);
    // The password only has to be present. Its value is not copied into the entry, which carries
    // just the isPrivate flag for the prompt.
    if (!isPrivate || !password || !players || !maxPlayers || !mode || !difficulty || !ping || !hasLimit || !limit ||
        !banned)
        return std::nullopt;
    e.isPrivate = *isPrivate;
    e.players = *players;
    e.maxPlayers = *maxPlayers;
    e.gameMode = *mode;
    e.difficulty = *difficulty;
    e.ping = *ping;
    e.hasPingLimit = *hasLimit;
    e.pingLimit = *limit;
    e.bannedUsers = *banned;
    return e;
}

void ServerListView::Build() {
    // Makes a second call harmless, and leaves a view object that already exists as it is, with
    // none of the widgets below built.
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#0D1218F4", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    const float top = Menus::MenuScreen::TopBarHeight;

    m_TitleText = add(Label("Title", TopLeft(64, top + 14, 600, 52), "", 36, Color::Text, "MiddleLeft", true));
    // Both texts are anchored to the right edge. The ping block is 180 wide and ends 64 from the
    // edge, so it starts at 244; this text ends at 272, which leaves a gap of 28.
    m_ConnectedPlayersText = add(Label("ConnectedPlayers", Box{{1, 1}, {1, 1}, {1, 1}, {-272, -top - 14}, {560, 52}}, "", 21,
                                       Color::Dim, "MiddleRight"));
    m_PlayerPingText = add(Node("PlayerPing", Box{{1, 1}, {1, 1}, {1, 1}, {-64, -top - 14}, {180, 52}},
                                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#00000000"}, {"m_RaycastTarget", false}}}}}),
                                Json::array({Label("Caption", Box{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {56, 0}}, "", 19, Color::Dim, "MiddleLeft"),
                                             Picture("Icon", At(0, 0.5f, 60, 0, 30, 30), ""),
                                             Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {96, 0}, {-96, 0}}, "", 19, Color::Text, "MiddleLeft")})));

    // Column heads.
    Json heads = Json::array();
    for (const Column& c : Columns)
        heads.push_back(Label(c.name, ColumnBox(c), "", 18, Color::Dim, c.name == std::string("ServerName") ? "MiddleLeft" : "MiddleCenter", true));
    m_ServerListHead = add(Node("Head", Box{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top - 80}, {ListWidth, 40}},
                                Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#1B2430"}, {"m_Rounding", 8}}}}}),
                                std::move(heads)));
    // The head ends at top + 80 + 40 = top + 120, and the list starts 8 below it. The negative
    // height takes off those top + 128 and another 112 at the bottom, which keeps the list clear
    // of the button bar.
    Engine::GameObject* list = add(ScrollList("List", Box{{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -top - 128}, {ListWidth, -top - 128 - 112}}, 8, 4));
    m_ServerListBody = Find(list, "Content");
    // Starts hidden; from then on UpdateEmptyHint decides when it shows.
    m_EmptyListText = add(Label("EmptyList", At(0.5f, 0.5f, 0, 10, 800, 60), "", 24, Color::Dim, "MiddleCenter"));
    m_EmptyListText->SetActive(false);

    // The bottom bar.
    m_ExitButton = add(Button("Exit", At(0, 0, 64, 32, 180, 64), Color::Neutral, "", 22));
    m_RefreshButton = add(Button("Refresh", At(0, 0, 260, 32, 110, 64), "#2F6FA8", "", 22));
    m_SwitchRegionButton = add(Button("SwitchRegion", At(0, 0, 386, 32, 230, 64), "#2F6FA8", "", 22));
    m_ReportUserButton = add(Button("ReportUser", At(0, 0, 632, 32, 230, 64), Color::Warn, "", 22));
    m_CreateServerButton = add(Button("CreateServer", At(1, 0, -64, 32, 280, 64), Color::Accent, "", 24));

    BuildRegionPanel();
    BuildReportPanel();

    m_LoadingScreen = add(Panel("Loading", Fill(), "#000000C0", 0,
                                Json::array({Panel("Card", At(0.5f, 0.5f, 0, 0, 640, 140), Color::Panel, 16,
                                                   Json::array({Label("Text", Fill(16), "", 28, Color::Text)}))})));
    m_LoadingScreenText = Find(m_LoadingScreen, "Card/Text");
    m_LoadingScreen->SetActive(false);
}

// Creates the panel hidden and without texts. OnLanguageChanged supplies the region choices, and
// ShowRegionControlPanel sets the selected one each time the panel opens.
void ServerListView::BuildRegionPanel() {
    m_RegionControlPanel = Menus::Kit::Build(Panel("RegionPanel", Fill(), "#000000B0", 0,
                                                   Json::array({Panel("Card", At(0.5f, 0.5f, 0, 0, 620, 380), Color::Panel, 18)})),
                                             &m_ViewObject->GetTransform());
    Engine::GameObject* card = Find(m_RegionControlPanel, "Card");
    auto add = [card](const Json& spec) { return Menus::Kit::Build(spec, &card->GetTransform()); };
    m_RegionControlTitleText = add(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-40, 50}}, "", 30, Color::Text, "MiddleCenter", true));
    m_RegionControlRegionsDropdown = Online::BuildWidget(Online::ChoiceList("Regions", At(0.5f, 1, 0, -110, 460, 54), 22), card);
    m_RegionControlInfoText = add(Label("Info", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-80, 90}}, "", 20, Color::Dim, "MiddleCenter"));
    m_RegionControlCancelButton = add(Button("Cancel", At(0.5f, 0, -120, 54, 200, 62), Color::Neutral, "", 22));
    m_RegionControlApplyButton = add(Button("Apply", At(0.5f, 0, 120, 54, 200, 62), Color::Accent, "", 22));
    m_RegionControlPanel->SetActive(false);
}

void ServerListView::OnInitialized() {
    // Has to come first, since the click handlers below are attached to the widgets it creates.
    Build();
    // Fills a screen reference only when it is still null, so one that was set beforehand wins.
    // Views are matched by class name; with no match the field stays null, and the methods that
    // switch screens then skip the switch.
    auto resolve = [](ViewBase*& field, const char* name) {
        if (!field)
            if (auto* manager = ViewManager::Instance())
                for (ViewBase* v : manager->Views())
                    if (v->ClassName() == name) field = v;
    };
    resolve(m_MainView, "MainView");
    resolve(m_CreateServerView, "CreateServerView");
    resolve(m_ServerLobbyView, "ServerLobbyView");

    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToMainView(); });
    Widgets::OnClick(m_CreateServerButton, *this, [this] { SwitchToCreateServerView(); });
    // ApplyRegion reads the dropdown before the panel is closed, while Cancel closes it without
    // storing anything.
    Widgets::OnClick(m_RegionControlApplyButton, *this, [this] {
        PlayClickSound();
        ApplyRegion();
        SetActive(m_RegionControlPanel, false);
    });
    Widgets::OnClick(m_RegionControlCancelButton, *this, [this] {
        PlayCancelSound();
        SetActive(m_RegionControlPanel, false);
    });
    Widgets::OnClick(m_ReportUserButton, *this, [this] {
        PlayClickSound();
        ShowUserReportPanel();
    });
    Widgets::OnClick(m_ReportUserSubmitButton, *this, [this] { HandleReportUserSubmit(); });
    Widgets::OnClick(m_ReportUserCancelButton, *this, [this] { HandleReportUserCancel(); });
    Widgets::OnClick(m_RefreshButton, *this, [this] {
        PlayClickSound();
        RefreshServerList();
    });
    Widgets::OnClick(m_SwitchRegionButton, *this, [this] {
        PlayClickSound();
        ShowRegionControlPanel();
    });
    // Starts with an empty body, so that the rows in it are the ones m_ServerList knows about.
    Online::RemoveAllChildren(m_ServerListBody);
}

void ServerListView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& m = l.Multiplayer;
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.common.Back);
    Widgets::SetText(m_TitleText, m.Multiplayer);
    Widgets::SetText(Widgets::ButtonLabel(m_CreateServerButton), l.ServerListView.CreateServer);
    Widgets::SetText(Widgets::ButtonLabel(m_SwitchRegionButton), l.ServerListView.SwitchRegion);
    Widgets::SetText(Widgets::ButtonLabel(m_ReportUserButton), l.ServerListView.ReportUser);
    // Must follow the order of Columns, because the loop below pairs caption i with the head named
    // Columns[i].
    const std::string heads[] = {m.Private, m.ServerName, m.GameMode, m.Diffilculty, m.Players, m.Ping};
    for (int i = 0; i < 6; ++i) Widgets::SetText(Find(m_ServerListHead, Columns[i].name), heads[i]);
    Widgets::SetText(Find(m_PlayerPingText, "Caption"), m.Ping);
    Widgets::SetText(m_RegionControlTitleText, l.ServerListView.SwitchRegion);
    Widgets::SetText(Widgets::ButtonLabel(m_RegionControlApplyButton), l.common.Apply);
    Widgets::SetText(Widgets::ButtonLabel(m_RegionControlCancelButton), l.common.Cancel);
    Widgets::SetText(m_RegionControlInfoText, l.ServerListView.RegionControlInfo);
    const auto& r = m.Regions;
    // The position in this list is what ApplyRegion stores and what ConnectToNetwork casts to
    // Region. The order therefore has to match the values of that enum, with Automatic among them;
    // sorting or inserting an entry would send players to another region.
    Online::SetChoices(m_RegionControlRegionsDropdown, {r.Automatic, r.MergedUSA, r.MergedAsia, r.MergedRussia, r.Europe,
                                                         r.SouthAmerica, r.India, r.SouthAfrica});
    // The refresh button reads as what it does.
    Widgets::SetText(Widgets::ButtonLabel(m_RefreshButton), "\xE2\x86\xBB");
    const auto& s = l.ServerListView;
    Widgets::SetText(m_ReportUserTitleText, s.ReportingUserTitle);
    Widgets::SetText(m_ReportUserTargetUserLabel, s.ReportingUserTarget);
    Widgets::SetText(m_ReportUserReasonLabel, s.ReportingReason);
    Online::SetChoices(m_ReportUserReasonDropdown, {m.NetworkBannedReason.Cheat, m.NetworkBannedReason.TrollAndGriefing});
    Widgets::SetText(m_ReportUserExtraStepText, s.ReportingExtraSteps);
    Widgets::SetText(Widgets::ButtonLabel(m_ReportUserSubmitButton), l.common.Submit);
    Widgets::SetText(Widgets::ButtonLabel(m_ReportUserCancelButton), l.common.Cancel);
    Widgets::SetText(m_ReportUserWarningText, s.ReportingWarning);
    Widgets::SetText(m_EmptyListText, s.NoServers);
}

// An empty map means no rooms only once loading has ended. While the loading screen is up the hint
// stays hidden, so a list still being fetched is not reported as empty.
void ServerListView::UpdateEmptyHint() { SetActive(m_EmptyListText, m_ServerList.empty() && !(m_LoadingScreen && m_LoadingScreen->ActiveSelf())); }

void ServerListView::OnShow() {
    ShopView::SetReturningView(this);
    OptionsView::SetReturningView(this);
    auto& cb = Network::Callbacks();
    // Drops earlier registrations first, so showing the screen twice without a hide between does
    // not make each event run its handler twice.
    m_Callbacks.Clear();
    m_Callbacks.Add(cb.Connected, *this, [this] { OnConnectedToMaster(); });
    m_Callbacks.Add(cb.Disconnected, *this, [this](Engine::DisconnectCause c) { OnDisconnected(c); });
    m_Callbacks.Add(cb.JoinedLobby, *this, [this] { OnJoinedLobby(); });
    m_Callbacks.Add(cb.RoomListUpdated, *this, [this](const std::vector<Engine::RoomInfo>& r) { ApplyRoomList(r); });
    m_Callbacks.Add(cb.JoinedRoom, *this, [this] { OnJoinedRoom(); });
    // Back from a room the list is loaded again once the room is left.
    m_Callbacks.Add(cb.LeftRoom, *this, [this](Engine::LeaveCause) { RefreshServerList(); });
    m_Callbacks.Add(cb.JoinRoomFailed, *this, [this](Engine::RoomError e, const std::string& m) { OnJoinRoomFailed(e, m); });
    SetActive(m_RegionControlPanel, false);
    // A switch left unfinished by an earlier visit must not turn the next disconnect into a silent
    // reconnect.
    m_SwitchingRegion = false;
    HideUserReportPanel();
    // The link is still up when the player returns from a screen entered with m_KeepConnect set.
    // Offline mode does not count as a usable link, so that case goes through ConnectToNetwork,
    // which turns it off.
    if (Network::IsConnected() && !Network::OfflineMode()) {
        RefreshServerList();
    } else {
        ShowLoadingScreen(Texts().ServerListView.Connecting);
        ConnectToNetwork();
    }
}

void ServerListView::OnHide() {
    // Comes before the disconnect, so that leaving on purpose does not reach OnDisconnected and
    // raise its alert.
    m_Callbacks.Clear();
    if (!m_KeepConnect && Network::IsConnected() && !Network::OfflineMode()) DisconnectFromNetwork();
    HideLoadingScreen();
}

// Closes the innermost thing first: the region panel, then the report panel, and only with both
// closed does it leave for the main view.
void ServerListView::OnEscaped() {
    if (m_RegionControlPanel && m_RegionControlPanel->ActiveSelf()) {
        PlayCancelSound();
        SetActive(m_RegionControlPanel, false);
        return;
    }
    if (m_ReportUserPanel && m_ReportUserPanel->ActiveSelf()) {
        // A report under way cannot be dismissed; the key press only gives the error sound and the
        // panel stays open.
        if (m_ReportingUserInProgress) {
            PlayErrorSound();
            return;
        }
        PlayCancelSound();
        HideUserReportPanel();
        return;
    }
    m_KeepConnect = false;
    PlayCancelSound();
    if (m_MainView) ViewManager::SwitchView(m_MainView);
}

void ServerListView::SwitchToMainView() {
    // OnHide reads this flag to decide about the connection, so it is set before the view is
    // switched.
    m_KeepConnect = false;
    PlayCancelSound();
    if (m_MainView) ViewManager::SwitchView(m_MainView);
}

void ServerListView::SwitchToCreateServerView() {
    // Creating a room needs the master connection, so the link has to survive the hide of this
    // screen.
    m_KeepConnect = true;
    PlayClickSound();
    if (m_CreateServerView) ViewManager::SwitchView(m_CreateServerView);
}

void ServerListView::SwitchToServerLobbyView() {
    m_KeepConnect = true;
    PlayClickSound();
    if (m_ServerLobbyView) ViewManager::SwitchView(m_ServerLobbyView);
}

void ServerListView::ShowLoadingScreen(const std::string& text) {
    Widgets::SetText(m_LoadingScreenText, text);
    SetActive(m_LoadingScreen, true);
}

// Besides hiding the overlay it evaluates the empty-list hint again, which was held back while
// loading.
void ServerListView::HideLoadingScreen() {
    SetActive(m_LoadingScreen, false);
    UpdateEmptyHint();
}

void ServerListView::ConnectToNetwork() {
    const auto region = static_cast<Region>(PrefsData::PreferredRegion());
    // Automatic is passed on as an empty code; any other choice is translated to its region token.
    const std::string code = region == Region::Automatic ? std::string() : MultiplayerManager::GetRegionToken(region);
    // Has to be off before connecting, as OnShow also sends a player here who was in offline mode.
    Network::SetOfflineMode(false);
    // A false result is treated as a failure only if there is no connection. OnDisconnected is
    // then called directly, inside this call, which matters for the order of steps in its region
    // switch.
    if (!Network::Connect(code)) {
        // No server for the region (or a link already under way).
        if (!Network::IsConnected()) OnDisconnected(Network::LastDisconnectCause());
    }
}

void ServerListView::DisconnectFromNetwork() { Network::Disconnect(); }

void ServerListView::RefreshServerList() {
    // Stays up after this method returns. The next room-list update takes it down through
    // ApplyRoomList.
    ShowLoadingScreen(Texts().ServerListView.GettingServers);
    for (auto& [name, row] : m_ServerList) {
        if (!row) continue;
        // Detaching takes the row out of the list body at once, whatever the moment at which the
        // destruction itself takes effect.
        row->GetTransform().SetParent(nullptr, false);
        Engine::Destroy(row);
    }
    // The pointers in the map refer to destroyed rows from here on, so the map is emptied together
    // with the body.
    m_ServerList.clear();
    Online::RemoveAllChildren(m_ServerListBody);
    UpdateEmptyHint();
    // Still leaving a room: the lobby is joined when that is done.
    if (Network::InRoom()) return;
    // A lobby that is already joined is left first, so that the join below starts afresh for the
    // emptied list.
    if (Network::InLobby()) Network::LeaveLobby();
    Network::JoinLobby();
}

void ServerListView::ShowRegionControlPanel() {
    // Starts from the stored preference each time, which discards a choice that was made earlier
    // and then cancelled.
    Online::SetChoice(m_RegionControlRegionsDropdown, PrefsData::PreferredRegion());
    SetActive(m_RegionControlPanel, true);
}

void ServerListView::ApplyRegion() {
    // Stored before any reconnect, because ConnectToNetwork takes the region from the preferences
    // and not from the dropdown.
    PrefsData::SetPreferredRegion(Online::Choice(m_RegionControlRegionsDropdown));
    // Raised before the disconnect: OnDisconnected sees it and connects again instead of alerting
    // the player. Without a link no such event is due, so the other branch lowers the flag and
    // connects directly.
    m_SwitchingRegion = true;
    ShowLoadingScreen(Texts().ServerListView.SwitchingRegion);
    if (Network::IsConnected()) {
        DisconnectFromNetwork();
    } else {
        m_SwitchingRegion = false;
        ConnectToNetwork();
    }
}

void ServerListView::ConnectToServer(const std::string& serverName, const std::string& password) {
    ShowLoadingScreen(Online::Format(Texts().ServerListView.Joining, {Online::Escaped(serverName)}));
    // OnJoinRoomFailed later uses this name to find the room whose ping limit it has to report.
    // The raw name is kept and sent; the escaped one is for display only.
    MultiplayerManager::SetServerName(serverName);
    // A join that could not even be requested takes the same way as a refused one. InvalidRequest
    // has no case of its own there and ends in the general invalid-server message.
    if (!Network::JoinRoom(serverName, password)) OnJoinRoomFailed(Engine::RoomError::InvalidRequest, "");
}

// Takes one reading of ping, player count and region when called; the texts do not follow later
// changes by themselves. A ping of 42 reads as (42 ms).
void ServerListView::UpdateConnectedPlayers() {
    const int ping = Network::Ping();
    SetSprite(Find(m_PlayerPingText, "Icon"), Online::PingSprite(ping));
    Widgets::SetText(Find(m_PlayerPingText, "Text"), Online::Format("({0} ms)", {std::to_string(ping)}));
    const auto& l = Texts();
    Widgets::SetText(m_ConnectedPlayersText,
                     Online::Format("{0} | {1}", {Online::Format(l.ServerListView.PlayersOnline, {std::to_string(Network::PlayersOutsideRooms())}),
                                              Online::Format("{0}: {1}", {l.Multiplayer.Region, Network::Region()})}));
}

void ServerListView::OnConnectedToMaster() { HandleConnected(Network::PlayersOnline(), Network::Ping()); }

void ServerListView::HandleConnected(int playersOnline, int ping) {
    // The limit itself already counts as full: with MaxCCU players online the newcomer is turned
    // away. m_KeepConnect is cleared so that hiding the screen drops the link as well.
    if (playersOnline >= GameSettings::MaxCCU) {
        m_KeepConnect = false;
        PlayCancelSound();
        if (m_MainView) ViewManager::SwitchView(m_MainView);
        Alert(Texts().Multiplayer.Message.MaxCCUReached);
        return;
    }
    // The account name is used only when the player is authenticated and the name is not empty;
    // otherwise a fixed name stands in, so the nickname is never blank.
    const std::string name = SocialManager::Authenticated() && !Engine::GamesService::UserName().empty()
                                 ? Engine::GamesService::UserName()
                                 : std::string("Local Player");
    Network::SetNickName(name);
    MultiplayerManager::SetPlayerName(name);
    // A failure to publish the properties is logged and does not stop the connection; the list is
    // still loaded.
    try {
        Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("The player's properties were not published: ") + e.what());
    }
    // RefreshServerList puts the overlay up again right away, now with the text for fetching
    // servers.
    HideLoadingScreen();
    RefreshServerList();
    UpdateConnectedPlayers();
    const auto& s = Texts().ServerListView;
    // The higher threshold is tested first, or it would never be reached: 99 gives no warning, 100
    // to 149 the high one, and 150 or more the very high one.
    const std::string warning = ping >= 150 ? s.WarningVeryHighPing : ping >= 100 ? s.WarningHighPing : std::string();
    if (!warning.empty()) {
        PlayErrorSound();
        Alert(warning);
    }
}

void ServerListView::OnDisconnected(Engine::DisconnectCause cause) {
    if (m_SwitchingRegion) {
        // Lowered before connecting, because ConnectToNetwork calls this method again when it
        // fails at once. With the flag still up, the two would call each other without end;
        // lowered, the failure ends in the alert below.
        m_SwitchingRegion = false;
        ConnectToNetwork();
        return;
    }
    m_KeepConnect = false;
    // The dialog can outlive this view, so its callback holds a handle and does nothing when the
    // view is gone.
    Engine::Handle<ServerListView> self(this);
    Dialog::Alert({Online::Format("{0} ({1})", {Texts().Multiplayer.Message.Disconnected, std::string(Engine::EnumName(cause))}), "", [self] {
                       if (auto* v = self.Get()) v->SwitchToMainView();
                   }});
    PlayErrorSound();
}

void ServerListView::OnJoinedLobby() {
    // A ready state still standing from before is lowered and the properties are published again
    // after that. If it was not set, nothing is sent.
    if (MultiplayerManager::ReadyToPlay()) {
        MultiplayerManager::SetReadyToPlay(false);
        try {
            Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("The player's properties were not published: ") + e.what());
        }
    }
}

void ServerListView::ApplyRoomList(const std::vector<Engine::RoomInfo>& rooms) {
    // An update is applied on top of the current rows: rooms it does not mention keep theirs. A
    // known room is removed or refreshed, an unknown one gets a row, and a removal for an unknown
    // name does nothing.
    for (const Engine::RoomInfo& info : rooms) {
        auto it = m_ServerList.find(info.Name);
        if (it != m_ServerList.end()) {
            // Tested before the properties are read, so a removal works even if the entry no
            // longer carries them.
            if (info.Removed) {
                if (Engine::GameObject* row = it->second) {
                    row->GetTransform().SetParent(nullptr, false);
                    Engine::Destroy(row);
                }
                m_ServerList.erase(it);
            } else if (auto room = ReadRoom(info)) {
                UpdateServerItem(it->second, info.Name, *room);
            }
        } else if (!info.Removed) {
            // A new room with unreadable properties gets no row for now, but a later complete
            // update can still add it. A listed room keeps its old values in that case.
            if (auto room = ReadRoom(info)) m_ServerList[info.Name] = CreateServerItem(info.Name, *room);
        }
    }
    // Runs for an empty update too, which is how a lobby without rooms gets from the loading
    // screen to the empty-list hint.
    HideLoadingScreen();
}

Engine::GameObject* ServerListView::CreateServerItem(const std::string& name, const RoomEntry& room) {
    // Built once on the first row and reused. That works in any language because the template
    // holds no texts.
    static const Json row = RowSpec();
    Engine::GameObject* item = Menus::Kit::Build(row, m_ServerListBody ? &m_ServerListBody->GetTransform() : nullptr);
    UpdateServerItem(item, name, room);
    return item;
}

// Serves new and existing rows alike, so it has to set everything that can differ between rooms,
// including hiding the lock when a room is open.
void ServerListView::UpdateServerItem(Engine::GameObject* row, const std::string& name, const RoomEntry& room) {
    if (!row) return;
    if (auto* button = row->GetComponent<Engine::UI::Button>()) {
        // Without this, each update would add one more listener, and a single click would then
        // start several joins.
        button->OnClick.RemoveAllListeners();
        Engine::Handle<ServerListView> self(this);
        // Name and entry are captured by value, so a click works with the values of the latest
        // update and does not depend on the caller's objects still existing.
        button->OnClick.AddListener(*this, [self, name, room] {
            if (auto* v = self.Get()) v->JoinFromRow(name, room);
        });
    }
    SetActive(Find(row, "Private/Image"), room.isPrivate);
    const auto& l = Texts();
    const std::string shown = Online::Escaped(name);
    // The limit goes on a second line in its own color. A limit of 120 shows the ping label
    // followed by <= 120 under the server name.
    Widgets::SetText(Find(row, "ServerName"),
                     room.hasPingLimit ? Online::Format("{0} <color=#FF3500>\n({1} <= {2})</color>",
                                                    {shown, l.Multiplayer.Ping, std::to_string(room.pingLimit)})
                                       : shown);
    Widgets::SetText(Find(row, "GameMode"), Online::ModeName(room.gameMode));
    Widgets::SetText(Find(row, "Difficulty"), Online::Format("<color={0}>{1}</color>", {Online::ListDifficultyColor(room.difficulty),
                                                                                    Online::DifficultyName(room.difficulty)}));
    Widgets::SetText(Find(row, "Players"), Online::Format("{0} / {1}", {std::to_string(room.players), std::to_string(room.maxPlayers)}));
    SetSprite(Find(row, "Ping/Image"), Online::PingSprite(room.ping));
}

void ServerListView::JoinFromRow(const std::string& name, const RoomEntry& room) {
    const auto& l = Texts();
    // The ban is checked first, so a banned player is told so before any password is asked for.
    if (MultiplayerManager::IsBannedFromServer(room.bannedUsers)) {
        PlayErrorSound();
        Alert(l.Multiplayer.Message.Banned);
        return;
    }
    Engine::Handle<ServerListView> self(this);
    // A private room continues in the prompt's callback, and this method returns at once. The ping
    // comparison below is therefore made for open rooms only.
    if (room.isPrivate) {
        PlayClickSound();
        // The server holds the password: the typed one goes with the join
        // and a wrong one comes back as a refusal.
        Dialog::Prompt({l.Multiplayer.Password, l.ServerListView.Join, l.common.Cancel, "", "", [self, name](std::optional<std::string> text) {
                            auto* v = self.Get();
                            if (!v) return;
                            // A dismissed prompt and an empty entry both count as cancelling; no
                            // join is sent.
                            if (!text || text->empty()) {
                                v->PlayCancelSound();
                                return;
                            }
                            v->PlayClickSound();
                            v->ConnectToServer(name, *text);
                        }});
        return;
    }
    // The limit itself is still allowed: with a limit of 100 a ping of 100 gets in and 101 is
    // refused here, without a request to the server.
    if (room.hasPingLimit && Network::Ping() > room.pingLimit) {
        PlayErrorSound();
        Alert(Online::Format(l.Multiplayer.Message.AutoKickedPing, {std::to_string(room.pingLimit)}));
        return;
    }
    PlayClickSound();
    ConnectToServer(name);
}

void ServerListView::OnJoinedRoom() {
    // The room lives on this connection, so it must stay up when the lobby screen replaces this
    // one.
    m_KeepConnect = true;
    PlayClickSound();
    if (m_ServerLobbyView) ViewManager::SwitchView(m_ServerLobbyView);
}

// The text sent along with the error is ignored; the message shown is chosen from the error code
// alone, in the player's language.
void ServerListView::OnJoinRoomFailed(Engine::RoomError error, const std::string&) {
    const auto& l = Texts();
    std::string message;
    switch (error) {
        case Engine::RoomError::WrongPassword: message = l.ServerListView.InvalidPassword; break;
        case Engine::RoomError::Banned: message = l.Multiplayer.Message.Banned; break;
        case Engine::RoomError::PingTooHigh: {
            // The limit as the room list shows it.
            int limit = 0;
            // The error carries no limit, so it is looked up in the room list under the name that
            // ConnectToServer stored. It stays 0 if the room is not listed or cannot be read.
            for (const Engine::RoomInfo& info : Network::RoomList())
                if (info.Name == MultiplayerManager::ServerName())
                    if (auto room = ReadRoom(info)) limit = room->pingLimit;
            message = Online::Format(l.Multiplayer.Message.AutoKickedPing, {std::to_string(limit)});
            break;
        }
        default: message = l.Multiplayer.Message.InvalidServer; break;
    }
    PlayErrorSound();
    Engine::Handle<ServerListView> self(this);
    // The loading screen from ConnectToServer stays up behind the alert and is taken down when the
    // player closes it, which makes the list usable again.
    Dialog::Alert({message, "", [self] {
                       if (auto* v = self.Get()) {
                           v->PlayCancelSound();
                           v->HideLoadingScreen();
                       }
                   }});
}

void ServerListView::Alert(const std::string& message) { Online::Alert(*this, message); }

} // namespace Tarvex::View
