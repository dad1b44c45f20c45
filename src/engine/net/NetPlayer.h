#pragma once
#include <string>

#include "engine/net/Properties.h"

namespace Engine {

// One member of the current room, as this client knows it.
struct NetPlayer {
    int ActorNumber = 0;
    std::string NickName;
    bool IsHost = false;
    bool IsLocal = false;
    PropertyTable Properties;

    template <class T>
    std::optional<T> Property(const std::string& key) const {
        return PropertyAs<T>(Properties, key);
    }
};

} // namespace Engine
