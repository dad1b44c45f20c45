/*
 * Implements the static Network interface on top of a NetworkCore, which holds the connection,
 * room, lobby and queue state. Requests check their preconditions, then either act on local state
 * at once in offline mode or send a wire message and return whether it went out. In the frame's
 * Network phase a handler runs Service, which reads the link, dispatches the queue, sends streams
 * and flushes, in that order. The core in use is g_Current or, when that is null, one process-wide
 * instance; the handler makes its own core current while it runs.
 */
#include "engine/net/Network.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/net/EnetTransport.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/ValueConvert.h"

namespace Engine {

namespace {

// For calls that need the frame service running: the core is hooked into the runtime before it is
// handed out. Getters and simple settings go to NetworkCore::Get() directly and register nothing.
NetworkCore& C() {
    NetworkCore& core = NetworkCore::Get();
    core.EnsureHooked();
    return core;
}

// RaiseEvent runs this before its offline branch, so offline play refuses the same content as
// online play.
bool CheckContent(const ValueList& content, const char* what) {
    if (!IsFinite(content)) {
        Log::Error(Str("Not sent: ", what, " holds a number that is not finite"));
        return false;
    }
    if (NestingDepth(content) > Wire::kMaxNesting) {
        Log::Error(Str("Not sent: ", what, " nests lists too deeply"));
        return false;
    }
    return true;
}

// One bad entry refuses the whole table, so a set of changes is not applied in part.
bool CheckProperties(const PropertyTable& table, const char* what) {
    if (auto bad = FirstBadProperty(table)) {
        Log::Error(Str("Not set: ", what, " \"", *bad, "\" must be a bool, byte, int or string"));
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- core

namespace {
// Built on first use, which keeps it independent of the order in which static objects of other
// files are initialised.
NetworkCore& ProcessCore() {
    static NetworkCore core;
    return core;
}
NetworkCore* g_Current = nullptr;
} // namespace

NetworkCore& NetworkCore::Get() { return g_Current ? *g_Current : ProcessCore(); }

// Stores the bare pointer without taking ownership, so the core must outlive its time as the
// current one. Null goes back to the process-wide core.
void NetworkCore::Use(NetworkCore* core) { g_Current = core; }

// A view stays with the core it is registered in, even while another core is current. One without
// a core, as after Reset, falls back to the current core.
NetworkCore& NetworkCore::Of(const NetworkView& view) { return view.m_Core ? *view.m_Core : Get(); }

// Asks the runtime whether the stored handler is still registered, so repeated calls add no second
// one, and a handler the runtime no longer has is replaced. The handler captures this, so the core
// must stay alive while hooked.
void NetworkCore::EnsureHooked() {
    if (Runtime::Get().HasPhaseHandler(phaseHandler)) return;
    phaseHandler = Runtime::Get().AddPhaseHandler(FramePhase::Network, [this] {
        // Network::Service works on whichever core is current. This core is put in place for the
        // call and the earlier one restored, so several cores can be serviced in one frame without
        // mixing their state.
        NetworkCore* before = g_Current;
        g_Current = this;
        Network::Service();
        g_Current = before;
    });
}

// Offline mode counts as playing even before a room is entered; online, a room that is being left
// no longer counts.
bool NetworkCore::Playing() const { return offline || (room.has_value() && state == ClientState::InRoom); }

// Offline without a room this client is already actor 1, the number EnterOfflineRoom gives it. 0
// means that there is no actor.
int NetworkCore::LocalActor() const {
    if (room) return room->LocalActor;
    return offline ? 1 : 0;
}

int NetworkCore::HostActor() const {
    if (room) return room->HostActor;
    return offline ? LocalActor() : 0;
}

bool NetworkCore::IsHost() const { return offline || (room && room->HostActor == room->LocalActor); }

// Nothing is buffered: without a link the message is dropped and the caller gets false.
bool NetworkCore::Send(const Wire::Message& message) {
    if (!transport || !linked) return false;
    return transport->Send(message);
}

NetPlayer* NetworkCore::FindPlayer(int actor) { return room ? room->Player(actor) : nullptr; }

// Clears what belongs to one connection. The state, the room, the message queue, the nickname and
// the local properties are not touched, so callers deal with those themselves. The transport is
// disconnected before it is destroyed so that the server is told why the link ends.
void NetworkCore::ResetConnection() {
    if (transport) transport->Disconnect();
    transport.reset();
    linked = false;
    welcomed = false;
    inLobby = false;
    roomList.clear();
    listInParts.clear();
    listIncomplete = false;
    joinInParts.reset();
    region.clear();
    playersOnline = 0;
    playersOutside = 0;
}

void NetworkCore::EnterOfflineRoom(const std::string& name, const RoomOptions& options) {
    NetRoom r;
    r.Name = name;
    r.MaxPlayers = options.MaxPlayers;
    r.IsOpen = options.IsOpen;
    r.IsVisible = options.IsVisible;
    r.Properties = options.Properties;
    // As the service does: the password is never readable from the room.
    if (r.Properties.count("Password") || !options.Password.empty()) r.Properties["Password"] = std::string();
    r.ListedKeys = options.ListedKeys;
    // Both numbers must be in place before AddPlayer below, which derives the player's local and
    // host flags from them.
    r.LocalActor = 1;
    r.HostActor = 1;
    NetPlayer me;
    me.ActorNumber = 1;
    me.NickName = nickname;
    me.Properties = localProperties;
    r.AddPlayer(std::move(me));
    room = std::move(r);
    state = ClientState::InRoom;
}

// Without a room this does nothing, so a repeated call cannot raise LeftRoom twice. Spawned
// objects are removed while the room still exists, and the callback comes last so that listeners
// find the room gone and the new state set.
void NetworkCore::LeaveRoomLocally(LeaveCause cause, bool notify) {
    if (!room) return;
    RemoveAllSpawned();
    room.reset();
    dropsLogged.clear();
    // Other states, such as Disconnecting, stay as they are. A client that is offline or still
    // welcomed returns to Connected and can enter another room; otherwise it ends up Disconnected.
    if (state == ClientState::InRoom || state == ClientState::Leaving || state == ClientState::Joining)
        state = (offline || welcomed) ? ClientState::Connected : ClientState::Disconnected;
    if (notify) callbacks.LeftRoom.Invoke(cause);
}

// An event added to NetworkCallbacks must be listed here too, or its listeners survive
// Network::Reset.
void NetworkCallbacks::RemoveAllListeners() {
    Connected.RemoveAllListeners();
    Disconnected.RemoveAllListeners();
    JoinedLobby.RemoveAllListeners();
    LeftLobby.RemoveAllListeners();
    RoomListUpdated.RemoveAllListeners();
    CreatedRoom.RemoveAllListeners();
    JoinedRoom.RemoveAllListeners();
    CreateRoomFailed.RemoveAllListeners();
    JoinRoomFailed.RemoveAllListeners();
    LeftRoom.RemoveAllListeners();
    PlayerEntered.RemoveAllListeners();
    PlayerLeft.RemoveAllListeners();
    HostChanged.RemoveAllListeners();
    RoomPropertiesChanged.RemoveAllListeners();
    PlayerPropertiesChanged.RemoveAllListeners();
    EventReceived.RemoveAllListeners();
    CloseConnectionAnswered.RemoveAllListeners();
    RequestRefused.RemoveAllListeners();
    OwnershipChanged.RemoveAllListeners();
    NicknameChanged.RemoveAllListeners();
    Spawned.RemoveAllListeners();
}

// ---------------------------------------------------------------- settings

int Network::SendRate() { return NetworkCore::Get().sendRate; }

// A rate out of range is refused, not clamped: 0 and 61 leave the old rate in place, 1 and 60 are
// accepted.
void Network::SetSendRate(int perSecond) {
    if (perSecond < 1 || perSecond > 60) {
        Log::Warning(Str("Send rate ", perSecond, " out of 1..60; kept ", SendRate()));
        return;
    }
    NetworkCore::Get().sendRate = perSecond;
}

// Loaded on the first request and kept until SetServers or Reset. Settings given through
// SetServers beforehand mean that nothing is loaded.
const ServerSettings& Network::Servers() {
    auto& core = NetworkCore::Get();
    if (!core.servers) core.servers = ServerSettings::Load();
    return *core.servers;
}

void Network::SetServers(ServerSettings servers) { NetworkCore::Get().servers = std::move(servers); }

const std::string& Network::NickName() { return NetworkCore::Get().nickname; }

void Network::SetNickName(std::string name) {
    auto& core = NetworkCore::Get();
    if (!core.offline && core.linked) {
        // The server keeps the name the others see: it checks the rename and
        // its answer updates this client. Before its welcome the rename
        // waits for it.
        if (core.welcomed) {
            core.Send(Wire::SetNickname{std::move(name)});
            return;
        }
        // Set only between the link coming up and the welcome. The new name is still stored
        // locally below.
        core.nicknameSinceHello = true;
    }
    core.nickname = std::move(name);
    // The player entry in an offline room holds its own copy of the name, so it is updated as
    // well.
    if (core.offline && core.room)
        if (NetPlayer* me = core.room->Player(core.room->LocalActor)) me->NickName = core.nickname;
}

// ---------------------------------------------------------------- connection

bool Network::Connect(const std::string& regionCode) {
    auto& core = C();
    if (core.offline) {
        Log::Warning("Connect ignored: the network is in offline mode");
        return false;
    }
    if (core.state != ClientState::Disconnected || core.transport) {
        Log::Warning(Str("Connect ignored: already ", EnumName(core.state)));
        return false;
    }
    // An empty region code offers all configured endpoints, and the transport keeps the fastest. A
    // host and port listed under several regions is tried once, under the first region that names
    // it.
    std::vector<ServerEndpoint> candidates;
    if (regionCode.empty()) {
        for (const ServerEndpoint& e : Servers().Endpoints()) {
            const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                          [&](const ServerEndpoint& c) { return c.Host == e.Host && c.Port == e.Port; });
            if (!seen) candidates.push_back(e);
        }
    } else if (const ServerEndpoint* e = Servers().Find(regionCode)) {
        candidates.push_back(*e);
    }
    // Raised before the first failure path, so a link-down pushed by fail already belongs to this
    // attempt.
    ++core.generation;
    // A failed attempt is reported twice: by the false return and through PushLinkDown. The
    // transport has to go, because Connect refuses to start while one exists.
    const auto fail = [&core](DisconnectCause cause) {
        core.lastCause = cause;
        core.transport.reset();
        core.PushLinkDown(cause);
        return false;
    };
    if (candidates.empty()) {
        Log::Error(Str("No server for region \"", regionCode, "\""));
        return fail(DisconnectCause::NoServerForRegion);
    }
    core.transport = std::make_unique<EnetTransport>();
    if (!core.transport->Connect(candidates)) return fail(DisconnectCause::ConnectFailed);
    // Returning true means that the attempts are under way, not that a server has answered.
    core.state = ClientState::Connecting;
    core.lastCause = DisconnectCause::None;
    return true;
}

void Network::Disconnect() {
    auto& core = C();
    if (core.offline) {
        SetOfflineMode(false);
        return;
    }
    if (!core.transport && core.state == ClientState::Disconnected) return;
    // The link is closed at once, but the end is reported through PushLinkDown, the same call a
    // failed Connect uses. The room is not touched here. Offline mode has no link and took the
    // branch above, where SetOfflineMode raises the callbacks directly.
    core.ResetConnection();
    core.state = ClientState::Disconnecting;
    core.PushLinkDown(DisconnectCause::ClientRequest);
}

ClientState Network::State() { return NetworkCore::Get().state; }

// A link alone is not enough online; the server must also have welcomed this client.
bool Network::IsConnected() {
    const auto& core = NetworkCore::Get();
    return core.offline || (core.linked && core.welcomed);
}

// Leaves out Joining and Leaving, when the client is connected but a room request is still open.
bool Network::IsConnectedAndReady() {
    const auto& core = NetworkCore::Get();
    return IsConnected() && (core.state == ClientState::Connected || core.state == ClientState::InRoom);
}

bool Network::OfflineMode() { return NetworkCore::Get().offline; }

void Network::SetOfflineMode(bool offline) {
    auto& core = C();
    if (offline == core.offline) return;
    if (offline) {
        if (core.transport || core.state != ClientState::Disconnected) {
            Log::Warning("Offline mode: the connection to the room service is closed first");
            // The online room is dropped without a LeftRoom callback, and the queue is emptied so
            // that messages from the closed connection are not dispatched in offline mode.
            core.LeaveRoomLocally(LeaveCause::Disconnected, false);
            core.ResetConnection();
            core.queue.clear();
        }
        core.offline = true;
        core.state = ClientState::Connected;
        core.callbacks.Connected.Invoke();
    } else {
        // Runs while offline is still true, so LeftRoom listeners see the Connected state;
        // Disconnected is raised after the mode has been switched off.
        core.LeaveRoomLocally(LeaveCause::Left, true);
        core.offline = false;
        core.state = ClientState::Disconnected;
        core.lastCause = DisconnectCause::ClientRequest;
        core.callbacks.Disconnected.Invoke(DisconnectCause::ClientRequest);
    }
}

DisconnectCause Network::LastDisconnectCause() { return NetworkCore::Get().lastCause; }

int Network::Ping() {
    const auto& core = NetworkCore::Get();
    return (core.transport && core.linked) ? core.transport->Ping() : 0;
}

int Network::PlayersOnline() { return NetworkCore::Get().offline ? 1 : NetworkCore::Get().playersOnline; }

int Network::PlayersOutsideRooms() { return NetworkCore::Get().playersOutside; }

const std::string& Network::Region() { return NetworkCore::Get().region; }

// ---------------------------------------------------------------- lobby

bool Network::JoinLobby() {
    auto& core = C();
    if (core.offline || !IsConnectedAndReady() || core.room) {
        Log::Warning("Join lobby ignored: not connected, or in a room");
        return false;
    }
    // True means that the request went out; inLobby is not changed here.
    return core.Send(Wire::JoinLobby{});
}

bool Network::LeaveLobby() {
    auto& core = C();
    if (!core.inLobby) return false;
    return core.Send(Wire::LeaveLobby{});
}

bool Network::InLobby() { return NetworkCore::Get().inLobby; }

const std::vector<RoomInfo>& Network::RoomList() { return NetworkCore::Get().roomList; }

// ---------------------------------------------------------------- rooms

bool Network::CreateRoom(const std::string& name, const RoomOptions& options) {
    auto& core = C();
    // Checked ahead of the offline branch, so a table that could not be sent is refused offline
    // too.
    if (!CheckProperties(options.Properties, "room property")) return false;
    if (core.room || core.state == ClientState::Joining) {
        Log::Warning(Str("Create room \"", name, "\" ignored: already in or joining a room"));
        return false;
    }
    // Offline the room exists at once, and both callbacks run before this call returns,
    // CreatedRoom first.
    if (core.offline) {
        core.EnterOfflineRoom(name, options);
        core.callbacks.CreatedRoom.Invoke();
        core.callbacks.JoinedRoom.Invoke();
        return true;
    }
    if (!IsConnectedAndReady()) {
        Log::Warning(Str("Create room \"", name, "\" ignored: not connected"));
        return false;
    }
    Wire::CreateRoom m;
    m.name = name;
    m.maxPlayers = options.MaxPlayers;
    m.open = options.IsOpen;
    m.visible = options.IsVisible;
    m.properties = ToWire(options.Properties);
    // Replaces a "Password" entry from the property table, so the separate option wins when both
    // are given.
    if (!options.Password.empty()) m.properties["Password"] = Wire::Value(options.Password);
    m.listedKeys = options.ListedKeys;
    if (!core.Send(m)) return false;
    // Set after a successful send, so a failed one leaves the client free to try again. While the
    // state is Joining, further create and join calls are refused.
    core.state = ClientState::Joining;
    return true;
}

bool Network::JoinRoom(const std::string& name, const std::string& password) {
    auto& core = C();
    if (core.room || core.state == ClientState::Joining) {
        Log::Warning(Str("Join room \"", name, "\" ignored: already in or joining a room"));
        return false;
    }
    // Offline there is no list of rooms to search: a room of the given name is made with default
    // options, and the password is not looked at.
    if (core.offline) {
        core.EnterOfflineRoom(name, RoomOptions{});
        core.callbacks.JoinedRoom.Invoke();
        return true;
    }
    if (!IsConnectedAndReady()) {
        Log::Warning(Str("Join room \"", name, "\" ignored: not connected"));
        return false;
    }
    if (!core.Send(Wire::JoinRoom{name, password})) return false;
    core.state = ClientState::Joining;
    return true;
}

bool Network::LeaveRoom() {
    auto& core = C();
    if (!core.room) return false;
    if (core.offline) {
        core.LeaveRoomLocally(LeaveCause::Left, true);
        return true;
    }
    // Online the room object is kept here and only the state moves to Leaving, so CurrentRoom
    // still returns it while InRoom is already false.
    if (!core.Send(Wire::LeaveRoom{})) return false;
    core.state = ClientState::Leaving;
    return true;
}

bool Network::InRoom() {
    const auto& core = NetworkCore::Get();
    return core.room.has_value() && core.state == ClientState::InRoom;
}

// The pointer leads into the core and is valid only while this room lasts; do not keep it across
// leaving or changing rooms.
const NetRoom* Network::CurrentRoom() {
    const auto& core = NetworkCore::Get();
    return core.room ? &*core.room : nullptr;
}

const NetPlayer* Network::LocalPlayer() {
    const auto& core = NetworkCore::Get();
    return core.room ? core.room->Player(core.room->LocalActor) : nullptr;
}

const NetPlayer* Network::Player(int actor) {
    const auto& core = NetworkCore::Get();
    return core.room ? core.room->Player(actor) : nullptr;
}

std::vector<const NetPlayer*> Network::PlayerList() {
    const auto& core = NetworkCore::Get();
    return core.room ? core.room->Players() : std::vector<const NetPlayer*>{};
}

int Network::LocalActor() { return NetworkCore::Get().LocalActor(); }
int Network::HostActor() { return NetworkCore::Get().HostActor(); }
bool Network::IsHost() { return NetworkCore::Get().IsHost(); }

bool Network::SetRoomProperties(const PropertyTable& changes) {
    auto& core = C();
    if (!core.room) {
        Log::Warning("Room properties not set: not in a room");
        return false;
    }
    if (!core.IsHost()) {
        Log::Warning("Room properties not set: only the host writes them");
        return false;
    }
    if (!CheckProperties(changes, "room property")) return false;
    if (core.offline) {
        // Works on a copy so that a password is blanked both in the stored table and in the one
        // listeners receive.
        PropertyTable applied = changes;
        if (applied.count("Password")) applied["Password"] = std::string();
        MergeProperties(core.room->Properties, applied);
        core.callbacks.RoomPropertiesChanged.Invoke(applied);
        return true;
    }
    // Online the local table stays unchanged here; the changes are just sent.
    return core.Send(Wire::SetRoomProperties{ToWire(changes)});
}

bool Network::SetRoomFlags(bool open, bool visible) {
    auto& core = C();
    if (!core.room || !core.IsHost()) {
        Log::Warning("Room flags not set: only the host of a room sets them");
        return false;
    }
    if (core.offline) {
        core.room->IsOpen = open;
        core.room->IsVisible = visible;
        return true;
    }
    return core.Send(Wire::SetRoomFlags{open, visible});
}

bool Network::SetLocalPlayerProperties(const PropertyTable& changes) {
    auto& core = C();
    if (!CheckProperties(changes, "player property")) return false;
    // Merged before the connection is looked at, so the properties are kept without a room as
    // well; EnterOfflineRoom copies them into the new player.
    MergeProperties(core.localProperties, changes);
    if (core.offline) {
        if (NetPlayer* me = core.room ? core.room->Player(core.room->LocalActor) : nullptr) {
            MergeProperties(me->Properties, changes);
            core.callbacks.PlayerPropertiesChanged.Invoke(*me, changes);
        }
        return true;
    }
    // Outside a connection the properties wait for the next one's hello;
    // until the server has welcomed this client they wait for the welcome.
    if (!core.linked || !core.welcomed) {
        // True in the gap between link and welcome, false without a link, where the next hello
        // carries the properties.
        core.propertiesSinceHello = core.linked;
        return true;
    }
    return core.Send(Wire::SetPlayerProperties{ToWire(changes)});
}

const PropertyTable& Network::LocalPlayerProperties() { return NetworkCore::Get().localProperties; }

// Returning true means that the request was sent; the player is not removed from the room here.
bool Network::CloseConnection(int actor) {
    auto& core = C();
    if (core.offline || !core.room || !core.IsHost()) {
        Log::Warning("Close connection refused: only the host of an online room may");
        return false;
    }
    if (actor == core.room->LocalActor || !core.room->Player(actor)) {
        Log::Warning(Str("Close connection refused: no other player ", actor));
        return false;
    }
    return core.Send(Wire::CloseConnection{actor});
}

// ---------------------------------------------------------------- events

bool Network::RaiseEvent(std::uint8_t code, const ValueList& content, EventTarget target,
                         const std::vector<int>& actors) {
    auto& core = C();
    if (!core.Playing()) {
        Log::Warning(Str("Event ", int(code), " not raised: not in a room"));
        return false;
    }
    if (!CheckContent(content, "the event")) return false;
    if (core.offline) {
        // Offline this client is the sole possible receiver and the callback runs before the call
        // returns. Others reaches nobody, and Actors reaches it if the list holds its number, 1.
        // The result is true either way.
        const int me = core.LocalActor();
        const bool toMe = target == EventTarget::All ||
                          (target == EventTarget::Actors && std::find(actors.begin(), actors.end(), me) != actors.end());
        if (toMe) core.callbacks.EventReceived.Invoke(code, content, me);
        return true;
    }
    Wire::RaiseEvent m;
    m.code = code;
    // The cast relies on both EventTarget enums using the same numbers.
    m.target = static_cast<Wire::EventTarget>(target);
    m.actors.assign(actors.begin(), actors.end());
    m.content = ToWire(content);
    return core.Send(m);
}

// ---------------------------------------------------------------- views

NetworkView* Network::FindView(int viewId) { return NetworkCore::Get().View(viewId); }

GameObject* Network::FindObject(int viewId) {
    NetworkView* view = FindView(viewId);
    return view ? &view->GetGameObject() : nullptr;
}

GameObject* Network::Instantiate(const std::string& templateName, const Vector3& position,
                                 const Quaternion& rotation, const ValueList& data) {
    return C().Spawn(templateName, position, rotation, data);
}

bool Network::Destroy(GameObject* object) { return C().Despawn(object); }

// The pool is not owned and must stay alive while set. Null makes Pool() fall back to the core's
// default pool.
void Network::SetPool(INetworkPool* pool) { NetworkCore::Get().pool = pool; }

void Network::SetSpawnFilter(SpawnFilter filter) { NetworkCore::Get().spawnFilter = std::move(filter); }

INetworkPool* Network::Pool() {
    auto& core = NetworkCore::Get();
    return core.pool ? core.pool : &core.defaultPool;
}

// ---------------------------------------------------------------- queue

void Network::SetMessageQueueRunning(bool running) {
    C().queueRunning = running;
}

bool Network::IsMessageQueueRunning() { return NetworkCore::Get().queueRunning; }

std::size_t Network::PendingMessages() { return NetworkCore::Get().queue.size(); }

NetworkCallbacks& Network::Callbacks() { return NetworkCore::Get().callbacks; }

int Network::RemoteSender() { return NetworkCore::Get().callSender; }

// Sets the remote sender to 0 for the lifetime of this object, and the destructor puts the earlier
// value back. Nested objects work because each keeps the value it found, provided they end in
// reverse order with the same core current.
Network::OwnAct::OwnAct() : m_Previous(NetworkCore::Get().callSender) { NetworkCore::Get().callSender = 0; }

Network::OwnAct::~OwnAct() { NetworkCore::Get().callSender = m_Previous; }

// Incoming traffic is handled first so that this frame's streams are sent after its effects, and
// the flush comes last so that what was queued leaves in the same frame. The transport is tested
// at the end because a callback run during dispatch may have disconnected.
void Network::Service() {
    auto& core = NetworkCore::Get();
    core.ServiceLink();
    core.DispatchQueue();
    core.SendStreams();
    if (core.transport) core.transport->Flush();
}

// Puts the current core back to its starting values without raising LeftRoom or Disconnected.
// Spawned objects go first, while the room is still there, as in LeaveRoomLocally. The phase
// handler is not removed here.
void Network::Reset() {
    auto& core = NetworkCore::Get();
    core.RemoveAllSpawned();
    core.ResetConnection();
    // Views can outlive this table, so the ones still alive lose their id and core pointer before
    // it is cleared; NetworkCore::Of then falls back to the current core for them. The null test
    // skips views that are already gone.
    for (auto& [id, view] : core.views)
        if (NetworkView* v = view.Get()) {
            v->m_ViewId = 0;
            v->m_Core = nullptr;
        }
    core.views.clear();
    core.room.reset();
    core.queue.clear();
    core.callbacks.RemoveAllListeners();
    core.state = ClientState::Disconnected;
    core.offline = false;
    core.lastCause = DisconnectCause::None;
    core.localProperties.clear();
    core.nickname.clear();
    core.nicknameSinceHello = false;
    core.sendRate = 10;
    core.servers.reset();
    core.lastAllocated = 0;
    core.pool = nullptr;
    core.queueRunning = true;
    core.nextStreamAt = 0;
    core.callSender = 0;
    core.spawnFilter = nullptr;
    core.dropsLogged.clear();
}

// Hooking the core here lets the frame service run without waiting for a first call that goes
// through C().
ENGINE_PLATFORM_MODULE(network, "network", 40, [](const PlatformConfig&) {
    NetworkCore::Get().EnsureHooked();
    return true;
}, [] { Network::Reset(); });

} // namespace Engine
