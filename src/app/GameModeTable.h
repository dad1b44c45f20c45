#pragma once
#include <optional>

#include "app/GameMode.h"

namespace Tarvex {

// What sets one mode apart from the others, in one row a mode.
struct GameModeTraits {
    GameMode mode;
    bool zombies;  // its enemies are zombies (their kills count as zombie kills)
};

// Every mode, once.
inline constexpr GameModeTraits GameModeTable[] = {
    {GameMode::None, false},
    {GameMode::Tutorial, false},
    {GameMode::Bodycount, false},
    {GameMode::GunGame, false},
    {GameMode::Onslaught, false},
    {GameMode::Termination, false},
    {GameMode::ZombieInvasion, true},
    {GameMode::ZombieGunGame, true},
    {GameMode::TrainAssault, false},
    {GameMode::FrontLine, false},
    {GameMode::WaveDefense, false},
    {GameMode::TrainAssaultZ, true},
    {GameMode::WaveDefenseZ, true},
    {GameMode::FrontLineZ, true},
    {GameMode::PilotRescue, false},
    {GameMode::PilotRescueZ, true},
    {GameMode::ArmoredStrike, false},
    {GameMode::Siege, false},
    {GameMode::SiegeZ, true},
    {GameMode::BaseInfiltration, false},
    {GameMode::Stronghold, false},
    {GameMode::TotallyRandomMess, false},
    {GameMode::ShootingRange, false},
};

// The mode's row; none for a value outside the table.
inline std::optional<GameModeTraits> TraitsOf(GameMode mode) {
    for (const GameModeTraits& row : GameModeTable)
        if (row.mode == mode) return row;
    return std::nullopt;
}

inline bool IsZombieMode(GameMode mode) {
    const auto row = TraitsOf(mode);
    return row && row->zombies;
}

}  // namespace Tarvex
