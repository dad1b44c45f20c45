// What arrives from the room server, dispatched from the message queue.
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/ValueConvert.h"

namespace Engine {

namespace W = Wire;

namespace {

// The player comes back even when its properties cannot be read: ok is then false, error holds the
// reason and Properties stays empty, while the actor number and name are still good. Callers log
// that and keep the player, so later messages that name the actor still find it in the room.
NetPlayer ToPlayer(const W::PlayerInfo& info, std::string& error, bool& ok) {
    NetPlayer p;
    p.ActorNumber = info.actor;
    p.NickName = info.nickname;
    auto props = FromWire(info.properties, error);
    ok = props.has_value();
    if (props) p.Properties = std::move(*props);
    return p;
}

// The number is carried over as it is, so both enums must number their errors alike. Anything
// outside 0 to DeviceInUse becomes InvalidRequest, -1 for example, and so does an error added
// after DeviceInUse until the bound here moves with it.
RoomError ToRoomError(W::JoinError e) {
    const auto v = static_cast<std::int32_t>(e);
    if (v >= 0 && v <= static_cast<std::int32_t>(RoomError::DeviceInUse)) return static_cast<RoomError>(v);
    return RoomError::InvalidRequest;
}

// There is no default case: a value that matches no enumerator falls out of the switch and counts
// as Left.
LeaveCause ToLeaveCause(W::LeaveReason r) {
    switch (r) {
        case W::LeaveReason::Left: return LeaveCause::Left;
        case W::LeaveReason::Disconnected: return LeaveCause::Disconnected;
        case W::LeaveReason::TimedOut: return LeaveCause::TimedOut;
        case W::LeaveReason::Kicked: return LeaveCause::Kicked;
    }
    return LeaveCause::Left;
}

} // namespace

// Acts at once only on what concerns the link itself. Messages and the loss of the link go into
// the queue, so the game learns of a loss after the messages that came before it, and while the
// queue is held linked can already be false with Disconnected still to come.
void NetworkCore::ServiceLink() {
    if (!transport) return;
    // The events live in this local list and not in the transport, so the loop may destroy the
    // transport and still read the event at hand.
    std::vector<LinkEvent> events;
    transport->Service(events);
    for (LinkEvent& e : events) {
        switch (e.kind) {
            case LinkEvent::Kind::Up: {
                // The link being up is not enough to be connected: welcomed and the Connected
                // state wait for the server's Welcome in Dispatch.
                linked = true;
                region = e.region;
                W::Hello hello;
                hello.nickname = nickname;
                hello.playerProperties = ToWire(localProperties);
                if (!transport->Send(hello)) {
                    // Without its hello the server would only drop this client later.
                    Log::Error("The hello to the room server could not be sent; the connection is dropped");
                    linked = false;
                    transport->Disconnect();
                    transport.reset();
                    PushLinkDown(DisconnectCause::ConnectFailed);
                    return;
                }
                // The hello has just carried the current name and properties, so nothing is owed.
                // A change made from here until the welcome sets its flag again, and the Welcome
                // branch sends it on.
                propertiesSinceHello = false;
                nicknameSinceHello = false;
                break;
            }
            case LinkEvent::Kind::Message:
                // The generation marks which connection the message came from. Dispatch drops it
                // if another connection has taken over by the time its turn comes.
                queue.push_back({false, DisconnectCause::None, std::move(e.message), generation});
                break;
            case LinkEvent::Kind::Down:
                linked = false;
                transport.reset();
                PushLinkDown(e.cause);
                // Nothing can follow the loss of the link, so the rest of the batch is left.
                return;
        }
    }
}

void NetworkCore::DispatchQueue() {
    // The hold is looked at before every item: what a handler holds stays
    // held, even behind it in the same batch.
    while (queueRunning && !queue.empty()) {
        // The item is moved out and popped before it is dispatched, so a handler may add to the
        // queue or empty it without touching the item being worked on.
        Incoming item = std::move(queue.front());
        queue.pop_front();
        Dispatch(item);
    }
}

void NetworkCore::PushLinkDown(DisconnectCause cause) { queue.push_back({true, cause, {}, generation}); }

// Teardown runs before the callback: the room goes first, without a notice of its own, then the
// connection, then state and cause are set. A handler of Disconnected thus sees the finished
// result and may connect again from inside it.
void NetworkCore::OnLinkDown(DisconnectCause cause, int itemGeneration) {
    if (itemGeneration != generation) return;  // an earlier connection's: a new one is under way
    LeaveRoomLocally(LeaveCause::Disconnected, false);
    ResetConnection();
    // In offline mode the state belongs to the offline client, so the end of an online link leaves
    // it alone.
    if (!offline) state = ClientState::Disconnected;
    lastCause = cause;
    callbacks.Disconnected.Invoke(cause);
}

// Needs the whole snapshot, either from a single message or put together by OnRoomJoinedPart.
// Unreadable properties cost only themselves; the join still goes through.
void NetworkCore::OnRoomJoined(W::RoomJoined& m) {
    std::string error;
    auto props = FromWire(m.properties, error);
    if (!props) {
        Log::Warning(Str("Room \"", m.name, "\" has unreadable properties (", error, "); they are left out"));
        props = PropertyTable{};
    }
    NetRoom r;
    r.Name = m.name;
    r.MaxPlayers = m.maxPlayers;
    r.IsOpen = m.open;
    r.IsVisible = m.visible;
    r.Properties = std::move(*props);
    r.ListedKeys = m.listedKeys;
    r.LocalActor = m.localActor;
    r.HostActor = m.hostActor;
    for (const W::PlayerInfo& info : m.players) {
        // The room may have given this client's name a suffix.
        if (info.actor == m.localActor) nickname = info.nickname;
        bool ok = true;
        NetPlayer p = ToPlayer(info, error, ok);
        if (!ok) Log::Warning(Str("Player ", info.actor, " has unreadable properties: ", error));
        r.AddPlayer(std::move(p));
    }
    // The room and the state are in place before the views are made, so code that runs during a
    // spawn already finds itself in the room with its members.
    room = std::move(r);
    state = ClientState::InRoom;
    for (const W::Instantiated& inst : m.views) OnInstantiated(inst);
    // Owners come after the views because each entry names a view by its id, which must exist by
    // then. Sender 0 is no member: the change comes from the snapshot, not from a player acting
    // now.
    for (const W::ViewOwner& o : m.owners) OnOwnershipChanged(0, o.viewId, o.owner);
    if (m.created) callbacks.CreatedRoom.Invoke();
    // Called last, when members, views and owners are all in place for the handler.
    callbacks.JoinedRoom.Invoke();
}

void NetworkCore::OnRoomJoinedPart(W::RoomJoinedPart& m) {
    if (!joinInParts) return Log::Warning("A part of a room snapshot came without its start; dropped");
    W::RoomJoined& join = *joinInParts;
    for (auto& p : m.players) join.players.push_back(std::move(p));
    for (auto& v : m.views) join.views.push_back(std::move(v));
    for (auto& o : m.owners) join.owners.push_back(o);
    // moreParts counts the parts still to come. With 2 announced, the first part brings it to 1
    // and returns, the second brings it to 0 and the join is completed.
    if (--join.moreParts > 0) return;
    // The snapshot is moved out and the holder emptied before the callbacks run, so a handler that
    // starts another join meets no leftovers. The reference join is dead after the reset.
    W::RoomJoined complete = std::move(join);
    joinInParts.reset();
    OnRoomJoined(complete);
}

// Works in two ways. A full list gathers in listInParts and replaces roomList only with its last
// part, so readers never see half of it; an update changes roomList in place and reports just the
// entries it touched.
void NetworkCore::OnRoomList(const std::vector<W::RoomEntry>& entries, bool full, bool last) {
    std::string error;
    std::vector<RoomInfo> changed;
    // Only the first part clears. For parts with last false, false, true, listIncomplete is false
    // at the first, which clears, and true at the other two, which append; the third then
    // publishes the list.
    if (full && !listIncomplete) listInParts.clear();
    for (const W::RoomEntry& e : entries) {
        auto props = FromWire(e.properties, error);
        if (!props) {
            Log::Warning(Str("Room list entry \"", e.name, "\" skipped: ", error));
            continue;
        }
        RoomInfo info{e.name, e.removed, std::move(*props)};
        if (full) {
            if (!e.removed) listInParts.push_back(std::move(info));
            continue;
        }
        // The name is a room's identity here: a known name is overwritten, a new one appended.
        auto it = std::find_if(roomList.begin(), roomList.end(), [&](const RoomInfo& r) { return r.Name == e.name; });
        if (e.removed) {
            if (it != roomList.end()) roomList.erase(it);
        } else if (it != roomList.end()) {
            *it = info;
        } else {
            // Copied, not moved, because info is still needed for the changed list below.
            roomList.push_back(info);
        }
        // A removal is reported even when the room was not in the list, so handlers must cope with
        // a removed entry they never saw.
        changed.push_back(std::move(info));
    }
    if (!full) return callbacks.RoomListUpdated.Invoke(changed);
    listIncomplete = !last;
    if (listIncomplete) return;
    roomList = std::move(listInParts);
    // A moved-from vector has no guaranteed contents; clearing it makes sure it is empty.
    listInParts.clear();
    callbacks.RoomListUpdated.Invoke(roomList);
}

void NetworkCore::Dispatch(Incoming& item) {
    if (item.linkDown) {
        OnLinkDown(item.cause, item.generation);
        return;
    }
    // Covers messages only; a link-down item has the same check in OnLinkDown.
    if (item.generation != generation) return;  // from a connection that is gone
    // The lambda is compiled once per message type and keeps only the matching branch. A return
    // inside a branch ends the handling of this message, nothing more. The message is passed as
    // non-const so that a branch can move its contents out.
    std::visit(
        [this](auto& m) {
            using T = std::decay_t<decltype(m)>;
            std::string error;
            if constexpr (std::is_same_v<T, W::Welcome>) {
                // If the hello said "A" and the player was renamed "B" before this arrived, the
                // server's "A" is passed over and "B" is sent below.
                welcomed = true;
                // The server's record of the name: a refused one was replaced.
                if (!m.nickname.empty() && !nicknameSinceHello) nickname = m.nickname;
                playersOnline = m.playersOnline;
                playersOutside = m.playersOutsideRooms;
                state = ClientState::Connected;
                // The whole table is sent, not just the changes, since the flag does not record
                // which keys differ.
                if (propertiesSinceHello) {
                    propertiesSinceHello = false;
                    if (!Send(W::SetPlayerProperties{ToWire(localProperties)}))
                        Log::Warning("The player properties changed before the welcome could not be sent");
                }
                if (nicknameSinceHello) {
                    nicknameSinceHello = false;
                    if (!Send(W::SetNickname{nickname})) Log::Warning("The new nickname could not be sent");
                }
                callbacks.Connected.Invoke();
            } else if constexpr (std::is_same_v<T, W::HelloRefused>) {
                lastCause = static_cast<DisconnectCause>(m.cause);
                Log::Warning(Str("The room server refused this client (server version ", m.serverVersion, "): ",
                                 m.reason));
            } else if constexpr (std::is_same_v<T, W::Stats>) {
                playersOnline = m.playersOnline;
                playersOutside = m.playersOutsideRooms;
            } else if constexpr (std::is_same_v<T, W::LobbyJoined>) {
                inLobby = true;
                // The list starts empty and is filled by the RoomList messages. Dropping a
                // half-received one makes the next full list start afresh.
                roomList.clear();
                listInParts.clear();
                listIncomplete = false;
                callbacks.JoinedLobby.Invoke();
            } else if constexpr (std::is_same_v<T, W::LobbyLeft>) {
                inLobby = false;
                roomList.clear();
                callbacks.LeftLobby.Invoke();
            } else if constexpr (std::is_same_v<T, W::RoomList>) {
                OnRoomList(m.rooms, true, m.last);
            } else if constexpr (std::is_same_v<T, W::RoomListUpdate>) {
                OnRoomList(m.rooms, false, true);
            } else if constexpr (std::is_same_v<T, W::RoomJoined>) {
                // Joining a room ends the lobby without LeftLobby being raised.
                inLobby = false;
                if (m.moreParts == 0) {
                    // A complete snapshot replaces any that was still being gathered.
                    joinInParts.reset();
                    OnRoomJoined(m);
                } else {
                    joinInParts = std::move(m);
                }
            } else if constexpr (std::is_same_v<T, W::RoomJoinedPart>) {
                OnRoomJoinedPart(m);
            } else if constexpr (std::is_same_v<T, W::JoinFailed>) {
                // Only a pending join is undone; in any other state the failure is reported and
                // the state stays.
                if (state == ClientState::Joining) state = ClientState::Connected;
                const RoomError code = ToRoomError(m.code);
                const std::string text = m.message.empty() ? W::JoinErrorText(m.code) : m.message;
                if (m.op == W::JoinOp::Create) callbacks.CreateRoomFailed.Invoke(code, text);
                else callbacks.JoinRoomFailed.Invoke(code, text);
            } else if constexpr (std::is_same_v<T, W::PlayerJoined>) {
                // Without a room there is no member list to change, so the message is dropped. The
                // other room messages below follow the same rule.
                if (!room) return;
                bool ok = true;
                NetPlayer p = ToPlayer(m.player, error, ok);
                if (!ok) Log::Warning(Str("Player ", m.player.actor, " has unreadable properties: ", error));
                callbacks.PlayerEntered.Invoke(room->AddPlayer(std::move(p)));
            } else if constexpr (std::is_same_v<T, W::PlayerLeft>) {
                if (!room) return;
                const NetPlayer* p = room->Player(m.actor);
                if (!p) return;
                // Copied first, because p points into the room's own list and the removal ends
                // what it points to.
                const NetPlayer gone = *p;
                room->RemovePlayer(m.actor);
                callbacks.PlayerLeft.Invoke(gone, ToLeaveCause(m.reason));
            } else if constexpr (std::is_same_v<T, W::HostChanged>) {
                if (!room) return;
                // The number is recorded even if no such member is known; the callback needs the
                // player and is then skipped.
                room->SetHost(m.actor);
                if (const NetPlayer* host = room->Player(m.actor)) callbacks.HostChanged.Invoke(*host);
            } else if constexpr (std::is_same_v<T, W::LeftRoom>) {
                LeaveRoomLocally(ToLeaveCause(m.reason), true);
            } else if constexpr (std::is_same_v<T, W::RoomPropertiesChanged>) {
                if (!room) return;
                auto props = FromWire(m.properties, error);
                if (!props) return Log::Warning(Str("Room property change dropped: ", error));
                // Merged before the callback, so a handler can read the new values from the room
                // while its argument holds only what changed.
                MergeProperties(room->Properties, *props);
                callbacks.RoomPropertiesChanged.Invoke(*props);
            } else if constexpr (std::is_same_v<T, W::RoomFlagsChanged>) {
                if (!room) return;
                room->IsOpen = m.open;
                room->IsVisible = m.visible;
            } else if constexpr (std::is_same_v<T, W::PlayerPropertiesChanged>) {
                auto props = FromWire(m.properties, error);
                if (!props) return Log::Warning(Str("Player property change dropped: ", error));
                // Actor 0: this client's own properties outside a room.
                if (m.actor == 0) return;
                NetPlayer* p = FindPlayer(m.actor);
                if (!p) return;
                MergeProperties(p->Properties, *props);
                callbacks.PlayerPropertiesChanged.Invoke(*p, *props);
            } else if constexpr (std::is_same_v<T, W::EventRelay>) {
                if (!room) return;
                auto content = FromWire(m.content, error);
                if (!content) return Log::Warning(Str("Event ", int(m.code), " from ", m.sender, " dropped: ", error));
                callbacks.EventReceived.Invoke(m.code, *content, m.sender);
            } else if constexpr (std::is_same_v<T, W::RpcRelay>) {
                if (!room) return;
                NetworkView* view = View(m.viewId);
                // A call for a view that is not registered here is dropped, not kept until the
                // view appears.
                if (!view) return Log::Warning(Str("Remote call \"", m.method, "\" for unknown view ", m.viewId, " dropped"));
                auto args = FromWire(m.args, error);
                if (!args) return Log::Warning(Str("Remote call \"", m.method, "\" from ", m.sender, " dropped: ", error));
                RunCall(*view, m.method, *args, m.sender);
            } else if constexpr (std::is_same_v<T, W::Instantiated>) {
                if (room) OnInstantiated(m);
            } else if constexpr (std::is_same_v<T, W::Destroyed>) {
                if (room) OnDestroyed(m.sender, m.viewId);
            } else if constexpr (std::is_same_v<T, W::OwnershipChanged>) {
                if (room) OnOwnershipChanged(m.sender, m.viewId, m.owner);
            } else if constexpr (std::is_same_v<T, W::StreamRelay>) {
                if (room) OnStream(m.sender, m.viewId, m.payload);
            } else if constexpr (std::is_same_v<T, W::NicknameChanged>) {
                // Actor 0: this client's own name outside a room.
                if (m.actor == 0 || (room && m.actor == room->LocalActor)) nickname = m.nickname;
                if (m.actor == 0) return;
                NetPlayer* p = FindPlayer(m.actor);
                if (!p) return;
                p->NickName = m.nickname;
                callbacks.NicknameChanged.Invoke(*p);
            } else if constexpr (std::is_same_v<T, W::CloseConnectionResult>) {
                if (!m.accepted)
                    Log::Warning(Str("Closing the connection of player ", m.actor, " refused: ", W::RefuseCodeText(m.code)));
                callbacks.CloseConnectionAnswered.Invoke(m.actor, m.accepted);
            } else if constexpr (std::is_same_v<T, W::Refused>) {
                // A refused request puts the state back to what it was before asking. The check on
                // Joining or Leaving keeps a late refusal from overwriting a state that has since
                // moved on.
                if (m.request == W::MsgKind::CreateRoom || m.request == W::MsgKind::JoinRoom)
                    if (state == ClientState::Joining) state = ClientState::Connected;
                if (m.request == W::MsgKind::LeaveRoom && state == ClientState::Leaving) state = ClientState::InRoom;
                Log::Warning(Str("The room server refused ", W::KindName(m.request), ": ", W::RefuseCodeText(m.code),
                                 m.text.empty() ? "" : " (", m.text, m.text.empty() ? "" : ")"));
                callbacks.RequestRefused.Invoke(W::KindName(m.request), W::RefuseCodeText(m.code));
            } else {
                // Reached by message types without a branch above. The message is wrapped in the
                // variant again because KindOf works on that.
                Log::Warning(Str("Unexpected message from the room server: ", W::KindName(W::KindOf(W::Message(m)))));
            }
        },
        item.message);
}

} // namespace Engine
