#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "battle/SpawnRecords.h"
#include "app/ui/ColliderTrigger.h"
#include "engine/audio/AudioClip.h"
#include "modes/missions/MissionModeBase.h"
#include "modes/missions/TrainAssaultCourse.h"

namespace Tarvex {

namespace UI {
class ColliderTrigger;
}

// A helicopter drops the players at the rear of a moving train; they fight
// their way forward through six phases that harden with every kill, meet
// mini bosses at trigger points (and micro bosses among the rank and file
// on Nightmare), plant a charge at the engine, hold out against enemies
// from the rear until the escape helicopter comes, board it, and the charge
// goes off. The host spawns and counts; every device runs the drop, the
// hold's countdown, the escape and the victory.
class TrainAssault : public MissionModeBase {
    ENGINE_COMPONENT(TrainAssault)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::TrainAssault; }
    int ClearCashReward() const override { return 125; }
    int ClearEXPReward() const override { return 250; }
    float KillCashReward() const override { return 1; }
    float KillEXPReward() const override { return 1; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }

    static std::vector<GameDifficultyPhase> TrainAssaultPhases();
    static UnitDesign TrainMiniBossDesign();
    static UnitDesign TrainMicroBossDesign();
    // The difficulty tables (an error for a difficulty outside Easy..Nightmare).
    static int GetHoldTime(Difficulty difficulty);
    static float GetFinalAssaultRate(Difficulty difficulty);
    static int GetBossStumbleResistance(Difficulty difficulty);

    // Remote calls. "ProcessTriggerSpawnMiniBoss" (to the host): a player
    // reached mini-boss trigger `index`. "ProcessPlantBombTrigger" and
    // "ProcessEscapeTrigger" (to everyone): a player reached the bomb point
    // or the escape helicopter. "PlantBombAndWaitUntilHelicopterArrivesInternal"
    // (from the host): the charge is planted and the hold begins.
    void ProcessTriggerSpawnMiniBoss(int index);
    void ProcessPlantBombTrigger();
    void PlantBombAndWaitUntilHelicopterArrivesInternal();
    void ProcessEscapeTrigger();

    // What the course and the tests read.
    int CurrentPhase() const { return m_CurrentPhase; }
    int KilledForSupply() const { return m_killedForSupply; }
    int SupplyKillCount() const { return m_SupplyKillCount; }
    int SpecialUnitKilled() const { return m_SpecialUnitKilled; }
    int MiniBossesSpawned() const { return m_MiniBossesSpawned; }
    int MicroBossesSpawned() const { return m_MicroBossesSpawned; }
    int RegularSpawned() const { return m_RegularSpawned; }
    int ChargesPlanted() const { return m_ChargesPlanted; }
    bool BombPlanted() const { return m_BombPlanted; }
    bool EscapeAvailable() const { return m_EscapeAvailable; }
    bool PlayerEscaped() const { return m_PlayerEscaped; }
    bool Dropped() const { return m_Dropped; }
    bool EscapeTriggerOpen() const;
    // The triggers while their objects last (a trigger removes its own
    // object when it fires).
    UI::ColliderTrigger* BombTrigger() const { return m_BombHandle.Get(); }
    UI::ColliderTrigger* EscapeTrigger() const { return m_EscapeHandle.Get(); }
    const Area& BombArea() const { return m_BombArea; }
    const Area& EscapeArea() const { return m_EscapeArea; }
    const std::vector<Area>& MiniBossAreas() const { return m_MiniBossAreas; }
    const std::vector<GameDifficultyPhase>& Phases() const { return m_Phases; }
    // The enemy is a melee horde (the twin's zombies).
    virtual bool IsHorde() const { return false; }
    // The spawn points a cycle of one loop takes for the reference x, nearest
    // first (at most `count`).
    std::vector<Engine::Transform*> ChooseSpawnPoints(bool right, Engine::Vector3 reference, int count) const;
    // One kill counted as the host counts it (the tests feed kills through it).
    void CountKill(bool special);
    // The supply step of a cycle: the boxes it asks for (0: none).
    int TakeSupply();

