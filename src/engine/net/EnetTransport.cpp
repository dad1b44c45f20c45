/*
 * Opens a client link by racing one ENet connection attempt per candidate server and keeping the
 * fastest. Connect starts the attempts; Service polls the host and passes answers and failures to
 * PickProbe, which settles on one peer and reports Up, or closes everything and reports Down.
 * After that Service turns packets into Message events and Send writes to the chosen peer. The
 * peers belong to the host, so their pointers are dropped whenever the host is destroyed.
 */
#include "engine/net/EnetTransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// The static initialiser runs once per process, so a failed start is remembered and not tried
// again.
bool EnsureEnet() {
    static const bool ready = [] {
        if (enet_initialize() != 0) {
            Log::Error("The network library could not start");
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

// Values from 1 up to the wire's HelloTimeout are cast straight across, which relies on both enums
// using the same numbers; anything larger gives None.
DisconnectCause CauseFromData(enet_uint32 data) {
    if (data == 0) return DisconnectCause::Timeout;  // no cause given: the link was lost
    if (data <= static_cast<enet_uint32>(Wire::DisconnectCause::HelloTimeout))
        return static_cast<DisconnectCause>(data);
    return DisconnectCause::None;
}

int ElapsedMs(std::chrono::steady_clock::time_point since) {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - since).count());
}

} // namespace

EnetTransport::EnetTransport() = default;

EnetTransport::~EnetTransport() { Close(); }

// Destroying the host frees its peers as well, so m_Peer and the probes must be cleared with it. A
// second call finds no host and just resets the fields.
void EnetTransport::Close() {
    if (m_Host) {
        enet_host_destroy(m_Host);
        m_Host = nullptr;
    }
    m_Peer = nullptr;
    m_Probes.clear();
    m_Probing = false;
    m_FirstAnswer = {};
}

bool EnetTransport::Connect(const std::vector<ServerEndpoint>& candidates) {
    Close();
    if (candidates.empty() || !EnsureEnet()) return false;
    // A null address makes a client host that takes no incoming connections. It needs one peer
    // slot per candidate because the attempts run side by side; the last two zeros leave the
    // bandwidth unlimited.
    m_Host = enet_host_create(nullptr, candidates.size(), Wire::kChannelCount, 0, 0);
    if (!m_Host) {
        Log::Error("Could not open a network socket");
        return false;
    }
    m_ConnectStart = Clock::now();
    for (const ServerEndpoint& e : candidates) {
        ENetAddress address{};
        if (enet_address_set_host(&address, e.Host.c_str()) != 0) {
            Log::Warning(Str("Unknown server host ", e.Host, " for region ", e.Region));
            continue;
        }
        address.port = e.Port;
        ENetPeer* peer = enet_host_connect(m_Host, &address, Wire::kChannelCount, 0);
        if (!peer) continue;
        // A server that does not answer is given up within a few seconds
        // (the library's own limit is half a minute of "Connecting").
        enet_peer_timeout(peer, 0, kProbeTimeoutMs / 2, kProbeTimeoutMs);
        m_Probes.push_back({e, peer});
    }
    // Reached when no host name resolved or no attempt could be started.
    if (m_Probes.empty()) {
        Close();
        return false;
    }
    m_Probing = true;
    return true;
}

// Ends the race once each probe has answered or failed, or earlier if force is set and at least
// one has answered.
void EnetTransport::PickProbe(std::vector<LinkEvent>& out, bool force) {
    const bool allDone = std::all_of(m_Probes.begin(), m_Probes.end(),
                                     [](const Probe& p) { return p.answered || p.failed; });
    const bool anyAnswer = std::any_of(m_Probes.begin(), m_Probes.end(), [](const Probe& p) { return p.answered; });
    if (!allDone && !(force && anyAnswer)) return;
    m_Probing = false;
    // The strict comparison keeps the earlier candidate on a tie: with 40, 25 and 25 ms the second
    // one wins.
    const Probe* best = nullptr;
    for (const Probe& p : m_Probes)
        if (p.answered && (!best || p.rttMs < best->rttMs)) best = &p;
    if (!best) {
        Close();
        out.push_back({LinkEvent::Kind::Down, {}, DisconnectCause::ConnectFailed, {}});
        return;
    }
    // Losers that answered are told to drop the connection, while pending ones are just reset on
    // this side. Failed ones need neither, as ENet has already reset them.
    for (const Probe& p : m_Probes) {
        if (&p == best) continue;
        if (p.answered) enet_peer_disconnect_now(p.peer, static_cast<enet_uint32>(Wire::DisconnectCause::ClientRequest));
        else if (!p.failed) enet_peer_reset(p.peer);
    }
    m_Peer = best->peer;
    // Once connected, a link is kept through the library's usual stalls.
    enet_peer_timeout(m_Peer, 0, 0, 0);
    // Start the running mean from the measured handshake instead of the
    // library's pessimistic default.
    m_Peer->roundTripTime = static_cast<enet_uint32>(std::max(1, best->rttMs));
    LinkEvent up;
    up.kind = LinkEvent::Kind::Up;
    up.region = best->endpoint.Region;
    out.push_back(std::move(up));
    // best points into this vector, so it is emptied after the peer, time and region have been
    // taken from it.
    m_Probes.clear();
}

