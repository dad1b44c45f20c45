#pragma once
// The room server's log: lines go to a sink (stderr by default). A flood of
// lines (one noisy client) is cut to maxPerSecond with a count of the
// suppressed ones, so a bad client cannot drown the log.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace Tarvex::Rooms {

class ServerLog {
public:
    using Sink = std::function<void(const std::string&)>;

    ServerLog();
    void SetSink(Sink sink);

    void Info(const std::string& line);
    void Warn(const std::string& line);
    // Every line is written escaped: control characters, line separators
    // and direction marks become \xNN / \uNNNN and a backslash doubles, so a
    // peer's text (a room name, a nickname) cannot forge a line.
    static std::string Escape(const std::string& line);

private:
    void Write(const char* level, const std::string& line);

    std::mutex m_Mutex;
    Sink m_Sink;
    int m_MaxPerSecond = 50;
    std::int64_t m_WindowSecond = -1;
    int m_InWindow = 0;
    std::uint64_t m_SuppressedInWindow = 0;
};

}  // namespace Tarvex::Rooms
