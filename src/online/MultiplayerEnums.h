#pragma once
#include <cstdint>
#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"

namespace Tarvex {

// Kind of a chat message.
#define TARVEX_MESSAGE_TYPE_VALUES(X) \
    X(System, 0)                      \
    X(User, 1)                        \
    X(Quick, 2)
ENGINE_ENUM(MessageType, std::int32_t, TARVEX_MESSAGE_TYPE_VALUES)

// The canned battle messages; a quick chat message carries the value in decimal.
#define TARVEX_QUICK_MESSAGE_TYPE_VALUES(X) \
    X(FollowMe, 0)                          \
    X(HoldHere, 1)                          \
    X(NeedHelp, 2)                          \
    X(Affirmative, 50)                      \
    X(Negative, 51)                         \
    X(Thanks, 52)                           \
    X(PlayerDead, 100)                      \
    X(PlayerRespawn, 101)
ENGINE_ENUM(QuickMessageType, std::int32_t, TARVEX_QUICK_MESSAGE_TYPE_VALUES)

// The battle managers that get their network view id from the host.
#define TARVEX_SYNC_IN_GAME_MANAGER_TYPE_VALUES(X) \
    X(InGameManager, 0)                            \
    X(InGameUIManager, 1)
ENGINE_ENUM(SyncInGameManagerType, std::int32_t, TARVEX_SYNC_IN_GAME_MANAGER_TYPE_VALUES)

// Why a battle was ended from outside.
#define TARVEX_FORCE_DISCONNECTED_REASON_VALUES(X) X(HostLeft, 0)
ENGINE_ENUM(ForceDisconnectedReason, std::int32_t, TARVEX_FORCE_DISCONNECTED_REASON_VALUES)

// Listeners of the room's chat: (kind, sender name, text).
using ChatEvent = Engine::Event<MessageType, const std::string&, const std::string&>;

} // namespace Tarvex
