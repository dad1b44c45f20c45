/*
 * Answers lookups on one room's plain tables and changes none of them; a missing actor comes back
 * as peer 0, and an untransferred view falls back from the owners table to its id range.
 */
#include "Room.h"

#include <algorithm>

namespace Tarvex::Rooms {

bool Room::IsListedKey(const std::string& key) const {
    return std::find(listedKeys.begin(), listedKeys.end(), key) != listedKeys.end();
}

PeerId Room::PeerOf(std::int32_t actor) const {
    const auto it = members.find(actor);
    return it == members.end() ? 0 : it->second;
}

std::int32_t Room::OwnerOf(std::int32_t viewId) const {
    const auto it = owners.find(viewId);
    if (it != owners.end()) return it->second;
    const std::int32_t range = Engine::Wire::RangeOwnerOf(viewId);
    // A range of 0 is a room id, so its owner follows host promotion.
    return range == 0 ? host : range;
}

std::vector<PeerId> Room::Peers(std::int32_t exceptActor) const {
    std::vector<PeerId> peers;
    peers.reserve(members.size());
    for (const auto& [actor, peer] : members)
        if (actor != exceptActor) peers.push_back(peer);
    return peers;
}

}  // namespace Tarvex::Rooms
