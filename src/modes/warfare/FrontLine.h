#pragma once
#include "modes/warfare/WarfareModeBase.h"

namespace Tarvex {

// The front line against soldiers: the enemy side is a stream of riflemen
// with gunners at their points, and armour comes as the row falls: an HMGV
// after every few dozen kills, an IFV after every few HMGVs destroyed, and
// one more vehicle at every capture once half the row is ours.
class FrontLine : public WarfareModeBase {
    ENGINE_COMPONENT(FrontLine)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::FrontLine; }
    int ClearCashReward() const override { return 75; }
    int ClearEXPReward() const override { return 200; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 1; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    // The level weapon table both front-line modes install.
    static const std::vector<std::vector<Equipment>>& LevelWeapons();

protected:
    void OnStart() override;
    std::string MissionText() const override;
    void OnAllyCapturePointCapture() override;
    BaseCharacterController* SpawnUnitConcrete(UnitTeam team, Engine::Vector3 position) override;
    void HandleUnitDead(UnitTeam team) override;
    void HandleHMGVDead(UnitTeam team) override;

private:
    int m_SpawnEnemyHMGVKillCount = 40;
    int m_SpawnEnemyIFVKillCount = 3;
};

}  // namespace Tarvex
