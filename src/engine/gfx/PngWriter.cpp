/*
 * Encodes RGBA pixels into PNG bytes in memory with stb_image_write, then gives the finished
 * string to the file system, so a failed encoding never reaches the disk.
 */
#include "engine/gfx/PngWriter.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/storage/FileSystem.h"

namespace Engine::Gfx {

namespace {
// Adds to the string given as context, so the output may arrive in several pieces.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
} // namespace

std::string EncodePng(const std::uint8_t* rgba, int width, int height) {
    std::string out;
    if (!rgba || width <= 0 || height <= 0) return out;
    if (!stbi_write_png_to_func(Append, &out, width, height, 4, rgba, width * 4)) out.clear();
    return out;
}

bool WritePng(const std::string& path, const std::uint8_t* rgba, int width, int height) {
    const std::string png = EncodePng(rgba, width, height);
    // Empty means unusable arguments or a failed encoding, since a real PNG has at least its
    // signature.
    if (png.empty()) return false;
    return FileSystem::WriteAtomic(path, png);
}

} // namespace Engine::Gfx
