// Creating, joining and leaving rooms; refusals, snapshots, actor numbers
// and host promotion.
#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

using JE = W::JoinError;

// Both keys are needed: a Password without IsPrivate set to true is not checked, as one of the
// join cases shows.
W::Properties PrivateRoom(const std::string& password) {
    return {{"IsPrivate", W::Value(true)}, {"Password", W::Value(password)}};
}

// One room setup and one attempt to enter it. JE::None as the expected code means that the join
// succeeds.
struct JoinCase {
    const char* label;
    W::Properties roomProps;
    bool open;
    // Room() allows two players by default, so a single extra member already fills the room.
    int membersBefore;  // besides the host
    std::string password;
    std::uint32_t ping;
    W::Properties joinerProps;
    JE expected;
};

// Runs each case against the same service, with a room and peers of its own. The cases also fix
// the order of the checks: a banned player with a wrong password is told Banned, not
// WrongPassword. The joiner has the same nickname throughout, so a ban can match only by the
// DeviceUID property.
TEST_F(RoomServiceTest, JoinIsRefusedWithTheRightCode) {
    W::Properties privateBanned = PrivateRoom("pw");
    privateBanned["BannedUsers"] = W::Value("Mal|dev-9");
    // A host who has banned many: the list outgrows an ordinary property's bound.
    std::string longList;
    // Entries have the form name|device and are separated by commas. For i = 7 the entry is
    // "Griefer7|" followed by 32 times 'b', since 7 % 6 is 1.
    for (int i = 0; i < 40; ++i) longList += "Griefer" + std::to_string(i) + "|" + std::string(32, 'a' + i % 6) + ",";
    // The matching entry comes last, so a list cut short anywhere before it would let the joiner
    // in.
    longList += "Last|dev-last";
    // The loop yields 1710 characters and the last entry 13, 1723 in all. The assertion keeps the
    // case meaningful if the entries are ever shortened.
    ASSERT_GT(longList.size(), 1500u);
    // A ban entry without the '|' names no device and must match nobody. Passwords compare by
    // case, so "Secret" does not open "secret". The ping limit is inclusive: with a limit of 50, a
    // ping of 50 enters and 51 is refused.
    const std::vector<JoinCase> cases = {
        {"open public room", {}, true, 0, "", 10, {}, JE::None},
        {"full", {}, true, 1, "", 10, {}, JE::Full},
        {"closed", {}, false, 0, "", 10, {}, JE::Closed},
        {"banned", {{"BannedUsers", W::Value("Bob|dev-1,Eve|dev-2")}}, true, 0, "", 10,
         {{"DeviceUID", W::Value("dev-2")}}, JE::Banned},
        {"ban entry without device never matches", {{"BannedUsers", W::Value("dev-2")}}, true, 0, "", 10,
         {{"DeviceUID", W::Value("dev-2")}}, JE::None},
        {"banned on a long list", {{"BannedUsers", W::Value(longList)}}, true, 0, "", 10,
         {{"DeviceUID", W::Value("dev-last")}}, JE::Banned},
        {"banned before the password", privateBanned, true, 0, "wrong", 10, {{"DeviceUID", W::Value("dev-9")}}, JE::Banned},
        {"wrong password", PrivateRoom("secret"), true, 0, "Secret", 10, {}, JE::WrongPassword},
        {"right password", PrivateRoom("secret"), true, 0, "secret", 10, {}, JE::None},
        {"password ignored when not private", {{"IsPrivate", W::Value(false)}, {"Password", W::Value("x")}}, true, 0, "", 10,
         {}, JE::None},
        {"ping equal to the limit", {{"HasPingLimit", W::Value(true)}, {"PingLimit", W::Value(std::int32_t(50))}}, true, 0, "",
         50, {}, JE::None},
        {"ping above the limit", {{"HasPingLimit", W::Value(true)}, {"PingLimit", W::Value(std::int32_t(50))}}, true, 0, "",
         51, {}, JE::PingTooHigh},
        {"limit switched off", {{"HasPingLimit", W::Value(false)}, {"PingLimit", W::Value(std::int32_t(50))}}, true, 0, "",
         500, {}, JE::None},
    };
    // Peer numbers run on across the cases because earlier peers stay connected. The first case
    // uses 1 and 2; the "full" case uses 3 as host, 4 as member and 5 as joiner.
    PeerId next = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The label becomes part of the room name, so labels must be unique; a repeated one would
        // make the create fail with NameTaken.
        const std::string name = std::string("room-") + c.label;
        const PeerId host = next++;
        Connect(host, "host");
        auto create = Room(name, c.roomProps);
        create.open = c.open;
        Send(host, create);
        ASSERT_TRUE(Got<W::RoomJoined>(host));
        for (int i = 0; i < c.membersBefore; ++i) {
            const PeerId other = next++;
            Connect(other, "other");
            Send(other, W::JoinRoom{name, ""});
        }
        const PeerId joiner = next++;
        // Set before the peer connects, so the value is in place whenever the service asks for it.
        outbox.ping[joiner] = c.ping;
        Connect(joiner, "joiner", c.joinerProps);
        Send(joiner, W::JoinRoom{name, c.password});
        if (c.expected == JE::None) {
            EXPECT_TRUE(Got<W::RoomJoined>(joiner));
            EXPECT_FALSE(Got<W::JoinFailed>(joiner));
        } else {
            // A refused join must give exactly one kind of answer, and it names the operation and
            // the room so the client can tell which request failed.
            EXPECT_FALSE(Got<W::RoomJoined>(joiner));
            const auto failed = Last<W::JoinFailed>(joiner);
            EXPECT_EQ(failed.code, c.expected);
            EXPECT_EQ(failed.op, W::JoinOp::Join);
            EXPECT_EQ(failed.room, name);
        }
    }
}

