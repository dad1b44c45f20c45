#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::UI {

inline constexpr char32_t ReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it. Broken or
// overlong sequences, surrogates and values above U+10FFFF decode as
// U+FFFD and consume one byte, so every input makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
// Number of code points (a broken byte counts as one).
std::size_t Utf8Length(std::string_view text);
// The first `count` code points of the text.
std::string Utf8Prefix(std::string_view text, std::size_t count);
// The text with its last code point removed.
std::string Utf8DropLast(std::string_view text);
// Zero-width formatting characters that are laid out as nothing.
bool IsZeroWidth(char32_t cp);

} // namespace Engine::UI
