#pragma once
// What the room server knows of the game's rooms: the property keys it
// guards and the event codes it checks.
#include <cstdint>

namespace Tarvex::Rooms::GameKeys {

// Room properties.
inline constexpr const char* Password = "Password";        // kept as a hash, published empty
inline constexpr const char* BannedUsers = "BannedUsers";  // kept by the server, published empty
inline constexpr const char* Players = "Players";          // the server's own player count (byte)
inline constexpr const char* IsPrivate = "IsPrivate";      // a password is asked only when true
inline constexpr const char* HasPingLimit = "HasPingLimit";
inline constexpr const char* PingLimit = "PingLimit";

// Player properties.
inline constexpr const char* Email = "Email";  // never published: the key stays, empty
inline constexpr const char* DeviceUID = "DeviceUID";

// Events.
inline constexpr std::uint8_t LoadScene = 1;
inline constexpr std::uint8_t SyncGame = 2;
inline constexpr std::uint8_t Chat = 3;
inline constexpr std::uint8_t SetPlayerID = 4;
inline constexpr std::uint8_t SyncInGameManagerViewID = 5;
inline constexpr std::uint8_t SyncInGameReady = 6;

inline bool IsHostOnlyEvent(std::uint8_t code) {
    return code == LoadScene || code == SyncGame || code == SetPlayerID || code == SyncInGameManagerViewID;
}

// Chat message kinds (content 0 of the chat event).
inline constexpr std::int32_t ChatSystem = 0;
inline constexpr std::int32_t ChatUser = 1;
inline constexpr std::int32_t ChatQuick = 2;

}  // namespace Tarvex::Rooms::GameKeys
