#pragma once

namespace Tarvex {

// The base monitor's marks at the top right of the stronghold HUD: white
// shapes that the monitor tints with each base's status colour.
inline constexpr const char* kStrongholdMonitorHQSprite = "StrongholdMonitor/HQ";
inline constexpr const char* kStrongholdMonitorBaseSprite = "StrongholdMonitor/Base";

// Defines the two marks (drawn when first shown); once.
void GenerateStrongholdMonitorArt();

}  // namespace Tarvex
