// Events, chat, remote calls, networked views, streams and closing a
// player's connection.
#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

// Peers 1, 2 and 3 enter in that order, so their actor numbers equal their peer ids and the tests
// use the two interchangeably. Peer 1 creates the room and is its host.
class TrafficTest : public RoomServiceTest {
protected:
    void SetUp() override {
        Connect(1, "Host");
        auto create = Room("r");
        create.maxPlayers = 3;
        Send(1, create);
        Connect(2, "Guest");
        Send(2, W::JoinRoom{"r", ""});
        Connect(3, "Third");
        Send(3, W::JoinRoom{"r", ""});
        // Drops the welcome and join messages, so each test starts with empty inboxes and Got sees
        // only what the test itself caused.
        Clear();
    }
    static W::RaiseEvent Event(std::uint8_t code, W::Array content = {}, W::EventTarget target = W::EventTarget::All) {
        return W::RaiseEvent{code, target, {}, std::move(content)};
    }
    static W::Array Chat(std::int32_t kind, const std::string& sender, const std::string& text) {
        return {W::Value(kind), W::Value(sender), W::Value(text)};
    }
};

TEST_F(TrafficTest, EventTargetsAndSenderStamp) {
    Send(2, Event(9));
    // RaiseEvent has no sender field, so the 2 in each relay is filled in by the server. Target
    // All includes the peer that raised the event.
    for (PeerId p : {1u, 2u, 3u}) EXPECT_EQ(Last<W::EventRelay>(p).sender, 2);
    Clear();
    Send(2, Event(9, {}, W::EventTarget::Others));
    EXPECT_FALSE(Got<W::EventRelay>(2));
    EXPECT_TRUE(Got<W::EventRelay>(1));
    EXPECT_TRUE(Got<W::EventRelay>(3));
    Clear();
    // Code 4 is one of the host-only codes in the next test, so this actor list has to be sent by
    // peer 1. The host is not on the list and gets no copy.
    Send(1, W::RaiseEvent{4, W::EventTarget::Actors, {3, 3, 99}, {W::Value(std::int32_t(1))}});
    EXPECT_EQ(All<W::EventRelay>(3).size(), 1u);  // listed twice, delivered once; 99 is nobody
    EXPECT_FALSE(Got<W::EventRelay>(1));
    EXPECT_FALSE(Got<W::EventRelay>(2));
    // Codes the server does not know pass through untouched.
    Clear();
    Send(3, Event(177, {W::Value(W::Vec3{1, 2, 3})}));
    EXPECT_EQ(Last<W::EventRelay>(1).content[0], W::Value(W::Vec3{1, 2, 3}));
}

TEST_F(TrafficTest, HostOnlyEventsFromAGuestAreDropped) {
    for (std::uint8_t code : {1, 2, 4, 5}) {
        SCOPED_TRACE(int(code));
        // Without clearing on each pass, a refusal or relay left by the previous code would
        // satisfy the checks for this one.
        Clear();
        Send(2, Event(code, {W::Value("x")}));
        EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotHost);
        EXPECT_FALSE(Got<W::EventRelay>(1));
        Send(1, Event(code, {W::Value("x")}));
        EXPECT_TRUE(Got<W::EventRelay>(2));
    }
    EXPECT_TRUE(Logged("is the host's"));
}

TEST_F(TrafficTest, ChatRules) {
    struct Case {
        const char* label;
        W::Array content;
        bool relayed;
    };
    // Each row is sent by peer 2, whose nickname is Guest, under some other sender name. Relayed
    // rows must come back with that name replaced and the text unchanged. The last two refused
    // rows have a byte where the int32 kind belongs, and two values instead of three.
    const std::vector<Case> cases = {
        {"user text", Chat(1, "Impostor", "hello"), true},
        {"quick number", Chat(2, "x", "50"), true},
        {"quick negative number", Chat(2, "x", "-1"), true},
        {"quick not a number", Chat(2, "x", "50a"), false},
        {"quick empty", Chat(2, "x", ""), false},
        {"system from the network", Chat(0, "x", "Server restarting"), false},
        {"unknown kind", Chat(7, "x", "hi"), false},
        {"empty text", Chat(1, "x", ""), false},
        {"too long", Chat(1, "x", std::string(257, 'a')), false},
        {"longest allowed", Chat(1, "x", std::string(256, 'a')), true},
        {"wrong types", {W::Value(std::uint8_t(1)), W::Value("x"), W::Value("hi")}, false},
        {"missing text", {W::Value(std::int32_t(1)), W::Value("x")}, false},
    };
    std::uint64_t t = now;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Clear();
        t += 10'000;  // keep the rate limit out of this table
        // Calls the service directly because the Send helper stamps every message with the same
        // now; the first row runs at 11000, the next at 21000.
        service.OnMessage(2, Event(3, c.content), t);
        EXPECT_EQ(Got<W::EventRelay>(1), c.relayed);
        // Each row ends in either a relay or a refusal to the sender, so bad chat is never dropped
        // without an answer.
        EXPECT_EQ(Got<W::Refused>(2), !c.relayed);
        if (c.relayed) {
            const auto relay = Last<W::EventRelay>(2);  // back to the sender too
            EXPECT_EQ(relay.content[1], W::Value("Guest"));  // the server's record of the nickname
            EXPECT_EQ(relay.content[2], c.content[2]);
        }
    }
}

