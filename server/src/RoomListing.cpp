// What lobby browsers see of rooms: the name and the listed properties. A
// new browser gets the whole list in parts; changes are batched per lobby
// tick, so a client churning rooms costs each browser a few messages a
// second, not one per change.
#include "PacketParts.h"
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

// Measured as an update holding just this entry, so the message's own overhead is counted again
// for each entry and a part's total errs on the high side.
std::size_t EncodedSize(const W::RoomEntry& entry) { return W::Encode(W::RoomListUpdate{{entry}}).size(); }

// Splits entries into parts that each fit one packet.
std::vector<std::vector<W::RoomEntry>> Split(std::vector<W::RoomEntry> entries) {
    // Starting with one part means an empty list still yields a part, so a browser of an empty
    // lobby gets a RoomList marked as last.
    std::vector<std::vector<W::RoomEntry>> parts(1);
    PartBudget budget;
    for (auto& entry : entries) {
        if (!budget.Take(EncodedSize(entry), W::FootprintOf(entry))) {
            parts.emplace_back();
            budget.Reset();
            budget.Take(EncodedSize(entry), W::FootprintOf(entry));
        }
        parts.back().push_back(std::move(entry));
    }
    return parts;
}

}  // namespace

W::RoomEntry RoomService::EntryOf(const Room& room) const {
    W::RoomEntry entry;
    entry.name = room.name;
    for (const auto& key : room.listedKeys) {
        const auto it = room.properties.find(key);
        if (it != room.properties.end()) entry.properties.emplace(key, it->second);
    }
    return entry;
}

// Takes the table apart from the room so that a caller can measure a merged one before storing it;
// EntryOf reads the stored one.
std::size_t RoomService::ListedBytes(const Room& room, const W::Properties& properties) const {
    W::RoomEntry entry;
    entry.name = room.name;
    for (const auto& key : room.listedKeys)
        if (const auto it = properties.find(key); it != properties.end()) entry.properties.emplace(key, it->second);
    return EncodedSize(entry);
}

std::vector<PeerId> RoomService::LobbyPeers() const { return {m_Lobby.begin(), m_Lobby.end()}; }

void RoomService::SendRoomList(Client& c) {
    std::vector<W::RoomEntry> entries;
    entries.reserve(m_Rooms.size());
    for (const auto& [name, room] : m_Rooms)
        if (room->visible) entries.push_back(EntryOf(*room));
    auto parts = Split(std::move(entries));
    // Only the final part carries true: with 3 parts the flags are false, false, true. A failed
    // send ends the list.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!m_Outbox.Send(c.peer, W::RoomList{std::move(parts[i]), i + 1 == parts.size()})) return;
}

// Only names are queued, and a set keeps each once: ten changes in one tick give one entry, built
// from the room's state at the flush.
void RoomService::ListingAdded(const Room& room) { m_ListingDirty.insert(room.name); }

void RoomService::ListingRemoved(const std::string& name) { m_ListingDirty.insert(name); }

void RoomService::ListingChanged(const Room& room, const W::Properties& changed) {
    for (const auto& [key, value] : changed)
        if (room.IsListedKey(key)) return ListingAdded(room);
}

void RoomService::FlushListing() {
    if (m_ListingDirty.empty()) return;
    // No browser is waiting, and a later one gets the full list from SendRoomList.
    if (m_Lobby.empty()) {
        m_ListingDirty.clear();
        return;
    }
    std::vector<W::RoomEntry> entries;
    entries.reserve(m_ListingDirty.size());
    for (const std::string& name : m_ListingDirty) {
        const auto it = m_Rooms.find(name);
        // A name that is gone or hidden by now goes out as a removal, even if ListingAdded queued
        // it; a room removed and recreated within the tick goes out as present.
        if (it != m_Rooms.end() && it->second->visible) entries.push_back(EntryOf(*it->second));
        else entries.push_back(W::RoomEntry{name, true, {}});
    }
    m_ListingDirty.clear();
    const auto peers = LobbyPeers();
    for (auto& part : Split(std::move(entries))) m_Outbox.SendMany(peers, W::RoomListUpdate{std::move(part)});
}

}  // namespace Tarvex::Rooms
