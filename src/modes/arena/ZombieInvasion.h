#pragma once
#include "modes/arena/ArenaModeBase.h"

namespace Tarvex {

// Four phases of melee zombies out of the spawn doors, an oversized
// Champion among them on the harder difficulties; ammunition from the first
// phase on and weapon boxes from hand-made lists that grow stronger.
// Cleared at the kill total of the four phases.
class ZombieInvasion : public ArenaModeBase {
    ENGINE_COMPONENT(ZombieInvasion)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::ZombieInvasion; }
    int ClearCashReward() const override { return 15; }
    int ClearEXPReward() const override { return 50; }
    float KillCashReward() const override { return 0.75f; }
    float KillEXPReward() const override { return 1; }

    static std::vector<GameDifficultyPhase> ZombieInvasionPhases();
    static std::vector<PhaseSpecialZombieDesign> ZombieInvasionSpecialUnits();
    // The weapons of the boxes of phase index 1 to 3, before the content packs'.
    static std::vector<Equipment> BoxWeaponsOfPhase(int phaseIndex);

protected:
    std::vector<GameDifficultyPhase> CreatePhases() const override { return ZombieInvasionPhases(); }
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override;
    std::string MissionText() const override;
    void OnPhaseStart(int phaseIndex) override;
    float RespawnFactorOf(GameSpawnSpeed) const override { return 1; }
    std::vector<Equipment> BoxWeapons(int phaseIndex) const override { return BoxWeaponsOfPhase(phaseIndex); }
    bool SidearmsTwice() const override { return false; }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const override;
};

}  // namespace Tarvex
