#pragma once
#include <string>
#include <vector>

#include "battle/GameModeBase.h"
#include "modes/arena/RangeCourse.h"
#include "engine/core/EnumTable.h"

namespace Tarvex {

class Health;
namespace UI {
class HorizontalSelector;
}
namespace Weapon {
struct DamageInfo;
}

#define TARVEX_TARGET_TYPE_VALUES(X) \
    X(PracticeTarget, 0)             \
    X(Humanoid, 1)                   \
    X(Obstacle, 2)                   \
    X(Vehicle, 3)
ENGINE_ENUM(TargetType, std::int32_t, TARVEX_TARGET_TYPE_VALUES)

// A sandbox for trying the loadout: a row of ten targets of one kind stands
// in front of the soldier; every hit is logged in a scrolling history and
// added to a running total. The set-up panel picks the target kind and the
// difficulty (the targets' health) and restarts the measurement; a button
// drops ammunition. No win, no loss, no reward: the battle ends by leaving.
class ShootingRange : public GameModeBase {
    ENGINE_COMPONENT(ShootingRange)
public:
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }
    RangeCourse& Course() { return m_Course; }
    static constexpr int TargetCount = 10;
    // The history keeps this many lines; older ones go back to the pool.
    static constexpr int MaxDamageHistoryLines = 100;

    void Awake() override;
    // The targets' sprites ("Range/PracticeTarget", "Range/IronBox"), once.
    static void GenerateArt();

    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::ShootingRange; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
    void CreateAmmoSupplyBoxInternal(int count, Engine::Vector3 position) override {
        GameModeBase::CreateAmmoSupplyBoxInternal(count, position);
    }

    // Whether the set-up panel is open; false when the battle's mode is
    // missing or is not the range.
    static bool SetupUIOpened();
    void OpenSetupUI();
    void HideSetupUI();
    void ResetMeasurements();

    static std::string GetTargetName(TargetType type);
    static float GetSpaceBetweenTargets(TargetType type);
    static float GetTargetHealth(TargetType type);
    static Engine::Color GetTargetColor(TargetType type);
    // The target's health at the battle's difficulty, at most the largest
    // finite float (so the practice target stays unkillable on every level).
    static float GetScaledTargetHealth(TargetType type);

    TargetType CurrentTargetType() const { return m_CurrentTargetType; }
    float AccumulatedDamage() const { return m_AccumulatedDamage; }
    const std::vector<Health*>& Targets() const { return m_Targets; }
    int DamageHistoryLines() const { return static_cast<int>(m_DamageHistoryTexts.size()); }
    std::string LastDamageHistoryLine() const;
    std::vector<std::string> DamageHistoryTexts() const;
    std::string PerformanceText() const;
    // A damage figure as the history and the total show it (to a tenth).
    static std::string DamageFigure(double value);

    // Scene data.
    Engine::GameObject* m_PerformanceText = nullptr;
    Engine::GameObject* m_DamageHistoryScrollRect = nullptr;
    Engine::GameObject* m_DamageHistoryContainer = nullptr;
    Engine::GameObject* m_SetupUI = nullptr;
    Engine::GameObject* m_OpenSetupButton = nullptr;
    Engine::GameObject* m_AmmoSupplyButton = nullptr;
    Engine::GameObject* m_SetupExitButton = nullptr;
    Engine::GameObject* m_SetTargetButton = nullptr;
    Engine::GameObject* m_SetEnvironmentButton = nullptr;
    Engine::GameObject* m_TargetContainer = nullptr;
    Engine::GameObject* m_EnvironmentContainer = nullptr;
    Engine::GameObject* m_SetPracticeTargetButton = nullptr;
    Engine::GameObject* m_SetHumanoidTargetButton = nullptr;
    Engine::GameObject* m_SetObstacleTargetButton = nullptr;
    Engine::GameObject* m_SetVehicleTargetButton = nullptr;
    Engine::GameObject* m_ResetMeasurementsButton = nullptr;
    Engine::GameObject* m_DifficultySelector = nullptr;
    Engine::Transform* m_TargetSpawnPoint = nullptr;

protected:
    void OnStart() override;

private:
    RangeCourse m_Course{*this};
    void InitTexts();
    void InitUI();
    void SpawnTargets();
    void DespawnTargets();
    void HandleHit(Health& target, const Weapon::DamageInfo& info);
    void HandleDead(Health& target);
    void AddDamageHistory(const std::string& text);
    void ClearDamageHistory();
    void UpdatePerformanceText();
    void SelectDifficulty(int index);
    Engine::Routine CoScrollDamageHistory();

    std::vector<Health*> m_Targets;
    std::vector<std::pair<int, int>> m_TargetListeners;  // hit, dead
    std::vector<Engine::GameObject*> m_DamageHistoryTexts;
    float m_AccumulatedDamage = 0;
    TargetType m_CurrentTargetType = TargetType::PracticeTarget;
    int m_EscapeId = 0;
};

}  // namespace Tarvex
