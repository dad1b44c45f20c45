#pragma once
// Test helpers for loopback tests: a RoomServer on a background thread and
// a bare ENet client that speaks the wire codec.
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../server/src/RoomServer.h"
#include "engine/wire/Protocol.h"

namespace TestServer {

namespace W = Engine::Wire;

class ServerThread {
public:
    explicit ServerThread(Tarvex::Rooms::ServerLimits limits = {}, std::size_t maxPeers = 256,
                          Tarvex::Rooms::StreamShedder::Settings shedding = {});
    ~ServerThread();
    std::uint16_t Port() const { return m_Port; }
    // Reads the logic under the server's own thread: pauses it first.
    template <class F> auto Inspect(F f) {
        Pause();
        auto result = f(m_Server.Logic());
        Resume();
        return result;
    }
    void StopServer();  // Stop() on the server thread (ServerShutdown)
    // Reads the transport (peer counts) the same way.
    template <class F> auto InspectServer(F f) {
        Pause();
        auto result = f(m_Server);
        Resume();
        return result;
    }
    std::vector<std::string> Logged();

private:
    void Pause();
    void Resume();

    Tarvex::Rooms::RoomServer m_Server;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Quit{false};
    std::atomic<bool> m_PauseRequest{false};
    std::atomic<bool> m_Paused{false};
    std::atomic<bool> m_StopRequest{false};
    std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
    std::thread m_Thread;
};

class RawClient {
public:
    // from: a loopback address to send from (127.0.0.x), so tests can play
    // clients of different addresses.
    explicit RawClient(std::uint16_t port, const char* from = nullptr, int connectTimeoutMs = 5000);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return m_Connected; }
    bool Disconnected() const { return m_Disconnected; }
    std::uint32_t DisconnectData() const { return m_DisconnectData; }
    std::uint32_t RoundTripMs() const { return m_Peer ? m_Peer->roundTripTime : 0; }

    void Send(const W::Message& message);
    void SendRaw(std::uint8_t channel, const std::vector<std::uint8_t>& bytes, bool reliable);
    void Hello(const std::string& nickname, W::Properties props = {});
    void Leave();  // disconnect with ClientRequest

    // Services the socket for up to ms.
    void Pump(int ms);
    // Waits (up to 5 s) for the first not yet taken message of type T that
    // matches; takes it.
    template <class T> std::optional<T> WaitFor(std::function<bool(const T&)> match = {}, int timeoutMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            for (auto& slot : m_Received) {
                if (!slot) continue;
                if (auto* t = std::get_if<T>(&*slot); t && (!match || match(*t))) {
                    T found = *t;
                    slot.reset();
                    return found;
                }
            }
            if (std::chrono::steady_clock::now() >= until || m_Disconnected) return std::nullopt;
            Pump(5);
        }
    }
    bool WaitForDisconnect(int timeoutMs = 5000);
    std::size_t Undecodable() const { return m_Undecodable; }

private:
    ENetHost* m_Host = nullptr;
    ENetPeer* m_Peer = nullptr;
    bool m_Connected = false;
    bool m_Disconnected = false;
    std::uint32_t m_DisconnectData = 0;
    std::vector<std::optional<W::Message>> m_Received;
    std::size_t m_Undecodable = 0;
};

}  // namespace TestServer
