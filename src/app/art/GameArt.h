#pragma once
#include <filesystem>

namespace Tarvex::Art {

// Puts every sprite of the game into the sprite registry: bodies, weapons,
// props and terrain, vehicles, pickups and icons. Runs at start-up. Each is
// defined there and drawn when first asked for.
class GameArt {
public:
    static void Generate();
    // The game's start-up: the art is read from the cache file in `folder`
    // when that holds this version of it, else drawn on worker threads (and
    // kept there for the next start).
    static void UseCache(const std::filesystem::path& folder);
    static std::filesystem::path CacheFile(const std::filesystem::path& folder);
    // Generates once; later calls do nothing unless the registry was cleared.
    static void EnsureGenerated();
    static bool IsGenerated();
};

} // namespace Tarvex::Art
