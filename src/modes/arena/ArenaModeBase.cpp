/*
 * Runs an arena battle as a row of phases. Every device plays the opening in CoStartGame, but the
 * host alone goes on to CoHostBattle, which awaits CoPhase for one phase after another. A phase
 * starts a separate routine per unit, which announces the spawn door to all devices, waits, and
 * then places the unit from a UnitPlan. Deaths pass through the two dead handlers into CountKill,
 * whose counters either release the waiting phase or clear the game. PhaseEndsOnWipe chooses
 * between those two endings.
 */
#include "modes/arena/ArenaModeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/GlobalData.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidRig.h"
#include "characters/UnitInterfaces.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "app/DependencyController.h"
#include "battle/Scenery.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(ArenaModeBase, GameModeBase) {
    c.Field("m_EnemyTemplate", &ArenaModeBase::m_EnemyTemplate);
    // The strings are the names remote calls go by, as in CoSpawnUnit, so a renamed entry must be
    // changed at its callers too.
    c.Remote("ShowSpawnDoorGlow", &ArenaModeBase::ShowSpawnDoorGlow, Engine::CallPolicy::HostOnly);
    c.Remote("SyncNextPhase", &ArenaModeBase::SyncNextPhase, Engine::CallPolicy::HostOnly);
}

namespace {

constexpr int kEnemyLeft = 0;  // the objective line "enemies left: N"

}  // namespace

void ArenaModeBase::OnAwake() { BuildTables(); }

// Called from both OnAwake and OnStart; the flag lets whichever comes first build the tables and
// turns the later call into a no-op.
void ArenaModeBase::BuildTables() {
    if (m_TablesBuilt) return;
    m_TablesBuilt = true;
    m_Phases = CreatePhases();
    m_SpecialUnits = CreateSpecialUnitDesigns();
}

