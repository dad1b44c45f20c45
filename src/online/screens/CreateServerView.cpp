/*
 * Runs the screen on which a host fills in the settings of a new room and asks the network to
 * create it. OnInitialized builds the widgets, OnLanguageChanged fills in their texts and choices,
 * and OnShow resets the form and subscribes to the network callbacks that OnHide drops.
 * ValidateAndSubmit turns the form into room options and sends the request; the outcome arrives
 * later through those callbacks, and a joined room opens the lobby. Dropdowns yield only an index,
 * so the order of their choices must match the functions that turn an index into a value.
 */
#include "online/screens/CreateServerView.h"

#include <stdexcept>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/ui/Dropdown.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Engine::Network;
using UI::Widgets;
namespace K = RoomPropertyKeys;

ENGINE_REGISTER(CreateServerView, ViewBase) {
// Registers a member under its own name as text, so renaming a member also changes the name it is
// registered by.
#define F(x) c.Field(#x, &CreateServerView::x)
    F(m_ServerListView); F(m_ServerLobbyView); F(m_TitleText); F(m_ExitButton); F(m_GeneralServerSettingsButton);
    F(m_AdvancedServerSettingsButton); F(m_GeneralServerSettingsForm); F(m_ServerNameLabel); F(m_ServerNameInputField);
    F(m_PrivateServerLabel); F(m_PrivateServerToggle); F(m_PrivateServerPasswordInputField); F(m_MaxPlayersLabel);
    F(m_MaxPlayersDropdown); F(m_GameModeLabel); F(m_GameModeDropdown); F(m_DifficultyLabel); F(m_DifficultyDropdown);
    F(m_AdvancedServerSettingsForm); F(m_MOTDLabel); F(m_MOTDInputField); F(m_PingLimitLabel); F(m_PingLimitToggle);
    F(m_PingLimitDropdown); F(m_ErrorText); F(m_CreateServerButton); F(m_CreatingServerLoadingScreen);
#undef F
}

namespace {

const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

constexpr float RowLeft = 60, LabelWidth = 250, FieldLeft = 330, FieldWidth = 480, RowHeight = 56;

// Rows are 76 apart: 56 of height and a gap of 20. Row 2 therefore starts at 30 + 152 = 182.
Box LabelBox(int row) { return TopLeft(RowLeft, 30 + row * 76.0f, LabelWidth, RowHeight); }
// The offset dx lets several widgets share one row, each with its own width.
Box FieldBox(int row, float width = FieldWidth, float dx = 0) {
    return TopLeft(FieldLeft + dx, 30 + row * 76.0f, width, RowHeight);
}

// Entry i has to describe the limit i * 50 + 50, which RoomOptionsOfForm computes from the chosen
// index.
constexpr const char* PingLimitTexts[] = {"<= 50 (Very Low Ping)", "<= 100 (Low Ping)", "<= 150 (High Ping)",
                                          "<= 200 (Very High Ping)"};

} // namespace

// The list offers the single choice "2", so only index 0 is valid. A new choice needs a case here,
// an entry in OnLanguageChanged and a change to the fixed MaxPlayers in RoomOptionsOfForm.
std::uint8_t CreateServerView::GetMaxPlayers(int index) {
    if (index == 0) return 2;
    throw std::out_of_range("Invalid Max Player Index: " + std::to_string(index));
}

// The range is checked while the index is still signed, because a negative one would turn into a
// huge number in the cast. Index 3 gives Termination.
GameMode CreateServerView::GetGameMode(int index) {
    if (index < 0 || index >= static_cast<int>(Online::OnlineModes.size()))
        throw std::out_of_range("Invalid Game Mode Index: " + std::to_string(index));
    return Online::OnlineModes[static_cast<std::size_t>(index)];
}

