#pragma once
#include "modes/missions/Siege.h"

namespace Tarvex {

// The building raid against zombies: the same van, building, doors, floor
// status, team-mates and timers; zombies on every floor (enhanced ones at
// the points of the other kinds), a giant zombie on the rooftop, blood
// samples in place of contraband and no enemy gunners outside.
class SiegeZ : public Siege {
    ENGINE_COMPONENT(SiegeZ)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::SiegeZ; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 200; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 0.5f; }
    int Contraband() const override { return m_CollectedSamples; }
    float GetZombieHealth() const;
    void UpdateCollectedText() override;

    Engine::Color m_ZombieColor{};
    Engine::Color m_EnhancedZombieColor{};
    Engine::Color m_BossZombieColor{};

protected:
    std::string MissionText() const override;
    int ObjectiveType() const override { return 10; }
    std::string RooftopNotice() const override;
    std::string CollectedTitle() const override;
    Engine::GameObject* SpawnFloorEnemy(const SpawnPoint& point, float health, float armor) override;
    Engine::GameObject* SpawnBossUnit(Engine::Vector3 position) override;
    void SpawnStartingGunners() override { SpawnStartingAllyStationaryUnits(); }
    bool ApplyLoot(LootType type) override;
    float AllyHealth(SiegeAllyType type) const override;
    float AllyArmor(SiegeAllyType type) const override;
    float StartingGunnerHealth() const override { return 75; }
    void DefaultColours() override;

private:
    int m_CollectedSamples = 0;
};

}  // namespace Tarvex
