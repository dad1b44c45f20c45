// Online play through the real screens: the server list, room creation and
// the lobby with its host panel, against a room server on a loopback port.
#include <gtest/gtest.h>

#include "app/GameLength.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "engine/gfx/text/RichText.h"
#include "engine/net/Network.h"
#include "online/RoomPropertyKeys.h"
#include "online/ScreenDevices.h"
#include "profile/DeviceLogManager.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using Engine::Network;
using Engine::Value;
using UI::Widgets;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

namespace OnlineTest {
namespace {

const std::string RemoteUid = "0123456789abcdef0123456789abcdef";

Engine::PropertyTable RemoteProperties(bool ready = false) {
    return {{PK::PerkType, Value(std::int32_t{2})}, {PK::PerkLevel, Value(std::uint8_t{12})},
            {PK::PerkTier, Value(std::uint8_t{1})}, {PK::DeviceUID, Value(RemoteUid)},
            {PK::Ready, Value(ready)},              {PK::Ping, Value(std::int32_t{20})},
            {PK::PlayerColor, Value(std::string("#3B80FF"))}};
}

Engine::RoomOptions RoomOf(bool isPrivate, const std::string& password, GameMode mode = GameMode::Bodycount) {
    Engine::RoomOptions o;
    o.MaxPlayers = 2;
    o.Properties = {{RK::IsPrivate, Value(isPrivate)},
                    {RK::Password, Value(password)},
                    {RK::MaxPlayers, Value(std::uint8_t{2})},
                    {RK::Players, Value(std::uint8_t{0})},
                    {RK::Ping, Value(std::int32_t{10})},
                    {RK::GameMode, Value(static_cast<std::int32_t>(mode))},
                    {RK::Difficulty, Value(std::int32_t{1})},
                    {RK::HasPingLimit, Value(false)},
                    {RK::PingLimit, Value(std::int32_t{100})},
                    {RK::MOTD, Value(std::string("<b>Welcome</b>"))},
                    {RK::BannedUsers, Value(std::string())}};
    o.ListedKeys = {RK::IsPrivate, RK::Password, RK::MaxPlayers, RK::Players,   RK::Ping,
                    RK::GameMode,  RK::Difficulty, RK::HasPingLimit, RK::PingLimit, RK::BannedUsers};
    if (isPrivate) o.Password = password;
    return o;
}

// What a reader sees of a chat line: tags gone, the escape marks gone.
std::string Seen(const std::string& line) {
    std::string s = Engine::UI::StripRichText(line);
    const std::string joiner = "\xE2\x81\xA0";
    for (auto at = s.find(joiner); at != std::string::npos; at = s.find(joiner)) s.erase(at, joiner.size());
    return s;
}

bool AnyLineSeen(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (Seen(l).find(text) != std::string::npos) return true;
    return false;
}

struct ChatLine {
    MessageType type;
    std::string sender, text;
};

class OnlineScreens : public ScreenDevicesTest {
protected:
    // The screen device as guest: joins the remote host's private room.
    void JoinPrivateRoom(const std::string& password) {
        ASSERT_TRUE(Pump([] { return Row("Night Ops") != nullptr; }));
        Click(Row("Night Ops"));
        AnswerPrompt(password);
    }
    bool InLobby() { return CurrentName() == "ServerLobbyView" && Network::InRoom(); }
    std::vector<ChatLine> m_RemoteChat;
};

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
    ASSERT_TRUE(Pump([&] { return lobby->SlotOf(1) && lobby->SlotOf(Network::LocalActor()); }));
    EXPECT_TRUE(lobby->SlotOf(1)->Find("Container/HostIndicator")->ActiveSelf());
    EXPECT_FALSE(lobby->SlotOf(Network::LocalActor())->Find("Container/HostIndicator")->ActiveSelf());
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
    ASSERT_TRUE(Pump([&] { return !m_RemoteChat.empty() && AnyLineSeen(lobby->ChatLines(), "<color=red>red?</color>"); }));
    EXPECT_EQ(m_RemoteChat[0].text, "hello <i>there</i>");
    const std::string mine = MultiplayerManager::PlayerName() + ": hello <i>there</i>";
    ASSERT_TRUE(Pump([&] { return AnyLineSeen(lobby->ChatLines(), mine); }));

    // Ready and unready; the host sees it.
    Click(lobby->m_PlayButton);
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(lobby->m_PlayButton)), Texts().ServerLobbyView.Unready);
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
    const int again = Network::LocalActor();
    As(remote, [&] {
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
    Settle();
    JoinPrivateRoom("hunter2");
    ASSERT_TRUE(Pump([&] { return InLobby(); }));

    // The host starts: the guest takes the match settings (the standard
    // length, whatever its menus chose) and loads the mode's scene.
    GlobalData::GameLength = GameLength::VeryShort;
    Click(Lobby()->m_PlayButton);
    As(remote, [] { MultiplayerManager::StartMatch(GameMode::Bodycount, Difficulty::Hard); });
    ASSERT_TRUE(Pump([] { return SceneLoader::LoadSceneName() == "Bodycount"; }));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Bodycount);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Hard);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Standard);
    EXPECT_EQ(MultiplayerManager::PlayerID(), 1);
    const auto& history = DeviceLogManager::DeviceLog().MultiplayerGameHistory;
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().ServerName, "Night Ops");
    ASSERT_EQ(history.back().PlayedUsers.size(), 1u);
    EXPECT_EQ(history.back().PlayedUsers[0].DisplayName, "Alpha");
    EXPECT_EQ(history.back().PlayedUsers[0].Email, "");
}

} // namespace
} // namespace OnlineTest
