// What arrives from the room server, fed straight into the message queue of
// a client that believes it is in a two-player room.
#include <gtest/gtest.h>

#include "engine/net/NetTestComponents.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/StreamCodec.h"
#include "engine/net/ValueConvert.h"
#include "engine/wire/ValueCodec.h"
#include "engine/net/NetworkTest.h"

namespace {

using namespace Engine;
namespace W = Engine::Wire;
using NetTest::CallProbe;
using NetTest::StreamedState;

// Each test starts as guest actor 2 beside host actor 1. Pushed messages wait in the queue until a
// step or a direct DispatchQueue call handles them. An actor's view ids start at its number times
// 1000, so 1001 belongs to actor 1.
class MessageDispatch : public NetTest::NetworkTest {
protected:
    void SetUp() override {
        // The base set-up resets the network client, so it has to run before the room is entered;
        // the other way round would wipe the room again.
        NetworkTest::SetUp();
        NetTest::EnterRoomAsGuest();
    }
    static void Push(W::Message m) {
        auto& core = NetworkCore::Get();
        // The entry takes the generation the core has at this moment, so push only after anything
        // in the test that may change it.
        core.queue.push_back({false, DisconnectCause::None, std::move(m), core.generation});
    }
    // A view owned by the host (actor 1), as if the host had spawned it.
    static GameObject* HostObject(int id = 1001) {
        GameObject* o = NetTest::MakeViewObject("Unit");
        // An id that another view holds is refused, so a second object in the same test needs an
        // id of its own.
        EXPECT_TRUE(o->GetComponent<NetworkView>()->SetViewId(id));
        return o;
    }
    // The sender is a free parameter standing for the actor number the server stamps on a call.
    // That lets a test speak as host, guest or somebody outside the room.
    static W::RpcRelay Rpc(int sender, int view, const std::string& method, ValueList args) {
        return W::RpcRelay{sender, view, method, ToWire(args)};
    }
};

TEST_F(MessageDispatch, RemoteCallsAreCheckedAgainstTheStampedSender) {
    GameObject* o = HostObject();
    auto* probe = o->GetComponent<CallProbe>();
    struct Case {
        int sender;
        const char* method;
        ValueList args;
        bool runs;
    };
    // Actor 1 is both host and owner of view 1001, so its rows alone can't tell the two policies
    // apart from an open one. The rows with sender 2 do that.
    const std::vector<Case> cases = {
        {2, "Hit", {1}, true},                         // open to members
        {1, "HostSays", {std::string("a")}, true},     // the host
        {2, "HostSays", {std::string("b")}, false},    // not the host
        {1, "OwnerSays", {}, true},                    // the owner (range of actor 1)
        {2, "OwnerSays", {}, false},                   // not the owner
        {1, "LocalThing", {}, false},                  // never from the network
        {7, "Hit", {1}, false},                        // not in the room
        {1, "Hit", {std::string("x")}, false},         // wrongly typed
        {1, "Nope", {}, false},                        // unknown method
    };
    for (const Case& c : cases) {
        // Clearing the record and stepping once per case ties the count to that case alone; an
        // accepted call leaves one entry, a refused one none.
        probe->calls.clear();
        Push(Rpc(c.sender, 1001, c.method, c.args));
        Step();
        EXPECT_EQ(probe->calls.size(), c.runs ? 1u : 0u) << c.method << " from " << c.sender;
    }
    EXPECT_TRUE(Logged("only the host may call it"));
    EXPECT_TRUE(Logged("only the owner may call it"));
    EXPECT_TRUE(Logged("do not fit"));
}

TEST_F(MessageDispatch, CallsForUnknownViewsAreDroppedAndLogged) {
    // No object is created here, so nothing holds id 4242 and the call ends as a log line.
    Push(Rpc(1, 4242, "Hit", {1}));
    Step();
    EXPECT_TRUE(Logged("unknown view 4242"));
}

TEST_F(MessageDispatch, OwnershipDecidesWhoMayCallAndStream) {
    GameObject* o = HostObject();
    auto* view = o->GetComponent<NetworkView>();
    EXPECT_FALSE(view->IsMine());
    std::vector<int> before;
    // The listener gets the previous owner, not the new one. Two accepted changes therefore leave
    // 1 and then 2, and the refused one in between must add nothing.
    Network::Callbacks().OwnershipChanged.AddListener([&](NetworkView& v, int previous) {
        EXPECT_EQ(&v, view);
        before.push_back(previous);
    });
    // The fields are the sender, the view and the new owner: actor 1 hands view 1001 to this
    // client.
    Push(W::OwnershipChanged{1, 1001, 2});
    Step();
    EXPECT_EQ(before, (std::vector<int>{1}));
    EXPECT_TRUE(view->IsMine());
    // A player that is neither owner nor host may not take it.
    Push(W::OwnershipChanged{3, 1001, 3});
    Step();
    EXPECT_EQ(view->OwnerActor(), 2);
    // The server gives a leaver's views to the host.
    Push(W::OwnershipChanged{0, 1001, 1});
    Step();
    EXPECT_EQ(view->OwnerActor(), 1);
    EXPECT_EQ(before, (std::vector<int>{1, 2}));
}

TEST_F(MessageDispatch, StateStreamsApplyOnlyWholeMatchingUpdates) {
    GameObject* o = HostObject();
    auto* state = o->GetComponent<StreamedState>();
    // The sequence number is passed in by hand so that a case can send an update older than the
    // last one applied. Sender 1 is the default because it owns the view.
    const auto stream = [](std::uint32_t seq, ValueList values, int sender = 1) {
        return W::StreamRelay{sender, 1001, EncodeStream({seq, std::move(values)})};
    };
    struct Case {
        const char* what;
        W::StreamRelay relay;
        float value;
        int reads;
    };
    // Each row expects the state after its own message, so a refused update repeats the values of
    // the last good one: 1.5 and one read until sequence 6 arrives. OnStreamRead raises reads
    // whenever it runs, so an unchanged count shows that the component was never handed the bad
    // update, not even its first value.
    const std::vector<Case> cases = {
        {"a good update", stream(2, {1.5f, 3}), 1.5f, 1},
        {"an older one", stream(1, {9.0f, 9}), 1.5f, 1},
        {"types swapped", stream(3, {3, 2.5f}), 1.5f, 1},
        {"one value short", stream(4, {2.5f}), 1.5f, 1},
        {"from a non-owner", stream(5, {2.5f, 1}, 2), 1.5f, 1},
        {"the next good one", stream(6, {4.0f, 4}), 4.0f, 2},
    };
    for (const Case& c : cases) {
        Push(c.relay);
        Step();
        EXPECT_FLOAT_EQ(state->value, c.value) << c.what;
        EXPECT_EQ(state->reads, c.reads) << c.what;
    }
    // The int comes from the same update as the 4.0, so both fields moved together.
    EXPECT_EQ(state->count, 4);
    EXPECT_TRUE(Logged("dropped: it carries"));
}

TEST_F(MessageDispatch, StreamsWithNumbersThatAreNotFiniteAreDropped) {
    GameObject* o = HostObject();
    auto* state = o->GetComponent<StreamedState>();
    // Built by hand: the encoder's caller would never write these.
    W::ByteWriter out;
    // A 32-bit sequence number comes first, then the array of values. A float and an int are just
    // what StreamedState reads, so neither count nor types give a reason to drop this update; the
    // NAN does.
    out.U32(1);
    W::WriteArray(out, W::Array{W::Value(NAN), W::Value(std::int32_t{1})});
    Push(W::StreamRelay{1, 1001, out.Result()});
    Step();
    EXPECT_EQ(state->reads, 0);
    EXPECT_TRUE(Logged("State stream for Unit dropped"));
}

TEST_F(MessageDispatch, EventsWithContentsTheEngineCannotHoldAreDropped) {
    std::vector<int> codes;
    Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList&, int) { codes.push_back(code); });
    // Both events go out in one step, and the listener must hear of the first alone.
    Push(W::EventRelay{1, 10, W::Array{W::Value(std::int32_t{1})}});
    Push(W::EventRelay{1, 11, W::Array{W::Value()}});  // a null
    Step();
    EXPECT_EQ(codes, (std::vector<int>{10}));
    EXPECT_TRUE(Logged("Event 11 from 1 dropped"));
}

