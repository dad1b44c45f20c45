#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace Engine {
class INetworkPool;
class NetworkView;
}

namespace Tarvex::Net {

// The battle's narrow view of the networking service: who has authority,
// remote calls by method name, networked spawns and removals, and the
// players' readiness. Online it is the room; in single play it is the
// service's offline mode, which the battle enters by itself when it finds
// the service unconnected (one device that is host and owner of
// everything; calls to the others go nowhere).
enum class Target : std::uint8_t { All, Others, Host, Owner };

// Single play runs in the service's offline mode: with the service
// unconnected, enters it (the operations below that need a session do this
// themselves).
void EnsureSession();
// Connected and not offline.
bool IsMultiplayer();
// In single play the device is its own host.
bool IsHost();
// This device owns the object's network view (an object without one is
// the room's: the host's).
bool IsMine(const Engine::GameObject& object);
// The local player's index in the room (0 in single play).
int LocalPlayerId();
int RoomPlayerCount();
// The actor number of the host.
int HostActor();
int LocalActor();
// The actor that owns the object's network view.
int OwnerActor(const Engine::GameObject& object);

// The object's network view id; an object without a view gets one, owned
// by the host (as ViewOf). 0 when no id could be given.
int ViewId(const Engine::GameObject& object);
Engine::GameObject* FindObject(int viewId);
// The object's network view, added and given an id when it has none; null
// when no id could be given, and for a part of a networked spawn that has no
// view of its own (the other devices would not know one added to it).
Engine::NetworkView* ViewOf(const Engine::GameObject& object);

// Runs a method registered with c.Remote on the same object on the target
// devices, with the method's call policy checked against the caller on each
// of them; a target that includes this device runs here before returning.
// False when nothing was sent or run.
bool Call(Engine::Component& component, const std::string& method, Target target,
          const Engine::ValueList& args = {});

// Networked spawn: every device takes the object from the installed pool; this
// one gets it back active and owns it. Null on failure.
Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation);
// Networked removal: every device hands the object back to the pool. An
// object that was not spawned through the network goes back to the pool
// on this device only.
void Destroy(Engine::GameObject* object);
void SetPool(Engine::INetworkPool* pool);
Engine::INetworkPool* Pool();

void SetMessageQueueRunning(bool running);
bool IsMessageQueueRunning();
void LeaveRoom();

// Readiness of the players for the start of a battle (the room manager's
// count): each device reports once to every device of the room, itself
// included; the event is raised when the count reaches the room's player
// count. A player who leaves is no longer waited for: whoever waits tests
// the count against RoomPlayerCount again.
void SyncInGameReady();
int InGameReadyPlayers();
Engine::Event<>& OnEveryPlayerInGameReady();
void ResetInGameReady();

// The actor number of the device whose remote call is running now; 0 while
// no remote call runs (a local call).
int RemoteSender();
// Not inside a remote call, or inside one sent by the host.
bool CallFromHost();
// The remote call running now came from another player's device that is
// not the host's (what a guest sends; false for local calls).
bool CallFromGuest();

}  // namespace Tarvex::Net
