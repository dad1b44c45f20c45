// Creating, joining and leaving rooms; host promotion; closing a player's
// connection to the room.
#include <algorithm>
#include <set>

#include <cctype>

#include "BanList.h"
#include "PacketParts.h"
#include "GameKeys.h"
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

// The limit counts bytes, not characters. Control bytes are refused; UTF-8 bytes from 0x80 up
// pass, and without the cast to unsigned a signed char would make them negative and so below 0x20.
bool ValidRoomName(const std::string& name, std::size_t max) {
    if (name.empty() || name.size() > max) return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7f;
    });
}

// Null means the key is absent or holds another type, so a caller treats a wrongly typed property
// as unset. The pointer reaches into the table and dies with that entry.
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
    // Only looks at the allowance; the token is taken once every check has passed, so a refused
    // create costs none.
    if (c.creates.Tokens(m_NowMs) < 1) return fail(W::JoinError::RateLimited);
    std::string why;
    if (!ValidProperties(m.properties, why) || m.listedKeys.size() > m_Limits.maxListedKeys) {
        m_Log.Info("create of \"" + m.name + "\": " + why);
        return fail(W::JoinError::InvalidRequest);
    }
    for (const auto& key : m.listedKeys)
        if (key.empty() || key.size() > m_Limits.maxKeyBytes) return fail(W::JoinError::InvalidRequest);

    auto room = std::make_unique<Room>();
    room->name = m.name;
    // 0 asks for the server's maximum: with a limit of 8, 0 becomes 8, 5 stays 5 and 9 was refused
    // above.
    room->maxPlayers = m.maxPlayers == 0 ? m_Limits.maxPlayersPerRoom : m.maxPlayers;
    room->open = m.open;
    room->visible = m.visible;
    for (auto& key : m.listedKeys)
        if (!room->IsListedKey(key)) room->listedKeys.push_back(std::move(key));
    // Goes before the size check and the move into room->properties, so the password and ban list
    // texts are already blanked in what is measured and published.
    AbsorbGuardedRoomKeys(*room, m.properties);
    if (ListedBytes(*room, m.properties) > m_Limits.maxListedBytes) {
        m_Log.Info("create of \"" + m.name + "\": listed properties too large");
        return fail(W::JoinError::InvalidRequest);
    }
    c.creates.Take(m_NowMs);
    room->properties = std::move(m.properties);
    // The map holds the room by pointer, so this address, kept in the client's room field, stays
    // valid while other rooms come and go.
    Room& added = *m_Rooms.emplace(room->name, std::move(room)).first->second;
    m_Log.Info("room \"" + added.name + "\" created by " + Who(c));
    // EnterRoom erases the room again when its creator's snapshot fails, so added must not be used
    // after this call.
    EnterRoom(c, added, true);
}

bool RoomService::DeviceInRoom(const Room& room, const std::string& uid, std::int32_t exceptActor) const {
    if (uid.empty()) return false;
    for (const auto& [actor, peer] : room.members) {
        if (actor == exceptActor) continue;
        const auto* other = PropertyOf<std::string>(m_Clients.at(peer).properties, GameKeys::DeviceUID);
        if (other && *other == uid) return true;
    }
    return false;
}

