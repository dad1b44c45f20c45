/*
 * Converts between UTF-8 bytes and code points, and counts and cuts strings by code point. The
 * length, prefix and drop-last helpers all step with DecodeUtf8, so they agree on what one
 * character is even in malformed text.
 */
#include "engine/gfx/text/Utf8.h"

namespace Engine::UI {

// Needs pos < text.size(). It moves pos on by at least one byte, so loops over it end. On an error
// it skips just one byte: a cut-off E2 82 gives two replacement characters.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // Smallest value that needs this many bytes. The check at the end uses it to refuse overlong
    // forms, such as C0 80 for zero.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return ReplacementChar;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return ReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return ReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogate halves are refused as well, since they are not characters in UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return ReplacementChar;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Picks the shortest form: U+20AC takes three bytes, E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = ReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
    return n;
}

// Cuts between characters, never inside a valid sequence; a count past the end gives the whole
// text.
std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) DecodeUtf8(text, pos);
    return std::string(text.substr(0, pos));
}

// Walks from the start to find where the last character begins. Empty text stays empty.
std::string Utf8DropLast(std::string_view text) {
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = pos;
        DecodeUtf8(text, pos);
    }
    return std::string(text.substr(0, last));
}

bool IsZeroWidth(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF;
}

} // namespace Engine::UI