// Each special unit killed adds twice the normal kill reward: at 10 per kill, three of them give
// 60. The fraction is cut off only at the end.
int ArenaModeBase::ExtraCashReward() const {
    return static_cast<int>(KillCashReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

int ArenaModeBase::ExtraEXPReward() const {
    return static_cast<int>(KillEXPReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

// Scales phase by phase before adding, the same way CoStartGame builds its total, so rounding
// falls on the single phases and not on the sum.
int ArenaModeBase::SumKillTotal(const std::vector<GameDifficultyPhase>& phases, Difficulty difficulty,
                                GameLength length) {
    int total = 0;
    for (const GameDifficultyPhase& phase : phases) total += ScaleSpawnCount(phase.spawnCount, difficulty, length);
    return total;
}

float ArenaModeBase::SpawnPredelayOf(GameSpawnSpeed speed) {
    switch (speed) {
        case GameSpawnSpeed::Normal: return 3;
        case GameSpawnSpeed::Fast: return 2;
        case GameSpawnSpeed::SuperFast: return 1;
        case GameSpawnSpeed::None: break;
    }
    return 0;
}

// Multiplies the wait between spawn rounds: 4 seconds become 3 at Fast and 2 at SuperFast.
float ArenaModeBase::RespawnFactorOf(GameSpawnSpeed speed) const {
    switch (speed) {
        case GameSpawnSpeed::Fast: return 0.75f;
        case GameSpawnSpeed::SuperFast: return 0.5f;
        default: return 1;
    }
}

void ArenaModeBase::OnStart() {
    BuildTables();
    StartRoutine(CoStartGame());
}

std::vector<int> ArenaModeBase::OpeningObjective() const { return {kEnemyLeft, m_TotalKillToClear}; }

// The kill total has to be complete before the objective is shown and before any kill is compared
// with it. It is added onto the member, so this routine is meant to run once per battle.
Engine::Routine ArenaModeBase::CoStartGame() {
    // A. The opening, on every device.
    for (const GameDifficultyPhase& phase : m_Phases) m_TotalKillToClear += GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    ApplyOpeningAmmoBonus();
    OnOpening();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->SetObjectiveTextLocal(OpeningObjective());
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    // Other devices stop here. They never set the spawn delay themselves; it reaches them as an
    // argument of ShowSpawnDoorGlow.
    if (!Net::IsHost()) co_return;

    // B. The host's set-up.
    m_UnitSpawnPredelay = SpawnPredelayOf(GlobalData::GameSpawnSpeed);
    ListenForLoss();
    co_await CoHostBattle();
}

Engine::Routine ArenaModeBase::CoHostBattle() {
    // C. The phases.
    for (int p = 0; p < static_cast<int>(m_Phases.size()); ++p) co_await CoPhase(p);
    // When phases end on a wipe, the last CoPhase returns only after its units are dead, so
    // leaving the loop is the win. Otherwise the loop ends with enemies possibly still alive, and
    // CountKill clears the game.
    if (PhaseEndsOnWipe()) GameClear();
}

void ArenaModeBase::OnPhaseStart(int p) {
    if (p >= 1) DropPhaseSupplies(p);
}

Engine::Routine ArenaModeBase::CoPhase(int p) {
    m_CurrentPhase = p;
    ++m_PhasesStarted;
    // A copy, which stays valid across the waits below and is passed on to the spawn routines.
    const GameDifficultyPhase phase = m_Phases[p];
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::Normal) co_await Wait(phase.initialDelay);
    OnPhaseStart(p);

    InGameUnitManager* units = InGameUnitManager::Instance();
    const int spawnCount = GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    int maxSpawn = GetMaxSpawnCountWithDifficultyFactor(phase.maxSpawn);
    const float respawn = GetRespawnTimeWithDifficultyFactor(phase.respawnTime) * RespawnFactorOf(GlobalData::GameSpawnSpeed);
    // Fast doubles the limit on living enemies, so 6 becomes 12; SuperFast in effect removes it.
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::Fast) maxSpawn *= 2;
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::SuperFast) maxSpawn = std::numeric_limits<int>::max();
    // The counters are reset before the first spawn. A phase with nothing to spawn starts as all
    // dead, since no kill would ever come to end the wait at the bottom.
    m_SpawnCount = spawnCount;
    m_KilledInPhase = 0;
    m_AllDead = spawnCount <= 0;
    int spawned = 0;
    // One round uses each spawn point at most once: 10 units over 4 points, with room under the
    // limit, come as 4, 4 and 2. Without points nothing is spawned, and the loop looks again after
    // each wait.
    while (spawned < spawnCount) {
        const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
        if (points == 0 && !m_NoSpawnPointsLogged) {
            m_NoSpawnPointsLogged = true;
            Engine::Log::Error(Engine::Str(GetGameObject().Name(), ": the scene has no enemy spawn points; nothing spawns."));
        }
        for (int j = 0; j < points && spawned < spawnCount; ++j) {
            // Reaching the limit ends just this round; the next one starts again from the first
            // point.
            if (static_cast<int>(units->SpawnedEnemies().size()) >= maxSpawn) break;
            if (const int design = ChooseSpecialUnit(p); design >= 0)
                StartRoutine(CoSpawnSpecialUnit(j, design, phase));
            else
                StartRoutine(CoSpawnEnemy(j, phase));
            // Counts routines started, not units standing in the scene, which appear after the
            // spawn delay. The frame between two starts spreads out the work.
            ++spawned;
            co_await Engine::NextFrame{};
        }
        co_await Wait(respawn);
    }
    if (PhaseEndsOnWipe())
        while (!m_AllDead) co_await Engine::NextFrame{};
}

// Designs are rolled in table order and the first hit wins, so earlier ones are favoured. With a
// 10% chance and two eligible designs, the first comes up 10% of the time, the second 9%, and -1
// (an ordinary enemy) 81%. A design with SpawnPhase 2 is passed over in phases 0 and 1 unless
// everyDesignEligible is set.
int ArenaModeBase::ChooseSpecialUnit(int phaseIndex, bool everyDesignEligible) const {
    const int chance = GetSpecialUnitSpawnChanceWithDifficultyFactor();
    for (std::size_t i = 0; i < m_SpecialUnits.size(); ++i) {
        if (!everyDesignEligible && phaseIndex < m_SpecialUnits[i].SpawnPhase) continue;
        if (Engine::Random::Range(0, 100) < chance) return static_cast<int>(i);
    }
    return -1;
}

bool ArenaModeBase::ShouldHaveArmor(const GameDifficultyPhase& phase) {
    return phase.armorChance >= Engine::Random::Range(0, 101);
}

void ArenaModeBase::ShowSpawnDoorGlow(int spawnIndex, float delay) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
    // The arguments arrive by remote call, so they are checked before use. The isfinite test is
    // needed for NaN, which would slip through both comparisons. Without a unit manager points is
    // 0 and every index is refused.
    if (spawnIndex < 0 || spawnIndex >= points || !std::isfinite(delay) || delay < 0 || delay > MaxDoorGlowDelay) {
        Engine::Log::Warning(Engine::Str("ShowSpawnDoorGlow: refused spawn point ", spawnIndex, " with delay ", delay, "."));
        return;
    }
    StartRoutine(CoShowSpawnDoorGlow(spawnIndex, delay));
}

