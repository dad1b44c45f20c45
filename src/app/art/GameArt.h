#pragma once

namespace Tarvex::Art {

// Draws every sprite of the game into the sprite registry: bodies, weapons,
// props and terrain, vehicles, pickups and icons. Runs at start-up.
class GameArt {
public:
    static void Generate();
    // Generates once; later calls do nothing unless the registry was cleared.
    static void EnsureGenerated();
    static bool IsGenerated();
    // Seconds the last Generate took.
    static double LastGenerationSeconds();
};

} // namespace Tarvex::Art
