/*
 * Lets battle code use one set of calls in a room and in single play, by falling back to this
 * device as host when there is no room. Questions about ownership only look at an existing view
 * and count an object without a view id as the host's. ViewOf may add a view and an id, and ViewId
 * and Call go through it, so they can change the object they are given. Instantiate and ViewOf
 * make sure of a session before they touch the service.
 */
#include "battle/Net.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkPool.h"
#include "engine/net/NetworkView.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::Net {

using Engine::Network;

// Goes offline only from the fully disconnected state, so a connection that is still being made is
// left alone.
void EnsureSession() {
    if (Network::OfflineMode() || Network::State() != Engine::ClientState::Disconnected) return;
    Engine::Log::Info("Battle without a connection: the network goes offline");
    Network::SetOfflineMode(true);
}

namespace {

// Looks without adding, which keeps the ownership questions free of side effects; the cast is
// there only to reach GetComponent from a const object.
Engine::NetworkView* ExistingView(const Engine::GameObject& object) {
    return const_cast<Engine::GameObject&>(object).GetComponent<Engine::NetworkView>();
}

Engine::CallTarget ToCallTarget(Target target) {
    switch (target) {
        case Target::All: return Engine::CallTarget::All;
        case Target::Others: return Engine::CallTarget::Others;
        case Target::Host: return Engine::CallTarget::Host;
        case Target::Owner: return Engine::CallTarget::Owner;
    }
    // Reached only by a value outside the enum.
    return Engine::CallTarget::All;
}

// Whether the object is a part (not the root) of a networked spawn.
bool InsideSpawn(const Engine::GameObject& object) {
    // Starts at the parent, so the root of a spawn is not taken for a part of itself; a spawn
    // nested under another one is.
    for (const Engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        if (const Engine::NetworkView* v = ExistingView(t->GetGameObject()); v && v->IsInstantiated()) return true;
    return false;
}

}  // namespace

bool IsMultiplayer() { return MultiplayerManager::IsMultiplayer(); }

bool IsHost() { return !Network::CurrentRoom() || Network::IsHost(); }

int LocalActor() {
    const int actor = Network::LocalActor();
    return actor > 0 ? actor : 1;
}

// With neither number known, this and LocalActor both give 1, so the device counts as its own host
// in comparisons of actors.
int HostActor() {
    const int actor = Network::HostActor();
    return actor > 0 ? actor : LocalActor();
}

int LocalPlayerId() { return IsMultiplayer() ? MultiplayerManager::PlayerID() : 0; }

int RoomPlayerCount() {
    const Engine::NetRoom* room = Network::CurrentRoom();
    return room ? static_cast<int>(room->PlayerCount()) : 1;
}

int OwnerActor(const Engine::GameObject& object) {
    const Engine::NetworkView* view = ExistingView(object);
    // A view that has no id yet is treated like no view at all.
    return view && view->HasViewId() ? view->OwnerActor() : HostActor();
}

bool IsMine(const Engine::GameObject& object) {
    const Engine::NetworkView* view = ExistingView(object);
    return view && view->HasViewId() ? view->IsMine() : IsHost();
}

// A view that is present but lacks an id skips the refusal for parts of a spawn and goes straight
// to getting its id.
Engine::NetworkView* ViewOf(const Engine::GameObject& object) {
    Engine::NetworkView* view = ExistingView(object);
    if (view && view->HasViewId()) return view;
    // A part of a networked spawn has no view of its own on the other
    // devices: a view added here would be unknown there, and the spawn,
    // taken from the pool again, would carry one view more than theirs,
    // so they would drop it.
    if (!view && InsideSpawn(object)) {
        static bool logged = false;
        if (!std::exchange(logged, true))
            Engine::Log::Warning(Engine::Str(object.Name(), ": a part of a networked spawn without a view of its own gets none "
                                             "(further ones are refused silently)"));
        return nullptr;
    }
    EnsureSession();
    if (!view) view = const_cast<Engine::GameObject&>(object).AddComponent<Engine::NetworkView>();
    // A view added just above stays on the object when this fails, so a later call only has to try
    // for the id again.
    if (!view->AllocateViewId()) return nullptr;
    // An object that was not spawned through the network belongs to the room.
    if (!IsHost() && !view->TransferOwnership(HostActor()))
        Engine::Log::Warning(Engine::Str(object.Name(), ": its view could not be handed to the host"));
    return view;
}

int ViewId(const Engine::GameObject& object) {
    Engine::NetworkView* view = ViewOf(object);
    return view ? view->ViewId() : 0;
}

// 0 is what ViewId gives for an object without an id, so it finds nothing here and the service is
// not asked.
Engine::GameObject* FindObject(int viewId) { return viewId > 0 ? Network::FindObject(viewId) : nullptr; }

// A false result is not always a failure: a call to the others while alone ends that way by
// design, so callers that need the effect locally must run it themselves or target All.
bool Call(Engine::Component& component, const std::string& method, Target target, const Engine::ValueList& args) {
    Engine::NetworkView* view = ViewOf(component.GetGameObject());
    if (!view) return false;
    // Nothing goes out in single play or alone in a room.
    if (target == Target::Others && RoomPlayerCount() < 2) return false;
    return view->RPC(method, ToCallTarget(target), args);
}

Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation) {
    EnsureSession();
    return Network::Instantiate(templateName, position, rotation);
}

void Destroy(Engine::GameObject* object) {
    if (!object) return;
    const Engine::NetworkView* view = ExistingView(*object);
    // Having a view is not enough: ViewOf also gives views to scene objects, and those were never
    // spawned through the network.
    if (view && view->IsInstantiated()) {
        Network::Destroy(object);
        return;
    }
    // Not a networked spawn (made on this device only): it goes where a
    // networked removal would put it.
    Network::Pool()->Destroy(object);
}

void SetPool(Engine::INetworkPool* pool) { Network::SetPool(pool); }
Engine::INetworkPool* Pool() { return Network::Pool(); }

void SetMessageQueueRunning(bool running) { Network::SetMessageQueueRunning(running); }
bool IsMessageQueueRunning() { return Network::IsMessageQueueRunning(); }

void LeaveRoom() { Network::LeaveRoom(); }

void SyncInGameReady() {
    EnsureSession();
    MultiplayerManager::SyncInGameReady();
}

int InGameReadyPlayers() { return MultiplayerManager::InGameReadyPlayers(); }
Engine::Event<>& OnEveryPlayerInGameReady() { return MultiplayerManager::OnEveryPlayerInGameReady(); }
void ResetInGameReady() { MultiplayerManager::ResetMultiplayerInGameFeatures(); }

int RemoteSender() { return Network::RemoteSender(); }

// Sender 0 passes on every device, a guest's included, so this tells where a call came from and
// not whether this device is the host; IsHost answers that.
bool CallFromHost() {
    const int sender = RemoteSender();
    return sender == 0 || sender == HostActor();
}

// Not the exact opposite of CallFromHost. On guest 2 with host 1, sender 3 gives true here, while
// sender 2, the device's own call coming back, gives false in both.
bool CallFromGuest() {
    const int sender = RemoteSender();
    return sender != 0 && sender != HostActor() && sender != LocalActor();
}

}  // namespace Tarvex::Net
