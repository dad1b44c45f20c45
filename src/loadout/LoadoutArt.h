#pragma once

namespace Tarvex::View {

// Draws the catalogue's pictures once (they are drawn on first use of the loadout,
// not at start-up).
class LoadoutArt {
public:
    static void EnsureGenerated();
};

} // namespace Tarvex::View
