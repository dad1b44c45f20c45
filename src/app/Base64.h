#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvex {

// Raised when a text is not standard Base64.
class Base64FormatError : public std::invalid_argument {
public:
    Base64FormatError() : std::invalid_argument("The text is not valid Base64.") {}
};

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of raw bytes.
namespace Base64 {

std::string Encode(std::string_view bytes);

// Strict decoding: the length must be a multiple of four, only the alphabet
// is allowed, "=" only as the last one or two characters, and the unused bits
// of the last group must be zero. Nothing else (no white space) is accepted.
std::optional<std::string> TryDecode(std::string_view text);

// As TryDecode; throws Base64FormatError on a bad text.
std::string Decode(std::string_view text);

} // namespace Base64
} // namespace Tarvex
