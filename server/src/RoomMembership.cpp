// Creating, joining and leaving rooms; host promotion; closing a player's
// connection to the room.
#include <algorithm>
#include <set>

#include "BanList.h"
#include "GameKeys.h"
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

bool ValidRoomName(const std::string& name, std::size_t max) {
    if (name.empty() || name.size() > max) return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7f;
    });
}

template <class T> const T* PropertyOf(const W::Properties& p, const char* key) {
    const auto it = p.find(key);
    return it == p.end() ? nullptr : it->second.Get<T>();
}

}  // namespace

void RoomService::FailJoin(Client& c, W::JoinOp op, W::JoinError code, const std::string& room) {
    m_Log.Info(std::string(op == W::JoinOp::Create ? "create" : "join") + " of \"" + room + "\" by " + Who(c) +
               " failed: " + W::JoinErrorText(code));
    m_Outbox.Send(c.peer, W::JoinFailed{op, code, room, W::JoinErrorText(code)});
}

void RoomService::Handle(Client& c, W::CreateRoom& m) {
    const auto fail = [&](W::JoinError code) { FailJoin(c, W::JoinOp::Create, code, m.name); };
    if (c.room) return fail(W::JoinError::AlreadyInRoom);
    if (!ValidRoomName(m.name, m_Limits.maxRoomNameBytes)) return fail(W::JoinError::InvalidRequest);
    if (m_Rooms.count(m.name)) return fail(W::JoinError::NameTaken);
    if (m_Rooms.size() >= m_Limits.maxRooms) return fail(W::JoinError::ServerFull);
    if (m.maxPlayers > m_Limits.maxPlayersPerRoom) return fail(W::JoinError::InvalidRequest);
    std::string why;
    if (!ValidProperties(m.properties, why) || m.listedKeys.size() > m_Limits.maxListedKeys) {
        m_Log.Info("create of \"" + m.name + "\": " + why);
        return fail(W::JoinError::InvalidRequest);
    }
    for (const auto& key : m.listedKeys)
        if (key.empty() || key.size() > m_Limits.maxKeyBytes) return fail(W::JoinError::InvalidRequest);

    auto room = std::make_unique<Room>();
    room->name = m.name;
    room->maxPlayers = m.maxPlayers == 0 ? m_Limits.maxPlayersPerRoom : m.maxPlayers;
    room->open = m.open;
    room->visible = m.visible;
    for (auto& key : m.listedKeys)
        if (!room->IsListedKey(key)) room->listedKeys.push_back(std::move(key));
    AbsorbGuardedRoomKeys(*room, m.properties);
    room->properties = std::move(m.properties);
    Room& added = *m_Rooms.emplace(room->name, std::move(room)).first->second;
    m_Log.Info("room \"" + added.name + "\" created by " + Who(c));
    EnterRoom(c, added, true);
}

W::JoinError RoomService::CheckJoin(const Client& c, const Room& room, const std::string& password) const {
    const auto* uid = PropertyOf<std::string>(c.properties, GameKeys::DeviceUID);
    if (uid && IsBanned(room.banList, *uid)) return W::JoinError::Banned;
    if (!room.open) return W::JoinError::Closed;
    if (room.members.size() >= room.maxPlayers || room.nextActor > m_Limits.maxActorNumber) return W::JoinError::Full;
    const auto* isPrivate = PropertyOf<bool>(room.properties, GameKeys::IsPrivate);
    if (isPrivate && *isPrivate) {
        // A private room asks for its password; its ping limit is not applied.
        if (!room.password.Empty() && !room.password.Matches(password)) return W::JoinError::WrongPassword;
        return W::JoinError::None;
    }
    const auto* hasLimit = PropertyOf<bool>(room.properties, GameKeys::HasPingLimit);
    const auto* limit = PropertyOf<std::int32_t>(room.properties, GameKeys::PingLimit);
    if (hasLimit && *hasLimit && limit) {
        const std::uint32_t ping = m_Outbox.RoundTripMs(c.peer);
        if (static_cast<std::int64_t>(ping) > *limit) return W::JoinError::PingTooHigh;
    }
    return W::JoinError::None;
}

void RoomService::Handle(Client& c, W::JoinRoom& m) {
    if (c.room) return FailJoin(c, W::JoinOp::Join, W::JoinError::AlreadyInRoom, m.name);
    const auto it = m_Rooms.find(m.name);
    if (it == m_Rooms.end()) return FailJoin(c, W::JoinOp::Join, W::JoinError::NotFound, m.name);
    const W::JoinError error = CheckJoin(c, *it->second, m.password);
    if (error != W::JoinError::None) return FailJoin(c, W::JoinOp::Join, error, m.name);
    EnterRoom(c, *it->second, false);
}

