#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/Properties.h"

namespace Engine {

// One entry of the lobby's room list: the room's name and its listed
// properties. A removed entry tells that the room is gone from the list.
struct RoomInfo {
    std::string Name;
    bool Removed = false;
    PropertyTable Properties;

    template <class T>
    std::optional<T> Property(const std::string& key) const {
        return PropertyAs<T>(Properties, key);
    }
};

// How a room is created.
struct RoomOptions {
    std::uint8_t MaxPlayers = 2;
    bool IsOpen = true;
    bool IsVisible = true;
    PropertyTable Properties;
    // Keys that devices browsing the room list see.
    std::vector<std::string> ListedKeys;
    // Empty: no password. The service keeps only a hash and lists the
    // "Password" key with an empty text.
    std::string Password;
};

} // namespace Engine
