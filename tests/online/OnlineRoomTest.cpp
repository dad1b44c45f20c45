// Two devices driven by their room managers through the real room server:
// rooms and their properties, the room's control events, chat, the battle
// handshakes, host change, bans and kicks, and streamed transforms.
#include <cmath>
#include <limits>

#include "engine/gfx/text/RichText.h"
#include "engine/net/NetworkView.h"
#include "online/MultiplayerEventCode.h"
#include "online/RoomPropertyKeys.h"
#include "online/SyncTransform.h"
#include "online/TwoDevices.h"
#include "profile/PlayerData.h"

namespace OnlineTest {
namespace {

using namespace Tarvex;
using Engine::Network;
using Engine::PropertyTable;
using Engine::Value;
using Code = MultiplayerEventCode;
namespace RK = RoomPropertyKeys;
namespace PK = PlayerPropertyKeys;

// Comparing lists of these checks sender, text, order and count together, so a message delivered
// twice is caught as well.
struct Chat {
    MessageType type;
    std::string sender;
    std::string text;
    bool operator==(const Chat&) const = default;
};

// An event as a device saw it: its code and the raising actor. The contents are left out, since
// these tests check only who received what and in which order.
struct Received {
    std::uint8_t code;
    int sender;
    bool operator==(const Received&) const = default;
};

// The room table the creation form writes.
Engine::RoomOptions RoomForm(const std::string& bannedUsers = "") {
    Engine::RoomOptions o;
    o.MaxPlayers = 2;
    // The value types matter as much as the values: player counts are bytes, while mode,
    // difficulty and pings are 32-bit integers, and readers ask for exactly those types. Players
    // starts at 0 and is not updated by any test, yet it reads 2 once both are in the room.
    o.Properties = {
        {RK::IsPrivate, Value(false)},
        {RK::Password, Value(std::string("typed but not private"))},
        {RK::MaxPlayers, Value(std::uint8_t{2})},
        {RK::Players, Value(std::uint8_t{0})},
        {RK::Ping, Value(std::int32_t{30})},
        {RK::GameMode, Value(static_cast<std::int32_t>(GameMode::FrontLine))},
        {RK::Difficulty, Value(std::int32_t{2})},
        {RK::HasPingLimit, Value(false)},
        {RK::PingLimit, Value(std::int32_t{50})},
        {RK::MOTD, Value(std::string("Have fun"))},
        {RK::BannedUsers, Value(bannedUsers)},
    };
    // The keys shown to devices that are only browsing. MOTD is left out on purpose: eleven
    // properties are set and ten are listed, which the room list test counts.
    o.ListedKeys = {RK::IsPrivate,  RK::Password,   RK::MaxPlayers,   RK::Players,   RK::Ping,
                    RK::GameMode,   RK::Difficulty, RK::HasPingLimit, RK::PingLimit, RK::BannedUsers};
    return o;
}

// Both devices live in this process. As(device, f) runs f as that device, so the static Network
// and MultiplayerManager calls inside it act on its state; Pump runs until a condition holds. Each
// device has its own log of chat, events and refusals. GlobalData is shared by both, so a test has
// to clear a value before it can tell which device wrote it.
class OnlineRoom : public TwoDevicesTest {
protected:
    void SetUp() override {
        TwoDevicesTest::SetUp();
        for (Device* d : {&host, &guest}) {
            // Refers to the fixture's member, so the listeners that capture it remain valid after
            // this loop has ended.
            auto& log = d == &host ? m_HostLog : m_GuestLog;
            As(*d, [&log] {
                MultiplayerManager::OnMessageReceived().AddListener(
                    [&log](MessageType t, const std::string& s, const std::string& m) { log.chat.push_back({t, s, m}); });
                Network::Callbacks().EventReceived.AddListener(
                    [&log](std::uint8_t code, const Engine::ValueList&, int sender) { log.events.push_back({code, sender}); });
                // Request and reason are joined into one string, which lets Refused() search for
                // either part.
                Network::Callbacks().RequestRefused.AddListener(
                    [&log](const std::string& what, const std::string& why) { log.refused.push_back(what + ": " + why); });
            });
        }
    }
    // Host creates the room from the form, guest joins; both publish their
    // player tables first.
    void TwoInRoom(Engine::RoomOptions form = RoomForm()) {
        // The host enters first and so becomes actor 1, the guest actor 2; the tests rely on these
        // numbers.
        ASSERT_TRUE(Connect(host, "Alpha"));
        ASSERT_TRUE(Connect(guest, "Bravo"));
        As(host, [] { MultiplayerManager::UpdatePlayerCustomProperties(); });
        As(guest, [] {
            MultiplayerManager::UpdatePlayerCustomProperties();
            // Both devices would report this process's device id, so the guest gets one of its
            // own. It has to come after the full table is published, which would otherwise
            // overwrite it.
            Network::SetLocalPlayerProperties({{PK::DeviceUID, Value(std::string("uid-bravo"))}});
        });
        As(host, [&] {
            MultiplayerManager::SetServerName("Room");
            Network::CreateRoom("Room", form);
        });
        // The room has to exist before the guest asks to join it.
        ASSERT_TRUE(Pump([&] { return InRoom(host); }));
        As(guest, [] {
            MultiplayerManager::SetServerName("Room");
            Network::JoinRoom("Room");
        });
        // Waits for both views of the join: the guest knows it is inside, and the host has heard
        // of the second player.
        ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
    }
    // A substring match, so a test can name just the request or include the reason too.
    bool Refused(Device& d, const std::string& what) {
        for (const auto& r : (&d == &host ? m_HostLog : m_GuestLog).refused)
            if (r.find(what) != std::string::npos) return true;
        return false;
    }
    struct DeviceLog {
        std::vector<Chat> chat;
        std::vector<Received> events;
        std::vector<std::string> refused;
    };
    DeviceLog m_HostLog, m_GuestLog;
};

TEST_F(OnlineRoom, ARenameAfterConnectingIsWhatTheRoomAndChatShow) {
    ASSERT_TRUE(Connect(host, "Alpha"));
    ASSERT_TRUE(Connect(guest, "Player123"));
    As(guest, [] {
        // Two separate names: SetPlayerName sets the one the manager keeps on this device,
        // SetNickName asks the server to change the one others see.
        MultiplayerManager::SetPlayerName("Bravo");
        Network::SetNickName("Bravo");
    });
    ASSERT_TRUE(Pump([&] { return As(guest, [] { return Network::NickName() == "Bravo"; }); }));
    As(host, [] { Network::CreateRoom("Room", RoomForm()); });
    ASSERT_TRUE(Pump([&] { return InRoom(host); }));
    As(guest, [] { Network::JoinRoom("Room"); });
    ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
    EXPECT_EQ(As(host, [] { return Network::Player(2)->NickName; }), "Bravo");

    // In the room: the others learn the new name; a bad one is refused and
    // the old one stays.
    std::string renamed;
    As(host, [&] { Network::Callbacks().NicknameChanged.AddListener([&](const Engine::NetPlayer& p) { renamed = p.NickName; }); });
    As(guest, [] { Network::SetNickName("Bravo\nSystem: you are banned"); });
    // The line break makes this name invalid. Waiting for the refusal before sending "Bravo2"
    // keeps the two requests apart.
    ASSERT_TRUE(Pump([&] { return Refused(guest, "SetNickname"); }));
    As(guest, [] { Network::SetNickName("Bravo2"); });
    ASSERT_TRUE(Pump([&] { return renamed == "Bravo2"; }));
    EXPECT_EQ(As(guest, [] { return Network::LocalPlayer()->NickName; }), "Bravo2");
    // The chat sender is the server's record, whatever the device claims.
    As(guest, [] {
        MultiplayerManager::SetPlayerName("Alpha");
        MultiplayerManager::SendChatMessage(MessageType::User, "hi");
    });
    ASSERT_TRUE(Pump([&] { return !m_HostLog.chat.empty(); }));
    // The manager's name was just set to "Alpha", yet the host sees "Bravo2", the last nickname
    // the server accepted.
    EXPECT_EQ(m_HostLog.chat.front(), (Chat{MessageType::User, "Bravo2", "hi"}));
}

TEST_F(OnlineRoom, RoomListAndThePropertyTables) {
    ASSERT_TRUE(Connect(host, "Alpha"));
    ASSERT_TRUE(Connect(guest, "Bravo"));
    // The guest stays outside the room for now: being in the lobby is what brings it the room
    // list.
    As(guest, [] { Network::JoinLobby(); });
    As(host, [] {
        MultiplayerManager::UpdatePlayerCustomProperties();
        // Even when a device publishes an address the others get none.
        Network::SetLocalPlayerProperties({{PK::Email, Value(std::string("alpha@example.org"))}});
        Network::CreateRoom("Room", RoomForm("Eve|uid-eve"));
    });
    // Returns null until the room is listed with its GameMode, so the checks below do not run on
    // an entry whose properties have yet to arrive.
    const auto listed = [&] {
        return As(guest, [] {
            const auto& list = Network::RoomList();
            return list.size() == 1 && list[0].Properties.count(RK::GameMode) ? &list[0] : nullptr;
        });
    };
    ASSERT_TRUE(Pump([&] { return listed() != nullptr; }));
    // Copied, because the pointer leads into the network's own list, which may change as soon as
    // more messages are pumped.
    const Engine::RoomInfo entry = *listed();
    EXPECT_EQ(entry.Name, "Room");
    EXPECT_EQ(entry.Properties.size(), 10u);  // the listed keys only
    EXPECT_FALSE(entry.Properties.count(RK::MOTD));
    EXPECT_EQ(Engine::PropertyAs<std::string>(entry.Properties, RK::Password), "");  // never readable
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(entry.Properties, RK::PingLimit), 50);
    EXPECT_EQ(Engine::PropertyAs<bool>(entry.Properties, RK::IsPrivate), false);