TEST_F(TrafficTest, ChatIsRateLimited) {
    int relayed = 0;
    for (int i = 0; i < 8; ++i) {
        // Clearing before each message makes Got count this one alone. All eight carry the same
        // time, so five pass and three are refused, and the refusal checked after the loop answers
        // the eighth.
        Clear();
        Send(2, Event(3, Chat(1, "x", "spam")));
        relayed += Got<W::EventRelay>(1) ? 1 : 0;
    }
    EXPECT_EQ(relayed, 5);
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::RateLimited);
    Clear();
    // Two seconds on, the limit has eased enough for at least one more message from the same
    // player.
    service.OnMessage(2, Event(3, Chat(1, "x", "later")), now + 2000);
    EXPECT_TRUE(Got<W::EventRelay>(1));
    // Another player's chat is not held up by the spammer.
    Clear();
    Send(3, Event(3, Chat(1, "x", "hi")));
    EXPECT_TRUE(Got<W::EventRelay>(1));
}

TEST_F(TrafficTest, RemoteCallTargets) {
    // The actor argument stays 0 except for calls aimed at RpcTarget::Player, the one target here
    // that names a player.
    const auto call = [](W::RpcTarget target, std::int32_t viewId, std::int32_t actor = 0) {
        return W::Rpc{viewId, "SyncCaptureState", target, actor, {W::Value(std::int16_t(-2)), W::Value(W::Quat{})}};
    };
    Send(2, call(W::RpcTarget::Host, 2001));
    EXPECT_EQ(Last<W::RpcRelay>(1).sender, 2);
    EXPECT_EQ(Last<W::RpcRelay>(1).method, "SyncCaptureState");
    EXPECT_FALSE(Got<W::RpcRelay>(3));
    Clear();
    Send(1, call(W::RpcTarget::Player, 1001, 3));
    EXPECT_TRUE(Got<W::RpcRelay>(3));
    EXPECT_FALSE(Got<W::RpcRelay>(2));
    Clear();
    // An unknown actor in a call is refused, whereas the unknown 99 in an event's actor list was
    // simply skipped.
    Send(1, call(W::RpcTarget::Player, 1001, 42));
    EXPECT_EQ(Last<W::Refused>(1).code, W::RefuseCode::UnknownTarget);
    Clear();
    // No view 3005 was instantiated here, so the owner has to come from the id itself: ids run in
    // thousands per actor, and 3005 falls in actor 3's.
    Send(1, call(W::RpcTarget::ViewOwner, 3005));  // range owner: actor 3
    EXPECT_TRUE(Got<W::RpcRelay>(3));
    Clear();
    Send(1, call(W::RpcTarget::ViewOwner, 5));  // room id: the host
    EXPECT_TRUE(Got<W::RpcRelay>(1));
    Clear();
    Send(3, call(W::RpcTarget::All, 5));
    for (PeerId p : {1u, 2u, 3u}) EXPECT_TRUE(Got<W::RpcRelay>(p));
    Clear();
    Send(3, call(W::RpcTarget::Others, 5));
    EXPECT_FALSE(Got<W::RpcRelay>(3));
    Clear();
    Send(3, W::Rpc{5, "", W::RpcTarget::All, 0, {}});
    EXPECT_EQ(Last<W::Refused>(3).code, W::RefuseCode::InvalidContent);
}

