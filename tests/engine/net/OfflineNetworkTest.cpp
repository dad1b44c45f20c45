// Offline mode: one device plays the whole room.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/net/NetTestComponents.h"
#include "engine/net/NetworkTest.h"

namespace {

using namespace Engine;
using NetTest::CallProbe;

class OfflineNetwork : public NetTest::NetworkTest {
protected:
    // Offline mode goes on first, which makes the client count as connected; CreateRoom then
    // finishes before it returns, so callers need no step. A failed ASSERT_TRUE leaves this helper
    // alone and the calling test runs on.
    static void StartOffline() {
        Network::SetOfflineMode(true);
        RoomOptions options;
        options.Properties = {{"GameMode", Value(std::int32_t{2})}};
        ASSERT_TRUE(Network::CreateRoom("offline", options));
    }
};

TEST_F(OfflineNetwork, OfflineRoomIsCreatedAtOnceWithThisDeviceAsHost) {
    std::vector<std::string> seen;
    // The listeners are added before offline mode starts, because "connected" comes from the
    // switch itself and the other two from inside CreateRoom.
    Network::Callbacks().Connected.AddListener([&] { seen.push_back("connected"); });
    Network::Callbacks().CreatedRoom.AddListener([&] { seen.push_back("created"); });
    Network::Callbacks().JoinedRoom.AddListener([&] { seen.push_back("joined"); });
    // Name and properties are set while there is no room yet, and must turn up on the player once
    // the room exists.
    Network::SetNickName("Solo");
    Network::SetLocalPlayerProperties({{"Ready", Value(true)}});
    StartOffline();
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "created", "joined"}));
    EXPECT_TRUE(Network::IsConnected());
    EXPECT_TRUE(Network::InRoom());
    EXPECT_TRUE(Network::IsHost());
    EXPECT_EQ(Network::LocalActor(), 1);
    ASSERT_EQ(Network::PlayerList().size(), 1u);
    const NetPlayer* me = Network::LocalPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->NickName, "Solo");
    EXPECT_TRUE(me->IsHost);
    EXPECT_EQ(me->Property<bool>("Ready"), true);
    EXPECT_EQ(Network::CurrentRoom()->Property<std::int32_t>("GameMode"), 2);
}

TEST_F(OfflineNetwork, PropertiesMergeAndTellThisDeviceAtOnce) {
    StartOffline();
    int roomChanges = 0, playerChanges = 0;
    // The table holds just the changed keys: one entry, although the room then has both GameMode
    // and Difficulty. Listening starts after the room is made, so its first properties aren't
    // counted.
    Network::Callbacks().RoomPropertiesChanged.AddListener([&](const PropertyTable& t) {
        ++roomChanges;
        EXPECT_EQ(t.size(), 1u);
    });
    Network::Callbacks().PlayerPropertiesChanged.AddListener([&](const NetPlayer& p, const PropertyTable&) {
        ++playerChanges;
        EXPECT_EQ(p.ActorNumber, 1);
    });
    EXPECT_TRUE(Network::SetRoomProperties({{"Difficulty", Value(std::int32_t{3})}}));
    EXPECT_TRUE(Network::SetLocalPlayerProperties({{"PerkLevel", Value(std::uint8_t{50})}}));
    EXPECT_EQ(roomChanges, 1);
    EXPECT_EQ(playerChanges, 1);
    // The key from the room's creation must outlive the later change, since setting properties
    // merges and doesn't replace.
    EXPECT_EQ(Network::CurrentRoom()->Property<std::int32_t>("GameMode"), 2);
    EXPECT_EQ(Network::CurrentRoom()->Property<std::int32_t>("Difficulty"), 3);
    // A byte stays a byte: nobody reads it as an int.
    EXPECT_EQ(Network::LocalPlayer()->Property<std::uint8_t>("PerkLevel"), 50);
    // Reading with another type gives an empty optional, not a converted 50.
    EXPECT_FALSE(Network::LocalPlayer()->Property<std::int32_t>("PerkLevel").has_value());
    // Only bool, byte, int32 and string are properties.
    EXPECT_FALSE(Network::SetLocalPlayerProperties({{"Where", Value(Vector2{1, 2})}}));
    EXPECT_TRUE(Logged("must be a bool, byte, int or string"));
}

