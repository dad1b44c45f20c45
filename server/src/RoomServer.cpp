/*
 * Runs the network side of the server on ENet and hands what arrives to m_Logic, which answers
 * through this same object's send and disconnect methods. Start opens the host, Service is then
 * called again and again to take in events and run the tick, and Stop closes it. Peers are known
 * to the logic by id; the id sits in ENet's peer->data, and m_Peers leads back from it. A send
 * that fails is only noted in m_FailedSends, and Service drops those peers once the logic has
 * returned.
 */
#include "RoomServer.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

// A steady clock, so timeouts do not jump when the system time is set.
std::uint64_t NowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// CPU time of the calling thread only, so readings compare only if Service keeps to one thread.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The id is stored as the pointer value itself, nothing is pointed at; null data gives 0, a peer
// that was not admitted.
PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

void InitializeEnetOnce() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

}  // namespace

RoomServer::RoomServer(ServerLimits limits, std::size_t maxPeers, StreamShedder::Settings shedding)
    : m_Limits(limits), m_Logic(*this, m_Log, limits), m_MaxPeers(maxPeers), m_Shedder(shedding) {}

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
    // Tries the text as a literal IP first, then as a host name.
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
    // ENet itself refuses connects (handshakes included) beyond this many
    // from one address.
    if (m_Limits.peersPerAddress > 0) m_Host->duplicatePeers = m_Limits.peersPerAddress;
    // One entry per ENet peer slot, under the same index as m_Host->peers.
    m_Handshakes.assign(m_Host->peerCount, {});
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    // With port 0 the system picks one, and getsockname tells which.
    m_Port = getsockname(m_Host->socket, reinterpret_cast<sockaddr*>(&bound), &length) == 0 ? ntohs(bound.sin_port) : port;
    m_Log.Info("listening on " + bind + ":" + std::to_string(m_Port));
    return true;
}

// Waits up to timeoutMs for the first event, then takes those already queued without waiting. Held
// streams, the tick and the flush come after.
void RoomServer::Service(std::uint32_t timeoutMs) {
    if (!m_Host) return;
    ENetEvent event;
    int result = enet_host_service(m_Host, &event, timeoutMs);
    while (result > 0) {
        const std::uint64_t now = NowMs();
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: OnConnectEvent(event.peer, now); break;
            case ENET_EVENT_TYPE_RECEIVE: {
                const PeerId id = IdOf(event.peer);
                if (m_Peers.count(id))
                    m_Logic.OnPacket(id, event.channelID, event.packet->data, event.packet->dataLength, now);
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const PeerId id = IdOf(event.peer);
                if (id == 0) break;  // refused at its connect
                const auto reason = event.data == static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest)
                                        ? W::LeaveReason::Disconnected
                                        : W::LeaveReason::TimedOut;
                // The logic goes first, while the id still maps to a peer. ENet reuses its peer
                // slots, so the id is cleared at the end.
                m_Logic.OnDisconnect(id, reason);
                OnPeerGone(id);
                event.peer->data = nullptr;
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
        DropFailedSends();
        result = enet_host_check_events(m_Host, &event);
    }
    const std::uint64_t now = NowMs();
    // Behind: streams are held and go out once per hold interval, the
    // newest of each view (see StreamShedder).
    m_Shedder.Sample(now, ThreadCpuMs());
    if (m_Shedder.Holding() && !m_Logic.HoldingStreams()) {
        m_Log.Warn("behind the network: state streams are held, newest first, every " +
                   std::to_string(m_Shedder.HoldMs()) + " ms");
        m_Logic.HoldStreams(true);
    }
    if (m_Shedder.ReleaseDue(now)) {
        // The held streams are released before HoldStreams(false), so the last batch goes out
        // ahead of anything relayed at once.
        m_Logic.ReleaseHeldStreams();
        if (!m_Shedder.Holding()) {
            m_Logic.HoldStreams(false);
            m_Log.Info("caught up: state streams relayed at once again (" +
                       std::to_string(m_Logic.SupersededStreams()) + " held streams superseded so far)");
        }
    }
    m_Logic.Tick(now);
    DropFailedSends();
    if (now >= m_NextHandshakeScanMs) {
        m_NextHandshakeScanMs = now + 250;
        DropStalledHandshakes(now);
    }
    // Sends what the tick queued now instead of at the next Service call.
    enet_host_flush(m_Host);
}

