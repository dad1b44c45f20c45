#pragma once
// The field order of every message, written once for both directions:
// Fields(io, message) hands each field to io in wire order. The writer and
// the reader in Codec.cpp are the two io kinds.
#include "engine/wire/Protocol.h"

namespace Engine::Wire {

template <class IO> void Fields(IO& io, Hello& m) { io(m.version), io(m.nickname), io(m.playerProperties); }
template <class IO> void Fields(IO&, JoinLobby&) {}
template <class IO> void Fields(IO&, LeaveLobby&) {}
template <class IO> void Fields(IO& io, CreateRoom& m) {
    io(m.name), io(m.maxPlayers), io(m.open), io(m.visible), io(m.properties), io(m.listedKeys);
}
template <class IO> void Fields(IO& io, JoinRoom& m) { io(m.name), io(m.password); }
template <class IO> void Fields(IO&, LeaveRoom&) {}
template <class IO> void Fields(IO& io, SetRoomProperties& m) { io(m.properties); }
template <class IO> void Fields(IO& io, SetRoomFlags& m) { io(m.open), io(m.visible); }
template <class IO> void Fields(IO& io, SetPlayerProperties& m) { io(m.properties); }
template <class IO> void Fields(IO& io, RaiseEvent& m) { io(m.code), io(m.target), io(m.actors), io(m.content); }
template <class IO> void Fields(IO& io, Rpc& m) { io(m.viewId), io(m.method), io(m.target), io(m.targetActor), io(m.args); }
template <class IO> void Fields(IO& io, Instantiate& m) {
    io(m.templateName), io(m.position), io(m.rotation), io(m.viewIds), io(m.data);
}
template <class IO> void Fields(IO& io, Destroy& m) { io(m.viewId); }
template <class IO> void Fields(IO& io, TransferOwnership& m) { io(m.viewId), io(m.newOwner); }
template <class IO> void Fields(IO& io, Stream& m) { io(m.viewId), io.Payload(m.payload); }
template <class IO> void Fields(IO& io, CloseConnection& m) { io(m.actor); }
template <class IO> void Fields(IO& io, SetNickname& m) { io(m.nickname); }

template <class IO> void Fields(IO& io, Welcome& m) {
    io(m.version), io(m.playersOnline), io(m.playersOutsideRooms), io(m.nickname);
}
template <class IO> void Fields(IO& io, HelloRefused& m) { io(m.cause), io(m.serverVersion), io(m.reason); }
template <class IO> void Fields(IO&, LobbyJoined&) {}
template <class IO> void Fields(IO&, LobbyLeft&) {}
template <class IO> void Fields(IO& io, RoomEntry& m) { io(m.name), io(m.removed), io(m.properties); }
template <class IO> void Fields(IO& io, RoomList& m) { io(m.rooms), io(m.last); }
template <class IO> void Fields(IO& io, RoomListUpdate& m) { io(m.rooms); }
template <class IO> void Fields(IO& io, PlayerInfo& m) { io(m.actor), io(m.nickname), io(m.isHost), io(m.properties); }
template <class IO> void Fields(IO& io, Instantiated& m) {
    io(m.owner), io(m.templateName), io(m.position), io(m.rotation), io(m.viewIds), io(m.data);
}
template <class IO> void Fields(IO& io, ViewOwner& m) { io(m.viewId), io(m.owner); }
template <class IO> void Fields(IO& io, RoomJoined& m) {
    io(m.name), io(m.created), io(m.maxPlayers), io(m.open), io(m.visible), io(m.properties), io(m.listedKeys);
    io(m.localActor), io(m.hostActor), io(m.players), io(m.views), io(m.owners), io(m.moreParts);
}
template <class IO> void Fields(IO& io, RoomJoinedPart& m) { io(m.players), io(m.views), io(m.owners); }
template <class IO> void Fields(IO& io, JoinFailed& m) { io(m.op), io(m.code), io(m.room), io(m.message); }
template <class IO> void Fields(IO& io, PlayerJoined& m) { io(m.player); }
template <class IO> void Fields(IO& io, PlayerLeft& m) { io(m.actor), io(m.reason); }
template <class IO> void Fields(IO& io, HostChanged& m) { io(m.actor); }
template <class IO> void Fields(IO& io, LeftRoom& m) { io(m.reason); }
template <class IO> void Fields(IO& io, RoomPropertiesChanged& m) { io(m.setter), io(m.properties); }
template <class IO> void Fields(IO& io, RoomFlagsChanged& m) { io(m.setter), io(m.open), io(m.visible); }
template <class IO> void Fields(IO& io, PlayerPropertiesChanged& m) { io(m.actor), io(m.properties); }
template <class IO> void Fields(IO& io, EventRelay& m) { io(m.sender), io(m.code), io(m.content); }
template <class IO> void Fields(IO& io, RpcRelay& m) { io(m.sender), io(m.viewId), io(m.method), io(m.args); }
template <class IO> void Fields(IO& io, Destroyed& m) { io(m.sender), io(m.viewId); }
template <class IO> void Fields(IO& io, OwnershipChanged& m) { io(m.sender), io(m.viewId), io(m.owner); }
template <class IO> void Fields(IO& io, StreamRelay& m) { io(m.sender), io(m.viewId), io.Payload(m.payload); }
template <class IO> void Fields(IO& io, CloseConnectionResult& m) { io(m.actor), io(m.accepted), io(m.code); }
template <class IO> void Fields(IO& io, Refused& m) { io(m.request), io(m.code), io(m.text); }
template <class IO> void Fields(IO& io, Stats& m) { io(m.playersOnline), io(m.playersOutsideRooms); }
template <class IO> void Fields(IO& io, NicknameChanged& m) { io(m.actor), io(m.nickname); }

}  // namespace Engine::Wire
