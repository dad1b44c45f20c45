/*
 * Passes each message to the sinks and then, if it clears the filter, to standard error, with the
 * settings and sinks held in one state built on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Engine {

namespace {
struct LogState {
    LogLevel level = LogLevel::Info;
    bool console = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "";
    }
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Sinks run before the level and console checks, so they receive Debug messages even when
    // nothing is printed.
    for (auto& [id, sink] : s.sinks) sink(level, message);
    // At the default Info (1), Debug (0) is held back; the last test stops a message sent at Off
    // itself.
    if (s.console && level >= s.level && level != LogLevel::Off) {
        // A string_view need not end in a null character, so its length is passed.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void Log::Debug(std::string_view m) { Write(LogLevel::Debug, m); }
void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }
void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

int Log::AddSink(Sink sink) {
    auto& s = State();
    // Ids are not reused after removal, so an old id cannot remove a newer sink.
    const int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

} // namespace Engine
