// The online screens at their edges: the player limit and ping warnings,
// region switches, ping limits, the creation form, a host change, peer
// values the game does not know, the chat's keys and cap, and the report's
// replies.
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "app/view/Toast.h"
#include "app/SceneLoader.h"
#include "engine/gfx/text/RichText.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/ui/InputField.h"
#include "loadout/EquipmentView.h"
#include "online/RoomPropertyKeys.h"
#include "online/ScreenDevices.h"
#include "profile/DeviceLogManager.h"
#include "profile/PlayerDataManager.h"
#include "support/HttpStandIn.h"

using namespace Tarvex;
using Engine::Network;
using Engine::Value;
using UI::Widgets;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

namespace OnlineTest {
namespace {

// The defaults, mode 2 and difficulty 1, suit the tests that only need a room to join. The test of
// unknown peer values passes 10000 and 9 instead.
Engine::RoomOptions Room(std::int32_t mode = 2, std::int32_t difficulty = 1) {
    return ListedRoom(false, "", mode, difficulty, "");
}

// Two clients share each test: the screen device, which the test drives by clicks, and the remote
// player, whose network calls run inside As(remote, ...). A failed ASSERT in a helper only returns
// from that helper, so a caller that must stop there too wraps the call in
// ASSERT_NO_FATAL_FAILURE.
class OnlineScreenEdges : public ScreenDevicesTest {
protected:
    // The host's room with one guest of that name and device id; the host
    // picks the guest in the room tools and presses Ban (the question opens).
    void PressBanOnAGuest(const std::string& nickname, const std::string& uid) {
        OpenServerList();
        HostRoom("Mine");
        // The device id is given at connect time, so it is already among the guest's properties
        // when the host picks the guest for a ban.
        ASSERT_TRUE(RemoteConnect(nickname, {{PK::DeviceUID, Value(uid)}}));
        As(remote, [] { Network::JoinRoom("Mine"); });
        auto* lobby = Lobby();
        // Both sides are awaited: RemoteInRoom tells that the guest has joined, and the list of
        // two tells that this device has heard of it. The room tools are filled from this device's
        // view.
        ASSERT_TRUE(Pump([&] { return RemoteInRoom() && Network::PlayerList().size() == 2; }));
        Click(lobby->m_ServerOptionsButton);
        Click(lobby->m_ServerControlPanelNextButton);
        // With two players in the room there is one entry, so the host is not offered to itself
        // and child 0 must be the guest.
        ASSERT_EQ(lobby->m_ServerControlUsersContainer->GetTransform().Children().size(), 1u);
        Click(&lobby->m_ServerControlUsersContainer->GetTransform().Children()[0]->GetGameObject());
        // The question is left open on purpose: each caller decides what happens before
        // AnswerConfirm, such as the guest leaving first.
        Click(lobby->m_ServerControlUsersBanButton);
    }
    // The screen device joins the remote player's public room.
    void JoinRemoteRoom(const std::string& name) {
        // The row appears only after the service has sent the new room to this client's list, so
        // it has to be awaited before it can be clicked.
        ASSERT_TRUE(Pump([&] { return Row(name) != nullptr; }));
        Click(Row(name));
        // The view and the network state change separately; callers use both at once, so neither
        // alone is enough.
        ASSERT_TRUE(Pump([&] { return CurrentName() == "ServerLobbyView" && Network::InRoom(); }));
    }
    // A ready remote player hosts the public room "Hosted"; the screen device joins it.
    void JoinReadyRemoteHost() {
        ASSERT_TRUE(RemoteConnect("Alpha", {{PK::Ready, Value(true)}}));
        As(remote, [] { Network::CreateRoom("Hosted", Room()); });
        ASSERT_TRUE(Pump([&] { return RemoteInRoom(); }));
        JoinRemoteRoom("Hosted");
    }
    // The screen device hosts a room made through the creation screen.
    void HostRoom(const std::string& name) {
        // The server list must be the current screen here, since the path to the creation form
        // starts from its button.
        Click(List()->m_CreateServerButton);
        Widgets::SetText(Creation()->m_ServerNameInputField, name);
        Click(Creation()->m_CreateServerButton);
        ASSERT_TRUE(Pump([&] { return CurrentName() == "ServerLobbyView" && Network::InRoom(); }));
    }
};

TEST_F(OnlineScreenEdges, ThePlayerLimitAndThePingWarnings) {
    OpenServerList();
    struct Case {
        int players, ping;
        bool backToMenu;
        std::string alert;
    };
    const auto& s = Texts().ServerListView;
    // Each limit is tried from both sides: 99 gives no warning and 100 the first one, 149 still
    // the first and 150 the second, 499 players may stay and 500 may not.
    const Case cases[] = {{499, 20, false, ""},
                          {499, 99, false, ""},
                          {499, 100, false, s.WarningHighPing},
                          {499, 149, false, s.WarningHighPing},
                          {499, 150, false, s.WarningVeryHighPing},
                          {500, 20, true, Texts().Multiplayer.Message.MaxCCUReached}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, ping " + std::to_string(c.ping));
        // A case that ended in the main menu has also dropped the connection, so the list is shown
        // again and the connection awaited before the next numbers are fed in.
        if (CurrentName() != "ServerListView") {
            View::ViewManager::SwitchView(List());
            ASSERT_TRUE(Pump([] { return Network::IsConnectedAndReady(); }));
        }
        // The numbers are passed straight to the handler, so the limits can be tried without 500
        // players or a slow link.
        List()->HandleConnected(c.players, c.ping);
        EXPECT_EQ(AlertText(), c.alert);
        // The alert is closed before the view is checked, and so that the next case does not read
        // this one's text.
        if (View::Dialog::AlertActive()) CloseAlert();
        EXPECT_EQ(CurrentName(), c.backToMenu ? "MainView" : "ServerListView");
        if (c.backToMenu) { EXPECT_FALSE(Network::IsConnected()); }
    }
}

TEST_F(OnlineScreenEdges, ARegionSwitchReconnectsWithoutTheDisconnectAlert) {
    OpenServerList();
    auto* list = List();
    // A known starting region makes the dropdown check below meaningful, whatever an earlier test
    // has stored.
    PrefsData::SetPreferredRegion(0);
    Click(list->m_SwitchRegionButton);
    ASSERT_TRUE(list->m_RegionControlPanel->ActiveSelf());
    EXPECT_EQ(Online::Choice(list->m_RegionControlRegionsDropdown), 0);
    Online::SetChoice(list->m_RegionControlRegionsDropdown, 1);  // the USA: "us"
    Click(list->m_RegionControlApplyButton);
    // Apply closes the panel and stores the choice at once; the reconnection takes place over the
    // following frames.
    EXPECT_FALSE(list->m_RegionControlPanel->ActiveSelf());
    EXPECT_EQ(PrefsData::PreferredRegion(), 1);
    // The drop has to be seen first. Without this wait the next one could be met by the old
    // connection, and the region would be read too early.
    ASSERT_TRUE(Pump([] { return !Network::IsConnected(); }));
    ASSERT_TRUE(Pump([] { return Network::IsConnectedAndReady() && Network::InLobby(); }));
    EXPECT_EQ(Network::Region(), "us");
    // The switch does lose the connection for a while, but as the player asked for it, no alert
    // may remain and the list stays the current view.
    EXPECT_FALSE(View::Dialog::AlertActive());
    EXPECT_EQ(CurrentName(), "ServerListView");
    // Cancel leaves the choice.
    Click(list->m_SwitchRegionButton);
    // Choice 4 is only set in the dropdown; as Apply is not pressed, the stored region must still
    // be 1.
    Online::SetChoice(list->m_RegionControlRegionsDropdown, 4);
    Click(list->m_RegionControlCancelButton);
    EXPECT_EQ(PrefsData::PreferredRegion(), 1);
}

TEST_F(OnlineScreenEdges, APingLimitRefusesOneMillisecondOverAndNeverAPrivateRoom) {
    OpenServerList();
    auto* list = List();
    // The limits are built from the measured ping, so the test does not depend on the machine.
    // With a ping of 20, a limit of 19 refuses and its alert names 19, while a limit of 20 lets
    // the player through.
    const int ping = Network::Ping();
    View::ServerListView::RoomEntry room;
    room.hasPingLimit = true;
    room.pingLimit = ping - 1;
    list->JoinFromRow("Fast", room);
    EXPECT_EQ(AlertText(), Online::Format(Texts().Multiplayer.Message.AutoKickedPing, {std::to_string(ping - 1)}));
    CloseAlert();
    // The server name is the trace of a join attempt: the refused one must not set it, and the
    // allowed one below sets it to "Fast" even though the join then fails.
    EXPECT_NE(MultiplayerManager::ServerName(), "Fast");
    room.pingLimit = ping;  // equal may join
    list->JoinFromRow("Fast", room);
    EXPECT_EQ(MultiplayerManager::ServerName(), "Fast");
    ASSERT_TRUE(Pump([] { return View::Dialog::AlertActive(); }));  // no such room
    EXPECT_EQ(AlertText(), Texts().Multiplayer.Message.InvalidServer);
    CloseAlert();
    // The limit is again one below the ping, the same numbers that were refused above, so only the
    // private flag can account for the different outcome.
    room.isPrivate = true;
    room.pingLimit = ping - 1;  // the password prompt, not the limit
    list->JoinFromRow("Private", room);
    // Four steps of 0.05 make 0.2 seconds, time for a prompt or an alert to open before both are
    // checked.
    Step(4, 0.05f);
    EXPECT_TRUE(View::Dialog::PromptActive());
    EXPECT_FALSE(View::Dialog::AlertActive());
}

TEST_F(OnlineScreenEdges, TheCreationFormChecksItsFieldsAndResetsOnEveryVisit) {
    OpenServerList();
    Click(List()->m_CreateServerButton);
    auto* form = Creation();
    const auto& t = Texts().CreateServerView;
    struct Case {
        std::string name;
        bool isPrivate;
        std::string password;
        std::string error;
    };
    // The first case lacks both name and password, and the name is reported first. The third has a
    // password typed with the switch off, which is no error in itself. Its "pw" stays in the field
    // and is read again further down.
    const Case cases[] = {{"", true, "", t.ServerNameRequired}, {"Room", true, "", t.PrivatePasswordRequired}, {"", false, "pw", t.ServerNameRequired}};
    for (const Case& c : cases) {
        // Starting from the advanced page makes the page checks below prove something: the refusal
        // itself must bring the general page back.
        Click(form->m_AdvancedServerSettingsButton);  // a refusal shows the general page
        Widgets::SetText(form->m_ServerNameInputField, c.name);
        Online::SetSwitch(form->m_PrivateServerToggle, c.isPrivate);
        Widgets::SetText(form->m_PrivateServerPasswordInputField, c.password);
        Click(form->m_CreateServerButton);
        EXPECT_TRUE(form->m_ErrorText->ActiveSelf());
        EXPECT_EQ(Widgets::GetText(form->m_ErrorText), c.error);
        EXPECT_TRUE(form->m_GeneralServerSettingsForm->ActiveSelf());
        EXPECT_FALSE(form->m_AdvancedServerSettingsForm->ActiveSelf());
        EXPECT_FALSE(Network::InRoom());
    }
    // What a valid form writes: the first ping-limit choice is 50 and goes
    // along with the switch off; an empty ban list is "".
    Widgets::SetText(form->m_ServerNameInputField, "Room");
    Online::SetSwitch(form->m_PrivateServerToggle, false);
    // Entry 13 of the dropdown must come out as ZombieInvasion in the room's properties. The list
    // position and the enum value are compared through the form, not assumed equal.
    Online::SetChoice(form->m_GameModeDropdown, 13);
    // The options are taken from the form directly, so their contents can be checked without
    // creating a room.
    const auto options = form->RoomOptionsOfForm();
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(options.Properties, RK::PingLimit), 50);
    EXPECT_EQ(Engine::PropertyAs<bool>(options.Properties, RK::HasPingLimit), false);
    EXPECT_EQ(Engine::PropertyAs<std::string>(options.Properties, RK::BannedUsers), "");
    EXPECT_EQ(Engine::PropertyAs<std::string>(options.Properties, RK::Password), "pw");  // as typed, switch off
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(options.Properties, RK::GameMode), static_cast<std::int32_t>(GameMode::ZombieInvasion));
    EXPECT_EQ(options.ListedKeys.size(), 10u);
    // An index outside the choices throws instead of falling back to some mode or player count.
    EXPECT_THROW(View::CreateServerView::GetGameMode(20), std::out_of_range);
    EXPECT_THROW(View::CreateServerView::GetMaxPlayers(1), std::out_of_range);
    // Back and in again: every field as new.
    Click(form->m_ExitButton);
    Click(List()->m_CreateServerButton);
    EXPECT_EQ(Online::FieldText(form->m_ServerNameInputField), "");
    EXPECT_EQ(Online::Choice(form->m_GameModeDropdown), 0);
    // Difficulty starts at entry 1, unlike the game mode, which starts at entry 0.
    EXPECT_EQ(Online::Choice(form->m_DifficultyDropdown), 1);
    EXPECT_FALSE(Online::SwitchOn(form->m_PrivateServerToggle));
    EXPECT_FALSE(form->m_ErrorText->ActiveSelf());
}

