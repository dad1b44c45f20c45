// Attacks that once let one client deny service to everyone, repeated
// against the room service (every packet through the real decoder): the
// bounds they now meet.
#include <malloc.h>

#include "RoomServiceFixture.h"
#include "engine/wire/Footprint.h"

namespace TestServer {
namespace {

// An instantiation whose data is as many empty nested arrays as the codec
// lets through: a few bytes each on the wire, a whole value each in memory.
std::vector<std::uint8_t> AmplifyingInstantiate(std::int32_t viewId, std::size_t arrays) {
    W::Array nested;
    for (std::size_t i = 0; i < arrays; ++i) nested.push_back(W::Value(W::Array{W::Value(W::Array{})}));
    W::Array data;
    while (!nested.empty()) {
        const std::size_t n = std::min<std::size_t>(nested.size(), 1000);
        data.push_back(W::Value(W::Array(nested.end() - static_cast<std::ptrdiff_t>(n), nested.end())));
        nested.resize(nested.size() - n);
    }
    return W::Encode(W::Instantiate{"T", {}, {}, {viewId}, std::move(data)});
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

TEST(DecoderBounds, DecodedMemoryIsBoundedNotOnlyThePacket) {
    const auto refusedWith = [](const std::vector<std::uint8_t>& bytes, const std::string& why) {
        const auto decoded = W::Decode(bytes);
        EXPECT_LE(bytes.size(), W::kMaxPacketSize);
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.error.find(why), std::string::npos) << decoded.error;
    };
    // 64 KB of nested empty values: far too many values once decoded.
    refusedWith(AmplifyingInstantiate(1001, 10000), "values");
    // Nesting deeper than the codec allows.
    W::Value deep = W::Value(W::Array{});
    for (int i = 0; i < 6; ++i) deep = W::Value(W::Array{deep});
    refusedWith(W::Encode(W::Instantiate{"T", {}, {}, {1001}, {deep}}), "nested too deep");
    // Within the budgets the same kind of message decodes.
    const auto small = W::Decode(AmplifyingInstantiate(1001, 100));
    ASSERT_TRUE(small) << small.error;
    EXPECT_GT(small.decodedBytes, 100 * sizeof(W::Value));
    EXPECT_LE(small.decodedBytes, W::kMaxDecodedBytes);
}

TEST_F(RoomServiceTest, AmplifyingInstantiationsStayWithinTheStoredBounds) {
    Connect(1, "host");
    Send(1, Room("r"));
    Connect(2, "attacker");
    Send(2, W::JoinRoom{"r", ""});
    const std::size_t before = HeapInUse();
    std::size_t sent = 0;
    // 300 instantiations, each the largest the decoder lets through, paced
    // under the message rate.
    for (std::int32_t i = 0; i < 300 && !outbox.disconnected.count(2); ++i) {
        const auto bytes = AmplifyingInstantiate(2001 + i, 1300);
        service.OnPacket(2, W::kChannelReliable, bytes.data(), bytes.size(), now);
        now += 20;
        ++sent;
    }
    const Tarvex::Rooms::Room* room = service.FindRoom("r");
    ASSERT_NE(room, nullptr);
    const Tarvex::Rooms::ServerLimits limits;
    EXPECT_LE(service.RoomStoredBytes(*room), limits.maxRoomStoredBytes);
    EXPECT_LE(service.PlayerStoredBytes(2), limits.maxPlayerStoredBytes);
    // What the attacker left behind (its views, the snapshot a latecomer
    // gets) is a few MB at most.
    const std::size_t after = HeapInUse();
    EXPECT_LT(after > before ? after - before : 0, 20u * 1024 * 1024) << sent << " instantiations";
    EXPECT_TRUE(Got<W::Refused>(2));
    // The game's own kind of instantiation still goes through for the host.
    Send(1, W::Instantiate{"Player", {1, 2, 0}, {}, {1001}, {}});
    EXPECT_TRUE(All<W::Refused>(1).empty());
}

TEST_F(RoomServiceTest, FiveThousandRoomsAreListedInFullInParts) {
    W::Properties listed{{"IsPrivate", W::Value(false)},          {"Password", W::Value("")},
                         {"MaxPlayers", W::Value(std::uint8_t(2))}, {"Ping", W::Value(std::int32_t(40))},
                         {"GameMode", W::Value(std::int32_t(7))},   {"Difficulty", W::Value(std::int32_t(2))},
                         {"HasPingLimit", W::Value(true)},          {"PingLimit", W::Value(std::int32_t(100))},
                         {"BannedUsers", W::Value("")}};
    const std::vector<std::string> keys = {"IsPrivate", "Password", "MaxPlayers", "Players", "Ping",
                                           "GameMode",  "Difficulty", "HasPingLimit", "PingLimit", "BannedUsers"};
    // A room whose listed properties would make entries huge is refused.
    Connect(9001, "big");
    Send(9001, Room("huge", {{"GameMode", W::Value(std::string(500, 'x'))}, {"Difficulty", W::Value(std::string(500, 'y'))},
                             {"Ping", W::Value(std::string(500, 'z'))}, {"PingLimit", W::Value(std::string(500, 'w'))},
                             {"MOTD", W::Value(std::string(500, 'm'))}},
                     keys));
    EXPECT_EQ(Last<W::JoinFailed>(9001).code, W::JoinError::InvalidRequest);
    for (PeerId p = 1; p <= 5000; ++p) {
        Connect(p, "host");
        Send(p, Room("room number " + std::to_string(p), listed, keys));
    }
    ASSERT_EQ(service.RoomCount(), 5000u);
    Clear();
    Connect(9000, "browser");
    Send(9000, W::JoinLobby{});
    const auto parts = All<W::RoomList>(9000);
    ASSERT_GT(parts.size(), 1u);
    std::size_t total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].last, i + 1 == parts.size());
        EXPECT_LE(W::Encode(parts[i]).size(), W::kMaxPacketSize);
        total += parts[i].rooms.size();
    }
    EXPECT_EQ(total, 5000u);
}

