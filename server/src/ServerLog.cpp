#include "ServerLog.h"

#include <chrono>
#include <cstdio>

namespace Tarvex::Rooms {

ServerLog::ServerLog() {
    m_Sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

void ServerLog::SetSink(Sink sink) {
    std::lock_guard lock(m_Mutex);
    m_Sink = sink ? std::move(sink) : Sink([](const std::string&) {});
}

void ServerLog::Info(const std::string& line) { Write("info", line); }
void ServerLog::Warn(const std::string& line) { Write("warn", line); }

void ServerLog::Write(const char* level, const std::string& line) {
    std::lock_guard lock(m_Mutex);
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
    if (second != m_WindowSecond) {
        if (m_SuppressedInWindow > 0)
            m_Sink("[rooms] warn: " + std::to_string(m_SuppressedInWindow) + " log lines suppressed");
        m_WindowSecond = second;
        m_InWindow = 0;
        m_SuppressedInWindow = 0;
    }
    if (++m_InWindow > m_MaxPerSecond) {
        ++m_SuppressedInWindow;
        ++m_SuppressedTotal;
        return;
    }
    m_Sink(std::string("[rooms] ") + level + ": " + line);
}

}  // namespace Tarvex::Rooms
