// Two clients against the room server: connection, lobby, rooms,
// properties, events, remote calls, streams, spawns, ownership, kicks.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/net/OnlineHarness.h"

namespace {

using namespace Engine;
using NetTest::CallProbe;
using NetTest::Client;
using NetTest::StreamedState;

// Adds two helpers to the harness. The Network functions act on whichever client is selected at
// that moment, so tests make their calls through As or From, which select one client, run the
// lambda and leave none selected. Values needed later are copied out by From or written to
// captured locals.
class Online : public NetTest::OnlineTest {
protected:
    // The same scene object on one client, with a fixed view id.
    GameObject* SceneObject(Client& c, int id) {
        GameObject* o = nullptr;
        // The object is made with this client selected, so the view belongs to its network state.
        // Calling this for two clients with the same id gives two objects that remote calls treat
        // as one view; with different ids a call would not find its counterpart.
        As(c, [&] {
            o = NetTest::MakeViewObject("Mode");
            EXPECT_TRUE(o->GetComponent<NetworkView>()->SetViewId(id));
        });
        return o;
    }
    // Returned by reference so that a test can clear the log as well as read it.
    static std::vector<std::string>& Calls(GameObject* o) { return o->GetComponent<CallProbe>()->calls; }
};

// Takes one client up and down again. The readings after connecting are bounds rather than exact
// figures, since the player count and the ping depend on the server and the machine.
TEST_F(Online, ConnectsAndReportsTheServiceState) {
    ASSERT_TRUE(Connect(a, "Alpha"));
    As(a, [] {
        EXPECT_TRUE(Network::IsConnectedAndReady());
        EXPECT_FALSE(Network::OfflineMode());
        EXPECT_EQ(Network::Region(), "us");
        EXPECT_GE(Network::PlayersOnline(), 1);
        EXPECT_GE(Network::Ping(), 0);
        EXPECT_FALSE(Network::InRoom());
    });
    // None serves as "not called yet": the listener overwrites it, so one variable both ends the
    // wait and holds the result. The other tests that wait for a cause or an error use the same
    // scheme.
    DisconnectCause cause = DisconnectCause::None;
    As(a, [&] {
        Network::Callbacks().Disconnected.AddListener([&](DisconnectCause c) { cause = c; });
        Network::Disconnect();
        // The connected state falls inside the Disconnect call itself. The callback is waited for
        // separately, so it may come on a later frame.
        EXPECT_FALSE(Network::IsConnected());
    });
    ASSERT_TRUE(Pump([&] { return cause != DisconnectCause::None; }));
    EXPECT_EQ(cause, DisconnectCause::ClientRequest);
}

// Two regions are configured, one on a port where nobody listens and one on the harness's server.
// Both are loopback addresses, so the region name read at the end is what tells which of them was
// taken.
TEST_F(Online, AutomaticRegionTakesTheServerThatAnswers) {
    As(a, [this] {
        ServerSettings servers;
        servers.Set("eu", "127.0.0.1", 1);  // nobody there
        servers.Set("us", "127.0.0.1", m_Server->Port());
        Network::SetServers(servers);
    });
    bool connected = false;
    As(a, [&] {
        Network::Callbacks().Connected.AddListener([&] { connected = true; });
        // An ASSERT inside a lambda returns from the lambda only, so As still deselects the client
        // and the test goes on to the pump below, which then reports the missing connection.
        ASSERT_TRUE(Network::Connect(""));
    });
    ASSERT_TRUE(Pump([&] { return connected; }));
    EXPECT_EQ(From<std::string>(a, [] { return Network::Region(); }), "us");
}

TEST_F(Online, AServerThatNeverAnswersIsGivenUpWithinSeconds) {
    // A closed port on this machine: the handshake goes out and nothing
    // comes back. The link gives up well before the pump's grace runs out.
    As(a, [] {
        ServerSettings servers;
        servers.Set("eu", "127.0.0.1", 1);
        Network::SetServers(servers);
    });
    DisconnectCause cause = DisconnectCause::None;
    // Watched next to the cause so that a connection that was first announced and then dropped
    // does not pass for one that failed from the start.
    bool connected = false;
    As(a, [&] {
        Network::Callbacks().Connected.AddListener([&] { connected = true; });
        Network::Callbacks().Disconnected.AddListener([&](DisconnectCause c) { cause = c; });
        // True here means only that the attempt has begun; the failure comes later through
        // Disconnected. An unknown region, in the next test, makes the same call return false.
        ASSERT_TRUE(Network::Connect("eu"));
    });
    ASSERT_TRUE(Pump([&] { return cause != DisconnectCause::None; }));
    EXPECT_EQ(cause, DisconnectCause::ConnectFailed);
    EXPECT_FALSE(connected);
    EXPECT_FALSE(From<bool>(a, [] { return Network::IsConnected(); }));
}

// SetUp configures "us" alone, so "xx" has no address to try. The caller is told twice: by the
// false return and by a Disconnected callback with the reason. The listener is added first so that
// it hears the callback even if that comes during the call.
TEST_F(Online, AnUnknownRegionReportsWhy) {
    DisconnectCause cause = DisconnectCause::None;
    As(a, [&] {
        Network::Callbacks().Disconnected.AddListener([&](DisconnectCause c) { cause = c; });
        EXPECT_FALSE(Network::Connect("xx"));
    });
    ASSERT_TRUE(Pump([&] { return cause != DisconnectCause::None; }));
    EXPECT_EQ(cause, DisconnectCause::NoServerForRegion);
}

TEST_F(Online, ServerShutdownReachesTheClient) {
    ASSERT_TRUE(Connect(a, "Alpha"));
    DisconnectCause cause = DisconnectCause::None;
    As(a, [&] { Network::Callbacks().Disconnected.AddListener([&](DisconnectCause c) { cause = c; }); });
    // Stop ends the server but keeps the object, which TearDown destroys later. The client has
    // asked for nothing here, so the cause must differ from the ClientRequest that its own
    // Disconnect gives.
    m_Server->Stop();
    ASSERT_TRUE(Pump([&] { return cause != DisconnectCause::None; }));
    EXPECT_EQ(cause, DisconnectCause::ServerShutdown);
    EXPECT_FALSE(From<bool>(a, [] { return Network::IsConnected(); }));
}

TEST_F(Online, RoomListShowsListedKeysButNeverThePassword) {
    ASSERT_TRUE(Connect(a, "Alpha"));
    ASSERT_TRUE(Connect(b, "Bravo"));
    // The guest watches from the lobby before the room exists, so the list has to be updated while
    // it is there. The host creates its room without entering the lobby.
    As(b, [] { Network::JoinLobby(); });
    ASSERT_TRUE(Pump([&] { return From<bool>(b, [] { return Network::InLobby(); }); }));
    RoomOptions options;
    options.Properties = {{"IsPrivate", Value(true)}, {"GameMode", Value(std::int32_t{9})}, {"MOTD", Value(std::string("hi"))}};
    // ListedKeys chooses which properties the lobby shows. GameMode is in both lists and arrives
    // as 9, while MOTD is a property but not listed and must be missing from the guest's RoomInfo.
    // Password is named here although its text goes in through its own field, so the check covers
    // a listing that asks for it.
    options.ListedKeys = {"IsPrivate", "Password", "GameMode"};
    options.Password = "secret";
    ASSERT_TRUE(Create(a, "Locked", options));
    ASSERT_TRUE(Pump([&] { return From<std::size_t>(b, [] { return Network::RoomList().size(); }) == 1; }));
    // From returns a copy, so the checks below can read the entry with no client selected and
    // whatever later happens to the list.
    const RoomInfo room = From<RoomInfo>(b, [] { return Network::RoomList().front(); });
    EXPECT_EQ(room.Name, "Locked");
    EXPECT_EQ(room.Property<bool>("IsPrivate"), true);
    EXPECT_EQ(room.Property<std::int32_t>("GameMode"), 9);
    EXPECT_EQ(room.Property<std::string>("Password"), "");
    EXPECT_FALSE(room.Properties.count("MOTD"));
    // The host's own copy does not hold it either.
    EXPECT_EQ(From<std::optional<std::string>>(a, [] { return Network::CurrentRoom()->Property<std::string>("Password"); }), "");
    // Leaving takes the room off the list.
    As(a, [] { Network::LeaveRoom(); });
    ASSERT_TRUE(Pump([&] { return From<std::size_t>(b, [] { return Network::RoomList().size(); }) == 0; }));
}

// Runs through the refusals in one sequence that builds on itself: later steps need the rooms,
// members and flags left by earlier ones, so the order matters. Alpha hosts "Private" throughout,
// and Charlie moves from "NoBravo" to "Far".
TEST_F(Online, JoinFailuresComeWithTheirCode) {
    ASSERT_TRUE(Connect(a, "Alpha"));
    ASSERT_TRUE(Connect(b, "Bravo"));
    ASSERT_TRUE(Connect(c3, "Charlie"));
    RoomOptions priv;
    priv.Properties = {{"IsPrivate", Value(true)}};
    priv.Password = "pw";
    ASSERT_TRUE(Create(a, "Private", priv));
    RoomOptions banned;
    // Entries are separated by commas, and each one joins a nickname and a device id with a bar.
    // The first matches Bravo, whose DeviceUID is set to uid-b below before it tries to join; the
    // second matches nobody here.
    banned.Properties = {{"BannedUsers", Value(std::string("Bravo|uid-b,Other|uid-x"))}};
    ASSERT_TRUE(Create(c3, "NoBravo", banned));

    // Shared by the listeners of three clients, so it has to be set back to None before each
    // attempt. Otherwise the pump would return at once with the code of the previous refusal.
    RoomError error = RoomError::None;
    As(b, [&] {
        Network::SetLocalPlayerProperties({{"DeviceUID", Value(std::string("uid-b"))}});
        Network::Callbacks().JoinRoomFailed.AddListener([&](RoomError e, const std::string&) { error = e; });
    });
    struct Case {
        const char* room;
        const char* password;
        RoomError expected;
    };
    const std::vector<Case> cases = {
        {"Nowhere", "", RoomError::NotFound},
        {"Private", "wrong", RoomError::WrongPassword},
        {"NoBravo", "", RoomError::Banned},
    };
    for (const Case& c : cases) {
        error = RoomError::None;
        // JoinRoom returns true because the request went out, even though the server will turn it
        // down. The verdict comes only through JoinRoomFailed.
        As(b, [&] { EXPECT_TRUE(Network::JoinRoom(c.room, c.password)); });
        ASSERT_TRUE(Pump([&] { return error != RoomError::None; })) << c.room;
        EXPECT_EQ(error, c.expected) << c.room;
        // A refused join must leave the client connected and outside a room; the next case depends
        // on that, as it joins again without reconnecting.
        EXPECT_TRUE(From<bool>(b, [] { return Network::IsConnectedAndReady() && !Network::InRoom(); }));
    }
    // Closed, then full, then a ping limit nobody meets.
    As(a, [] { Network::SetRoomFlags(false, true); });
    // The flag change travels on the host's link and the join on the guest's, and nothing orders
    // one link against the other. Without these frames the join could reach the server before the
    // room is closed. The reopening below waits for the same reason.
    Settle();
    error = RoomError::None;
    As(b, [] { Network::JoinRoom("Private", "pw"); });
    ASSERT_TRUE(Pump([&] { return error != RoomError::None; }));
    EXPECT_EQ(error, RoomError::Closed);
    As(a, [] { Network::SetRoomFlags(true, true); });
    Settle();
    // This join succeeds with the password that was refused as Closed a moment ago, and it also
    // brings the room to two members. No size was set in the options, so the default applies, and
    // Charlie's attempt as a third member gets Full.
    ASSERT_TRUE(Join(b, "Private", "pw"));
    error = RoomError::None;
    As(c3, [&] {
        Network::LeaveRoom();
        Network::Callbacks().JoinRoomFailed.AddListener([&](RoomError e, const std::string&) { error = e; });
    });
    // Leaving takes time to complete. The next join is sent only once Charlie is out of its room
    // and ready again, so that the error it gets is about the target room.
    ASSERT_TRUE(Pump([&] { return From<bool>(c3, [] { return Network::IsConnectedAndReady() && !Network::InRoom(); }); }));
    As(c3, [] { Network::JoinRoom("Private", "pw"); });
    ASSERT_TRUE(Pump([&] { return error != RoomError::None; }));
    EXPECT_EQ(error, RoomError::Full);
    RoomOptions limited;
    // A measured ping is zero or more, so a limit of -1 is exceeded even on loopback: a ping of 0
    // is already too high. The result does not depend on how fast the machine is.
    limited.Properties = {{"HasPingLimit", Value(true)}, {"PingLimit", Value(std::int32_t{-1})}};
    ASSERT_TRUE(Create(c3, "Far", limited));
    // Alpha and Bravo are in "Private" and Charlie hosts "Far", so a fourth client has to try the
    // join. SetUp and TearDown handle only the three members, so this one gets its servers and
    // pool here and is reset at the end of the test, while its core and pool still exist.
    Client d;
    As(d, [this, &d] {
        ServerSettings servers;
        servers.Set("us", "127.0.0.1", m_Server->Port());
        Network::SetServers(servers);
        Network::SetPool(&d.pool);
    });
    ASSERT_TRUE(Connect(d, "Delta"));
    error = RoomError::None;
    As(d, [&] {
        Network::Callbacks().JoinRoomFailed.AddListener([&](RoomError e, const std::string&) { error = e; });
        Network::JoinRoom("Far");
    });
    ASSERT_TRUE(Pump([&] { return error != RoomError::None; }));
    EXPECT_EQ(error, RoomError::PingTooHigh);
    As(d, [] { Network::Reset(); });
}

TEST_F(Online, JoiningBringsTheRoomSnapshotAndTheJoinersProperties) {
    ASSERT_TRUE(Connect(a, "Alpha"));
    ASSERT_TRUE(Connect(b, "Bravo"));
    // Set before the room is created, so the guest can learn it only from the snapshot it receives
    // on joining. It is checked there as PerkType 4.
    As(a, [] { Network::SetLocalPlayerProperties({{"PerkType", Value(std::int32_t{4})}}); });
    RoomOptions options;
    options.Properties = {{"GameMode", Value(std::int32_t{2})}};
    ASSERT_TRUE(Create(a, "Room", options));
    std::vector<std::string> entered;
    As(a, [&] {
        Network::Callbacks().PlayerEntered.AddListener([&](const NetPlayer& p) {
            entered.push_back(p.NickName);
            // Read inside the callback to show that the newcomer's properties are already in place
            // when PlayerEntered fires, with no separate change to wait for.
            EXPECT_EQ(p.Property<bool>("Ready"), false);
            EXPECT_EQ(p.Property<std::string>("Email"), "");  // never published
            EXPECT_FALSE(p.IsHost);
        });
    });
    // Set before joining: they travel with the join.
    As(b, [] {
        Network::SetLocalPlayerProperties({{"Ready", Value(false)}, {"Email", Value(std::string("b@example.org"))}});
    });
    ASSERT_TRUE(Join(b, "Room"));
    ASSERT_TRUE(Pump([&] { return entered.size() == 1; }));
    EXPECT_EQ(entered.front(), "Bravo");
    As(b, [] {
        const NetRoom* room = Network::CurrentRoom();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->Name, "Room");
        EXPECT_EQ(room->Property<std::int32_t>("GameMode"), 2);
        // The list runs in order of joining: the creator is at index 0 and the guest at index 1,
        // with rising actor numbers. The next test relies on this when it reads Bravo as entry 1.
        auto players = Network::PlayerList();
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0]->NickName, "Alpha");
        EXPECT_TRUE(players[0]->IsHost);
        EXPECT_EQ(players[0]->Property<std::int32_t>("PerkType"), 4);
        EXPECT_EQ(players[1]->NickName, "Bravo");
        EXPECT_TRUE(players[1]->IsLocal);
        EXPECT_LT(players[0]->ActorNumber, players[1]->ActorNumber);
        EXPECT_FALSE(Network::IsHost());
    });
}