TEST_F(MessageDispatch, AHeldQueueKeepsEverythingInOrderEvenBehindTheHold) {
    std::vector<int> codes;
    Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList&, int) {
        codes.push_back(code);
        // The hold begins inside the dispatch of event 1. Dispatch therefore has to check the flag
        // after each message; checking once per step would let 2 and 3 through.
        if (code == 1) Network::SetMessageQueueRunning(false);  // a scene starts loading
    });
    Push(W::EventRelay{1, 1, {}});
    Push(W::EventRelay{1, 2, {}});
    Push(W::EventRelay{1, 3, {}});
    Step();
    EXPECT_EQ(codes, (std::vector<int>{1}));
    EXPECT_EQ(Network::PendingMessages(), 2u);
    // Arrives during the hold and must queue behind 2 and 3. Three steps pass without delivery,
    // then a single step after the restart brings 2, 3 and 4 in that order.
    Push(W::EventRelay{1, 4, {}});
    Step(3);
    EXPECT_EQ(codes, (std::vector<int>{1}));
    Network::SetMessageQueueRunning(true);
    Step();
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Network::PendingMessages(), 0u);
}

TEST_F(MessageDispatch, SpawnsFromOtherPlayersAreCheckedAndGoThroughThePool) {
    NetTest::RecordingPool pool;
    Network::SetPool(&pool);
    // The values after the name are the position, a default rotation, the view ids and empty data.
    // The number of ids has to match the number of views the pool's object carries.
    const auto spawn = [](int owner, std::vector<std::int32_t> ids, std::string name = "Unit") {
        return W::Instantiated{owner, std::move(name), {1, 2, 3}, {}, std::move(ids), {}};
    };
    Push(spawn(1, {1005}));              // fine
    Push(spawn(1, {2005}));              // an id of another actor's range
    Push(spawn(1, {1005}));              // an id in use
    Push(spawn(1, {1006}, "Pair"));      // two views here, one id sent
    Push(spawn(9, {9001}));              // not a member
    Step();
    // The two lists show how far each spawn got. Wrong ids and an unknown owner are turned away
    // before the pool is asked. "Pair" has to be built before its two views can be counted against
    // the one id, so it is taken and then given back.
    EXPECT_EQ(pool.taken, (std::vector<std::string>{"Unit", "Pair"}));
    EXPECT_EQ(pool.returned, (std::vector<std::string>{"Pair"}));
    NetworkView* view = Network::FindView(1005);
    ASSERT_NE(view, nullptr);
    // RecordingPool hands objects out inactive, so the spawn itself must have switched this one
    // on.
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->OwnerActor(), 1);
    EXPECT_EQ(view->CreatorActor(), 1);
    EXPECT_EQ(view->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(view->IsMine());
    // Removal by someone who is neither owner, creator nor host is refused.
    Push(W::Destroyed{3, 1005});
    Step();
    EXPECT_NE(Network::FindView(1005), nullptr);
    // Actor 1 is owner, creator and host in one, so this removal is allowed and the object returns
    // to the pool.
    Push(W::Destroyed{1, 1005});
    Step();
    EXPECT_EQ(Network::FindView(1005), nullptr);
    EXPECT_EQ(pool.returned.back(), "Unit");
    // The network was given a pointer to a local pool, which must be withdrawn before the pool
    // goes out of scope.
    Network::SetPool(nullptr);
}