void RoomService::EnterRoom(Client& c, Room& room, bool created) {
    if (c.inLobby) {
        c.inLobby = false;
        m_Lobby.erase(c.peer);
    }
    const std::int32_t actor = room.nextActor++;
    c.room = &room;
    c.actor = actor;
    room.members[actor] = c.peer;
    if (created) room.host = actor;
    room.properties[GameKeys::Players] = W::Value(room.PlayerCount());

    W::RoomJoined joined;
    joined.name = room.name;
    joined.created = created;
    joined.maxPlayers = room.maxPlayers;
    joined.open = room.open;
    joined.visible = room.visible;
    joined.properties = room.properties;
    joined.listedKeys = room.listedKeys;
    joined.localActor = actor;
    joined.hostActor = room.host;
    for (const auto& [memberActor, peer] : room.members) {
        const Client& member = m_Clients.at(peer);
        joined.players.push_back(W::PlayerInfo{memberActor, member.nickname, memberActor == room.host, member.properties});
    }
    joined.views = room.views;
    for (const auto& [viewId, owner] : room.owners) joined.owners.push_back(W::ViewOwner{viewId, owner});
    m_Outbox.Send(c.peer, joined);

    if (created) {
        if (room.visible) ListingAdded(room);
        return;
    }
    m_Outbox.SendMany(room.Peers(actor), W::PlayerJoined{W::PlayerInfo{actor, c.nickname, false, c.properties}});
    PublishPlayerCount(room);
    // The joiner's snapshot already holds the count; the others and the
    // lobby get it as a change.
}

void RoomService::PublishPlayerCount(Room& room) {
    W::Properties changed{{GameKeys::Players, W::Value(room.PlayerCount())}};
    room.properties[GameKeys::Players] = changed.begin()->second;
    m_Outbox.SendMany(room.Peers(), W::RoomPropertiesChanged{0, changed});
    if (room.visible) ListingChanged(room, changed);
}

void RoomService::Handle(Client& c, W::LeaveRoom&) {
    if (!c.room) return Refuse(c, W::MsgKind::LeaveRoom, W::RefuseCode::NotInRoom, "not in a room");
    const PeerId peer = c.peer;
    LeaveCurrentRoom(c, W::LeaveReason::Left);
    m_Outbox.Send(peer, W::LeftRoom{W::LeaveReason::Left});
}

void RoomService::LeaveCurrentRoom(Client& c, W::LeaveReason reason) {
    if (!c.room) return;
    Room& room = *c.room;
    const std::int32_t actor = c.actor;
    room.members.erase(actor);
    c.room = nullptr;
    c.actor = 0;
    if (room.members.empty()) {
        m_Log.Info("room \"" + room.name + "\" closed: empty");
        const bool listed = room.visible;
        const std::string name = room.name;
        m_Rooms.erase(name);
        if (listed) ListingRemoved(name);
        return;
    }
    const auto peers = room.Peers();
    m_Outbox.SendMany(peers, W::PlayerLeft{actor, reason});
    if (room.host == actor) {
        room.host = room.members.begin()->first;  // lowest actor number
        m_Log.Info("room \"" + room.name + "\": host is now actor " + std::to_string(room.host));
        m_Outbox.SendMany(peers, W::HostChanged{room.host});
    }
    RemoveViewsOf(room, actor);
    PublishPlayerCount(room);
}

void RoomService::RemoveViewsOf(Room& room, std::int32_t leaver) {
    const auto peers = room.Peers();
    std::vector<W::Instantiated> kept;
    for (auto& inst : room.views) {
        if (inst.owner != leaver) {
            kept.push_back(std::move(inst));
            continue;
        }
        for (std::int32_t id : inst.viewIds) {
            room.liveIds.erase(id);
            room.owners.erase(id);
        }
        if (!inst.viewIds.empty()) m_Outbox.SendMany(peers, W::Destroyed{leaver, inst.viewIds.front()});
    }
    room.views = std::move(kept);
    for (auto& [viewId, owner] : room.owners) {
        if (owner != leaver) continue;
        owner = room.host;
        m_Outbox.SendMany(peers, W::OwnershipChanged{0, viewId, room.host});
    }
}

void RoomService::Handle(Client& c, W::CloseConnection& m) {
    const auto answer = [&](bool accepted, W::RefuseCode code, const std::string& why) {
        if (!accepted)
            m_Log.Info("close-connection of actor " + std::to_string(m.actor) + " by " + Who(c) + " refused: " + why);
        m_Outbox.Send(c.peer, W::CloseConnectionResult{m.actor, accepted, code});
    };
    if (!c.room) return answer(false, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (room.host != c.actor) return answer(false, W::RefuseCode::NotHost, "not the host");
    if (m.actor == c.actor) return answer(false, W::RefuseCode::NotAllowed, "the host cannot close itself");
    const PeerId target = room.PeerOf(m.actor);
    if (target == 0) return answer(false, W::RefuseCode::UnknownTarget, "no such player");
    answer(true, W::RefuseCode::None, "");
    m_Log.Info("room \"" + room.name + "\": host closed actor " + std::to_string(m.actor));
    LeaveCurrentRoom(m_Clients.at(target), W::LeaveReason::Kicked);
    m_Outbox.Send(target, W::LeftRoom{W::LeaveReason::Kicked});
}

}  // namespace Tarvex::Rooms