TEST_F(RoomServiceTest, LargeSnapshotsArriveWholeInPartsOrTheJoinIsRefused) {
    Connect(1, "host");
    auto create = Room("r", {}, {});
    create.maxPlayers = 3;
    Send(1, create);
    // The host fills the room with views, within its bounds.
    for (std::int32_t i = 0; i < 200; ++i) {
        W::Array data;
        for (int k = 0; k < 20; ++k) data.push_back(W::Value(std::string(40, 'd')));
        Send(1, W::Instantiate{"Crate", {}, {}, {1001 + i}, std::move(data)});
        now += 10;
    }
    ASSERT_NE(service.FindRoom("r"), nullptr);
    const std::size_t views = service.FindRoom("r")->views.size();
    ASSERT_EQ(views, 200u);
    Connect(2, "joiner");
    Send(2, W::JoinRoom{"r", ""});
    const auto head = Last<W::RoomJoined>(2);
    const auto parts = All<W::RoomJoinedPart>(2);
    EXPECT_GT(head.moreParts, 0u);
    EXPECT_EQ(parts.size(), head.moreParts);
    std::size_t got = head.views.size();
    for (const auto& part : parts) got += part.views.size();
    EXPECT_EQ(got, views);
    EXPECT_TRUE(Got<W::PlayerJoined>(1));

    // A joiner the snapshot cannot reach is refused and dropped, never left
    // half-joined while the others think it is in.
    Connect(3, "unlucky");
    outbox.failFor.insert(3);
    Clear();
    Send(3, W::JoinRoom{"r", ""});
    EXPECT_FALSE(Got<W::PlayerJoined>(1));
    EXPECT_EQ(service.FindRoom("r")->members.size(), 2u);
    EXPECT_TRUE(outbox.disconnected.count(3));
}

