#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/NetTypes.h"
#include "engine/net/Properties.h"
#include "engine/net/RoomInfo.h"

namespace Engine {

class GameObject;
class NetworkView;

// What the network layer tells the game, always on the main thread: from the
// Network phase's message queue online, at once in offline mode.
struct NetworkCallbacks {
    Event<> Connected;  // connected and ready, outside any room
    Event<DisconnectCause> Disconnected;
    Event<> JoinedLobby;
    Event<> LeftLobby;
    // The entries that changed (all of them on joining the lobby).
    Event<const std::vector<RoomInfo>&> RoomListUpdated;
    Event<> CreatedRoom;  // before JoinedRoom, for the creator
    Event<> JoinedRoom;
    Event<RoomError, const std::string&> CreateRoomFailed;
    Event<RoomError, const std::string&> JoinRoomFailed;
    Event<LeaveCause> LeftRoom;
    Event<const NetPlayer&> PlayerEntered;
    // The player is already out of the room's list.
    Event<const NetPlayer&, LeaveCause> PlayerLeft;
    Event<const NetPlayer&> HostChanged;
    // The keys that changed.
    Event<const PropertyTable&> RoomPropertiesChanged;
    Event<const NetPlayer&, const PropertyTable&> PlayerPropertiesChanged;
    // Room event: code, contents, sender's actor number.
    Event<std::uint8_t, const ValueList&, int> EventReceived;
    // The answer to CloseConnection.
    Event<int, bool> CloseConnectionAnswered;
    // A request the service did not carry out: what was asked, why.
    Event<const std::string&, const std::string&> RequestRefused;
    // A view changed hands: the view, the previous owner.
    Event<NetworkView&, int> OwnershipChanged;
    // A member of the room (this client too) took another name.
    Event<const NetPlayer&> NicknameChanged;
    // Another device's networked spawn arrived and is in play here: the
    // object (active, its views registered), the actor that spawned it.
    Event<GameObject&, int> Spawned;

    void RemoveAllListeners();
};

} // namespace Engine
