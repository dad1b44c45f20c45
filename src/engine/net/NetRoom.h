#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetPlayer.h"
#include "engine/net/Properties.h"

namespace Engine {

// The room this client is in: its settings, properties and members by
// actor number.
class NetRoom {
public:
    std::string Name;
    std::uint8_t MaxPlayers = 0;
    bool IsOpen = true;
    bool IsVisible = true;
    PropertyTable Properties;
    std::vector<std::string> ListedKeys;
    int LocalActor = 0;
    int HostActor = 0;

    std::size_t PlayerCount() const { return m_Players.size(); }
    NetPlayer* Player(int actor);
    const NetPlayer* Player(int actor) const;
    // Members ordered by actor number.
    std::vector<const NetPlayer*> Players() const;
    NetPlayer& AddPlayer(NetPlayer player);
    void RemovePlayer(int actor);
    // Moves the host flag to that actor.
    void SetHost(int actor);

    template <class T>
    std::optional<T> Property(const std::string& key) const {
        return PropertyAs<T>(Properties, key);
    }

private:
    std::map<int, NetPlayer> m_Players;
};

} // namespace Engine
