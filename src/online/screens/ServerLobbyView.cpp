/*
 * Drives the multiplayer lobby screen from entering a room to leaving it. OnInitialized builds the
 * widgets once and wires the buttons, OnShow either prepares a fresh room visit or resumes a
 * running one, and OnHide leaves the room or keeps it. That choice hangs on m_KeepConnect: it
 * turns true at the end of SetUpForRoom and has to be false before the view is switched if the
 * room is to be left. Between those points network callbacks redraw the header, the slots and the
 * chat, while the local player's own state goes out through PublishLocalPlayer.
 */
#include "online/screens/ServerLobbyView.h"

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "app/view/Dialog.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "loadout/EquipmentView.h"
#include "loadout/ShopView.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/OptionsView.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

// F uses one token both as the registered name and as the member, so renaming a member renames its
// registered field too. Anything that refers to the field by its old name must then change along
// with it.
ENGINE_REGISTER(ServerLobbyView, ViewBase) {
#define F(x) c.Field(#x, &ServerLobbyView::x)
    F(m_ChatMessageScrollRect); F(m_ChatMessageContainer); F(m_ChatMessageInputField); F(m_ChatMessageSendButton);
    F(m_ServerListView); F(m_EquipmentView); F(m_ExitButton); F(m_TitleText); F(m_ServerNameText);
    F(m_ServerOptionsButton); F(m_GameModeImage); F(m_GameModeText); F(m_DifficultyText); F(m_MaxPlayersText);
    F(m_PrivateText); F(m_PlayButton); F(m_EquipmentButton); F(m_PlayerSlotContainer); F(m_WaitBeforeScrollBottom);
#undef F
}

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }
} // namespace

// Runs once per object: m_ViewObject doubles as the built mark. Texts are created empty here and
// get their words from OnLanguageChanged and UpdateServerInfo, so a new label needs a line in one
// of those as well.
void ServerLobbyView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#0D1218F4", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    const float top = Menus::MenuScreen::TopBarHeight;

    // Room header.
    Engine::GameObject* header = add(Panel("Header", TopLeft(32, top + 8, 800, 132), Color::Panel, 14));
    auto h = [header](const Json& spec) { return Menus::Kit::Build(spec, &header->GetTransform()); };
    h(Panel("PictureFrame", Box{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {150, 94}}, "#151A20", 10));
    // The picture sits inside the frame with an even margin of 4: the frame spans x 10 to 160 and
    // the picture 14 to 156, and in height 94 - 86 leaves 4 above and 4 below. Change both boxes
    // together.
    m_GameModeImage = h(Picture("GameModeImage", Box{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {142, 86}}, ""));
    m_TitleText = h(Label("Title", TopLeft(176, 8, 300, 24), "", 16, Color::Dim, "MiddleLeft", true));
    m_ServerNameText = h(Label("ServerName", TopLeft(176, 30, 440, 36), "", 28, Color::Text, "MiddleLeft", true));
    m_GameModeText = h(Label("GameMode", TopLeft(176, 68, 440, 28), "", 18, Color::Text, "MiddleLeft"));
    m_DifficultyText = h(Label("Difficulty", TopLeft(176, 98, 440, 28), "", 18, Color::Text, "MiddleLeft"));
    m_MaxPlayersText = h(Label("MaxPlayers", TopLeft(630, 8, 160, 26), "", 16, Color::Dim, "MiddleRight"));
    m_PrivateText = h(Label("Private", TopLeft(630, 34, 160, 26), "", 16, Color::Dim, "MiddleRight"));
    m_ServerOptionsButton = h(Button("ServerOptions", Box{{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {170, 48}}, "#2F6FA8", "", 16));

    m_PlayerSlotContainer = add(Node("Slots", TopLeft(32, top + 150, 800, 392)));
    BuildSlots(m_PlayerSlotContainer);
    // The chat's height matches the left column: header 132, gap 10 and slots 392 add up to 534.
    // Both columns start 8 below the top bar, so they also end level; a taller header or slot area
    // needs the same change here.
    BuildChat(add(Panel("Chat", Box{{1, 1}, {1, 1}, {1, 1}, {-32, -top - 8}, {416, 534}}, Color::Panel, 14)));

    m_ExitButton = add(Button("Exit", At(0, 0, 32, 28, 180, 64), Color::Neutral, "", 22));
    // The x offset is the exit button's left edge, its width and a gap of 14, which gives 226.
    // Widening the exit button means updating the 180 here too.
    m_EquipmentButton = add(Button("Equipment", At(0, 0, 32 + 180 + 14, 28, 220, 64), "#2F6FA8", "", 22));
    m_PlayButton = add(Button("Play", At(1, 0, -32, 28, 280, 64), Color::Accent, "", 26));
    BuildControlPanel();
}