TEST_F(MessageDispatch, RoomChangesUpdateTheRoomBeforeTheCallbacks) {
    std::vector<std::string> seen;
    Network::Callbacks().PlayerEntered.AddListener([&](const NetPlayer& p) {
        seen.push_back("entered " + p.NickName);
        EXPECT_EQ(Network::PlayerList().size(), 3u);
    });
    Network::Callbacks().PlayerLeft.AddListener([&](const NetPlayer& p, LeaveCause) {
        seen.push_back("left " + p.NickName);
        // The player can no longer be looked up here, yet the callback's own argument still
        // carries the name and number.
        EXPECT_EQ(Network::Player(p.ActorNumber), nullptr);
    });
    Network::Callbacks().HostChanged.AddListener([&](const NetPlayer& p) {
        seen.push_back("host " + p.NickName);
        EXPECT_TRUE(Network::IsHost());
    });
    Push(W::PlayerJoined{W::PlayerInfo{3, "Third", false, {}}});
    Push(W::PlayerLeft{1, W::LeaveReason::Left});
    // The old host has already left when this arrives. Actor 2 is this client, so IsHost must hold
    // by the time the callback runs.
    Push(W::HostChanged{2});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"entered Third", "left Host", "host Guest"}));
    EXPECT_TRUE(Network::LocalPlayer()->IsHost);
}

} // namespace

