#pragma once

namespace Tarvex {

// Names the engine's layers for the game (physics, rendering, queries).
void DefineGameLayers();

} // namespace Tarvex
