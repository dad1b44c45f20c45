// Online play through the real screens: the server list, room creation and
// the lobby with its host panel, against a room server on a loopback port.
#include <gtest/gtest.h>

#include "app/GameLength.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "engine/gfx/text/RichText.h"
#include "engine/net/Network.h"
#include "online/RoomPropertyKeys.h"
#include "menus/MenuPictures.h"
#include "online/ScreenDevices.h"
#include "online/screens/InGameAdminView.h"
#include "profile/DeviceLogManager.h"
#include "profile/PlayerDataManager.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebClient.h"
#include "menus/InGamePauseView.h"
#include "support/HttpStandIn.h"
#include "support/TextFit.h"

using namespace Tarvex;
using Engine::Network;
using Engine::Value;
using UI::Widgets;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

namespace OnlineTest {
namespace {

// Shared by the guest's player properties and by the strings that follow from them: the ban entry,
// the banned page's text and the report body. They are compared whole, so a second copy of the
// value could drift and break those checks.
const std::string RemoteUid = "0123456789abcdef0123456789abcdef";

// The integer widths matter as much as the numbers: the perk type and ping go in as 32-bit values,
// level and tier as 8-bit ones. The ready flag is the part tests vary. The host test leaves it
// false so that the guest holds up the start, while the others pass true.
Engine::PropertyTable RemoteProperties(bool ready = false) {
    return {{PK::PerkType, Value(std::int32_t{2})}, {PK::PerkLevel, Value(std::uint8_t{12})},
            {PK::PerkTier, Value(std::uint8_t{1})}, {PK::DeviceUID, Value(RemoteUid)},
            {PK::Ready, Value(ready)},              {PK::Ping, Value(std::int32_t{20})},
            {PK::PlayerColor, Value(std::string("#3B80FF"))}};
}

// The welcome text carries tags on purpose. The lobby must show them as typed, so the guest test
// looks for the literal "<b>Welcome</b>" in the chat.
Engine::RoomOptions RoomOf(bool isPrivate, const std::string& password, GameMode mode = GameMode::Bodycount) {
    return ListedRoom(isPrivate, password, static_cast<std::int32_t>(mode), 1, "<b>Welcome</b>");
}

// What a reader sees of a chat line: tags gone, the escape marks gone.
std::string Seen(const std::string& line) {
    // Tags must go before the joiners. An escaped tag survives the stripping because a joiner
    // (U+2060, the three bytes below) breaks it up. With the joiners removed first it would become
    // a real tag and vanish, and a check for text "as typed" would fail.
    std::string s = Engine::UI::StripRichText(line);
    const std::string joiner = "\xE2\x81\xA0";
    // Each turn searches from the start again and erases one whole mark, so the string shrinks by
    // three bytes per turn and the loop ends once none is left.
    for (auto at = s.find(joiner); at != std::string::npos; at = s.find(joiner)) s.erase(at, joiner.size());
    return s;
}

// A substring match, so the caller can leave out the sender's name in front of the text or include
// it, as in "Bravo: ready when you are". An empty list gives false.
bool AnyLineSeen(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (Seen(l).find(text) != std::string::npos) return true;
    return false;
}

// A message as the remote device's listener receives it, with the sender kept apart from the text.
// Nothing has been formatted for display yet, so its text is compared exactly and without Seen().
struct ChatLine {
    MessageType type;
    std::string sender, text;
};

// The screens under test belong to one device, and the remote is a second client of the same
// server. Code inside As(remote, ...) sees the remote's network state and everything else sees the
// screen device's, so the same static call can give different answers inside and outside. Results
// that cross the server are waited for with Pump.
class OnlineScreens : public ScreenDevicesTest {
protected:
    // The screen device as guest: joins the remote host's private room.
    void JoinPrivateRoom(const std::string& password) {
        // An ASSERT here leaves only this helper, not the test that called it. The helper also
        // returns without waiting for the server's answer, since the password may be meant to
        // fail. The caller has to pump for the lobby or for the alert.
        ASSERT_TRUE(Pump([] { return Row("Night Ops") != nullptr; }));
        Click(Row("Night Ops"));
        AnswerPrompt(password);
    }
    // Asks for both the view on display and the network's own state, as either one alone would not
    // show that the join has gone through and the screen has followed.
    bool InLobby() { return CurrentName() == "ServerLobbyView" && Network::InRoom(); }
    // Filled by a listener that holds this fixture's pointer and stays registered after the As()
    // call that added it, so the list is a member and not a local of that call.
    std::vector<ChatLine> m_RemoteChat;
};

// One long story in which each step starts from the state the last one left: refused, joined,
// kicked, banned, unbanned, started, back in the lobby. Moving or dropping a step changes what the
// later ones begin with.
TEST_F(OnlineScreens, TheGuestFindsJoinsChatsReadiesAndIsKickedBannedAndLetBackIn) {
    OpenServerList();
    ASSERT_TRUE(RemoteConnect("Alpha", RemoteProperties(true)));
    As(remote, [] { Network::CreateRoom("Night Ops", RoomOf(true, "hunter2")); });
    ASSERT_TRUE(Pump([&] { return RemoteInRoom(); }));

    // The row: lock, mode, coloured difficulty, players.
    ASSERT_TRUE(Pump([] { return Row("Night Ops") != nullptr; }));
    Engine::GameObject* row = Row("Night Ops");
    EXPECT_TRUE(row->Find("Private/Image")->ActiveSelf());
    EXPECT_EQ(Text(row, "GameMode"), I18N::LanguageManager::GetGameModeName(GameMode::Bodycount));
    EXPECT_NE(Text(row, "Difficulty").find("#00CD36"), std::string::npos);
    // The player count is polled, and the row is looked up again on each turn instead of through
    // the pointer above, so the check still holds if the list has rebuilt its rows meanwhile. One
    // of two places is taken, by the remote host.
    ASSERT_TRUE(Pump([] { return Text(Row("Night Ops"), "Players") == "1 / 2"; }));

    // A wrong password is refused by the server, the right one lets in.
    JoinPrivateRoom("wrong");
    ASSERT_TRUE(Pump([] { return Tarvex::View::Dialog::AlertActive(); }));
    EXPECT_EQ(AlertText(), Texts().ServerListView.InvalidPassword);
    CloseAlert();
    EXPECT_FALSE(Network::InRoom());
    JoinPrivateRoom("hunter2");
    ASSERT_TRUE(Pump([&] { return InLobby(); }));

    // Both slots, the remote host's with the host mark; two stay free.
    auto* lobby = Lobby();
    // The room's creator is actor 1. The guest's number is asked for and not written as a
    // constant, because it depends on how joins were counted before this one.
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(1) && lobby->SlotOf(Network::LocalActor()); }));
    EXPECT_TRUE(lobby->SlotOf(1)->Find("Container/HostIndicator")->ActiveSelf());
    EXPECT_FALSE(lobby->SlotOf(Network::LocalActor())->Find("Container/HostIndicator")->ActiveSelf());
    // Four slots less the two players leaves two showing their empty container.
    int emptySlots = 0;
    for (int i = 0; i < 4; ++i) emptySlots += lobby->Slot(i)->Find("EmptyContainer")->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(emptySlots, 2);
    EXPECT_TRUE(AnyLineSeen(lobby->ChatLines(), "<b>Welcome</b>"));  // the room's message, as typed

    // Chat both ways; markup shows as typed.
    As(remote, [&] {
        MultiplayerManager::OnMessageReceived().AddListener(
            [this](MessageType t, const std::string& who, const std::string& text) { m_RemoteChat.push_back({t, who, text}); });
    });
    Widgets::SetText(lobby->m_ChatMessageInputField, "hello <i>there</i>");
    Click(lobby->m_ChatMessageSendButton);
    As(remote, [] { MultiplayerManager::SendChatMessage(MessageType::User, "<color=red>red?</color>"); });
    // Looks for the exact text in what the remote received. The tags must arrive unchanged,
    // because making them harmless is a matter of display and not of the message sent.
    auto remoteGot = [&](const std::string& text) {
        for (const auto& c : m_RemoteChat)
            if (c.text == text) return true;
        return false;
    };
    ASSERT_TRUE(Pump([&] { return remoteGot("hello <i>there</i>") && AnyLineSeen(lobby->ChatLines(), "<color=red>red?</color>"); }));
    const std::string mine = MultiplayerManager::PlayerName() + ": hello <i>there</i>";
    ASSERT_TRUE(Pump([&] { return AnyLineSeen(lobby->ChatLines(), mine); }));

    // Ready and unready; the host sees it.
    Click(lobby->m_PlayButton);
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(lobby->m_PlayButton)), Texts().ServerLobbyView.Unready);
    // Read out here and copied into the lambdas below. Inside As(remote, ...) the same call would
    // give the remote's own number, and the host would then check or kick itself.
    const int me = Network::LocalActor();
    ASSERT_TRUE(Pump([&] { return As(remote, [me] { return Network::Player(me)->Property<bool>(PK::Ready) == true; }); }));

    // Kicked: back on the list, and may come back.
    As(remote, [me] { Network::CloseConnection(me); });
    ASSERT_TRUE(Pump([&] { return CurrentName() == "ServerListView"; }));
    EXPECT_EQ(AlertText(), Texts().Multiplayer.Message.ServerLostConnection);
    CloseAlert();
    JoinPrivateRoom("hunter2");
    ASSERT_TRUE(Pump([&] { return InLobby(); }));

    // Banned: refused with the ban, before the password counts.
    const std::string uid = MultiplayerManager::DeviceUniqueIdentifier();
    // The guest has left and joined again since its number was last read, so the earlier one may
    // no longer be its own. Closing the connection by the old number could miss it.
    const int again = Network::LocalActor();
    As(remote, [&] {
        // The ban goes into the room before the connection is closed. In the other order the guest
        // could be back on the list and trying to join while the room does not yet name it.
        Network::SetRoomProperties({{RK::BannedUsers, Value(MultiplayerManager::PlayerName() + "|" + uid)}});
        Network::CloseConnection(again);
    });
    ASSERT_TRUE(Pump([&] { return CurrentName() == "ServerListView" && Tarvex::View::Dialog::AlertActive(); }));
    CloseAlert();
    JoinPrivateRoom("wrong");
    ASSERT_TRUE(Pump([] { return Tarvex::View::Dialog::AlertActive(); }));
    EXPECT_EQ(AlertText(), Texts().Multiplayer.Message.Banned);
    CloseAlert();
    As(remote, [] { Network::SetRoomProperties({{RK::BannedUsers, Value(std::string())}}); });
    // The guest is outside the room and has nothing on screen that tells when the ban is lifted,
    // so there is no condition to pump for. Without this pause the join could reach the server
    // first and be refused again.
    Settle();
    JoinPrivateRoom("hunter2");
    ASSERT_TRUE(Pump([&] { return InLobby(); }));

    // The host starts: the guest takes the match settings (the standard
    // length, whatever its menus chose) and loads the mode's scene.
    GlobalData::GameLength = GameLength::VeryShort;
    Click(Lobby()->m_PlayButton);
    // The remote has no screens, so it starts the match by a direct call. The very short length
    // set just above differs from the standard one, which lets the checks below tell the match's
    // settings from what was there before.
    As(remote, [] { MultiplayerManager::StartMatch(GameMode::Bodycount, Difficulty::Hard); });
    // (The remote host's own load writes the shared loader too; the guest's
    // handlers are seen by what only they write.)
    ASSERT_TRUE(Pump([] {
        // Each part is something the guest's own handlers leave behind: the length overwritten,
        // its player id, and a history entry. The guest is second by actor number and gets id 1.
        return GlobalData::GameLength == GameLength::Standard && MultiplayerManager::PlayerID() == 1 &&
               !DeviceLogManager::DeviceLog().MultiplayerGameHistory.empty();
    }));
    Settle(10);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Bodycount");
    EXPECT_FALSE(Logged("LoadScene from player"));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Bodycount);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Hard);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Standard);
    EXPECT_EQ(MultiplayerManager::PlayerID(), 1);
    const auto& history = DeviceLogManager::DeviceLog().MultiplayerGameHistory;
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().ServerName, "Night Ops");
    // The history lists the people met and not the player itself, so a room of two gives one
    // entry. This is an ASSERT because the next lines index the list, which must not happen when
    // it is empty.
    ASSERT_EQ(history.back().PlayedUsers.size(), 1u);
    EXPECT_EQ(history.back().PlayedUsers[0].DisplayName, "Alpha");
    EXPECT_EQ(history.back().PlayedUsers[0].Email, "");

    // The battle loads; at its end the guest is unready and the menu scene
    // opens the lobby again for the room still joined.
    ASSERT_TRUE(Pump([] { return Engine::SceneManager::ActiveSceneName() == "Bodycount"; }, 4000));
    // The battle is not played out. This call and the load of "Start" stand for what happens at
    // its end, and the unready state has to be set before the lobby opens, since its button label
    // is read from there on.
    MultiplayerManager::SetReadyToPlay(false);
    SceneLoader::LoadScene("Start");
    ASSERT_TRUE(Pump([] { return Engine::SceneManager::ActiveSceneName() == "Start" && CurrentName() == "ServerLobbyView"; }, 4000));
    // Fetched again because the scene was replaced. The earlier lobby pointer belongs to the view
    // of the old scene and must not be used from here on.
    auto* back = Lobby();
    ASSERT_TRUE(Network::InRoom());
    ASSERT_TRUE(Pump([&] { return back->SlotOf(1) && back->SlotOf(Network::LocalActor()); }));
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(back->m_PlayButton)), Texts().ServerLobbyView.Ready);
    const int meNow = Network::LocalActor();
    ASSERT_TRUE(Pump([&] { return As(remote, [meNow] { return Network::Player(meNow)->Property<bool>(PK::Ready) == false; }); }));
    EXPECT_FALSE(AnyLineSeen(back->ChatLines(), "red?"));  // a new lobby, a new chat
}

