#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "app/UnitTeam.h"
#include "battle/CapturePoint.h"
#include "battle/GameModeBase.h"
#include "battle/GotScoreType.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Color.h"
#include "engine/net/NetworkStream.h"

namespace Engine::Anim {
class Animator;
}
namespace Engine::UI {
class Image;
}

namespace Tarvex {

class AerialVehicleCharacterController;
class ArmoredStrikeCourse;
class BaseCharacterController;
class HumanoidStationaryCharacterController;
class SinglePlayRespawn;
class VehicleCharacterController;

// The ticket battle: both sides start with a stock of tickets; the side
// holding fewer points of the row bleeds one a tick, and every loss costs
// its side more. Infantry streams in from both ends, armour comes in a
// rising chain (HMGV, then IFV, then MBT), a light gunship keeps the sky for
// us, and every point we take brings a wave of armour on both sides. The
// battle is won when the enemy's tickets run out and lost when ours do. The
// host decides everything; the guest's boxes follow the mode's stream.
class ArmoredStrike : public GameModeBase, public ICaptureGameMode, public Engine::INetworkObserved {
    ENGINE_COMPONENT(ArmoredStrike)
public:
    // What a loss costs its side.
    struct RequiredTicket {
        static constexpr int Infantry = 1;
        static constexpr int Stationary = 2;
        static constexpr int LightGunship = 5;
        static constexpr int HMGV = 2;
        static constexpr int IFV = 3;
        static constexpr int MBT = 5;
    };
    enum class Armour : std::uint8_t { HMGV, IFV, MBT };
    // The most of a kind one side keeps alive: a spawn beyond it is skipped,
    // so a stalemate does not grow armour without end.
    static constexpr std::array<int, 3> ArmourCap{6, 4, 3};
    // The shortest bleed tick.
    static constexpr float MinTick = 0.25f;

    // One unit of a capture's reinforcement wave: an ally air drop above the
    // host's soldier, or an enemy at the front (E) or at its spawn point (S).
    enum class Spot : std::uint8_t { Drop, Front, Rear };
    struct Order {
        UnitTeam team;
        Armour kind;
        Spot at;
        bool operator==(const Order&) const = default;
    };
    using Wave = std::vector<Order>;

    ArmoredStrike();
    ~ArmoredStrike() override;

    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::ArmoredStrike; }
    int ClearCashReward() const override { return 75; }
    int ClearEXPReward() const override { return 200; }
    float KillCashReward() const override { return 0.5f; }
    float KillEXPReward() const override { return 1; }
    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    // ICaptureGameMode.
    std::vector<CapturePoint*>& CapturePoints() override { return m_CapturePoints; }
    const std::vector<CapturePointCreator*>& CapturePointCreators() override { return m_CapturePointCreators; }
    const std::vector<CapturePoint*>& Points() const { return m_CapturePoints; }

    // The rules, by difficulty and by the row.
    static int GetStartingTickets(Difficulty difficulty);
    static int GetPlayerDeadTicketBleed(Difficulty difficulty);
    int GetStartingTickets() const;
    int GetPlayerDeadTicketBleed() const;
    // Seconds between two bleed ticks with `ally` and `enemy` points held
    // out of `points`: 2 - (d - 1) / 7 for a difference d, the shortest
    // tick once d reaches the row's length, never below it.
    static float TickLength(int ally, int enemy, int points);
    static const std::vector<Equipment>& UnitWeaponsOf(Difficulty difficulty);
    static Equipment ATWeaponOf(Difficulty difficulty);
    static Equipment FlameThrowerWeaponOf(Difficulty difficulty);
    static Equipment GrenadierWeaponOf(Difficulty difficulty);
    // The waves a capture brings with `allyHeld` points ours, 3 s apart.
    static const std::vector<Wave>& ReinforcementWaves(int allyHeld);
    // The ammunition boxes a capture asks for with `allyHeld` points ours.
    static int AmmoBoxCount(int allyHeld);
    // The production intervals before and after the escalation.
    struct Production {
        float infantry, hmgv, ifv, mbt;
    };
    static constexpr Production DefaultProduction{2.5f, 30, 60, 80};
    static constexpr Production EscalatedProduction{2, 20, 40, 50};
    // Whether the row with these counts calls for the escalation.
    static bool EscalatesAt(int enemyHeld, int points) { return points > 0 && 2 * enemyHeld <= points; }

