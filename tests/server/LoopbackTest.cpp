// The server over real sockets on the loopback interface, driven by bare
// ENet clients.
#include <gtest/gtest.h>

#include "RawClient.h"

namespace TestServer {
namespace {

W::CreateRoom GameRoom(const std::string& name, W::Properties props = {}) {
    W::CreateRoom m;
    m.name = name;
    m.maxPlayers = 2;
    m.properties = std::move(props);
    m.listedKeys = {"Players", "GameMode"};
    return m;
}

TEST(Loopback, TwoClientsCompleteARoomRoundTrip) {
    ServerThread server;
    RawClient host(server.Port()), guest(server.Port());
    ASSERT_TRUE(host.Connected());
    ASSERT_TRUE(guest.Connected());
    host.Hello("Alpha", {{"Email", W::Value("a@example.com")}});
    ASSERT_TRUE(host.WaitFor<W::Welcome>());
    host.Send(GameRoom("arena", {{"GameMode", W::Value(std::int32_t(3))}}));
    const auto created = host.WaitFor<W::RoomJoined>();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->localActor, 1);

    guest.Hello("Bravo");
    const auto welcome = guest.WaitFor<W::Welcome>();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->playersOnline, 2);
    EXPECT_EQ(welcome->playersOutsideRooms, 1);
    guest.Send(W::JoinLobby{});
    const auto list = guest.WaitFor<W::RoomList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rooms.size(), 1u);
    EXPECT_EQ(list->rooms[0].properties.at("GameMode"), W::Value(std::int32_t(3)));

    guest.Send(W::JoinRoom{"arena", ""});
    const auto joined = guest.WaitFor<W::RoomJoined>();
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->players.size(), 2u);
    EXPECT_EQ(joined->players[0].properties.at("Email"), W::Value(""));
    ASSERT_TRUE(host.WaitFor<W::PlayerJoined>());

    host.Send(W::RaiseEvent{3, W::EventTarget::All, {}, {W::Value(std::int32_t(1)), W::Value("fake"), W::Value("gl hf")}});
    for (RawClient* c : {&host, &guest}) {
        const auto chat = c->WaitFor<W::EventRelay>([](const W::EventRelay& e) { return e.code == 3; });
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->sender, 1);
        EXPECT_EQ(chat->content[1], W::Value("Alpha"));
    }
    guest.Send(W::Rpc{1001, "HandlePurchaseFromMaster", W::RpcTarget::Host, 0, {W::Value(std::uint8_t(4))}});
    const auto call = host.WaitFor<W::RpcRelay>();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->sender, 2);
    // Streams go over the unreliable channel; a few may be lost.
    for (int i = 0; i < 20; ++i) {
        host.Send(W::Stream{1001, {static_cast<std::uint8_t>(i)}});
        guest.Pump(1);
    }
    const auto stream = guest.WaitFor<W::StreamRelay>();
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->viewId, 1001);
    EXPECT_EQ(stream->sender, 1);

    host.Leave();
    const auto left = guest.WaitFor<W::PlayerLeft>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->reason, W::LeaveReason::Disconnected);
    const auto promoted = guest.WaitFor<W::HostChanged>();
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->actor, 2);
    guest.Send(W::LeaveRoom{});
    ASSERT_TRUE(guest.WaitFor<W::LeftRoom>());
    EXPECT_EQ(server.Inspect([](auto& logic) { return logic.RoomCount(); }), 0u);
}

TEST(Loopback, VersionMismatchIsRefusedWithACause) {
    ServerThread server;
    RawClient old(server.Port());
    old.Send(W::Hello{static_cast<std::uint16_t>(W::kProtocolVersion + 5), "old", {}});
    const auto refused = old.WaitFor<W::HelloRefused>();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->reason.find(std::to_string(W::kProtocolVersion)), std::string::npos);
    ASSERT_TRUE(old.WaitForDisconnect());
    EXPECT_EQ(old.DisconnectData(), static_cast<std::uint32_t>(W::DisconnectCause::VersionMismatch));
}

TEST(Loopback, PingLimitUsesTheServersOwnMeasurement) {
    ServerThread server;
    RawClient host(server.Port()), guest(server.Port());
    host.Hello("h");
    host.Send(GameRoom("strict", {{"HasPingLimit", W::Value(true)}, {"PingLimit", W::Value(std::int32_t(0))}}));
    ASSERT_TRUE(host.WaitFor<W::RoomJoined>());
    host.Send(W::LeaveRoom{});
    ASSERT_TRUE(host.WaitFor<W::LeftRoom>());
    host.Send(GameRoom("loose", {{"HasPingLimit", W::Value(true)}, {"PingLimit", W::Value(std::int32_t(200))}}));
    ASSERT_TRUE(host.WaitFor<W::RoomJoined>());
    host.Send(GameRoom("x"));  // a second create while in a room
    EXPECT_EQ(host.WaitFor<W::JoinFailed>()->code, W::JoinError::AlreadyInRoom);

    guest.Hello("g", {{"Ping", W::Value(std::int32_t(0))}});  // what the client claims is not used
    ASSERT_TRUE(guest.WaitFor<W::Welcome>());
    guest.Send(W::JoinRoom{"loose", ""});  // a loopback round trip is far below 200 ms
    ASSERT_TRUE(guest.WaitFor<W::RoomJoined>());
}

TEST(Loopback, ShutdownTellsClientsWhy) {
    ServerThread server;
    RawClient client(server.Port());
    client.Hello("c");
    ASSERT_TRUE(client.WaitFor<W::Welcome>());
    server.StopServer();
    ASSERT_TRUE(client.WaitForDisconnect());
    EXPECT_EQ(client.DisconnectData(), static_cast<std::uint32_t>(W::DisconnectCause::ServerShutdown));
}

}  // namespace
}  // namespace TestServer