TEST_F(OfflineNetwork, RemoteCallsToThisDeviceRunInsideTheCall) {
    StartOffline();
    GameObject* object = NetTest::MakeViewObject("Unit");
    auto* view = object->GetComponent<NetworkView>();
    // A view without an id can't send calls, so this has to come before any RPC.
    ASSERT_TRUE(view->AllocateViewId());
    auto* probe = object->GetComponent<CallProbe>();
    EXPECT_TRUE(view->IsMine());

    struct Case {
        CallTarget target;
        const char* method;
        ValueList args;
        bool runs;
    };
    // In a room of one, All, Host and Owner each mean this device. Others means nobody, yet the
    // call still returns true and simply runs nowhere. Naming the absent actor 2 directly, as at
    // the end of the test, returns false instead.
    const std::vector<Case> cases = {
        {CallTarget::All, "Hit", {5}, true},
        {CallTarget::Host, "HostSays", {std::string("go")}, true},
        {CallTarget::Owner, "OwnerSays", {}, true},
        {CallTarget::Others, "Hit", {7}, false},
    };
    for (const Case& c : cases) {
        probe->calls.clear();
        EXPECT_TRUE(view->RPC(c.method, c.target, c.args)) << EnumName(c.target);
        // Checked without a step in between, so the method must have run before RPC returned.
        EXPECT_EQ(probe->calls.size(), c.runs ? 1u : 0u) << EnumName(c.target);
    }
    probe->calls.clear();
    EXPECT_TRUE(view->RPC("Hit", Network::LocalActor(), {9}));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit:9"}));
    // No one else is in an offline room.
    EXPECT_FALSE(view->RPC("Hit", 2, {9}));
}