TEST_F(OnlineScreenEdges, WhenTheHostLeavesTheGuestBecomesHostAndCannotStartAlone) {
    OpenServerList();
    ASSERT_NO_FATAL_FAILURE(JoinReadyRemoteHost());
    auto* lobby = Lobby();
    // SlotOf takes an actor number. The remote player made the room and so is actor 1; this device
    // came second.
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(1) != nullptr; }));
    As(remote, [] { Network::LeaveRoom(); });
    // The slot going and the host role passing on are separate effects of the same departure, and
    // the checks below need both.
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(1) == nullptr && Network::IsHost(); }));
    Settle(10);
    Engine::GameObject* mine = lobby->SlotOf(Network::LocalActor());
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->Find("Container/HostIndicator")->ActiveSelf());
    EXPECT_FALSE(lobby->m_ServerOptionsButton->ActiveSelf());  // until the lobby is set up again
    // The same button that makes a guest ready starts the game for a host. Alone in the room, the
    // new host gets the alert instead of a start.
    Click(lobby->m_PlayButton);
    EXPECT_EQ(AlertText(), Texts().ServerLobbyView.NeedMorePlayers);
    CloseAlert();
}

TEST_F(OnlineScreenEdges, PeerValuesTheGameDoesNotKnowDrawPlaceholders) {
    OpenServerList();
    // Each property is wrong in its own way: a number with no matching perk, a wrong type, an
    // unknown weapon number, text where a number or a bool belongs, a malformed colour and a
    // negative ping. Drawing the slot must survive all of them together.
    ASSERT_TRUE(RemoteConnect("<b>Odd</b>", {{PK::PerkType, Value(std::int32_t{99})},
                                              {PK::PerkLevel, Value(std::int32_t{7})},  // not a byte
                                              {PK::PrimaryWeapon, Value(std::int32_t{999999})},
                                              {PK::SecondaryWeapon, Value(std::string("Glock"))},
                                              {PK::PlayerColor, Value(std::string("zzz"))},
                                              {PK::Ping, Value(std::int32_t{-5})},
                                              {PK::Ready, Value(std::string("yes"))}}));
    // A room whose mode and difficulty are not the game's.
    As(remote, [] { Network::CreateRoom("Strange", Room(10000, 9)); });
    ASSERT_TRUE(Pump([] { return Row("Strange") != nullptr; }));
    EXPECT_EQ(Text(Row("Strange"), "GameMode"), "Unknown");
    EXPECT_NE(Text(Row("Strange"), "Difficulty").find("Unknown"), std::string::npos);
    // The unknown difficulty is drawn and also logged, so the oddity can be traced.
    EXPECT_TRUE(Logged("Invalid Difficulty"));
    JoinRemoteRoom("Strange");
    auto* lobby = Lobby();
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(1) != nullptr; }));
    Engine::GameObject* slot = lobby->SlotOf(1)->Find("Container");
    EXPECT_EQ(Text(slot, "PlayerName"), Engine::UI::EscapeRichText("<b>Odd</b>"));
    EXPECT_EQ(Text(slot, "Ping/Text"), "-");
    // Only the first two characters are compared: the unknown perk gives "?" and a line break, and
    // what follows the break is left open.
    EXPECT_EQ(Text(slot, "Perk/Text").substr(0, 2), "?\n");
    // The text "yes" does not count as true; a peer is shown as ready only by a real bool.
    EXPECT_FALSE(slot->Find("Ready")->ActiveSelf());
    EXPECT_NE(Widgets::GetText(lobby->m_GameModeText).find("Unknown"), std::string::npos);
    // The lobby goes on working.
    As(remote, [] { MultiplayerManager::SendChatMessage(MessageType::User, "still here"); });
    // The wait searches all the lines, because other messages may arrive before or after the one
    // looked for.
    ASSERT_TRUE(Pump([&] {
        for (const auto& l : lobby->ChatLines())
            if (l.find("still here") != std::string::npos) return true;
        return false;
    }));
}

