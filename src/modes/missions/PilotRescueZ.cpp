/*
 * Replaces the soldiers of the base mission with a zombie horde that grows tougher by phase and is
 * mixed with giants. The base class drives the battle and calls these overrides for its phase
 * table, unit plans and spawns. Stationary, front and rear specials share one giant spawner, which
 * files each death under the Giant kind; the extra rewards are worked out from that count.
 * Spawning is left to the host.
 */
#include "modes/missions/PilotRescueZ.h"

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include <algorithm>
#include "characters/HumanoidCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(PilotRescueZ, PilotRescue) {}

std::vector<GameDifficultyPhase> PilotRescueZ::ZombiePhases() {
    auto phase = [](const char* name, float hp, float speed, float respawn) {
        GameDifficultyPhase p;
        p.phaseName = name;
        p.enemyHP = hp;
        p.enemySpeed = speed;
        p.respawnTime = respawn;
        return p;
    };
    return {phase("Entry", 200, 0.25f, 1), phase("Chase", 225, 0.275f, 0.9f), phase("Assault", 250, 0.3f, 0.8f),
            phase("Assault2", 275, 0.3f, 0.7f)};
}

// Each giant is worth 0.25 * 5 = 1.25, and the sum is cut down once at the end: three giants give
// 3.75, paid as 3.
int PilotRescueZ::ExtraCashReward() const {
    return static_cast<int>(KillCashReward() * static_cast<float>(m_KilledSpecial[Giant]) * 5);
}

int PilotRescueZ::ExtraEXPReward() const {
    return static_cast<int>(KillEXPReward() * static_cast<float>(m_KilledSpecial[Giant]) * 10);
}

// Sorts the member by the base figure instead of its index: 850 or more becomes 425, 175 or more
// 125, the rest 75. Changed base figures can move a member into another band.
float PilotRescueZ::SquadHealth(int member) const {
    const float full = PilotRescue::SquadHealth(member);
    return full >= 850 ? 425 : full >= 175 ? 125 : 75;
}

GameModeBase::UnitPlan PilotRescueZ::PlanEnemy(const GameDifficultyPhase& phase) const {
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(phase.enemyHP), 0, "00CF34", 1);
    float speed = GetSpeedWithDifficultyFactor(phase.enemySpeed);
    // Replaces the difficulty factor instead of adding to it: a phase speed of 0.3 becomes 0.39,
    // or 0.4485 on Extreme.
    if (m_FinalAssault) speed = phase.enemySpeed * 1.3f * (GlobalData::Difficulty == Difficulty::Extreme ? 1.15f : 1.0f);
    plan.speed = speed;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    return plan;
}

Engine::GameObject* PilotRescueZ::SpawnGiantZombie(Engine::Vector3 position) {
    if (!Net::IsHost()) return nullptr;
    float speed = GetSpeedWithDifficultyFactor(0.35f);
    if (m_FinalAssault) speed = GlobalData::Difficulty == Difficulty::Extreme ? 0.52325f : 0.455f;
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(2000), speed, "FF2B00", 1.25f);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    // Added after the difficulty factor, and the counter rises first: the first giant gets 10, the
    // second 20.
    if (m_EscapeAvailable) plan.hp += GiantEscapeStep * static_cast<float>(++m_EscapeEnhancer);
    Engine::GameObject* unit = SpawnFromPlan(plan, position, true);
    if (!unit) return nullptr;
    // A giant is no rank-and-file zombie: its death is counted apart.
    if (Health* health = unit->GetComponent<Health>()) StopListening(*health);
    ListenSpecial(unit, Giant, 25);
    auto* character = unit->GetComponent<BaseCharacterController>();
    if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) soldier->SetBoostMoveSpeedOnFarTarget(true);
    if (WeaponBase* weapon = character ? character->CurrentWeapon() : nullptr) weapon->SetDamage(80);
    return unit;
}

void PilotRescueZ::SpawnFrontSpecial() { SpawnGiantZombie(Beside(true, 40)); }
void PilotRescueZ::SpawnBehindSpecial() { SpawnGiantZombie(Beside(false, -40)); }

void PilotRescueZ::SpawnStationaryUnits() {
    if (!m_GiantZombieSpawnPoints) return;
    for (std::size_t i = 0; i < m_GiantZombieSpawnPoints->ChildCount(); ++i)
        SpawnGiantZombie(OnGround(m_GiantZombieSpawnPoints->GetChild(i)->Position()));
}

// The first pass leaves the counter at 0, so the first giant is due on the eleventh. Passes at the
// enemy cap still count, so an overdue giant comes as soon as there is room.
Engine::Routine PilotRescueZ::CoSpawnEnemies() {
    int pass = 0;
    bool first = true;
    while (!m_FinalAssault) {
        if (IsGameOver()) co_return;
        if (!first) ++pass;
        first = false;
        if (m_SpawnedEnemyCount < m_MaxEnemySpawnCount) {
            SpawnFrontEnemy(30);
            if (pass >= 10) {
                SpawnFrontSpecial();
                pass = 0;
            }
        }
        // Read anew each pass, so a phase change sets the next wait. The table must not be empty,
        // or size() - 1 wraps around.
        const GameDifficultyPhase& phase = m_Phases[std::min<std::size_t>(m_CurrentPhase, m_Phases.size() - 1)];
        co_await Wait(phase.respawnTime);
    }
}

}  // namespace Tarvex
