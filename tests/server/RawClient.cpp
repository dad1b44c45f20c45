/*
 * Runs a real room server on its own thread and talks to it over loopback with a bare ENet client.
 * The server loop alternates between reading atomic flags set by other threads and servicing the
 * network, while log lines cross threads under a mutex. The client has no thread: packets arrive
 * and connection state changes only while the test calls Pump, directly or through one of the
 * waiting methods. Outgoing messages are encoded in Send and leave through SendRaw; incoming ones
 * are decoded in Pump and kept until WaitFor takes them.
 */
#include "RawClient.h"

#include <cstdlib>

namespace TestServer {

ServerThread::ServerThread(Tarvex::Rooms::ServerLimits limits, std::size_t maxPeers,
                           Tarvex::Rooms::StreamShedder::Settings shedding)
    : m_Server(limits, maxPeers, shedding) {
    const char* show = std::getenv("TARVEX_TEST_LOG");
    const bool console = show && *show == '1';
    // The sink stores lines under m_LogMutex because Logged copies the list from the test's
    // thread.
    m_Server.Log().SetSink([this, console](const std::string& line) {
        if (console) std::fprintf(stderr, "%s\n", line.c_str());
        std::lock_guard lock(m_LogMutex);
        m_Log.push_back(line);
    });
    std::string error;
    // Port 0 lets the system pick a free port, which is read back below. A failed start throws
    // before the thread exists, so there is nothing to join.
    if (!m_Server.Start("127.0.0.1", 0, &error)) throw std::runtime_error(error);
    m_Port = m_Server.Port();
    m_Thread = std::thread([this] {
        while (!m_Quit) {
            if (m_StopRequest.exchange(false)) m_Server.Stop();
            if (m_PauseRequest) {
                m_Paused = true;
                while (m_PauseRequest) std::this_thread::yield();
                m_Paused = false;
            }
            m_Server.Service(2);
        }
        // Also reached after StopServer, so Stop has to bear a second call.
        m_Server.Stop();
    });
}

ServerThread::~ServerThread() {
    m_Quit = true;
    // Joining in the body ends the loop while the server, log and mutex it uses still exist;
    // destroying a joinable std::thread would terminate the program.
    m_Thread.join();
}

void ServerThread::Pause() {
    m_PauseRequest = true;
    while (!m_Paused) std::this_thread::yield();
}

void ServerThread::Resume() { m_PauseRequest = false; }

void ServerThread::StopServer() {
    m_StopRequest = true;
    while (m_StopRequest) std::this_thread::yield();
}

std::vector<std::string> ServerThread::Logged() {
    std::lock_guard lock(m_LogMutex);
    return m_Log;
}

// A timeout does not throw, so the test has to ask Connected(). The zeroed local address leaves
// the port to the system, and from fixes only the IP.
RawClient::RawClient(std::uint16_t port, const char* from, int connectTimeoutMs) {
    ENetAddress local{};
    if (from) enet_address_set_host_ip(&local, from);
    m_Host = enet_host_create(from ? &local : nullptr, 1, W::kChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    m_Peer = enet_host_connect(m_Host, &address, W::kChannelCount, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(connectTimeoutMs);
    while (!m_Connected && !m_Disconnected && std::chrono::steady_clock::now() < until) Pump(5);
}

RawClient::~RawClient() {
    // Told, so the server frees the slot at once rather than at its timeout.
    if (m_Peer && m_Connected && !m_Disconnected)
        enet_peer_disconnect_now(m_Peer, static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest));
    enet_host_destroy(m_Host);
}

void RawClient::Send(const W::Message& message) {
    const W::MsgKind kind = W::KindOf(message);
    SendRaw(W::ChannelFor(kind), W::Encode(message), W::PacketFlagsFor(kind) != 0);
}

void RawClient::SendRaw(std::uint8_t channel, const std::vector<std::uint8_t>& bytes, bool reliable) {
    if (!m_Connected || m_Disconnected) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once the send succeeds; after a failure it still belongs to the caller
    // and must be destroyed here.
    if (enet_peer_send(m_Peer, channel, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(m_Host);
}

void RawClient::Hello(const std::string& nickname, W::Properties props) {
    Send(W::Hello{W::kProtocolVersion, nickname, std::move(props)});
}

void RawClient::Leave() {
    // This only starts the disconnect handshake; the pumping in WaitForDisconnect completes it.
    enet_peer_disconnect(m_Peer, static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest));
    WaitForDisconnect(2000);
}

void RawClient::Pump(int ms) {
    ENetEvent event;
    // Waits up to ms for the first event; the check at the end of the loop then drains what is
    // already queued without waiting again.
    int result = enet_host_service(m_Host, &event, static_cast<enet_uint32>(ms));
    while (result > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: m_Connected = true; break;
            case ENET_EVENT_TYPE_DISCONNECT:
                m_Disconnected = true;
                m_DisconnectData = event.data;
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                auto decoded = W::Decode(event.packet->data, event.packet->dataLength);
                if (decoded) m_Received.push_back(std::move(decoded.message));
                else ++m_Undecodable;
                // A received packet belongs to the receiver, so it is freed whether or not it
                // could be decoded.
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
        result = enet_host_check_events(m_Host, &event);
    }
}

bool RawClient::WaitForDisconnect(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_Disconnected && std::chrono::steady_clock::now() < until) Pump(5);
    return m_Disconnected;
}

}  // namespace TestServer
