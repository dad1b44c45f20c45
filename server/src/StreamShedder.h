#pragma once
// When the server falls behind (its thread busy all the time), state
// streams are shed first: they are held, the
// newest per view winning, and go out together once per hold interval,
// which doubles while the server stays behind and halves once it has
// caught up. Remote calls and room events are never held.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Tarvex::Rooms {

class StreamShedder {
public:
    struct Settings {
        // The server's thread is measured over windows of this length; a
        // window in which it was busy (on the processor) for at least
        // busyShare of the time is a busy one.
        std::uint64_t windowMs = 100;
        double busyShare = 0.9;
        // Behind: this many busy windows in a row.
        int busyWindows = 2;
        // Hold intervals: the first matches the game's 10 updates a second.
        std::uint64_t firstHoldMs = 100;
        std::uint64_t longestHoldMs = 800;
    };

    StreamShedder() = default;
    explicit StreamShedder(Settings settings) : m_Settings(settings) {}

    // After each service pass: the wall clock and the thread's processor
    // time so far, both in milliseconds.
    void Sample(std::uint64_t nowMs, double cpuMs) {
        if (m_WindowStartMs == 0) {
            m_WindowStartMs = std::max<std::uint64_t>(nowMs, 1);
            m_WindowCpuMs = cpuMs;
        } else if (nowMs >= m_WindowStartMs + m_Settings.windowMs) {
            const double share = (cpuMs - m_WindowCpuMs) / static_cast<double>(nowMs - m_WindowStartMs);
            m_BusyRun = share >= m_Settings.busyShare ? m_BusyRun + 1 : 0;
            m_WindowStartMs = nowMs;
            m_WindowCpuMs = cpuMs;
        }
        if (!m_Holding && Behind()) {
            m_Holding = true;
            m_HoldMs = m_Settings.firstHoldMs;
            m_NextReleaseMs = nowMs + m_HoldMs;
            ++m_Episodes;
        }
    }

    bool Behind() const { return m_BusyRun >= m_Settings.busyWindows; }
    bool Holding() const { return m_Holding; }
    std::uint64_t HoldMs() const { return m_Holding ? m_HoldMs : 0; }
    std::size_t Episodes() const { return m_Episodes; }

    // True when the held streams go out now. Also moves the interval: longer
    // while still behind, shorter once caught up, and holding ends when the
    // server has caught up at the shortest interval (a last release).
    bool ReleaseDue(std::uint64_t nowMs) {
        if (!m_Holding || nowMs < m_NextReleaseMs) return false;
        if (Behind()) {
            m_HoldMs = std::min(m_HoldMs * 2, m_Settings.longestHoldMs);
        } else if (m_HoldMs <= m_Settings.firstHoldMs) {
            m_Holding = false;
        } else {
            m_HoldMs = std::max(m_HoldMs / 2, m_Settings.firstHoldMs);
        }
        m_NextReleaseMs = nowMs + m_HoldMs;
        return true;
    }

private:
    Settings m_Settings;
    std::uint64_t m_WindowStartMs = 0;
    double m_WindowCpuMs = 0;
    int m_BusyRun = 0;
    bool m_Holding = false;
    std::uint64_t m_HoldMs = 0;
    std::uint64_t m_NextReleaseMs = 0;
    std::size_t m_Episodes = 0;
};

}  // namespace Tarvex::Rooms
