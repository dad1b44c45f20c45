#pragma once
#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace Tarvex {

// Colours from hex texts: "RRGGBB" or "RRGGBBAA", hex digits of either case,
// with or without "#" or "0x". Every "0x" (lower-case x) and every "#" in the
// text is removed first. Alpha is read only when exactly eight characters
// remain; otherwise it is opaque and anything after the sixth is ignored.
class ColorUtil {
public:
    // Throws std::out_of_range when fewer than six characters remain and
    // std::invalid_argument on a pair that is not two hex digits.
    static Engine::Color HexToColor(std::string_view hexColor);
    // For outside input: nothing instead of an exception.
    static std::optional<Engine::Color> TryHexToColor(std::string_view hexColor);
    // For outside input: `fallback` instead of an exception.
    static Engine::Color HexToColor(std::string_view hexColor, Engine::Color fallback);
};

} // namespace Tarvex
