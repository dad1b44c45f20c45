// Game traffic inside a room: events, remote calls, networked views and
// state streams, each relayed with the sender's actor number.
#include <algorithm>
#include <set>

#include "ChatFilter.h"
#include "engine/wire/Footprint.h"
#include "GameKeys.h"
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

// Checks each game message against the sender's room, role and limits, then sends it on through
// the outbox under the sender's actor number, so a client cannot speak for another. Instantiate
// and Destroy also keep the room's record of views, where liveIds, owners, views and the byte
// totals must change together. Streams take a shorter path: RelayStreamPacket or the Stream
// handler checks ownership, RelayStream either sends or holds the payload, and ReleaseHeldStreams
// later checks again and sends what waited. Handlers validate before they move data out of the
// message, because a refused request must leave no half-made view behind.
void RoomService::Handle(Client& c, W::RaiseEvent& m, std::uint64_t nowMs) {
    const W::MsgKind kind = W::MsgKind::RaiseEvent;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (GameKeys::IsHostOnlyEvent(m.code) && room.host != c.actor)
        return Refuse(c, kind, W::RefuseCode::NotHost, "event " + std::to_string(m.code) + " is the host's");
    if (m.code == GameKeys::Chat) {
        const ChatVerdict verdict = FilterChat(m.content, c.nickname, m_Limits.maxChatBytes);
        if (!verdict.Ok()) return Refuse(c, kind, verdict.code, verdict.why);
        // The bucket is charged after the filter, so a line the filter rejects uses up no chat
        // token.
        if (!c.chat.Take(nowMs)) return Refuse(c, kind, W::RefuseCode::RateLimited, "chat too fast");
    }
    // A battle starts with the host's scene load; each player's readiness
    // counts once per battle, however often it is sent.
    if (m.code == GameKeys::LoadScene) room.readyActors.clear();
    // insert reports false when the actor is already in the set, which marks a repeat. The set
    // empties again only when a LoadScene event passes the host check above.
    if (m.code == GameKeys::SyncInGameReady && !room.readyActors.insert(c.actor).second)
        return Refuse(c, kind, W::RefuseCode::NotAllowed, "readiness already counted for this battle");
    // The content is moved out here, so checks that read it have to come earlier.
    W::EventRelay relay{c.actor, m.code, std::move(m.content)};
    switch (m.target) {
        case W::EventTarget::All: return m_Outbox.SendMany(room.Peers(), relay);
        case W::EventTarget::Others: return m_Outbox.SendMany(room.Peers(c.actor), relay);
        case W::EventTarget::Actors: {
            if (m.actors.size() > m_Limits.maxEventActors)
                return Refuse(c, kind, W::RefuseCode::InvalidContent, "too many target actors");
            // Repeated targets are merged and actors no longer in the room are skipped: a list of
            // 3, 3, 7 with 7 gone reaches only actor 3, once. The sender may list itself.
            std::set<std::int32_t> unique(m.actors.begin(), m.actors.end());
            std::vector<PeerId> peers;
            for (std::int32_t actor : unique)
                if (const PeerId peer = room.PeerOf(actor)) peers.push_back(peer);
            return m_Outbox.SendMany(peers, relay);
        }
    }
}

// Adds up the views, the room properties and the properties of each member. Members are looked up
// with at(), which throws for a missing client, so a client must leave its room before its record
// is erased, as OnDisconnect does.
std::size_t RoomService::RoomStoredBytes(const Room& room) const {
    std::size_t total = room.viewBytes + W::FootprintOf(room.properties).bytes;
    for (const auto& [actor, peer] : room.members) total += W::FootprintOf(m_Clients.at(peer).properties).bytes;
    return total;
}

std::size_t RoomService::PlayerStoredBytes(PeerId peer) const {
    const auto it = m_Clients.find(peer);
    if (it == m_Clients.end()) return 0;
    const Client& c = it->second;
    std::size_t total = W::FootprintOf(c.properties).bytes;
    // Uses find rather than operator[], since the room is read-only here and a player without
    // views may have no entry.
    if (c.room)
        if (const auto v = c.room->viewBytesOf.find(c.actor); v != c.room->viewBytesOf.end()) total += v->second;
    return total;
}

