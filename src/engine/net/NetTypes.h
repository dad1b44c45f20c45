#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Engine {

// Why the connection to the room service ended; screens print the name.
#define ENGINE_DISCONNECT_CAUSE_VALUES(X) \
    X(None, 0)                            \
    X(ClientRequest, 1)                   \
    X(Timeout, 2)                         \
    X(ServerShutdown, 3)                  \
    X(VersionMismatch, 4)                 \
    X(ProtocolViolation, 5)               \
    X(ServerFull, 6)                      \
    X(HelloTimeout, 7)                    \
    X(ConnectFailed, 100)                 \
    X(NoServerForRegion, 101)
ENGINE_ENUM(DisconnectCause, std::int32_t, ENGINE_DISCONNECT_CAUSE_VALUES)

// Why creating or joining a room failed.
#define ENGINE_ROOM_ERROR_VALUES(X) \
    X(None, 0)                      \
    X(NotFound, 1)                  \
    X(Full, 2)                      \
    X(Closed, 3)                    \
    X(Banned, 4)                    \
    X(WrongPassword, 5)             \
    X(PingTooHigh, 6)               \
    X(NameTaken, 7)                 \
    X(InvalidRequest, 8)            \
    X(AlreadyInRoom, 9)             \
    X(ServerFull, 10)               \
    X(RateLimited, 11)              \
    X(DeviceInUse, 12)              \
    X(NotConnected, 100)
ENGINE_ENUM(RoomError, std::int32_t, ENGINE_ROOM_ERROR_VALUES)

// Why this client is no longer in its room (or why another player left).
#define ENGINE_LEAVE_CAUSE_VALUES(X) \
    X(Left, 0)                       \
    X(Disconnected, 1)               \
    X(TimedOut, 2)                   \
    X(Kicked, 3)
ENGINE_ENUM(LeaveCause, std::int32_t, ENGINE_LEAVE_CAUSE_VALUES)

// Who runs a remote call on a network view.
#define ENGINE_CALL_TARGET_VALUES(X) \
    X(All, 0)                        \
    X(Others, 1)                     \
    X(Host, 2)                       \
    X(Player, 3)                     \
    X(Owner, 4)
ENGINE_ENUM(CallTarget, std::uint8_t, ENGINE_CALL_TARGET_VALUES)

// Who receives a room event.
#define ENGINE_EVENT_TARGET_VALUES(X) \
    X(All, 0)                         \
    X(Others, 1)                      \
    X(Actors, 2)
ENGINE_ENUM(EventTarget, std::uint8_t, ENGINE_EVENT_TARGET_VALUES)

// Where the client stands with the room service.
#define ENGINE_CLIENT_STATE_VALUES(X) \
    X(Disconnected, 0)                \
    X(Connecting, 1)                  \
    X(Connected, 2)                   \
    X(Joining, 3)                     \
    X(InRoom, 4)                      \
    X(Leaving, 5)                     \
    X(Disconnecting, 6)
ENGINE_ENUM(ClientState, std::int32_t, ENGINE_CLIENT_STATE_VALUES)

} // namespace Engine