// Failures are counted per client address, so reconnecting from the same one does not clear them.
// Within a wait even the right password is answered WrongPassword, and that try is not counted, so
// it neither lengthens the wait nor renews the record.
W::JoinError RoomService::CheckPassword(const Client& c, Room& room, const std::string& password) {
    if (room.password.Empty()) return W::JoinError::None;
    auto& records = room.passwordFailures;
    auto it = records.find(c.address);
    if (it != records.end() && m_NowMs - it->second.lastMs > m_Limits.passwordForgetMs) {
        records.erase(it);
        it = records.end();
    }
    // While the wait after the last failure runs, no password is tried: the
    // answer is the same as for a wrong one, so a guesser learns nothing.
    if (it != records.end() && m_NowMs < it->second.waitUntilMs) return W::JoinError::WrongPassword;
    if (room.password.Matches(password)) {
        if (it != records.end()) records.erase(it);
        return W::JoinError::None;
    }
    if (it == records.end()) {
        if (records.size() >= m_Limits.maxPasswordRecordsPerRoom) {
            // Forget the one that failed longest ago.
            auto oldest = records.begin();
            for (auto r = records.begin(); r != records.end(); ++r)
                if (r->second.lastMs < oldest->second.lastMs) oldest = r;
            records.erase(oldest);
        }
        it = records.emplace(c.address, Room::PasswordFailures{}).first;
    }
    auto& f = it->second;
    f.count += 1;
    f.lastMs = m_NowMs;
    // With 5 free tries and a delay of 1000 ms, the 5th failure waits 1000 ms, the 6th 2000, the
    // 7th 4000, up to passwordMaxDelayMs. Doublings stop at 20 so that a high count cannot shift
    // past the width of the type.
    if (f.count >= m_Limits.passwordFreeTries) {
        const std::size_t doublings = std::min<std::size_t>(f.count - m_Limits.passwordFreeTries, 20);
        const std::uint64_t wait = std::min(m_Limits.passwordMaxDelayMs, m_Limits.passwordDelayMs << doublings);
        f.waitUntilMs = m_NowMs + wait;
        if (!f.logged) {
            f.logged = true;
            m_Log.Warn("room \"" + room.name + "\": " + std::to_string(f.count) + " wrong passwords from " + Who(c) +
                       "; its tries are slowed down");
        }
    }
    return W::JoinError::WrongPassword;
}

