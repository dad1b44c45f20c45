#pragma once
// Salted SHA-256 of a room password; the server keeps only this.
#include <array>
#include <cstdint>
#include <string>

namespace Tarvex::Rooms {

class PasswordHash {
public:
    PasswordHash() = default;  // no password
    static PasswordHash Of(const std::string& password);

    bool Empty() const { return !m_Set; }
    // Constant-time comparison of the digests.
    bool Matches(const std::string& password) const;

    static std::array<std::uint8_t, 32> Sha256(const std::string& data);

private:
    bool m_Set = false;
    std::array<std::uint8_t, 16> m_Salt{};
    std::array<std::uint8_t, 32> m_Digest{};
};

}  // namespace Tarvex::Rooms