    As(guest, [] { Network::JoinRoom("Room"); });
    ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
    As(guest, [&] {
        const Engine::NetRoom& room = *Network::CurrentRoom();
        EXPECT_EQ(room.Property<std::string>(RK::MOTD), "Have fun");
        EXPECT_EQ(room.Property<std::uint8_t>(RK::MaxPlayers), 2);
        // The form wrote 0, so this 2 comes from the count kept as players join.
        EXPECT_EQ(room.Property<std::uint8_t>(RK::Players), 2);
        const Engine::NetPlayer& alpha = *Network::Player(1);
        EXPECT_EQ(alpha.NickName, "Alpha");
        EXPECT_TRUE(alpha.IsHost);
        EXPECT_EQ(alpha.Property<std::string>(PK::Email), "");
        EXPECT_TRUE(alpha.Property<std::uint8_t>(PK::PerkLevel).has_value());  // a byte, never an int
        EXPECT_TRUE(alpha.Property<std::int32_t>(PK::PrimaryWeapon).has_value());
        // The property is optional: it equals false only when it is present and false, so a
        // missing Ready fails here.
        EXPECT_EQ(alpha.Property<bool>(PK::Ready), false);
        EXPECT_EQ(alpha.Property<std::string>(PK::DeviceUID), MultiplayerManager::DeviceUniqueIdentifier());
    });

