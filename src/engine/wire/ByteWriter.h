#pragma once
// Appends little-endian fields to a packet body.
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace Engine::Wire {

class ByteWriter {
public:
    void U8(std::uint8_t v) { m_Bytes.push_back(v); }
    void U16(std::uint16_t v) { Raw(v); }
    void U32(std::uint32_t v) { Raw(v); }
    void I16(std::int16_t v) { Raw(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v)); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Raw(bits);
    }
    // Lengths are clipped by the caller's caps; Count() writes a u16.
    // Counts above 65535 cannot be framed; lists and texts are cut there
    // (the decoder's caps refuse far less anyway).
    static std::size_t Clip(std::size_t n) { return n > 0xFFFF ? 0xFFFF : n; }
    void Count(std::size_t n) { U16(static_cast<std::uint16_t>(Clip(n))); }
    void Str(const std::string& s) {
        Count(s.size());
        m_Bytes.insert(m_Bytes.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(Clip(s.size())));
    }
    void Bytes(const std::vector<std::uint8_t>& b) {
        Count(b.size());
        m_Bytes.insert(m_Bytes.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(Clip(b.size())));
    }
    std::vector<std::uint8_t>& Result() { return m_Bytes; }

private:
    template <class T> void Raw(T v) {
        for (std::size_t i = 0; i < sizeof(T); ++i) m_Bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace Engine::Wire