void RoomService::Handle(Client& c, W::Rpc& m) {
    const W::MsgKind kind = W::MsgKind::Rpc;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    // Only the sign of the view id is checked, not whether the view is live.
    if (m.viewId <= 0) return Refuse(c, kind, W::RefuseCode::InvalidContent, "bad view id");
    if (m.method.empty() || m.method.size() > m_Limits.maxMethodBytes)
        return Refuse(c, kind, W::RefuseCode::InvalidContent, "bad method name");
    W::RpcRelay relay{c.actor, m.viewId, std::move(m.method), std::move(m.args)};
    // PeerOf gives 0 when the actor is not in the room. The sender is then told, whereas an event
    // to a missing actor is skipped silently.
    const auto toActor = [&](std::int32_t actor) {
        const PeerId peer = room.PeerOf(actor);
        if (peer == 0) return Refuse(c, kind, W::RefuseCode::UnknownTarget, "no player " + std::to_string(actor));
        m_Outbox.Send(peer, relay);
    };
    switch (m.target) {
        case W::RpcTarget::All: return m_Outbox.SendMany(room.Peers(), relay);
        case W::RpcTarget::Others: return m_Outbox.SendMany(room.Peers(c.actor), relay);
        case W::RpcTarget::Host: return toActor(room.host);
        case W::RpcTarget::Player: return toActor(m.targetActor);
        case W::RpcTarget::ViewOwner: return toActor(room.OwnerOf(m.viewId));
    }
}

void RoomService::Handle(Client& c, W::Instantiate& m) {
    const W::MsgKind kind = W::MsgKind::Instantiate;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (m.templateName.empty() || m.templateName.size() > m_Limits.maxTemplateBytes)
        return Refuse(c, kind, W::RefuseCode::InvalidContent, "bad template name");
    if (m.viewIds.empty() || m.viewIds.size() > m_Limits.maxViewIdsPerInstantiate)
        return Refuse(c, kind, W::RefuseCode::InvalidContent, "bad view id count");
    // Counts ids rather than instantiations: with a limit of 100 and 98 ids live, a message
    // bringing 2 passes and one bringing 3 is refused.
    if (room.liveIds.size() + m.viewIds.size() > m_Limits.maxViewsPerRoom)
        return Refuse(c, kind, W::RefuseCode::LimitReached, "too many views in the room");
    std::set<std::int32_t> seen;
    for (std::int32_t id : m.viewIds) {
        const std::int32_t range = W::RangeOwnerOf(id);
        // A player may use only ids from its own range, and range 0 belongs to the current host.
        // Multiples of kViewIdsPerActor are refused for everyone.
        const bool mine = id > 0 && id % W::kViewIdsPerActor != 0 &&
                          (range == c.actor || (range == 0 && room.host == c.actor));
        if (!mine) return Refuse(c, kind, W::RefuseCode::NotOwner, "view id " + std::to_string(id) + " is not in the sender's range");
        // seen catches an id listed twice in this message, and liveIds one that an earlier
        // instantiation still holds.
        if (!seen.insert(id).second || room.liveIds.count(id))
            return Refuse(c, kind, W::RefuseCode::InvalidContent, "view id " + std::to_string(id) + " in use");
    }
    W::Instantiated inst{c.actor, std::move(m.templateName), m.position, m.rotation, std::move(m.viewIds), std::move(m.data)};
    // What the room keeps for latecomers is bounded per view, per player
    // and per room; going over is refused like a malformed message.
    const std::size_t bytes = W::FootprintOf(inst).bytes;
    // Refuse must come before Strike: the strike may kick the sender and destroy c, which Refuse
    // still needs. Callers return at once for the same reason.
    const auto over = [&](const std::string& why) {
        Refuse(c, kind, W::RefuseCode::LimitReached, why);
        Strike(c, "instantiation over the stored bytes: " + why, m_NowMs);
    };
    if (bytes > m_Limits.maxViewBytes) return over("instantiation data too large");
    // Properties and views share one allowance. With a limit of 1000, views of 600 and properties
    // of 300, a new view of 100 just fits and one of 101 is refused.
    if (room.viewBytesOf[c.actor] + W::FootprintOf(c.properties).bytes + bytes > m_Limits.maxPlayerStoredBytes)
        return over("the player's views hold too much");
    if (RoomStoredBytes(room) + bytes > m_Limits.maxRoomStoredBytes) return over("the room's views hold too much");
    // From here on nothing is refused, so the totals, the live ids and the stored view stay in
    // step. The same footprint is subtracted again in Destroy.
    room.viewBytes += bytes;
    room.viewBytesOf[c.actor] += bytes;
    for (std::int32_t id : inst.viewIds) room.liveIds[id] = c.actor;
    m_Outbox.SendMany(room.Peers(c.actor), inst);
    // Stored last because the move empties inst, which the id loop and the relay above still read.
    room.views.push_back(std::move(inst));
}

