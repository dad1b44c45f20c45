/*
 * Keeps a room's members in a map ordered by actor number and derives their local and host flags
 * from the room's LocalActor and HostActor.
 */
#include "engine/net/NetRoom.h"

namespace Engine {

NetPlayer* NetRoom::Player(int actor) {
    auto it = m_Players.find(actor);
    return it == m_Players.end() ? nullptr : &it->second;
}

const NetPlayer* NetRoom::Player(int actor) const {
    auto it = m_Players.find(actor);
    return it == m_Players.end() ? nullptr : &it->second;
}

std::vector<const NetPlayer*> NetRoom::Players() const {
    std::vector<const NetPlayer*> out;
    out.reserve(m_Players.size());
    for (const auto& [actor, player] : m_Players) out.push_back(&player);
    return out;
}

// LocalActor and HostActor must be set before this call, since both flags are computed from them
// here, whatever the caller filled in. A member with the same actor number is overwritten.
NetPlayer& NetRoom::AddPlayer(NetPlayer player) {
    player.IsLocal = player.ActorNumber == LocalActor;
    player.IsHost = player.ActorNumber == HostActor;
    const int actor = player.ActorNumber;
    return m_Players[actor] = std::move(player);
}

void NetRoom::RemovePlayer(int actor) { m_Players.erase(actor); }

void NetRoom::SetHost(int actor) {
    HostActor = actor;
    for (auto& [a, player] : m_Players) player.IsHost = a == actor;
}

} // namespace Engine
