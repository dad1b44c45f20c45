#pragma once
#include "battle/SpawnRecords.h"
#include "modes/warfare/WarfareModeBase.h"

namespace Tarvex {

// The front line against the undead: the enemy side is a stream of zombies
// (enemy points hold no garrison), with a giant after every few zombie
// kills and after every capture from Hard up; at Easy and Normal a capture
// brings one more zombie instead. Allies are the front line's soldiers at
// half their health and armour.
class FrontLineZ : public WarfareModeBase {
    ENGINE_COMPONENT(FrontLineZ)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::FrontLineZ; }
    int ClearCashReward() const override { return 40; }
    int ClearEXPReward() const override { return 100; }
    float KillCashReward() const override { return 0.25f; }
    float KillEXPReward() const override { return 0.5f; }
    int ExtraCashReward() const override { return static_cast<int>(2.5f * static_cast<float>(m_EnemyGiantZombieKilled)); }
    int ExtraEXPReward() const override { return static_cast<int>(5.0f * static_cast<float>(m_EnemyGiantZombieKilled)); }

    void SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position) override;
    BaseCharacterController* SpawnAllyUnit(Engine::Vector3 position);
    BaseCharacterController* SpawnZombie(Engine::Vector3 position);
    BaseCharacterController* SpawnGiantZombie(Engine::Vector3 position);
    static int GetGiantZombieStumbleResistance();

    int EnemyGiantZombieKilled() const { return m_EnemyGiantZombieKilled; }
    int SpawnGiantZombieKillCount() const { return m_SpawnGiantZombieKillCount; }

    // Scene data: the giant's health, speed, colour and size.
    PhaseSpecialZombieDesign m_MiniBossSetup;

protected:
    void OnStart() override;
    std::string MissionText() const override;
    void OnAllyCapturePointCapture() override;
    BaseCharacterController* SpawnUnitConcrete(UnitTeam team, Engine::Vector3 position) override;
    void HandleUnitDead(UnitTeam team) override;

private:
    int m_EnemyGiantZombieKilled = 0;
    int m_SpawnGiantZombieKillCount = 5;
};

}  // namespace Tarvex
