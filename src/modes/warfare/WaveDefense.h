/*
 * Fixes the rewards, the strength of the buildable defences and the boss score type of this mode
 * as plain constants behind virtual getters, and declares the overrides that build its phases and
 * units.
 */
#pragma once
#include "modes/warfare/WaveDefenseModeBase.h"

namespace Tarvex {

// The wave defence against soldiers: riflemen of five phases, from pistols
// to machine guns, with a gun truck as the boss.
class WaveDefense : public WaveDefenseModeBase {
    ENGINE_COMPONENT(WaveDefense)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::WaveDefense; }
    int ClearCashReward() const override { return 125; }
    int ClearEXPReward() const override { return 250; }
    float KillCashReward() const override { return 1; }
    float KillEXPReward() const override { return 1; }
    float SentryGunHealth() const override { return 600; }
    float SentryGunDamage() const override { return 20; }
    // Each sentry gun upgrade adds this to the maximum health and heals as much, and adds the
    // damage below to the weapon. Two upgrades therefore give 400 more health and 20 more damage.
    float SentryGunUpgradeHealth() const override { return 200; }
    float SentryGunUpgradeDamage() const override { return 10; }
    float BarricadeHealth() const override { return 1600; }
    float BarricadeUpgradeHealth() const override { return 800; }
    static std::vector<GameDifficultyPhase> WaveDefensePhases();

protected:
    std::string MissionText() const override;
    // A fresh copy of the table is built at each call, so a caller may change its own.
    std::vector<GameDifficultyPhase> CreatePhases() const override { return WaveDefensePhases(); }
    BaseCharacterController* SpawnEnemyConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                int waveBonus) override;
    BaseCharacterController* SpawnEnemyBossConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                    int waveBonus) override;
    GotScoreType GetKilledBossMessage() const override { return GotScoreType::KilledTechnical; }
};

}  // namespace Tarvex
