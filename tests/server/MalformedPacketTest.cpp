// Packets the server must survive: garbage, truncation, wrong channels,
// server-side kinds and floods.
#include <random>

#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

TEST_F(RoomServiceTest, GarbageIsDroppedAndLoggedAndFloodsDisconnect) {
    Connect(1, "victim");
    Send(1, Room("r"));
    Connect(2, "attacker");
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {0xFF},
        {static_cast<std::uint8_t>(W::MsgKind::JoinRoom), 5, 0, 'a'},                     // truncated text
        {static_cast<std::uint8_t>(W::MsgKind::LeaveRoom), 0},                            // trailing byte
        {static_cast<std::uint8_t>(W::MsgKind::SetRoomFlags), 2, 0},                      // bool 2
        {static_cast<std::uint8_t>(W::MsgKind::Welcome), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // a server kind
    };
    for (const auto& packet : bad) service.OnPacket(2, W::kChannelReliable, packet.data(), packet.size(), now);
    EXPECT_TRUE(Logged("malformed"));
    EXPECT_TRUE(Logged("server message Welcome"));
    EXPECT_TRUE(outbox.disconnected.empty());
    // A valid message on the wrong channel is refused too.
    const auto onStream = W::Encode(W::JoinRoom{"r", ""});
    service.OnPacket(2, W::kChannelStream, onStream.data(), onStream.size(), now);
    EXPECT_TRUE(Logged("wrong channel"));
    EXPECT_FALSE(Got<W::RoomJoined>(2));

    std::mt19937 random(7);
    for (int i = 0; i < 200 && !outbox.disconnected.count(2); ++i) {
        std::vector<std::uint8_t> noise(random() % 40);
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        service.OnPacket(2, W::kChannelReliable, noise.data(), noise.size(), now);
    }
    EXPECT_EQ(outbox.disconnected.at(2), W::DisconnectCause::ProtocolViolation);
    EXPECT_FALSE(outbox.disconnected.count(1));
    // The victim's room is untouched and works.
    Connect(3, "friend");
    Send(3, W::JoinRoom{"r", ""});
    EXPECT_TRUE(Got<W::RoomJoined>(3));
}

TEST_F(RoomServiceTest, MessageFloodIsCutByTheRateLimit) {
    Connect(1, "flooder");
    Send(1, Room("r"));
    const auto packet = W::Encode(W::RaiseEvent{6, W::EventTarget::All, {}, {}});
    int relayed = 0;
    for (int i = 0; i < 1000 && !outbox.disconnected.count(1); ++i) {
        outbox.inbox[1].clear();
        service.OnPacket(1, W::kChannelReliable, packet.data(), packet.size(), now);
        relayed += Got<W::EventRelay>(1) ? 1 : 0;
    }
    EXPECT_LE(relayed, 400);
    EXPECT_EQ(outbox.disconnected.at(1), W::DisconnectCause::ProtocolViolation);
    EXPECT_EQ(service.RoomCount(), 0u);
}

}  // namespace
}  // namespace TestServer