TEST_F(RoomServiceTest, LobbyTrafficGrowsWithTicksNotWithChanges) {
    constexpr PeerId kBrowsers = 1000;
    for (PeerId p = 100; p < 100 + kBrowsers; ++p) {
        Connect(p, "browser");
        Send(p, W::JoinLobby{});
    }
    Clear();
    // A churning client within its limits: 180 rooms a second for two
    // seconds, from several connections (each is rate limited alone).
    int created = 0;
    for (int step = 0; step < 360; ++step) {
        const PeerId churner = 1 + static_cast<PeerId>(step % 60);
        if (step < 60) Connect(churner, "churn");
        Send(churner, Room("churn " + std::to_string(step)));
        created += Got<W::RoomJoined>(churner) ? 1 : 0;
        Send(churner, W::LeaveRoom{});
        outbox.inbox.erase(churner);
        now += 5;
        service.Tick(now);
    }
    const std::size_t ticks = 1800 / 250 + 1;
    std::size_t worst = 0;
    for (PeerId p = 100; p < 100 + kBrowsers; ++p) worst = std::max(worst, outbox.inbox[p].size());
    EXPECT_GT(created, 100);
    EXPECT_LE(worst, ticks + 1) << "a browser got more than one batch per lobby tick";
    EXPECT_GT(worst, 0u);
}

TEST_F(RoomServiceTest, RoomCreationIsRateLimited) {
    Connect(1, "churn");
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        Send(1, Room("r" + std::to_string(i)));
        Send(1, W::LeaveRoom{});
        refused += !All<W::JoinFailed>(1).empty() && Last<W::JoinFailed>(1).code == W::JoinError::RateLimited;
        outbox.inbox.erase(1);
    }
    EXPECT_EQ(refused, 15);  // a burst of 5, then one per two seconds
    now += 2000;
    Send(1, Room("later"));
    EXPECT_TRUE(Got<W::RoomJoined>(1));
}

TEST_F(RoomServiceTest, WrongPasswordsAreThrottledPerAddressAndRoom) {
    Connect(1, "host");
    Send(1, Room("vault", {{"IsPrivate", W::Value(true)}, {"Password", W::Value("4711")}}));
    service.OnConnect(2, now, 0x0100007f);
    Send(2, W::Hello{W::kProtocolVersion, "guesser", {}});
    const auto attempt = [&](const std::string& password) {
        outbox.inbox.erase(2);
        Send(2, W::JoinRoom{"vault", password});
        if (Got<W::RoomJoined>(2)) return W::JoinError::None;
        return Last<W::JoinFailed>(2).code;
    };
    // Ten wrong guesses within a minute, a few seconds apart.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(attempt("000" + std::to_string(i)), W::JoinError::WrongPassword);
        now += 5000;
    }
    // The right password during the wait is refused the same way.
    EXPECT_EQ(attempt("4711"), W::JoinError::WrongPassword);
    EXPECT_TRUE(Logged("wrong passwords from"));
    // Another address is not slowed down by this one.
    service.OnConnect(3, now, 0x0200007f);
    Send(3, W::Hello{W::kProtocolVersion, "friend", {}});
    Send(3, W::JoinRoom{"vault", "4711"});
    EXPECT_TRUE(Got<W::RoomJoined>(3));
    // Once the wait is over, the right password works.
    Send(3, W::LeaveRoom{});
    now += 120'000;
    EXPECT_EQ(attempt("4711"), W::JoinError::None);
}

TEST_F(RoomServiceTest, NamesAreCheckedAtHelloAndUniqueInARoom) {
    struct Case {
        const char* label;
        std::string name;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"fine", "Alpha", true},
        {"empty", "", false},
        {"blank", "   ", false},
        {"invalid UTF-8", "Al\xff", false},
        {"direction override", "Al\xe2\x80\xaepha", false},
        {"control character", "Al\npha", false},
    };
    PeerId peer = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Connect(peer, c.name);
        const std::string kept = Last<W::Welcome>(peer).nickname;
        if (c.kept) EXPECT_EQ(kept, c.name);
        else EXPECT_EQ(kept.rfind("Player ", 0), 0u) << kept;
        ++peer;
    }
    // Same name in a room: the later one gets a suffix and is told.
    Connect(1, "Alpha");
    Send(1, Room("r", {}, {}));
    Connect(2, "alpha");
    Send(2, W::JoinRoom{"r", ""});
    const auto joined = Last<W::RoomJoined>(2);
    ASSERT_EQ(joined.players.size(), 2u);
    EXPECT_EQ(joined.players[1].nickname, "alpha (2)");
    EXPECT_EQ(Last<W::PlayerJoined>(1).player.nickname, "alpha (2)");
    // A rename into the other's name gets the suffix too.
    now += 60'000;
    Send(2, W::SetNickname{"Alpha"});
    EXPECT_EQ(Last<W::NicknameChanged>(1).nickname, "Alpha (2)");
    // Chat goes out under the unique name.
    Send(2, W::RaiseEvent{3, W::EventTarget::All, {}, {W::Value(std::int32_t(1)), W::Value("Alpha"), W::Value("hi")}});
    EXPECT_EQ(*Last<W::EventRelay>(1).content[1].Get<std::string>(), "Alpha (2)");
    // Outside the room the suffix is gone.
    Send(2, W::LeaveRoom{});
    EXPECT_EQ(Last<W::NicknameChanged>(2).nickname, "Alpha");
}