    // The tickets (host; the guest's through the stream).
    void ReduceAllyTickets(int tickets);
    void ReduceEnemyTickets(int tickets);
    int AllyTickets() const { return m_AllyTickets; }
    int EnemyTickets() const { return m_EnemyTickets; }
    int CountAllyCP() const;
    int CountEnemyCP() const;

    // Remote calls (host only).
    void SyncReadyToPlay() { m_ReadyToPlay = true; }
    void UpdateControlStatus();
    void SyncCaptured();

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // The ally-held point nearest to the local soldier, else point 0.
    Engine::Vector3 GetPlayerRespawnPosition() const;
    IScriptedCourse* ScriptedCourse() override;
    const std::vector<Engine::UI::Image*>& ControlStatusElements();

    // The battle's state (tests, the course).
    bool ReadyToPlay() const { return m_ReadyToPlay; }
    bool BattleBegun() const { return m_BattleBegun; }
    bool LightGunshipDeployed() const { return m_LightGunshipDeployed; }
    bool Escalated() const { return m_Escalated; }
    int AliveAllyUnits() const { return m_AliveAllyUnits; }
    int AliveEnemyUnits() const { return m_AliveEnemyUnits; }
    int AliveArmour(UnitTeam team, Armour kind) const;
    // Every vehicle of the kind the side has had on the field.
    int ArmourSpawned(UnitTeam team, Armour kind) const;
    int EnemyMGKilled() const { return m_EnemyMGKilled; }
    int EnemyATKilled() const { return m_EnemyATKilled; }
    int EnemyFlameThrowerKilled() const { return m_EnemyFlameThrowerKilled; }
    int EnemyGrenadierKilled() const { return m_EnemyGrenadierKilled; }
    int EnemyHMGVKilled() const { return m_EnemyHMGVKilled; }
    int EnemyIFVKilled() const { return m_EnemyIFVKilled; }
    int EnemyMBTKilled() const { return m_EnemyMBTKilled; }
    int MissionFailsSent() const { return m_MissionFailsSent; }
    const SinglePlayRespawn* Respawn() const { return m_Respawn.get(); }
    Production CurrentProduction() const { return m_Production; }
    // The seconds the bleeding waits now.
    float CurrentTickLength() const;