TEST_F(RoomServiceTest, PrivateRoomIgnoresThePingLimit) {
    Connect(1, "host");
    auto props = PrivateRoom("pw");
    props["HasPingLimit"] = W::Value(true);
    props["PingLimit"] = W::Value(std::int32_t(50));
    Send(1, Room("r", props));
    // 300 is far above the limit of 50, yet the right password is enough to enter a private room.
    outbox.ping[2] = 300;
    Connect(2, "guest");
    Send(2, W::JoinRoom{"r", "pw"});
    EXPECT_TRUE(Got<W::RoomJoined>(2));
}

TEST_F(RoomServiceTest, CreateAndJoinRefusals) {
    Connect(1, "a");
    Connect(2, "b");
    Send(1, Room("taken"));
    Send(2, Room("taken"));
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::NameTaken);
    // The same JoinFailed message answers both requests, so op has to tell a failed create from a
    // failed join.
    EXPECT_EQ(Last<W::JoinFailed>(2).op, W::JoinOp::Create);
    Send(2, Room(""));
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::InvalidRequest);
    Send(2, Room("bad\nname"));
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::InvalidRequest);
    auto huge = Room("huge");
    huge.maxPlayers = 200;
    Send(2, huge);
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::InvalidRequest);
    Send(2, W::JoinRoom{"missing", ""});
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::NotFound);
    // Being in a room is refused even when the request names that very room, and the free name
    // "second" below does not help either.
    Send(1, W::JoinRoom{"taken", ""});
    EXPECT_EQ(Last<W::JoinFailed>(1).code, JE::AlreadyInRoom);
    Send(1, Room("second"));
    EXPECT_EQ(Last<W::JoinFailed>(1).code, JE::AlreadyInRoom);
}

TEST_F(RoomServiceTest, RoomLimitOfTheServer) {
    Tarvex::Rooms::ServerLimits limits;
    limits.maxRooms = 1;
    // A second service with its own limits shares the fixture's outbox and log, so Last still
    // works. Its messages are passed to it directly, along with the connect and hello steps.
    Tarvex::Rooms::RoomService small(outbox, log, limits);
    small.OnConnect(1, now);
    small.OnConnect(2, now);
    small.OnMessage(1, W::Hello{W::kProtocolVersion, "a", {}}, now);
    small.OnMessage(2, W::Hello{W::kProtocolVersion, "b", {}}, now);
    small.OnMessage(1, Room("one"), now);
    small.OnMessage(2, Room("two"), now);
    EXPECT_EQ(Last<W::JoinFailed>(2).code, JE::ServerFull);
}

