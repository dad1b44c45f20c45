#pragma once
#include <string>
#include <vector>

namespace Tarvex::Audio {

// Registers a synthesised clip for every sound role of the game with the
// engine's clip library (made on first use). Safe to call more than once.
void RegisterGameSounds();

// The clip names of each sound role ("BattleMusics" → "BattleMusic1", ...).
std::vector<std::string> ClipNamesOfRole(const std::string& role);
const std::vector<std::string>& AllRoles();

} // namespace Tarvex::Audio
