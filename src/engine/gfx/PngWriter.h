#pragma once
#include <cstdint>
#include <string>

namespace Engine::Gfx {

// PNG encoding of RGBA rows (top to bottom, no padding).
std::string EncodePng(const std::uint8_t* rgba, int width, int height);
// Writes the file atomically; false (and nothing changed) on failure.
bool WritePng(const std::string& path, const std::uint8_t* rgba, int width, int height);

} // namespace Engine::Gfx