// The index is the enum's own number, so this holds only while the difficulties on offer are
// numbered 0 to 4 without gaps; OnLanguageChanged names them by the same cast.
Difficulty CreateServerView::GetDifficulty(int index) {
    if (index < 0 || index > 4) throw std::out_of_range("Invalid Difficulty Index: " + std::to_string(index));
    return static_cast<Difficulty>(index);
}

void CreateServerView::Build() {
    // A second call must not build a second set of widgets and overwrite the members that point to
    // the first.
    if (m_ViewObject) return;
    // The root has to exist before the add helper is used, which hangs its widgets under it.
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#0D1218F4", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    const float top = Menus::MenuScreen::TopBarHeight;
    m_TitleText = add(Label("Title", TopLeft(64, top + 14, 700, 52), "", 36, Color::Text, "MiddleLeft", true));
    // This button and the next occupy the same box. That works because the two page functions show
    // one and hide the other.
    m_GeneralServerSettingsButton = add(Button("GeneralPage", Box{{1, 1}, {1, 1}, {1, 1}, {-64, -top - 12}, {280, 56}}, "#2F6FA8", "", 21));
    m_AdvancedServerSettingsButton = add(Button("AdvancedPage", Box{{1, 1}, {1, 1}, {1, 1}, {-64, -top - 12}, {280, 56}}, "#2F6FA8", "", 21));
    Engine::GameObject* card = add(Panel("Card", Box{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top - 84}, {900, 430}}, Color::Panel, 18));
    // Each page fills the whole card, so the pages lie on top of each other and only one may be
    // active at a time.
    auto page = [card](const char* name) {
        return Menus::Kit::Build(Node(name, Fill()), &card->GetTransform());
    };

    // General page.
    m_GeneralServerSettingsForm = page("General");
    Engine::GameObject* g = m_GeneralServerSettingsForm;
    auto addG = [g](const Json& spec) { return Menus::Kit::Build(spec, &g->GetTransform()); };
    m_ServerNameLabel = addG(Label("NameLabel", LabelBox(0), "", 22, Color::Dim, "MiddleLeft", true));
    m_ServerNameInputField = Online::BuildWidget(Online::TextField("Name", FieldBox(0), 24, 24), g);
    m_PrivateServerLabel = addG(Label("PrivateLabel", LabelBox(1), "", 22, Color::Dim, "MiddleLeft", true));
    m_PrivateServerToggle = Online::BuildWidget(Online::Switch("Private", FieldBox(1, RowHeight)), g);
    addG(Picture("Lock", FieldBox(1, 36, RowHeight + 14), Menus::MenuArt::LockIcon, "#E7B93E"));
    // Row 1 is shared: the switch covers 0 to 56, the lock 70 to 106, and this field starts at 126
    // with a width of 480 - 56 - 70 = 354, ending at 480 like the full-width fields.
    m_PrivateServerPasswordInputField =
        Online::BuildWidget(Online::TextField("Password", FieldBox(1, FieldWidth - RowHeight - 70, RowHeight + 70), 22, 24, true), g);
    m_MaxPlayersLabel = addG(Label("MaxPlayersLabel", LabelBox(2), "", 22, Color::Dim, "MiddleLeft", true));
    m_MaxPlayersDropdown = Online::BuildWidget(Online::ChoiceList("MaxPlayers", FieldBox(2, 160), 22), g);
    m_GameModeLabel = addG(Label("GameModeLabel", LabelBox(3), "", 22, Color::Dim, "MiddleLeft", true));
    m_GameModeDropdown = Online::BuildWidget(Online::ChoiceList("GameMode", FieldBox(3), 22), g);
    m_DifficultyLabel = addG(Label("DifficultyLabel", LabelBox(4), "", 22, Color::Dim, "MiddleLeft", true));
    m_DifficultyDropdown = Online::BuildWidget(Online::ChoiceList("Difficulty", FieldBox(4), 22), g);

    // Advanced page.
    m_AdvancedServerSettingsForm = page("Advanced");
    Engine::GameObject* a = m_AdvancedServerSettingsForm;
    auto addA = [a](const Json& spec) { return Menus::Kit::Build(spec, &a->GetTransform()); };
    m_MOTDLabel = addA(Label("MOTDLabel", LabelBox(0), "", 22, Color::Dim, "MiddleLeft", true));
    m_MOTDInputField = Online::BuildWidget(Online::TextField("MOTD", FieldBox(0, FieldWidth + 40), 22, 120), a);
    m_PingLimitLabel = addA(Label("PingLimitLabel", LabelBox(1), "", 22, Color::Dim, "MiddleLeft", true));
    m_PingLimitToggle = Online::BuildWidget(Online::Switch("PingLimitSwitch", FieldBox(1, RowHeight)), a);
    // The list starts at 72 and is 480 - 56 - 66 = 358 wide, so it ends at 430 and leaves a gap of
    // 10 before the ping icon at 440.
    m_PingLimitDropdown = Online::BuildWidget(Online::ChoiceList("PingLimit", FieldBox(1, FieldWidth - RowHeight - 66, RowHeight + 16), 21), a);
    addA(Picture("PingIcon", FieldBox(1, 40, FieldWidth - 40), ""));
    if (auto* d = m_PingLimitDropdown->GetComponent<Engine::UI::Dropdown>()) {
        // The listener outlives this method, so it keeps a handle and resolves the icon at each
        // change. Index 2 asks for the sprite of ping 150.
        Engine::Handle<Engine::GameObject> icon(Find(a, "PingIcon"));
        d->OnValueChanged.AddListener(*this, [icon](int index) { SetSprite(icon.Get(), Online::PingSprite(index * 50 + 50)); });
    }

    m_ErrorText = add(Label("Error", Box{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 104}, {900, 40}}, "", 22, "#FF5A4A", "MiddleCenter", true));
    m_ExitButton = add(Button("Exit", At(0, 0, 64, 32, 180, 64), Color::Neutral, "", 22));
    m_CreateServerButton = add(Button("Create", At(1, 0, -64, 32, 280, 64), Color::Accent, "", 24));
    m_CreatingServerLoadingScreen = add(Panel("Creating", Fill(), "#000000C0", 0,
                                              Json::array({Panel("Card", At(0.5f, 0.5f, 0, 0, 640, 140), Color::Panel, 16,
                                                                 Json::array({Label("Text", Fill(16), "", 28, Color::Text)}))})));
    // Stays hidden until ValidateAndSubmit sends a request.
    m_CreatingServerLoadingScreen->SetActive(false);
}