TEST_F(TrafficTest, InstantiateUsesTheSendersRangeAndKeepsOrder) {
    Send(2, W::Instantiate{"Grenade", {1, 2, 0}, {}, {1001}, {}});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotOwner);  // actor 1's range
    Send(2, W::Instantiate{"Grenade", {1, 2, 0}, {}, {7}, {}});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotOwner);  // room ids are the host's
    Send(2, W::Instantiate{"Grenade", {1, 2, 0}, {}, {2000}, {}});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotOwner);  // not a usable id
    Clear();
    // The inbox was cleared just above, so peer 1 must hold exactly two messages, and their
    // positions 0 and 1 prove the order. The sender gets no Instantiated back.
    Send(2, W::Instantiate{"Soldier", {1, 2, 0}, {0, 0, 0, 1}, {2001, 2002}, {W::Value(std::int32_t(9))}});
    Send(2, W::Rpc{2001, "HandleSpawn", W::RpcTarget::Others, 0, {}});
    EXPECT_FALSE(Got<W::Instantiated>(2));
    ASSERT_EQ(outbox.inbox[1].size(), 2u);
    const auto* inst = std::get_if<W::Instantiated>(&outbox.inbox[1][0]);
    ASSERT_NE(inst, nullptr);  // the instantiate comes before the call
    EXPECT_EQ(inst->owner, 2);
    EXPECT_EQ(inst->templateName, "Soldier");
    EXPECT_TRUE(std::holds_alternative<W::RpcRelay>(outbox.inbox[1][1]));
    // Id 2001 lies in the sender's own range but is already taken, so the code is InvalidContent
    // and not NotOwner.
    Send(2, W::Instantiate{"Again", {}, {}, {2001}, {}});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::InvalidContent);
    Send(1, W::Instantiate{"Cabinet", {}, {}, {7, 1001}, {}});  // the host may use room ids
    EXPECT_TRUE(Got<W::Instantiated>(3));

    // Peer 4 can only connect at this point, since the room holds three and is full until peer 2
    // leaves. It then sees the room without Soldier, and with Cabinet as one view entry although
    // that has two ids.
    Connect(4, "late");
    Send(2, W::LeaveRoom{});  // 2's views go with it
    EXPECT_EQ(Last<W::Destroyed>(1).viewId, 2001);
    EXPECT_EQ(Last<W::Destroyed>(1).sender, 2);
    Send(4, W::JoinRoom{"r", ""});
    const auto joined = Last<W::RoomJoined>(4);
    ASSERT_EQ(joined.views.size(), 1u);
    EXPECT_EQ(joined.views[0].templateName, "Cabinet");
}

TEST_F(TrafficTest, OwnershipDecidesStreamsAndDestroy) {
    Send(2, W::Instantiate{"Weapon", {}, {}, {2003}, {}});
    Clear();
    Send(3, W::Stream{2003, {1, 2, 3}});
    EXPECT_FALSE(Got<W::StreamRelay>(1));  // not the owner: dropped silently
    EXPECT_FALSE(Got<W::Refused>(3));
    Send(2, W::Stream{2003, {1, 2, 3}});
    EXPECT_EQ(Last<W::StreamRelay>(1).payload, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(Last<W::StreamRelay>(3).sender, 2);
    EXPECT_FALSE(Got<W::StreamRelay>(2));

    // Only the current owner can pass a view on; another player cannot claim it by naming itself
    // as the new owner.
    Send(3, W::TransferOwnership{2003, 3});
    EXPECT_EQ(Last<W::Refused>(3).code, W::RefuseCode::NotOwner);
    Send(2, W::TransferOwnership{2003, 1});  // weapons are handed to the host
    for (PeerId p : {1u, 2u, 3u}) EXPECT_EQ(Last<W::OwnershipChanged>(p).owner, 1);
    Clear();
    Send(2, W::Stream{2003, {4}});
    EXPECT_FALSE(Got<W::StreamRelay>(3));
    Send(1, W::Stream{2003, {5}});
    EXPECT_TRUE(Got<W::StreamRelay>(3));
    // Once a view exists, its recorded owner outweighs its id: 2003 lies in actor 2's range, but
    // the call goes to actor 1, who now owns it.
    Send(1, W::Rpc{2003, "Fire", W::RpcTarget::ViewOwner, 0, {}});
    EXPECT_TRUE(Got<W::RpcRelay>(1));

    Send(3, W::Destroy{2003});
    EXPECT_EQ(Last<W::Refused>(3).code, W::RefuseCode::NotOwner);
    Send(1, W::Destroy{2003});
    EXPECT_EQ(Last<W::Destroyed>(3).viewId, 2003);
    // The view is already gone, so even its last owner gets UnknownTarget here, where a non-owner
    // of a live view got NotOwner.
    Send(1, W::Destroy{2003});
    EXPECT_EQ(Last<W::Refused>(1).code, W::RefuseCode::UnknownTarget);
}

TEST_F(TrafficTest, ViewsOwnedByALeaverPassToTheHost) {
    // The host made this view and only lent it to actor 3, so it survives that player's disconnect
    // and returns to the host. Views a player made itself are destroyed when it leaves, as Soldier
    // was above. Sender 0 marks a change made by the server, not by a player.
    Send(1, W::Instantiate{"Turret", {}, {}, {1005}, {}});
    Send(1, W::TransferOwnership{1005, 3});
    Clear();
    service.OnDisconnect(3, W::LeaveReason::Disconnected);
    const auto changed = Last<W::OwnershipChanged>(2);
    EXPECT_EQ(changed.viewId, 1005);
    EXPECT_EQ(changed.owner, 1);
    EXPECT_EQ(changed.sender, 0);
    EXPECT_FALSE(Got<W::Destroyed>(2));
}

TEST_F(TrafficTest, CloseConnectionIsTheHostsAndTheTargetMayComeBack) {
    Send(2, W::CloseConnection{3});
    auto result = Last<W::CloseConnectionResult>(2);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.code, W::RefuseCode::NotHost);
    EXPECT_FALSE(Got<W::LeftRoom>(3));
    // The host cannot close its own connection, and the answer comes as a CloseConnectionResult
    // like the other outcomes here.
    Send(1, W::CloseConnection{1});
    EXPECT_FALSE(Last<W::CloseConnectionResult>(1).accepted);
    Send(1, W::CloseConnection{77});
    EXPECT_EQ(Last<W::CloseConnectionResult>(1).code, W::RefuseCode::UnknownTarget);

    Clear();
    Send(1, W::CloseConnection{3});
    result = Last<W::CloseConnectionResult>(1);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.actor, 3);
    EXPECT_EQ(Last<W::LeftRoom>(3).reason, W::LeaveReason::Kicked);
    EXPECT_EQ(Last<W::PlayerLeft>(2).reason, W::LeaveReason::Kicked);
    EXPECT_TRUE(outbox.disconnected.empty());  // still connected
    EXPECT_EQ(service.FindRoom("r")->members.size(), 2u);
    Send(3, W::JoinRoom{"r", ""});
    // Actor numbers are not reused: 1 to 3 were handed out, so the returning peer 3 becomes actor
    // 4 and its peer id and actor number no longer match.
    EXPECT_EQ(Last<W::RoomJoined>(3).localActor, 4);
}