TEST_F(Online, PropertyChangesReachEveryMemberAndTheSetter) {
    TwoInRoom();
    // One counter for each pairing of client and kind of change. Both setters are included, so a
    // change must also be announced to the client that made it.
    int roomA = 0, roomB = 0, playerA = 0, playerB = 0;
    As(a, [&] {
        Network::Callbacks().RoomPropertiesChanged.AddListener([&](const PropertyTable&) { ++roomA; });
        Network::Callbacks().PlayerPropertiesChanged.AddListener([&](const NetPlayer& p, const PropertyTable& t) {
            ++playerA;
            EXPECT_EQ(p.NickName, "Bravo");
            EXPECT_EQ(t.size(), 1u);
        });
    });
    As(b, [&] {
        Network::Callbacks().RoomPropertiesChanged.AddListener([&](const PropertyTable&) { ++roomB; });
        Network::Callbacks().PlayerPropertiesChanged.AddListener([&](const NetPlayer& p, const PropertyTable&) {
            ++playerB;
            EXPECT_TRUE(p.IsLocal);
        });
    });
    As(a, [] { EXPECT_TRUE(Network::SetRoomProperties({{"Difficulty", Value(std::int32_t{4})}})); });
    As(b, [] {
        // Refused on the spot with a false return. It uses another value than the host's, so the 4
        // read on both clients at the end shows that the 0 did not take effect.
        EXPECT_FALSE(Network::SetRoomProperties({{"Difficulty", Value(std::int32_t{0})}}));  // not the host
        EXPECT_TRUE(Network::SetLocalPlayerProperties({{"PerkTier", Value(std::uint8_t{5})}}));
    });
    // The counts are compared for equality, so a repeated callback that arrives while another is
    // still awaited makes the pump fail too.
    ASSERT_TRUE(Pump([&] { return roomA == 1 && roomB == 1 && playerA == 1 && playerB == 1; }));
    As(a, [] {
        EXPECT_EQ(Network::CurrentRoom()->Property<std::int32_t>("Difficulty"), 4);
        EXPECT_EQ(Network::PlayerList()[1]->Property<std::uint8_t>("PerkTier"), 5);
    });
    As(b, [] { EXPECT_EQ(Network::CurrentRoom()->Property<std::int32_t>("Difficulty"), 4); });
}

