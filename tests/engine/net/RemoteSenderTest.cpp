// The sender of the remote call that is running, as the service stamped it.
#include <gtest/gtest.h>

#include "engine/net/NetTestComponents.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/ValueConvert.h"
#include "engine/net/NetworkTest.h"

namespace {

using namespace Engine;
namespace W = Engine::Wire;

// Notes who the service says is calling, and calls itself again on request.
class SenderProbe : public Component {
    ENGINE_COMPONENT(SenderProbe)
public:
    void Note(int nested) {
        senders.push_back(Network::RemoteSender());
        if (nested > 0) GetGameObject().GetComponent<NetworkView>()->RPC("Note", CallTarget::All, {nested - 1});
        senders.push_back(Network::RemoteSender());
    }
    std::vector<int> senders;
};

ENGINE_REGISTER(SenderProbe, Component) { c.Remote("Note", &SenderProbe::Note, CallPolicy::Open); }

class RemoteSender : public NetTest::NetworkTest {
protected:
    static SenderProbe* Probe(int id) {
        GameObject* o = CreateObject("Probe");
        EXPECT_TRUE(o->AddComponent<NetworkView>()->SetViewId(id));
        return o->AddComponent<SenderProbe>();
    }
};

TEST_F(RemoteSender, IsTheStampedSenderOnlyWhileTheCallRuns) {
    // A guest (actor 2) of a two-player room hosted by actor 1.
    NetTest::EnterRoomAsGuest();
    auto& core = NetworkCore::Get();
    SenderProbe* probe = Probe(1001);

    EXPECT_EQ(Network::RemoteSender(), 0);
    core.queue.push_back({false, DisconnectCause::None, W::RpcRelay{1, 1001, "Note", ToWire(ValueList{0})}, core.generation});
    Step();
    // A call from the host, then one the guest runs itself from inside it:
    // the inner one is the guest's own, and the outer sender comes back.
    core.queue.push_back({false, DisconnectCause::None, W::RpcRelay{1, 1001, "Note", ToWire(ValueList{1})}, core.generation});
    Step();
    EXPECT_EQ(probe->senders, (std::vector<int>{1, 1, 1, 2, 2, 1}));
    EXPECT_EQ(Network::RemoteSender(), 0);
}

TEST_F(RemoteSender, OfflineCallsRunAsThisDeviceAndPlainCallsAsNobody) {
    Network::SetOfflineMode(true);
    ASSERT_TRUE(Network::CreateRoom("solo", {}));
    SenderProbe* probe = Probe(1);
    probe->Note(0);  // not a remote call
    probe->GetGameObject().GetComponent<NetworkView>()->RPC("Note", CallTarget::All, {0});
    EXPECT_EQ(probe->senders, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Network::RemoteSender(), 0);
}

TEST_F(RemoteSender, RunningACallReportsWhetherAnythingRan) {
    Network::SetOfflineMode(true);
    ASSERT_TRUE(Network::CreateRoom("solo", {}));
    GameObject* o = NetTest::MakeViewObject("Unit");
    ASSERT_TRUE(o->GetComponent<NetworkView>()->AllocateViewId());
    // Wrong argument types: nothing runs, and the sender is not left behind.
    EXPECT_FALSE(NetworkCore::Get().RunCall(*o->GetComponent<NetworkView>(), "Hit", {std::string("x")}, 1));
    EXPECT_FALSE(NetworkCore::Get().RunCall(*o->GetComponent<NetworkView>(), "LocalThing", {}, 1));
    EXPECT_EQ(Network::RemoteSender(), 0);
    EXPECT_TRUE(NetworkCore::Get().RunCall(*o->GetComponent<NetworkView>(), "Hit", {3}, 1));
    EXPECT_EQ(o->GetComponent<NetTest::CallProbe>()->calls, std::vector<std::string>{"Hit:3"});
}

}  // namespace