// Nicknames are the players' own input: every lobby line that names one
// shows it as typed, and none of its markup takes effect.
TEST_F(OnlineScreenEdges, NicknamesWithMarkupShowAsTypedOnEveryLobbyLine) {
    // The tags in these names are partly left open, so if they took effect they would change the
    // rest of the line as well, not just the name.
    const std::string mine = "<color=red><size=400>Me";
    const std::string theirs = "<size=400><b>Big</b>";
    OpenServerList();
    // The saved player name and the network nickname are both set, so that every line draws on the
    // same text wherever it takes the name from.
    MultiplayerManager::SetPlayerName(mine);
    Network::SetNickName(mine);
    HostRoom("Mine");
    ASSERT_TRUE(RemoteConnect(theirs, {}));
    As(remote, [] { Network::JoinRoom("Mine"); });
    auto* lobby = Lobby();
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && lobby->SlotOf(2) != nullptr; }));
    As(remote, [] { MultiplayerManager::SendChatMessage(MessageType::User, "hi"); });
    ASSERT_TRUE(Pump([&] {
        for (const auto& l : lobby->ChatLines())
            if (l.find("hi") != std::string::npos) return true;
        return false;
    }));
    // Leaving adds the last of the lines that name the other player, so the count is taken only
    // after the slot is gone.
    As(remote, [] { Network::LeaveRoom(); });
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(2) == nullptr; }));
    Settle(10);
    // What a reader sees: the tags of the line itself gone, the names' own
    // characters all there.
    const auto shown = [&](const std::string& name) {
        int n = 0;
        for (const auto& l : lobby->ChatLines()) {
            // StripRichText removes the live tags. The loop then removes U+2060, the invisible
            // word joiner, three bytes in UTF-8, because one inside a name would keep the search
            // from finding the name as typed.
            std::string seen = Engine::UI::StripRichText(l);
            for (auto at = seen.find("\xE2\x81\xA0"); at != std::string::npos; at = seen.find("\xE2\x81\xA0"))
                seen.erase(at, 3);
            if (seen.find(name) != std::string::npos) ++n;
            // This runs on the line before stripping, where a whole, unbroken tag would still be
            // seen.
            EXPECT_EQ(l.find("<size=400>"), std::string::npos) << l;  // never as live markup
        }
        return n;
    };
    EXPECT_GE(shown(mine), 1);    // this device's own entry
    EXPECT_GE(shown(theirs), 3);  // the other's entry, its chat line and its leaving
    EXPECT_EQ(Widgets::GetText(lobby->SlotOf(1)->Find("Container/PlayerName")), Engine::UI::EscapeRichText(mine));
}