TEST_F(Online, EventsReachTheirTargetsWithTheSender) {
    TwoInRoom();
    std::vector<std::pair<int, int>> gotA, gotB;  // code, sender
    As(a, [&] {
        Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList&, int s) { gotA.push_back({code, s}); });
    });
    As(b, [&] {
        Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList& content, int s) {
            gotB.push_back({code, s});
            if (code == 20) {
                ASSERT_EQ(content.size(), 2u);
                EXPECT_EQ(content[1], Value(Vector3{1, 2, 3}));
            }
        });
    });
    const int actorA = From<int>(a, [] { return Network::LocalActor(); });
    const int actorB = From<int>(b, [] { return Network::LocalActor(); });
    As(a, [&] {
        // Code 20 goes to both clients, 21 only to the one that did not send it, and 22 to the
        // listed actor. That makes three events for the guest and one for the host, which is what
        // the pump waits for.
        Network::RaiseEvent(20, {std::int32_t{1}, Vector3{1, 2, 3}}, EventTarget::All);
        Network::RaiseEvent(21, {}, EventTarget::Others);
        Network::RaiseEvent(22, {}, EventTarget::Actors, {actorB});
    });
    ASSERT_TRUE(Pump([&] { return gotB.size() == 3 && gotA.size() == 1; }));
    // The pump stops as soon as the expected number is there. These extra frames let a surplus
    // event arrive, so that the exact comparisons below can catch it.
    Settle();
    EXPECT_EQ(gotA, (std::vector<std::pair<int, int>>{{20, actorA}}));
    EXPECT_EQ(gotB, (std::vector<std::pair<int, int>>{{20, actorA}, {21, actorA}, {22, actorA}}));
    // The room's control events are the host's: the server refuses them from a guest.
    std::string refused;
    As(b, [&] {
        Network::Callbacks().RequestRefused.AddListener([&](const std::string& what, const std::string&) { refused = what; });
        Network::RaiseEvent(1, {std::string("Bodycount")}, EventTarget::All);
    });
    ASSERT_TRUE(Pump([&] { return !refused.empty(); }));
    // The refused event must not have been passed on: the host still holds only code 20 from
    // before.
    EXPECT_EQ(gotA.size(), 1u);
}