// The screen device is the host here and the remote is the guest. The control panel is opened
// early and its page index carries from one step to the next, so the Next clicks further down
// depend on the order of the steps before them.
TEST_F(OnlineScreens, TheHostCreatesAPrivateRoomRunsItsPanelAndStartsTheMatch) {
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    OpenServerList();
    Click(List()->m_CreateServerButton);
    ASSERT_EQ(CurrentName(), "CreateServerView");
    auto* form = Creation();
    Widgets::SetText(form->m_ServerNameInputField, "Night Ops");
    Online::SetSwitch(form->m_PrivateServerToggle, true);
    Widgets::SetText(form->m_PrivateServerPasswordInputField, "hunter2");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineCreateGeneral.png"));
    Click(form->m_AdvancedServerSettingsButton);
    Widgets::SetText(form->m_MOTDInputField, "No camping <3");
    Online::SetSwitch(form->m_PingLimitToggle, true);
    // Entry 1 of the dropdown is the limit of 100 that the room's property must hold once the
    // server is created. That later comparison also fails if the property was not written at all.
    Online::SetChoice(form->m_PingLimitDropdown, 1);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineCreateAdvanced.png"));
    Click(form->m_CreateServerButton);
    ASSERT_TRUE(Pump([&] { return CurrentName() == "ServerLobbyView" && Network::InRoom(); }));
    auto* lobby = Lobby();
    EXPECT_TRUE(Network::IsHost());
    EXPECT_TRUE(lobby->m_ServerOptionsButton->ActiveSelf());
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(Network::CurrentRoom()->Properties, RK::PingLimit), 100);

    // The guest: the listing hides the password; a wrong one is refused.
    ASSERT_TRUE(RemoteConnect("Bravo", RemoteProperties()));
    // The listener added below writes here and stays registered on the remote for the rest of the
    // test, so this one variable also catches the refusal after the ban.
    Engine::RoomError refusal = Engine::RoomError::None;
    As(remote, [&] {
        Network::Callbacks().JoinRoomFailed.AddListener([&](Engine::RoomError e, const std::string&) { refusal = e; });
        Network::JoinRoom("Night Ops", "nope");
    });
    ASSERT_TRUE(Pump([&] { return refusal != Engine::RoomError::None; }));
    EXPECT_EQ(refusal, Engine::RoomError::WrongPassword);
    As(remote, [] { Network::JoinRoom("Night Ops", "hunter2"); });
    // The refused try did not use up an actor number, so the guest comes in as 2. This holds for
    // the first visit alone; after a kick or a ban the test looks the guest up in other ways.
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && lobby->SlotOf(2) != nullptr; }));
    EXPECT_FALSE(lobby->SlotOf(2)->Find("Container/Ready")->ActiveSelf());
    EXPECT_TRUE(lobby->SlotOf(1)->Find("Container/Ready")->ActiveSelf());  // the host is ready from the start
    EXPECT_FALSE(lobby->SlotOf(2)->Find("Container/OpenColorPickerButton")->ActiveSelf());

    // Chat and a picture of the lobby.
    As(remote, [] { MultiplayerManager::SendChatMessage(MessageType::User, "ready when you are <b>boss</b>"); });
    Widgets::SetText(lobby->m_ChatMessageInputField, "two minutes");
    Click(lobby->m_ChatMessageSendButton);
    ASSERT_TRUE(Pump([&] {
        return AnyLineSeen(lobby->ChatLines(), "two minutes") &&
               AnyLineSeen(lobby->ChatLines(), "Bravo: ready when you are <b>boss</b>");
    }));
    Settle(10);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineLobby.png"));

    // An unready guest holds the start.
    Click(lobby->m_PlayButton);
    EXPECT_EQ(AlertText(), Texts().ServerLobbyView.NeedAllReady);
    CloseAlert();

    // The panel: settings, users, banned users, wrapping both ways.
    Click(lobby->m_ServerOptionsButton);
    ASSERT_TRUE(lobby->ServerControlPanelShown());
    EXPECT_EQ(lobby->CurrentControlPanelIndex(), 0);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineHostPanelSettings.png"));
    // There are three pages, 0 to 2. Back from 0 lands on 2, and forward from 2 lands on 0 again.
    Click(lobby->m_ServerControlPanelPreviousButton);
    EXPECT_EQ(lobby->CurrentControlPanelIndex(), 2);
    Click(lobby->m_ServerControlPanelNextButton);
    EXPECT_EQ(lobby->CurrentControlPanelIndex(), 0);
    // Settings apply: the room and both headers follow.
    Online::SetChoice(lobby->m_ServerControlServerSettingsGameModeDropdown, 1);  // GunGame
    // This choice stays when the mode is later set back to Bodycount, which is why the match at
    // the end is expected to start at Extreme.
    Online::SetChoice(lobby->m_ServerControlServerSettingsDifficultyDropdown, 3);
    Click(lobby->m_ServerControlServerSettingsApplyButton);
    EXPECT_FALSE(lobby->ServerControlPanelShown());
    // Asked through the remote's copy of the room, which shows that the change went through the
    // server and not just into the host's own state.
    ASSERT_TRUE(Pump([&] {
        return As(remote, [] {
            auto mode = Engine::PropertyAs<std::int32_t>(Network::CurrentRoom()->Properties, RK::GameMode);
            return mode && *mode == static_cast<std::int32_t>(GameMode::GunGame);
        });
    }));
    ASSERT_TRUE(Pump([&] { return Widgets::GetText(lobby->m_GameModeText).find(I18N::LanguageManager::GetGameModeName(GameMode::GunGame)) != std::string::npos; }));
    Click(lobby->m_ServerOptionsButton);
    EXPECT_EQ(Online::Choice(lobby->m_ServerControlServerSettingsGameModeDropdown), 1);
    Click(lobby->m_ServerControlPanelNextButton);
    // The host is not listed among the users it could kick, so one guest means one entry. The
    // count is asserted before the first child is taken.
    ASSERT_EQ(lobby->m_ServerControlUsersContainer->GetTransform().Children().size(), 1u);
    Engine::GameObject* entry = &lobby->m_ServerControlUsersContainer->GetTransform().Children()[0]->GetGameObject();
    EXPECT_NE(Text(entry, "Text").find("Bravo | "), std::string::npos);
    Click(entry);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineHostPanelUsers.png"));

    // Kick: the guest goes, the list empties, and it may come back.
    Click(lobby->m_ServerControlUsersKickButton);
    AnswerConfirm(true);
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && Tarvex::View::Dialog::AlertActive(); }));
    EXPECT_EQ(AlertText(), Online::Format(Texts().ServerLobbyView.PlayerKicked, {"Bravo"}));  // named
    CloseAlert();
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(2) == nullptr; }));
    EXPECT_TRUE(lobby->m_ServerControlUsersContainer->GetTransform().Children().empty());
    // The selected entry went with the kicked player. Pressing the button again must ask for a
    // selection and not act on the one that is gone.
    Click(lobby->m_ServerControlUsersKickButton);
    EXPECT_EQ(AlertText(), Texts().ServerLobbyView.SelectToKick);
    CloseAlert();
    As(remote, [] { Network::JoinRoom("Night Ops", "hunter2"); });
    // Waits on the users page and not on slot 2, as the guest's actor number may differ after it
    // comes back.
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && lobby->m_ServerControlUsersContainer->GetTransform().Children().size() == 1; }));

    // Ban: written to the host's list and the room, shown on the banned page;
    // the guest cannot come back until unbanned.
    Click(&lobby->m_ServerControlUsersContainer->GetTransform().Children()[0]->GetGameObject());
    Click(lobby->m_ServerControlUsersBanButton);
    AnswerConfirm(true);
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && Tarvex::View::Dialog::AlertActive(); }));
    EXPECT_EQ(AlertText(), Online::Format(Texts().ServerLobbyView.PlayerBanned, {"Bravo"}));  // named
    CloseAlert();
    // A ban is stored as the name and the device id joined by a bar. The whole list is compared,
    // so a doubled or leftover entry would fail too.
    const std::vector<std::string> banned = {"Bravo|" + RemoteUid};
    EXPECT_EQ(PlayerDataManager::SavedData().BannedUsers, banned);
    Settle();  // the room's new ban list reaches the server
    // Cleared before the next try. It still holds WrongPassword from the first refusal, and the
    // wait below would end at once on that old value.
    refusal = Engine::RoomError::None;
    As(remote, [] { Network::JoinRoom("Night Ops", "hunter2"); });
    ASSERT_TRUE(Pump([&] { return refusal != Engine::RoomError::None; }));
    EXPECT_EQ(refusal, Engine::RoomError::Banned);
    Click(lobby->m_ServerControlPanelNextButton);
    ASSERT_EQ(lobby->CurrentControlPanelIndex(), 2);
    ASSERT_EQ(lobby->m_ServerControlBannedUsersContainer->GetTransform().Children().size(), 1u);
    Engine::GameObject* bannedEntry = &lobby->m_ServerControlBannedUsersContainer->GetTransform().Children()[0]->GetGameObject();
    // The stored "Bravo|0123..." is taken apart at the bar and shown as a name with its id in
    // brackets.
    EXPECT_EQ(Text(bannedEntry, "Text"), "Bravo (UID: " + RemoteUid + ")");
    Click(bannedEntry);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineHostPanelBanned.png"));
    Click(lobby->m_ServerControlBannedUsersUnbanButton);
    AnswerConfirm(true);
    EXPECT_EQ(AlertText(), Online::Format(Texts().ServerLobbyView.PlayerUnbanned, {"Bravo"}));  // named
    CloseAlert();
    EXPECT_TRUE(PlayerDataManager::SavedData().BannedUsers.empty());
    EXPECT_TRUE(lobby->m_ServerControlBannedUsersContainer->GetTransform().Children().empty());
    // The unban is done on the host at once, but the server must hear of it before the guest tries
    // again, or the join could still be refused.
    Settle();
    As(remote, [] { Network::JoinRoom("Night Ops", "hunter2"); });
    // The guest's number is asked for on the remote, and only after it is known to be in the room,
    // because the number belongs to that visit.
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && lobby->SlotOf(As(remote, [] { return Network::LocalActor(); })) != nullptr; }));
    // Back to Bodycount for the match.
    Click(lobby->m_ServerControlPanelNextButton);
    Online::SetChoice(lobby->m_ServerControlServerSettingsGameModeDropdown, 0);
    Click(lobby->m_ServerControlServerSettingsApplyButton);
    ASSERT_TRUE(Pump([&] { return Widgets::GetText(lobby->m_GameModeText).find(I18N::LanguageManager::GetGameModeName(GameMode::Bodycount)) != std::string::npos; }));

    // The guest readies and the host plays: ids by actor order, the settings,
    // the room closed, and the mode's scene on both.
    As(remote, [] { Network::SetLocalPlayerProperties({{PK::Ready, Value(true)}}); });
    ASSERT_TRUE(Pump([&] { return lobby->IsAllPlayersReady(); }));
    std::vector<std::uint8_t> remoteEvents;
    As(remote, [&] { Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const Engine::ValueList&, int) { remoteEvents.push_back(code); }); });
    // Long is chosen so that the standard length found after the start shows that the host's own
    // menu choice was replaced as well.
    GlobalData::GameLength = GameLength::Long;
    Click(lobby->m_PlayButton);
    ASSERT_TRUE(Pump([&] { return remoteEvents.size() >= 3 && SceneLoader::LoadSceneName() == "Bodycount"; }));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Bodycount);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Extreme);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Standard);
    EXPECT_FALSE(Network::CurrentRoom()->IsOpen);
    EXPECT_EQ(As(remote, [] { return MultiplayerManager::PlayerID(); }), 1);

    // After the battle the host's lobby opens the room again and is ready.
    ASSERT_TRUE(Pump([] { return Engine::SceneManager::ActiveSceneName() == "Bodycount"; }, 4000));
    SceneLoader::LoadScene("Start");
    ASSERT_TRUE(Pump([] { return Engine::SceneManager::ActiveSceneName() == "Start" && CurrentName() == "ServerLobbyView"; }, 4000));
    // Opening the room again is polled for, and the room pointer is tested first so that a turn
    // without a room counts as "not yet".
    ASSERT_TRUE(Pump([] { return Network::CurrentRoom() && Network::CurrentRoom()->IsOpen; }));
    EXPECT_TRUE(MultiplayerManager::ReadyToPlay());
    EXPECT_TRUE(Lobby()->m_ServerOptionsButton->ActiveSelf());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(Lobby()->m_PlayButton)), Texts().ServerLobbyView.Play);
}

