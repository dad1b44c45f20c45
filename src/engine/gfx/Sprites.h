#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// The registry of sprites by name, packed into atlas pages. Registering
// needs no renderer; each page's pixels are kept once, in the page until a
// renderer makes its texture and in the texture from then on (back in the
// page when the renderer goes). Sprite pointers stay valid until Clear.
//
// Art drawn by code can be defined rather than added: a job draws one or
// more canvases and hands each to Add. Define runs the job once without
// drawing, to learn the names and sizes of its sprites; it is drawn for
// real only when one of them is first asked for (Get), unless the art cache
// holds it or a background builder got there first.
class Sprites {
public:
    using ArtJob = std::function<void()>;
    static constexpr int PageSize = 1024;

    // Registers (or replaces) a sprite; the pivot is given in canvas pixels
    // (y down), e.g. {w / 2, h} for the middle of the bottom edge.
    // Tiles that are laid edge to edge pass `tiling`: the atlas padding then
    // repeats the edge pixels as they are, so filtering leaves no seam.
    static const Sprite* Add(const std::string& name, const Canvas& canvas, Vector2 pivotPixels,
                             float pixelsPerUnit = 100, bool tiling = false);
    // A job whose sprites are drawn when first asked for (see above). The
    // job must draw the same sprites every time it runs, and may run on a
    // worker thread: it draws on its own canvases and calls nothing but Add.
    static void Define(ArtJob job);
    // Keeps the drawn art of the defined sprites in one file: it is read
    // from there when it holds exactly the sprites defined, under the same
    // version of the art code (damaged or stale files are drawn again), and
    // written (atomically) once everything is drawn. Call after the Defines.
    static void UseCache(const std::filesystem::path& file, std::uint64_t artVersion);
    // Draws every defined sprite that has no picture yet on `threads` worker
    // threads (a first start); what is asked for meanwhile is drawn at once
    // (or waited for, when a worker has it in hand).
    static void BuildInBackground(int threads);
    // Waits for the background build to end (a finished one writes the cache).
    static void FinishBuilding();
    // Once a frame: writes the cache file when the background build is done.
    static void Service();
    // Whether the cache file was read (not drawn again); for tests and logs.
    static bool CacheWasUsed();
    // A key over the defined sprites (names, sizes, pivots, scales).
    static std::uint64_t DefinedListKey();

    // Null for an unknown name; a defined sprite is drawn (or read) here.
    static const Sprite* Get(std::string_view name);
    // Known (added or defined), without drawing it.
    static bool Has(std::string_view name);
    // Whether the sprite's picture is in the atlas yet.
    static bool IsReady(std::string_view name);
    static std::vector<std::string> Names();  // sorted
    static std::size_t Count();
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
    // The whole image, rows top to bottom, RGBA.
    static bool ReadPixels(const Sprite& sprite, std::vector<std::uint8_t>& rgba);
};

} // namespace Engine::Gfx
