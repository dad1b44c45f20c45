#pragma once
#include "modes/missions/TrainAssault.h"

namespace Tarvex {

// The train assault against zombies: the same train, triggers, loops, hold
// and escape; zombies in six phases, a giant zombie at each mini-boss
// trigger and an enhanced zombie among the horde on Nightmare.
class TrainAssaultZ : public TrainAssault {
    ENGINE_COMPONENT(TrainAssaultZ)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::TrainAssaultZ; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 200; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 0.5f; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    bool IsHorde() const override { return true; }

    static std::vector<GameDifficultyPhase> ZombiePhases();
    static PhaseSpecialZombieDesign GiantZombieDesign();
    static PhaseSpecialZombieDesign EnhancedZombieDesign();

protected:
    std::vector<GameDifficultyPhase> CreatePhases() const override { return ZombiePhases(); }
    UnitDesign CreateMiniBossDesign() const override { return GiantZombieDesign(); }
    UnitDesign CreateMicroBossDesign() const override { return EnhancedZombieDesign(); }
    std::string MissionText() const override;
    int FrontSpawnsPerCycle() const override { return 5; }
    int RearSpawnsPerCycle() const override { return 8; }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanBoss(const UnitDesign& design, bool micro) const override;
    void OnBossSpawned(Engine::GameObject& unit, bool micro) override;
};

}  // namespace Tarvex
