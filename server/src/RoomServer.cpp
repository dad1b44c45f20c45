#include "RoomServer.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <mutex>

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

std::uint64_t NowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

void InitializeEnetOnce() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

}  // namespace

RoomServer::RoomServer(ServerLimits limits, std::size_t maxPeers)
    : m_Logic(*this, m_Log, limits), m_MaxPeers(maxPeers) {}

RoomServer::~RoomServer() {
    if (m_Host) {
        Stop();
    }
}

bool RoomServer::Start(const std::string& bind, std::uint16_t port, std::string* error) {
    InitializeEnetOnce();
    if (m_Host) {
        if (error) *error = "already started";
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, bind.c_str()) != 0 && enet_address_set_host(&address, bind.c_str()) != 0) {
        if (error) *error = "cannot resolve bind address \"" + bind + "\"";
        return false;
    }
    address.port = port;
    m_Host = enet_host_create(&address, m_MaxPeers, W::kChannelCount, 0, 0);
    if (!m_Host) {
        if (error) *error = "cannot bind " + bind + ":" + std::to_string(port);
        return false;
    }
    m_Host->maximumPacketSize = W::kMaxPacketSize;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    m_Port = getsockname(m_Host->socket, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? ntohs(bound.sin_port) : port;
    m_LastTickMs = NowMs();
    m_Log.Info("listening on " + bind + ":" + std::to_string(m_Port));
    return true;
}

void RoomServer::Service(std::uint32_t timeoutMs) {
    if (!m_Host) return;
    ENetEvent event;
    int result = enet_host_service(m_Host, &event, timeoutMs);
    while (result > 0) {
        const std::uint64_t now = NowMs();
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const PeerId id = m_NextPeer++;
                if (m_NextPeer == 0) m_NextPeer = 1;
                event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                m_Peers[id] = event.peer;
                m_Logic.OnConnect(id, now);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const PeerId id = IdOf(event.peer);
                if (m_Peers.count(id))
                    m_Logic.OnPacket(id, event.channelID, event.packet->data, event.packet->dataLength, now);
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const PeerId id = IdOf(event.peer);
                const auto reason = event.data == static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest)
                                        ? W::LeaveReason::Disconnected
                                        : W::LeaveReason::TimedOut;
                m_Logic.OnDisconnect(id, reason);
                m_Peers.erase(id);
                event.peer->data = nullptr;
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
        result = enet_host_check_events(m_Host, &event);
    }
    const std::uint64_t now = NowMs();
    if (now - m_LastTickMs >= 1000) {
        m_LastTickMs = now;
        m_Logic.Tick(now);
    }
    enet_host_flush(m_Host);
}

void RoomServer::Stop() {
    if (!m_Host) return;
    m_Logic.Shutdown();
    enet_host_flush(m_Host);
    // Give the disconnects a moment to be acknowledged.
    const std::uint64_t until = NowMs() + 200;
    ENetEvent event;
    while (!m_Peers.empty() && NowMs() < until) {
        if (enet_host_service(m_Host, &event, 20) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) m_Peers.erase(IdOf(event.peer));
        }
    }
    for (auto& [id, peer] : m_Peers) enet_peer_reset(peer);
    m_Peers.clear();
    enet_host_destroy(m_Host);
    m_Host = nullptr;
    m_Log.Info("stopped");
}

void RoomServer::Send(PeerId peer, const W::Message& message) { SendMany({peer}, message); }

void RoomServer::SendMany(const std::vector<PeerId>& peers, const W::Message& message) {
    if (!m_Host || peers.empty()) return;
    const W::MsgKind kind = W::KindOf(message);
    const std::vector<std::uint8_t> bytes = W::Encode(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), W::PacketFlagsFor(kind));
    if (!packet) return;
    const std::uint8_t channel = W::ChannelFor(kind);
    for (PeerId id : peers) {
        const auto it = m_Peers.find(id);
        if (it != m_Peers.end()) enet_peer_send(it->second, channel, packet);
    }
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void RoomServer::Disconnect(PeerId peer, W::DisconnectCause cause) {
    const auto it = m_Peers.find(peer);
    if (it != m_Peers.end()) enet_peer_disconnect_later(it->second, static_cast<std::uint32_t>(cause));
}

std::uint32_t RoomServer::RoundTripMs(PeerId peer) {
    const auto it = m_Peers.find(peer);
    return it == m_Peers.end() ? 0 : it->second->roundTripTime;
}

}  // namespace Tarvex::Rooms
