// What lobby browsers see of rooms: the name and the listed properties.
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

W::RoomEntry RoomService::EntryOf(const Room& room) const {
    W::RoomEntry entry;
    entry.name = room.name;
    for (const auto& key : room.listedKeys) {
        const auto it = room.properties.find(key);
        if (it != room.properties.end()) entry.properties.emplace(key, it->second);
    }
    return entry;
}

std::vector<PeerId> RoomService::LobbyPeers() const { return {m_Lobby.begin(), m_Lobby.end()}; }

void RoomService::ListingAdded(const Room& room) {
    if (m_Lobby.empty()) return;
    m_Outbox.SendMany(LobbyPeers(), W::RoomListUpdate{{EntryOf(room)}});
}

void RoomService::ListingRemoved(const std::string& name) {
    if (m_Lobby.empty()) return;
    m_Outbox.SendMany(LobbyPeers(), W::RoomListUpdate{{W::RoomEntry{name, true, {}}}});
}

void RoomService::ListingChanged(const Room& room, const W::Properties& changed) {
    if (m_Lobby.empty()) return;
    bool listed = false;
    for (const auto& [key, value] : changed) listed = listed || room.IsListedKey(key);
    if (listed) m_Outbox.SendMany(LobbyPeers(), W::RoomListUpdate{{EntryOf(room)}});
}

}  // namespace Tarvex::Rooms
