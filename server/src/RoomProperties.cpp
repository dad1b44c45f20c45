// Room and player properties: who may write what, the guarded keys and the
// limits on tables.
#include "GameKeys.h"
#include "RoomService.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

// Checks one incoming table by itself; the size of the merged table is the caller's to check. why
// is written only on refusal. A size equal to its limit passes, and values that are not text have
// no size check.
bool RoomService::ValidProperties(const W::Properties& p, std::string& why) const {
    if (p.size() > m_Limits.maxPropertiesPerTable) {
        why = "too many properties";
        return false;
    }
    for (const auto& [key, value] : p) {
        if (key.size() > m_Limits.maxKeyBytes) {
            why = "property key too long";
            return false;
        }
        const auto* text = value.Get<std::string>();
        const std::size_t limit = key == GameKeys::BannedUsers ? m_Limits.maxBanListBytes : m_Limits.maxPropertyStringBytes;
        if (text && text->size() > limit) {
            why = "property \"" + key + "\" too long";
            return false;
        }
    }
    return true;
}

void RoomService::SanitizePlayerProperties(W::Properties& p) const {
    // The e-mail address is not published; the key stays with an empty text.
    const auto it = p.find(GameKeys::Email);
    if (it != p.end()) it->second = W::Value(std::string());
}

// Moves the secrets out of p into the room and leaves empty texts in their place, so p can then be
// stored and relayed. It has to run before p reaches room.properties or a message. An empty
// password text clears the password; a value that is not text is dropped and the room keeps what
// it had.
void RoomService::AbsorbGuardedRoomKeys(Room& room, W::Properties& p) {
    p.erase(GameKeys::Players);  // kept by the server
    if (const auto it = p.find(GameKeys::Password); it != p.end()) {
        if (const auto* text = it->second.Get<std::string>()) {
            // text points into the value, so it is read before that value is overwritten.
            room.password = text->empty() ? PasswordHash() : PasswordHash::Of(*text);
            it->second = W::Value(std::string());
        } else {
            p.erase(it);
        }
    }
    if (const auto it = p.find(GameKeys::BannedUsers); it != p.end()) {
        if (const auto* text = it->second.Get<std::string>()) {
            room.banList = *text;
            it->second = W::Value(std::string());
        } else {
            p.erase(it);
        }
    }
}

void RoomService::Handle(Client& c, W::SetRoomProperties& m) {
    const W::MsgKind kind = W::MsgKind::SetRoomProperties;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    // A guest's lobby also writes the player count; that key is the
    // server's and is dropped quietly from anyone's write.
    m.properties.erase(GameKeys::Players);
    // Comes before the host check, so a guest's write of nothing but the player count ends without
    // a refusal.
    if (m.properties.empty()) return;
    if (room.host != c.actor) return Refuse(c, kind, W::RefuseCode::NotHost, "only the host writes room properties");
    std::string why;
    if (!ValidProperties(m.properties, why)) return Refuse(c, kind, W::RefuseCode::InvalidContent, why);
    std::size_t added = 0;
    // Only new keys count. With a limit of 64 and 63 stored, a write of two stored keys passes,
    // and one of two new keys makes 65 and is refused.
    for (const auto& [key, value] : m.properties) added += room.properties.count(key) ? 0 : 1;
    if (room.properties.size() + added > m_Limits.maxPropertiesPerTable)
        return Refuse(c, kind, W::RefuseCode::LimitReached, "too many room properties");
    AbsorbGuardedRoomKeys(room, m.properties);
    // Merged in a copy, so the listed size is known before room.properties is replaced.
    W::Properties merged = room.properties;
    for (const auto& [key, value] : m.properties) merged[key] = value;
    if (ListedBytes(room, merged) > m_Limits.maxListedBytes)
        return Refuse(c, kind, W::RefuseCode::LimitReached, "listed room properties too large");
    room.properties = std::move(merged);
    // Goes to the writer too; m.properties holds the blanked texts by now.
    m_Outbox.SendMany(room.Peers(), W::RoomPropertiesChanged{c.actor, m.properties});
    if (room.visible) ListingChanged(room, m.properties);
}

void RoomService::Handle(Client& c, W::SetRoomFlags& m) {
    const W::MsgKind kind = W::MsgKind::SetRoomFlags;
    if (!c.room) return Refuse(c, kind, W::RefuseCode::NotInRoom, "not in a room");
    Room& room = *c.room;
    if (room.host != c.actor) return Refuse(c, kind, W::RefuseCode::NotHost, "only the host sets the room's flags");
    // Only a change of visibility touches the listing. The old value is needed for that, so it is
    // read before the flags are written.
    const bool wasVisible = room.visible;
    room.open = m.open;
    room.visible = m.visible;
    m_Outbox.SendMany(room.Peers(), W::RoomFlagsChanged{c.actor, room.open, room.visible});
    if (wasVisible && !room.visible) ListingRemoved(room.name);
    if (!wasVisible && room.visible) ListingAdded(room);
}

// Works in and out of a room; the device id rules apply only inside, where the rest of a write
// goes on without the id.
void RoomService::Handle(Client& c, W::SetPlayerProperties& m) {
    const W::MsgKind kind = W::MsgKind::SetPlayerProperties;
    std::string why;
    if (!ValidProperties(m.properties, why)) return Refuse(c, kind, W::RefuseCode::InvalidContent, why);
    std::size_t added = 0;
    for (const auto& [key, value] : m.properties) added += c.properties.count(key) ? 0 : 1;
    if (c.properties.size() + added > m_Limits.maxPropertiesPerTable)
        return Refuse(c, kind, W::RefuseCode::LimitReached, "too many player properties");
    if (c.room) {
        const auto it = m.properties.find(GameKeys::DeviceUID);
        const auto* uid = it == m.properties.end() ? nullptr : it->second.Get<std::string>();
        const auto heldAt = c.properties.find(GameKeys::DeviceUID);
        const auto* held = heldAt == c.properties.end() ? nullptr : heldAt->second.Get<std::string>();
        // For a member that holds A, writing A passes, while B or a value that is not text is
        // dropped. One that holds an empty id or none may still set any id not used by another
        // member.
        if (uid && DeviceInRoom(*c.room, *uid, c.actor)) {
            // The rest of the write stands; the claim of another's id does not.
            m.properties.erase(it);
            Refuse(c, kind, W::RefuseCode::NotAllowed, "another player of the room has that device id");
            if (m.properties.empty()) return;
        } else if (it != m.properties.end() && held && !held->empty() && (!uid || *uid != *held)) {
            // In a room the device id it joined with stays: a new one would
            // slip past a ban the host records against it.
            m.properties.erase(it);
            Refuse(c, kind, W::RefuseCode::NotAllowed, "a member's device id does not change in the room");
            if (m.properties.empty()) return;
        }
    }
    // Before both the store and the relay, so neither sees the address.
    SanitizePlayerProperties(m.properties);
    for (const auto& [key, value] : m.properties) c.properties[key] = value;
    if (!c.room) {
        m_Outbox.Send(c.peer, W::PlayerPropertiesChanged{0, m.properties});
        return;
    }
    m_Outbox.SendMany(c.room->Peers(), W::PlayerPropertiesChanged{c.actor, m.properties});
}

}  // namespace Tarvex::Rooms
