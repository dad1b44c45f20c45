#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Tarvex {

// The input as quoted in an error message, cut to a readable length.
inline std::string QuoteInput(std::string_view text) {
    constexpr std::size_t kMax = 64;
    std::string out = "\"" + std::string(text.substr(0, kMax));
    if (text.size() > kMax) out += "...";
    return out + "\"";
}

} // namespace Tarvex