TEST_F(Online, RemoteCallsReachEachTarget) {
    TwoInRoom();
    // Both objects carry id 5, so a call made on one client's view runs on the other client's
    // object.
    GameObject* onA = SceneObject(a, 5);
    GameObject* onB = SceneObject(b, 5);
    const int actorB = From<int>(b, [] { return Network::LocalActor(); });
    auto* viewA = onA->GetComponent<NetworkView>();
    auto* viewB = onB->GetComponent<NetworkView>();
    EXPECT_TRUE(From<bool>(a, [&] { return viewA->IsMine(); }));  // a room view: the host's
    EXPECT_FALSE(From<bool>(b, [&] { return viewB->IsMine(); }));

    // To all: the caller runs it inside the call.
    As(a, [&] {
        viewA->RPC("Hit", CallTarget::All, {1});
        EXPECT_EQ(Calls(onA), (std::vector<std::string>{"Hit:1"}));
    });
    ASSERT_TRUE(Pump([&] { return Calls(onB).size() == 1; }));
    // Others, host, one player, owner.
    As(a, [&] { viewA->RPC("Hit", CallTarget::Others, {2}); });
    As(b, [&] {
        viewB->RPC("Hit", CallTarget::Host, {3});
        viewB->RPC("Hit", CallTarget::Owner, {5});
        viewB->RPC("OwnerSays", CallTarget::Owner);  // only the owner may: refused there
    });
    As(a, [&] { viewA->RPC("Hit", actorB, {4}); });
    ASSERT_TRUE(Pump([&] { return Calls(onA).size() == 3 && Calls(onB).size() == 3; }));
    // The OwnerSays call was sent after Hit:5, so the pump can finish before the host has dealt
    // with it. These frames give the host time to refuse it and write the log line checked below.
    Settle();
    // Hit:1 ran here as the caller's own share of All, Hit:3 came through Host and Hit:5 through
    // Owner. The guest has Hit:1 from All, Hit:2 from Others and Hit:4 by actor number, so calls
    // keep their order across different kinds of target.
    EXPECT_EQ(Calls(onA), (std::vector<std::string>{"Hit:1", "Hit:3", "Hit:5"}));
    EXPECT_TRUE(Logged("only the owner may call it"));
    EXPECT_EQ(Calls(onB), (std::vector<std::string>{"Hit:1", "Hit:2", "Hit:4"}));

    // A host-only method called by the guest runs nowhere.
    Calls(onA).clear();
    Calls(onB).clear();
    As(b, [&] { viewB->RPC("HostSays", CallTarget::All, {std::string("x")}); });
    // Nothing is expected to arrive, so there is no condition to pump for; a fixed number of
    // frames passes and both logs must still be empty. All would otherwise have run the call on
    // the guest too.
    Settle();
    EXPECT_TRUE(Calls(onA).empty());
    EXPECT_TRUE(Calls(onB).empty());
    EXPECT_TRUE(Logged("only the host may call it"));
    // Many calls arrive in the order they were made.
    As(a, [&] {
        for (int i = 0; i < 50; ++i) viewA->RPC("Hit", CallTarget::Others, {i});
    });
    ASSERT_TRUE(Pump([&] { return Calls(onB).size() == 50; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Calls(onB)[i], "Hit:" + std::to_string(i));
}

TEST_F(Online, SpawnsRemovalsAndCallsOnSpawnedViews) {
    TwoInRoom();
    GameObject* mine = nullptr;
    As(a, [&] {
        mine = Network::Instantiate("Pair", {4, 5, 0}, Quaternion::Identity(), {std::string("loot")});
        ASSERT_NE(mine, nullptr);
        // A call right after the spawn reaches the copy after its spawn.
        mine->GetComponent<NetworkView>()->RPC("Hit", CallTarget::Others, {7});
    });
    // The id is the same on every client, so it is how the other side's copy is found.
    const int id = mine->GetComponent<NetworkView>()->ViewId();
    NetworkView* copy = nullptr;
    // The condition also assigns copy on each try, so once the pump succeeds the pointer is set
    // and usable.
    ASSERT_TRUE(Pump([&] { return (copy = From<NetworkView*>(b, [&] { return Network::FindView(id); })) != nullptr; }));
    ASSERT_TRUE(Pump([&] { return Calls(&copy->GetGameObject()).size() == 1; }));
    EXPECT_EQ(b.pool.taken, (std::vector<std::string>{"Pair"}));
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{4, 5, 0}));
    EXPECT_EQ(copy->InstantiationData(), (ValueList{std::string("loot")}));
    EXPECT_EQ(copy->CreatorActor(), From<int>(a, [] { return Network::LocalActor(); }));
    EXPECT_FALSE(From<bool>(b, [&] { return copy->IsMine(); }));
    // The guest may not remove what the host owns.
    EXPECT_FALSE(From<bool>(b, [&] { return Network::Destroy(&copy->GetGameObject()); }));
    As(a, [&] { EXPECT_TRUE(Network::Destroy(mine)); });
    // The owner's object goes back to its pool inside the Destroy call. The guest's copy goes back
    // only when the message arrives, which is why that one is pumped for.
    EXPECT_EQ(a.pool.returned, (std::vector<std::string>{"Pair"}));
    ASSERT_TRUE(Pump([&] { return b.pool.returned.size() == 1; }));
    EXPECT_EQ(From<NetworkView*>(b, [&] { return Network::FindView(id); }), nullptr);
}

