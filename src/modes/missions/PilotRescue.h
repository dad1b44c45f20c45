#pragma once
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/ui/ColliderTrigger.h"
#include "battle/SpawnRecords.h"
#include "modes/missions/MissionModeBase.h"
#include "modes/missions/PilotRescueCourse.h"

namespace Tarvex {

class HumanoidFollowingCharacterController;

// The players land with an allied squad, fight to the right through four
// phases, find a downed pilot and take him along while the enemy attacks
// from both sides, call an extraction aircraft, hold the point until it
// lands and board it. A reinforcement helicopter refills the squad and
// drops supplies on a countdown. The battle fails when the pilot dies or,
// in co-op, when every player is dead. The host spawns and decides; every
// device runs the texts, countdowns and aircraft.
class PilotRescue : public MissionModeBase {
    ENGINE_COMPONENT(PilotRescue)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::PilotRescue; }
    int ClearCashReward() const override { return 125; }
    int ClearEXPReward() const override { return 250; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 0.5f; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }

    static std::vector<GameDifficultyPhase> PilotRescuePhases();
    static int GetHoldTime(Difficulty d);
    static int GetTechnicalSpawnCount(Difficulty d);
    static int GetReinforcementTime(Difficulty d);
    static int GetFinalAssaultReinforcementTime(Difficulty d);
    static int GetFinalHoldReinforcementTime(Difficulty d);

    // Remote calls of the triggers (to everyone; the host checks the sender).
    void HandlePilotSpawnTrigger();
    void HandlePilotFollowTrigger();
    void HandleIncreasePhaseTrigger(int index);
    void HandleCallExtractionTrigger();
    void HandleEscapeTrigger();
    // From the host.
    void StartExtractionPhase();
    void SpawnReinforcementHelo(Engine::Vector3 position);
    void CreateSupplies(Engine::Vector3 position, int ammoBoxCount);
    static constexpr int MaxSupplyBoxes = 20;
    // Hides the notice line (a delayed call by name).
    void HideReinformentText();

    // What the course and the tests read.
    bool PilotSpawned() const { return m_PilotSpawned; }
    BaseCharacterController* Pilot() const;
    bool FinalAssault() const { return m_FinalAssault; }
    bool EscapeHeloComing() const { return m_EscapeHeloComing; }
    bool EscapeAvailable() const { return m_EscapeAvailable; }
    bool Escaped() const { return m_Escaped; }
    int CurrentPhase() const { return m_CurrentPhase; }
    int ReinforcementTime() const { return m_ReinforcementTime; }
    int CurrentReinforcementTimer() const { return m_CurrentReinforcementTimer; }
    int Reinforcements() const { return m_Reinforcements; }
    int PilotsSpawned() const { return m_PilotsSpawned; }
    int SquadAlive() const;
    // A squad member (0 front rifleman, 1 rear rifleman, 2 front machine
    // gunner, 3 sniper, 4 rear machine gunner); null while absent or dead.
    BaseCharacterController* SquadMember(int member) const;
    int LastAmmoBoxCount() const { return m_LastAmmoBoxCount; }
    void AddSpecialKill(int kind) { ++m_KilledSpecial[kind]; }
    const Area& PilotSpawnArea() const { return m_PilotSpawnArea; }
    const Area& PilotFollowArea() const { return m_PilotFollowArea; }
    const Area& CallExtractionArea() const { return m_CallExtractionArea; }
    const Area& EscapeArea() const { return m_EscapeArea; }
    const std::vector<Area>& PhaseAreas() const { return m_PhaseAreas; }
    bool TriggerOpen(const UI::ColliderTrigger* trigger) const;
    UI::ColliderTrigger* EscapeTrigger() const { return m_EscapeHandle.Get(); }
    // Kinds of special kills.
    enum SpecialKind { MGGunner = 0, ATGunner = 1, Technical = 2, Giant = 3 };

    // Scene data.
    Engine::GameObject* m_ReinforcementTimerText = nullptr;
    Engine::GameObject* m_ReinforcementHelo = nullptr;
    Engine::Transform* m_MGGunnerSpawnPoints = nullptr;
    Engine::Transform* m_ATGunnerSpawnPoints = nullptr;
    Engine::Transform* m_GiantZombieSpawnPoints = nullptr;
    float m_StationaryEnemyAttackRange = 8.5f;
    Engine::GameObject* m_ScenaryFirstTakeOffHelo1 = nullptr;
    Engine::GameObject* m_ScenaryFirstTakeOffHelo2 = nullptr;
    Engine::GameObject* m_ScenaryFirstTakeOffHelo3 = nullptr;
    Engine::GameObject* m_ExtractionOsprey = nullptr;
    Engine::Transform* m_EscapeOspreyLandingPosition = nullptr;
    Engine::Transform* m_EscapePlayerPosition = nullptr;
    UI::ColliderTrigger* m_SpawnAllyPilotTrigger = nullptr;
    Engine::Transform* m_AllyPilotSpawnPoint = nullptr;
    UI::ColliderTrigger* m_PilotFollowTrigger = nullptr;
    std::vector<UI::ColliderTrigger*> m_NextPhaseTriggers;
    UI::ColliderTrigger* m_CallExtractionHeloTrigger = nullptr;
    UI::ColliderTrigger* m_EscapeTrigger = nullptr;

protected:
    void OnStart() override;
    void OnSpawnedUnitDead(Health& health, bool special) override;

