// Printable names and texts of the protocol's kinds and codes.
#include "engine/wire/Protocol.h"

namespace Engine::Wire {

// Turns protocol enum values into fixed text: KindName gives a message kind's identifier as
// spelled in the code, while the other three functions give lower-case phrases for a cause, an
// error or a refusal. The functions share no state and don't call each other; each is a switch
// over one enum that returns a string literal, so callers never free the result and may keep the
// pointer. The switches have no default label: a value that matches no case leaves the switch and
// gets the fallback text below it, so the result is never null.
const char* KindName(MsgKind kind) {
    switch (kind) {
        case MsgKind::Hello: return "Hello";
        case MsgKind::JoinLobby: return "JoinLobby";
        case MsgKind::LeaveLobby: return "LeaveLobby";
        case MsgKind::CreateRoom: return "CreateRoom";
        case MsgKind::JoinRoom: return "JoinRoom";
        case MsgKind::LeaveRoom: return "LeaveRoom";
        case MsgKind::SetRoomProperties: return "SetRoomProperties";
        case MsgKind::SetRoomFlags: return "SetRoomFlags";
        case MsgKind::SetPlayerProperties: return "SetPlayerProperties";
        case MsgKind::RaiseEvent: return "RaiseEvent";
        case MsgKind::Rpc: return "Rpc";
        case MsgKind::Instantiate: return "Instantiate";
        case MsgKind::Destroy: return "Destroy";
        case MsgKind::TransferOwnership: return "TransferOwnership";
        case MsgKind::Stream: return "Stream";
        case MsgKind::CloseConnection: return "CloseConnection";
        case MsgKind::Welcome: return "Welcome";
        case MsgKind::HelloRefused: return "HelloRefused";
        case MsgKind::LobbyJoined: return "LobbyJoined";
        case MsgKind::LobbyLeft: return "LobbyLeft";
        case MsgKind::RoomList: return "RoomList";
        case MsgKind::RoomListUpdate: return "RoomListUpdate";
        case MsgKind::RoomJoined: return "RoomJoined";
        case MsgKind::JoinFailed: return "JoinFailed";
        case MsgKind::PlayerJoined: return "PlayerJoined";
        case MsgKind::PlayerLeft: return "PlayerLeft";
        case MsgKind::HostChanged: return "HostChanged";
        case MsgKind::LeftRoom: return "LeftRoom";
        case MsgKind::RoomPropertiesChanged: return "RoomPropertiesChanged";
        case MsgKind::RoomFlagsChanged: return "RoomFlagsChanged";
        case MsgKind::PlayerPropertiesChanged: return "PlayerPropertiesChanged";
        case MsgKind::EventRelay: return "EventRelay";
        case MsgKind::RpcRelay: return "RpcRelay";
        case MsgKind::Instantiated: return "Instantiated";
        case MsgKind::Destroyed: return "Destroyed";
        case MsgKind::OwnershipChanged: return "OwnershipChanged";
        case MsgKind::StreamRelay: return "StreamRelay";
        case MsgKind::CloseConnectionResult: return "CloseConnectionResult";
        case MsgKind::Refused: return "Refused";
        case MsgKind::Stats: return "Stats";
        case MsgKind::SetNickname: return "SetNickname";
        case MsgKind::NicknameChanged: return "NicknameChanged";
        case MsgKind::RoomJoinedPart: return "RoomJoinedPart";
    }
    // Reached by a number cast to MsgKind that matches no case. Without this return, control would
    // run off the end of a non-void function, which is undefined behaviour.
    return "Unknown";
}

const char* DisconnectCauseText(DisconnectCause cause) {
    switch (cause) {
        // None has its own wording, shorter than the fallback at the end, so it can be told apart
        // from a number that matches no case.
        case DisconnectCause::None: return "disconnected";
        case DisconnectCause::ClientRequest: return "disconnected by the client";
        case DisconnectCause::Timeout: return "the connection timed out";
        case DisconnectCause::ServerShutdown: return "the server shut down";
        case DisconnectCause::VersionMismatch: return "the server speaks another protocol version";
        case DisconnectCause::ProtocolViolation: return "the server closed the connection after invalid messages";
        case DisconnectCause::ServerFull: return "the server is full";
        case DisconnectCause::HelloTimeout: return "no hello was sent in time";
    }
    return "disconnected (unknown cause)";
}

// Some enumerator names recur in the other enums with a different meaning: ServerFull here is
// about too many rooms, while DisconnectCause::ServerFull says the server itself is full, and
// RateLimited here is about creating rooms, not about messages. Keep the texts separate for that
// reason.
const char* JoinErrorText(JoinError error) {
    switch (error) {
        // Success also yields a text, not null or an empty string, so a caller must compare the
        // enum value to detect it.
        case JoinError::None: return "ok";
        case JoinError::NotFound: return "no room of that name";
        case JoinError::Full: return "the room is full";
        case JoinError::Closed: return "the room is closed";
        case JoinError::Banned: return "banned from this room";
        case JoinError::WrongPassword: return "wrong password";
        case JoinError::PingTooHigh: return "ping above the room's limit";
        case JoinError::NameTaken: return "a room of that name exists";
        case JoinError::InvalidRequest: return "invalid room request";
        case JoinError::AlreadyInRoom: return "already in a room";
        case JoinError::ServerFull: return "the server holds too many rooms";
        case JoinError::RateLimited: return "rooms created too fast; try again shortly";
        case JoinError::DeviceInUse: return "a player of the room uses the same device";
    }
    return "unknown error";
}

// One enum type doesn't convert to another, so passing a JoinError here by mistake fails to
// compile, even though both enums have None and RateLimited.
const char* RefuseCodeText(RefuseCode code) {
    switch (code) {
        case RefuseCode::None: return "ok";
        case RefuseCode::NotInRoom: return "not in a room";
        case RefuseCode::NotHost: return "only the host may do this";
        case RefuseCode::NotOwner: return "not the owner of that view";
        case RefuseCode::InvalidContent: return "invalid content";
        case RefuseCode::RateLimited: return "too many messages";
        case RefuseCode::LimitReached: return "limit reached";
        case RefuseCode::UnknownTarget: return "unknown target";
        case RefuseCode::NotAllowed: return "not allowed";
    }
    // A number that matches no case must not read as success, so "ok" is kept for None alone.
    return "unknown";
}

}  // namespace Engine::Wire
