#pragma once
#include "modes/arena/ArenaModeBase.h"

namespace Tarvex {

// Six escalating phases of enemies respawning at the doors, special units
// mixed in on the harder difficulties; cleared when every spawned enemy of
// the six phases is dead.
class Bodycount : public ArenaModeBase {
    ENGINE_COMPONENT(Bodycount)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Bodycount; }
    int ClearCashReward() const override { return 50; }
    int ClearEXPReward() const override { return 150; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }

    static std::vector<GameDifficultyPhase> BodycountPhases();
    static std::vector<PhaseSpecialUnitDesign> BodycountSpecialUnits();

protected:
    std::vector<GameDifficultyPhase> CreatePhases() const override { return BodycountPhases(); }
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override { return BodycountSpecialUnits(); }
    std::string MissionText() const override;
};

}  // namespace Tarvex