TEST_F(OfflineNetwork, CallsThatCannotGoOutAreRefusedAtTheSender) {
    StartOffline();
    GameObject* object = NetTest::MakeViewObject("Unit");
    auto* view = object->GetComponent<NetworkView>();
    auto* probe = object->GetComponent<CallProbe>();
    EXPECT_FALSE(view->RPC("Hit", CallTarget::All, {1}));  // no view id yet
    EXPECT_TRUE(Logged("has no view id"));
    ASSERT_TRUE(view->AllocateViewId());
    // LocalThing does exist on the component, but it is registered as a plain method, without a
    // policy for remote calls.
    EXPECT_FALSE(view->RPC("LocalThing", CallTarget::All));           // delayed calls only
    EXPECT_FALSE(view->RPC("Missing", CallTarget::All));              // no such method
    EXPECT_FALSE(view->RPC("Hit", CallTarget::All, {}));              // wrong number of arguments
    EXPECT_FALSE(view->RPC("Hit", CallTarget::All, {Value(NAN)}));    // not finite
    EXPECT_TRUE(probe->calls.empty());
    // Arguments of the wrong type reach the method's check and are dropped.
    EXPECT_TRUE(view->RPC("Hit", CallTarget::All, {std::string("five")}));
    // The true result above says that the call went out, not that it ran. The number of arguments
    // is checked by the sender, their types by the receiver.
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(Logged("do not fit"));
    // Typed arguments of several kinds.
    EXPECT_TRUE(view->RPC("Place", CallTarget::All, {Vector3{2, 0, 0}, std::uint8_t{4}}));
    ASSERT_EQ(probe->calls.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. The float is written in full, so the
    // entry reads "Place:2.000000:4" and the check stops after the 2.
    EXPECT_EQ(probe->calls[0].rfind("Place:2", 0), 0u);
}

TEST_F(OfflineNetwork, NestedCallsRunInOrder) {
    StartOffline();
    GameObject* object = NetTest::MakeViewObject("Unit");
    auto* view = object->GetComponent<NetworkView>();
    ASSERT_TRUE(view->AllocateViewId());
    // Echo records its depth before it calls itself, and each inner call runs inside the outer
    // one. The record therefore counts down 2, 1, 0 without a step, and depth 0 ends the chain.
    view->RPC("Echo", CallTarget::All, {2});
    EXPECT_EQ(object->GetComponent<CallProbe>()->calls, (std::vector<std::string>{"Echo:2", "Echo:1", "Echo:0"}));
}

TEST_F(OfflineNetwork, EventsToAllOrToThisActorReachThisDevice) {
    StartOffline();
    std::vector<int> codes;
    Network::Callbacks().EventReceived.AddListener([&](std::uint8_t code, const ValueList& content, int sender) {
        codes.push_back(code);
        EXPECT_EQ(sender, 1);
        if (code == 3) {
            EXPECT_EQ(content.size(), 3u);
        }
    });
    // With no target named, the event reaches this device too. Events 4 and 6 are addressed to
    // others or to the absent actor 2: raising them still returns true, but the listener hears
    // only 3 and 5.
    EXPECT_TRUE(Network::RaiseEvent(3, {std::int32_t{1}, std::string("me"), std::string("hi")}));
    EXPECT_TRUE(Network::RaiseEvent(4, {}, EventTarget::Others));
    EXPECT_TRUE(Network::RaiseEvent(5, {}, EventTarget::Actors, {1}));
    EXPECT_TRUE(Network::RaiseEvent(6, {}, EventTarget::Actors, {2}));
    EXPECT_EQ(codes, (std::vector<int>{3, 5}));
}

TEST_F(OfflineNetwork, SpawnsGoThroughTheInstalledPool) {
    StartOffline();
    NetTest::RecordingPool pool;
    Network::SetPool(&pool);
    // "Pair" carries a second view on a child object, so one spawn has to hand out two ids and
    // register both.
    GameObject* object = Network::Instantiate("Pair", {1, 2, 0}, Quaternion::Identity());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), (Vector3{1, 2, 0}));
    auto views = object->GetComponentsInChildren<NetworkView>(true);
    ASSERT_EQ(views.size(), 2u);
    for (NetworkView* v : views) {
        // Ids made by actor 1 lie strictly between 1000 and 2000.
        EXPECT_GT(v->ViewId(), 1000);
        EXPECT_LT(v->ViewId(), 2000);
        EXPECT_TRUE(v->IsMine());
        EXPECT_TRUE(v->IsInstantiated());
        EXPECT_EQ(v->CreatorActor(), 1);
        EXPECT_EQ(Network::FindView(v->ViewId()), v);
    }
    EXPECT_NE(views[0]->ViewId(), views[1]->ViewId());
    // Kept in a local because Destroy clears the view's id, and the lookup below still needs the
    // number.
    const int id = views[0]->ViewId();
    EXPECT_TRUE(Network::Destroy(object));
    EXPECT_EQ(pool.returned, (std::vector<std::string>{"Pair"}));
    EXPECT_EQ(Network::FindView(id), nullptr);
    // The view can still be asked after Destroy because this pool merely switches its objects off.
    EXPECT_FALSE(views[0]->HasViewId());

    // The pool returns null for this name; the spawn passes that on and writes a log line.
    EXPECT_EQ(Network::Instantiate("Missing", {}, {}), nullptr);
    EXPECT_TRUE(Logged("the pool gave nothing"));
    Network::SetPool(nullptr);
}