namespace {

// Lists and snapshots too large for one packet come in parts; the client
// shows them only once whole.
TEST_F(MessageDispatch, RoomListsAndSnapshotsInPartsAreShownWhole) {
    int updates = 0;
    std::size_t lastSize = 0;
    const int listener = Network::Callbacks().RoomListUpdated.AddListener([&](const std::vector<RoomInfo>& rooms) {
        ++updates;
        lastSize = rooms.size();
    });
    const auto entries = [](int first, int count) {
        std::vector<W::RoomEntry> out;
        for (int i = first; i < first + count; ++i)
            out.push_back(W::RoomEntry{"room " + std::to_string(i), false, {{"Players", W::Value(std::uint8_t(1))}}});
        return out;
    };
    // The flag marks the last part of a list. This one is complete with 3 rooms; the next three
    // messages form one list of 1000 + 1000 + 500 rooms. That makes two updates, not four.
    Push(W::RoomList{entries(0, 3), true});
    Push(W::RoomList{entries(0, 1000), false});
    Push(W::RoomList{entries(1000, 1000), false});
    Push(W::RoomList{entries(2000, 500), true});
    NetworkCore::Get().DispatchQueue();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(lastSize, 2500u);
    ASSERT_EQ(Network::RoomList().size(), 2500u);  // the new list replaced the old one
    EXPECT_EQ(Network::RoomList().back().Name, "room 2499");
    // The true flag marks the room as gone, so one entry leaves the list without a full list being
    // sent: 2500 becomes 2499.
    Push(W::RoomListUpdate{{W::RoomEntry{"room 0", true, {}}}});
    NetworkCore::Get().DispatchQueue();
    EXPECT_EQ(Network::RoomList().size(), 2499u);
    Network::Callbacks().RoomListUpdated.RemoveListener(listener);

    int joined = 0;
    const int onJoin = Network::Callbacks().JoinedRoom.AddListener([&] { ++joined; });
    W::RoomJoined head;
    head.name = "big";
    head.maxPlayers = 4;
    head.localActor = 3;
    head.hostActor = 1;
    head.players = {W::PlayerInfo{1, "Host", true, {}}};
    // Counts the parts still to follow. The local actor is 3, whose entry comes in the last part,
    // so a join reported earlier would find no local player.
    head.moreParts = 2;
    Push(head);
    Push(W::RoomJoinedPart{{W::PlayerInfo{2, "Other", false, {}}}, {}, {}});
    NetworkCore::Get().DispatchQueue();
    EXPECT_EQ(joined, 0);  // not yet whole
    Push(W::RoomJoinedPart{{W::PlayerInfo{3, "Me (2)", false, {}}}, {}, {}});
    NetworkCore::Get().DispatchQueue();
    EXPECT_EQ(joined, 1);
    ASSERT_NE(Network::CurrentRoom(), nullptr);
    EXPECT_EQ(Network::CurrentRoom()->Name, "big");
    EXPECT_EQ(Network::CurrentRoom()->PlayerCount(), 3u);
    // The nickname is read from the entry of local actor 3, so the room's version replaces
    // whatever this client had set.
    EXPECT_EQ(Network::NickName(), "Me (2)");  // the name the room gave
    Network::Callbacks().JoinedRoom.RemoveListener(onJoin);
}

}  // namespace
