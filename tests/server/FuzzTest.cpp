// Malformed and random packets against a live server; afterwards a
// well-behaved pair still completes a room round trip.
#include <gtest/gtest.h>

#include <random>

#include "RawClient.h"

namespace TestServer {
namespace {

std::vector<W::Message> Seeds() {
    return {
        W::Hello{W::kProtocolVersion, "fuzz", {{"k", W::Value(true)}}},
        W::CreateRoom{"fuzz-room", 2, true, true, {{"GameMode", W::Value(std::int32_t(1))}}, {"GameMode"}},
        W::JoinRoom{"victims", ""},
        W::SetRoomProperties{{{"Password", W::Value("x")}}},
        W::SetPlayerProperties{{{"Email", W::Value("x")}}},
        W::RaiseEvent{3, W::EventTarget::All, {}, {W::Value(std::int32_t(0)), W::Value("a"), W::Value("b")}},
        W::RaiseEvent{1, W::EventTarget::Actors, {1, 2}, {W::Value("Battle")}},
        W::Rpc{1001, "X", W::RpcTarget::ViewOwner, 0, {W::Value(W::Array{W::Value(1.0f)})}},
        W::Instantiate{"T", {}, {}, {1001, 2001}, {}},
        W::TransferOwnership{1001, 1},
        W::Stream{1001, {1, 2}},
        W::CloseConnection{1},
        W::LeaveRoom{},
        W::JoinLobby{},
    };
}

TEST(Fuzz, ServerSurvivesGarbageAndStillServesRooms) {
    ServerThread server;
    // Victims: a room that exists while the fuzzers run.
    RawClient victimHost(server.Port()), victimGuest(server.Port());
    victimHost.Hello("vh");
    victimHost.Send(W::CreateRoom{"victims", 2, true, true, {}, {}});
    ASSERT_TRUE(victimHost.WaitFor<W::RoomJoined>());
    victimGuest.Hello("vg");
    victimGuest.Send(W::JoinRoom{"victims", ""});
    ASSERT_TRUE(victimGuest.WaitFor<W::RoomJoined>());

    std::mt19937 random(1234);
    const auto seeds = Seeds();
    int disconnected = 0;
    for (int round = 0; round < 6; ++round) {
        RawClient fuzzer(server.Port());
        ASSERT_TRUE(fuzzer.Connected());
        if (round % 2 == 0) fuzzer.Hello("fuzzer");  // half of them get past the handshake
        for (int i = 0; i < 600 && !fuzzer.Disconnected(); ++i) {
            std::vector<std::uint8_t> bytes;
            switch (random() % 3) {
                case 0:  // a valid message
                    bytes = W::Encode(seeds[random() % seeds.size()]);
                    break;
                case 1:  // a damaged valid message
                    bytes = W::Encode(seeds[random() % seeds.size()]);
                    for (int f = 1 + random() % 3; f > 0; --f) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
                    break;
                default:  // noise, now and then large
                    bytes.resize(random() % 8 == 0 ? 1 + random() % 70000 : random() % 64);
                    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
            }
            fuzzer.SendRaw(static_cast<std::uint8_t>(random() % 3 == 0 ? 1 : 0), bytes, random() % 2 == 0);
            if (i % 50 == 0) {
                fuzzer.Pump(1);
                victimHost.Pump(0);
                victimGuest.Pump(0);
            }
        }
        fuzzer.Pump(50);
        disconnected += fuzzer.Disconnected() ? 1 : 0;
        EXPECT_EQ(fuzzer.Undecodable(), 0u);  // the server only ever sends valid messages
    }
    EXPECT_GT(disconnected, 0);  // floods of garbage end in a disconnect

    // The victims' room was not disturbed.
    victimHost.Send(W::RaiseEvent{6, W::EventTarget::Others, {}, {}});
    ASSERT_TRUE(victimGuest.WaitFor<W::EventRelay>([](const W::EventRelay& e) { return e.code == 6 && e.sender == 1; }));
    EXPECT_FALSE(victimHost.Disconnected());

    // A new well-behaved pair completes a round trip.
    RawClient a(server.Port()), b(server.Port());
    a.Hello("A");
    a.Send(W::CreateRoom{"after", 2, true, true, {{"GameMode", W::Value(std::int32_t(2))}}, {"GameMode"}});
    ASSERT_TRUE(a.WaitFor<W::RoomJoined>());
    b.Hello("B");
    b.Send(W::JoinRoom{"after", ""});
    const auto joined = b.WaitFor<W::RoomJoined>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->players.size(), 2u);
    b.Send(W::SetPlayerProperties{{{"Ready", W::Value(true)}}});
    const auto ready = a.WaitFor<W::PlayerPropertiesChanged>();
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->actor, 2);
    a.Send(W::RaiseEvent{1, W::EventTarget::All, {}, {W::Value("Bodycount")}});
    ASSERT_TRUE(b.WaitFor<W::EventRelay>([](const W::EventRelay& e) { return e.code == 1; }));
    b.Send(W::LeaveRoom{});
    ASSERT_TRUE(b.WaitFor<W::LeftRoom>());
    ASSERT_TRUE(a.WaitFor<W::PlayerLeft>());
}

}  // namespace
}  // namespace TestServer
