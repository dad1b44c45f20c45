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
    // The host's ban list grows with every ban (a name and a device id each,
    // some 70 bytes): its own, larger bound.
    std::size_t maxBanListBytes = 16 * 1024;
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
    // A connection that sent no hello this long after its handshake is
    // dropped; a handshake that does not finish this long after it began
    // is dropped too.
    std::uint64_t helloTimeoutMs = 5'000;
    std::uint64_t handshakeTimeoutMs = 3'000;
    // Connections from one address (handshakes under way included).
    std::size_t peersPerAddress = 8;
    // Slots only an address with no connection yet may take, so one
    // address (or a few) flooding never locks newcomers out.
    std::size_t reservedPeers = 64;

    // What the server stores for a client, counted as decoded memory
    // (engine/wire/Footprint.h): one instantiation's data, everything one
    // player keeps in its room (its views and its properties) and
    // everything a room keeps (views, room and player properties). The
    // game's own instantiations carry a template name and no data (well
    // under 1 KB each) and its property tables stay under 4 KB.
    std::size_t maxViewBytes = 16 * 1024;
    std::size_t maxPlayerStoredBytes = 512 * 1024;
    std::size_t maxRoomStoredBytes = 2 * 1024 * 1024;
    // Listed properties of one room as browsers see them (name included).
    std::size_t maxListedBytes = 2048;

    // Rooms one client may create: a burst, then one per interval.
    double createBurst = 5;
    double createsPerSecond = 0.5;
    // Lobby browsers get the room changes batched once per tick.
    std::uint64_t lobbyTickMs = 250;

    // Wrong room passwords from one address for one room: the first
    // passwordFreeTries cost nothing; after that each try must wait
    // passwordDelayMs, doubling per failure up to passwordMaxDelayMs. The
    // count is forgotten after passwordForgetMs without a failure.
    std::size_t passwordFreeTries = 3;
    std::uint64_t passwordDelayMs = 1'000;
    std::uint64_t passwordMaxDelayMs = 60'000;
    std::uint64_t passwordForgetMs = 10 * 60'000;
    std::size_t maxPasswordRecordsPerRoom = 1024;
};

}  // namespace Tarvex::Rooms