void CreateServerView::OnInitialized() {
    // The click handlers below attach to buttons that exist only after this call.
    Build();
    if (auto* manager = ViewManager::Instance())
        for (ViewBase* v : manager->Views()) {
            // A view that is already assigned is kept; otherwise the first one with the matching
            // class name is taken. If none is found the member stays null, which the switch
            // functions check for.
            if (!m_ServerListView && v->ClassName() == "ServerListView") m_ServerListView = v;
            if (!m_ServerLobbyView && v->ClassName() == "ServerLobbyView") m_ServerLobbyView = v;
        }
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToServerListView(); });
    Widgets::OnClick(m_CreateServerButton, *this, [this] { ValidateAndSubmit(); });
    Widgets::OnClick(m_GeneralServerSettingsButton, *this, [this] {
        PlayClickSound();
        ShowGeneralServerSettingsForm();
    });
    Widgets::OnClick(m_AdvancedServerSettingsButton, *this, [this] {
        PlayClickSound();
        ShowAdvancedSeverSettingsForm();
    });
}

// Besides the labels this fills the dropdowns, so it must have run before their choices mean
// anything. Lists are rebuilt in the same order for each language, which keeps an index tied to
// the same mode or difficulty.
void CreateServerView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& m = l.Multiplayer;
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.common.Back);
    Widgets::SetText(Widgets::ButtonLabel(m_CreateServerButton), l.CreateServerView.CreateServer);
    Widgets::SetText(Widgets::ButtonLabel(m_GeneralServerSettingsButton), l.CreateServerView.GeneralSettings);
    Widgets::SetText(Widgets::ButtonLabel(m_AdvancedServerSettingsButton), l.CreateServerView.AdvancedSettings);
    Widgets::SetText(m_ServerNameLabel, m.ServerName);
    Widgets::SetPlaceholder(m_ServerNameInputField, m.ServerName);
    Widgets::SetText(m_PrivateServerLabel, m.Private);
    Widgets::SetPlaceholder(m_PrivateServerPasswordInputField, m.Password);
    Widgets::SetText(m_MaxPlayersLabel, m.MaxPlayers);
    Widgets::SetText(m_GameModeLabel, m.GameMode);
    Widgets::SetText(m_DifficultyLabel, m.Diffilculty);
    Online::SetChoices(m_MaxPlayersDropdown, {"2"});
    std::vector<std::string> modes;
    // Follows the order of OnlineModes, the array GetGameMode indexes to get the mode back.
    for (GameMode mode : Online::OnlineModes) modes.push_back(I18N::LanguageManager::GetGameModeName(mode));
    Online::SetChoices(m_GameModeDropdown, std::move(modes));
    std::vector<std::string> difficulties;
    // The bounds are those GetDifficulty accepts and must change with them.
    for (int d = 0; d <= 4; ++d) difficulties.push_back(I18N::LanguageManager::GetDifficultyName(static_cast<Difficulty>(d)));
    Online::SetChoices(m_DifficultyDropdown, std::move(difficulties));
    Widgets::SetText(m_PingLimitLabel, m.PingLimit);
    Widgets::SetText(m_MOTDLabel, m.MOTD);
    Online::SetChoices(m_PingLimitDropdown, {PingLimitTexts[0], PingLimitTexts[1], PingLimitTexts[2], PingLimitTexts[3]});
    // The path follows the node names "Card" and "Text" given in Build.
    Widgets::SetText(Find(m_CreatingServerLoadingScreen, "Card/Text"), l.CreateServerView.CreatingServer);
}

