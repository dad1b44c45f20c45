#pragma once
// The room protocol between game clients and the room server (tarvex-rooms).
//
// Transport: ENet, two channels.
//   kChannelReliable (0): reliable, ordered. Every message except streams.
//   kChannelStream   (1): unreliable, sequenced. Stream / StreamRelay only.
// ChannelFor(kind) and PacketFlagsFor(kind) tell which to use.
//
// Packet layout: one message per ENet packet: u8 MsgKind, then the fields
// of that message in the order they are declared below. Little-endian.
//   string     u16 byte length + UTF-8 bytes
//   list<T>    u16 count + count * T
//   Properties u16 count + count * (string key, value); keys unique; value
//              types restricted to Bool, Byte, Int32, String (Value.h)
//   Array      u16 count + count * value (Value.h)
//   bytes      u16 length + raw bytes
// Decode() refuses trailing bytes, unknown kinds, bad type bytes, lengths
// past the end and anything over the caps below; it never throws.
//
// Session:
//   1. Client connects (ENet connect data: 0) and sends Hello with
//      kProtocolVersion. The server answers Welcome, or HelloRefused and
//      then disconnects with DisconnectCause::VersionMismatch. Nothing but
//      Hello is accepted before Welcome.
//   2. Lobby: JoinLobby -> LobbyJoined, Stats, RoomList (every visible
//      room, in as many RoomList parts as it takes; the part with last =
//      true ends the list). Then, at most once per lobby tick (a few times
//      a second), the changes since the last tick as RoomListUpdate (one or
//      more; each entry the room's latest state: appeared or changed, or
//      removed = true when it died or became invisible). A closed room
//      stays listed. LeaveLobby -> LobbyLeft. Creating or joining a room
//      leaves the lobby. Room creation is rate limited (RateLimited).
//   3. Rooms: CreateRoom / JoinRoom -> RoomJoined (snapshot: properties,
//      flags, players ordered by actor number, live instantiated views;
//      when it does not fit one packet, moreParts RoomJoinedPart messages
//      follow with the rest of the players, views and owners, and the join
//      is complete with the last of them) or JoinFailed with a JoinError.
//      Wrong passwords are throttled per address and room: after a few,
//      every try waits a growing time and is answered WrongPassword. A
//      player whose "DeviceUID" is already in the room is refused
//      (DeviceInUse). Nicknames are unique within a room: a later player of
//      the same name gets a short suffix, and learns it from its own entry
//      in the snapshot. The others get PlayerJoined. LeaveRoom
//      -> LeftRoom; the others get PlayerLeft, then HostChanged when the
//      host left. Actor numbers start at 1 per room, rise and are never
//      reused; a room dies when its last player leaves.
//   4. Properties: SetRoomProperties / SetPlayerProperties merge keys; the
//      change reaches every member, the setter included
//      (RoomPropertiesChanged / PlayerPropertiesChanged). Player properties
//      set outside a room are kept and published with the next join
//      (echoed back with actor 0). Listed room keys also reach lobby
//      browsers. Only the host may write room properties and flags; a
//      player writes only its own properties.
//   5. Game traffic, every relay stamped with the sender's actor number
//      (0: the server itself): RaiseEvent -> EventRelay, Rpc -> RpcRelay,
//      Instantiate -> Instantiated, Destroy -> Destroyed,
//      TransferOwnership -> OwnershipChanged, Stream -> StreamRelay (to the
//      others). Everything on the reliable channel keeps the sender's order,
//      so a remote call always arrives after the instantiate of its view.
//   6. CloseConnection (host only) -> CloseConnectionResult at once; the
//      target gets LeftRoom(Kicked), stays connected and may join again.
//   7. A request the server does not carry out is answered with Refused
//      (the request's kind, a RefuseCode, a text) unless it is a stream.
//   8. Hello's nickname is checked by the rename rules; a refused one is
//      replaced by a name of the server's, told in Welcome.nickname.
//      SetNickname renames the player after Hello (same rules, rate
//      limited). The server's cleaned name comes back as
//      NicknameChanged to the setter (actor 0 outside a room) or, in a room,
//      to every member. The chat sender is always the server's record.
//
// View ids: actor A owns the range [A * kViewIdsPerActor + 1,
// A * kViewIdsPerActor + kViewIdsPerActor - 1]; ids 1 .. kViewIdsPerActor-1
// belong to the room and are controlled by the current host. Instantiate
// only with ids of one's own range (the host may also use room ids).
// A view's owner is its range's actor (the host for room ids) until an
// ownership transfer; only the owner streams a view; the owner or the host
// may destroy or hand it over. When a player leaves, the views it
// instantiated are destroyed (Destroyed with that actor as sender) and the
// views it owned otherwise pass to the host (OwnershipChanged, sender 0).
//
// Disconnects: the server passes a DisconnectCause as the ENet disconnect
// data; a client asking to leave passes ClientRequest. DisconnectCauseText()
// gives a line a client can print. Ping: ENet's round-trip time in ms.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/wire/Value.h"

