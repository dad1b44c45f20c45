/*
 * Takes the players from a helicopter drop through a phased advance, a bomb to plant, a timed hold
 * and an escape by helicopter. The scene routines run on each device, while the host alone spawns
 * units and judges the guests' trigger reports. CoStartGame plays the opening and then, on the
 * host, runs two spawn loops in turn: one to the right until m_BombPlanted, one to the left until
 * m_PlayerEscaped. The triggers send remote calls whose handlers set those flags, and planting
 * starts CoStartEscapeTimer, which waits for boarding and ends in GameClear. Kills feed back
 * through CountKill into the phase and the ammo supply.
 */
#include "modes/missions/TrainAssault.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/ColliderTrigger.h"
#include "app/ui/Widgets.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"

namespace Tarvex {

// The strings given to Remote must match the names passed to Net::Call further down, since the
// calls are made by name.
ENGINE_REGISTER(TrainAssault, MissionModeBase) {
    using T = TrainAssault;
    c.Field("m_PlayerStartingPosition", &T::m_PlayerStartingPosition);
    c.Field("m_SpawnHelicopter", &T::m_SpawnHelicopter);
    c.Field("m_MiniBossTriggers", &T::m_MiniBossTriggers);
    c.Field("m_MiniBossSpawnPoints", &T::m_MiniBossSpawnPoints);
    c.Field("m_BombPlantTrigger", &T::m_BombPlantTrigger);
    c.Field("m_C4Template", &T::m_C4Template);
    c.Field("m_C4SpawnPoint", &T::m_C4SpawnPoint);
    c.Field("m_EscapeHelicopter", &T::m_EscapeHelicopter);
    c.Field("m_EscapeTrigger", &T::m_EscapeTrigger);
    c.Field("m_EscapePlayerPosition", &T::m_EscapePlayerPosition);
    c.Field("m_HoldPoint", &T::m_HoldPoint);
    c.Field("m_DetonateSound", &T::m_DetonateSound);
    // Sent by any player's device: the host checks who stands where.
    c.Remote("ProcessTriggerSpawnMiniBoss", &T::ProcessTriggerSpawnMiniBoss, Engine::CallPolicy::Open);
    c.Remote("ProcessPlantBombTrigger", &T::ProcessPlantBombTrigger, Engine::CallPolicy::Open);
    c.Remote("ProcessEscapeTrigger", &T::ProcessEscapeTrigger, Engine::CallPolicy::Open);
    // HostOnly, unlike the three trigger calls: planting starts the hold on each device, so it may
    // come only after the host has accepted a report in ProcessPlantBombTrigger.
    c.Remote("PlantBombAndWaitUntilHelicopterArrivesInternal", &T::PlantBombAndWaitUntilHelicopterArrivesInternal,
             Engine::CallPolicy::HostOnly);
}

namespace {

constexpr int kObjectiveTrainAssault1 = 11;
constexpr int kObjectiveTrainAssault2 = 12;
// Exclusive limit in units: a spawn point exactly 20 away from the reference player is still
// rejected.
constexpr float kMinSpawnDistance = 20;

}  // namespace

// The order matters: m_CurrentPhase indexes this list, CountKill steps through it, TakeSupply
// derives its box count from the index, and the second spawn loop takes the last entry throughout.
// Health stays at 100 in all of them, so progress shows in armour (0 up to 100), speed (0.2 up to
// 0.3) and weapons.
std::vector<GameDifficultyPhase> TrainAssault::TrainAssaultPhases() {
    using E = Equipment;
    auto phase = [](const char* name, float ap, float speed, std::vector<E> weapons) {
        GameDifficultyPhase p;
        p.phaseName = name;
        p.weapons = std::move(weapons);
        p.enemyHP = 100;
        p.enemyAP = ap;
        p.enemySpeed = speed;
        return p;
    };
    return {
        phase("Entry Phase 1", 0, 0.2f, {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1}),
        phase("Entry Phase 2", 10, 0.225f,
              {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_USP, E::Weapon_Jericho941, E::Weapon_VZ61}),
        phase("Chase Phase 1", 25, 0.25f, {E::Weapon_M45A1, E::Weapon_USP, E::Weapon_MPX, E::Weapon_MP5, E::Weapon_PM12}),
        phase("Chase Phase 2", 50, 0.275f,
              {E::Weapon_M45A1, E::Weapon_USP, E::Weapon_MPX, E::Weapon_MP5, E::Weapon_Glock18C, E::Weapon_Beretta93R,
               E::Weapon_ColtPython, E::Weapon_MP412, E::Weapon_Mini14, E::Weapon_AUG, E::Weapon_AKS74U, E::Weapon_Spas12}),
        phase("Assault Phase 1", 75, 0.3f,
              {E::Weapon_DesertEagle, E::Weapon_RagingBull, E::Weapon_P90, E::Weapon_MP7, E::Weapon_UMP9, E::Weapon_MK18,
               E::Weapon_G36, E::Weapon_AK47, E::Weapon_Ultimax, E::Weapon_HK21, E::Weapon_SuperShorty, E::Weapon_Spas12,
               E::Weapon_RFB}),
        phase("Assault Phase 2", 100, 0.3f,
              {E::Weapon_DesertEagle, E::Weapon_M500, E::Weapon_RagingBull, E::Weapon_P90, E::Weapon_MP7, E::Weapon_UMP45,
               E::Weapon_PX4, E::Weapon_AK74, E::Weapon_AK47, E::Weapon_AN94, E::Weapon_G3, E::Weapon_RPK, E::Weapon_MK14,
               E::Weapon_HK21, E::Weapon_Spas12, E::Weapon_BeneliM4, E::Weapon_ArmselStriker, E::Weapon_Judge}),
    };
}

// Base values: PlanBoss puts health, armour and speed through the difficulty factors when the unit
// is planned.
UnitDesign TrainAssault::TrainMiniBossDesign() {
    return {"Mini Boss", 600, 600, 0.3f, {Equipment::Weapon_M249, Equipment::Weapon_USAS12},
            ColorUtil::HexToColor("#0071FF"), Equipment::Hat_RiotHelmet, Equipment::Back_BallisticShield};
}

UnitDesign TrainAssault::TrainMicroBossDesign() {
    return {"Micro Boss", 300, 300, 0.3f, {Equipment::Weapon_M79, Equipment::Weapon_Spas15, Equipment::Weapon_FA1Flamer},
            ColorUtil::HexToColor("#375D72"), Equipment::Hat_SunGlasses, Equipment::Back_GrenadeBelt};
}

// Start value of the countdown in CoStartEscapeTimer. Zero is counted as well, so Easy shows 45
// down to 0 and takes 46 one-second waits.
int TrainAssault::GetHoldTime(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 45;
        case Difficulty::Normal: return 60;
        case Difficulty::Hard: return 85;
        case Difficulty::Extreme: return 90;
        case Difficulty::Nightmare: return 105;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Harden multiplies both health and armour by this once the charge is planted, so a plan with 200
// health becomes 300 on Extreme.
float TrainAssault::GetFinalAssaultRate(Difficulty d) {
    switch (d) {
        case Difficulty::Easy:
        case Difficulty::Normal: return 1.15f;
        case Difficulty::Hard: return 1.25f;
        case Difficulty::Extreme: return 1.5f;
        case Difficulty::Nightmare: return 1.75f;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Given to mini and micro bosses through Settle; regular enemies get 0 on any difficulty.
int TrainAssault::GetBossStumbleResistance(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 20;
        case Difficulty::Hard: return 40;
        case Difficulty::Extreme: return 60;
        case Difficulty::Nightmare: return 80;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Each special kill adds twice the normal kill reward, so 3 of them add six times KillCashReward.
// The cast drops any fraction of the total, not of the single kills.
int TrainAssault::ExtraCashReward() const {
    return static_cast<int>(KillCashReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

int TrainAssault::ExtraEXPReward() const {
    return static_cast<int>(KillEXPReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

std::string TrainAssault::MissionText() const { return I18N::LanguageManager::Data().game.trainAssaultMission1; }

// HandleTriggers keeps the trigger inactive until the helicopter has landed, so its existence
// alone does not mean that boarding is possible.
bool TrainAssault::EscapeTriggerOpen() const {
    const UI::ColliderTrigger* t = EscapeTrigger();
    return t && !t->Fired() && t->GetGameObject().ActiveInHierarchy();
}

// On the host this runs twice for one charge, first when the report is accepted and again when the
// charge is set, so finding no trigger is an ordinary case.
void TrainAssault::RemoveBombTrigger() {
    if (UI::ColliderTrigger* t = BombTrigger()) Engine::Destroy(&t->GetGameObject());
    m_BombHandle = {};
}

void TrainAssault::OnStart() {
    // Must be filled before the routine starts and must not be empty: the spawn loop reads
    // m_Phases[m_CurrentPhase] and m_Phases.back(), and CountKill clamps the index to the size
    // minus one.
    m_Phases = CreatePhases();
    m_MiniBossDesign = CreateMiniBossDesign();
    m_MicroBossDesign = CreateMicroBossDesign();
    StartRoutine(CoStartGame());
}

void TrainAssault::PlayState(Engine::GameObject* object, const std::string& state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<Engine::Anim::Animator>()) animator->CrossFade(state, 0.01f);
}

void TrainAssault::HandleTriggers() {
    const auto& game = I18N::LanguageManager::Data().game;
    m_MiniBossAreas.clear();
    for (std::size_t i = 0; i < m_MiniBossTriggers.size(); ++i) {
        UI::ColliderTrigger* trigger = m_MiniBossTriggers[i];
        // An entry is added even for a missing trigger, so that index i means the same place in
        // the triggers, the areas and the spawn points. The host looks the area up by the index it
        // receives.
        m_MiniBossAreas.push_back(AreaOf(trigger));
        if (trigger)
            trigger->OnTriggered().AddListener(*this, [this, i] {
                // Sent to the host alone, because nothing has to happen on the other devices; the
                // bomb and escape triggers go to all, as each device has its own copy to remove.
                Net::Call(*this, "ProcessTriggerSpawnMiniBoss", Net::Target::Host, {static_cast<std::int32_t>(i)});
            });
    }
    m_BombHandle = Engine::Handle<UI::ColliderTrigger>(m_BombPlantTrigger);
    m_EscapeHandle = Engine::Handle<UI::ColliderTrigger>(m_EscapeTrigger);
    m_BombArea = AreaOf(m_BombPlantTrigger);
    if (m_BombPlantTrigger) {
        m_BombPlantTrigger->OnTriggered().AddListener(*this, [this] {
            Net::Call(*this, "ProcessPlantBombTrigger", Net::Target::All);
        });
        LabelTrigger(m_BombPlantTrigger, game.plantABomb);
    }
    m_EscapeArea = AreaOf(m_EscapeTrigger);
    if (m_EscapeTrigger) {
        m_EscapeTrigger->OnTriggered().AddListener(*this, [this] {
            Net::Call(*this, "ProcessEscapeTrigger", Net::Target::All);
        });
        LabelTrigger(m_EscapeTrigger, game.getIn);
        // Switched off after the listener and label are in place; CoStartEscapeTimer turns it on
        // again once the helicopter is down.
        m_EscapeTrigger->GetGameObject().SetActive(false);
    }
}

// Runs on every device up to the drop; after that only the host goes on, into the spawn loops.
// Inputs stay disabled for the 10.5 seconds of the flight, during which the camera follows the
// helicopter.
Engine::Routine TrainAssault::CoStartGame() {
    PlayerController* soldier = PlayerController::Instance();
    PlayerCameraController* camera = PlayerCameraController::Instance();
    if (soldier && m_PlayerStartingPosition) soldier->Teleport(m_PlayerStartingPosition->Position());
    if (camera) {
        if (m_SpawnHelicopter) camera->SetTarget(&m_SpawnHelicopter->GetTransform());
        camera->SetRandomShake(0.01f);
    }
    RunOpening(kObjectiveTrainAssault1, false, MissionText());
    if (InGameInputManager* input = InGameInputManager::Instance()) {
        input->DisableAllInputs();
        input->ForceReset();
    }
    if (Net::IsHost()) ListenForLoss();
    HandleTriggers();
    PlayState(m_SpawnHelicopter, "Play");
    co_await Wait(10.5f);

    // The drop: out of the helicopter's door, side by side in a room.
    soldier = PlayerController::Instance();
    if (soldier && m_SpawnHelicopter)
        if (Engine::Transform* door = m_SpawnHelicopter->GetTransform().Find("Sprite/PlayerPosition")) {
            Engine::Vector3 at = door->Position();
            at.z = 0;
            // Spreads the players one unit apart by id: id 1 lands at the door's x, id 3 two units
            // to the right of it.
            if (Net::IsMultiplayer()) at.x += static_cast<float>(Net::LocalPlayerId() - 1);
            soldier->Teleport(at);
        }
    if (soldier && camera)
        if (Engine::GameObject* follow = soldier->GetGameObject().Find("CameraFollowTarget"))
            camera->SetTarget(&follow->GetTransform());
    if (InGameInputManager* input = InGameInputManager::Instance()) input->EnableAllInputs();
    m_Dropped = true;
    // A routine of its own, so that its 5 second wait does not hold back the first enemies.
    StartRoutine(CoRemoveHelicopter());
    if (!Net::IsHost()) co_return;
    co_await Wait(1);
    // Returns when the charge is planted or the game is over. In the second case the next loop
    // ends at its first test, so nothing more is spawned.
    co_await CoSpawnLoop(true);
    co_await Wait(3);
    co_await CoSpawnLoop(false);
}

Engine::Routine TrainAssault::CoRemoveHelicopter() {
    co_await Wait(5);
    if (m_SpawnHelicopter) Engine::Destroy(m_SpawnHelicopter);
    m_SpawnHelicopter = nullptr;
}

// Collects the points on one side of the reference that are far enough away and returns at most
// count of them, nearest first. Fewer, or none, come back when the side has too few. With points
// 15, 30 and 24 units off and a count of 1, the one at 24 is chosen.
std::vector<Engine::Transform*> TrainAssault::ChooseSpawnPoints(bool right, Engine::Vector3 reference, int count) const {
    std::vector<std::pair<float, Engine::Transform*>> found;
    if (const InGameUnitManager* units = InGameUnitManager::Instance())
        for (Engine::Transform* point : units->SpawnPoints()) {
            if (!point) continue;
            const Engine::Vector3 p = point->Position();
            // A point level with the reference in x passes for both sides.
            if (right ? p.x < reference.x : p.x > reference.x) continue;
            const float d = std::hypot(p.x - reference.x, p.y - reference.y);
            if (d > kMinSpawnDistance) found.emplace_back(d, point);
        }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Engine::Transform*> out;
    for (const auto& [d, point] : found) {
        if (static_cast<int>(out.size()) >= count) break;
        out.push_back(point);
    }
    return out;
}

// Returns how many boxes are due and pays for them out of the kill counter. The surplus is kept:
// 70 kills against a cost of 60 leave 10. In phases 0 and 1 the kills are spent without any box;
// from index 2 on it gives index minus one, so 4 boxes in phase 5.
int TrainAssault::TakeSupply() {
    if (m_killedForSupply < m_SupplyKillCount) return 0;
    m_killedForSupply -= m_SupplyKillCount;
    return m_CurrentPhase >= 2 ? m_CurrentPhase - 1 : 0;
}

// One cycle hands out supplies, spawns a batch if there is room, then waits. Without a reference
// player or room under the limit it still waits, so the loop does not spin.
Engine::Routine TrainAssault::CoSpawnLoop(bool right) {
    const int limit = GetMaxSpawnCountWithDifficultyFactor(m_MaxSpawn);
    const Difficulty difficulty = GlobalData::Difficulty;
    int counter = 0;
    while (!(right ? m_BombPlanted : m_PlayerEscaped) && !IsGameOver()) {
        // A copy, so a batch spread over several frames keeps one phase even if kills advance
        // m_CurrentPhase meanwhile.
        const GameDifficultyPhase phase = right ? m_Phases[m_CurrentPhase] : m_Phases.back();
        if (const int boxes = TakeSupply(); boxes > 0) {
            CreateAmmoSupplyBox(boxes, {});
        }
        InGameUnitManager* units = InGameUnitManager::Instance();
        Engine::Vector3 reference{};
        // The limit is tested once per cycle, not per unit: with one place left and three points
        // chosen, the batch ends two above it.
        if (units && static_cast<int>(units->SpawnedEnemies().size()) < limit && ReferencePlayer(right, reference)) {
            const auto points = ChooseSpawnPoints(right, reference, right ? FrontSpawnsPerCycle() : RearSpawnsPerCycle());
            for (Engine::Transform* point : points) {
                if (IsGameOver()) co_return;
                const Engine::Vector3 at = point->Position();
                // The counter runs on every difficulty but matters on Nightmare only, where a
                // micro boss takes the next place after m_SpawnMicroBossCount regular spawns. It
                // is local, so the second loop counts from zero.
                if (difficulty == Difficulty::Nightmare && counter >= m_SpawnMicroBossCount) {
                    SpawnMicroBoss(at);
                    counter = 0;
                } else {
                    SpawnEnemy(at, phase);
                    ++counter;
                }
                // Spreads the batch over frames. The game can end in between, hence the test at
                // the top of the inner loop.
                co_await Engine::NextFrame{};
            }
        }
        co_await Wait(GetRespawnTimeWithDifficultyFactor(right ? m_SpawnRate : m_FinalAssaultSpawnRate));
    }
}

// Strengthens a plan by the stage of the mission, and must run before SpawnFromPlan reads it. The
// stages add up, multiplication first: on Nightmare 100 health becomes 175 after planting, then
// gains the flat escape bonus, while speed ends at 1.2 times 1.1, or 1.32 times the planned value.
void TrainAssault::Harden(UnitPlan& plan, float escapeStep) {
    if (m_BombPlanted) {
        plan.speed *= 1.2f;
        const float rate = GetFinalAssaultRate(GlobalData::Difficulty);
        plan.hp *= rate;
        plan.armorValue *= rate;
    }
    if (m_EscapeAvailable) {
        plan.speed *= 1.1f;
        plan.hp += escapeStep * static_cast<float>(m_EscapeEnemyEnhanceFactor);
        plan.armorValue += escapeStep * static_cast<float>(m_EscapeEnemyEnhanceFactor);
        // Shared by regular enemies and micro bosses, so with a step of 5 each unit planned during
        // the escape has 5 more health and armour than the one before. It advances even if the
        // spawn then fails.
        ++m_EscapeEnemyEnhanceFactor;
    }
}

GameModeBase::UnitPlan TrainAssault::PlanEnemy(const GameDifficultyPhase& phase) const {
    return SoldierPhasePlan(phase, "Enemy", true);
}

// Serves both boss kinds; the unnamed flag has no effect on the plan here.
GameModeBase::UnitPlan TrainAssault::PlanBoss(const UnitDesign& design, bool) const {
    UnitPlan plan;
    plan.templateName = "Enemy";
    plan.hp = GetHPWithDifficultyFactor(design.HP);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(design.AP);
    plan.color = design.UnitColor;
    plan.speed = GetSpeedWithDifficultyFactor(design.MoveSpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = design.Weapons;
    plan.destroyDroppedWeapon = Net::IsMultiplayer();
    plan.headGear = design.HeadGear;
    plan.backGear = design.BackGear;
    return plan;
}

namespace {

// The units of this mode: stumble resistance and the boost on far targets.
void Settle(Engine::GameObject* unit, int stumbleResistance) {
    if (!unit) return;
    auto* character = unit->GetComponent<BaseCharacterController>();
    // A unit without a controller, or whose controller lacks the interface, is left as it is:
    // dynamic_cast gives null in both cases.
    if (auto* stumbler = dynamic_cast<IStumbler*>(character)) stumbler->SetStumbleResistance(stumbleResistance);
    if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) soldier->SetBoostMoveSpeedOnFarTarget(true);
}

}  // namespace

Engine::GameObject* TrainAssault::SpawnEnemy(Engine::Vector3 at, const GameDifficultyPhase& phase) {
    if (!Net::IsHost()) return nullptr;
    UnitPlan plan = PlanEnemy(phase);
    Harden(plan, 5);
    Engine::GameObject* unit = SpawnFromPlan(plan, at, false);
    Settle(unit, 0);
    if (unit) ++m_RegularSpawned;
    return unit;
}

Engine::GameObject* TrainAssault::SpawnMiniBoss(Engine::Vector3 at) {
    if (!Net::IsHost()) return nullptr;
    // Not passed through Harden: the trigger path refuses mini bosses once the charge is planted,
    // and before that Harden changes nothing.
    Engine::GameObject* unit = SpawnFromPlan(PlanBoss(m_MiniBossDesign, false), at, true);
    Settle(unit, GetBossStumbleResistance(GlobalData::Difficulty));
    if (unit) ++m_MiniBossesSpawned, OnBossSpawned(*unit, false);
    return unit;
}

Engine::GameObject* TrainAssault::SpawnMicroBoss(Engine::Vector3 at) {
    if (!Net::IsHost()) return nullptr;
    UnitPlan plan = PlanBoss(m_MicroBossDesign, true);
    Harden(plan, 5);
    Engine::GameObject* unit = SpawnFromPlan(plan, at, true);
    Settle(unit, GetBossStumbleResistance(GlobalData::Difficulty));
    if (unit) ++m_MicroBossesSpawned, OnBossSpawned(*unit, true);
    return unit;
}

void TrainAssault::OnSpawnedUnitDead(Health&, bool special) { CountKill(special); }

// Kills of any kind advance the phase. Each new phase needs 10 more kills than the last: with a
// base of 20, phase 1 needs 30 and phase 2 needs 40. At the last phase the index stays put and
// just the counter restarts.
void TrainAssault::CountKill(bool special) {
    if (special) ++m_SpecialUnitKilled;
    ++m_Killed;
    ++m_KilledInPhase;
    // Supplies stop building up once the escape is open; kills counted before that can still pay
    // for a box.
    if (!m_EscapeAvailable) ++m_killedForSupply;
    if (m_KilledInPhase >= m_CurrentNextPhaseToKill) {
        m_KilledInPhase = 0;
        m_CurrentPhase = std::min(m_CurrentPhase + 1, static_cast<int>(m_Phases.size()) - 1);
        m_CurrentNextPhaseToKill = m_NextPhaseToKill + 10 * m_CurrentPhase;
    }
}

// The triggers' calls. A device reports its own soldier reaching a
// trigger; the host acts only for a sender whose soldier lives and stands
// at that trigger, once, and in the mission's order.

void TrainAssault::ProcessTriggerSpawnMiniBoss(int index) {
    if (!Net::IsHost()) return;
    // The index comes from another device, so it is checked against both lists before anything is
    // read with it.
    if (index < 0 || index >= static_cast<int>(m_MiniBossAreas.size()) ||
        index >= static_cast<int>(m_MiniBossSpawnPoints.size()) || !m_MiniBossSpawnPoints[index]) {
        Engine::Log::Warning(Engine::Str("TrainAssault: refused a mini-boss trigger ", index, "."));
        return;
    }
    if (m_TriggerSpawnMiniBossChecker[index] || m_BombPlanted) return;
    if (!SenderAt(m_MiniBossAreas[index])) {
        Engine::Log::Warning(Engine::Str("TrainAssault: refused mini-boss trigger ", index, " from a soldier not at it."));
        return;
    }
    // The trigger is spent before the spawn and stays spent even if no unit comes out of it.
    m_TriggerSpawnMiniBossChecker[index] = true;
    SpawnMiniBoss(m_MiniBossSpawnPoints[index]->Position());
}

void TrainAssault::ProcessPlantBombTrigger() {
    if (!Net::IsHost()) {
        // Only the host's word removes the point on another device.
        if (!Net::CallFromHost() && Net::RemoteSender() != 0) return;
        RemoveBombTrigger();
        return;
    }
    // Repeats are ordinary when several soldiers reach the point, so they are dropped without a
    // warning once a request has been accepted.
    if (m_BombRequested || m_BombPlanted || !SenderAt(m_BombArea)) {
        if (!m_BombRequested) Engine::Log::Warning("TrainAssault: refused a bomb trigger from a soldier not at it.");
        return;
    }
    // Set at once, ahead of the calls below, so that a second report cannot start another charge
    // before m_BombPlanted is set.
    m_BombRequested = true;
    RemoveBombTrigger();
    // The guest's own report removed its point on its device; the host's
    // reaches everyone.
    if (Net::RemoteSender() != 0 && Net::IsMultiplayer()) Net::Call(*this, "ProcessPlantBombTrigger", Net::Target::Others);
    PlantBombAndWaitUntilHelicopterArrives();
}

void TrainAssault::PlantBombAndWaitUntilHelicopterArrives() {
    Net::Call(*this, "PlantBombAndWaitUntilHelicopterArrivesInternal", Net::Target::All);
}

void TrainAssault::PlantBombAndWaitUntilHelicopterArrivesInternal() {
    // One charge, however many reports and calls arrive.
    if (m_BombPlanted) return;
    // From now on a supply costs 60 kills; those already counted still go towards it.
    m_SupplyKillCount = 60;
    m_BombPlanted = true;
    ++m_ChargesPlanted;
    RemoveBombTrigger();
    if (m_C4SpawnPoint)
        Engine::Templates::Instantiate(m_C4Template, {m_C4SpawnPoint->Position(), Engine::Quaternion::Identity()});
    SetObjective(kObjectiveTrainAssault2, false);
    ShowBanner(I18N::LanguageManager::Data().game.trainAssaultMission2);
    if (AudioManager* audio = AudioManager::Instance()) {
        const auto& musics = audio->TrainAssaultHoldMusics();
        if (!musics.empty())
            AudioManager::PlayMusic(musics[Engine::Random::Range(0, static_cast<int>(musics.size()))]);
    }
    // Every device runs its own countdown from here. The host's copy decides when a guest's
    // boarding is accepted, through m_EscapeAvailable.
    StartRoutine(CoStartEscapeTimer());
}

void TrainAssault::ProcessEscapeTrigger() {
    if (m_PlayerEscaped) return;
    if (Net::RemoteSender() != 0 && Net::RemoteSender() != Net::LocalActor()) {
        // Another device's boarding: the host's word on a guest; on the
        // host, a guest at the helicopter once the host's escape is open.
        // A device's own boarding (its local copy of the call) is its own.
        if (!Net::IsHost() ? !Net::CallFromHost() : !(m_EscapeAvailable && SenderAt(m_EscapeArea))) {
            Engine::Log::Warning("TrainAssault: refused a boarding from a soldier not at the helicopter.");
            return;
        }
    }
    if (UI::ColliderTrigger* t = EscapeTrigger()) Engine::Destroy(&t->GetGameObject());
    m_PlayerEscaped = true;
}

Engine::Routine TrainAssault::CoStartEscapeTimer() {
    const auto& game = I18N::LanguageManager::Data().game;
    for (int n = GetHoldTime(GlobalData::Difficulty); n >= 0; --n) {
        if (InGameUIManager* ui = InGameUIManager::Instance())
            ui->ShowETAText(Engine::Str(game.eta, ": ", n, " ", game.seconds));
        co_await Wait(1);
    }
    // Set 3.15 seconds before the trigger appears, so a guest whose countdown runs slightly ahead
    // of the host's can still be accepted. The same flag starts the escape bonus in Harden and
    // ends the supply count.
    m_EscapeAvailable = true;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowETAText(game.trainAssaultMissionText3);
    PlayState(m_EscapeHelicopter, "Start");
    co_await Wait(3.15f);
    if (UI::ColliderTrigger* t = EscapeTrigger()) t->GetGameObject().SetActive(true);
    while (!m_PlayerEscaped) co_await Engine::NextFrame{};

    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideETAText();
    if (InGameInputManager* input = InGameInputManager::Instance()) {
        input->DisableAllInputs();
        input->ForceReset();
    }
    PlayerCameraController* camera = PlayerCameraController::Instance();
    // The camera moves to the helicopter before the soldier is teleported, so it does not follow
    // the jump.
    if (camera && m_EscapeHelicopter) camera->SetTarget(&m_EscapeHelicopter->GetTransform());
    if (PlayerController* soldier = PlayerController::Instance(); soldier && m_EscapePlayerPosition) {
        soldier->Teleport(m_EscapePlayerPosition->Position());
        // Aboard, the soldier is out of the fight: a shot after boarding
        // must not turn the escape into a loss.
        if (Health* health = soldier->Health()) health->SetDamageFactor(0);
    }
    PlayState(m_EscapeHelicopter, "Escape");
    co_await Wait(4);
    co_await CoDetonate();
}

// Lets the camera shake fade from 1 by 0.025 every 0.1 seconds, about four seconds in all, and
// only then reports the mission as cleared.
Engine::Routine TrainAssault::CoDetonate() {
    if (m_DetonateSound) AudioManager::PlaySoundOneShot(m_DetonateSound);
    float shake = 1;
    while (true) {
        if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SetRandomShake(shake);
        co_await Wait(0.1f);
        // Tested before subtracting, so the shake handed to the camera never falls below zero.
        if (shake - 0.025f < 0) break;
        shake -= 0.025f;
    }
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SetRandomShake(0.01f);
    GameClear();
}

}  // namespace Tarvex
