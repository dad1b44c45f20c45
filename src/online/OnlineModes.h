/*
 * Holds the one list that decides which modes count as online and which index each of them has,
 * with a lookup from mode to index.
 */
#pragma once
#include <array>
#include <optional>

#include "app/GameMode.h"

namespace Tarvex {

// The twenty modes a room can play, in the order the room screens offer them.
inline constexpr std::array<GameMode, 20> OnlineModes = {
    GameMode::Bodycount,        GameMode::GunGame,        GameMode::Onslaught,     GameMode::Termination,
    GameMode::TotallyRandomMess, GameMode::TrainAssault,  GameMode::WaveDefense,   GameMode::PilotRescue,
    GameMode::Siege,            GameMode::FrontLine,      GameMode::ArmoredStrike, GameMode::Stronghold,
    GameMode::BaseInfiltration, GameMode::ZombieInvasion, GameMode::ZombieGunGame, GameMode::TrainAssaultZ,
    GameMode::WaveDefenseZ,     GameMode::FrontLineZ,     GameMode::PilotRescueZ,  GameMode::SiegeZ};

// A linear search gives the zero-based place, so Bodycount gives 0 and SiegeZ 19; a mode outside
// the list gives nullopt.
inline std::optional<int> OnlineModeIndex(GameMode mode) {
    for (std::size_t i = 0; i < OnlineModes.size(); ++i)
        if (OnlineModes[i] == mode) return static_cast<int>(i);
    return std::nullopt;
}

inline bool IsOnlineMode(GameMode mode) { return OnlineModeIndex(mode).has_value(); }

} // namespace Tarvex