void ArenaModeBase::SyncNextPhase() {
    if (InGameUIManager* ui = InGameUIManager::Instance())
        ui->ShowNotifier("#C6000A", I18N::LanguageManager::Data().game.nextPhase, 2, false);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->NextPhaseSound());
}

ArenaModeBase::UnitPlan ArenaModeBase::PlanEnemy(const GameDifficultyPhase& phase) const {
    return SoldierPhasePlan(phase, m_EnemyTemplate, ShouldHaveArmor(phase));
}

// The stats come from the design, scaled by difficulty; the phase is ignored. Armour is an exact
// value here, with no roll as for ordinary enemies. The index must be a valid one, so -1 from
// ChooseSpecialUnit may not be passed on.
ArenaModeBase::UnitPlan ArenaModeBase::PlanSpecialUnit(int designIndex, const GameDifficultyPhase&) const {
    const PhaseSpecialUnitDesign& design = m_SpecialUnits[designIndex];
    UnitPlan plan;
    plan.templateName = m_EnemyTemplate;
    plan.hp = GetHPWithDifficultyFactor(design.HP);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(design.AP);
    plan.color = design.UnitColor;
    plan.speed = GetSpeedWithDifficultyFactor(design.MoveSpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = design.Weapons;
    plan.destroyDroppedWeapon = true;
    plan.headGear = design.HeadGear;
    plan.backGear = design.BackGear;
    return plan;
}

// The plan is a callback that runs after the door delay, so the armour roll happens then. It
// captures the phase by value because the caller may have moved on by that time.
Engine::Routine ArenaModeBase::CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase) {
    return CoSpawnUnit(spawnIndex, [this, phase] { return PlanEnemy(phase); }, false);
}

Engine::Routine ArenaModeBase::CoSpawnSpecialUnit(int spawnIndex, int designIndex, GameDifficultyPhase phase) {
    return CoSpawnUnit(spawnIndex, [this, designIndex, phase] { return PlanSpecialUnit(designIndex, phase); }, true);
}

Engine::Routine ArenaModeBase::CoSpawnUnit(int spawnIndex, std::function<UnitPlan()> plan, bool special) {
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{spawnIndex}, m_UnitSpawnPredelay});
    co_await Wait(m_UnitSpawnPredelay);
    // Looked up after the wait, as the battle may have ended meanwhile; in that case no unit is
    // placed.
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || IsGameOver()) co_return;
    SpawnFromPlan(plan(), units->GetSpawnPointByIndex(spawnIndex), special);
}

// The kill details are not known here, so neutral values fill the parameters; the handlers below
// use only health.
void ArenaModeBase::OnSpawnedUnitDead(Health& health, bool special) {
    if (special)
        HandleSpecialUnitDead(health, 0, Weapon::DamageType::Unknown, 0);
    else
        HandleEnemyDead(health, 0, Weapon::DamageType::Unknown, 0);
}

// Listening stops before the kill is counted, so a further event from the same unit is not counted
// again.
void ArenaModeBase::HandleEnemyDead(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    CountKill();
}

void ArenaModeBase::HandleSpecialUnitDead(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    // Feeds the extra cash and EXP rewards; the unit still counts as a normal kill as well.
    ++m_SpecialUnitKilled;
    CountKill();
}

// The objective shows what is left of the whole battle: 7 kills out of 20 give 13. For the ending,
// wipe modes compare the phase's kills with its spawn count and set the flag CoPhase waits on,
// while other modes compare all kills with the battle total.
void ArenaModeBase::CountKill() {
    ++m_Killed;
    ++m_KilledInPhase;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({kEnemyLeft, m_TotalKillToClear - m_Killed});
    if (PhaseEndsOnWipe()) {
        if (m_KilledInPhase >= m_SpawnCount) m_AllDead = true;
    } else if (m_Killed >= m_TotalKillToClear) {
        GameClear();
    }
}

}  // namespace Tarvex
