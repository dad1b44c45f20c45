#pragma once
// The room server's logic without sockets: clients, the lobby, rooms,
// properties, authority and relaying. The transport feeds it connects,
// disconnects and packets and carries out what it asks through Outbox.
// Single-threaded: call it from one thread.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "Outbox.h"
#include "Room.h"
#include "ServerLimits.h"
#include "ServerLog.h"
#include "TokenBucket.h"
#include "engine/wire/Protocol.h"

namespace Tarvex::Rooms {

class RoomService {
public:
    RoomService(Outbox& outbox, ServerLog& log, ServerLimits limits = {});

    // address: the client's IPv4 address (what wrong passwords are counted
    // by).
    void OnConnect(PeerId peer, std::uint64_t nowMs, std::uint32_t address = 0);
    // The peer is gone (its own request, a timeout, ...): it leaves its room.
    void OnDisconnect(PeerId peer, Engine::Wire::LeaveReason reason);
    void OnPacket(PeerId peer, std::uint8_t channel, const std::uint8_t* data, std::size_t size, std::uint64_t nowMs);
    // A decoded message (OnPacket decodes and comes here).
    void OnMessage(PeerId peer, Engine::Wire::Message message, std::uint64_t nowMs);
    // Disconnects peers that sent no Hello in time and sends the lobby its
    // batch of room changes; call it often (it keeps its own schedule).
    void Tick(std::uint64_t nowMs);
    // The transport could not send to the peer: it is dropped.
    void DropPeer(PeerId peer, Engine::Wire::DisconnectCause cause);
    // Disconnects everyone with ServerShutdown.
    void Shutdown();
    // While streams are held, a stream waits in its view's slot (a newer one
    // from the same sender and view replaces it) until ReleaseHeldStreams,
    // which relays each to the sender's room as it is then; holding off
    // releases what waits. Returns the streams relayed.
    void HoldStreams(bool hold);
    bool HoldingStreams() const { return m_HoldStreams; }
    std::size_t ReleaseHeldStreams();
    std::size_t HeldStreams() const { return m_Held.size(); }
    // Held streams a newer one replaced before they went out.
    std::uint64_t SupersededStreams() const { return m_Superseded; }

    // Read-only views for tests and stats.
    const Room* FindRoom(const std::string& name) const;
    std::size_t RoomCount() const { return m_Rooms.size(); }
    std::int32_t PlayersOnline() const;
    std::int32_t PlayersOutsideRooms() const;
    std::size_t ClientCount() const { return m_Clients.size(); }
    std::uint64_t DroppedMessages() const { return m_Dropped; }
    // The stored footprint of a room's views and of one member's views.
    std::size_t RoomStoredBytes(const Room& room) const;
    std::size_t PlayerStoredBytes(PeerId peer) const;

private:
    struct Client {
        PeerId peer = 0;
        bool helloed = false;
        std::uint32_t address = 0;
        std::string chosenName;  // the name the client asked for (checked)
        std::string nickname;    // as the others see it: unique in the room
        Engine::Wire::Properties properties;
        bool inLobby = false;
        Room* room = nullptr;
        std::int32_t actor = 0;
        std::uint64_t connectedMs = 0;
        TokenBucket reliable, stream, chat, strikes, renames, creates;
    };

    // Dispatch (RoomService.cpp).
    void Handle(Client& c, Engine::Wire::Hello& m);
    void Handle(Client& c, Engine::Wire::JoinLobby& m);
    void Handle(Client& c, Engine::Wire::LeaveLobby& m);
    void Handle(Client& c, Engine::Wire::SetNickname& m, std::uint64_t nowMs);
    // Membership (RoomMembership.cpp).
    void Handle(Client& c, Engine::Wire::CreateRoom& m);
    void Handle(Client& c, Engine::Wire::JoinRoom& m);
    void Handle(Client& c, Engine::Wire::LeaveRoom& m);
    void Handle(Client& c, Engine::Wire::CloseConnection& m);
    // Properties (RoomProperties.cpp).
    void Handle(Client& c, Engine::Wire::SetRoomProperties& m);
    void Handle(Client& c, Engine::Wire::SetRoomFlags& m);
    void Handle(Client& c, Engine::Wire::SetPlayerProperties& m);
    // Game traffic (RoomTraffic.cpp).
    void Handle(Client& c, Engine::Wire::RaiseEvent& m, std::uint64_t nowMs);
    void Handle(Client& c, Engine::Wire::Rpc& m);
    void Handle(Client& c, Engine::Wire::Instantiate& m);
    void Handle(Client& c, Engine::Wire::Destroy& m);
    void Handle(Client& c, Engine::Wire::TransferOwnership& m);
    void Handle(Client& c, Engine::Wire::Stream& m);
    // A well-formed stream packet relayed without decoding it into a
    // message; false for anything else (the general path then decides).
    bool RelayStreamPacket(Client& c, const std::uint8_t* data, std::size_t size);
    void RelayStream(Client& c, std::int32_t viewId, const std::uint8_t* payload, std::size_t size);
    void RelayStreamNow(Client& c, std::int32_t viewId, const std::uint8_t* payload, std::size_t size);