// Two players of one name: the room calls the second "Alpha (2)", and its
// own lobby greets it by that name, as the host's lobby does.
TEST_F(OnlineScreenEdges, AGuestOfTheHostsNameIsGreetedByTheNameTheRoomGaveIt) {
    OpenServerList();
    // The name must be set before joining, since the room settles name clashes when a player
    // enters. The remote host is already called "Alpha".
    MultiplayerManager::SetPlayerName("Alpha");
    Network::SetNickName("Alpha");
    JoinReadyRemoteHost();
    auto* lobby = Lobby();
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(Network::LocalActor()) != nullptr; }));
    ASSERT_EQ(Network::LocalPlayer()->NickName, "Alpha (2)");
    // The first line is this device's own entry, as a reader sees it.
    ASSERT_FALSE(lobby->ChatLines().empty());
    // Stripped in the same way as above, the line can be compared whole, not just searched for the
    // name.
    std::string seen = Engine::UI::StripRichText(lobby->ChatLines().front());
    for (auto at = seen.find("\xE2\x81\xA0"); at != std::string::npos; at = seen.find("\xE2\x81\xA0")) seen.erase(at, 3);
    EXPECT_EQ(seen, Online::Format(Texts().Multiplayer.Message.PlayerEntered, {"Alpha (2)"}));
}

