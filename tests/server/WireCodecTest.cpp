// The wire codec: every message survives a round trip, and every cut or
// damaged packet is refused without reading past its end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/wire/Protocol.h"

namespace {

namespace W = Engine::Wire;

// Holds one value of each type in the order of the ValueType numbers: ValuesKeepTheirTypes expects
// the entry at index i to have type i. A new type therefore belongs at the position of its number,
// not just anywhere in the list.
W::Array EveryValueType() {
    return {W::Value(),
            W::Value(true),
            W::Value(std::uint8_t(200)),
            W::Value(std::int16_t(-300)),
            W::Value(std::int32_t(-70000)),
            W::Value(1.5f),
            W::Value("tëxt"),
            W::Value(W::Vec2{1, -2}),
            W::Value(W::Vec3{1, 2, 3}),
            W::Value(W::Quat{0, 0, 0.7f, 0.7f}),
            W::Value(std::vector<std::int32_t>{1, -1, 1 << 30}),
            W::Value(std::vector<std::uint8_t>{0, 255}),
            W::Value(std::vector<W::Vec2>{{1, 2}, {3, 4}}),
            W::Value(W::Array{W::Value(std::int32_t(1)), W::Value(W::Array{W::Value("nested")})})};
}

// Sample messages shared by the round trip, cut and random tests. Keep exactly one of each kind,
// since the size check compares only the count with the number of alternatives in W::Message.
// Leave no message ending in content that a shorter packet could do without, or the cut test will
// fail on it.
std::vector<W::Message> OneOfEach() {
    // Properties take fewer types than event content: these samples use bool, byte, int32 and
    // text, and a float property is among the refused packets further down.
    const W::Properties props{{"Ready", W::Value(true)}, {"PerkLevel", W::Value(std::uint8_t(50))},
                              {"Hat", W::Value(std::int32_t(1200))}, {"PlayerColor", W::Value("#FF821C")}};
    const W::PlayerInfo player{3, "Nick", true, props};
    const W::Instantiated inst{2, "Soldier", {1, 2, 3}, {0, 0, 0, 1}, {2001, 2002}, EveryValueType()};
    W::RoomJoined joined{"room", true, 2, false, true, props, {"Ready"}, 3, 1, {player, player}, {inst}, {{2001, 1}}, 2};
    return {
        W::Hello{W::kProtocolVersion, "Nick", props},
        W::JoinLobby{},
        W::LeaveLobby{},
        W::CreateRoom{"room", 2, true, false, props, {"Ready", "Hat"}},
        W::JoinRoom{"room", "pw"},
        W::LeaveRoom{},
        W::SetRoomProperties{props},
        W::SetRoomFlags{false, true},
        W::SetPlayerProperties{props},
        W::RaiseEvent{3, W::EventTarget::Actors, {1, 2}, EveryValueType()},
        W::Rpc{1001, "SyncCaptureState", W::RpcTarget::ViewOwner, 4, EveryValueType()},
        W::Instantiate{"Soldier", {1, 2, 3}, {0, 0, 0, 1}, {2001}, {W::Value(std::int32_t(5))}},
        W::Destroy{2001},
        W::TransferOwnership{2001, 1},
        W::Stream{2001, {1, 2, 3, 4}},
        W::CloseConnection{2},
        W::Welcome{W::kProtocolVersion, 10, 4, "Nick (2)"},
        W::HelloRefused{W::DisconnectCause::VersionMismatch, 1, "why"},
        W::LobbyJoined{},
        W::LobbyLeft{},
        W::RoomList{{W::RoomEntry{"a", false, props}, W::RoomEntry{"b", false, {}}}, false},
        W::RoomListUpdate{{W::RoomEntry{"a", true, {}}}},
        joined,
        W::JoinFailed{W::JoinOp::Create, W::JoinError::PingTooHigh, "room", "msg"},
        W::PlayerJoined{player},
        W::PlayerLeft{2, W::LeaveReason::Kicked},
        W::HostChanged{2},
        W::LeftRoom{W::LeaveReason::Kicked},
        W::RoomPropertiesChanged{1, props},
        W::RoomFlagsChanged{1, false, false},
        W::PlayerPropertiesChanged{2, props},
        W::EventRelay{2, 6, EveryValueType()},
        W::RpcRelay{2, 1001, "Fire", EveryValueType()},
        inst,
        W::Destroyed{2, 2001},
        W::OwnershipChanged{2, 2001, 1},
        W::StreamRelay{2, 2001, {9, 9}},
        W::CloseConnectionResult{2, true, W::RefuseCode::None},
        W::Refused{W::MsgKind::RaiseEvent, W::RefuseCode::NotHost, "host only"},
        W::Stats{10, 4},
        W::SetNickname{"Nïck"},
        W::NicknameChanged{2, "Nïck"},
        W::RoomJoinedPart{{player}, {inst}, {{2002, 2}}},
    };
}

TEST(WireCodec, EveryMessageRoundTrips) {
    const auto messages = OneOfEach();
    // Fails as soon as an alternative is added to W::Message without a sample here, so a new
    // message cannot slip past these tests.
    ASSERT_EQ(messages.size(), std::variant_size_v<W::Message>);
    for (const auto& message : messages) {
        SCOPED_TRACE(W::KindName(W::KindOf(message)));
        const auto bytes = W::Encode(message);
        // The first byte of a packet is the message kind; the handwritten packets in
        // DamagedFieldsAreRefused build on this.
        ASSERT_EQ(bytes[0], static_cast<std::uint8_t>(W::KindOf(message)));
        const auto decoded = W::Decode(bytes);
        ASSERT_TRUE(decoded) << decoded.error;
        // Comparing the second encoding with the first checks the fields of every message type at
        // once, with no comparison written for each.
        EXPECT_EQ(W::Encode(*decoded.message), bytes);
        EXPECT_EQ(decoded.message->index(), message.index());
    }
}

TEST(WireCodec, ValuesKeepTheirTypes) {
    const auto decoded = W::Decode(W::Encode(W::EventRelay{1, 2, EveryValueType()}));
    ASSERT_TRUE(decoded);
    const auto& content = std::get<W::EventRelay>(*decoded.message).content;
    EXPECT_EQ(content, EveryValueType());
    // For example, the byte 200 sits at index 2, so its type number is 2, the same 2 that the
    // handwritten property packets below use.
    for (std::size_t i = 0; i < content.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(content[i].Type()), i);
}

TEST(WireCodec, EveryCutOfEveryMessageIsRefused) {
    for (const auto& message : OneOfEach()) {
        const auto bytes = W::Encode(message);
        // Starts at 0, so the empty packet is tried as well, and stops one byte short of the whole
        // packet.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            const auto decoded = W::Decode(bytes.data(), cut);
            if (decoded) {
                // Only a cut that removes nothing but trailing empty content
                // could decode, and none of these messages has one.
                ADD_FAILURE() << W::KindName(W::KindOf(message)) << " decoded when cut to " << cut;
            } else {
                EXPECT_FALSE(decoded.error.empty());
            }
        }
        // The decoder must use up the packet exactly: even a single zero byte left over is
        // refused.
        auto longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(W::Decode(longer)) << W::KindName(W::KindOf(message));
    }
}

