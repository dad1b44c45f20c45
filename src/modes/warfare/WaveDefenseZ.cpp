/*
 * Supplies the zombie version of the wave defence: its phase table, its giant and the way both
 * kinds of enemy are built. The base mode is given the phases and calls the spawn methods with a
 * wave bonus; these turn the numbers into a unit plan, spawn it and return its controller, or null
 * when no unit came.
 */
#include "modes/warfare/WaveDefenseZ.h"

#include "app/ColorUtil.h"
#include "app/i18n/LanguageManager.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(WaveDefenseZ, WaveDefenseModeBase) {}

std::vector<GameDifficultyPhase> WaveDefenseZ::WaveDefenseZPhases() {
    // Values are placed by position, so the order here must follow the fields of
    // GameDifficultyPhase.
    auto phase = [](std::string name, int count, float hp, float speed, float respawn, int maxSpawn) {
        return GameDifficultyPhase{std::move(name), {}, count, hp, 0, 0, speed, respawn, maxSpawn, 0};
    };
    return {
        phase("Phase1", 20, 150, 0.2f, 2, 10),   phase("Phase2", 25, 175, 0.225f, 1.8f, 12),
        phase("Phase3", 30, 200, 0.25f, 1.6f, 15), phase("Phase4", 40, 250, 0.275f, 1.4f, 20),
        phase("Phase5", 50, 300, 0.3f, 1.2f, 25),
    };
}

PhaseSpecialZombieDesign WaveDefenseZ::CreateMiniBossDesign() {
    PhaseSpecialZombieDesign giant;
    giant.Name = "Giant";
    giant.HP = 1200;
    giant.AP = 0;
    giant.MoveSpeed = 0.315f;
    giant.UnitColor = ColorUtil::HexToColor("#FF2B00");
    giant.UnitScale = 1.25f;
    return giant;
}

void WaveDefenseZ::OnStart() {
    // Filled before the base class starts, so that anything its start sets off finds the giant's
    // speed, colour and scale ready.
    m_MiniBossDesign = CreateMiniBossDesign();
    WaveDefenseModeBase::OnStart();
}

std::string WaveDefenseZ::MissionText() const { return I18N::LanguageManager::Data().game.waveDefenseZMission; }

BaseCharacterController* WaveDefenseZ::SpawnEnemyConcrete(Engine::Vector3 at, const GameDifficultyPhase& phase,
                                                          int waveBonus) {
    // The bonus is added before the difficulty factor: phase 1 with a bonus of 4 gives 150 + 7.5 x
    // 4 = 180 hit points, which are then scaled.
    const UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(phase.enemyHP + 7.5f * static_cast<float>(waveBonus)),
                                     GetSpeedWithDifficultyFactor(phase.enemySpeed), "00CF34", 1);
    Engine::GameObject* unit = SpawnFromPlan(plan, at, false);
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

BaseCharacterController* WaveDefenseZ::SpawnEnemyBossConcrete(Engine::Vector3 at, const GameDifficultyPhase&,
                                                              int waveBonus) {
    // Hit points grow with the bonus, not the phase: a bonus of 4 gives 1000 + 120 = 1120, scaled
    // by difficulty and cut to a whole number.
    const PhaseSpecialZombieDesign& d = m_MiniBossDesign;
    // The giant keeps its pace on every difficulty.
    UnitPlan plan = ZombiePlan(
        static_cast<float>(static_cast<int>(GetHPWithDifficultyFactor(static_cast<float>(1000 + 30 * waveBonus)))),
        d.MoveSpeed, "00CF34", d.UnitScale);
    plan.color = d.UnitColor;
    Engine::GameObject* unit = SpawnFromPlan(plan, at, true);
    auto* giant = unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
    if (giant && giant->CurrentWeapon()) giant->CurrentWeapon()->SetDamage(80);
    return giant;
}

}  // namespace Tarvex
