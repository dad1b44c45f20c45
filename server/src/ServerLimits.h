#pragma once
// Caps and rates the room server enforces on every client.
#include <cstddef>
#include <cstdint>

namespace Tarvex::Rooms {

struct ServerLimits {
    std::size_t maxRooms = 5000;
    std::uint8_t maxPlayersPerRoom = 16;
    std::size_t maxRoomNameBytes = 64;
    std::size_t maxNicknameBytes = 32;
    std::size_t maxPropertiesPerTable = 64;
    std::size_t maxKeyBytes = 64;
    std::size_t maxPropertyStringBytes = 512;
    std::size_t maxListedKeys = 32;
    std::size_t maxEventActors = 16;
    std::size_t maxMethodBytes = 64;
    std::size_t maxTemplateBytes = 128;
    std::size_t maxViewIdsPerInstantiate = 16;
    std::size_t maxViewsPerRoom = 4096;
    std::int32_t maxActorNumber = 2'000'000;  // keeps actor * view range in int32
    // Chat.
    std::size_t maxChatBytes = 256;
    double chatBurst = 5;
    double chatPerSecond = 1;
    // Renames after the hello.
    double renameBurst = 3;
    double renamesPerSecond = 0.1;
    // Per-peer message rates (token buckets).
    double reliableBurst = 400;
    double reliablePerSecond = 200;
    double streamBurst = 480;
    double streamPerSecond = 240;
    // Malformed or flooding messages a peer may send before it is
    // disconnected; the allowance comes back at strikesPerSecond.
    double strikeAllowance = 50;
    double strikesPerSecond = 1;
    // As long as ENet itself waits for a lost packet.
    std::uint64_t helloTimeoutMs = 30'000;
};

}  // namespace Tarvex::Rooms