    // What the twin changes.
    virtual std::vector<GameDifficultyPhase> CreatePhases() const { return PilotRescuePhases(); }
    virtual std::string MissionText(int stage) const;
    virtual bool ForwardObjectives() const { return true; }
    virtual UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const;
    virtual void SpawnStationaryUnits();
    virtual void SpawnFrontSpecial();
    virtual void SpawnBehindSpecial();
    virtual int SpecialSpawnCount() const { return GetTechnicalSpawnCount(GlobalData_Difficulty()); }
    virtual float FinalAssaultPassWait() const { return 1; }
    virtual Engine::Routine CoSpawnEnemies();
    // The squad's base health and armour (rifleman, machine gunner, sniper)
    // and the pilot's.
    virtual float SquadHealth(int member) const;
    virtual float PilotHealth() const { return 4000; }
    virtual float EscapeHealthStep() const { return 5; }
    static Difficulty GlobalData_Difficulty();

    Engine::GameObject* SpawnEnemy(Engine::Vector3 position);
    Engine::GameObject* SpawnFrontEnemy(float offset);
    Engine::GameObject* SpawnBehindEnemy();
    Engine::GameObject* SpawnEnemyTechnical(Engine::Vector3 position);
    Engine::GameObject* SpawnStationaryEnemy(bool antiTank, Engine::Vector3 position);
    static Engine::Vector3 Beside(bool front, float offset);
    void ListenSpecial(Engine::GameObject* unit, int kind, int score);

    std::vector<GameDifficultyPhase> m_Phases;
    int m_CurrentPhase = 0;
    int m_SpawnedEnemyCount = 0;
    int m_MaxEnemySpawnCount = 30;
    int m_EscapeEnhancer = 0;
    int m_KilledSpecial[4] = {0, 0, 0, 0};
    bool m_FinalAssault = false;
    bool m_EscapeHeloComing = false;
    bool m_Escaped = false;
    bool m_EscapeAvailable = false;

private:
    Engine::Routine CoStartGame();
    Engine::Routine CoPlayRandomTakeOffAnimation(Engine::GameObject* helo);
    Engine::Routine CoSpawnFinalAssaultEnemies();
    Engine::Routine CoStartExtractionPhase();
    Engine::Routine CoSpawnExtractionOsprey();
    Engine::Routine CoStartReinforcementTimer();
    Engine::Routine CoSpawnReinforcementHelo(Engine::Vector3 position);
    Engine::Routine CoSpawnCloseAirSupport(float delay);
    void HandleTriggers();
    void SpawnFirstSquad();
    void SpawnReinforcementUnits(Engine::Vector3 position);
    void SpawnSquadMember(int member, Engine::Vector3 position);
    void SpawnAllyPilot(Engine::Vector3 position);
    void SpawnCloseAirSupport();
    void Reinforcement();
    void ShowReinforcementCount();
    void RaisePhase();
    bool FromHostOrHere() const;
    static void PlayState(Engine::GameObject* object, const std::string& state);
    static void Show(Engine::GameObject* object, bool show);
    static void RemoveTrigger(Engine::Handle<UI::ColliderTrigger>& trigger);

    PilotRescueCourse m_Course{*this};
    int m_ReinforcementTime = 60;
    int m_CurrentReinforcementTimer = 60;
    // The squad: front rifleman, rear rifleman, front machine gunner,
    // sniper, rear machine gunner (host; empty while absent or dead).
    Engine::Handle<HumanoidFollowingCharacterController> m_Squad[5];
    Engine::Handle<HumanoidFollowingCharacterController> m_AllyPilot;
    bool m_PilotSpawned = false;
    int m_PilotsSpawned = 0;
    int m_Reinforcements = 0;
    int m_LastAmmoBoxCount = 0;
    std::vector<bool> m_PhaseServed;
    Area m_PilotSpawnArea, m_PilotFollowArea, m_CallExtractionArea, m_EscapeArea;
    std::vector<Area> m_PhaseAreas;
    Engine::Handle<UI::ColliderTrigger> m_PilotSpawnHandle, m_PilotFollowHandle, m_CallExtractionHandle, m_EscapeHandle;
    std::vector<Engine::Handle<UI::ColliderTrigger>> m_PhaseHandles;
};

}  // namespace Tarvex
