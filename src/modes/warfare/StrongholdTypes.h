#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "battle/SpawnRecords.h"
#include "engine/core/EnumTable.h"

namespace Tarvex {

#define TARVEX_STRONGHOLD_BASE_STATUS_VALUES(X) \
    X(Idle, 0)                                 \
    X(Engaging, 1)                             \
    X(Breached, 2)
ENGINE_ENUM(StrongholdBaseStatus, std::int32_t, TARVEX_STRONGHOLD_BASE_STATUS_VALUES)

#define TARVEX_STRONGHOLD_WARNING_VALUES(X) \
    X(HQUnderAttack, 0)                     \
    X(PlayerDown, 1)                        \
    X(BaseBreached, 2)
ENGINE_ENUM(StrongholdWarningMessageType, std::uint8_t, TARVEX_STRONGHOLD_WARNING_VALUES)

#define TARVEX_STRONGHOLD_COMMAND_VALUES(X) \
    X(ProduceInfantry, 0)                   \
    X(ProduceAntiTank, 1)                   \
    X(ProduceHMGV, 2)                       \
    X(ProduceIFV, 3)                        \
    X(ProduceMBT, 4)                        \
    X(UpgradeBarricade, 100)                \
    X(UpgradeSentryGun, 101)                \
    X(UpgradeRocketSentryGun, 102)          \
    X(UpgradeAutoRepair, 103)               \
    X(UpgradeMachineGunner, 104)            \
    X(UpgradeHQHealth, 105)                 \
    X(UpgradeHQAutoRepair, 106)             \
    X(UpgradeMoreResources, 107)            \
    X(UpgradePlayerRespawnTime, 108)
ENGINE_ENUM(StrongholdCommand, std::int32_t, TARVEX_STRONGHOLD_COMMAND_VALUES)

#define TARVEX_STRONGHOLD_COMMAND_TYPE_VALUES(X) \
    X(Production, 0)                             \
    X(Upgrades, 1)
ENGINE_ENUM(StrongholdCommandType, std::int32_t, TARVEX_STRONGHOLD_COMMAND_TYPE_VALUES)

// One row of the command table: what a purchase costs, how often it can be
// bought and the tab it sits on.
struct StrongholdCommandInfo {
    StrongholdCommand command;
    int cost;
    int purchases;
    StrongholdCommandType tab;
};
const std::vector<StrongholdCommandInfo>& StrongholdCommands();
// The row of a command; "Invalid Command: " for a value outside the table.
const StrongholdCommandInfo& StrongholdCommandInfoOf(StrongholdCommand command);
inline bool IsProductionCommand(StrongholdCommand c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= 4; }
inline bool IsUpgradeCommand(StrongholdCommand c) { return static_cast<int>(c) >= 100 && static_cast<int>(c) <= 108; }

// A production line's limit and interval.
struct StrongholdProductionLine {
    StrongholdCommand command;
    int limit;
    float interval;
};
const std::vector<StrongholdProductionLine>& StrongholdProductionLines();

// The four phases of the waves, in order.
const std::vector<GameDifficultyPhase>& StrongholdPhases();

// Vehicles a wave adds to its counts, by the phase and the difficulty.
struct StrongholdExtraVehicles {
    int hmgv = 0, ifv = 0, mbt = 0;
};
StrongholdExtraVehicles StrongholdExtraVehiclesOf(int phaseIndex, Difficulty difficulty);

// The counts of one wave.
struct StrongholdWaveCounts {
    int infantry = 0, hmgv = 0, ifv = 0, mbt = 0;
    int Total() const { return infantry + hmgv + ifv + mbt; }
};
StrongholdWaveCounts StrongholdWaveCountsOf(const GameDifficultyPhase& phase, int phaseIndex, int wave, Difficulty difficulty);

}  // namespace Tarvex