    // Readiness republished by the guest reaches the host.
    As(guest, [] {
        // Setting readiness changes only this device's value; the host learns of it through the
        // table published on the next line.
        MultiplayerManager::SetReadyToPlay(true);
        MultiplayerManager::UpdatePlayerCustomProperties();
    });
    ASSERT_TRUE(Pump([&] { return As(host, [] { return Network::Player(2)->Property<bool>(PK::Ready) == true; }); }));
}

TEST_F(OnlineRoom, MatchStartAndTheHostOnlyEvents) {
    TwoInRoom();
    std::vector<std::pair<int, std::string>> histories;  // device actor, other player
    // One sink takes the entries of both devices; the local actor number at the time of the call
    // tells whose entry it is. A "?" would mean that the history did not hold exactly one other
    // player.
    MultiplayerManager::SetHistorySink([&](MultiplayerGameHistory h) {
        histories.emplace_back(Network::LocalActor(), h.PlayedUsers.size() == 1 ? h.PlayedUsers[0].DisplayName : "?");
    });
    // An id the host will not send, so that the 1 found later can only have come from the event.
    As(guest, [] { MultiplayerManager::SetPlayerID(7); });
    As(host, [] { MultiplayerManager::StartMatch(GameMode::FrontLine, static_cast<Difficulty>(2)); });
    // The host has already written the mode into the shared GlobalData. Clearing it leaves the
    // guest's handler as the only code that can bring FrontLine back.
    GlobalData::GameMode = GameMode::None;  // what the guest's handler must write
    ASSERT_TRUE(Pump([&] { return m_GuestLog.events.size() == 3 && m_HostLog.events.size() == 2; }));
    const std::vector<Received> toGuest = {{Code::SetPlayerID, 1}, {Code::SyncGame, 1}, {Code::LoadScene, 1}};
    // The host receives its own SetPlayerID and LoadScene but not SyncGame, whose settings it
    // already has as the one who started the match.
    const std::vector<Received> toHost = {{Code::SetPlayerID, 1}, {Code::LoadScene, 1}};  // no SyncGame
    EXPECT_EQ(m_GuestLog.events, toGuest);
    EXPECT_EQ(m_HostLog.events, toHost);
    EXPECT_EQ(As(host, [] { return MultiplayerManager::PlayerID(); }), 0);
    EXPECT_EQ(As(guest, [] { return MultiplayerManager::PlayerID(); }), 1);
    EXPECT_EQ(GlobalData::GameMode, GameMode::FrontLine);
    // The host records its history while starting the match, the guest only when SyncGame reaches
    // it, hence this order.
    EXPECT_EQ(histories, (std::vector<std::pair<int, std::string>>{{1, "Bravo"}, {2, "Alpha"}}));

    // The guest may not raise the host's events: the server refuses them and
    // nothing reaches the host.
    m_HostLog.events.clear();
    As(guest, [] {
        MultiplayerManager::LoadScene("Start");
        MultiplayerManager::SyncGame(GameMode::FrontLine, static_cast<Difficulty>(1));
        Network::RaiseEvent(Code::SetPlayerID, {std::int32_t{5}}, Engine::EventTarget::All);
        Network::RaiseEvent(Code::SyncInGameManagerViewID, {std::int32_t{0}, std::int32_t{2001}}, Engine::EventTarget::All);
    });
    // Four calls and four refusals: all of them reach the server and none is dropped quietly on
    // the guest's device.
    ASSERT_TRUE(Pump([&] { return m_GuestLog.refused.size() == 4; }));
    // An empty log proves something only after extra frames, in which a wrongly forwarded event
    // would have had time to arrive.
    Settle();
    EXPECT_TRUE(m_HostLog.events.empty());
    // The guest tried to set 5; the host keeps the 0 it got at the start of the match.
    EXPECT_EQ(As(host, [] { return MultiplayerManager::PlayerID(); }), 0);
    EXPECT_TRUE(Refused(guest, "RaiseEvent: only the host may do this"));
}

TEST_F(OnlineRoom, ChatThroughTheServer) {
    TwoInRoom();
    As(guest, [] {
        MultiplayerManager::SetPlayerName("Alpha");  // claims the host's name
        MultiplayerManager::SendChatMessage(MessageType::User, "<color=red>hi</color>");
        MultiplayerManager::SendChatMessage(MessageType::Quick, "50");
        MultiplayerManager::SendChatMessage(MessageType::Quick, "<b>50</b>");
        MultiplayerManager::SendChatMessage(MessageType::System, "local notice");
        // Raises the event directly, past SendChatMessage, so that the server's own rule against
        // system messages is tested.
        Network::RaiseEvent(Code::Chat, {std::int32_t{0}, std::string("Server"), std::string("restart")});
    });
    // Five messages are sent: two pass, two are refused (the quick message with markup and the raw
    // system event), and the system notice does not reach the server.
    ASSERT_TRUE(Pump([&] { return m_HostLog.chat.size() == 2 && m_GuestLog.refused.size() == 2; }));
    Settle();
    const std::vector<Chat> seen = {{MessageType::User, "Bravo", "<color=red>hi</color>"}, {MessageType::Quick, "Bravo", "50"}};
    EXPECT_EQ(m_HostLog.chat, seen);
    // The sender sees its own messages once, when they come back; its
    // system notice stays on the device.
    const std::vector<Chat> own = {{MessageType::System, "Alpha", "local notice"}, seen[0], seen[1]};
    // The notice comes first although it was sent fourth: it is shown inside the call, while the
    // others wait for the server. It carries the local name "Alpha"; the returned ones carry
    // "Bravo".
    EXPECT_EQ(m_GuestLog.chat, own);
    // Text from the network is shown as typed, never as markup.
    EXPECT_EQ(Engine::UI::EscapeRichText(m_HostLog.chat[0].text).find("<color"), std::string::npos);
}

TEST_F(OnlineRoom, BattleHandshakes) {
    TwoInRoom();
    // The first index is the device, 0 for the host and 1 for the guest. The second is the manager
    // type as sent in the event, 0 for InGameManager and 1 for InGameUIManager.
    Engine::Component* managers[2][2] = {};
    for (Device* d : {&host, &guest}) {
        const int i = d == &host ? 0 : 1;
        managers[i][0] = Engine::CreateObject("Battle")->AddComponent("InGameManager");
        managers[i][1] = Engine::CreateObject("Hud")->AddComponent("InGameUIManager");
        ASSERT_NE(managers[i][0], nullptr);
    }
    EXPECT_THROW(As(guest, [] { MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameManager); }),
                 std::runtime_error);
    As(host, [] {
        MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameManager);
        MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameUIManager);
    });
    const auto viewOf = [](Engine::Component* c) { return c->GetGameObject().GetComponent<Engine::NetworkView>(); };
    // The host attaches its views itself; those of the guest appear only when the events arrive,
    // so they are what is waited for.
    ASSERT_TRUE(Pump([&] { return viewOf(managers[1][0]) && viewOf(managers[1][1]); }));
    for (int type = 0; type < 2; ++type) {
        // Equal ids link the two copies of a manager across devices, and actor 1 owns both, also
        // on the guest's side.
        EXPECT_EQ(viewOf(managers[1][type])->ViewId(), viewOf(managers[0][type])->ViewId()) << type;
        EXPECT_EQ(viewOf(managers[1][type])->OwnerActor(), 1);
    }
    EXPECT_NE(viewOf(managers[0][0])->ViewId(), viewOf(managers[0][1])->ViewId());

    int fired[2] = {0, 0};
    // The device pointer is copied into both lambdas because the listener runs long after the loop
    // variable is gone; the counters are captured by reference.
    for (Device* d : {&host, &guest})
        As(*d, [&, d] { MultiplayerManager::OnEveryPlayerInGameReady().AddListener([&, d] { ++fired[d == &host ? 0 : 1]; }); });
    As(host, [] { MultiplayerManager::SyncInGameReady(); });
    // Waits until the guest has counted the host's report, so the zero checked next means "one of
    // two is not enough" and not "nothing has arrived yet".
    ASSERT_TRUE(Pump([&] { return As(guest, [] { return MultiplayerManager::InGameReadyPlayers(); }) == 1; }));
    EXPECT_EQ(fired[0] + fired[1], 0);
    As(guest, [] { MultiplayerManager::SyncInGameReady(); });
    ASSERT_TRUE(Pump([&] { return fired[0] == 1 && fired[1] == 1; }));
    // Firing does not clear the count: each device still holds both reports.
    for (Device* d : {&host, &guest}) EXPECT_EQ(As(*d, [] { return MultiplayerManager::InGameReadyPlayers(); }), 2);
}