// Build has to come first, because the click handlers below attach to the buttons it creates.
void ServerLobbyView::OnInitialized() {
    Build();
    if (auto* manager = ViewManager::Instance())
        for (ViewBase* v : manager->Views()) {
            // A view that is already set is kept, and otherwise the first one with this class name
            // wins. The match is by string, so renaming either view class would leave the pointer
            // null without a compile error; the methods that use these pointers check for null.
            if (!m_ServerListView && v->ClassName() == "ServerListView") m_ServerListView = v;
            if (!m_EquipmentView && v->ClassName() == "EquipmentView") m_EquipmentView = v;
        }
    Widgets::OnClick(m_PlayButton, *this, [this] { PlayGame(); });
    Widgets::OnClick(m_EquipmentButton, *this, [this] { SwitchToEquipmentView(); });
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToServerListView(); });
    Widgets::OnClick(m_ChatMessageSendButton, *this, [this] { SendChatMessage(); });
    Widgets::OnClick(m_ServerOptionsButton, *this, [this] {
        PlayClickSound();
        ShowServerControlPanel();
    });
    InitializeServerControlPanel();
}

void ServerLobbyView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& s = l.ServerLobbyView;
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), s.Leave);
    Widgets::SetText(m_TitleText, s.MultiplayerLobby);
    UpdatePlayButton();
    Widgets::SetText(Widgets::ButtonLabel(m_EquipmentButton), l.mainView.equipments);
    Widgets::SetPlaceholder(m_ChatMessageInputField, l.Multiplayer.Chat.ChatMessage);
    Widgets::SetText(Widgets::ButtonLabel(m_ChatMessageSendButton), l.Multiplayer.Chat.Send);
    Widgets::SetText(Widgets::ButtonLabel(m_ServerOptionsButton), s.ServerSettings);
    for (int i = 0; i < 4; ++i) Widgets::SetText(Find(Slot(i), "EmptyContainer/PlayerName"), s.Empty);
    // The header texts come from the room's properties, so they are redrawn in the new language
    // only while an online room exists. Otherwise SetUpForRoom fills them on the next entry.
    if (!Network::OfflineMode() && Network::InRoom()) UpdateServerInfo();
    UpdateServerSettingsText();
}

void ServerLobbyView::OnShow() {
    // The room was kept while another screen was open, so slots, chat and callbacks are still in
    // place. Running SetUpForRoom again would wipe the chat and announce the player a second time.
    if (m_KeepConnect) {
        // Back from the loadout, the shop or the options: a changed loadout
        // is published once (the flag, or a table that differs from the one
        // the room holds).
        bool changed = m_BroadcastEquipmentUpdate;
        // If building the table throws, changed keeps the value it had, so a raised flag still
        // leads to a publish attempt.
        try {
            const Engine::PropertyTable now = MultiplayerManager::CreatePlayerData();
            for (const auto& [key, value] : now) {
                // Ping varies without any loadout change, so it must not count as a difference.
                if (key == PK::Ping) continue;
                auto it = Network::LocalPlayerProperties().find(key);
                if (it == Network::LocalPlayerProperties().end() || !(it->second == value)) changed = true;
            }
        } catch (const std::exception&) {
        }
        if (changed) PublishLocalPlayer();
        m_BroadcastEquipmentUpdate = false;
        for (const Engine::NetPlayer* p : Network::PlayerList()) UpdateCharacterWeapons(*p);
        return;
    }
    // Reached on a first entry, when m_KeepConnect is false. Without a live online room there is
    // nothing to show, so the player is told and sent back to the server list.
    if (!Network::IsConnected() || !Network::InRoom() || Network::OfflineMode()) {
        Alert(Texts().Multiplayer.Message.InvalidServer, true);
        PlayErrorSound();
        m_KeepConnect = false;
        PlayCancelSound();
        if (m_ServerListView) ViewManager::SwitchView(m_ServerListView);
        return;
    }
    SetUpForRoom();
}

