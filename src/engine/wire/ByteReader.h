#pragma once
// Reads little-endian fields from a packet body. Every read is bounds
// checked; the first failure sticks (Failed(), Error()) and later reads
// return zeros.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Engine::Wire {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}

    std::uint8_t U8() { return Raw<std::uint8_t>(); }
    std::uint16_t U16() { return Raw<std::uint16_t>(); }
    std::uint32_t U32() { return Raw<std::uint32_t>(); }
    std::int16_t I16() { return static_cast<std::int16_t>(Raw<std::uint16_t>()); }
    std::int32_t I32() { return static_cast<std::int32_t>(Raw<std::uint32_t>()); }
    float F32() {
        const std::uint32_t bits = Raw<std::uint32_t>();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A u16 count, refused above max or when count * minItemSize bytes
    // cannot remain.
    std::size_t Count(std::size_t max, std::size_t minItemSize) {
        const std::size_t n = U16();
        if (Failed()) return 0;
        if (n > max) return Fail("list too long"), 0;
        if (n * minItemSize > Remaining()) return Fail("list past the end"), 0;
        return n;
    }
    std::string Str(std::size_t max) {
        const std::size_t n = Count(max, 1);
        if (Failed()) return {};
        std::string s(reinterpret_cast<const char*>(m_Data + m_Pos), n);
        m_Pos += n;
        return s;
    }
    std::vector<std::uint8_t> Bytes(std::size_t max) {
        const std::size_t n = Count(max, 1);
        if (Failed()) return {};
        std::vector<std::uint8_t> b(m_Data + m_Pos, m_Data + m_Pos + n);
        m_Pos += n;
        return b;
    }

    void Fail(const std::string& why) {
        if (m_Error.empty()) m_Error = why + " at byte " + std::to_string(m_Pos);
    }
    bool Failed() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    std::size_t Remaining() const { return m_Size - m_Pos; }

    std::size_t m_Depth = 0;  // MixedArray nesting while decoding

private:
    template <class T> T Raw() {
        if (Failed()) return 0;
        if (Remaining() < sizeof(T)) return Fail("truncated"), 0;
        T v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | (static_cast<T>(m_Data[m_Pos + i]) << (8 * i)));
        m_Pos += sizeof(T);
        return v;
    }
    const std::uint8_t* m_Data;
    std::size_t m_Size;
    std::size_t m_Pos = 0;
    std::string m_Error;
};

}  // namespace Engine::Wire