TEST_F(OnlineScreenEdges, AHostCannotStartARoomOfAModeTheGameDoesNotPlay) {
    OpenServerList();
    HostRoom("Mine");
    ASSERT_TRUE(RemoteConnect("Bravo", {{PK::Ready, Value(true)}}));
    As(remote, [] { Network::JoinRoom("Mine"); });
    // With everyone ready and two players present, the unknown mode is the one reason left for
    // refusing the start.
    ASSERT_TRUE(Pump([&] { return RemoteInRoom() && Lobby()->IsAllPlayersReady(); }));
    // The mode is written to the room directly, as the creation form offers no such value. The
    // wait below lasts until this client's own copy of the room holds it.
    Network::SetRoomProperties({{RK::GameMode, Value(std::int32_t{10000})}});
    ASSERT_TRUE(Pump([] {
        return Engine::PropertyAs<std::int32_t>(Network::CurrentRoom()->Properties, RK::GameMode) == 10000;
    }));
    // No scene is asked for (an earlier test of this process may have left
    // its own request's name behind).
    const std::string requested = SceneLoader::LoadSceneName();
    Click(Lobby()->m_PlayButton);
    Settle(10);
    EXPECT_TRUE(Logged("was not started"));
    // The refusal must leave no trace: the room still takes players, and the requested scene name
    // is what it was before the click.
    EXPECT_TRUE(Network::CurrentRoom()->IsOpen);
    EXPECT_EQ(SceneLoader::LoadSceneName(), requested);
}

