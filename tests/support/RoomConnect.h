#pragma once
// A test device joining the room server on this machine.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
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

}  // namespace Testing