TEST_F(Online, StateStreamsFollowTheOwnerAndOwnershipMoves) {
    TwoInRoom();
    GameObject* mine = nullptr;
    As(a, [&] { mine = Network::Instantiate("Unit", {}, {}); });
    ASSERT_NE(mine, nullptr);
    const int id = mine->GetComponent<NetworkView>()->ViewId();
    NetworkView* copy = nullptr;
    ASSERT_TRUE(Pump([&] { return (copy = From<NetworkView*>(b, [&] { return Network::FindView(id); })) != nullptr; }));
    auto* source = mine->GetComponent<StreamedState>();
    auto* target = copy->GetGameObject().GetComponent<StreamedState>();
    source->value = 2.5f;
    source->count = 7;
    ASSERT_TRUE(Pump([&] { return target->count == 7; }));
    // Both fields were set before any frame ran, so a state that carries count 7 also carries
    // value 2.5 and no second wait is needed.
    EXPECT_FLOAT_EQ(target->value, 2.5f);
    // What the copy's owner does not own it does not stream.
    target->count = 99;
    Settle();
    EXPECT_EQ(source->count, 7);

    // Hand the view to the guest: now the guest streams and the host reads.
    const int actorB = From<int>(b, [] { return Network::LocalActor(); });
    int changedOnB = 0;
    As(b, [&] { Network::Callbacks().OwnershipChanged.AddListener([&](NetworkView&, int) { ++changedOnB; }); });
    As(a, [&] { EXPECT_TRUE(mine->GetComponent<NetworkView>()->TransferOwnership(actorB)); });
    ASSERT_TRUE(Pump([&] { return changedOnB == 1; }));
    EXPECT_TRUE(From<bool>(b, [&] { return copy->IsMine(); }));
    EXPECT_FALSE(From<bool>(a, [&] { return mine->GetComponent<NetworkView>()->IsMine(); }));
    // The roles are now swapped: the former copy is written and the former original must follow.
    // The variable names still tell who started as owner.
    target->count = 42;
    ASSERT_TRUE(Pump([&] { return source->count == 42; }));
    // Calls to the owner now go to the guest.
    As(a, [&] { mine->GetComponent<NetworkView>()->RPC("Hit", CallTarget::Owner, {8}); });
    ASSERT_TRUE(Pump([&] { return Calls(&copy->GetGameObject()).size() == 1; }));
}

