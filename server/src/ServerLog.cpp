/*
 * Turns each message into one escaped, prefixed line and passes it to the sink, at most
 * m_MaxPerSecond in one second of the steady clock. Info and Warn both go through Write, which
 * keeps the window counters and the sink under one mutex. Escaping happens after the rate check,
 * so a suppressed line costs no formatting.
 */
#include "ServerLog.h"

#include <chrono>
#include <cstdio>

namespace Tarvex::Rooms {

namespace {

void AppendCode(std::string& out, const char* prefix, unsigned value, int digits) {
    static const char* const kHex = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(kHex[(value >> shift) & 0xF]);
}

}  // namespace

std::string ServerLog::Escape(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    // Reads as 0 past the end, so a multi-byte sequence cut off at the end of the line fails the
    // tests below without reading outside it.
    const auto byte = [&](std::size_t i) { return i < line.size() ? static_cast<unsigned char>(line[i]) : 0u; };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned b = byte(i);
        if (b == '\\') {
            out += "\\\\";
        } else if (b < 0x20 || b == 0x7f) {
            AppendCode(out, "\\x", b, 2);
        } else if (b == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
            AppendCode(out, "\\u", byte(i + 1), 4);  // C1 controls
            i += 1;
        } else if (b == 0xE2 && (byte(i + 1) == 0x80 || byte(i + 1) == 0x81) && (byte(i + 2) & 0xC0) == 0x80) {
            // Line separators and the marks that reorder text around them.
            const unsigned cp = 0x2000 | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
            const bool hidden = cp == 0x200e || cp == 0x200f || (cp >= 0x2028 && cp <= 0x202e) ||
                                (cp >= 0x2066 && cp <= 0x2069);
            if (hidden) {
                AppendCode(out, "\\u", cp, 4);
                i += 2;
            } else {
                // Copies the lead byte alone; the two bytes after it pass through the loop as
                // ordinary ones.
                out.push_back(static_cast<char>(b));
            }
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

ServerLog::ServerLog() {
    m_Sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

void ServerLog::SetSink(Sink sink) {
    std::lock_guard lock(m_Mutex);
    // An empty sink becomes a function that does nothing, because Write calls m_Sink without
    // testing it.
    m_Sink = sink ? std::move(sink) : Sink([](const std::string&) {});
}

void ServerLog::Info(const std::string& line) { Write("info", line); }
void ServerLog::Warn(const std::string& line) { Write("warn", line); }

void ServerLog::Write(const char* level, const std::string& line) {
    // Held while the sink runs, so a sink must not log to this same object: the mutex is not
    // recursive.
    std::lock_guard lock(m_Mutex);
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
    // A new second is noticed only when a line arrives, so the suppressed count is reported just
    // before the next line, however much later that is.
    if (second != m_WindowSecond) {
        if (m_SuppressedInWindow > 0)
            m_Sink("[rooms] warn: " + std::to_string(m_SuppressedInWindow) + " log lines suppressed");
        m_WindowSecond = second;
        m_InWindow = 0;
        m_SuppressedInWindow = 0;
    }
    if (++m_InWindow > m_MaxPerSecond) {
        ++m_SuppressedInWindow;
        return;
    }
    m_Sink(std::string("[rooms] ") + level + ": " + Escape(line));
}

}  // namespace Tarvex::Rooms