void RoomServer::OnConnectEvent(ENetPeer* peer, std::uint64_t now) {
    const std::uint32_t address = peer->address.host;
    // The last slots are kept for addresses that hold none yet.
    const std::size_t free = m_MaxPeers > m_Peers.size() ? m_MaxPeers - m_Peers.size() : 0;
    const auto known = m_PeersPerAddress.find(address);
    // With 64 slots, 8 of them reserved and 56 peers, free is 8: an address that already has a
    // peer is refused, a new one gets in.
    if (free <= m_Limits.reservedPeers && known != m_PeersPerAddress.end() && known->second > 0) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, static_cast<std::uint32_t>(W::DisconnectCause::ServerFull));
        return;
    }
    const PeerId id = m_NextPeer++;
    // 0 means no peer, in IdOf as in Room::PeerOf, so the counter skips it when it wraps.
    if (m_NextPeer == 0) m_NextPeer = 1;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    m_Peers[id] = peer;
    m_PeersPerAddress[address] += 1;
    m_Logic.OnConnect(id, now, address);
}

// Does nothing for an id that is not in m_Peers. An address leaves the count table at zero, so the
// table holds only addresses with peers.
void RoomServer::OnPeerGone(PeerId id) {
    const auto it = m_Peers.find(id);
    if (it == m_Peers.end()) return;
    const auto count = m_PeersPerAddress.find(it->second->address.host);
    if (count != m_PeersPerAddress.end() && --count->second == 0) m_PeersPerAddress.erase(count);
    m_Peers.erase(it);
}

void RoomServer::DropStalledHandshakes(std::uint64_t now) {
    // A handshake that is never finished (a half-open flood) would keep its
    // slot until ENet's own timeout; it gets a few seconds.
    for (std::size_t i = 0; i < m_Host->peerCount; ++i) {
        ENetPeer* peer = &m_Host->peers[i];
        Handshake& h = m_Handshakes[i];
        const bool handshaking = peer->state == ENET_PEER_STATE_CONNECTING ||
                                 peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                                 peer->state == ENET_PEER_STATE_CONNECTION_PENDING ||
                                 peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
        if (!handshaking) {
            h = {};
            continue;
        }
        // The clock starts when a scan first sees the handshake; another connectID means the slot
        // has been reused, so it starts anew. With a timeout of 3000 ms, one first seen at 1000 is
        // reset by the first scan after 4000.
        if (h.sinceMs == 0 || h.connectId != peer->connectID) {
            h = {peer->connectID, now};
            continue;
        }
        if (now - h.sinceMs > m_Limits.handshakeTimeoutMs) {
            h = {};
            // Frees the slot without an event. None is needed: OnConnectEvent has not run for it,
            // so it has no id and no count.
            enet_peer_reset(peer);
        }
    }
}

void RoomServer::DropFailedSends() {
    // Each id is popped before its drop, as the drop may send to others and add new failures to
    // the list.
    while (!m_FailedSends.empty()) {
        const PeerId id = m_FailedSends.back();
        m_FailedSends.pop_back();
        m_Logic.DropPeer(id, W::DisconnectCause::ProtocolViolation);
    }
}

// Counts ENet's slots, unfinished handshakes included, so it can exceed the count in
// m_PeersPerAddress.
std::size_t RoomServer::PeersInUseFrom(std::uint32_t address) const {
    if (!m_Host) return 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < m_Host->peerCount; ++i)
        n += m_Host->peers[i].state != ENET_PEER_STATE_DISCONNECTED && m_Host->peers[i].address.host == address;
    return n;
}

// The logic shuts down first and its messages are flushed; after up to about 200 ms the peers
// still left are reset. Packets arriving meanwhile are freed unread. With m_Host null again, Start
// may be called once more.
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
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) OnPeerGone(IdOf(event.peer));
        }
    }
    for (auto& [id, peer] : m_Peers) enet_peer_reset(peer);
    m_Peers.clear();
    m_PeersPerAddress.clear();
    m_FailedSends.clear();
    enet_host_destroy(m_Host);
    m_Host = nullptr;
    m_Log.Info("stopped");
}