void EnetTransport::Service(std::vector<LinkEvent>& out) {
    if (!m_Host) return;
    ENetEvent ev;
    // m_Host is tested again on each round because PickProbe can close the transport while an
    // event is being handled. The timeout of 0 polls without waiting.
    while (m_Host && enet_host_service(m_Host, &ev, 0) > 0) {
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (m_Probing) {
                    for (Probe& p : m_Probes)
                        if (p.peer == ev.peer) {
                            p.answered = true;
                            p.rttMs = ElapsedMs(m_ConnectStart);
                        }
                    // A default time_point means that nobody has answered yet, so later answers do
                    // not restart the grace period.
                    if (m_FirstAnswer == Clock::time_point{}) m_FirstAnswer = Clock::now();
                    PickProbe(out, false);
                }
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (m_Probing) {
                    for (Probe& p : m_Probes)
                        if (p.peer == ev.peer) p.failed = true;
                    PickProbe(out, false);
                } else if (ev.peer == m_Peer) {
                    const DisconnectCause cause = CauseFromData(ev.data);
                    // The host that the loop polls is gone after this, hence the return below.
                    Close();
                    out.push_back({LinkEvent::Kind::Down, {}, cause, {}});
                    return;
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // m_Peer is null during the race, so packets that arrive before a server is chosen
                // are discarded.
                if (ev.peer == m_Peer) {
                    auto decoded = Wire::Decode(ev.packet->data, ev.packet->dataLength);
                    if (!decoded) {
                        Log::Warning(Str("Dropped a malformed message from the server: ", decoded.error));
                    } else if (static_cast<int>(Wire::KindOf(*decoded.message)) < 64) {
                        Log::Warning(Str("Dropped a client message sent by the server: ",
                                         Wire::KindName(Wire::KindOf(*decoded.message))));
                    } else {
                        LinkEvent e;
                        e.kind = LinkEvent::Kind::Message;
                        e.message = std::move(*decoded.message);
                        out.push_back(std::move(e));
                    }
                }
                // A received packet belongs to the receiver and is destroyed whether or not its
                // message was accepted.
                enet_packet_destroy(ev.packet);
                break;
            }
            default:
                break;
        }
    }
    // Stands outside the loop so that the grace period can run out in a call without network
    // events. If the first answer comes after 30 ms and another server stays silent, the choice
    // falls in the first call at 530 ms or later.
    if (m_Probing && m_FirstAnswer != Clock::time_point{} && ElapsedMs(m_FirstAnswer) >= ProbeGraceMs)
        PickProbe(out, true);
}

bool EnetTransport::Send(const Wire::Message& message) {
    if (!m_Peer) return false;
    const auto bytes = Wire::Encode(message);
    if (bytes.size() > Wire::kMaxPacketSize) {
        Log::Error(Str("Message too large to send: ", Wire::KindName(Wire::KindOf(message)), " of ", bytes.size(),
                       " bytes"));
        return false;
    }
    const Wire::MsgKind kind = Wire::KindOf(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), Wire::PacketFlagsFor(kind));
    if (!packet) {
        Log::Error(Str("Out of memory for a message: ", Wire::KindName(kind)));
        return false;
    }
    // ENet takes over the packet only when the send succeeds; a refused one must be destroyed here
    // or it leaks.
    if (enet_peer_send(m_Peer, Wire::ChannelFor(kind), packet) != 0) {
        enet_packet_destroy(packet);
        // A stream that cannot go out is superseded by the next one.
        if (Wire::ChannelFor(kind) != Wire::kChannelStream)
            Log::Warning(Str("The network library refused to send ", Wire::KindName(kind)));
        return false;
    }
    return true;
}

void EnetTransport::Flush() {
    if (m_Host) enet_host_flush(m_Host);
}

// ENet raises no disconnect event for enet_peer_disconnect_now, so a caller that wants the end
// reported has to do that itself.
void EnetTransport::Disconnect() {
    if (!m_Host) return;
    const auto data = static_cast<enet_uint32>(Wire::DisconnectCause::ClientRequest);
    if (m_Peer) enet_peer_disconnect_now(m_Peer, data);
    for (Probe& p : m_Probes)
        if (p.peer) enet_peer_disconnect_now(p.peer, data);
    enet_host_flush(m_Host);
    Close();
}

int EnetTransport::Ping() const { return m_Peer ? static_cast<int>(m_Peer->roundTripTime) : 0; }

} // namespace Engine