// The order decides which reason a client hears: a banned one learns nothing of the room's state,
// and in a private room DeviceInUse is told only after CheckPassword has passed.
W::JoinError RoomService::CheckJoin(const Client& c, Room& room, const std::string& password) {
    const auto* uid = PropertyOf<std::string>(c.properties, GameKeys::DeviceUID);
    if (uid && IsBanned(room.banList, *uid)) return W::JoinError::Banned;
    if (!room.open) return W::JoinError::Closed;
    // Actor numbers are not reused, so a room also counts as full once they run out, even with
    // free places.
    if (room.members.size() >= room.maxPlayers || room.nextActor > m_Limits.maxActorNumber) return W::JoinError::Full;
    const auto* isPrivate = PropertyOf<bool>(room.properties, GameKeys::IsPrivate);
    if (isPrivate && *isPrivate) {
        // A private room asks for its password; its ping limit is not applied.
        const W::JoinError error = CheckPassword(c, room, password);
        if (error != W::JoinError::None) return error;
        if (uid && DeviceInRoom(room, *uid, 0)) return W::JoinError::DeviceInUse;
        return W::JoinError::None;
    }
    if (uid && DeviceInRoom(room, *uid, 0)) return W::JoinError::DeviceInUse;
    const auto* hasLimit = PropertyOf<bool>(room.properties, GameKeys::HasPingLimit);
    const auto* limit = PropertyOf<std::int32_t>(room.properties, GameKeys::PingLimit);
    if (hasLimit && *hasLimit && limit) {
        const std::uint32_t ping = m_Outbox.RoundTripMs(c.peer);
        // Compared as 64-bit signed so that a negative limit stays negative and refuses everyone
        // instead of wrapping to a huge unsigned number. With a limit of 80, a ping of 80 enters
        // and 81 does not.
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

// Puts the client into the room, sends it the snapshot, and only then tells the others and the
// lobby. The snapshot is built from the members table and the client's fields, so these are set
// first and taken back if it fails.
void RoomService::EnterRoom(Client& c, Room& room, bool created) {
    if (c.inLobby) {
        c.inLobby = false;
        m_Lobby.erase(c.peer);
    }
    const std::int32_t actor = room.nextActor++;
    c.room = &room;
    c.actor = actor;
    // Named before it joins members, so the client does not collide with itself.
    c.nickname = UniqueName(room, c.chosenName, 0);
    room.members[actor] = c.peer;
    if (created) room.host = actor;
    room.properties[GameKeys::Players] = W::Value(room.PlayerCount());

    const SnapshotResult result = SendSnapshot(c, room, created);
    if (result != SnapshotResult::Sent) {
        // Never left half-joined: the others have heard nothing yet.
        room.members.erase(actor);
        // Cleared before the erase below, which destroys the Room that c.room points to.
        c.room = nullptr;
        c.actor = 0;
        c.nickname = c.chosenName;
        if (room.members.empty()) {
            const std::string name = room.name;
            m_Rooms.erase(name);
        } else {
            room.properties[GameKeys::Players] = W::Value(room.PlayerCount());
        }
        // For TooLarge, SendSnapshot has already answered with a failed join and no part went out;
        // after SendFailed the client may hold part of a snapshot, so it is kicked.
        if (result == SnapshotResult::SendFailed) Kick(c, W::DisconnectCause::ProtocolViolation);
        return;
    }

    if (created) {
        if (room.visible) ListingAdded(room);
        return;
    }
    m_Outbox.SendMany(room.Peers(actor), W::PlayerJoined{W::PlayerInfo{actor, c.nickname, false, c.properties}});
    PublishPlayerCount(room);
    // The joiner's snapshot already holds the count; the others and the
    // lobby get it as a change.
}

// Collects the state into parts by a running size budget, then sends the head followed by the rest
// in order. No part is sent before all are known, as the head announces how many follow.
RoomService::SnapshotResult RoomService::SendSnapshot(Client& c, Room& room, bool created) {
    W::RoomJoined head;
    head.name = room.name;
    head.created = created;
    head.maxPlayers = room.maxPlayers;
    head.open = room.open;
    head.visible = room.visible;
    head.properties = room.properties;
    head.listedKeys = room.listedKeys;
    head.localActor = c.actor;
    head.hostActor = room.host;

    // The head part carries the room; players, views and owners fill it and
    // as many further parts as they take.
    std::vector<W::RoomJoinedPart> parts(1);
    PartBudget budget(W::Encode(head).size(), W::FootprintOf(head.properties));
    bool fits = true;
    // Charges one item and returns the part it belongs in, opening a new one when the current is
    // full. Use the pointer at once: a later call may grow parts and move its elements.
    const auto place = [&](std::size_t bytes, const W::Footprint& f) {
        if (!budget.Take(bytes, f)) {
            parts.emplace_back();
            budget = PartBudget();
            budget.Take(bytes, f);
        }
        // An item alone in its budget and still over cannot be helped by another part, so the
        // snapshot as a whole is given up.
        if (budget.Items() == 1 && !budget.Fits()) fits = false;
        return &parts.back();
    };
    for (const auto& [memberActor, peer] : room.members) {
        const Client& member = m_Clients.at(peer);
        W::PlayerInfo info{memberActor, member.nickname, memberActor == room.host, member.properties};
        const std::size_t bytes = W::Encode(W::PlayerJoined{info}).size();
        place(bytes, W::FootprintOf(info))->players.push_back(std::move(info));
    }
    for (const auto& inst : room.views) place(W::Encode(inst).size(), W::FootprintOf(inst))->views.push_back(inst);
    for (const auto& [viewId, owner] : room.owners)
        place(2 * sizeof(std::int32_t), {sizeof(W::ViewOwner), 0})->owners.push_back(W::ViewOwner{viewId, owner});
    if (!fits || parts.size() > 0xFFFF) {
        FailJoin(c, created ? W::JoinOp::Create : W::JoinOp::Join, W::JoinError::InvalidRequest, room.name);
        m_Log.Warn("snapshot of room \"" + room.name + "\" does not fit; " + Who(c) + " refused");
        return SnapshotResult::TooLarge;
    }
    head.players = std::move(parts[0].players);
    head.views = std::move(parts[0].views);
    head.owners = std::move(parts[0].owners);
    // parts[0] went into the head itself: 3 parts give moreParts 2. The check against 0xFFFF above
    // keeps this cast exact.
    head.moreParts = static_cast<std::uint16_t>(parts.size() - 1);
    bool sent = m_Outbox.Send(c.peer, head);
    for (std::size_t i = 1; sent && i < parts.size(); ++i) sent = m_Outbox.Send(c.peer, parts[i]);
    if (!sent) m_Log.Warn("snapshot of room \"" + room.name + "\" could not be sent to " + Who(c) + "; it is dropped");
    return sent ? SnapshotResult::Sent : SnapshotResult::SendFailed;
}

// Names are compared through tolower, so ann collides with Ann and becomes ann (2), then ann (3)
// if that is taken too. The search ends because a room has finitely many members.
std::string RoomService::UniqueName(const Room& room, const std::string& base, std::int32_t exceptActor) const {
    const auto taken = [&](const std::string& name) {
        for (const auto& [actor, peer] : room.members) {
            if (actor == exceptActor) continue;
            const std::string& other = m_Clients.at(peer).nickname;
            if (other.size() == name.size() &&
                std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                }))
                return true;
        }
        return false;
    };
    if (!taken(base)) return base;
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        std::string cut = base;
        if (cut.size() + suffix.size() > m_Limits.maxNicknameBytes) {
            // Cuts the base, never the suffix. With a limit of 10 and a 4-byte suffix such as "
            // (2)", 6 bytes of the base stay, fewer when the cut would fall inside a UTF-8
            // character: the loop steps back over continuation bytes (10xxxxxx) to a character's
            // start.
            std::size_t keep = m_Limits.maxNicknameBytes > suffix.size() ? m_Limits.maxNicknameBytes - suffix.size() : 0;
            while (keep > 0 && (static_cast<unsigned char>(cut[keep]) & 0xC0) == 0x80) --keep;
            cut.resize(keep);
        }
        if (!taken(cut + suffix)) return cut + suffix;
    }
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

