#pragma once
#include <map>
#include <vector>

#include "app/Equipment.h"
#include "engine/core/Color.h"
#include "modes/missions/BaseInfiltrationCourse.h"
#include "modes/missions/StealthModeBase.h"

namespace Tarvex {

class Loot;
class LootSpot;
class StealthEnemySpawnPoint;
class Transition;
namespace UI {
class ColliderTrigger;
}

// The players slip into an enemy base, take the document at every loot
// spot and leave through the exit at the approach, which opens once the
// last one is taken. Guards watch the entrance or walk patrols (a dead
// patrol guard comes back while nobody is near); hiding spots and the
// camera switch help while the base is unaware. Once the alarm sounds,
// soldiers pour in from ahead of the leading player (from behind the
// rearmost once every document is taken), in cycles that harden twice.
class BaseInfiltration : public StealthModeBase {
    ENGINE_COMPONENT(BaseInfiltration)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::BaseInfiltration; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 200; }
    float KillCashReward() const override { return 0.75f; }
    float KillEXPReward() const override { return 1.5f; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }

    // Remote call "SyncTakeLoot" (from the host): a document was taken.
    void SyncTakeLoot(std::uint8_t lootType);
    // Remote call "HandleEscapeTrigger" (to the host): a guest reached the
    // exit; the host clears the battle for everyone once every document is
    // taken and the sender's soldier stands there.
    void HandleEscapeTrigger();
    // The host's check of one spawn cycle of the loud phase (the tests
    // drive cycles through it): spawns at most `m_ActiveSpawnerCount`
    // soldiers and returns how many.
    int SpawnEnemies();
    // The loud spawn points a cycle takes, nearest first.
    std::vector<Engine::Transform*> GetClosestLoudSpawns() const;
    // One finished cycle (the level rises after the 10th and the 20th).
    void CountSpawnCycle();
    // The respawn check of dead patrol guards (every 5 s while unnoticed).
    void RespawnDeadPatrolGuards();

    int CollectedLoots() const { return m_CollectedLoots; }
    int LootSpotCount() const { return static_cast<int>(m_LootSpots.size()); }
    bool EscapeAvailable() const { return m_EscapeAvailable; }
    int Alive() const { return m_Alive; }
    int SpawnCycles() const { return m_SpawnCycles; }
    const std::vector<StealthEnemySpawnPoint*>& DeadPatrolGuardSpawnPoints() const { return m_DeadPatrolGuardSpawnPoints; }
    const std::vector<Loot*>& Loots() const { return m_Loots; }
    UI::ColliderTrigger* EscapeTrigger() const { return m_EscapeTrigger; }
    const Area& EscapeArea() const { return m_EscapeArea; }
    const std::vector<Transition*> Doors() const;
    // The area (left, right) that holds x; (0, 0) outside every area.
    Engine::Vector2 AreaAt(float x) const;
    bool Escaped() const { return IsGameOver() && Clear(); }

    // Scene data.
    std::vector<Engine::Transform*> m_LoudSpawnPoints;
    std::vector<StealthEnemySpawnPoint*> m_IdleGuardSpawns;
    std::vector<StealthEnemySpawnPoint*> m_PatrollingGuardSpawns;
    Transition* m_ToBuildingTransition = nullptr;
    Transition* m_ToOutsideTransition = nullptr;
    Transition* m_ToCommandControlTransition = nullptr;
    Transition* m_ToHallwayTransition = nullptr;
    UI::ColliderTrigger* m_EscapeTrigger = nullptr;
    // The signs (world texts) the base's texts are written on.
    Engine::GameObject* m_CheckpointSign = nullptr;
    Engine::GameObject* m_HeadquartersSign = nullptr;
    Engine::GameObject* m_CommandRoomSign = nullptr;
    Engine::GameObject* m_ExitSign = nullptr;
    // The pieces of the base (left and right x): the view keeps within the
    // one the local soldier stands in.
    std::vector<Engine::Vector2> m_Areas;
    Engine::Color m_OutsideBackgroundColor{0xEC / 255.0f, 0xD5 / 255.0f, 0xBF / 255.0f, 1};
    Engine::Color m_InsideBackgroundColor{0x4F / 255.0f, 0x4F / 255.0f, 0x4F / 255.0f, 1};
    // Tunable at construction.
    std::vector<Equipment> m_LoudEnemyWeapons;
    int m_ActiveSpawnerCount = 3;
    int m_MaxSpawn = 30;
    float m_LoudEnemyHealth = 100;
    float m_LoudEnemyArmor = 100;
    float m_RespawnDeadPatrolGuardDistance = 50;
    // The longest reach (units) of a weapon taken up in this mode.
    static constexpr float MaxWeaponRange = 15;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLoud() override;
    void OnSpawnedUnitDead(Health& health, bool special) override;
    void OnStealthEnemyDead(HumanoidStealthCharacter& guard) override;
    void OnPrimaryWeaponCreated(WeaponBase* weapon) override;
    void OnSecondaryWeaponCreated(WeaponBase* weapon) override;

private:
    Engine::Routine CoStartGame();
    Engine::Routine CoRespawnPatrolGuards();
    Engine::Routine CoLoudSpawner();
    HumanoidStealthCharacter* SpawnGuard(Engine::Vector3 position, Equipment weapon);
    void SpawnIdleGuard(StealthEnemySpawnPoint& point);
    void SpawnPatrolGuard(StealthEnemySpawnPoint& point);
    void HandleTransition(Transition& door);
    void HandleTakeLoot(Loot& loot);
    void OnEscapeEntered();
    void ClampWeapons();
    void KeepViewInArea();

    BaseInfiltrationCourse m_Course{*this};
    std::vector<LootSpot*> m_LootSpots;
    std::vector<Loot*> m_Loots;
    std::vector<StealthEnemySpawnPoint*> m_DeadPatrolGuardSpawnPoints;
    // The patrol point of each living patrol guard.
    std::map<const HumanoidStealthCharacter*, StealthEnemySpawnPoint*> m_PatrolOf;
    Area m_EscapeArea;
    int m_CollectedLoots = 0;
    int m_Alive = 0;
    int m_SpawnCycles = 0;
    bool m_EscapeAvailable = false;
    bool m_EscapeAsked = false;
};

}  // namespace Tarvex