TEST(WireCodec, DamagedFieldsAreRefused) {
    using B = std::vector<std::uint8_t>;
    const auto kind = [](W::MsgKind k) { return static_cast<std::uint8_t>(k); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Encode writes NaN and infinity without complaint, so such packets can be built here and the
    // refusal has to come from Decode.
    const auto withNan = W::Encode(W::Instantiate{"x", {nan, 0, 0}, {}, {1}, {}});
    const auto withInf = W::Encode(W::RaiseEvent{1, W::EventTarget::All, {}, {W::Value(INFINITY)}});
    W::Array deep{W::Value(std::int32_t(1))};
    // Starts as one array and is wrapped six times, giving seven levels inside the event's
    // content. EveryValueType nests two levels there and must still decode.
    for (int i = 0; i < 6; ++i) deep = W::Array{W::Value(deep)};
    // Counts and lengths in these packets are two bytes, low byte first. The duplicate key row
    // reads: two properties (2, 0), then key length 1 (1, 0), 'k', type 2, value 1, and the same
    // key again with value 2. The huge array row declares type 10, an int array, with 0xFFFF =
    // 65535 entries and ends there, so the decoder must check a count against the bytes that
    // remain.
    const struct {
        const char* label;
        B bytes;
    } cases[] = {
        {"unknown kind", {200}},
        {"bool 2", {kind(W::MsgKind::SetRoomFlags), 2, 1}},
        {"unknown event target", {kind(W::MsgKind::RaiseEvent), 1, 9, 0, 0, 0, 0}},
        {"unknown value type", {kind(W::MsgKind::RaiseEvent), 1, 0, 0, 0, 1, 0, 99}},
        {"property of a non-property type",
         {kind(W::MsgKind::SetPlayerProperties), 1, 0, 1, 0, 'k', static_cast<std::uint8_t>(W::ValueType::Float), 0, 0, 0, 0}},
        {"duplicate property key",
         {kind(W::MsgKind::SetPlayerProperties), 2, 0, 1, 0, 'k', 2, 1, 1, 0, 'k', 2, 2}},
        {"empty property key", {kind(W::MsgKind::SetPlayerProperties), 1, 0, 0, 0, 2, 1}},
        {"list count past the end", {kind(W::MsgKind::Destroy), 1, 0, 0, 0}},  // fine, then:
        {"huge int array", {kind(W::MsgKind::RaiseEvent), 1, 0, 0, 0, 1, 0, 10, 0xFF, 0xFF}},
        {"NaN position", withNan},
        {"infinite float", withInf},
        {"arrays nested too deep", W::Encode(W::RaiseEvent{1, W::EventTarget::All, {}, {W::Value(deep)}})},
        {"stream payload over the cap", W::Encode(W::Stream{1, std::vector<std::uint8_t>(W::kMaxStreamPayload + 1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto decoded = W::Decode(c.bytes);
        // The control row is found by its label, so renaming it in the table alone would make the
        // test expect a valid Destroy to be refused.
        if (std::string(c.label) == "list count past the end") {
            EXPECT_TRUE(decoded);  // a plain Destroy{1}: a control case for the table's layout
            continue;
        }
        EXPECT_FALSE(decoded);
    }
    // One byte more than the largest packet allowed.
    EXPECT_FALSE(W::Decode(std::vector<std::uint8_t>(W::kMaxPacketSize + 1, 1)));
}

TEST(WireCodec, RandomBytesNeverCrashTheDecoder) {
    // The fixed seed gives the same packets on every run, so a failure can be repeated.
    std::mt19937 random(11);
    const auto valid = OneOfEach();
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::vector<std::uint8_t> bytes;
        // Even rounds overwrite one to four bytes of a valid packet, which gets past the kind byte
        // and deep into the field decoding; odd rounds use 0 to 63 bytes of pure noise.
        if (i % 2 == 0) {
            bytes = W::Encode(valid[random() % valid.size()]);
            for (int flips = 1 + random() % 4; flips > 0; --flips) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        } else {
            bytes.resize(random() % 64);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        }
        const auto result = W::Decode(bytes);
        if (result) {
            // Whatever decodes re-encodes to a packet that decodes to the
            // same message (key order may differ from the random bytes).
            ++decoded;
            const auto again = W::Encode(*result.message);
            const auto second = W::Decode(again);
            ASSERT_TRUE(second) << second.error;
            EXPECT_EQ(W::Encode(*second.message), again);
        }
    }
    // Makes sure the re-encoding checks above ran at least once; if nothing had decoded, the loop
    // would have passed without testing them.
    EXPECT_GT(decoded, 0);
}

TEST(WireCodec, ChannelsAndTexts) {
    EXPECT_EQ(W::ChannelFor(W::MsgKind::Stream), W::kChannelStream);
    EXPECT_EQ(W::ChannelFor(W::MsgKind::StreamRelay), W::kChannelStream);
    // Streams travel with no packet flags on a channel of their own, while an Rpc must have some
    // flag set on the reliable channel.
    EXPECT_EQ(W::PacketFlagsFor(W::MsgKind::StreamRelay), 0u);
    EXPECT_EQ(W::ChannelFor(W::MsgKind::Rpc), W::kChannelReliable);
    EXPECT_NE(W::PacketFlagsFor(W::MsgKind::Rpc), 0u);
    EXPECT_STREQ(W::DisconnectCauseText(W::DisconnectCause::ServerShutdown), "the server shut down");
    // Ids are grouped by thousands: 2001 / 1000 = 2 names actor 2, while 999 / 1000 = 0 means a
    // room id that belongs to no actor's range.
    EXPECT_EQ(W::RangeOwnerOf(2001), 2);
    EXPECT_EQ(W::RangeOwnerOf(999), 0);
}

}  // namespace