// False only if this call added a failure to m_FailedSends. An id not in m_Peers is skipped and
// gives true.
bool RoomServer::Send(PeerId peer, const W::Message& message) {
    const std::size_t failed = m_FailedSends.size();
    SendMany({peer}, message);
    return m_FailedSends.size() == failed;
}

void RoomServer::SendMany(const std::vector<PeerId>& peers, const W::Message& message) {
    if (!m_Host || peers.empty()) return;
    const W::MsgKind kind = W::KindOf(message);
    // Encoded once; the peers share one reference-counted packet.
    const std::vector<std::uint8_t> bytes = W::Encode(message);
    // A message that cannot go out is never dropped quietly: whoever should
    // have had it is disconnected rather than left with half a state.
    const auto fail = [&](PeerId id, const char* why) {
        m_Log.Warn(std::string("could not send ") + W::KindName(kind) + " (" + std::to_string(bytes.size()) +
                   " bytes) to peer " + std::to_string(id) + ": " + why + "; the peer is dropped");
        m_FailedSends.push_back(id);
    };
    ENetPacket* packet = bytes.size() <= W::kMaxPacketSize
                             ? enet_packet_create(bytes.data(), bytes.size(), W::PacketFlagsFor(kind))
                             : nullptr;
    if (!packet) {
        for (PeerId id : peers)
            if (m_Peers.count(id)) fail(id, bytes.size() > W::kMaxPacketSize ? "over the packet size" : "out of memory");
        return;
    }
    const std::uint8_t channel = W::ChannelFor(kind);
    for (PeerId id : peers) {
        const auto it = m_Peers.find(id);
        if (it == m_Peers.end()) continue;
        // A refusal counts only for a connected peer; one already disconnecting is expected to
        // refuse.
        if (enet_peer_send(it->second, channel, packet) != 0 && it->second->state == ENET_PEER_STATE_CONNECTED)
            fail(id, "refused by the network library");
    }
    // enet_peer_send raises the count when it queues the packet. At 0 nobody took it, and it is
    // still ours to free.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void RoomServer::SendStreamRelay(const std::vector<PeerId>& peers, std::int32_t sender, std::int32_t viewId,
                                 const std::uint8_t* payload, std::size_t size) {
    // StreamRelay: u8 kind, i32 sender, i32 view id, u16 length, payload.
    if (!m_Host || peers.empty() || size > W::kMaxStreamPayload) return;
    // Written straight into the packet, without W::Encode: 11 header bytes, so a payload of 20
    // makes 31.
    ENetPacket* packet = enet_packet_create(nullptr, 1 + 4 + 4 + 2 + size, 0);
    if (!packet) return;
    std::uint8_t* out = packet->data;
    const auto put32 = [&](std::int32_t v) {
        // Low byte first: 258 goes out as 02 01 00 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(u >> (8 * i));
    };
    *out++ = static_cast<std::uint8_t>(W::MsgKind::StreamRelay);
    put32(sender);
    put32(viewId);
    *out++ = static_cast<std::uint8_t>(size);
    *out++ = static_cast<std::uint8_t>(size >> 8);
    if (size > 0) std::memcpy(out, payload, size);
    // Unreliable: a stream that cannot go out now is simply superseded by
    // the next one.
    for (PeerId id : peers)
        if (const auto it = m_Peers.find(id); it != m_Peers.end()) enet_peer_send(it->second, W::kChannelStream, packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

// Queued packets still go out first, so a last message is sent before the disconnect; the peer
// stays in m_Peers until its event.
void RoomServer::Disconnect(PeerId peer, W::DisconnectCause cause) {
    const auto it = m_Peers.find(peer);
    if (it != m_Peers.end()) enet_peer_disconnect_later(it->second, static_cast<std::uint32_t>(cause));
}

std::uint32_t RoomServer::RoundTripMs(PeerId peer) {
    const auto it = m_Peers.find(peer);
    return it == m_Peers.end() ? 0 : it->second->roundTripTime;
}

}  // namespace Tarvex::Rooms
