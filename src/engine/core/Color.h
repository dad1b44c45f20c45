#pragma once

namespace Engine {

// A colour with channels from 0 to 1. Alpha defaults to opaque.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