// Prepares a new visit, and the order matters: the chat is emptied before the first lines are
// added, the slots are reset before players are put in them, and m_KeepConnect is set near the
// end, once the room is ready to be resumed.
void ServerLobbyView::SetUpForRoom() {
    HideServerControlPanel();
    UpdatePlayButton();
    UpdatePlayerCount();
    ShopView::SetReturningView(this);
    OptionsView::SetReturningView(this);
    Register();
    Online::RemoveAllChildren(m_ChatMessageContainer);
    UpdateServerInfo();
    InitializePlayerSlots();
    // The list covers players who were in the room before this one, for whom no entered callback
    // will come.
    for (const Engine::NetPlayer* p : Network::PlayerList()) UpdatePlayer(*p);
    EnableChat();
    // The name the room knows this player by: the room keeps names unique,
    // so a second "Player" is "Player (2)" there and in every line about it.
    const Engine::NetPlayer* self = Network::LocalPlayer();
    const std::string name = self && !self->NickName.empty() ? self->NickName : MultiplayerManager::PlayerName();
    AddChatLine(MessageType::System, "", Online::Format(Texts().Multiplayer.Message.PlayerEntered, {Online::Escaped(name)}));
    Online::SetField(m_ChatMessageInputField, "");
    DisplayMOTD();
    if (Network::IsHost()) {
        // The host has no ready step of its own, so it is marked ready before its properties are
        // published. Swapping the two calls would send the table built from the earlier state.
        MultiplayerManager::SetReadyToPlay(true);
        PublishLocalPlayer();
        SetActive(m_ServerOptionsButton, true);
    } else {
        SetActive(m_ServerOptionsButton, false);
        // The room must not keep a readiness from before (a battle's end
        // leaves the guest unready): the host starts only on a fresh one.
        PublishLocalPlayer();
        // A guest is warned about the host's connection. The higher limit is tested first: 160
        // gives the very high warning, 120 the high one and 99 none. A host that has not published
        // a ping counts as 0 and gives no warning.
        if (const auto* host = Network::Player(Network::HostActor())) {
            const int ping = host->Property<std::int32_t>(PK::Ping).value_or(0);
            const auto& s = Texts().ServerLobbyView;
            if (ping >= 150)
                Toast::Show(s.WarningHostVeryHighPing, 10);
            else if (ping >= 100)
                Toast::Show(s.WarningHostHighPing, 10);
        }
    }
    MultiplayerManager::SetGameOver(false);
    MultiplayerManager::ResetMultiplayerInGameFeatures();
    if (Network::IsHost()) Network::SetRoomFlags(true, true);
    GlobalData::GameMode = GameMode::Bodycount;
    // From here on, hiding the view keeps the room, the callbacks and the chat. Each path that
    // really leaves must clear this first.
    m_KeepConnect = true;
    UpdatePlayButton();
}

// Sends the whole table made by CreatePlayerData, so change the local state before calling this. A
// failure is logged and swallowed: the lobby keeps running and the others go on seeing the last
// published values.
void ServerLobbyView::PublishLocalPlayer() {
    try {
        Network::SetLocalPlayerProperties(MultiplayerManager::CreatePlayerData());
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("The player's properties were not published: ") + e.what());
    }
}

void ServerLobbyView::Register() {
    auto& cb = Network::Callbacks();
    // Dropping earlier subscriptions first keeps a repeated call from handling each event twice,
    // which would double the chat lines.
    m_Callbacks.Clear();
    m_Callbacks.Add(cb.PlayerEntered, *this, [this](const Engine::NetPlayer& p) { OnPlayerEntered(p); });
    m_Callbacks.Add(cb.PlayerLeft, *this, [this](const Engine::NetPlayer& p, Engine::LeaveCause) { OnPlayerLeft(p); });
    m_Callbacks.Add(cb.RoomPropertiesChanged, *this, [this](const Engine::PropertyTable&) { UpdateServerInfo(); });
    m_Callbacks.Add(cb.PlayerPropertiesChanged, *this, [this](const Engine::NetPlayer& p, const Engine::PropertyTable&) {
        // The player is looked up again by actor number, so the slot is drawn from the room's
        // present entry, and nothing is drawn for someone who has already gone.
        if (const auto* current = Network::Player(p.ActorNumber)) UpdatePlayer(*current);
    });
    m_Callbacks.Add(cb.HostChanged, *this, [this](const Engine::NetPlayer& p) {
        UpdateServerInfo();
        if (const auto* current = Network::Player(p.ActorNumber)) UpdatePlayer(*current);
        // The other slot loses its host mark.
        for (const Engine::NetPlayer* other : Network::PlayerList())
            if (other->ActorNumber != p.ActorNumber) UpdatePlayer(*other);
    });
    m_Callbacks.Add(cb.LeftRoom, *this, [this](Engine::LeaveCause) { OnLeftRoom(); });
    m_Callbacks.Add(cb.Disconnected, *this, [this](Engine::DisconnectCause c) { OnDisconnected(c); });
}

