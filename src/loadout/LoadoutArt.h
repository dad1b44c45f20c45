#pragma once

namespace Tarvex::View {

// Defines the catalogue's pictures once, with the game's art (each is drawn
// when first shown, or read from the art cache).
class LoadoutArt {
public:
    static void EnsureGenerated();
};

} // namespace Tarvex::View
