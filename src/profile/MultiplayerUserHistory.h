#pragma once
#include <cstdint>
#include <string>

#include "app/PerkType.h"

namespace Tarvex {

// Another player met in an online room, from that player's published
// properties.
struct MultiplayerUserHistory {
    std::string ID;  // games-service user id
    std::string DisplayName;
    std::string Email;
    std::string DeviceUID;
    Tarvex::PerkType PerkType = Tarvex::PerkType::Gunslinger;
    std::uint8_t PerkTier = 0;
    std::uint8_t PerkLevel = 0;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("ID", r.ID);
        v("DisplayName", r.DisplayName);
        v("Email", r.Email);
        v("DeviceUID", r.DeviceUID);
        v("PerkType", r.PerkType);
        v("PerkTier", r.PerkTier);
        v("PerkLevel", r.PerkLevel);
    }
};

} // namespace Tarvex