// Can run more than once for one visit, for example on hide and again on destroy, so whatever is
// added here must stand being repeated.
void ServerLobbyView::TearDown() {
    m_Callbacks.Clear();
    DisableChat();
}

void ServerLobbyView::OnHide() {
    // A kept room means a trip to another screen: the callbacks stay subscribed, so joins,
    // departures and chat are still handled while the lobby is hidden.
    if (m_KeepConnect) return;
    if (Network::InRoom()) Network::LeaveRoom();
    TearDown();
}

void ServerLobbyView::OnDestroy() { TearDown(); }

// Each press closes one thing, tried in order: chat input, control panel, colour picker. The
// question about leaving comes up when none of them is open.
void ServerLobbyView::OnEscaped() {
    // Escape while typing only clears the chat input.
    if (ChatHasFocus()) {
        ClearChatInput();
        return;
    }
    if (ServerControlPanelShown()) {
        HideServerControlPanel();
        PlayCancelSound();
        return;
    }
    if (ColorPickerShown()) {
        SetActive(m_ColorPicker, false);
        PlayCancelSound();
        return;
    }
    PlayErrorSound();
    const auto& s = Texts().ServerLobbyView;
    ConfirmForView<ServerLobbyView>(*this, s.AskLeaveServer, s.Leave, Texts().common.Cancel,
                                    [](ServerLobbyView& v) { v.SwitchToServerListView(); });
}

void ServerLobbyView::SwitchToServerListView() {
    // Must precede the switch, since OnHide reads the flag to decide whether to leave the room.
    // Without a list view to switch to, OnHide is called directly so that the room is still left.
    m_KeepConnect = false;
    PlayCancelSound();
    if (m_ServerListView) ViewManager::SwitchView(m_ServerListView);
    else OnHide();
}

// A guest who goes to change equipment stops being ready, and publishing that lets the host see it
// before the screen changes. m_KeepConnect is left true, so the room survives the switch and
// OnShow resumes it.
void ServerLobbyView::SwitchToEquipmentView() {
    if (!Network::IsHost()) {
        MultiplayerManager::SetReadyToPlay(false);
        PublishLocalPlayer();
        UpdatePlayButton();
        SetActive(Find(m_LocalPlayerContainer, "Ready"), false);
    }
    PlayClickSound();
    EquipmentView::SetReturningView(this);
    if (m_EquipmentView) ViewManager::SwitchView(m_EquipmentView);
}

void ServerLobbyView::UpdatePlayButton() {
    const auto& s = Texts().ServerLobbyView;
    // For a guest the label names what a click will do, not the present state: a ready guest reads
    // Unready.
    const std::string label = Network::IsHost() ? s.Play : MultiplayerManager::ReadyToPlay() ? s.Unready : s.Ready;
    Widgets::SetText(Widgets::ButtonLabel(m_PlayButton), label);
}

void ServerLobbyView::UpdateServerInfo() {
    const Engine::NetRoom* room = Network::CurrentRoom();
    if (!room) return;
    const auto& l = Texts();
    // The name is free text and these labels understand tags, as the difficulty line below shows,
    // so it is escaped before display. Do the same for other text that players supply.
    Widgets::SetText(m_ServerNameText, Online::Escaped(room->Name));
    const auto& p = room->Properties;
    // A missing property becomes -1 rather than 0, because 0 could pass for a real mode or
    // difficulty.
    const std::int32_t mode = Engine::PropertyAs<std::int32_t>(p, RK::GameMode).value_or(-1);
    const std::int32_t difficulty = Engine::PropertyAs<std::int32_t>(p, RK::Difficulty).value_or(-1);
    if (Online::IsOnlineMode(static_cast<GameMode>(mode))) {
        SetSprite(m_GameModeImage, Menus::MenuArt::ModePicture(static_cast<GameMode>(mode)));
        // White undoes the transparent colour set in the other branch; without it, a valid mode
        // that follows an invalid one would stay invisible.
        SetColor(m_GameModeImage, "#FFFFFF");
    } else {
        Engine::Log::Warning(Engine::Str("Invalid Game Mode: ", Engine::EnumName(static_cast<GameMode>(mode))));
        SetSprite(m_GameModeImage, "");
        SetColor(m_GameModeImage, "#00000000");
    }
    Widgets::SetText(m_GameModeText, Online::Format("{0}: {1}", {l.Multiplayer.GameMode, Online::ModeName(mode)}));
    Widgets::SetText(m_DifficultyText, Online::Format("{0}: <color={1}>{2}</color>", {l.Multiplayer.Diffilculty,
                                                                                   Online::LobbyDifficultyColor(difficulty),
                                                                                   Online::DifficultyName(difficulty)}));
    // The room's property wins over the MaxPlayers member, which serves when the property is
    // absent.
    const int maxPlayers = Engine::PropertyAs<std::uint8_t>(p, RK::MaxPlayers).value_or(room->MaxPlayers);
    Widgets::SetText(m_MaxPlayersText, Online::Format("{0}: {1}", {l.Multiplayer.MaxPlayers, std::to_string(maxPlayers)}));
    const bool isPrivate = Engine::PropertyAs<bool>(p, RK::IsPrivate).value_or(false);
    Widgets::SetText(m_PrivateText, Online::Format("{0}: {1}", {l.Multiplayer.Private, isPrivate ? l.common.Yes : l.common.No}));
}

