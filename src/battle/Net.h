#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace Engine {
class INetworkPool;
}

namespace Tarvex::Net {

// The battle's narrow view of the networking service: who has authority,
// remote calls by method name, networked spawns and removals. It answers in
// offline semantics (one device that is host and owner of everything; calls
// to the others go nowhere), which is how single play runs.
enum class Target : std::uint8_t { All, Others, Host, Owner };

// Connected and not offline.
bool IsMultiplayer();
// In single play the device is its own host.
bool IsHost();
// This device owns the object's network view.
bool IsMine(const Engine::GameObject& object);
// The local player's index in the room (0 for the host).
int LocalPlayerId();
int RoomPlayerCount();
// The actor number of the host.
int HostActor();
int LocalActor();
// The actor that owns the object's network view.
int OwnerActor(const Engine::GameObject& object);

// The object's network view id (one is given on first use); 0 for none.
int ViewId(const Engine::GameObject& object);
Engine::GameObject* FindObject(int viewId);

// Runs a method registered with c.Remote on the same object on the target
// devices; a target that includes this device runs here before returning.
// False when nothing was sent or run.
bool Call(Engine::Component& component, const std::string& method, Target target,
          const Engine::ValueList& args = {});

// Networked spawn: every device takes the object from the installed pool; this
// one gets it back active. Null on failure.
Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation);
// Networked removal: every device hands the object back to the pool.
void Destroy(Engine::GameObject* object);
void SetPool(Engine::INetworkPool* pool);
Engine::INetworkPool* Pool();

void SetMessageQueueRunning(bool running);
bool IsMessageQueueRunning();
void LeaveRoom();

// Readiness of the players for the start of a battle: each device reports
// once to every device of the room, itself included; the event is raised each
// time the count reaches the room's player count, also when a player leaves
// and the remaining ones are all ready.
void SyncInGameReady();
int InGameReadyPlayers();
Engine::Event<>& OnEveryPlayerInGameReady();
void ResetInGameReady();

// The actor number of the device whose remote call is running now; 0 while
// no remote call runs (a local call).
int RemoteSender();
// Not inside a remote call, or inside one sent by the host.
bool CallFromHost();

// Test and tool hooks: play a device of a room without a connection.
namespace Testing {
struct SentCall {
    Engine::GameObject* object;
    std::string method;
    Target target;
    Engine::ValueList args;
};
// Online room of `players` with this device as `localActor`; host is actor 1.
void SetRoom(int players, int localActor);
void SetOwner(const Engine::GameObject& object, int actor);
// Calls sent to other devices since the last Reset.
const std::vector<SentCall>& Sent();
// Delivers a remote call as the network would: checks the method's call
// policy against the sender, then runs it. False when refused or unknown.
bool Deliver(Engine::Component& component, const std::string& method, int senderActor,
             const Engine::ValueList& args);
// Another device's readiness arrives.
void ReceiveInGameReady();
// A player other than this device leaves the room.
void PlayerLeft();
// Back to offline play with nothing sent.
void Reset();
}  // namespace Testing

}  // namespace Tarvex::Net
