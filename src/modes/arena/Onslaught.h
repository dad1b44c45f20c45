#pragma once
#include "modes/arena/ArenaModeBase.h"

namespace Tarvex {

// Seven escalating phases, each of which must be wiped before the next one
// begins; every enemy wears armour, and each new phase opens with a banner
// and supply drops. Cleared when the last phase is wiped.
class Onslaught : public ArenaModeBase {
    ENGINE_COMPONENT(Onslaught)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Onslaught; }
    int ClearCashReward() const override { return 50; }
    int ClearEXPReward() const override { return 150; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }

    static std::vector<GameDifficultyPhase> OnslaughtPhases();
    // Ammunition drops and weapon boxes alike, at the start of a phase.
    static int SupplyCountOfPhase(int phaseIndex, GameLength length);

protected:
    std::vector<GameDifficultyPhase> CreatePhases() const override { return OnslaughtPhases(); }
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override;
    std::string MissionText() const override;
    void OnOpening() override;
    void OnPhaseStart(int phaseIndex) override;
    bool PhaseEndsOnWipe() const override { return true; }
    int PhaseAmmoCount(int phaseIndex) const override;
    bool SidearmsTwice() const override { return false; }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const override;
};

}  // namespace Tarvex