TEST_F(OnlineRoom, WhenTheHostLeavesTheGuestEndsItsBattle) {
    TwoInRoom();
    // The battle controller's reaction to a host change during a battle.
    As(guest, [this] {
        // Leaves the room from inside the callback. The flag and its reason are set before
        // LeaveRoom, so whatever runs on leaving already finds them.
        Network::Callbacks().HostChanged.AddListener([this](const Engine::NetPlayer&) {
            As(guest, [] {
                MultiplayerManager::SetForceDisconnected(true);
                MultiplayerManager::SetForceDisconnectedReason(ForceDisconnectedReason::HostLeft);
                Network::LeaveRoom();
            });
        });
    });
    std::vector<std::string> order;
    As(guest, [&] {
        Network::Callbacks().PlayerLeft.AddListener([&](const Engine::NetPlayer& p, Engine::LeaveCause) {
            order.push_back("left " + p.NickName);
        });
        // Hears the same host change as the reaction above, and must still record it although that
        // reaction leaves the room during the callback.
        Network::Callbacks().HostChanged.AddListener([&](const Engine::NetPlayer& p) {
            order.push_back("host " + p.NickName + (p.IsLocal ? " (me)" : ""));
        });
    });
    As(host, [] { Network::LeaveRoom(); });
    // Waiting for the guest to be connected and ready shows that it left only the room and kept
    // its connection to the server.
    ASSERT_TRUE(Pump([&] { return !InRoom(host) && !InRoom(guest) && As(guest, [] { return Network::IsConnectedAndReady(); }); }));
    // The departure is reported before the new host, so a PlayerLeft listener runs while the
    // change of host has yet to be announced.
    EXPECT_EQ(order, (std::vector<std::string>{"left Alpha", "host Bravo (me)"}));
    EXPECT_TRUE(As(guest, [] { return MultiplayerManager::ForceDisconnected(); }));
    // The forced disconnect is kept per device: the host left by its own choice and must not be
    // marked.
    EXPECT_FALSE(As(host, [] { return MultiplayerManager::ForceDisconnected(); }));
}