TEST_F(OnlineScreenEdges, ABanOfAnIdThisGameDoesNotMakeClosesButWritesNothing) {
    // The id contains "|" and "," and is far shorter than the 32-character ids used in the other
    // tests, so it cannot be taken for one of the game's own.
    PressBanOnAGuest("Spoof", "x|y,z");
    AnswerConfirm(true);
    // The removal from the room does not depend on the id, so the guest is out and the host is
    // told so, though nothing is saved.
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && View::Dialog::AlertActive(); }));
    EXPECT_EQ(AlertText(), Online::Format(Texts().ServerLobbyView.PlayerBanned, {"Spoof"}));
    EXPECT_TRUE(PlayerDataManager::SavedData().BannedUsers.empty());
    EXPECT_TRUE(Logged("A ban was not recorded"));
}

// A player who leaves while the host confirms the ban is banned all the same.
TEST_F(OnlineScreenEdges, APlayerWhoLeavesWhileTheHostConfirmsIsStillBanned) {
    const std::string uid(32, 'c');
    PressBanOnAGuest("Quitter", uid);
    As(remote, [] { Network::LeaveRoom(); });
    // The guest must be gone from this device's list too before the answer is given. The ban then
    // has to work from what was known of the player earlier, as the list no longer holds the id.
    ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && Network::PlayerList().size() == 1; }));
    AnswerConfirm(true);
    Settle(10);
    ASSERT_EQ(PlayerDataManager::SavedData().BannedUsers.size(), 1u);
    EXPECT_NE(PlayerDataManager::SavedData().GetSerializedBannedUsers().find(uid), std::string::npos);
}

TEST_F(OnlineScreenEdges, TheChatKeepsItsNewestLinesEnterSendsAndEscapeOnlyClears) {
    OpenServerList();
    HostRoom("Mine");
    auto* lobby = Lobby();
    for (int i = 0; i < 130; ++i) lobby->AddChatLine(MessageType::User, "Me", "line " + std::to_string(i));
    EXPECT_EQ(lobby->ChatLineCount(), View::ServerLobbyView::MaxChatLines);
    EXPECT_NE(lobby->ChatLines().front().find("line 30"), std::string::npos);
    EXPECT_NE(lobby->ChatLines().back().find("line 129"), std::string::npos);

    // Enter sends what was typed; the line shows when the service sends it back.
    auto* field = lobby->m_ChatMessageInputField->GetComponent<Engine::UI::InputField>();
    Engine::Input::Attach();
    field->ActivateInputField();
    // One frame lets the field take the focus before text is typed into it.
    Step(1, 0.02f);
    field->Type("over Enter");
    Engine::Input::InjectKeyDown("return");
    Step(1, 0.02f);

    // The key is released so that it does not count as held in the steps that follow.
    Engine::Input::InjectKeyUp("return");
    ASSERT_TRUE(Pump([&] { return lobby->ChatLines().back().find("over Enter") != std::string::npos; }));
    EXPECT_EQ(Online::FieldText(lobby->m_ChatMessageInputField), "");

    // Escape while typing clears the input and asks nothing.
    field->ActivateInputField();
    Step(1, 0.02f);
    field->Type("half a thought");
    Step(1, 0.02f);
    // While the field is being edited it takes the Escape for itself. Only the next press, with
    // the input closed, reaches the lobby's own question.
    View::ViewManager::HandleEscape();
    // The steps give a question time to open, so its absence is a real result and not just an
    // early look.
    Step(4, 0.05f);
    EXPECT_EQ(Online::FieldText(lobby->m_ChatMessageInputField), "");
    EXPECT_FALSE(View::Dialog::ConfirmActive());
    // Without the input, Escape asks whether to leave.
    View::ViewManager::HandleEscape();
    Step(4, 0.05f);
    EXPECT_TRUE(View::Dialog::ConfirmActive());
}

