/*
 * Holds the stronghold's balance numbers and the rules that turn them into wave sizes. The
 * command, production and phase tables are built once, at the first call, and handed out by
 * constant reference, so callers may keep references to their rows. A wave's counts start from its
 * phase's spawn count, grow with the wave number and then gain extra vehicles by phase and
 * difficulty.
 */
#include "modes/warfare/StrongholdTypes.h"

#include "app/InvalidEnum.h"

namespace Tarvex {

const std::vector<StrongholdCommandInfo>& StrongholdCommands() {
    using C = StrongholdCommand;
    using T = StrongholdCommandType;
    static const std::vector<StrongholdCommandInfo> table{
        {C::ProduceInfantry, 200, 1, T::Production},
        {C::ProduceAntiTank, 300, 1, T::Production},
        {C::ProduceHMGV, 600, 1, T::Production},
        {C::ProduceIFV, 850, 1, T::Production},
        {C::ProduceMBT, 1000, 1, T::Production},
        {C::UpgradeBarricade, 20, 10, T::Upgrades},
        {C::UpgradeSentryGun, 20, 10, T::Upgrades},
        {C::UpgradeRocketSentryGun, 20, 10, T::Upgrades},
        {C::UpgradeAutoRepair, 45, 10, T::Upgrades},
        {C::UpgradeMachineGunner, 20, 10, T::Upgrades},
        {C::UpgradeHQHealth, 60, 10, T::Upgrades},
        {C::UpgradeHQAutoRepair, 60, 10, T::Upgrades},
        {C::UpgradeMoreResources, 100, 10, T::Upgrades},
        {C::UpgradePlayerRespawnTime, 150, 10, T::Upgrades},
    };
    return table;
}

// Searches the table from the top and throws if the command has no row, so a new command needs its
// row before anything asks for it.
const StrongholdCommandInfo& StrongholdCommandInfoOf(StrongholdCommand command) {
    for (const StrongholdCommandInfo& row : StrongholdCommands())
        if (row.command == command) return row;
    throw InvalidEnum("Command", command);
}

const std::vector<StrongholdProductionLine>& StrongholdProductionLines() {
    using C = StrongholdCommand;
    static const std::vector<StrongholdProductionLine> table{
        {C::ProduceInfantry, 4, 5}, {C::ProduceAntiTank, 3, 10}, {C::ProduceHMGV, 3, 30},
        {C::ProduceIFV, 3, 60},     {C::ProduceMBT, 2, 90},
    };
    return table;
}

const std::vector<GameDifficultyPhase>& StrongholdPhases() {
    using E = Equipment;
    // The lambda is called on the spot, so the list is filled a single time and can then stay
    // constant.
    static const std::vector<GameDifficultyPhase> phases = [] {
        auto make = [](int count, float hp, float speed, std::vector<Equipment> weapons) {
            GameDifficultyPhase p;
            p.weapons = std::move(weapons);
            p.spawnCount = count;
            p.enemyHP = hp;
            // Armour points follow health, so the second phase has 125 of each.
            p.enemyAP = hp;
            p.enemySpeed = speed;
            p.respawnTime = 1.75f;
            return p;
        };
        return std::vector<GameDifficultyPhase>{
            make(30, 100, 0.275f,
                 {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_MP5, E::Weapon_SuperShorty, E::Weapon_MK18,
                  E::Weapon_AUG, E::Weapon_Ultimax}),
            make(40, 125, 0.275f,
                 {E::Weapon_M45A1, E::Weapon_MP5, E::Weapon_MP7, E::Weapon_Spas12, E::Weapon_MK18, E::Weapon_HoneyBadger,
                  E::Weapon_M249}),
            make(50, 150, 0.3f,
                 {E::Weapon_DesertEagle, E::Weapon_P90, E::Weapon_UMP9, E::Weapon_Uzi, E::Weapon_HK416, E::Weapon_K2,
                  E::Weapon_LSAT, E::Weapon_RagingBull, E::Weapon_Spas15}),
            make(60, 175, 0.3f,
                 {E::Weapon_DesertEagle, E::Weapon_UMP45, E::Weapon_MP9, E::Weapon_AN94, E::Weapon_F2000, E::Weapon_G36,
                  E::Weapon_ASVAL, E::Weapon_Spas15, E::Weapon_AA12, E::Weapon_Negev, E::Weapon_MG3}),
        };
    }();
    return phases;
}

StrongholdExtraVehicles StrongholdExtraVehiclesOf(int phaseIndex, Difficulty difficulty) {
    // Indexes outside the four phases are pulled to the nearest one: -1 counts as 0 and 7 as 3.
    // Long battles therefore keep the extras of the last phase.
    const int p = phaseIndex < 0 ? 0 : (phaseIndex > 3 ? 3 : phaseIndex);
    switch (difficulty) {
        case Difficulty::Easy: return {};
        case Difficulty::Normal: return p == 3 ? StrongholdExtraVehicles{1, 0, 0} : StrongholdExtraVehicles{};
        case Difficulty::Hard:
            if (p == 0) return {};
            return p == 1 ? StrongholdExtraVehicles{1, 0, 0} : StrongholdExtraVehicles{0, 1, 0};
        case Difficulty::Extreme:
            switch (p) {
                case 0: return {};
                case 1: return {0, 1, 0};
                case 2: return {1, 1, 0};
                default: return {1, 1, 1};
            }
        case Difficulty::Nightmare:
            switch (p) {
                case 0: return {1, 0, 0};
                case 1: return {1, 1, 0};
                case 2: return {1, 1, 1};
                default: return {3, 2, 2};
            }
        case Difficulty::None: break;
    }
    // Reached by Difficulty::None and by any value without a case; there is no silent default.
    throw InvalidEnum("Difficulty", difficulty);
}

StrongholdWaveCounts StrongholdWaveCountsOf(const GameDifficultyPhase& phase, int phaseIndex, int wave,
                                            Difficulty difficulty) {
    StrongholdWaveCounts c;
    // Waves count from 1, so the first has exactly the phase's spawn count and each later one adds
    // two. With a spawn count of 30, wave 6 has 30 + 2 * 5 = 40 infantry.
    c.infantry = phase.spawnCount + 2 * (wave - 1);
    const StrongholdExtraVehicles extra = StrongholdExtraVehiclesOf(phaseIndex, difficulty);
    // Whole-number division drops the remainder. Before extras, 40 infantry bring 4, 2 and 1
    // vehicles of the three kinds, while 30 bring 3, 1 and 0. The shares come from this wave's
    // infantry, so they grow with the wave number, while the extras depend only on phase and
    // difficulty.
    c.hmgv = c.infantry / 10 + extra.hmgv;
    c.ifv = c.infantry / 20 + extra.ifv;
    c.mbt = c.infantry / 40 + extra.mbt;
    return c;
}

}  // namespace Tarvex
