#pragma once
// The room server on a background thread, on a free loopback port, for tests
// that play through it in one process.
#include <atomic>
#include <cstdint>
#include <future>
#include <string>
#include <thread>

#include "../../../server/src/RoomServer.h"

namespace NetTest {

class RoomServerThread {
public:
    explicit RoomServerThread(Tarvex::Rooms::ServerLimits limits = {}) {
        std::promise<std::uint16_t> started;
        auto port = started.get_future();
        m_Thread = std::thread([this, &started, limits] {
            Tarvex::Rooms::RoomServer server(limits);
            server.Log().SetSink([](const std::string&) {});
            if (!server.Start("127.0.0.1", 0)) {
                started.set_value(0);
                return;
            }
            started.set_value(server.Port());
            while (!m_Stop) server.Service(1);
            server.Stop();
        });
        m_Port = port.get();
    }
    ~RoomServerThread() { Stop(); }
    RoomServerThread(const RoomServerThread&) = delete;
    RoomServerThread& operator=(const RoomServerThread&) = delete;

    void Stop() {
        m_Stop = true;
        if (m_Thread.joinable()) m_Thread.join();
    }
    // 0 when the server could not start.
    std::uint16_t Port() const { return m_Port; }

private:
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::uint16_t m_Port = 0;
};

} // namespace NetTest
