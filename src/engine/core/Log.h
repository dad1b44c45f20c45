#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// The engine log. Lines go to standard error; Debug lines only with --verbose.
// Tests can add a sink to look at what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Standard error output can be switched off (tests keep their output clean).
    static void SetConsole(bool enabled);
};

// Builds a message from pieces: Log::Info(Str("Saved ", n, " bytes")).
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

} // namespace Engine