TEST_F(Online, ManyViewsShareTheStreamAllowanceAndEachIsKeptUpToDate) {
    TwoInRoom();
    // Sixty views at ten states a second each would be three times what
    // the room server lets a client send.
    constexpr int kViews = 60;
    std::vector<GameObject*> mine;
    As(a, [&] {
        for (int i = 0; i < kViews; ++i) mine.push_back(Network::Instantiate("Unit", {}, {}));
    });
    std::vector<StreamedState*> copies(kViews, nullptr);
    ASSERT_TRUE(Pump([&] {
        for (int i = 0; i < kViews; ++i) {
            const int id = mine[i]->GetComponent<NetworkView>()->ViewId();
            NetworkView* copy = From<NetworkView*>(b, [&] { return Network::FindView(id); });
            if (!copy) return false;
            copies[i] = copy->GetGameObject().GetComponent<StreamedState>();
        }
        return true;
    }));
    for (int i = 0; i < kViews; ++i) mine[i]->GetComponent<StreamedState>()->count = i + 1;
    // The number of streams in one send tick, by whole division. With a limit of 200 a second and
    // a send rate of 10, for example, the share is 20 and the accepted range below is 180 to 220.
    // The margin of one tick is there because the measured second can begin just before or just
    // after a tick.
    const int share = NetworkCore::MaxStreamsPerSecond / From<int>(a, [] { return Network::SendRate(); });
    const std::uint64_t before = a.core.streamsSent;
    // One second in which every view changes every frame (views that stand
    // still leave the allowance to the others).
    for (int f = 0; f < 60; ++f) {
        // Changing the value in each frame keeps all sixty views in the running, so the sender has
        // more to send than it is allowed and must stop at the limit.
        for (GameObject* o : mine) o->GetComponent<StreamedState>()->value += 1;
        Step(1);
    }
    const auto sent = static_cast<int>(a.core.streamsSent - before);
    EXPECT_LE(sent, NetworkCore::MaxStreamsPerSecond + share);
    EXPECT_GE(sent, NetworkCore::MaxStreamsPerSecond - share);
    // The views take turns: every copy is brought up to date.
    ASSERT_TRUE(Pump([&] {
        // The counts were set once, before the measured second, to different numbers: view 0 has 1
        // and view 59 has 60. A view that is passed over would keep its copy from matching and the
        // pump would run out.
        for (int i = 0; i < kViews; ++i)
            if (copies[i]->count != i + 1) return false;
        return true;
    }));
    EXPECT_TRUE(From<bool>(a, [] { return Network::InRoom(); }));
}

