#pragma once
// The network layer's state and inner operations (used by Network and
// NetworkView only).
#include <deque>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "engine/net/Transport.h"

namespace Engine {

struct NetworkCore {
    // The client the calls of Network go to: one per process, except in
    // tests that run two clients side by side (Use switches; null: the
    // process's own).
    static NetworkCore& Get();
    static void Use(NetworkCore* core);
    // The client a view belongs to.
    static NetworkCore& Of(const NetworkView& view);

    // What waits in the message queue.
    struct Incoming {
        bool linkDown = false;
        DisconnectCause cause = DisconnectCause::None;
        Wire::Message message;
        int generation = 0;  // of the connection it came from
    };

    // ---- settings ----
    int sendRate = 10;
    // State messages a client sends in a second, whatever the number of
    // its views: the room server allows each client a fixed rate (240 a
    // second by default) and disconnects one that keeps going over it.
    static constexpr int MaxStreamsPerSecond = 200;
    // A view whose state has not changed since it was last sent is sent
    // again only this often, as a refresh.
    static constexpr double UnchangedRefreshSeconds = 1.0;
    // Off: every view takes its turn whether it changed or not (the rule
    // before unchanged views stood aside; for measuring).
    bool skipUnchanged = true;
    std::optional<ServerSettings> servers;
    std::string nickname;

    // ---- connection ----
    ClientState state = ClientState::Disconnected;
    bool offline = false;
    bool linked = false;
    bool welcomed = false;
    int generation = 0;  // counts connections; older items are stale
    DisconnectCause lastCause = DisconnectCause::None;
    std::unique_ptr<Transport> transport;
    std::string region;
    int playersOnline = 0;
    int playersOutside = 0;
    bool inLobby = false;
    std::vector<RoomInfo> roomList;
    // A room list or a join snapshot arriving in parts.
    std::vector<RoomInfo> listInParts;
    bool listIncomplete = false;
    std::optional<Wire::RoomJoined> joinInParts;
    std::optional<NetRoom> room;
    PropertyTable localProperties;
    bool propertiesSinceHello = false;  // changed after the hello went out
    bool nicknameSinceHello = false;    // renamed after the hello went out

    // ---- views ----
    std::map<int, Handle<NetworkView>> views;
    int lastAllocated = 0;
    INetworkPool* pool = nullptr;
    DefaultNetworkPool defaultPool;

    // The sender of the remote call running now (0 outside remote calls).
    int callSender = 0;
    Network::SpawnFilter spawnFilter;
    // What was dropped from whom, so that each is logged once (per room).
    std::set<std::pair<int, std::string>> dropsLogged;

    // ---- queue and frame ----
    std::deque<Incoming> queue;
    bool queueRunning = true;
    double nextStreamAt = 0;
    int lastStreamedView = 0;  // where the next send tick goes on from
    std::uint64_t streamsSent = 0;
    int phaseHandler = 0;
    NetworkCallbacks callbacks;

    // Network.cpp
    void EnsureHooked();
    bool Playing() const;  // in a room, or offline
    int LocalActor() const;
    int HostActor() const;
    bool IsHost() const;
    bool Send(const Wire::Message& message);
    void ResetConnection();
    void EnterOfflineRoom(const std::string& name, const RoomOptions& options);
    void LeaveRoomLocally(LeaveCause cause, bool notify);
    NetPlayer* FindPlayer(int actor);

    // NetworkDispatch.cpp
    void ServiceLink();
    void DispatchQueue();
    void Dispatch(Incoming& item);
    void OnLinkDown(DisconnectCause cause, int itemGeneration);
    void PushLinkDown(DisconnectCause cause);
    void OnRoomJoined(Wire::RoomJoined& m);
    void OnRoomJoinedPart(Wire::RoomJoinedPart& m);
    void OnRoomList(const std::vector<Wire::RoomEntry>& entries, bool full, bool last);

    // NetworkViews.cpp
    bool RegisterView(NetworkView& view, int id);
    void UnregisterView(NetworkView& view);
    int AllocateId();
    NetworkView* View(int id) const;
    bool Call(NetworkView& view, const std::string& method, CallTarget target, int actor, const ValueList& args);
    // True when at least one component let the sender call it and took the
    // arguments.
    bool RunCall(NetworkView& view, const std::string& method, const ValueList& args, int sender);
    GameObject* Spawn(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                      const ValueList& data);
    bool Despawn(GameObject* object);
    void RemoveSpawned(GameObject& root);
    void OnInstantiated(const Wire::Instantiated& m);
    void OnDestroyed(int sender, int viewId);
    bool Transfer(NetworkView& view, int actor);
    void OnOwnershipChanged(int sender, int viewId, int owner);
    void SetOwner(NetworkView& view, int owner);
    void SendStreams();
    void OnStream(int sender, int viewId, const std::vector<std::uint8_t>& payload);
    // Spawns of that template that actor made which stand here now.
    int LiveSpawns(int actor, const std::string& templateName) const;
    // Logs a dropped message the first time that sender sends that kind.
    void LogDropOnce(int sender, const std::string& kind, const std::string& text);
    void RemoveAllSpawned();
};

} // namespace Engine