TEST_F(OnlineRoom, KickAndBan) {
    TwoInRoom();
    // Starts with a different cause, so Kicked can only have come from the callback.
    Engine::LeaveCause guestLeft = Engine::LeaveCause::Left;
    As(guest, [&] { Network::Callbacks().LeftRoom.AddListener([&](Engine::LeaveCause c) { guestLeft = c; }); });
    std::vector<std::pair<int, bool>> answers;
    As(host, [&] {
        Network::Callbacks().CloseConnectionAnswered.AddListener([&](int actor, bool ok) { answers.emplace_back(actor, ok); });
    });
    // The guest cannot take anyone out.
    EXPECT_FALSE(As(guest, [] { return Network::CloseConnection(1); }));
    // The host's ban action: close the connection, add to the list, publish it.
    As(host, [] {
        // Name and device id are read in the same step as the request to close, before the
        // server's answer is pumped and the player is gone from the room.
        const Engine::NetPlayer& bravo = *Network::Player(2);
        Network::CloseConnection(2);
        MultiplayerManager::AddBannedUser(bravo.NickName, *bravo.Property<std::string>(PK::DeviceUID));
        // The saved list alone would only be known to this device. Publishing it as a room
        // property is what lets the later join be answered with Banned.
        Network::SetRoomProperties({{RK::BannedUsers, Value(PlayerDataManager::SavedData().GetSerializedBannedUsers())}});
    });
    ASSERT_TRUE(Pump([&] { return !InRoom(guest) && !answers.empty(); }));
    EXPECT_EQ(guestLeft, Engine::LeaveCause::Kicked);
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(PlayerDataManager::SavedData().BannedUsers, (std::vector<std::string>{"Bravo|uid-bravo"}));
    // Gives the new ban list time to reach the server before the guest tries to come back.
    Settle();
    // Nobody reads the device identifiers of the list from the room.
    EXPECT_EQ(As(host, [] { return Network::CurrentRoom()->Property<std::string>(RK::BannedUsers); }), "");

    Engine::RoomError error = Engine::RoomError::None;
    As(guest, [&] {
        Network::Callbacks().JoinRoomFailed.AddListener([&](Engine::RoomError e, const std::string&) { error = e; });
        Network::JoinRoom("Room");
    });
    // None serves as "no answer yet"; the wait ends with the first failure reported.
    ASSERT_TRUE(Pump([&] { return error != Engine::RoomError::None; }));
    EXPECT_EQ(error, Engine::RoomError::Banned);
    EXPECT_EQ(Players(host), 1u);
}

