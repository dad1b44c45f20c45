#pragma once
// Plays one device of an online room without a connection: the network
// layer believes it is in a room, what it sends is recorded, and room
// events to everybody come back to it as the room server would send them.
#include <string>
#include <vector>

#include "battle/Net.h"
#include "engine/core/Value.h"

namespace Tarvex::Net::Testing {

struct SentCall {
    Engine::GameObject* object;  // null when the view is gone
    std::string method;
    Target target;
    Engine::ValueList args;
};

// Online room of `players` (actors 1..players, the host is actor 1) with this
// device as `localActor`. Objects that already have views keep them. A room
// manager is created if the scene has none, so room events are counted.
void SetRoom(int players, int localActor);
// Hands the object's view to that actor.
void SetOwner(const Engine::GameObject& object, int actor);
// Remote calls sent to other devices since the room was set.
std::vector<SentCall> Sent();
// Delivers a remote call as the network does: the method's call policy is
// checked against the sender, then it runs. False when refused or unknown.
bool Deliver(Engine::Component& component, const std::string& method, int senderActor,
             const Engine::ValueList& args);
// Another device's readiness arrives (dispatched on the next frame).
void ReceiveInGameReady();
// The last player other than this device leaves the room.
void PlayerLeft();
// The network and the room manager back to their start: unconnected, so the
// battle goes offline by itself.
void Reset();

}  // namespace Tarvex::Net::Testing
