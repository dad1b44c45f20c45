#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "battle/GotScoreType.h"
#include "battle/Interactables.h"
#include "battle/SpawnRecords.h"
#include "engine/core/Color.h"
#include "modes/missions/MissionModeBase.h"
#include "modes/missions/SiegeCourse.h"

namespace Tarvex {

class HumanoidCharacterController;
class HumanoidFollowingCharacterController;

#define TARVEX_SIEGE_ALLY_TYPE_VALUES(X) X(Breacher, 0) X(Pointman, 1) X(Rifleman, 2)
ENGINE_ENUM(SiegeAllyType, std::uint8_t, TARVEX_SIEGE_ALLY_TYPE_VALUES)

// A building raid: the players arrive in a van with three team-mates,
// enter the building and fight upward floor by floor. The building is
// assembled while it is played from the floor and room pieces of the
// scene; a floor's stairs open once every enemy of the floor and of its
// rooms is dead; the boss on the rooftop ends the battle when it dies.
// The host assembles, spawns and decides; every device moves its own
// soldier through the doors the host opens, counts the loot and runs the
// team-mates' timers.
class Siege : public MissionModeBase {
    ENGINE_COMPONENT(Siege)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Siege; }
    int ClearCashReward() const override { return 150; }
    int ClearEXPReward() const override { return 300; }
    float KillCashReward() const override { return 1; }
    float KillEXPReward() const override { return 1; }
    int ExtraCashReward() const override { return Contraband() * 5; }
    int ExtraEXPReward() const override { return Contraband() * 10; }
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }

    // Tables by difficulty.
    static int GetFloorLevelToClear(Difficulty d);
    int GetFloorLevelToClear() const;
    static int GetAllyRespawnTime(Difficulty d);
    static int GetBossStumbleResistance(Difficulty d);
    static float LootMultiplier(Difficulty d);
    // The enemies' weapons on a floor level.
    static const std::vector<Equipment>& EnemyWeapons(int floorLevel);

    // How near (units) a soldier must stand to a door for the host to open it.
    static constexpr float DoorReach = 5;
    // The most a soldier's weapon reaches inside the building.
    static constexpr float MaxWeaponRange = 15;
    // Seconds after which an unanswered door request is let go.
    static constexpr double TransitionLockLapse = 2;

    // Remote calls. To the host: a player used a transition.
    void HandlePlayerTransition(int transitionIndex);
    // From the host.
    void SyncTransition(int transitionIndex, Engine::Vector3 position);
    void SyncEnterBuilding();
    void SyncStairUp();
    void SyncEnterRooftop();
    void SyncFloorStatus(bool cleared);
    void SyncTakeLoot(std::uint8_t serializedLootType);
    void SetAllyRespawnTime(std::uint8_t serializedAllyType);

    // What the course, the panel and the tests read.
    const std::vector<MapRoom*>& Rooms() const { return m_Rooms; }
    MapFloor* Rooftop() const { return m_Rooftop; }
    int TransitionIndex(const Transition* t) const;
    MapFloor* CurrentFloor() const { return m_CurrentFloor; }
    const std::vector<MapRoom*>& DrawnRooms() const { return m_DrawnRooms; }
    bool FloorCleared() const { return m_FloorCleared; }
    bool Entered() const { return m_Entered; }
    bool OnRooftop() const { return m_OnRooftop; }
    bool ApproachDone() const { return m_ApproachDone; }
    int CurrentFloorLevel() const { return m_CurrentFloorLevel; }
    int RemainEnemies() const { return m_RemainEnemies; }
    int CollectedDrugs() const { return m_CollectedDrugs; }
    virtual int Contraband() const { return m_CollectedWeapons + m_CollectedDrugs; }
    int AllyRespawnTime(SiegeAllyType type) const;
    BaseCharacterController* Ally(SiegeAllyType type) const;
    BaseCharacterController* Boss() const;
    const std::vector<Loot*>& Loots() const { return m_Loots; }
    bool TransitionLocked(int index) const;
    // Door requests this device sent, and moves through doors it made.
    int RequestsSent() const { return m_RequestsSent; }
    int MovesMade() const { return m_MovesMade; }
    // The piece whose stretch holds x (null: the street).
    MapBase* PieceAt(float x) const;

    // Host operations of the building (public for the tests).
    void GenerateFloor(MapFloor* floor);
    void GenerateRoom(MapRoom* room);
    void ConnectTransitions(MapFloor* floor, const std::vector<MapRoom*>& rooms);
    static void ResetRooms(const std::vector<MapRoom*>& rooms);
    void SetNextFloor(MapTransition* entryTransition);
    void SetRooftop(MapTransition* entryTransition);
    void ClearLoots();
    void CreateLoots(MapBase* map);
    void CreateEnemies(MapBase* map);
    float GetEnemyHealth() const;
    float GetEnemyArmor() const;
    Equipment GetEnemyWeapon() const;
    void UpdateWorldTexts();
    void UpdateTitleTexts();
    void UpdateRemainFloorText();
    virtual void UpdateCollectedText();
    void UpdateReinforcementsTimeText();
    std::string RemainFloorText() const;
    std::string ReinforcementsTimeText() const;

    // Scene data.
    std::vector<MapFloor*> m_Floors;
    std::vector<MapRoom*> m_Rooms;
    MapFloor* m_Rooftop = nullptr;
    Engine::GameObject* m_ObjectivesText = nullptr;
    Engine::GameObject* m_RemainFloorText = nullptr;
    Engine::GameObject* m_ConfiscatedText = nullptr;
    Engine::GameObject* m_CollectedText = nullptr;
    Engine::GameObject* m_ReinforcementsText = nullptr;
    Engine::GameObject* m_ReinforcementsTimeText = nullptr;
    Engine::GameObject* m_AssaultText = nullptr;
    Engine::GameObject* m_GetInText = nullptr;
    Engine::Transform* m_BossSpawnPoint = nullptr;
    Engine::GameObject* m_ApproachingVanAnimator = nullptr;
    Engine::Transform* m_AllyStationarySpawns = nullptr;
    Engine::Transform* m_EnemyStationarySpawns = nullptr;
    MapTransition* m_EntryTransition = nullptr;
    Engine::GameObject* m_CityAmbientSound = nullptr;
    // The street's stretch and the whole world's (left, right).
    Engine::Vector2 m_OutsideBounds{};
    Engine::Vector2 m_WorldBounds{};
    Engine::Color m_OutsideBackgroundColor{};
    Engine::Color m_InsideBackgroundColor{};

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnSpawnedUnitDead(Health& health, bool special) override;

    // What the zombie twin changes.
    virtual std::string MissionText() const;
    virtual int ObjectiveType() const { return 9; }
    virtual std::string RooftopNotice() const;
    virtual std::string CollectedTitle() const;
    virtual Engine::GameObject* SpawnFloorEnemy(const SpawnPoint& point, float health, float armor);
    virtual Engine::GameObject* SpawnBossUnit(Engine::Vector3 position);
    virtual void SpawnStartingGunners();
    // Applies a loot kind on this device; false for a kind this mode does
    // not know.
    virtual bool ApplyLoot(LootType type);
    virtual float AllyHealth(SiegeAllyType type) const;
    virtual float AllyArmor(SiegeAllyType type) const;
    virtual float StartingGunnerHealth() const { return 100; }
    virtual void DefaultColours();

    void CountContraband(int& counter, GotScoreType type);
    void GiveAmmo();
    void Heal(float amount);
    void GiveArmor(float amount);
    Engine::GameObject* SpawnStationaryUnit(const UnitSpawnData& data);
    void SpawnStartingAllyStationaryUnits();
    void SpawnStartingEnemyStationaryUnits();
    BaseCharacterController* SpawnAlly(SiegeAllyType type, Engine::Vector3 position);

    int m_CollectedWeapons = 0;
    int m_CollectedDrugs = 0;
    Engine::Handle<HumanoidCharacterController> m_Boss;