    void Refuse(Client& c, Engine::Wire::MsgKind request, Engine::Wire::RefuseCode code, const std::string& why);
    void Strike(Client& c, const std::string& why, std::uint64_t nowMs);
    void Kick(Client& c, Engine::Wire::DisconnectCause cause);
    void FailJoin(Client& c, Engine::Wire::JoinOp op, Engine::Wire::JoinError code, const std::string& room);
    std::string Who(const Client& c) const;

    void EnterRoom(Client& c, Room& room, bool created);
    void LeaveCurrentRoom(Client& c, Engine::Wire::LeaveReason reason);
    void RemoveViewsOf(Room& room, std::int32_t leaver);
    Engine::Wire::JoinError CheckJoin(const Client& c, Room& room, const std::string& password);
    Engine::Wire::JoinError CheckPassword(const Client& c, Room& room, const std::string& password);
    std::string UniqueName(const Room& room, const std::string& base, std::int32_t exceptActor) const;
    bool DeviceInRoom(const Room& room, const std::string& uid, std::int32_t exceptActor) const;
    enum class SnapshotResult { Sent, TooLarge, SendFailed };
    SnapshotResult SendSnapshot(Client& c, Room& room, bool created);
    std::size_t ListedBytes(const Room& room, const Engine::Wire::Properties& properties) const;

    // Properties helpers.
    bool ValidProperties(const Engine::Wire::Properties& p, std::string& why) const;
    void SanitizePlayerProperties(Engine::Wire::Properties& p) const;
    // Takes the password and ban list out of room properties into the room.
    void AbsorbGuardedRoomKeys(Room& room, Engine::Wire::Properties& p);
    void PublishPlayerCount(Room& room);

    // Lobby listing (RoomListing.cpp).
    Engine::Wire::RoomEntry EntryOf(const Room& room) const;
    void ListingAdded(const Room& room);
    void ListingRemoved(const std::string& name);
    void ListingChanged(const Room& room, const Engine::Wire::Properties& changed);
    void SendRoomList(Client& c);
    void FlushListing();
    std::vector<PeerId> LobbyPeers() const;
    Engine::Wire::Stats CurrentStats() const;

    Outbox& m_Outbox;
    ServerLog& m_Log;
    ServerLimits m_Limits;
    std::unordered_map<PeerId, Client> m_Clients;
    std::map<std::string, std::unique_ptr<Room>> m_Rooms;
    std::set<PeerId> m_Lobby;
    std::set<std::string> m_ListingDirty;  // rooms changed since the last lobby tick
    std::uint64_t m_NextLobbyTickMs = 0;
    std::uint64_t m_NextHelloCheckMs = 0;
    std::uint32_t m_NextFallbackName = 1;
    std::vector<PeerId> m_Targets;  // reused by the stream relay
    std::uint64_t m_Dropped = 0;
    std::uint64_t m_NowMs = 0;
    // Held streams, in arrival order of their first stream, and the slot of
    // each (sender peer, view id).
    struct HeldStream {
        PeerId peer = 0;
        std::int32_t viewId = 0;
        std::vector<std::uint8_t> payload;
    };
    bool m_HoldStreams = false;
    std::vector<HeldStream> m_Held;
    std::unordered_map<std::uint64_t, std::size_t> m_HeldSlot;
    std::uint64_t m_Superseded = 0;
};

}  // namespace Tarvex::Rooms