TEST_F(TrafficTest, RequestsOutsideARoomAreRefused) {
    Connect(5, "alone");
    Send(5, Event(6));
    Send(5, W::Rpc{1, "X", W::RpcTarget::All, 0, {}});
    Send(5, W::Instantiate{"X", {}, {}, {1}, {}});
    Send(5, W::SetRoomProperties{{{"A", W::Value(true)}}});
    Send(5, W::CloseConnection{1});
    for (const auto& refused : All<W::Refused>(5)) EXPECT_EQ(refused.code, W::RefuseCode::NotInRoom);
    // Five requests give four Refused messages because CloseConnection answers with its own result
    // type. The count also matters because the loop above would pass on an empty list.
    EXPECT_EQ(All<W::Refused>(5).size(), 4u);
    EXPECT_FALSE(Last<W::CloseConnectionResult>(5).accepted);
    // Player properties outside a room are kept and echoed.
    Send(5, W::SetPlayerProperties{{{"Ready", W::Value(false)}}});
    EXPECT_EQ(Last<W::PlayerPropertiesChanged>(5).actor, 0);
}

}  // namespace
}  // namespace TestServer

namespace TestServer {
namespace {

// Stream packets take a quicker path than other messages; what comes out
// is the same, and anything the decoder would refuse is still refused.
TEST_F(RoomServiceTest, StreamPacketsRelayLikeDecodedStreams) {
    Connect(1, "host");
    Send(1, Room("r", {}, {}));
    Connect(2, "guest");
    Send(2, W::JoinRoom{"r", ""});
    Clear();
    // Feeds raw bytes to OnPacket on the stream channel, where the Send helper hands over a
    // message that is already decoded.
    const auto packet = [&](PeerId from, const std::vector<std::uint8_t>& bytes) {
        service.OnPacket(from, W::kChannelStream, bytes.data(), bytes.size(), now);
    };
    packet(2, W::Encode(W::Stream{2001, {7, 8, 9}}));
    const auto relay = Last<W::StreamRelay>(1);
    EXPECT_EQ(relay.sender, 2);
    EXPECT_EQ(relay.viewId, 2001);
    EXPECT_EQ(relay.payload, (std::vector<std::uint8_t>{7, 8, 9}));
    EXPECT_FALSE(Got<W::StreamRelay>(2));
    packet(1, W::Encode(W::Stream{2001, {1}}));  // not the owner
    EXPECT_FALSE(Got<W::StreamRelay>(2));
    // Neither this packet nor the oversized one may reach peer 1. Nothing is cleared after the
    // first good packet, so a count of 1 means that only that one was relayed.
    auto longer = W::Encode(W::Stream{2001, {1, 2}});
    longer.push_back(0);  // a trailing byte
    packet(2, longer);
    packet(2, W::Encode(W::Stream{2001, std::vector<std::uint8_t>(W::kMaxStreamPayload + 1)}));
    EXPECT_EQ(All<W::StreamRelay>(1).size(), 1u);
    EXPECT_TRUE(Logged("malformed"));
}

}  // namespace
}  // namespace TestServer
