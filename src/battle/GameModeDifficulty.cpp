/*
 * Scales a battle's numbers by its difficulty, length and player count. One table holds a row of
 * factors per scaled quantity, and DifficultyFactor picks the row by name and the column by
 * difficulty. The Get functions read the battle's settings from GlobalData and the room from Net,
 * while DifficultyFactor and the Scale functions take those inputs as arguments, so they give the
 * same result for the same values. Counts are cut to whole numbers, so small ones can reach zero.
 */
#include <cstring>
#include <stdexcept>

#include "app/ColorUtil.h"
#include "app/InvalidEnum.h"
#include "app/GlobalData.h"
#include "battle/GameModeBase.h"
#include "battle/Net.h"

namespace Tarvex {

namespace {

// Rows are filled by position, so the five numbers must stay in the order easy to nightmare. A
// delay or respawn row falls as the battle gets harder, where most others rise.
struct FactorRow {
    const char* function;
    double easy, normal, hard, extreme, nightmare;
};

// The factor of each scaling function by difficulty.
constexpr FactorRow kFactors[] = {
    {"HP", 0.5, 0.75, 1, 2, 2.3},
    {"Speed", 0.5, 0.75, 1, 1.3, 1.5},
    {"VehicleSpeed", 1, 1, 1, 1.125, 1.25},
    {"AttackDistance", 0.75, 0.9, 1, 1.2, 1.3},
    {"PredelayTimeToAttack", 1.5, 1.25, 1, 0.5, 0.25},
    {"ZombiePredelayTimeToAttack", 0.75, 0.75, 0.5, 0.25, 0.15},
    {"RespawnTime", 1, 1, 0.9, 0.8, 0.7},
    {"MaxSpawnCount", 1, 1, 1.25, 1.5, 1.5},
    {"SpawnCount", 0.7, 1, 1.3, 1.75, 2},
    {"SpecialUnitSpawnChance", 0, 0, 3, 10, 20},
};

}  // namespace

// The name must match a row's text exactly. An unknown name or difficulty throws instead of
// quietly giving a neutral factor, so a renamed row shows up at the first call that uses it.
double GameModeBase::DifficultyFactor(const char* function, Difficulty difficulty) {
    for (const FactorRow& row : kFactors) {
        if (std::strcmp(row.function, function) != 0) continue;
        switch (difficulty) {
            case Difficulty::Easy: return row.easy;
            case Difficulty::Normal: return row.normal;
            case Difficulty::Hard: return row.hard;
            case Difficulty::Extreme: return row.extreme;
            case Difficulty::Nightmare: return row.nightmare;
            default: throw InvalidEnum("Difficulty", difficulty);
        }
    }
    throw std::invalid_argument(std::string("No difficulty factor for ") + function);
}

// Each player beyond the first adds the full scaled value again: 100 at factor 2 with 3 players
// gives 200 + 200 x 2 = 600. With one player the second term is zero.
float GameModeBase::ScaleHitPoints(float value, double factor, int players) {
    const double scaled = value * factor;
    return static_cast<float>(scaled + scaled * (players - 1));
}

float GameModeBase::GetHPWithDifficultyFactor(float value) {
    return ScaleHitPoints(value, DifficultyFactor("HP", GlobalData::Difficulty), Net::RoomPlayerCount());
}
// Armour shares the "HP" row, so a change to that row moves health and armour together.
float GameModeBase::GetAPWithDifficultyFactor(float value) {
    return ScaleHitPoints(value, DifficultyFactor("HP", GlobalData::Difficulty), Net::RoomPlayerCount());
}
float GameModeBase::GetSpeedWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("Speed", GlobalData::Difficulty));
}
float GameModeBase::GetVehicleSpeedWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("VehicleSpeed", GlobalData::Difficulty));
}
float GameModeBase::GetAttackDistanceWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("AttackDistance", GlobalData::Difficulty));
}
// The factor multiplies a wait, so a smaller one means a quicker attack: a delay of 2 becomes 3 on
// Easy and 0.5 on Nightmare.
float GameModeBase::GetPredelayTimeToAttackWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("PredelayTimeToAttack", GlobalData::Difficulty));
}
float GameModeBase::GetZombiePredelayTimeToAttackWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("ZombiePredelayTimeToAttack", GlobalData::Difficulty));
}
float GameModeBase::GetRespawnTimeWithDifficultyFactor(float value) {
    return static_cast<float>(value * DifficultyFactor("RespawnTime", GlobalData::Difficulty));
}
// Cut down, not rounded: 5 on Hard is 6.25 and gives 6. The battle's length plays no part here.
int GameModeBase::GetMaxSpawnCountWithDifficultyFactor(int maxSpawn) {
    return static_cast<int>(maxSpawn * DifficultyFactor("MaxSpawnCount", GlobalData::Difficulty));
}
// The table entry is itself the result and scales nothing; on Easy and Normal it is 0.
int GameModeBase::GetSpecialUnitSpawnChanceWithDifficultyFactor() {
    return static_cast<int>(DifficultyFactor("SpecialUnitSpawnChance", GlobalData::Difficulty));
}

// The count is cut twice, after the difficulty and again after the length: 9 on Extreme is 15.75,
// cut to 15, and Long makes that 22.5, cut to 22.
int GameModeBase::ScaleSpawnCount(int spawnCount, Difficulty difficulty, GameLength length) {
    // Single precision, as the balance tables are figured (90 x 1.3 gives 116).
    const int m = static_cast<int>(static_cast<float>(spawnCount) * static_cast<float>(DifficultyFactor("SpawnCount", difficulty)));
    switch (length) {
        case GameLength::VeryShort: return static_cast<int>(m * 0.25);
        case GameLength::Short: return static_cast<int>(m * 0.5);
        case GameLength::Standard: return m;
        case GameLength::Long: return static_cast<int>(m * 1.5);
        case GameLength::VeryLong: return static_cast<int>(m * 2.0f);
        case GameLength::Infinite: return m;
        default: throw InvalidEnum("GameLength", length);
    }
}

int GameModeBase::GetSpawnCountWithDifficultyFactor(int spawnCount) {
    return ScaleSpawnCount(spawnCount, GlobalData::Difficulty, GlobalData::GameLength);
}

// Infinite takes the default and keeps the count, as would an unknown length, which
// ScaleSpawnCount refuses with a throw. A count of 3 becomes 0 at VeryShort, and
// CreateAmmoSupplyBox drops nothing for 0.
int GameModeBase::ScaleSupplyCount(int n, GameLength length) {
    switch (length) {
        case GameLength::VeryShort: return static_cast<int>(n * 0.25);
        case GameLength::Short: return static_cast<int>(n * 0.5);
        case GameLength::Standard: return n;
        case GameLength::Long: return static_cast<int>(n * 1.75);
        case GameLength::VeryLong: return static_cast<int>(n * 2.5f);
        default: return n;
    }
}

int GameModeBase::GetSupplyCountBasedOnGameLength(int supplyCount) const {
    return ScaleSupplyCount(supplyCount, GlobalData::GameLength);
}

Engine::Color GameModeBase::GetUnitColor(UnitTeam team) {
    switch (team) {
        case UnitTeam::Ally: return ColorUtil::HexToColor("00FFA9");
        case UnitTeam::Enemy: return ColorUtil::HexToColor("000000");
    }
    // Reached only by a value that is neither team, since both cases return.
    throw InvalidEnum("Unit Team", team);
}

}  // namespace Tarvex