TEST_F(RoomServiceTest, HelloWithAnotherVersionIsRefusedWithAReason) {
    service.OnConnect(1, now);
    // Any version other than the server's own is refused, a newer one included. The peer gets the
    // explanation as a message as well as the cause of the disconnect, and it no longer counts as
    // a client.
    Send(1, W::Hello{W::kProtocolVersion + 1, "old", {}});
    const auto refused = Last<W::HelloRefused>(1);
    EXPECT_EQ(refused.cause, W::DisconnectCause::VersionMismatch);
    EXPECT_EQ(refused.serverVersion, W::kProtocolVersion);
    EXPECT_NE(refused.reason.find("version"), std::string::npos);
    EXPECT_EQ(outbox.disconnected.at(1), W::DisconnectCause::VersionMismatch);
    EXPECT_FALSE(Got<W::Welcome>(1));
    EXPECT_EQ(service.ClientCount(), 0u);
}

TEST_F(RoomServiceTest, NothingButHelloBeforeWelcome) {
    service.OnConnect(1, now);
    Send(1, Room("early"));
    EXPECT_EQ(service.RoomCount(), 0u);
    EXPECT_TRUE(Logged("before hello"));
    // The early create does not count as a hello, so the peer is still dropped once the wait for
    // one has run out.
    service.Tick(now + 40'000);
    EXPECT_EQ(outbox.disconnected.at(1), W::DisconnectCause::HelloTimeout);
}

TEST_F(RoomServiceTest, WelcomeAndLobbyCountPlayersOnlineAndOutsideRooms) {
    Connect(1, "a");
    Send(1, Room("r"));
    Connect(2, "b");
    const auto welcome = Last<W::Welcome>(2);
    // Both peers have said hello and count as online; peer 1 sits in room r, which leaves one
    // player outside.
    EXPECT_EQ(welcome.playersOnline, 2);
    EXPECT_EQ(welcome.playersOutsideRooms, 1);
    service.OnConnect(3, now);  // no hello yet: not counted
    Send(2, W::JoinLobby{});
    EXPECT_EQ(Last<W::Stats>(2).playersOnline, 2);
}

// Follows properties from three sources into the snapshot: those sent with the hello, those set
// before the join and the Players count, which the server keeps itself.
TEST_F(RoomServiceTest, SnapshotListsPlayersByActorWithTheirProperties) {
    Connect(1, "Host", {{"Ready", W::Value(true)}});
    Send(1, Room("r", {{"MOTD", W::Value("hi")}}));
    const auto created = Last<W::RoomJoined>(1);
    EXPECT_TRUE(created.created);
    EXPECT_EQ(created.localActor, 1);
    EXPECT_EQ(created.hostActor, 1);
    // The room was created without a Players property; the server adds it and counts the creator.
    EXPECT_EQ(created.properties.at("Players"), W::Value(std::uint8_t(1)));

    Connect(2, "Guest", {{"Email", W::Value("guest@example.com")}, {"Hat", W::Value(std::int32_t(7))}});
    Send(2, W::SetPlayerProperties{{{"PlayerColor", W::Value("#FF821C")}}});  // set before joining
    Send(2, W::JoinRoom{"r", ""});
    const auto joined = Last<W::RoomJoined>(2);
    EXPECT_FALSE(joined.created);
    EXPECT_EQ(joined.localActor, 2);
    EXPECT_EQ(joined.maxPlayers, 2);
    EXPECT_EQ(joined.properties.at("MOTD"), W::Value("hi"));
    EXPECT_EQ(joined.properties.at("Players"), W::Value(std::uint8_t(2)));
    ASSERT_EQ(joined.players.size(), 2u);
    // Players are ordered by actor number, so the indices used here are stable.
    EXPECT_EQ(joined.players[0].actor, 1);
    EXPECT_TRUE(joined.players[0].isHost);
    EXPECT_EQ(joined.players[0].nickname, "Host");
    EXPECT_EQ(joined.players[0].properties.at("Ready"), W::Value(true));
    EXPECT_EQ(joined.players[1].actor, 2);
    EXPECT_FALSE(joined.players[1].isHost);
    EXPECT_EQ(joined.players[1].properties.at("PlayerColor"), W::Value("#FF821C"));
    EXPECT_EQ(joined.players[1].properties.at("Email"), W::Value(""));  // key kept, address not published

    const auto entered = Last<W::PlayerJoined>(1);
    EXPECT_EQ(entered.player.actor, 2);
    EXPECT_EQ(entered.player.nickname, "Guest");
    EXPECT_EQ(entered.player.properties.at("Email"), W::Value(""));
    // Members already in the room learn the new count through a property change of its own,
    // besides PlayerJoined.
    EXPECT_EQ(Last<W::RoomPropertiesChanged>(1).properties.at("Players"), W::Value(std::uint8_t(2)));
}

TEST_F(RoomServiceTest, ActorNumbersRiseAndAreNeverReused) {
    Connect(1, "a");
    auto create = Room("r");
    create.maxPlayers = 4;
    Send(1, create);
    Connect(2, "b");
    Send(2, W::JoinRoom{"r", ""});
    Send(2, W::LeaveRoom{});
    EXPECT_EQ(Last<W::LeftRoom>(2).reason, W::LeaveReason::Left);
    Send(2, W::JoinRoom{"r", ""});
    // Actor 2 left, and the same peer comes back as 3, not 2. Late messages about the old number
    // can therefore never be taken for the new member.
    EXPECT_EQ(Last<W::RoomJoined>(2).localActor, 3);
    Connect(3, "c");
    Send(3, W::JoinRoom{"r", ""});
    EXPECT_EQ(Last<W::RoomJoined>(3).localActor, 4);
}

TEST_F(RoomServiceTest, LowestActorBecomesHostWhenTheHostLeavesOrTimesOut) {
    Connect(1, "a");
    auto create = Room("r");
    create.maxPlayers = 4;
    Send(1, create);
    // Joining in this order gives each peer the actor number equal to its peer number, which the
    // checks below rely on.
    for (PeerId p = 2; p <= 4; ++p) {
        Connect(p, "p");
        Send(p, W::JoinRoom{"r", ""});
    }
    Send(3, W::LeaveRoom{});  // a guest leaving changes nothing
    EXPECT_FALSE(Got<W::HostChanged>(2));
    Clear();
    Send(1, W::LeaveRoom{});
    // Peer 3 has already gone, so 2 and 4 are the members left, and 2 is the lower number.
    for (PeerId p : {2u, 4u}) {
        EXPECT_EQ(Last<W::PlayerLeft>(p).actor, 1);
        EXPECT_EQ(Last<W::HostChanged>(p).actor, 2);
    }
    EXPECT_EQ(service.FindRoom("r")->host, 2);
    Clear();
    // A lost connection must promote a host just as a leave does. With 1, 2 and 3 gone, only actor
    // 4 is left.
    service.OnDisconnect(2, W::LeaveReason::TimedOut);
    EXPECT_EQ(Last<W::PlayerLeft>(4).reason, W::LeaveReason::TimedOut);
    EXPECT_EQ(Last<W::HostChanged>(4).actor, 4);
    // The new host has the host's rights.
    Send(4, W::SetRoomProperties{{{"GameMode", W::Value(std::int32_t(3))}}});
    EXPECT_FALSE(Got<W::Refused>(4));
}

TEST_F(RoomServiceTest, RoomDiesWhenEmptyAndItsNameIsFree) {
    Connect(1, "a");
    Send(1, Room("r"));
    Send(1, W::LeaveRoom{});
    EXPECT_EQ(service.RoomCount(), 0u);
    Send(1, Room("r"));
    // The numbering belongs to the room, not to its name: the recreated room starts again at actor
    // 1.
    EXPECT_EQ(Last<W::RoomJoined>(1).localActor, 1);
}

}  // namespace
}  // namespace TestServer