// Eighty views, as a battle has them: one walking enemy, eleven other
// moving units and sixty-eight that stand (held points, parked vehicles). Views
// whose state did not change stand aside but for a refresh once a second,
// so the walker is sent in most send ticks instead of in one of four. The
// host's sends are counted on the frame clock, so the figures do not depend
// on how the loopback link fares on a loaded machine; the guest's copy is
// then checked to catch up.
TEST_F(Online, ViewsThatDidNotChangeLeaveTheAllowanceToThoseThatDid) {
    TwoInRoom();
    // Index 0 is the walker, 1 to 11 are the other moving units and 12 to 79 stand still. The last
    // index is used below as the sample of a standing view.
    constexpr int kViews = 80, kMoving = 12;
    // Frames at the pace of a device: the room server counts wall time and
    // would refuse streams sent faster than a device sends them.
    const auto paced = [](int frames) {
        for (int f = 0; f < frames; ++f) {
            Step(1);
            // A sixtieth of a second, so 60 calls take at least one second of wall time.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    };
    std::vector<GameObject*> mine;
    As(a, [&] {
        for (int i = 0; i < kViews; ++i) mine.push_back(Network::Instantiate("Unit", {}, {}));
    });
    std::vector<StreamedState*> copies(kViews, nullptr);
    const auto allCopied = [&] {
        for (int i = 0; i < kViews; ++i) {
            const int id = mine[i]->GetComponent<NetworkView>()->ViewId();
            NetworkView* copy = From<NetworkView*>(b, [&] { return Network::FindView(id); });
            if (!copy) return false;
            // Filling copies is a side effect of the check. The pointers are complete only once
            // this lambda has returned true, so nothing may use them before the assertion below.
            copies[i] = copy->GetGameObject().GetComponent<StreamedState>();
        }
        return true;
    };
    // Up to 600 paced frames, about ten seconds. Pump is not used here because it steps at its
    // own, faster pace.
    for (int f = 0; f < 600 && !allCopied(); ++f) paced(1);
    ASSERT_TRUE(allCopied());
    const int rate = From<int>(a, [] { return Network::SendRate(); });
    const auto sentBy = [&](int i) { return mine[i]->GetComponent<NetworkView>()->SentSequence(); };
    // Updates a second the host sends for the walker, over two seconds.
    const auto measure = [&](bool skipUnchanged, int& standingSends) {
        a.core.skipUnchanged = skipUnchanged;
        // Half a second in the new mode before the baseline is taken, so that turns left over from
        // the previous mode are not counted.
        paced(30);
        const std::uint32_t walkerBefore = sentBy(0), standingBefore = sentBy(kViews - 1);
        for (int f = 0; f < 120; ++f) {
            for (int i = 0; i < kMoving; ++i) mine[i]->GetComponent<StreamedState>()->value += 1;
            paced(1);
        }
        standingSends = static_cast<int>(sentBy(kViews - 1) - standingBefore);
        // The walker's sends over 120 frames, halved to a rate per second: 20 sends give 10.0. The
        // standing view's figure above is left as the total over both seconds, so about one
        // refresh a second shows up there as roughly 2, within the limits of 1 and 4 below.
        return static_cast<int>(sentBy(0) - walkerBefore) / 2.0;
    };
    const int readsAtStart = copies[0]->reads;
    int standingBefore = 0, standingAfter = 0;
    // The first run has the skipping off and the second has it on. Each call changes the setting
    // on the host's core, so after the second it stays on for the catch-up check at the end.
    const double before = measure(false, standingBefore);
    const double after = measure(true, standingAfter);
    std::printf("walking enemy among %d views: sent %.1f times a second before, %.1f after (send rate %d); "
                "the guest's copy read %d updates\n", kViews, before, after, rate, copies[0]->reads - readsAtStart);
    RecordProperty("walkerUpdatesPerSecondBefore", std::to_string(before));
    RecordProperty("walkerUpdatesPerSecondAfter", std::to_string(after));
    // Taking turns, eighty views at twenty a tick: one tick in four.
    EXPECT_LE(before, rate / 4.0 + 1);
    // The moving views and the refreshes due share the ticks: most of them
    // carry the walker.
    EXPECT_GE(after, rate * 0.6);
    // The second bound compares the two runs with each other, so it holds the gain to a factor of
    // two whatever the send rate is.
    EXPECT_GE(after, 2 * before);
    // A view that stands is still refreshed about once a second.
    EXPECT_GE(standingAfter, 1);
    EXPECT_LE(standingAfter, 4);
    // What was sent reaches the guest: its copies of the walker and of a
    // standing view come to the host's last state.
    mine[0]->GetComponent<StreamedState>()->count = 1000;
    // Changing the count makes this view one whose state has changed. The two numbers differ, so a
    // state delivered to the wrong copy would not pass.
    mine[kViews - 1]->GetComponent<StreamedState>()->count = 2000;
    const auto caughtUp = [&] { return copies[0]->count == 1000 && copies[kViews - 1]->count == 2000; };
    for (int f = 0; f < 600 && !caughtUp(); ++f) paced(1);
    EXPECT_TRUE(caughtUp());
    EXPECT_TRUE(From<bool>(a, [] { return Network::InRoom(); }));
}

TEST_F(Online, WhenTheHostLeavesTheGuestBecomesHostAndItsSpawnsGo) {
    TwoInRoom();
    As(a, [] { ASSERT_NE(Network::Instantiate("Unit", {}, {}), nullptr); });
    // The guest must have its copy before the host leaves, or there would be nothing for it to
    // hand back to its pool.
    ASSERT_TRUE(Pump([&] { return b.pool.taken.size() == 1; }));
    std::vector<std::string> seen;
    As(b, [&] {
        Network::Callbacks().PlayerLeft.AddListener([&](const NetPlayer& p, LeaveCause) { seen.push_back("left " + p.NickName); });
        Network::Callbacks().HostChanged.AddListener([&](const NetPlayer& p) { seen.push_back("host " + p.NickName); });
    });
    bool leftA = false;
    As(a, [&] {
        Network::Callbacks().LeftRoom.AddListener([&](LeaveCause) { leftA = true; });
        Network::LeaveRoom();
    });
    ASSERT_TRUE(Pump([&] { return leftA && seen.size() == 2 && b.pool.returned.size() == 1; }));
    // The order is part of the check: the guest hears that the old host has left before it is told
    // that it is host itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"left Alpha", "host Bravo"}));
    EXPECT_TRUE(From<bool>(b, [] { return Network::IsHost(); }));
    EXPECT_TRUE(From<bool>(a, [] { return Network::IsConnectedAndReady() && !Network::InRoom(); }));
    EXPECT_EQ(a.pool.returned.size(), 1u);  // the leaver's own copies go too
}

TEST_F(Online, TheHostClosesAGuestsConnectionAndTheGuestMayComeBack) {
    TwoInRoom();
    const int actorB = From<int>(b, [] { return Network::LocalActor(); });
    // An optional keeps "no answer yet" apart from an answer of false, which a plain bool could
    // not. The leave cause is held the same way.
    std::optional<bool> answer;
    std::optional<LeaveCause> why;
    As(a, [&] { Network::Callbacks().CloseConnectionAnswered.AddListener([&](int actor, bool ok) {
        EXPECT_EQ(actor, actorB);
        answer = ok;
    }); });
    As(b, [&] {
        Network::Callbacks().LeftRoom.AddListener([&](LeaveCause c) { why = c; });
        EXPECT_FALSE(Network::CloseConnection(From<int>(a, [] { return Network::LocalActor(); })));  // not the host
    });
    As(a, [&] { EXPECT_TRUE(Network::CloseConnection(actorB)); });
    // The answer goes to the host and the leave cause to the guest, on separate links, so the test
    // waits for both and assumes nothing about which comes first.
    ASSERT_TRUE(Pump([&] { return answer.has_value() && why.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(*why, LeaveCause::Kicked);
    EXPECT_TRUE(From<bool>(b, [] { return Network::IsConnectedAndReady() && !Network::InRoom(); }));
    // Being closed out is not a ban: the host has stayed, so the room still exists and takes the
    // same client back.
    ASSERT_TRUE(Join(b, "Room"));
}

TEST_F(Online, AHeldQueueStillServicesTheLinkAndKeepsTheOrder) {
    TwoInRoom();
    std::vector<int> codes;
    As(b, [&] {
        Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList&, int) { codes.push_back(code); });
        // From here on, arriving messages are stored instead of being handed to listeners. The
        // listener is already in place, so an event that slipped through would show up in codes.
        Network::SetMessageQueueRunning(false);
    });
    As(a, [] {
        for (int code = 30; code < 35; ++code) Network::RaiseEvent(static_cast<std::uint8_t>(code), {}, EventTarget::Others);
    });
    // The five events have reached this client and are waiting in its queue. Since this is known
    // first, the empty list below shows that they were held and not merely late.
    ASSERT_TRUE(Pump([&] { return From<std::size_t>(b, [] { return Network::PendingMessages(); }) == 5; }));
    EXPECT_TRUE(codes.empty());
    // The link stays alive: ping and the connection are still there.
    EXPECT_TRUE(From<bool>(b, [] { return Network::IsConnected(); }));
    As(b, [] { Network::SetMessageQueueRunning(true); });
    ASSERT_TRUE(Pump([&] { return codes.size() == 5; }));
    // The held events come out in the order they were sent, with none lost or repeated.
    EXPECT_EQ(codes, (std::vector<int>{30, 31, 32, 33, 34}));
}

} // namespace