TEST_F(OnlineScreenEdges, TheGuestIsWarnedOfAHostsHighPing) {
    OpenServerList();
    const auto& s = Texts().ServerLobbyView;
    struct Case {
        int ping;
        std::string toast;
    };
    const Case cases[] = {{99, ""}, {100, s.WarningHostHighPing}, {150, s.WarningHostVeryHighPing}};
    ASSERT_TRUE(RemoteConnect("Alpha", {}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ping);
        // The toast keeps its last text, so it is emptied first; otherwise a warning from the case
        // before could pass for this one's.
        Widgets::SetText(View::Toast::Instance()->m_ToastText, "");
        // The ping is set before the room is made, so the guest already finds it among the host's
        // properties on entering.
        As(remote, [&] { Network::SetLocalPlayerProperties({{PK::Ping, Value(static_cast<std::int32_t>(c.ping))}}); });
        // The last room may still be on its way out: the client takes the new one once it is free.
        ASSERT_TRUE(Pump([&] { return As(remote, [&] { return Network::CreateRoom("Ping " + std::to_string(c.ping), Room()); }); }));
        ASSERT_TRUE(Pump([&] { return RemoteInRoom(); }));
        JoinRemoteRoom("Ping " + std::to_string(c.ping));
        EXPECT_EQ(Widgets::GetText(View::Toast::Instance()->m_ToastText), c.toast);
        Click(Lobby()->m_ExitButton);
        As(remote, [] { Network::LeaveRoom(); });
        // Leaving by the exit button: back in the service's lobby with its list.
        ASSERT_TRUE(Pump([&] { return !RemoteInRoom() && CurrentName() == "ServerListView" && Network::InLobby(); }));
    }
}

TEST_F(OnlineScreenEdges, TheLoadoutUnreadiesTheGuestAndTheColourGoesOutWhenThePickerCloses) {
    OpenServerList();
    ASSERT_NO_FATAL_FAILURE(JoinReadyRemoteHost());
    auto* lobby = Lobby();
    const int me = Network::LocalActor();
    // Reads this device's property as the remote client holds it, which proves that it went over
    // the network. A missing player or key gives an empty Value, so a wait simply goes on until
    // the value arrives.
    auto remoteSees = [&](const char* key) {
        return As(remote, [&] {
            const auto* p = Network::Player(me);
            return p ? p->Properties.count(key) ? p->Properties.at(key) : Value() : Value();
        });
    };
    // The guest makes itself ready first, and the remote sees it, so that the later false can only
    // come from opening the loadout.
    Click(lobby->m_PlayButton);
    ASSERT_TRUE(Pump([&] { return remoteSees(PK::Ready) == Value(true); }));
    Click(lobby->m_EquipmentButton);
    EXPECT_EQ(CurrentName(), "EquipmentView");
    ASSERT_TRUE(Pump([&] { return remoteSees(PK::Ready) == Value(false); }));
    View::ViewManager::SwitchView(lobby);
    EXPECT_TRUE(Network::InRoom());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(lobby->m_PlayButton)), Texts().ServerLobbyView.Ready);
    ASSERT_TRUE(Pump([&] { return !lobby->SlotOf(me)->Find("Container/Ready")->ActiveSelf(); }));
    Settle(20);  // the echoes of both publications are in

    // The colour: chosen in the picker, published when the picker closes by
    // its button, not when the back key closes it.
    Engine::GameObject* open = lobby->SlotOf(me)->Find("Container/OpenColorPickerButton");
    ASSERT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(lobby->SlotOf(1)->Find("Container/OpenColorPickerButton")->ActiveSelf());
    Click(open);
    ASSERT_TRUE(lobby->ColorPickerShown());
    Engine::GameObject* picker = lobby->SlotOf(me)->Find("Container/ColorPicker");
    // One child for each colour, in the same order, so child 3 can be compared with
    // PlayerColors[3] below.
    ASSERT_EQ(picker->GetTransform().Children().size(), GameSettings::PlayerColors.size());
    Click(&picker->GetTransform().Children()[3]->GetGameObject());
    const std::string chosen(GameSettings::PlayerColors[3]);
    // The choice is saved on this device at once, while the picker is still open; the other
    // players learn of it only after the button closes it.
    EXPECT_EQ(PlayerDataManager::SavedData().playerColor, chosen);
    Click(open);
    EXPECT_FALSE(lobby->ColorPickerShown());
    ASSERT_TRUE(Pump([&] { return remoteSees(PK::PlayerColor) == Value(chosen); }));
    Click(open);
    Click(&picker->GetTransform().Children()[5]->GetGameObject());
    View::ViewManager::HandleEscape();
    EXPECT_FALSE(lobby->ColorPickerShown());
    // Nothing is expected to arrive, so there is no condition to wait for. Time is given for a
    // stray publication, and the remote must still hold colour 3, not 5.
    Settle(20);
    EXPECT_EQ(remoteSees(PK::PlayerColor), Value(chosen));
}

