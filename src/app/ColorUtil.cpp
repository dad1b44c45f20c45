/*
 * Turns hex colour text into an engine colour through one parser that reports failure as a
 * HexError instead of throwing. The throwing HexToColor maps each error to its own exception type,
 * TryHexToColor turns either one into an empty optional, and the overload with a fallback builds
 * on that. No state is kept between calls.
 */
#include "app/ColorUtil.h"

#include "app/QuoteInput.h"

#include <stdexcept>
#include <string>

namespace Tarvex {

namespace {

enum class HexError { None, TooShort, NotHex };

// One pass from left to right; text joined by a removal is not scanned again, so removing "0x"
// from "00xx" leaves "0x". `what` must not be empty, or the index would never advance.
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs at least two characters in `digits`. "80" gives 128 / 255, about 0.502; on failure
// `channel` keeps its value.
bool ParseByte(std::string_view digits, float& channel) {
    const int high = HexDigit(digits[0]), low = HexDigit(digits[1]);
    if (high < 0 || low < 0) return false;
    channel = static_cast<float>(high * 16 + low) / 255.0f;
    return true;
}

HexError Parse(std::string_view hexColor, Engine::Color& color) {
    const std::string hex = RemoveAll(RemoveAll(hexColor, "0x"), "#");
    if (hex.size() < 6) return HexError::TooShort;
    const std::string_view digits = hex;
    Engine::Color result{};
    if (!ParseByte(digits.substr(0, 2), result.r) || !ParseByte(digits.substr(2, 2), result.g) ||
        !ParseByte(digits.substr(4, 2), result.b))
        return HexError::NotHex;
    result.a = 1.0f;
    if (hex.size() == 8 && !ParseByte(digits.substr(6, 2), result.a)) return HexError::NotHex;
    // Written only on success, so a failed parse leaves the caller's colour untouched.
    color = result;
    return HexError::None;
}

} // namespace

Engine::Color ColorUtil::HexToColor(std::string_view hexColor) {
    Engine::Color color;
    switch (Parse(hexColor, color)) {
    case HexError::None: return color;
    case HexError::TooShort:
        throw std::out_of_range("Hex colour needs at least 6 digits: " + QuoteInput(hexColor));
    case HexError::NotHex: break;
    }
    throw std::invalid_argument("Hex colour has a non-hex digit: " + QuoteInput(hexColor));
}

std::optional<Engine::Color> ColorUtil::TryHexToColor(std::string_view hexColor) {
    Engine::Color color;
    if (Parse(hexColor, color) != HexError::None) return std::nullopt;
    return color;
}

Engine::Color ColorUtil::HexToColor(std::string_view hexColor, Engine::Color fallback) {
    return TryHexToColor(hexColor).value_or(fallback);
}

} // namespace Tarvex