// The online screens in every language: the list with a room, both pages of
// the creation form, the lobby with a guest and a chat line, and each page of
// the host's panel.
TEST_F(OnlineScreens, EveryLanguageFitsTheOnlineScreensWhereEnglishDoes) {
    OpenServerList();
    ASSERT_TRUE(RemoteConnect("Alpha", RemoteProperties(true)));
    As(remote, [] { Network::CreateRoom("Night Ops", RoomOf(true, "hunter2")); });
    ASSERT_TRUE(Pump([] { return Row("Night Ops") != nullptr; }));
    auto* manager = I18N::LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Prefixes each text's path with the screen's name, so equal paths on different pages stay
    // apart and the same text can be matched between languages. The steps come first so that
    // layout has run before sizes are read. A key already in the map keeps its first measurement.
    const auto take = [](const std::string& screen, std::map<std::string, TestSupport::Fit>& into) {
        Step(3, 0.02f);
        for (auto& [path, fit] : TestSupport::MeasureTexts()) into.emplace(screen + ": " + path, fit);
    };
    const auto listAndForm = [&] {
        std::map<std::string, TestSupport::Fit> all;
        take("list", all);
        Click(List()->m_CreateServerButton);
        take("create", all);
        Click(Creation()->m_AdvancedServerSettingsButton);
        take("advanced", all);
        // Goes back to the general page before leaving, and then to the list, since the whole walk
        // is repeated for each language and must find the screens as it found them the first time.
        Click(Creation()->m_GeneralServerSettingsButton);
        Click(Creation()->m_ExitButton);
        EXPECT_EQ(CurrentName(), "ServerListView");
        return all;
    };
    const auto lobbyAndPanel = [&] {
        std::map<std::string, TestSupport::Fit> all;
        take("lobby", all);
        Click(Lobby()->m_ServerOptionsButton);
        // Three steps forward pass over pages 0, 1 and 2 and end on 0 again, so the panel closes
        // on the page it opened with.
        for (int page = 0; page < 3; ++page) {
            take("panel" + std::to_string(page), all);
            Click(Lobby()->m_ServerControlPanelNextButton);
        }
        Click(Lobby()->m_ServerControlPanelCloseButton);
        EXPECT_FALSE(Lobby()->ServerControlPanelShown());
        return all;
    };
    const auto inEveryLanguage = [&](const auto& measure, std::vector<std::string>& problems) {
        const auto english = measure();
        // Guards against an empty pass. If the screens were not up, there would be nothing to
        // measure and no language could show a problem.
        EXPECT_GT(english.size(), 20u);
        for (int i = 1; i < 10; ++i) {
            const auto language = static_cast<I18N::Language>(i);
            manager->SetLanguage(language);
            TestSupport::RequestLanguageGlyphs(language);
            Step(2, 0.02f);
            TestSupport::AddFitProblems(std::string(Engine::EnumName(language)), measure(), english, problems);
        }
        // The next call takes its yardstick from whichever language is active when it begins, so
        // English has to be back before this one returns.
        manager->SetLanguage(I18N::Language::English);
        Step(2, 0.02f);
    };
    std::vector<std::string> problems;
    inEveryLanguage(listAndForm, problems);

    // Host a room of its own; the guest joins and says something.
    As(remote, [] { Network::LeaveRoom(); });
    // The new room takes the same name, so the old one must be gone first. Otherwise the creation
    // could clash with it, and the old row could pass for the new room.
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && Row("Night Ops") == nullptr; }));
    Click(List()->m_CreateServerButton);
    Widgets::SetText(Creation()->m_ServerNameInputField, "Night Ops");
    Click(Creation()->m_CreateServerButton);
    ASSERT_TRUE(Pump([&] { return InLobby(); }));
    As(remote, [] { Network::JoinRoom("Night Ops", ""); });
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && Lobby()->SlotOf(2) != nullptr; }));
    As(remote, [] { MultiplayerManager::SendChatMessage(MessageType::User, "ready when you are"); });
    // The line has to be in the chat before measuring starts, or the English yardstick and the
    // later languages might not cover the same texts.
    ASSERT_TRUE(Pump([&] { return AnyLineSeen(Lobby()->ChatLines(), "ready when you are"); }));
    inEveryLanguage(lobbyAndPanel, problems);

    EXPECT_TRUE(problems.empty()) << TestSupport::FitReport(problems);
}

