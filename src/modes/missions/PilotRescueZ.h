#pragma once
#include "modes/missions/PilotRescue.h"

namespace Tarvex {

// The pilot rescue against zombies, at night: zombies for the rank and
// file, giant zombies for the technicals and the gunners; a weaker squad
// and pilot; every device sets its own objective lines.
class PilotRescueZ : public PilotRescue {
    ENGINE_COMPONENT(PilotRescueZ)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::PilotRescueZ; }
    int ClearCashReward() const override { return 62; }
    int ClearEXPReward() const override { return 125; }
    float KillCashReward() const override { return 0.25f; }
    float KillEXPReward() const override { return 0.25f; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    static std::vector<GameDifficultyPhase> ZombiePhases();
    static int GetGiantZombieSpawnCount(Difficulty d) { return GetTechnicalSpawnCount(d); }
    // The giant's health bonus once the escape is open, per spawn.
    static constexpr float GiantEscapeStep = 10;

protected:
    std::vector<GameDifficultyPhase> CreatePhases() const override { return ZombiePhases(); }
    bool ForwardObjectives() const override { return false; }
    // The final assault's giants come every this many passes.
    int SpecialSpawnCount() const override { return GetGiantZombieSpawnCount(GlobalData_Difficulty()); }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    void SpawnStationaryUnits() override;
    void SpawnFrontSpecial() override;
    void SpawnBehindSpecial() override;
    float FinalAssaultPassWait() const override { return 0.75f; }
    Engine::Routine CoSpawnEnemies() override;
    float SquadHealth(int member) const override;
    float PilotHealth() const override { return 2000; }

private:
    Engine::GameObject* SpawnGiantZombie(Engine::Vector3 position);
};

}  // namespace Tarvex
