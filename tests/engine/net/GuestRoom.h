#pragma once
#include "engine/net/NetworkCore.h"

namespace NetTest {

// Puts this client, without a connection, in a two-player room "r" as the
// guest (actor 2) of the host actor 1, as if the server had let it join.
inline void EnterRoomAsGuest() {
    using namespace Engine;
    auto& core = NetworkCore::Get();
    core.EnsureHooked();
    NetRoom room;
    room.Name = "r";
    room.MaxPlayers = 2;
    room.LocalActor = 2;
    room.HostActor = 1;
    room.AddPlayer({1, "Host", false, false, {}});
    room.AddPlayer({2, "Guest", false, false, {}});
    core.room = room;
    core.state = ClientState::InRoom;
    core.welcomed = true;
}

} // namespace NetTest
