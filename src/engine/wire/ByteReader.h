#pragma once
// Reads little-endian fields from a packet body. Every read is bounds
// checked; the first failure sticks (Failed(), Error()) and later reads
// return zeros.
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace Engine::Wire {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}
    // Bounds on what the decoded message may hold in memory (see Charge).
    ByteReader(const std::uint8_t* data, std::size_t size, std::size_t maxDecodedBytes, std::size_t maxDecodedValues)
        : m_Data(data), m_Size(size), m_MaxDecodedBytes(maxDecodedBytes), m_MaxDecodedValues(maxDecodedValues) {}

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
        Charge(n);
        if (Failed()) return {};
        std::string s(reinterpret_cast<const char*>(m_Data + m_Pos), n);
        m_Pos += n;
        return s;
    }
    std::vector<std::uint8_t> Bytes(std::size_t max) {
        const std::size_t n = Count(max, 1);
        Charge(n);
        if (Failed()) return {};
        std::vector<std::uint8_t> b(m_Data + m_Pos, m_Data + m_Pos + n);
        m_Pos += n;
        return b;
    }

    // A few bytes on the wire can stand for much more memory once decoded
    // (an empty nested array is 3 bytes on the wire, a whole value in
    // memory), so the decoder charges what it builds and fails once the
    // message would hold more than its budget.
    void Charge(std::size_t bytes, std::size_t values = 0) {
        if (Failed()) return;
        m_DecodedBytes += bytes;
        m_DecodedValues += values;
        if (m_DecodedBytes > m_MaxDecodedBytes) Fail("decoded message over " + std::to_string(m_MaxDecodedBytes) + " bytes");
        else if (m_DecodedValues > m_MaxDecodedValues)
            Fail("decoded message over " + std::to_string(m_MaxDecodedValues) + " values");
    }
    std::size_t DecodedBytes() const { return m_DecodedBytes; }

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
    std::size_t m_MaxDecodedBytes = SIZE_MAX;
    std::size_t m_MaxDecodedValues = SIZE_MAX;
    std::size_t m_DecodedBytes = 0;
    std::size_t m_DecodedValues = 0;
};

}  // namespace Engine::Wire
