/*
 * Limits a rate by refilling tokens from elapsed time whenever the bucket is asked, with no timer.
 * A default-built bucket has zero burst and refuses every Take.
 */
#pragma once
// A token bucket on a caller-supplied millisecond clock.
#include <algorithm>
#include <cstdint>

namespace Tarvex::Rooms {

class TokenBucket {
public:
    TokenBucket() = default;
    TokenBucket(double burst, double perSecond, std::uint64_t nowMs)
        : m_Burst(burst), m_PerSecond(perSecond), m_Tokens(burst), m_LastMs(nowMs) {}

    // Takes one token when there is one.
    bool Take(std::uint64_t nowMs) {
        Refill(nowMs);
        if (m_Tokens < 1) return false;
        m_Tokens -= 1;
        return true;
    }
    double Tokens(std::uint64_t nowMs) {
        Refill(nowMs);
        return m_Tokens;
    }

private:
    void Refill(std::uint64_t nowMs) {
        if (nowMs > m_LastMs) {
            // Fractions of a token are kept: at 200 per second, 5 ms add one token and 1 ms adds
            // 0.2.
            m_Tokens = std::min(m_Burst, m_Tokens + m_PerSecond * static_cast<double>(nowMs - m_LastMs) / 1000.0);
            m_LastMs = nowMs;
        }
    }
    double m_Burst = 0;
    double m_PerSecond = 0;
    double m_Tokens = 0;
    std::uint64_t m_LastMs = 0;
};

}  // namespace Tarvex::Rooms
