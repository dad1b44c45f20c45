/*
 * Lists the battle modes once, as name and integer pairs handed to ENGINE_ENUM. Because those
 * integers are stored and sent, renumbering a mode would change the meaning of existing data. A
 * new mode also needs a row in GameModeTable: without one TraitsOf returns nothing and
 * IsZombieMode answers false.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The battle modes: the tutorial, the twenty modes (2-21) and the shooting range.
// ShootingRange is 10000, not 22. Stored and sent as its integer.
#define TARVEX_GAME_MODE_VALUES(X)        \
    X(None, 0)                            \
    X(Tutorial, 1)                        \
    X(Bodycount, 2)                       \
    X(GunGame, 3)                         \
    X(Onslaught, 4)                       \
    X(Termination, 5)                     \
    X(ZombieInvasion, 6)                  \
    X(ZombieGunGame, 7)                   \
    X(TrainAssault, 8)                    \
    X(FrontLine, 9)                       \
    X(WaveDefense, 10)                    \
    X(TrainAssaultZ, 11)                  \
    X(WaveDefenseZ, 12)                   \
    X(FrontLineZ, 13)                     \
    X(PilotRescue, 14)                    \
    X(PilotRescueZ, 15)                   \
    X(ArmoredStrike, 16)                  \
    X(Siege, 17)                          \
    X(SiegeZ, 18)                         \
    X(BaseInfiltration, 19)               \
    X(Stronghold, 20)                     \
    X(TotallyRandomMess, 21)              \
    X(ShootingRange, 10000)
// ShootingRange needs more than one byte, so the underlying type cannot shrink to 8 bits.
ENGINE_ENUM(GameMode, std::int32_t, TARVEX_GAME_MODE_VALUES)

} // namespace Tarvex
