#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace Engine::Gfx {

class Canvas;

// One image of the sprite atlas. Its pivot is the point that sits on the
// object's position, as a fraction of the size with (0, 0) at the bottom left.
struct Sprite {
    std::string name;
    int width = 0, height = 0;  // pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // Place in the atlas.
    int page = -1;
    int x = 0, y = 0;

    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// The registry of sprites by name, packed into atlas pages. Images are kept
// in memory, so textures can be made (again) whenever a renderer exists;
// registering needs no renderer. Sprite pointers stay valid until Clear.
class Sprites {
public:
    static constexpr int PageSize = 2048;

    // Registers (or replaces) a sprite; the pivot is given in canvas pixels
    // (y down), e.g. {w / 2, h} for the middle of the bottom edge.
    // Tiles that are laid edge to edge pass `tiling`: the atlas padding then
    // repeats the edge pixels as they are, so filtering leaves no seam.
    static const Sprite* Add(const std::string& name, const Canvas& canvas, Vector2 pivotPixels,
                             float pixelsPerUnit = 100, bool tiling = false);
    // Null for an unknown name.
    static const Sprite* Get(std::string_view name);
    static bool Has(std::string_view name) { return Get(name) != nullptr; }
    static std::vector<std::string> Names();  // sorted
    static std::size_t Count();
    static int PageCount();
    static void Clear();
    // Changes whenever Clear drops sprites (so cached pointers can be checked).
    static std::uint64_t Generation();

    // The texture holding the sprite (made or refreshed on demand); null
    // without a renderer.
    static SDL_Texture* Texture(const Sprite& sprite);
    // Drops every texture (the renderer is going away).
    static void ReleaseTextures();
    // Filtering of sprite textures when scaled: linear (smooth) or nearest.
    static void SetLinearFiltering(bool linear);

    // The sprite's area in its texture, as fractions of the page (u right, v down).
    static void UvRect(const Sprite& sprite, float& u0, float& v0, float& u1, float& v1);

    // Reads one pixel of a sprite's image (tests, hit masks); x, y from the top left.
    static bool ReadPixel(const Sprite& sprite, int x, int y, std::uint8_t rgba[4]);
};

} // namespace Engine::Gfx
