#pragma once
#include "modes/arena/GunGame.h"

namespace Tarvex {

// The zombie twin of the gun game: the players share one weapon that
// changes every phase, drawn from the same pools without repeats, against
// zombies with their own weapon; 15 phases, each to be wiped.
class ZombieGunGame : public GunGame {
    ENGINE_COMPONENT(ZombieGunGame)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::ZombieGunGame; }
    int ClearCashReward() const override { return 15; }
    int ClearEXPReward() const override { return 50; }
    float KillCashReward() const override { return 0.75f; }
    float KillEXPReward() const override { return 1; }

    static std::vector<GameDifficultyPhase> ZombieGunGamePhases(GunGameWeaponPools& pools);
    static std::vector<PhaseSpecialZombieDesign> ZombieGunGameSpecialUnits();
    static int AmmoCountOfPhase(int phaseIndex, GameLength length) { return ScaleSupplyCount(phaseIndex + 3, length); }

protected:
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override;
    std::string MissionText() const override;
    int PhaseAmmunition(int phaseIndex) const override { return AmmoCountOfPhase(phaseIndex, GlobalData::GameLength); }
    std::vector<GameDifficultyPhase> DrawPhases(GunGameWeaponPools& pools) const override {
        return ZombieGunGamePhases(pools);
    }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const override;
};

}  // namespace Tarvex
