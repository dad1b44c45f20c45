#pragma once
#include "engine/core/Object.h"
#include "modes/arena/ArenaModeBase.h"

namespace Tarvex {

class HumanoidCharacterController;

// The boss hunt: one "EnemyTerminator" with a large health pool while
// ordinary enemies keep respawning without end; killing the boss kills
// every other enemy and clears the battle. Every device shows the boss's
// health and, while it is 15 units away or more, an arrow toward it.
class Termination : public ArenaModeBase {
    ENGINE_COMPONENT(Termination)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Termination; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 300; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }

    // Remote call "SyncTarget" (from the host): the boss, by its network
    // view id; an id that names no unit is refused.
    void SyncTarget(int viewID);

    // The boss's health (times the room's players) and stumble resistance.
    static float GetTerminatorHP(Difficulty difficulty, int players);
    static int GetTerminatorStumbleResistance(Difficulty difficulty);
    // Every living enemy dies at once.
    void KillAllEnemies();
    // Which arrow shows for a boss at `boss` seen from `soldier`: -1 the
    // left, 1 the right (the boss straight above or below too), 0 none when
    // it is closer than `minDistance`.
    static int IndicatorSide(Engine::Vector3 soldier, Engine::Vector3 boss, float minDistance);
    // The arrow text for a boss at that distance on that side.
    static std::string IndicatorText(bool left, float distance);

    HumanoidCharacterController* Target() const;
    bool TargetDead() const { return m_TargetDead; }
    int Spawned() const { return m_Spawned; }

    // Scene data.
    Engine::GameObject* m_TargetHealthText = nullptr;
    Engine::GameObject* m_TargetHealthSlider = nullptr;
    Engine::GameObject* m_TargetLeftIndicator = nullptr;
    Engine::GameObject* m_TargetLeftText = nullptr;
    Engine::GameObject* m_TargetRightIndicator = nullptr;
    Engine::GameObject* m_TargetRightText = nullptr;
    Engine::Transform* m_TerminatorSpawnPoint = nullptr;
    float m_DisplayIndicatorDistance = 15;
    float m_EnemySpeed = 0.3f;
    float m_RespawnTime = 10;
    int m_MaxSpawnCount = 20;

    static const std::vector<Equipment>& EnemyWeapons();
    static std::vector<PhaseSpecialUnitDesign> TerminationSpecialUnits();

protected:
    void OnUpdate() override;
    std::vector<GameDifficultyPhase> CreatePhases() const override { return {}; }
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override { return TerminationSpecialUnits(); }
    std::string MissionText() const override;
    std::vector<int> OpeningObjective() const override { return {1, 0}; }
    void OnOpening() override;
    Engine::Routine CoHostBattle() override;
    void CountKill() override;
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const override;

private:
    void SpawnTerminator();
    void HandleTerminatorDead();
    void UpdateTargetHPSlider();
    void UpdateTargetIndicator();
    void HideIndicators();

    Engine::Handle<HumanoidCharacterController> m_Target;
    bool m_TargetDead = false;
    int m_Spawned = 0;
};

}  // namespace Tarvex