namespace Engine::Wire {

// 2: SetNickname / NicknameChanged.
// 3: the room list and the join snapshot come in parts (RoomList.last,
//    RoomJoined.moreParts + RoomJoinedPart); Welcome carries the name the
//    server keeps; JoinError RateLimited and DeviceInUse.
constexpr std::uint16_t kProtocolVersion = 3;

// The room server's port unless told otherwise.
constexpr std::uint16_t kDefaultPort = 7350;

constexpr std::uint8_t kChannelReliable = 0;
constexpr std::uint8_t kChannelStream = 1;
constexpr std::size_t kChannelCount = 2;

constexpr std::int32_t kViewIdsPerActor = 1000;

// Caps enforced by the codec (the server adds its own, tighter policy).
constexpr std::size_t kMaxPacketSize = 64 * 1024;
constexpr std::size_t kMaxStringBytes = 4096;
constexpr std::size_t kMaxListCount = 1024;
constexpr std::size_t kMaxNesting = 4;          // MixedArray depth
constexpr std::size_t kMaxStreamPayload = 1200;
// What one decoded message may hold in memory: a budget of bytes (strings,
// lists, values, table entries as Footprint.h counts them) and of values.
// A packet over either is refused like a malformed one.
constexpr std::size_t kMaxDecodedBytes = 256 * 1024;
constexpr std::size_t kMaxDecodedValues = 4096;
// Memory counted for one entry of a property table besides its key and value.
constexpr std::size_t kPropertyNodeBytes = 64;

// Kinds 1..63 travel client -> server, 64..127 server -> client.
enum class MsgKind : std::uint8_t {
    // client -> server
    Hello = 1,
    JoinLobby = 2,
    LeaveLobby = 3,
    CreateRoom = 4,
    JoinRoom = 5,
    LeaveRoom = 6,
    SetRoomProperties = 7,
    SetRoomFlags = 8,
    SetPlayerProperties = 9,
    RaiseEvent = 10,
    Rpc = 11,
    Instantiate = 12,
    Destroy = 13,
    TransferOwnership = 14,
    Stream = 15,
    CloseConnection = 16,
    SetNickname = 17,
    // server -> client
    Welcome = 64,
    HelloRefused = 65,
    LobbyJoined = 66,
    LobbyLeft = 67,
    RoomList = 68,
    RoomListUpdate = 69,
    RoomJoined = 70,
    JoinFailed = 71,
    PlayerJoined = 72,
    PlayerLeft = 73,
    HostChanged = 74,
    LeftRoom = 75,
    RoomPropertiesChanged = 76,
    RoomFlagsChanged = 77,
    PlayerPropertiesChanged = 78,
    EventRelay = 79,
    RpcRelay = 80,
    Instantiated = 81,
    Destroyed = 82,
    OwnershipChanged = 83,
    StreamRelay = 84,
    CloseConnectionResult = 85,
    Refused = 86,
    Stats = 87,
    NicknameChanged = 88,
    RoomJoinedPart = 89,
};

// Passed as ENet disconnect data (u32).
enum class DisconnectCause : std::uint32_t {
    None = 0,              // the peer gave no cause
    ClientRequest = 1,     // the client asked to leave
    Timeout = 2,           // no answer in time (detected locally)
    ServerShutdown = 3,
    VersionMismatch = 4,
    ProtocolViolation = 5, // too many malformed or flooding messages
    ServerFull = 6,
    HelloTimeout = 7,      // no Hello in time after connecting
};

enum class EventTarget : std::uint8_t { All = 0, Others = 1, Actors = 2 };
enum class RpcTarget : std::uint8_t { All = 0, Others = 1, Host = 2, Player = 3, ViewOwner = 4 };

enum class JoinOp : std::uint8_t { Create = 0, Join = 1 };
enum class JoinError : std::uint8_t {
    None = 0,
    NotFound = 1,
    Full = 2,
    Closed = 3,
    Banned = 4,
    WrongPassword = 5,
    PingTooHigh = 6,
    NameTaken = 7,
    InvalidRequest = 8,  // bad name, max players, too many properties ...
    AlreadyInRoom = 9,
    ServerFull = 10,     // the server's room limit
    RateLimited = 11,    // rooms created too fast
    DeviceInUse = 12,    // a player of the room has the same device id
};

enum class LeaveReason : std::uint8_t { Left = 0, Disconnected = 1, TimedOut = 2, Kicked = 3 };

enum class RefuseCode : std::uint8_t {
    None = 0,
    NotInRoom = 1,
    NotHost = 2,
    NotOwner = 3,
    InvalidContent = 4,  // wrongly typed or out-of-range contents
    RateLimited = 5,
    LimitReached = 6,    // too many properties, views ...
    UnknownTarget = 7,
    NotAllowed = 8,      // e.g. a chat kind the network may not send
};

// ---- client -> server ----
struct Hello { std::uint16_t version = kProtocolVersion; std::string nickname; Properties playerProperties; };
struct JoinLobby {};
struct LeaveLobby {};
// The "Password" room property, when given, is taken out by the server
// (stored as a hash) and published as an empty text.
struct CreateRoom {
    std::string name;
    std::uint8_t maxPlayers = 2;  // 0: the server's cap
    bool open = true;
    bool visible = true;
    Properties properties;
    std::vector<std::string> listedKeys;  // keys shown to lobby browsers
};
struct JoinRoom { std::string name; std::string password; };
struct LeaveRoom {};
struct SetRoomProperties { Properties properties; };
struct SetRoomFlags { bool open = true; bool visible = true; };
struct SetPlayerProperties { Properties properties; };
struct RaiseEvent {
    std::uint8_t code = 0;
    EventTarget target = EventTarget::All;
    std::vector<std::int32_t> actors;  // for EventTarget::Actors
    Array content;
};
struct Rpc {
    std::int32_t viewId = 0;
    std::string method;
    RpcTarget target = RpcTarget::All;
    std::int32_t targetActor = 0;  // for RpcTarget::Player
    Array args;
};
struct Instantiate {
    std::string templateName;
    Vec3 position;
    Quat rotation;
    std::vector<std::int32_t> viewIds;
    Array data;
};
struct Destroy { std::int32_t viewId = 0; };
struct TransferOwnership { std::int32_t viewId = 0; std::int32_t newOwner = 0; };
struct Stream { std::int32_t viewId = 0; std::vector<std::uint8_t> payload; };
struct CloseConnection { std::int32_t actor = 0; };
struct SetNickname { std::string nickname; };

// ---- server -> client ----
struct Welcome {
    std::uint16_t version = kProtocolVersion;
    std::int32_t playersOnline = 0;
    std::int32_t playersOutsideRooms = 0;
    std::string nickname;  // the name the server keeps for this client
};
struct HelloRefused { DisconnectCause cause = DisconnectCause::VersionMismatch; std::uint16_t serverVersion = kProtocolVersion; std::string reason; };
struct LobbyJoined {};
struct LobbyLeft {};
struct RoomEntry {
    std::string name;
    bool removed = false;
    Properties properties;  // the listed keys only
    bool operator==(const RoomEntry&) const = default;
};
struct RoomList { std::vector<RoomEntry> rooms; bool last = true; };
struct RoomListUpdate { std::vector<RoomEntry> rooms; };
struct PlayerInfo {
    std::int32_t actor = 0;
    std::string nickname;
    bool isHost = false;
    Properties properties;
    bool operator==(const PlayerInfo&) const = default;
};
struct Instantiated {
    std::int32_t owner = 0;  // the instantiating actor (the sender)
    std::string templateName;
    Vec3 position;
    Quat rotation;
    std::vector<std::int32_t> viewIds;
    Array data;
    bool operator==(const Instantiated&) const = default;
};
struct ViewOwner {
    std::int32_t viewId = 0;
    std::int32_t owner = 0;
    bool operator==(const ViewOwner&) const = default;
};
struct RoomJoined {
    std::string name;
    bool created = false;  // this client created the room
    std::uint8_t maxPlayers = 0;
    bool open = true;
    bool visible = true;
    Properties properties;
    std::vector<std::string> listedKeys;
    std::int32_t localActor = 0;
    std::int32_t hostActor = 0;
    std::vector<PlayerInfo> players;      // ascending actor number
    std::vector<Instantiated> views;      // live instantiations, in order
    std::vector<ViewOwner> owners;        // views whose owner was changed
    std::uint16_t moreParts = 0;          // RoomJoinedPart messages to follow
};
// The rest of a snapshot, appended to what came before.
struct RoomJoinedPart {
    std::vector<PlayerInfo> players;
    std::vector<Instantiated> views;
    std::vector<ViewOwner> owners;
};
struct JoinFailed { JoinOp op = JoinOp::Join; JoinError code = JoinError::None; std::string room; std::string message; };
struct PlayerJoined { PlayerInfo player; };
struct PlayerLeft { std::int32_t actor = 0; LeaveReason reason = LeaveReason::Left; };
struct HostChanged { std::int32_t actor = 0; };
struct LeftRoom { LeaveReason reason = LeaveReason::Left; };
struct RoomPropertiesChanged { std::int32_t setter = 0; Properties properties; };
struct RoomFlagsChanged { std::int32_t setter = 0; bool open = true; bool visible = true; };
struct PlayerPropertiesChanged { std::int32_t actor = 0; Properties properties; };
struct EventRelay { std::int32_t sender = 0; std::uint8_t code = 0; Array content; };
struct RpcRelay { std::int32_t sender = 0; std::int32_t viewId = 0; std::string method; Array args; };
// Instantiated (above) is also the relay of Instantiate.
struct Destroyed { std::int32_t sender = 0; std::int32_t viewId = 0; };
struct OwnershipChanged { std::int32_t sender = 0; std::int32_t viewId = 0; std::int32_t owner = 0; };
struct StreamRelay { std::int32_t sender = 0; std::int32_t viewId = 0; std::vector<std::uint8_t> payload; };
struct CloseConnectionResult { std::int32_t actor = 0; bool accepted = false; RefuseCode code = RefuseCode::None; };
struct Refused { MsgKind request = MsgKind::Hello; RefuseCode code = RefuseCode::None; std::string text; };
struct Stats { std::int32_t playersOnline = 0; std::int32_t playersOutsideRooms = 0; };
struct NicknameChanged { std::int32_t actor = 0; std::string nickname; };

// Alternatives in no particular order; KindOf() gives the wire kind.
using Message = std::variant<
    Hello, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, LeaveRoom, SetRoomProperties, SetRoomFlags,
    SetPlayerProperties, RaiseEvent, Rpc, Instantiate, Destroy, TransferOwnership, Stream, CloseConnection,
    Welcome, HelloRefused, LobbyJoined, LobbyLeft, RoomList, RoomListUpdate, RoomJoined, JoinFailed,
    PlayerJoined, PlayerLeft, HostChanged, LeftRoom, RoomPropertiesChanged, RoomFlagsChanged,
    PlayerPropertiesChanged, EventRelay, RpcRelay, Instantiated, Destroyed, OwnershipChanged, StreamRelay,
    CloseConnectionResult, Refused, Stats, SetNickname, NicknameChanged, RoomJoinedPart>;

MsgKind KindOf(const Message& message);
const char* KindName(MsgKind kind);

// Channel and ENet packet flags (ENET_PACKET_FLAG_RELIABLE or 0) for a kind.
std::uint8_t ChannelFor(MsgKind kind);
std::uint32_t PacketFlagsFor(MsgKind kind);

// Encodes one message into one packet body.
std::vector<std::uint8_t> Encode(const Message& message);

struct DecodeResult {
    std::optional<Message> message;
    std::string error;  // why decoding failed (empty on success)
    std::size_t decodedBytes = 0;  // memory the message holds, as charged
    explicit operator bool() const { return message.has_value(); }
};
// Decodes one packet body; never throws, never reads past size.
DecodeResult Decode(const std::uint8_t* data, std::size_t size);
inline DecodeResult Decode(const std::vector<std::uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }

// Texts a client can print.
const char* DisconnectCauseText(DisconnectCause cause);
const char* JoinErrorText(JoinError error);
const char* RefuseCodeText(RefuseCode code);

// Owner of a view id by range: the actor, or 0 for room ids (the host's).
inline std::int32_t RangeOwnerOf(std::int32_t viewId) { return viewId / kViewIdsPerActor; }

}  // namespace Engine::Wire
