#pragma once
// The room server on ENet: owns the host socket and feeds RoomService.
// Start() binds; Service() handles whatever arrives within the timeout and
// sends the answers; Stop() disconnects everyone (ServerShutdown). All three
// belong to one thread; tests run that thread in the background.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Outbox.h"
#include "RoomService.h"
#include "ServerLimits.h"
#include "ServerLog.h"
#include "StreamShedder.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace Tarvex::Rooms {

class RoomServer final : private Outbox {
public:
    explicit RoomServer(ServerLimits limits = {}, std::size_t maxPeers = 4000, StreamShedder::Settings shedding = {});
    ~RoomServer() override;
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Port 0 picks a free port (see Port()). Fails with a reason.
    bool Start(const std::string& bind, std::uint16_t port, std::string* error = nullptr);
    void Service(std::uint32_t timeoutMs);
    void Stop();
    bool Running() const { return m_Host != nullptr; }
    std::uint16_t Port() const { return m_Port; }

    RoomService& Logic() { return m_Logic; }
    const StreamShedder& Shedder() const { return m_Shedder; }
    ServerLog& Log() { return m_Log; }
    // ENet peers in use (handshakes under way included) of one IPv4 address
    // (network byte order, as ENetAddress::host).
    std::size_t PeersInUseFrom(std::uint32_t address) const;

private:
    bool Send(PeerId peer, const Engine::Wire::Message& message) override;
    void SendMany(const std::vector<PeerId>& peers, const Engine::Wire::Message& message) override;
    void SendStreamRelay(const std::vector<PeerId>& peers, std::int32_t sender, std::int32_t viewId,
                         const std::uint8_t* payload, std::size_t size) override;
    void Disconnect(PeerId peer, Engine::Wire::DisconnectCause cause) override;
    std::uint32_t RoundTripMs(PeerId peer) override;
    void OnConnectEvent(ENetPeer* peer, std::uint64_t now);
    void OnPeerGone(PeerId id);
    void DropStalledHandshakes(std::uint64_t now);
    void DropFailedSends();

    ServerLog m_Log;
    ServerLimits m_Limits;
    RoomService m_Logic;
    std::size_t m_MaxPeers;
    ENetHost* m_Host = nullptr;
    std::uint16_t m_Port = 0;
    PeerId m_NextPeer = 1;
    std::unordered_map<PeerId, ENetPeer*> m_Peers;
    std::unordered_map<std::uint32_t, std::size_t> m_PeersPerAddress;  // connected peers
    // Handshakes seen unfinished, by peer slot: their connect id and since when.
    struct Handshake {
        std::uint32_t connectId = 0;
        std::uint64_t sinceMs = 0;
    };
    std::vector<Handshake> m_Handshakes;
    std::uint64_t m_NextHandshakeScanMs = 0;
    std::vector<PeerId> m_FailedSends;
    StreamShedder m_Shedder;
};

}  // namespace Tarvex::Rooms
