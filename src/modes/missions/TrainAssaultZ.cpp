/*
 * Turns the train assault into a fight against zombies by answering the base class's virtual
 * hooks; it runs no loop and adds no state of its own. Phases and boss designs are built afresh at
 * each call, PlanEnemy and PlanBoss turn them into unit plans, and OnBossSpawned finishes a boss
 * once its unit exists. The extra rewards read the base's m_SpecialUnitKilled.
 */
#include "modes/missions/TrainAssaultZ.h"

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/i18n/LanguageManager.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(TrainAssaultZ, TrainAssault) {}

namespace {

constexpr float kGiantScale = 1.25f;
constexpr float kEnhancedScale = 1.15f;
constexpr float kGiantDamage = 80;
constexpr float kEnhancedDamage = 40;

}  // namespace

std::vector<GameDifficultyPhase> TrainAssaultZ::ZombiePhases() {
    auto phase = [](const char* name, float hp, float speed) {
        GameDifficultyPhase p;
        p.phaseName = name;
        p.enemyHP = hp;
        p.enemySpeed = speed;
        return p;
    };
    // Each phase adds 25 health and 0.025 speed to the one before, from 150 and 0.2 up to 275 and
    // 0.325.
    return {phase("Entry Phase 1", 150, 0.2f),   phase("Entry Phase 2", 175, 0.225f),
            phase("Chase Phase 1", 200, 0.25f),  phase("Chase Phase 2", 225, 0.275f),
            phase("Assault Phase 1", 250, 0.3f), phase("Assault Phase 2", 275, 0.325f)};
}

PhaseSpecialZombieDesign TrainAssaultZ::GiantZombieDesign() {
    PhaseSpecialZombieDesign d;
    d.Name = "Giant Zombie";
    d.HP = 1500;
    d.MoveSpeed = 0.35f;
    d.UnitColor = ColorUtil::HexToColor("#FF2B00");
    d.UnitScale = kGiantScale;
    return d;
}

PhaseSpecialZombieDesign TrainAssaultZ::EnhancedZombieDesign() {
    PhaseSpecialZombieDesign d;
    d.Name = "Enhanced Zombie";
    d.HP = 750;
    d.MoveSpeed = 0.325f;
    d.UnitColor = ColorUtil::HexToColor("#CC4F00");
    d.UnitScale = kEnhancedScale;
    return d;
}

// The product is cut once, not per kill: at 0.5 a kill, 7 special kills make 3.5 and pay 3, and a
// single one pays nothing.
int TrainAssaultZ::ExtraCashReward() const {
    return static_cast<int>(KillCashReward() * static_cast<float>(m_SpecialUnitKilled));
}

int TrainAssaultZ::ExtraEXPReward() const {
    return static_cast<int>(KillEXPReward() * static_cast<float>(m_SpecialUnitKilled));
}

std::string TrainAssaultZ::MissionText() const { return I18N::LanguageManager::Data().game.trainAssaultZMission1; }

GameModeBase::UnitPlan TrainAssaultZ::PlanEnemy(const GameDifficultyPhase& phase) const {
    UnitPlan plan = ZombiePhasePlan(phase);
    return plan;
}

GameModeBase::UnitPlan TrainAssaultZ::PlanBoss(const UnitDesign& design, bool micro) const {
    // The design holds health and speed before the difficulty factors. The scale follows `micro`,
    // not design.UnitScale; they agree because both use the same constants.
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(design.HP), GetSpeedWithDifficultyFactor(design.MoveSpeed),
                               "00CF34", micro ? kEnhancedScale : kGiantScale);
    // Must follow ZombiePlan, whose colour argument it replaces.
    plan.color = design.UnitColor;
    return plan;
}

void TrainAssaultZ::OnBossSpawned(Engine::GameObject& unit, bool micro) {
    auto* character = unit.GetComponent<BaseCharacterController>();
    // Without a character or a weapon in hand the damage stays as it was.
    if (WeaponBase* weapon = character ? character->CurrentWeapon() : nullptr)
        weapon->SetDamage(micro ? kEnhancedDamage : kGiantDamage);
}

}  // namespace Tarvex