TEST_F(OnlineScreenEdges, AClassChosenInTheLoadoutIsRepublishedWhenTheLobbyShowsAgain) {
    OpenServerList();
    ASSERT_NO_FATAL_FAILURE(JoinReadyRemoteHost());
    auto* lobby = Lobby();
    Click(lobby->m_EquipmentButton);
    ASSERT_EQ(CurrentName(), "EquipmentView");
    auto* loadout = Screen<View::EquipmentView>();
    ASSERT_NE(loadout, nullptr);
    PerkType other = loadout->SelectedPerk();
    // Finds the first perk the player owns besides the selected one. If there is none, other keeps
    // its starting value and the assertion after the loop stops the test.
    for (PerkType p : Engine::AllEnumValues<PerkType>())
        if (p != other && PlayerDataManager::SavedData().HasPerk(p)) {
            other = p;
            break;
        }
    ASSERT_NE(other, loadout->SelectedPerk());
    // Cleared by hand, so that finding it set after the click proves that the click set it.
    lobby->SetBroadcastEquipmentUpdate(false);
    Click(loadout->m_PerkButtons->Find(std::string(Engine::EnumName(other))));
    ASSERT_EQ(loadout->SelectedPerk(), other);
    EXPECT_TRUE(lobby->BroadcastEquipmentUpdate());
    View::ViewManager::SwitchView(lobby);
    // Showing the lobby uses up the mark. The remote's copy, checked next, tells that the new
    // class was really sent and the mark not merely cleared.
    EXPECT_FALSE(lobby->BroadcastEquipmentUpdate());
    const int me = Network::LocalActor();
    EXPECT_TRUE(Pump([&] {
        return As(remote, [&] {
            const auto* p = Network::Player(me);
            return p && p->Property<std::int32_t>(PK::PerkType) == static_cast<std::int32_t>(other);
        });
    }));
}

TEST_F(OnlineScreenEdges, TheReportsRepliesAndASecondPressWhileSending) {
    TestSupport::HttpStandIn web;
    ASSERT_TRUE(Engine::WebClient::SetBaseUrl(web.BaseUrl()));
    // The history needs a player met earlier, as the report list offers its entries from there. It
    // is added before the screens open.
    MultiplayerGameHistory met;
    met.ServerName = "Room";
    met.GameMode = GameMode::Bodycount;
    met.PlayedUsers.push_back({"id", "Zed", "", "0123456789abcdef0123456789abcdef", PerkType::Rifleman, 0, 1});
    DeviceLogManager::AddNewMultiplayerGameHistory(met);
    OpenServerList();
    auto* list = List();
    const auto& x = Texts().XHR;
    struct Case {
        int status;
        std::string message;
    };
    // Even 201, a success code in HTTP, is reported as an unknown error here, and so is 503, while
    // 502 counts as the service being offline.
    const Case cases[] = {{201, x.UnknownError}, {503, x.UnknownError}, {502, x.ServerOffline}, {400, x.BadRequest}, {401, x.AuthError}};
    Click(list->m_ReportUserButton);
    Click(&list->m_ReportUserButtonContainer->GetTransform().Children()[0]->GetGameObject());
    list->m_ReportWaitSeconds = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        web.Script("POST /report/public", {c.status, "nope", {}});
        // The count is taken before each report, so that exactly one more request afterwards
        // proves the second press sent nothing.
        const std::size_t before = web.Requests().size();
        Click(list->m_ReportUserSubmitButton);
        AnswerConfirm(true);
        // Sending starts only with the confirmed question, and the second press must fall within
        // this time to test anything.
        ASSERT_TRUE(list->ReportingInProgress());
        Click(list->m_ReportUserSubmitButton);  // while waiting: only the error sound
        Step(4, 0.05f);
        EXPECT_FALSE(View::Dialog::ConfirmActive());
        ASSERT_TRUE(Pump([&] { return !list->ReportingInProgress(); }));
        EXPECT_EQ(web.Requests().size(), before + 1);
        EXPECT_EQ(AlertText(), c.message);
        CloseAlert();
        EXPECT_TRUE(list->m_ReportUserPanel->ActiveSelf());  // kept open, the choice kept
    }
    // No service at all: offline.
    web.Stop();
    Click(list->m_ReportUserSubmitButton);
    AnswerConfirm(true);
    // A far larger limit than the default is passed, since a failed connection may take longer to
    // be noticed than a reply.
    ASSERT_TRUE(Pump([&] { return !list->ReportingInProgress(); }, 6000));
    EXPECT_EQ(AlertText(), x.ServerOffline);
    CloseAlert();
    // The address is shared by the whole process, so it is cleared for the tests that come after.
    Engine::WebClient::ClearBaseUrl();
}

} // namespace
} // namespace OnlineTest