// Each visit starts from a fresh form on the general page, with any error or loading screen of the
// last visit hidden.
void CreateServerView::OnShow() {
    ResetForm();
    HideErrorMessage();
    SetActive(m_CreatingServerLoadingScreen, false);
    ShowGeneralServerSettingsForm();
    auto& cb = Network::Callbacks();
    // Clearing first keeps the handlers from being subscribed twice if the view is shown again
    // without having been hidden.
    m_Callbacks.Clear();
    m_Callbacks.Add(cb.JoinedRoom, *this, [this] { SwitchToServerLobbyView(); });
    // Both failure handlers copy this lambda, as the local one is gone once OnShow returns. It
    // takes the loading screen away so that the host can correct the form and try again.
    auto failed = [this](const std::string& what, Engine::RoomError code, const std::string& message) {
        Dialog::Alert({Online::Format("{0} ({1} {2})", {what, std::to_string(static_cast<int>(code)), message}), "", {}});
        PlayErrorSound();
        SetActive(m_CreatingServerLoadingScreen, false);
    };
    m_Callbacks.Add(cb.CreateRoomFailed, *this, [failed](Engine::RoomError c, const std::string& m) {
        failed(Texts().Multiplayer.Message.FailedToCreateServer, c, m);
    });
    m_Callbacks.Add(cb.JoinRoomFailed, *this, [failed](Engine::RoomError c, const std::string& m) {
        failed(Texts().Multiplayer.Message.FailedToJoinServer, c, m);
    });
    m_Callbacks.Add(cb.Disconnected, *this, [this](Engine::DisconnectCause cause) {
        // The dialog may be closed after this view is gone, so its action holds a handle and does
        // nothing when that is empty. The switch to the server list waits until the dialog is
        // dismissed.
        Engine::Handle<CreateServerView> self(this);
        Dialog::Alert({Online::Format("{0} ({1})", {Texts().Multiplayer.Message.Disconnected, std::string(Engine::EnumName(cause))}), "", [self] {
                           if (auto* v = self.Get()) v->SwitchToServerListView();
                       }});
    });
}

