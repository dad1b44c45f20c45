/*
 * Sets the zombie mode's rewards, the strength of its buildings and its enemies by overriding the
 * hooks of the wave-defence base. The constants are plain answers to the base's questions, while
 * the phases and the giant come from static tables that can be read without a running mode.
 * Spawning relies on OnStart having run first.
 */
#pragma once
#include "modes/warfare/WaveDefenseModeBase.h"

namespace Tarvex {

// The wave defence against zombies: five phases of ever larger hordes,
// with a giant zombie as the boss.
class WaveDefenseZ : public WaveDefenseModeBase {
    ENGINE_COMPONENT(WaveDefenseZ)
public:
    // The return type is qualified because inside the class the method's own name hides the enum.
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::WaveDefenseZ; }
    int ClearCashReward() const override { return 60; }
    int ClearEXPReward() const override { return 125; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 0.5f; }
    float SentryGunHealth() const override { return 300; }
    float SentryGunDamage() const override { return 10; }
    float SentryGunUpgradeHealth() const override { return 100; }
    float SentryGunUpgradeDamage() const override { return 5; }
    float BarricadeHealth() const override { return 800; }
    float BarricadeUpgradeHealth() const override { return 400; }
    static std::vector<GameDifficultyPhase> WaveDefenseZPhases();
    static PhaseSpecialZombieDesign CreateMiniBossDesign();

protected:
    void OnStart() override;
    std::string MissionText() const override;
    std::vector<GameDifficultyPhase> CreatePhases() const override { return WaveDefenseZPhases(); }
    BaseCharacterController* SpawnEnemyConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                int waveBonus) override;
    BaseCharacterController* SpawnEnemyBossConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                    int waveBonus) override;
    GotScoreType GetKilledBossMessage() const override { return GotScoreType::KilledGiant; }

private:
    // Default until OnStart fills it; each boss spawn reads speed, scale and colour from here.
    PhaseSpecialZombieDesign m_MiniBossDesign;
};

}  // namespace Tarvex