TEST_F(RoomServiceTest, ADeviceIdAlreadyInTheRoomIsRefused) {
    Connect(1, "host", {{"DeviceUID", W::Value("dev-1")}});
    Send(1, Room("r", {}, {}));
    Connect(2, "copycat", {{"DeviceUID", W::Value("dev-1")}});
    Send(2, W::JoinRoom{"r", ""});
    EXPECT_EQ(Last<W::JoinFailed>(2).code, W::JoinError::DeviceInUse);
    Connect(3, "other", {{"DeviceUID", W::Value("dev-3")}});
    Send(3, W::JoinRoom{"r", ""});
    ASSERT_TRUE(Got<W::RoomJoined>(3));
    // Claiming the host's id once inside: that key is refused, the rest kept.
    Send(3, W::SetPlayerProperties{{{"DeviceUID", W::Value("dev-1")}, {"Ready", W::Value(true)}}});
    EXPECT_EQ(Last<W::Refused>(3).code, W::RefuseCode::NotAllowed);
    const auto change = Last<W::PlayerPropertiesChanged>(1);
    EXPECT_EQ(change.properties.count("DeviceUID"), 0u);
    EXPECT_EQ(change.properties.at("Ready"), W::Value(true));
    // Nor does a member change its own id inside (it would slip past a ban).
    Send(3, W::SetPlayerProperties{{{"DeviceUID", W::Value("dev-new")}}});
    EXPECT_EQ(Last<W::Refused>(3).code, W::RefuseCode::NotAllowed);
    Send(3, W::SetPlayerProperties{{{"DeviceUID", W::Value("dev-3")}, {"Ready", W::Value(false)}}});  // the same id: fine
    EXPECT_EQ(Last<W::PlayerPropertiesChanged>(1).properties.at("Ready"), W::Value(false));
}

TEST_F(RoomServiceTest, ReadinessCountsOncePerBattle) {
    Connect(1, "host");
    Send(1, Room("r", {}, {}));
    Connect(2, "guest");
    Send(2, W::JoinRoom{"r", ""});
    const auto ready = [&](PeerId p) { Send(p, W::RaiseEvent{6, W::EventTarget::All, {}, {}}); };
    const auto readiness = [&] {
        std::size_t n = 0;
        for (const auto& e : All<W::EventRelay>(1)) n += e.code == 6;
        return n;
    };
    ready(2);
    ready(2);
    ready(2);
    EXPECT_EQ(readiness(), 1u);
    ready(1);
    EXPECT_EQ(readiness(), 2u);
    // The next battle starts with the host's scene load.
    Send(1, W::RaiseEvent{1, W::EventTarget::All, {}, {W::Value("FrontLine")}});
    ready(2);
    EXPECT_EQ(readiness(), 3u);
}

TEST(ServerLogLines, PeerTextCannotForgeLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"room \"a\nwarn: fake\"", "room \"a\\x0awarn: fake\""},
        {"tab\there\r", "tab\\x09here\\x0d"},
        {"back\\slash", "back\\\\slash"},
        {"next\xc2\x85line", "next\\u0085line"},
        {"rtl\xe2\x80\xaeoverride", "rtl\\u202eoverride"},
        {"line\xe2\x80\xa8sep", "line\\u2028sep"},
        {"ümlaut – dash", "ümlaut – dash"},
    };
    for (const auto& [line, escaped] : cases) EXPECT_EQ(Tarvex::Rooms::ServerLog::Escape(line), escaped) << line;
}

}  // namespace
}  // namespace TestServer
