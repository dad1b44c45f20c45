#pragma once
// One room's state as the server keeps it.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PasswordHash.h"
#include "engine/wire/Protocol.h"

namespace Tarvex::Rooms {

using PeerId = std::uint32_t;

struct Room {
    std::string name;
    std::uint8_t maxPlayers = 2;
    bool open = true;
    bool visible = true;
    Engine::Wire::Properties properties;  // as published (password and ban list blanked)
    std::vector<std::string> listedKeys;
    PasswordHash password;
    std::string banList;  // the real "BannedUsers" text, never published

    std::int32_t nextActor = 1;
    std::int32_t host = 0;
    std::map<std::int32_t, PeerId> members;  // actor -> peer, ascending actor

    std::vector<Engine::Wire::Instantiated> views;  // live instantiations, in order
    std::size_t viewBytes = 0;                       // their footprint
    std::map<std::int32_t, std::size_t> viewBytesOf; // per instantiating actor
    std::map<std::int32_t, std::int32_t> owners;    // view id -> owner, when transferred
    std::map<std::int32_t, std::int32_t> liveIds;   // instantiated view id -> creator

    // Actors whose readiness for the current battle was relayed.
    std::set<std::int32_t> readyActors;

    // Wrong passwords per client address.
    struct PasswordFailures {
        std::size_t count = 0;
        std::uint64_t lastMs = 0;
        std::uint64_t waitUntilMs = 0;
        bool logged = false;
    };
    std::map<std::uint32_t, PasswordFailures> passwordFailures;

    bool IsListedKey(const std::string& key) const;
    bool Has(std::int32_t actor) const { return members.count(actor) != 0; }
    PeerId PeerOf(std::int32_t actor) const;
    // The view's owner: transferred owner, else its range's actor, the host
    // for room ids.
    std::int32_t OwnerOf(std::int32_t viewId) const;
    std::vector<PeerId> Peers(std::int32_t exceptActor = 0) const;
    std::uint8_t PlayerCount() const { return static_cast<std::uint8_t>(members.size()); }
};

}  // namespace Tarvex::Rooms