// The list with rooms of every kind, the report panel and its report, and
// the host's panel in a battle, with a picture of each.
TEST_F(OnlineScreens, TheListTheReportAndTheBattlePanel) {
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    TestSupport::HttpStandIn web;
    web.Script("POST /report/public", {200, "{}", {}});
    ASSERT_TRUE(Engine::WebClient::SetBaseUrl(web.BaseUrl()));
    MultiplayerGameHistory met;
    met.ServerName = "Dust & Bones";
    met.GameMode = GameMode::ZombieInvasion;
    met.Difficulty = Difficulty::Hard;
    met.PlayedUsers.push_back({"g-77", "Zed <b>", "", RemoteUid, PerkType::FieldMedic, 2, 31});
    // Empties the log first, so that the one game added next is all the report panel has to offer
    // and its entry count can be checked as 1.
    DeviceLogManager::SetDeviceLog({});
    DeviceLogManager::AddNewMultiplayerGameHistory(met);
    OpenServerList();

    struct Listed {
        const char* name;
        bool isPrivate;
        GameMode mode;
        int difficulty;
        bool pingLimit;
    };
    // The five rooms cover five modes and the difficulties 0 to 4 once each, with one private room
    // and one with a ping limit.
    const Listed rooms[] = {{"Night Ops", true, GameMode::Bodycount, 1, false},
                            {"Sunday Zombies", false, GameMode::ZombieInvasion, 3, false},
                            {"Pros only", false, GameMode::Termination, 4, true},
                            {"Gun Game Warmup", false, GameMode::GunGame, 0, false},
                            {"Slow & steady", false, GameMode::Onslaught, 2, false}};
    // Each room needs a client of its own to host it, and that client must stay alive for the room
    // to stay listed. Holding the devices by pointer keeps their addresses fixed while the vector
    // grows.
    std::vector<std::unique_ptr<Device>> hosts;
    for (const Listed& r : rooms) {
        hosts.push_back(std::make_unique<Device>());
        Device& d = *hosts.back();
        As(d, [&] {
            Engine::ServerSettings servers;
            servers.Set("us", "127.0.0.1", m_Server->Port());
            Network::SetServers(servers);
            Network::SetNickName(r.name);
            Network::Connect("us");
        });
        ASSERT_TRUE(Pump([&] { return As(d, [] { return Network::IsConnectedAndReady(); }); }));
        Engine::RoomOptions o = RoomOf(r.isPrivate, r.isPrivate ? "pw" : "", r.mode);
        o.Properties[RK::Difficulty] = Value(static_cast<std::int32_t>(r.difficulty));
        o.Properties[RK::HasPingLimit] = Value(r.pingLimit);
        // The number is written for each room, but the flag above is set for "Pros only" alone,
        // and that is the row where "<= 50" is looked for.
        o.Properties[RK::PingLimit] = Value(std::int32_t{50});
        As(d, [&] { Network::CreateRoom(r.name, o); });
    }
    ASSERT_TRUE(Pump([] { return List()->ServerList().size() == 5; }));
    Settle(10);
    EXPECT_NE(Text(Row("Pros only"), "ServerName").find("<= 50"), std::string::npos);
    EXPECT_FALSE(Row("Sunday Zombies")->Find("Private/Image")->ActiveSelf());
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineServerList.png"));

    // A room that goes loses its row.
    As(*hosts[3], [] { Network::LeaveRoom(); });
    // Index 3 is "Gun Game Warmup". Its host was the sole player, so the room ends when it leaves,
    // and four of the five rows remain.
    ASSERT_TRUE(Pump([] { return Row("Gun Game Warmup") == nullptr && List()->ServerList().size() == 4; }));
    for (auto& d : hosts) As(*d, [] { Network::Reset(); });

    // The report: one entry per player met, a reason, and the form.
    auto* list = List();
    list->m_ReportWaitSeconds = 0;
    Click(list->m_ReportUserButton);
    ASSERT_EQ(list->m_ReportUserButtonContainer->GetTransform().Children().size(), 1u);
    Engine::GameObject* entry = &list->m_ReportUserButtonContainer->GetTransform().Children()[0]->GetGameObject();
    EXPECT_NE(Text(entry, "Text").find("Dust & Bones"), std::string::npos);
    Click(list->m_ReportUserSubmitButton);
    EXPECT_EQ(AlertText(), Texts().ServerListView.SelectUserToReport);
    CloseAlert();
    Click(entry);
    Online::SetChoice(list->m_ReportUserReasonDropdown, 1);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineReportPanel.png"));
    Click(list->m_ReportUserSubmitButton);
    AnswerConfirm(true);
    // Waits for both ends: the request has reached the server, and the screen has finished with
    // the reply. The alert read further down depends on the second.
    ASSERT_TRUE(Pump([&] { return !web.Requests().empty() && !list->ReportingInProgress(); }));
    const auto request = web.Requests().front();
    EXPECT_EQ(request.path, "/report/public");
    EXPECT_NE(request.body.find("gameId=tarvexiv"), std::string::npos);
    EXPECT_NE(request.body.find("reason=1"), std::string::npos);
    // The name "Zed <b>" must be escaped for the form: the space becomes %20, "<" becomes %3C and
    // ">" becomes %3E.
    EXPECT_NE(request.body.find("targetNickname=Zed%20%3Cb%3E"), std::string::npos);
    EXPECT_NE(request.body.find("targetId=g-77"), std::string::npos);
    EXPECT_NE(request.body.find("targetEmail=&"), std::string::npos);
    EXPECT_NE(request.body.find("targetDeviceUID=" + RemoteUid), std::string::npos);
    EXPECT_EQ(AlertText(), Texts().ServerListView.ReportingSuccess);
    CloseAlert();
    EXPECT_FALSE(list->m_ReportUserPanel->ActiveSelf());
    EXPECT_FALSE(Said("targetNickname"));  // the form is never logged
    Engine::WebClient::ClearBaseUrl();

    // The host in a battle: its pause screen's admin button opens the panel.
    Click(list->m_CreateServerButton);
    Widgets::SetText(Creation()->m_ServerNameInputField, "Battle Room");
    Click(Creation()->m_CreateServerButton);
    ASSERT_TRUE(Pump([&] { return Network::InRoom(); }));
    ASSERT_TRUE(RemoteConnect("Bravo", RemoteProperties(true)));
    As(remote, [] { Network::JoinRoom("Battle Room"); });
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && Network::PlayerList().size() == 2; }));
    // A small scene takes the place of a real battle, with just a camera, a view manager and the
    // pause screen. The room belongs to the network and not to the scene, so it stays joined
    // across the load.
    Engine::SceneManager::Register("AdminBattle", Engine::Json::parse(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "ViewManager", "components": [{"type": "ViewManager"}]},
        {"template": "PauseScreen"}]})"));
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("AdminBattle"));
    // Gives the new scene's objects a few frames to start before the pause view's instance is
    // asked for.
    Step(2, 0.05f);
    auto* pause = View::InGamePauseView::Instance();
    ASSERT_NE(pause, nullptr);
    View::ViewManager::SwitchView(pause);
    Click(pause->m_AdminButton);
    auto* admin = Screen<View::InGameAdminView>();
    ASSERT_NE(admin, nullptr);
    ASSERT_EQ(CurrentName(), "InGameAdminView");
    // Two players are in the room and one is listed, as the host is left out here too.
    ASSERT_EQ(admin->EntryCount(), 1u);
    Click(admin->m_BanButton);
    EXPECT_EQ(AlertText(), Texts().ServerLobbyView.SelectToBan);
    CloseAlert();
    Click(&admin->m_UsersContainer->GetTransform().Children()[0]->GetGameObject());
    EXPECT_TRUE(TestSupport::MenuPictures::Write("OnlineInGameAdmin.png"));
    Click(admin->m_BanButton);
    AnswerConfirm(true);
    // The guest's leaving and the list's update are separate events, so both are waited for. The
    // kick tried afterwards then finds nothing selected.
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && admin->EntryCount() == 0; }));
    EXPECT_EQ(AlertText(), Online::Format(Texts().ServerLobbyView.PlayerBanned, {"Bravo"}));  // named
    CloseAlert();
    EXPECT_EQ(PlayerDataManager::SavedData().BannedUsers, (std::vector<std::string>{"Bravo|" + RemoteUid}));
    Click(admin->m_KickButton);
    EXPECT_EQ(AlertText(), Texts().ServerLobbyView.SelectToKick);
    CloseAlert();
    Click(admin->m_ExitButton);
    EXPECT_EQ(CurrentName(), "InGamePauseView");
}

} // namespace
} // namespace OnlineTest