private:
    Engine::Routine CoStartGame();
    Engine::Routine CoHandleAllyRespawn();
    void BuildTransitions();
    void RequestTransition(int index);
    bool DoorOfCurrentLevel(int index) const;
    void HandleTakeLoot(Loot& loot);
    void HandleBossDead();
    void HandleAllyDead(SiegeAllyType type);
    void CleanupPlayerFeatures();
    void MarkLastFloor();
    Engine::Transform* VanMarker(const std::string& name) const;
    void ClampWeaponRanges();
    void SetCameraBounds(Engine::Vector3 at);
    void SetBackground(Engine::Color colour);
    Engine::Vector3 AllyOffset(SiegeAllyType type) const;
    Engine::Vector3 AllyReturnPoint(SiegeAllyType type) const;

    SiegeCourse m_Course{*this};
    std::vector<MapTransition*> m_Transitions;
    std::vector<MapRoom*> m_DrawnRooms;
    MapFloor* m_CurrentFloor = nullptr;
    MapFloor* m_NextFloor = nullptr;
    bool m_FloorCleared = false;
    bool m_Entered = false;
    bool m_OnRooftop = false;
    bool m_ApproachDone = false;
    bool m_BossSpawned = false;
    int m_RemainEnemies = 0;
    int m_CurrentFloorLevel = 0;
    std::vector<Loot*> m_Loots;
    std::map<Loot*, int> m_LootListeners;
    int m_AllyRespawnTime[3] = {0, 0, 0};
    Engine::Handle<HumanoidFollowingCharacterController> m_Allies[3];
    // Requests this device sent: transition index -> game time sent.
    std::map<int, double> m_TransitionLocks;
    const MapBase* m_ViewPiece = nullptr;
    MapBase* m_ArrivalPiece = nullptr;
    int m_RequestsSent = 0;
    int m_MovesMade = 0;
};

}  // namespace Tarvex
