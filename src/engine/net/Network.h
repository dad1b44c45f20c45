#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/net/NetRoom.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetworkCallbacks.h"
#include "engine/net/NetworkPool.h"
#include "engine/net/RoomInfo.h"
#include "engine/net/ServerSettings.h"

namespace Engine {

class NetworkView;

// The client of the room service, and its offline twin.
//
// Online: the client connects to the server of a region, browses the lobby,
// creates or joins rooms and exchanges events, remote calls, networked
// spawns and state streams with the other members. Everything that arrives
// goes through one message queue, dispatched in the runtime's Network phase;
// the queue can be held (while a scene loads) and everything waits in order.
//
// Offline: one device plays the whole room. It is host and owner, calls to
// all, the host or itself run at once, calls to others do nothing, events to
// all reach it, spawns still go through the pool.
class Network {
public:
    // ---- settings ----
    // State-stream updates per second (10 to begin with).
    static int SendRate();
    static void SetSendRate(int perSecond);
    // Region code -> server address. Loaded on first use from the file of
    // "--servers", else the data dir's servers.json, else the assets' default.
    static const ServerSettings& Servers();
    static void SetServers(ServerSettings servers);
    // The name other players see; sent when connecting. Once the server has
    // welcomed this client a rename is sent to it and NickName() changes
    // when the server confirms it (NicknameChanged; a refused name keeps the
    // old one and comes back through RequestRefused).
    static const std::string& NickName();
    static void SetNickName(std::string name);

    // ---- connection ----
    // Connects to the server of a region; an empty code picks the region with
    // the lowest ping. False when already connected or no server is known.
    static bool Connect(const std::string& regionCode);
    static void Disconnect();
    static ClientState State();
    // Linked to the service and welcomed (always true in offline mode).
    static bool IsConnected();
    // Connected and no room operation under way.
    static bool IsConnectedAndReady();
    static bool OfflineMode();
    static void SetOfflineMode(bool offline);
    static DisconnectCause LastDisconnectCause();
    // Round trip to the server in whole milliseconds (0 offline).
    static int Ping();
    // Players connected to the service, and those of them outside rooms.
    static int PlayersOnline();
    static int PlayersOutsideRooms();
    // The region code connected to ("" offline or disconnected).
    static const std::string& Region();

    // ---- lobby ----
    static bool JoinLobby();
    static bool LeaveLobby();
    static bool InLobby();
    static const std::vector<RoomInfo>& RoomList();

    // ---- rooms ----
    static bool CreateRoom(const std::string& name, const RoomOptions& options);
    static bool JoinRoom(const std::string& name, const std::string& password = {});
    static bool LeaveRoom();
    static bool InRoom();
    static const NetRoom* CurrentRoom();
    static const NetPlayer* LocalPlayer();
    static const NetPlayer* Player(int actor);
    // Members ordered by actor number (empty outside a room).
    static std::vector<const NetPlayer*> PlayerList();
    static int LocalActor();
    static int HostActor();
    static bool IsHost();
    // Host only. Merges the keys; the change reaches every member.
    static bool SetRoomProperties(const PropertyTable& changes);
    static bool SetRoomFlags(bool open, bool visible);
    // Merges into the local player's properties; set before joining, they
    // travel with the join. The change reaches every member.
    static bool SetLocalPlayerProperties(const PropertyTable& changes);
    static const PropertyTable& LocalPlayerProperties();
    // Host only: takes another player out of the room (it stays connected).
    // The answer comes through CloseConnectionAnswered.
    static bool CloseConnection(int actor);

    // ---- events ----
    static bool RaiseEvent(std::uint8_t code, const ValueList& content, EventTarget target = EventTarget::All,
                           const std::vector<int>& actors = {});

    // ---- views and spawns ----
    static NetworkView* FindView(int viewId);
    static GameObject* FindObject(int viewId);
    // Every device takes the object from its pool; this one gets it back
    // active, with its ids and this device as owner. Null on failure.
    static GameObject* Instantiate(const std::string& templateName, const Vector3& position,
                                   const Quaternion& rotation, const ValueList& data = {});
    // Removes a spawned object on every device (its owner or the host may).
    static bool Destroy(GameObject* object);
    static void SetPool(INetworkPool* pool);  // null: the default pool
    static INetworkPool* Pool();
    // Decides whether a spawn that another player asks for is made on this
    // device (the game names what each player may spawn, where and how
    // many); without one every spawn is made. A refused spawn is logged
    // once per sender and template.
    using SpawnFilter = std::function<bool(int sender, const std::string& templateName, const Vector3& position)>;
    static void SetSpawnFilter(SpawnFilter filter);

    // ---- message queue ----
    static void SetMessageQueueRunning(bool running);
    static bool IsMessageQueueRunning();
    static std::size_t PendingMessages();

    static NetworkCallbacks& Callbacks();

    // The actor number of the player whose remote call is running now, as
    // the service stamped it (this device's own for a call it runs itself);
    // 0 outside remote calls. Inside nested calls, the innermost one's.
    static int RemoteSender();

    // While one lives, the code that runs is this device's own: RemoteSender()
    // reads 0 again. The host settles a peer's request it has checked under
    // one, so what the settlement does (damage, heals, kills) is the host's
    // act and is not checked once more as the peer's.
    class OwnAct {
    public:
        OwnAct();
        ~OwnAct();
        OwnAct(const OwnAct&) = delete;
        OwnAct& operator=(const OwnAct&) = delete;

    private:
        int m_Previous;
    };

    // Runs in the Network phase: services the connection, dispatches the
    // queue, sends due state streams.
    static void Service();
    // Drops the connection at once and forgets all state (tests, shutdown).
    static void Reset();
};

} // namespace Engine