// A spawn still parented under another when that one goes (a weapon its
// unit holds here) stays in play on its own; the pool takes back only the
// unit, so the unit's next spawn has just its own views again.
TEST_F(OfflineNetwork, ASpawnHeldByAnotherStaysWhenTheHolderGoes) {
    StartOffline();
    Templates::Register("Holder", Json::parse(R"({"name": "Holder", "components": [{"type": "NetworkView"}]})"));
    Templates::Register("Held", Json::parse(R"({"name": "Held", "components": [{"type": "NetworkView"}]})"));
    GameObject* holder = Network::Instantiate("Holder", {0, 0, 0}, {});
    GameObject* held = Network::Instantiate("Held", {0, 0, 0}, {});
    ASSERT_TRUE(holder && held);
    // From here on the held object is a child in the holder's hierarchy, though it remains a spawn
    // with its own view id.
    held->GetTransform().SetParent(&holder->GetTransform(), false);
    held->GetTransform().SetLocalPosition({2, 0, 0});
    const int heldId = held->GetComponent<NetworkView>()->ViewId();
    EXPECT_TRUE(Network::Destroy(holder));
    Step();
    EXPECT_EQ(Network::FindObject(heldId), held);
    EXPECT_TRUE(held->ActiveInHierarchy());
    // It must end up at the root, not under the holder that went back to the pool.
    EXPECT_EQ(held->GetTransform().Parent(), nullptr);
    // The holder stood at the origin, so the local offset of 2 is also the world position the
    // object has to keep when it is detached.
    EXPECT_EQ(held->GetTransform().Position(), (Vector3{2, 0, 0}));
    GameObject* again = Network::Instantiate("Holder", {5, 0, 0}, {});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponentsInChildren<NetworkView>(true).size(), 1u);
    EXPECT_TRUE(Network::Destroy(held));
}

TEST_F(OfflineNetwork, DefaultPoolBuildsFromTemplates) {
    StartOffline();
    // This test installs no pool, so the name passed to Instantiate is looked up among the
    // registered templates.
    Templates::Register("Crate", Json::parse(R"({"name": "Crate", "components": [{"type": "NetworkView"}, {"type": "CallProbe"}]})"));
    GameObject* object = Network::Instantiate("Crate", {3, 0, 0}, {});
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
    const int id = object->GetComponent<NetworkView>()->ViewId();
    EXPECT_EQ(Network::FindObject(id), object);
    Network::FindView(id)->RPC("Hit", CallTarget::All, {1});
    EXPECT_EQ(object->GetComponent<CallProbe>()->calls.size(), 1u);
    EXPECT_TRUE(Network::Destroy(object));
    // The check for the missing object comes after a full frame, not straight after Destroy.
    Step();
    EXPECT_EQ(Network::FindObject(id), nullptr);
}

TEST_F(OfflineNetwork, ViewIdsComeFromThisActorsRangeUntilItRunsOut) {
    StartOffline();
    std::vector<GameObject*> objects;
    std::vector<int> ids;
    // Uses up the whole range of actor 1: 999 ids from 1001 to 1999. The object at index i gets id
    // 1001 + i, which the checks below rely on.
    for (int i = 0; i < 999; ++i) {
        GameObject* o = Engine::CreateObject("V");
        auto* v = o->AddComponent<NetworkView>();
        ASSERT_TRUE(v->AllocateViewId());
        ids.push_back(v->ViewId());
        objects.push_back(o);
    }
    EXPECT_EQ(ids.front(), 1001);
    EXPECT_EQ(ids.back(), 1999);
    // The host may go on with the room's ids, from the top.
    GameObject* extra = Engine::CreateObject("V");
    auto* v = extra->AddComponent<NetworkView>();
    // The actor's own range is empty now, so the host draws on the room's ids below 1000, counting
    // down from 999. Such a view counts as a room view and not as one of actor 1's.
    ASSERT_TRUE(v->AllocateViewId());
    EXPECT_EQ(v->ViewId(), 999);
    EXPECT_TRUE(v->IsRoomView());
    // A freed id is not handed out again at once.
    objects[0]->GetComponent<NetworkView>()->ClearViewId();
    // Now 1001 and 1002 are free again while 1003 to 1999 are still taken. The next allocation
    // goes back to the actor's own range and gets 1001, not the next room id.
    objects[1]->GetComponent<NetworkView>()->ClearViewId();
    GameObject* again = Engine::CreateObject("V");
    auto* w = again->AddComponent<NetworkView>();
    ASSERT_TRUE(w->AllocateViewId());
    EXPECT_EQ(w->ViewId(), 1001);
    // An id another view holds is refused.
    EXPECT_FALSE(objects[2]->GetComponent<NetworkView>()->SetViewId(1005));
    EXPECT_TRUE(Logged("already used"));
    // A refused id leaves the view as it was: index 2 still has 1003, and 1005 stays with index 4.
    EXPECT_EQ(objects[2]->GetComponent<NetworkView>()->ViewId(), 1003);
}