    // The units (host); each null when the spawn failed or a cap holds.
    BaseCharacterController* SpawnUnit(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryMGUnit(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryATUnit(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryFlameThrowerUnit(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryGrenadeUnit(UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnArmour(Armour kind, UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnAllyArmourByAirDrop(Armour kind);
    AerialVehicleCharacterController* SpawnAllyLightGunship();
    virtual void SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position);
    Engine::Vector3 GetEnemySpawnPosition();
    void InitializeUnitWeapons();
    Engine::Color GetUnitColor(UnitTeam team) const;

    // Scene data.
    // The ticket boxes: widgets whose animator has the state "Update".
    Engine::GameObject* m_AllyTicketContainer = nullptr;
    Engine::GameObject* m_EnemyTicketContainer = nullptr;
    Engine::GameObject* m_AllyText = nullptr;
    Engine::GameObject* m_AllyTicketText = nullptr;
    Engine::GameObject* m_EnemyText = nullptr;
    Engine::GameObject* m_EnemyTicketText = nullptr;
    Engine::GameObject* m_ControlStatusContainer = nullptr;
    Engine::Color m_AllyCPColor;
    Engine::Color m_EnemyCPColor;
    Engine::Transform* m_AllySpawnPoint = nullptr;
    Engine::Transform* m_EnemySpawnPoint = nullptr;
    Engine::Anim::Animator* m_StartingScenaryHeloAnimator = nullptr;
    int m_AllyUnitLimit = 15;
    int m_EnemyUnitLimit = 15;
    float m_PlayerRespawnTime = 5;
    static Engine::Color m_AllyUnitColor;
    static Engine::Color m_EnemyUnitColor;

protected:
    void OnStart() override;
    // The loadout at the start and after every respawn; the weapons the
    // soldier drops at his death go after a while.
    void SetupWeapons() override;
    Engine::Routine CoStartGame();
    Engine::Routine CoTicketBleeding();
    Engine::Routine CoSpawnStartingAllyVehicles();
    Engine::Routine CoSpawnStartingEnemyVehicles();
    Engine::Routine CoSpawnInfantryUnits();
    Engine::Routine CoSpawnArmourUnits(Armour kind);
    Engine::Routine CoSpawnAllyLightGunship();
    Engine::Routine CoSpawnAllyAndEnemyVehiclesAfterCaptured();
    Engine::Routine CoSpawnAdditionalEnemyVehicleUnits();
    Engine::Routine CoPlayScenaryHelicopterTakeOffAnimation(Engine::Anim::Animator* animator);

    void HandleCapturePoint(CapturePoint& cp);
    void HandleAllyCapture(CapturePoint& cp);
    void HandlePlayerDead();
    void UpdateObjectiveText();
    void UpdateAllyTicketText();
    void UpdateEnemyTicketText();
    void SpawnStartingUnits();
    void SpawnAllyInfantryUnit();
    void SpawnEnemyInfantryUnit();
    void CreateArmorSupplyBox();
    void CreateMedikitSupplyBox();
    void Escalate();

    virtual void HandleUnitDead(UnitTeam team);
    virtual void HandleMGGunnerDead(UnitTeam team);
    virtual void HandleATGunnerDead(UnitTeam team);
    virtual void HandleFlameThrowerGunnerDead(UnitTeam team);
    virtual void HandleGrenadierDead(UnitTeam team);
    virtual void HandleArmourDead(Armour kind, UnitTeam team);
    virtual void HandleLightGunshipGone();

private:
    // The host's routines run while the battle is on.
    bool Running() const { return !IsGameOver(); }
    // Spawns a plan and listens to its death (the host's kill count for the
    // enemy side, then the handler).
    Engine::GameObject* SpawnPlanned(const UnitPlan& plan, Engine::Vector3 position, std::function<void(UnitTeam)> onDead);
    HumanoidStationaryCharacterController* SpawnGunner(UnitTeam team, Engine::Vector3 position, float hitPoints, Equipment weapon, float range,
                                                       bool syncAttachments, Equipment headGear, Equipment backGear,
                                                       std::function<void(UnitTeam)> onDead);
    void AddScore(GotScoreType type, int score);
    void ShowTickets(Engine::GameObject* text, Engine::GameObject* box, int tickets, bool animate);
    Engine::Vector3 HostSoldierPosition() const;
    void RunWaveOrder(const Order& order);

    int m_AllyTickets = 0;
    int m_EnemyTickets = 0;
    int m_PreviousAllyTickets = 0;
    int m_PreviousEnemyTickets = 0;
    std::vector<Engine::UI::Image*> m_ControlStatusElements;
    bool m_ControlStatusCached = false;
    bool m_ShortBarLogged = false;
    bool m_LightGunshipDeployed = false;
    int m_AliveAllyUnits = 0;
    int m_AliveEnemyUnits = 0;
    std::array<std::array<int, 3>, 2> m_AliveArmour{};
    std::array<std::array<int, 3>, 2> m_ArmourSpawned{};
    int m_Killed = 0;
    int m_EnemyMGKilled = 0, m_EnemyATKilled = 0, m_EnemyFlameThrowerKilled = 0, m_EnemyGrenadierKilled = 0;
    int m_EnemyHMGVKilled = 0, m_EnemyIFVKilled = 0, m_EnemyMBTKilled = 0;
    Production m_Production = DefaultProduction;
    std::vector<CapturePoint*> m_CapturePoints;
    std::vector<CapturePointCreator*> m_CapturePointCreators;
    std::vector<Equipment> m_UnitWeapons;
    bool m_ReadyToPlay = false;
    bool m_BattleBegun = false;
    bool m_Escalated = false;
    bool m_NoAllyLogged = false;
    bool m_MarkerLogged = false;
    int m_MissionFailsSent = 0;
    double m_NextReport = 0;
    std::unique_ptr<SinglePlayRespawn> m_Respawn;
    std::unique_ptr<ArmoredStrikeCourse> m_Course;
};

}  // namespace Tarvex
