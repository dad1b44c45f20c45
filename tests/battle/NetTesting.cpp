/*
 * Puts a recording transport and a ready-made room into the process-wide NetworkCore, so that a
 * test can play one device of a battle. SetRoom comes first, since the other helpers read the room
 * or transport it installs. Outgoing messages end up in the transport's log, which Sent turns into
 * remote calls. Incoming traffic takes three ways: Deliver runs a call at once, ReceiveInGameReady
 * queues an event, and PlayerLeft changes the room and invokes the callback directly.
 */
#include "battle/NetTesting.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/Transport.h"
#include "engine/net/ValueConvert.h"
#include "online/MultiplayerEventCode.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::Net::Testing {

namespace W = Engine::Wire;

namespace {

// Keeps what is sent; echoes room events meant for this device too and
// answers a leave as the room server does.
class LoopTransport : public Engine::Transport {
public:
    explicit LoopTransport(int localActor) : m_Local(localActor) {}
    bool Connect(const std::vector<Engine::ServerEndpoint>&) override { return true; }
    // Echoes wait here until the core services the link, so a sender does not get its own event
    // back in the middle of Send.
    void Service(std::vector<Engine::LinkEvent>& out) override {
        for (auto& m : m_Echo) {
            Engine::LinkEvent e;
            e.kind = Engine::LinkEvent::Kind::Message;
            e.message = std::move(m);
            out.push_back(std::move(e));
        }
        m_Echo.clear();
    }
    bool Send(const W::Message& message) override {
        sent.push_back(message);
        if (std::holds_alternative<W::LeaveRoom>(message)) m_Echo.push_back(W::LeftRoom{W::LeaveReason::Left});
        if (const auto* event = std::get_if<W::RaiseEvent>(&message)) {
            bool toMe = event->target == W::EventTarget::All;
            // With local actor 2, an event for actors {1, 2} comes back and one for {1} does not.
            // Events for any other target than All or Actors are just recorded.
            for (int a : event->actors) toMe = toMe || (event->target == W::EventTarget::Actors && a == m_Local);
            if (toMe) m_Echo.push_back(W::EventRelay{m_Local, event->code, event->content});
        }
        return true;
    }
    void Flush() override {}
    void Disconnect() override {}
    bool IsLinked() const override { return true; }
    int Ping() const override { return 0; }

    std::vector<W::Message> sent;

private:
    int m_Local;
    std::vector<W::Message> m_Echo;
};

// Null when no transport is set or it is of another type. The core owns the object, so the pointer
// is good until the transport is replaced.
LoopTransport* Loop() { return dynamic_cast<LoopTransport*>(Engine::NetworkCore::Get().transport.get()); }

Target FromWire(W::RpcTarget t) {
    switch (t) {
        case W::RpcTarget::Host: return Target::Host;
        case W::RpcTarget::ViewOwner: return Target::Owner;
        // Every remaining wire target is reported as Others, so a test cannot tell them apart
        // through Sent.
        default: return Target::Others;
    }
}

}  // namespace

void SetRoom(int players, int localActor) {
    auto& core = Engine::NetworkCore::Get();
    core.EnsureHooked();
    Engine::NetRoom room;
    room.Name = "Battle";
    // Stored in one byte, so counts above 255 would wrap.
    room.MaxPlayers = static_cast<std::uint8_t>(players);
    room.LocalActor = localActor;
    room.HostActor = 1;
    for (int a = 1; a <= players; ++a) room.AddPlayer({a, "Player" + std::to_string(a), a == 1, a == localActor, {}});
    core.offline = false;
    core.room = std::move(room);
    core.state = Engine::ClientState::InRoom;
    // A fresh transport starts with an empty log, so a second SetRoom also discards the calls
    // recorded before it.
    core.transport = std::make_unique<LoopTransport>(localActor);
    core.linked = true;
    core.welcomed = true;
    if (!MultiplayerManager::Instance())
        Engine::CreateObject("MultiplayerManager")->AddComponent<MultiplayerManager>();
}

void SetOwner(const Engine::GameObject& object, int actor) {
    if (Engine::NetworkView* view = ViewOf(object)) Engine::NetworkCore::Get().SetOwner(*view, actor);
}

std::vector<SentCall> Sent() {
    std::vector<SentCall> out;
    LoopTransport* loop = Loop();
    if (!loop) return out;
    for (const W::Message& m : loop->sent)
        if (const auto* rpc = std::get_if<W::Rpc>(&m)) {
            std::string error;
            auto args = Engine::FromWire(rpc->args, error);
            // The object is looked up now, not when the call was sent. Arguments that fail to
            // convert show up as an empty list, the same as a call without any.
            out.push_back({Engine::Network::FindObject(rpc->viewId), rpc->method, FromWire(rpc->target),
                           args ? *args : Engine::ValueList{}});
        }
    return out;
}

bool Deliver(Engine::Component& component, const std::string& method, int senderActor, const Engine::ValueList& args) {
    Engine::NetworkView* view = ViewOf(component.GetGameObject());
    return view && Engine::NetworkCore::Get().RunCall(*view, method, args, senderActor);
}

void ReceiveInGameReady() {
    auto& core = Engine::NetworkCore::Get();
    // The last remote player found wins; without a room or another player the event comes from
    // actor 0.
    int other = 0;
    if (core.room)
        for (const Engine::NetPlayer* p : core.room->Players())
            if (p->ActorNumber != core.room->LocalActor) other = p->ActorNumber;
    core.queue.push_back({false, Engine::DisconnectCause::None,
                          W::EventRelay{other, MultiplayerEventCode::SyncInGameReady, {}}, core.generation});
}

void PlayerLeft() {
    auto& core = Engine::NetworkCore::Get();
    if (!core.room) return;
    const Engine::NetPlayer* leaving = nullptr;
    for (const Engine::NetPlayer* p : core.room->Players())
        if (p->ActorNumber != core.room->LocalActor) leaving = p;
    if (!leaving) return;
    // Copied before the removal, because the pointer leads into the room's own player and may not
    // outlive it.
    const Engine::NetPlayer gone = *leaving;
    core.room->RemovePlayer(gone.ActorNumber);
    // Invoked after the removal, so listeners already see the room without that player.
    core.callbacks.PlayerLeft.Invoke(gone, Engine::LeaveCause::Left);
}

void Reset() {
    Engine::Network::Reset();
    MultiplayerManager::ResetState();
}

}  // namespace Tarvex::Net::Testing
