#pragma once
// A test device joining the room server on this machine.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"

namespace Testing {

// Connects to 127.0.0.1:`port` as `nick`, with a device id of its own (a
// forked guest would otherwise share the host's); `pump` steps frames until
// its condition holds and says whether it did.
inline bool ConnectToLocalRooms(std::uint16_t port, const std::string& nick,
                                const std::function<bool(const std::function<bool()>&)>& pump) {
    using Engine::Network;
    Engine::ServerSettings servers;
    servers.Set("us", "127.0.0.1", port);
    Network::SetServers(servers);
    Engine::CreateObject("MultiplayerManager")->AddComponent<Tarvex::MultiplayerManager>();
    Network::SetNickName(nick);
    Tarvex::MultiplayerManager::SetPlayerName(nick);
    Engine::PropertyTable properties = Tarvex::MultiplayerManager::CreatePlayerData();
    properties[Tarvex::PlayerPropertyKeys::DeviceUID] = Engine::Value(nick + "-device");
    Network::SetLocalPlayerProperties(properties);
    Network::Connect("us");
    return pump([] { return Network::IsConnectedAndReady(); });
}

// An integer property the other member of the room set on its player (0:
// none yet). A device that sets one behind its messages tells the other,
// once it sees it, that all of them have arrived: they travel one ordered way.
inline int OtherPlayersMark(const std::string& key) {
    for (const Engine::NetPlayer* p : Engine::Network::PlayerList())
        if (p && !p->IsLocal) return p->Property<std::int32_t>(key).value_or(0);
    return 0;
}

}  // namespace Testing