void RoomService::Handle(Client& c, W::Destroy& m) {
    const W::MsgKind kind = W::MsgKind::Destroy;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (!room.liveIds.count(m.viewId)) return Refuse(c, kind, W::RefuseCode::UnknownTarget, "no such view");
    // The host may destroy any live view in its room, and other players only those they own at the
    // moment.
    if (room.OwnerOf(m.viewId) != c.actor && room.host != c.actor)
        return Refuse(c, kind, W::RefuseCode::NotOwner, "not the view's owner");
    const auto it = std::find_if(room.views.begin(), room.views.end(), [&](const W::Instantiated& inst) {
        return std::find(inst.viewIds.begin(), inst.viewIds.end(), m.viewId) != inst.viewIds.end();
    });
    if (it != room.views.end()) {
        // One id takes down its whole instantiation: if a view was created with ids 11 and 12,
        // destroying 12 frees both, along with any ownership transfers recorded for them.
        for (std::int32_t id : it->viewIds) {
            room.liveIds.erase(id);
            room.owners.erase(id);
        }
        const std::size_t bytes = W::FootprintOf(*it).bytes;
        room.viewBytes -= bytes;
        // The bytes are credited to the actor that instantiated the view, not its present owner,
        // because a transfer changes only room.owners and never moves the charge.
        room.viewBytesOf[it->owner] -= bytes;
        room.views.erase(it);
    }
    m_Outbox.SendMany(room.Peers(c.actor), W::Destroyed{c.actor, m.viewId});
}

void RoomService::Handle(Client& c, W::TransferOwnership& m) {
    const W::MsgKind kind = W::MsgKind::TransferOwnership;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (m.viewId <= 0 || m.viewId % W::kViewIdsPerActor == 0)
        return Refuse(c, kind, W::RefuseCode::InvalidContent, "bad view id");
    if (room.OwnerOf(m.viewId) != c.actor && room.host != c.actor)
        return Refuse(c, kind, W::RefuseCode::NotOwner, "not the view's owner");
    if (!room.Has(m.newOwner)) return Refuse(c, kind, W::RefuseCode::UnknownTarget, "no such player");
    // The cap applies to new entries only, so a view that was already transferred can change hands
    // again when the map is full.
    if (room.owners.size() >= m_Limits.maxViewsPerRoom && !room.owners.count(m.viewId))
        return Refuse(c, kind, W::RefuseCode::LimitReached, "too many transferred views");
    room.owners[m.viewId] = m.newOwner;
    // Goes to the sender too, unlike Instantiated and Destroyed, so all members learn of the new
    // owner from the same message.
    m_Outbox.SendMany(room.Peers(), W::OwnershipChanged{c.actor, m.viewId, m.newOwner});
}

void RoomService::Handle(Client& c, W::Stream& m) {
    // Streams are never answered: a stale one after an ownership change is
    // normal and simply dropped.
    if (!c.room || c.room->OwnerOf(m.viewId) != c.actor) {
        ++m_Dropped;
        return;
    }
    RelayStream(c, m.viewId, m.payload.data(), m.payload.size());
}