    // Scene data.
    Engine::Transform* m_PlayerStartingPosition = nullptr;
    Engine::GameObject* m_SpawnHelicopter = nullptr;
    std::vector<UI::ColliderTrigger*> m_MiniBossTriggers;
    std::vector<Engine::Transform*> m_MiniBossSpawnPoints;
    UI::ColliderTrigger* m_BombPlantTrigger = nullptr;
    std::string m_C4Template = "battle/field/ScenaryC4";
    Engine::Transform* m_C4SpawnPoint = nullptr;
    Engine::GameObject* m_EscapeHelicopter = nullptr;
    UI::ColliderTrigger* m_EscapeTrigger = nullptr;
    Engine::Transform* m_EscapePlayerPosition = nullptr;
    // Where the hold is fought (behind its cover, facing the rear).
    Engine::Transform* m_HoldPoint = nullptr;
    Engine::Audio::ClipPtr m_DetonateSound;

    // Fixed at construction.
    int m_MaxSpawn = 30;
    float m_SpawnRate = 4;
    float m_FinalAssaultSpawnRate = 3;
    int m_NextPhaseToKill = 10;
    int m_SpawnMicroBossCount = 15;

protected:
    void OnStart() override;
    void OnSpawnedUnitDead(Health& health, bool special) override;

    // What the twin changes.
    virtual std::vector<GameDifficultyPhase> CreatePhases() const { return TrainAssaultPhases(); }
    virtual UnitDesign CreateMiniBossDesign() const { return TrainMiniBossDesign(); }
    virtual UnitDesign CreateMicroBossDesign() const { return TrainMicroBossDesign(); }
    virtual std::string MissionText() const;
    virtual int FrontSpawnsPerCycle() const { return 4; }
    virtual int RearSpawnsPerCycle() const { return 6; }
    virtual UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const;
    virtual UnitPlan PlanBoss(const UnitDesign& design, bool micro) const;
    // Health and armour of the regular enemy and the micro boss after the
    // bomb and once the escape is open (raises the escape factor).
    void Harden(UnitPlan& plan, float escapeStep);
    // A boss is on the field (the twin sets its bite).
    virtual void OnBossSpawned(Engine::GameObject& unit, bool micro) { (void)unit, (void)micro; }

    Engine::GameObject* SpawnEnemy(Engine::Vector3 at, const GameDifficultyPhase& phase);
    Engine::GameObject* SpawnMiniBoss(Engine::Vector3 at);
    Engine::GameObject* SpawnMicroBoss(Engine::Vector3 at);

    std::vector<GameDifficultyPhase> m_Phases;
    UnitDesign m_MicroBossDesign;
    UnitDesign m_MiniBossDesign;
    int m_CurrentPhase = 0;
    int m_CurrentNextPhaseToKill = 0;
    int m_KilledInPhase = 0;
    int m_killedForSupply = 0;
    int m_SupplyKillCount = 45;
    bool m_BombPlanted = false;
    bool m_PlayerEscaped = false;
    int m_SpecialUnitKilled = 0;
    bool m_EscapeAvailable = false;
    int m_EscapeEnemyEnhanceFactor = 0;
    std::map<int, bool> m_TriggerSpawnMiniBossChecker;

private:
    Engine::Routine CoStartGame();
    Engine::Routine CoSpawnLoop(bool right);
    Engine::Routine CoRemoveHelicopter();
    Engine::Routine CoStartEscapeTimer();
    Engine::Routine CoDetonate();
    void HandleTriggers();
    void PlantBombAndWaitUntilHelicopterArrives();
    static void PlayState(Engine::GameObject* object, const std::string& state);
    void RemoveBombTrigger();

    TrainAssaultCourse m_Course{*this};
    std::vector<Area> m_MiniBossAreas;
    Area m_BombArea, m_EscapeArea;
    Engine::Handle<UI::ColliderTrigger> m_BombHandle, m_EscapeHandle;
    bool m_BombRequested = false;
    bool m_Dropped = false;
    int m_MiniBossesSpawned = 0;
    int m_MicroBossesSpawned = 0;
    int m_RegularSpawned = 0;
    int m_ChargesPlanted = 0;
};

}  // namespace Tarvex