void ServerLobbyView::UpdatePlayerCount() {
    // The server keeps the room's "Players" itself and drops this write,
    // so the lobby only reads the count from the room.
}

void ServerLobbyView::DisplayMOTD() {
    const Engine::NetRoom* room = Network::CurrentRoom();
    std::string motd = room ? Engine::PropertyAs<std::string>(room->Properties, RK::MOTD).value_or("") : std::string();
    // No room, a missing property and an empty message all end in the translated default. Text
    // from the room is escaped; the default is the game's own and is used as it is.
    motd = motd.empty() ? Texts().ServerLobbyView.DefaultMOTD : Online::Escaped(motd);
    AddChatLine(MessageType::System, "", Online::Format("{0}: {1}", {Texts().Multiplayer.MOTD, motd}));
}

void ServerLobbyView::OnPlayerEntered(const Engine::NetPlayer& player) {
    UpdatePlayerCount();
    if (const auto* current = Network::Player(player.ActorNumber)) UpdatePlayer(*current);
    AddChatLine(MessageType::System, "", Online::Format(Texts().Multiplayer.Message.PlayerEntered, {Online::Escaped(player.NickName)}));
    // The user list is rebuilt only while page 1 is the selected one, here and in OnPlayerLeft.
    if (Network::IsHost() && m_CurrentControlPanelIndex == 1) UpdateServerControlUserList();
    const int ping = player.Property<std::int32_t>(PK::Ping).value_or(0);
    const auto& s = Texts().ServerLobbyView;
    // Uses the newcomer's ping as delivered with the event: 150 already counts as very high, 149
    // as high, and a player without a published ping as 0.
    if (ping >= 150)
        Toast::Show(s.WarningPuppetVeryHighPing, 10);
    else if (ping >= 100)
        Toast::Show(s.WarningPuppetHighPing, 10);
}

// Works from the player passed in, with no lookup by actor number, since someone who has left may
// no longer be in the room's list.
void ServerLobbyView::OnPlayerLeft(const Engine::NetPlayer& player) {
    UpdatePlayerCount();
    RemovePlayerSlot(player.ActorNumber);
    AddChatLine(MessageType::System, "", Online::Format(Texts().Multiplayer.Message.PlayerLeft, {Online::Escaped(player.NickName)}));
    if (Network::IsHost() && m_CurrentControlPanelIndex == 1) UpdateServerControlUserList();
}

// The room ended without a click on the exit button. The flag is cleared before switching so that
// OnHide tears the lobby down; with no list view, TearDown is called here instead.
void ServerLobbyView::OnLeftRoom() {
    Alert(Texts().Multiplayer.Message.ServerLostConnection, true);
    PlayErrorSound();
    m_KeepConnect = false;
    PlayCancelSound();
    if (m_ServerListView) ViewManager::SwitchView(m_ServerListView);
    else TearDown();
}

void ServerLobbyView::OnDisconnected(Engine::DisconnectCause cause) {
    // The dialog can outlive this view, so the closure holds a handle and checks it instead of
    // capturing this. Unlike OnLeftRoom, the lobby stays on screen until the dialog calls back,
    // and SwitchToServerListView then does the leaving.
    Engine::Handle<ServerLobbyView> self(this);
    Dialog::Alert({Online::Format("{0} ({1})", {Texts().Multiplayer.Message.Disconnected, std::string(Engine::EnumName(cause))}), "", [self] {
                       if (auto* v = self.Get()) v->SwitchToServerListView();
                   }});
}

// The flag affects nothing but the sound played on closing: click when true, cancel when false.
void ServerLobbyView::Alert(const std::string& message, bool clickOnClose) {
    Online::Alert(*this, message, clickOnClose ? Online::CloseSound::Click : Online::CloseSound::Cancel);
}

} // namespace Tarvex::View