// A hidden view must not react to rooms joined or connections lost while another view is showing.
void CreateServerView::OnHide() { m_Callbacks.Clear(); }

void CreateServerView::OnEscaped() { SwitchToServerListView(); }

void CreateServerView::SwitchToServerListView() {
    PlayCancelSound();
    if (m_ServerListView) ViewManager::SwitchView(m_ServerListView);
}

void CreateServerView::SwitchToServerLobbyView() {
    PlayClickSound();
    if (m_ServerLobbyView) ViewManager::SwitchView(m_ServerLobbyView);
}

// The choices go back to index 0 except the difficulty, which starts at index 1.
void CreateServerView::ResetForm() {
    Online::SetField(m_ServerNameInputField, "");
    Online::SetChoice(m_MaxPlayersDropdown, 0);
    Online::SetSwitch(m_PrivateServerToggle, false);
    Online::SetField(m_PrivateServerPasswordInputField, "");
    Online::SetChoice(m_GameModeDropdown, 0);
    Online::SetChoice(m_DifficultyDropdown, 1);
    Online::SetField(m_MOTDInputField, "");
    Online::SetSwitch(m_PingLimitToggle, false);
    Online::SetChoice(m_PingLimitDropdown, 0);
    // Choice 0 stands for 0 * 50 + 50 = 50. Setting the sprite directly keeps the icon right
    // without depending on the dropdown to report a change.
    SetSprite(Find(m_AdvancedServerSettingsForm, "PingIcon"), Online::PingSprite(50));
}

// Only the button that leads to the other page stays visible, which is why both buttons can share
// one place.
void CreateServerView::ShowGeneralServerSettingsForm() {
    Widgets::SetText(m_TitleText, Texts().CreateServerView.CreateServer);
    SetActive(m_GeneralServerSettingsForm, true);
    SetActive(m_AdvancedServerSettingsForm, false);
    SetActive(m_GeneralServerSettingsButton, false);
    SetActive(m_AdvancedServerSettingsButton, true);
}

void CreateServerView::ShowAdvancedSeverSettingsForm() {
    Widgets::SetText(m_TitleText, Texts().CreateServerView.AdvancedSettings);
    SetActive(m_GeneralServerSettingsForm, false);
    SetActive(m_AdvancedServerSettingsForm, true);
    SetActive(m_GeneralServerSettingsButton, true);
    SetActive(m_AdvancedServerSettingsButton, false);
}

void CreateServerView::ShowErrorMessage(const std::string& message) {
    Widgets::SetText(m_ErrorText, message);
    SetActive(m_ErrorText, true);
}

void CreateServerView::HideErrorMessage() { SetActive(m_ErrorText, false); }