// Takes the client out first, so the peers and the next host are picked from those who remain. The
// host is replaced before RemoveViewsOf, which hands the leaver's remaining views to room.host;
// the new count follows last. Does nothing outside a room.
void RoomService::LeaveCurrentRoom(Client& c, W::LeaveReason reason) {
    if (!c.room) return;
    Room& room = *c.room;
    const std::int32_t actor = c.actor;
    room.members.erase(actor);
    c.room = nullptr;
    c.actor = 0;
    if (c.nickname != c.chosenName) {
        // Outside the room the suffix it gave is gone.
        c.nickname = c.chosenName;
        // For these reasons the client stays connected and needs its own name back; on a lost
        // connection there is no one to tell.
        if (reason == W::LeaveReason::Left || reason == W::LeaveReason::Kicked)
            m_Outbox.Send(c.peer, W::NicknameChanged{0, c.nickname});
    }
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

// Views whose instantiation names the leaver as owner are destroyed for everyone, whatever the
// owners table says of them; others that it had taken over pass to the host. If actor 1 leaves and
// actor 2 is now host, a view of actor 3 held by 1 goes to 2.
void RoomService::RemoveViewsOf(Room& room, std::int32_t leaver) {
    const auto peers = room.Peers();
    // Survivors are moved over in their old order, since a later joiner's snapshot lists them in
    // it.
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
        room.viewBytes -= W::FootprintOf(inst).bytes;
        if (!inst.viewIds.empty()) m_Outbox.SendMany(peers, W::Destroyed{leaver, inst.viewIds.front()});
    }
    room.views = std::move(kept);
    room.viewBytesOf.erase(leaver);
    for (auto& [viewId, owner] : room.owners) {
        if (owner != leaver) continue;
        owner = room.host;
        m_Outbox.SendMany(peers, W::OwnershipChanged{0, viewId, room.host});
    }
}

// Removes the player from the room only; its connection stays. The host is turned away as a target
// before the lookup, so c and the target are two different clients below.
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
