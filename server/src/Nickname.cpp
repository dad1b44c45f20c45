/*
 * Decodes a name one code point at a time and reports the first rule it breaks. The decoder moves
 * the index only on success, so the caller's loop has to stop at a failure or it would never end.
 */
#include "Nickname.h"

#include <cstdint>

namespace Tarvex::Rooms {

namespace {

bool IsControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f); }

// Bidirectional overrides and isolates reorder the text shown around them.
bool IsBidiControl(std::uint32_t cp) {
    return (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200e || cp == 0x200f;
}

// Decodes one UTF-8 sequence at i; false for a malformed one.
bool NextCodePoint(const std::string& s, std::size_t& i, std::uint32_t& cp) {
    // Unsigned, since a plain char may be negative from 0x80 up and would break the comparisons.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) length = 1, cp = lead;
    else if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07;
    else return false;
    // Must come before the continuation bytes are read, or a sequence cut off at the end would be
    // read past the string.
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point for each length, indexed by length: the bytes C0 80 decode to 0, below
    // 0x80, so that overlong form is refused.
    constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    return true;
}

}  // namespace

std::string NicknameProblem(const std::string& text, std::size_t max) {
    if (text.empty()) return "empty nickname";
    if (text.size() > max) return "nickname longer than " + std::to_string(max) + " bytes";
    bool blank = true;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        if (!NextCodePoint(text, i, cp)) return "nickname is not valid UTF-8";
        if (IsControl(cp) || IsBidiControl(cp)) return "nickname holds a control character";
        // One character other than these three spaces is enough to make the name not blank.
        if (cp != ' ' && cp != 0xA0 && cp != 0x3000) blank = false;
    }
    if (blank) return "blank nickname";
    return {};
}

}  // namespace Tarvex::Rooms