TEST_F(OfflineNetwork, SceneViewsKeepTheirFixedIds) {
    SceneManager::Register("Field", Json::parse(R"({"objects": [
        {"name": "Mode", "components": [{"type": "NetworkView", "fields": {"m_ViewId": 5}}, {"type": "CallProbe"}]},
        {"name": "Twin", "components": [{"type": "NetworkView", "fields": {"m_ViewId": 5}}]}
    ]})"));
    // Loaded before there is any room, so fixed ids must register without one. Both objects ask
    // for id 5; the first in the scene keeps it and the second is refused with a log line.
    ASSERT_TRUE(SceneManager::LoadSceneNow("Field"));
    NetworkView* view = Network::FindView(5);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Name(), "Mode");
    EXPECT_TRUE(view->IsRoomView());
    EXPECT_TRUE(Logged("already used"));
    StartOffline();
    EXPECT_EQ(view->OwnerActor(), 1);  // the host's
    EXPECT_TRUE(view->IsMine());
    // HostSays is open to the host alone, and this device is the host, so the call runs at once.
    EXPECT_TRUE(view->RPC("HostSays", CallTarget::All, {std::string("x")}));
    EXPECT_EQ(view->GetGameObject().GetComponent<CallProbe>()->calls.size(), 1u);
}

TEST_F(OfflineNetwork, LeavingTheOfflineRoomRemovesItsSpawns) {
    StartOffline();
    NetTest::RecordingPool pool;
    Network::SetPool(&pool);
    ASSERT_NE(Network::Instantiate("Unit", {}, {}), nullptr);
    int left = 0;
    Network::Callbacks().LeftRoom.AddListener([&](LeaveCause cause) {
        ++left;
        EXPECT_EQ(cause, LeaveCause::Left);
    });
    // Leaving finishes inside the call: the callback has run and the spawned object is back in the
    // pool before it returns.
    EXPECT_TRUE(Network::LeaveRoom());
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Network::InRoom());
    EXPECT_EQ(pool.returned.size(), 1u);
    // Switching offline mode off ends the pretend connection.
    DisconnectCause cause = DisconnectCause::None;
    // Added after the room was left, so it hears just the end of the connection. The local starts
    // as None, and a changed value proves that the callback ran.
    Network::Callbacks().Disconnected.AddListener([&](DisconnectCause c) { cause = c; });
    Network::SetOfflineMode(false);
    EXPECT_FALSE(Network::IsConnected());
    EXPECT_EQ(cause, DisconnectCause::ClientRequest);
    // The pool is a local object, so the network must let go of it before the test returns.
    Network::SetPool(nullptr);
}

TEST_F(OfflineNetwork, OwnershipStaysWithTheOneDevice) {
    StartOffline();
    GameObject* object = NetTest::MakeViewObject("Gun");
    auto* view = object->GetComponent<NetworkView>();
    ASSERT_TRUE(view->AllocateViewId());
    // Giving a view to its present owner succeeds. Actor 2 isn't in the room, so that transfer is
    // refused and the owner stays the same.
    EXPECT_TRUE(view->TransferOwnership(1));
    EXPECT_FALSE(view->TransferOwnership(2));
    EXPECT_TRUE(view->IsMine());
    // Closing a connection needs a player to close it for, and there is no actor 2 here.
    EXPECT_FALSE(Network::CloseConnection(2));
}

} // namespace
