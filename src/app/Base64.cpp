/*
 * Converts raw bytes to Base64 text and back. Encode packs three bytes into 24 bits and emits four
 * characters, padding a short last group. TryDecode looks characters up in a table built at
 * compile time and gathers their bits, and Decode turns its empty result into an exception.
 */
#include "app/Base64.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Tarvex::Base64 {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kInvalid = -1;

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

// Indexed by the unsigned byte value, so characters above 127 find kInvalid and not a negative
// index.
constexpr std::array<int, 256> kReverse = MakeReverse();

} // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                                (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                                std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The byte sits at the top of the 24 bits: 'M' (0x4D) gives indexes 19 and 16, hence
        // "TQ==".
        const std::uint32_t v = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                                (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> TryDecode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = 1;
        // The length is a non-zero multiple of four here, so the index size - 2 is valid.
        if (text[text.size() - 2] == '=') padding = 2;
    }
    const std::size_t dataChars = text.size() - padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int v = kReverse[static_cast<unsigned char>(text[i])];
        if (v == kInvalid) return std::nullopt;  // also a "=" inside the text
        // Old bits may shift out at the top of acc; at most 12 are still wanted at this point. For
        // "TQ==" the two characters leave 12 bits, the upper 8 give 'M' and the 4 left over are
        // zero. "TR==" leaves 1 there and is refused.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // Left-over bits of a padded group must be zero (canonical form).
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

std::string Decode(std::string_view text) {
    auto bytes = TryDecode(text);
    if (!bytes) throw Base64FormatError();
    return std::move(*bytes);
}

} // namespace Tarvex::Base64