void RoomService::RelayStream(Client& c, std::int32_t viewId, const std::uint8_t* payload, std::size_t size) {
    if (!m_HoldStreams) return RelayStreamNow(c, viewId, payload, size);
    // The peer fills the upper 32 bits and the view id the lower: peer 2 with view 5 gives
    // 0x200000005. Casting the id to unsigned first stops a negative one from spreading its sign
    // into the peer's half.
    const std::uint64_t key = (static_cast<std::uint64_t>(c.peer) << 32) | static_cast<std::uint32_t>(viewId);
    // emplace leaves an existing entry alone, so a later stream finds the index of the first one,
    // and its payload replaces the old one without losing its place in the order.
    const auto [slot, fresh] = m_HeldSlot.emplace(key, m_Held.size());
    if (fresh) {
        m_Held.push_back(HeldStream{c.peer, viewId, std::vector<std::uint8_t>(payload, payload + size)});
        return;
    }
    m_Held[slot->second].payload.assign(payload, payload + size);
    ++m_Superseded;
}

void RoomService::HoldStreams(bool hold) {
    // The release happens only when holding ends; switching to the same state again sends nothing.
    if (m_HoldStreams && !hold) ReleaseHeldStreams();
    m_HoldStreams = hold;
}

std::size_t RoomService::ReleaseHeldStreams() {
    std::size_t relayed = 0;
    for (HeldStream& held : m_Held) {
        // The sender may have left, or lost the view, since it was held.
        const auto it = m_Clients.find(held.peer);
        // Ownership was checked when the stream arrived, but the answer may have changed while it
        // waited. Streams that fail now count as dropped and not in the returned total.
        if (it == m_Clients.end() || !it->second.room || it->second.room->OwnerOf(held.viewId) != it->second.actor) {
            ++m_Dropped;
            continue;
        }
        RelayStreamNow(it->second, held.viewId, held.payload.data(), held.payload.size());
        ++relayed;
    }
    // Both are cleared together because m_HeldSlot stores indexes into m_Held; an entry left over
    // would point at the wrong stream or past the end.
    m_Held.clear();
    m_HeldSlot.clear();
    return relayed;
}

// Needs a client that is in a room, which the callers have checked. m_Targets is cleared rather
// than rebuilt so its memory serves the next relay, and a sender alone in the room causes no send.
void RoomService::RelayStreamNow(Client& c, std::int32_t viewId, const std::uint8_t* payload, std::size_t size) {
    m_Targets.clear();
    for (const auto& [actor, peer] : c.room->members)
        if (actor != c.actor) m_Targets.push_back(peer);
    if (!m_Targets.empty()) m_Outbox.SendStreamRelay(m_Targets, c.actor, viewId, payload, size);
}

bool RoomService::RelayStreamPacket(Client& c, const std::uint8_t* data, std::size_t size) {
    // Stream: u8 kind, i32 view id, u16 length, payload; exactly what the
    // decoder takes, or the general path handles it.
    constexpr std::size_t kHead = 1 + 4 + 2;
    if (size < kHead || data[0] != static_cast<std::uint8_t>(W::MsgKind::Stream)) return false;
    // The length is little-endian: bytes 44 and 1 mean 44 + 256 = 300, so the packet must be
    // exactly 307 bytes with its 7-byte head.
    const std::size_t length = static_cast<std::size_t>(data[5]) | (static_cast<std::size_t>(data[6]) << 8);
    // A client that has not said hello is sent down the general path as well, where OnMessage
    // strikes it.
    if (length > W::kMaxStreamPayload || size != kHead + length || !c.helloed) return false;
    // Each byte is widened to unsigned before shifting, so a high top byte cannot overflow a
    // signed int.
    const auto viewId = static_cast<std::int32_t>(static_cast<std::uint32_t>(data[1]) | (static_cast<std::uint32_t>(data[2]) << 8) |
                                                  (static_cast<std::uint32_t>(data[3]) << 16) |
                                                  (static_cast<std::uint32_t>(data[4]) << 24));
    if (!c.room || c.room->OwnerOf(viewId) != c.actor) {
        ++m_Dropped;
        // Returning true here matters: false would have the same packet decoded and its ownership
        // checked a second time.
        return true;
    }
    RelayStream(c, viewId, data + kHead, length);
    return true;
}

}  // namespace Tarvex::Rooms