// Reads the widgets without changing them. The index conversions throw on an index out of range,
// so the caller has to be ready to catch.
Engine::RoomOptions CreateServerView::RoomOptionsOfForm() const {
    const bool isPrivate = Online::SwitchOn(m_PrivateServerToggle);
    const std::string password = Online::FieldText(m_PrivateServerPasswordInputField);
    Engine::RoomOptions options;
    // The limit given to the network is fixed, while the property below comes from the dropdown;
    // both are 2 as long as that is the only choice.
    options.MaxPlayers = 2;
    options.IsOpen = true;
    options.IsVisible = true;
    auto& p = options.Properties;
    p[K::IsPrivate] = Engine::Value(isPrivate);
    p[K::Password] = Engine::Value(password);
    p[K::MaxPlayers] = Engine::Value(GetMaxPlayers(Online::Choice(m_MaxPlayersDropdown)));
    p[K::Players] = Engine::Value(std::uint8_t{0});
    // The host's ping at this moment, not a value that follows later changes.
    p[K::Ping] = Engine::Value(static_cast<std::int32_t>(Network::Ping()));
    // The index is turned into the enum's number first, so readers of the property do not depend
    // on the order of the list.
    p[K::GameMode] = Engine::Value(static_cast<std::int32_t>(GetGameMode(Online::Choice(m_GameModeDropdown))));
    p[K::Difficulty] = Engine::Value(static_cast<std::int32_t>(GetDifficulty(Online::Choice(m_DifficultyDropdown))));
    p[K::HasPingLimit] = Engine::Value(Online::SwitchOn(m_PingLimitToggle));
    // The four choices give 50, 100, 150 and 200. The number is written even with the limit
    // switched off, so HasPingLimit tells whether it applies.
    p[K::PingLimit] = Engine::Value(static_cast<std::int32_t>(Online::Choice(m_PingLimitDropdown) * 50 + 50));
    p[K::MOTD] = Engine::Value(Online::FieldText(m_MOTDInputField));
    // A copy of the ban list as it is now; this method does not carry later bans into the room.
    p[K::BannedUsers] = Engine::Value(PlayerDataManager::SavedData().GetSerializedBannedUsers());
    // Names each property set above except MOTD. A new property has to be added here as well if it
    // is to be listed.
    options.ListedKeys = {K::IsPrivate, K::Password, K::MaxPlayers, K::Players,   K::Ping,
                          K::GameMode,  K::Difficulty, K::HasPingLimit, K::PingLimit, K::BannedUsers};
    // For a room that is not private this option keeps its default, even when text was left in the
    // password field.
    if (isPrivate) options.Password = password;
    return options;
}

// Checks the form, builds the options and only then changes the screen, so a refused form stays as
// the host filled it in. Only the first problem is reported, the missing name before the missing
// password.
void CreateServerView::ValidateAndSubmit() {
    const auto& l = Texts().CreateServerView;
    const std::string name = Online::FieldText(m_ServerNameInputField);
    const bool isPrivate = Online::SwitchOn(m_PrivateServerToggle);
    std::string error;
    if (name.empty())
        error = l.ServerNameRequired;
    else if (isPrivate && Online::FieldText(m_PrivateServerPasswordInputField).empty())
        error = l.PrivatePasswordRequired;
    if (!error.empty()) {
        ShowErrorMessage(error);
        PlayErrorSound();
        // Both required fields are on the general page, so the host is taken there even when the
        // button was pressed on the advanced one.
        ShowGeneralServerSettingsForm();
        return;
    }
    Engine::RoomOptions options;
    // An invalid dropdown index ends here with a log entry and a sound, before the loading screen
    // is shown or a request is sent.
    try {
        options = RoomOptionsOfForm();
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        PlayErrorSound();
        return;
    }
    PlayClickSound();
    HideErrorMessage();
    // Shown before the request, so that a failure callback finds it in place and can hide it.
    SetActive(m_CreatingServerLoadingScreen, true);
    MultiplayerManager::SetServerName(name);
    // A false result is treated as an invalid request and cleaned up on the spot. After a true one
    // the loading screen stays until a callback reports failure or leads to another view.
    if (!Network::CreateRoom(name, options)) {
        Dialog::Alert({Online::Format("{0} ({1} {2})", {Texts().Multiplayer.Message.FailedToCreateServer,
                                                    std::to_string(static_cast<int>(Engine::RoomError::InvalidRequest)), ""}),
                       "", {}});
        PlayErrorSound();
        SetActive(m_CreatingServerLoadingScreen, false);
    }
}

} // namespace Tarvex::View