TEST_F(OnlineRoom, ATransformStreamsFromItsOwnerToTheCopy) {
    TwoInRoom();
    const auto unit = [](Device& d) {
        return As(d, [] {
            Engine::GameObject* o = Engine::CreateObject("Soldier");
            // The same id on both devices ties the two objects together. As 1001 lies in the
            // host's range, the host's object sends and the guest's one follows.
            o->AddComponent<Engine::NetworkView>()->SetViewId(1001);  // the host's range
            return o->AddComponent<SyncTransform>();
        });
    };
    SyncTransform* mine = unit(host);
    SyncTransform* copy = unit(guest);
    const auto copyAt = [&](float x) { return std::abs(copy->GetTransform().Position().x - x) < 1e-3f; };
    // Twenty steps of 0.5 end at x = 10. The copy trails behind the stream, so the test waits for
    // it to get there and does not compare step by step.
    for (int i = 1; i <= 20; ++i) {
        mine->GetTransform().SetPosition({0.5f * i, 1, 0});
        Step();
    }
    ASSERT_TRUE(Pump([&] { return copyAt(10); }));
    EXPECT_NEAR(copy->GetTransform().Position().y, 1, 1e-3f);

    // A broken pose is never sent; the copy keeps the last good one.
    mine->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    // A longer wait, so that a broken pose would have had time to reach the copy if it had been
    // sent.
    Settle(120);
    EXPECT_TRUE(copyAt(10));
    // Checks the position received from the stream as well as the one shown, since a NaN there
    // would spoil later movement.
    EXPECT_TRUE(std::isfinite(copy->SynchronizedPosition().x));
    // A valid pose after the broken one must get through again: skipping a bad value may not stop
    // the stream.
    mine->GetTransform().SetPosition({12, 1, 0});
    ASSERT_TRUE(Pump([&] { return copyAt(12); }));
    // The owner's own object is never moved by the stream.
    EXPECT_EQ(mine->GetTransform().Position(), (Engine::Vector3{12, 1, 0}));
}

} // namespace
} // namespace OnlineTest
