#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "app/UnitTeam.h"
#include "battle/CapturePoint.h"
#include "battle/GameModeBase.h"
#include "battle/GotScoreType.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Color.h"
#include "modes/warfare/WarShopItem.h"

namespace Tarvex {

class AerialVehicleCharacterController;
class BaseCharacterController;
class HumanoidStationaryCharacterController;
class VehicleCharacterController;
class WarShopManager;
class FrontLineCourse;

// The capture-point warfare battle both front-line modes share: a row of
// points taken left to right, each in turn once its left neighbour is
// ours, while the host runs an ally stream from the left and an enemy
// stream just ahead of the front. Captures raise the enemy's levels and pay
// strategy points (SP), which the war shop spends; the last capture clears
// the battle. Everything that decides the battle runs on the host; the start
// and the remote calls run on every device.
class WarfareModeBase : public GameModeBase, public ICaptureGameMode {
    ENGINE_COMPONENT(WarfareModeBase)
public:
    WarfareModeBase();
    ~WarfareModeBase() override;

    // ICaptureGameMode.
    std::vector<CapturePoint*>& CapturePoints() override { return m_CapturePoints; }
    const std::vector<CapturePointCreator*>& CapturePointCreators() override { return m_CapturePointCreators; }
    const std::vector<CapturePoint*>& Points() const { return m_CapturePoints; }
    virtual const std::vector<std::vector<Equipment>>& Weapons() const { return m_Weapons; }

    // Remote calls (host only).
    void SyncReadyToPlay() { m_ReadyToPlay = true; }
    void SyncCaptured();
    // Every device raises the level in its own shop and applies it to its
    // own soldier; items 30-35 only, and the soldier's raise and heal only
    // when the level rose.
    void IncreasePlayerUpgradeLevel(std::uint8_t serializedWarShopItem);
    // Every device drops its own boxes at the point; items 40-42 at a
    // finite point on the battlefield only.
    void WarfareModeSupply(Engine::Vector3 spawnPosition, std::uint8_t serializedWarShopItem);

    Engine::Vector3 GetPlayerSpawnPoint(int playerID) override;
    IScriptedCourse* ScriptedCourse() override;

    // The battle's figures.
    int Kills() const override { return m_Killed; }
    bool ReadyToPlay() const { return m_ReadyToPlay; }
    bool RespawnNearByBase() const { return m_RespawnNearByBase; }
    // The host has begun the fight (garrisons, streams, income).
    bool BattleBegun() const { return m_BattleBegun; }
    int AliveAllyUnits() const { return m_AliveAllyUnits; }
    int AliveEnemyUnits() const { return m_AliveEnemyUnits; }
    int EnemyUnitKilled() const { return m_EnemyUnitKilled; }
    int EnemyMGKilled() const { return m_EnemyMGKilled; }
    int EnemyATKilled() const { return m_EnemyATKilled; }
    int EnemyHMGVKilled() const { return m_EnemyHMGVKilled; }
    int EnemyIFVKilled() const { return m_EnemyIFVKilled; }
    float OriginalCabinetReuseTime() const { return m_OriginalCabinetReuseTime; }
    int GetNumberOfRemainCapturePoints() const;
    int GetNumberOfCapturedPoints() const;
    // The ally-held point nearest to the local soldier, or null.
    CapturePoint* GetClosestCapturePoint() const;
    Engine::Color GetUnitColor(UnitTeam team) const;
    static UnitTeam GetUnitTeamByCaptureState(CaptureState state);
    static int CompareXPosition(const CapturePointCreator& a, const CapturePointCreator& b);

    // The units (host).
    Equipment GetWeapon(int level) const;
    // The furthest living ground unit of our side (players and sentries
    // included, aircraft not); none when there is none.
    Engine::Vector3 GetEnemySpawnPosition();
    BaseCharacterController* SpawnUnit(UnitTeam team, Engine::Vector3 position);
    virtual void SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryMGUnit(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnStationaryATUnit(UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnHMGV(UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnIFV(UnitTeam team, Engine::Vector3 position);
    void IncreaseEnemyLevels();
    // The recipes of the warfare units, shared by every capture-point
    // battle. A gunner: the hit points and as much armour (each with the
    // difficulty), its one weapon, the tint, random attachments or none,
    // gear when given; the dropped weapon goes. A vehicle of the kind
    // ("HMGV", "IFV", "MBT"): the hit points with the difficulty, white,
    // the vehicle speed and the half-second delay before it fires.
    static UnitPlan GunnerPlan(UnitTeam team, float hitPoints, Equipment weapon, Engine::Color tint, bool attachments,
                               Equipment headGear = Equipment::None, Equipment backGear = Equipment::None);
    static UnitPlan VehiclePlan(UnitTeam team, const std::string& kind, float hitPoints);

    // The purchases (host).
    static bool IsRepurchasable(WarShopItem item);
    void HandleWarShopPurchase(WarShopItem purchasedItem);
    AerialVehicleCharacterController* SpawnAllyLightGunship();
    VehicleCharacterController* SpawnAllyHMGVByAirDrop();
    VehicleCharacterController* SpawnAllyIFVByAirDrop();
    Engine::GameObject* SpawnCruiseMissile();
    Engine::GameObject* SpawnClusterBomb();
    Engine::GameObject* SpawnCloseAirSupport();
    // Where the shop's boxes fall: 20 above the host's soldier, moved along
    // to the nearest place where no box of the drop's spread can come down
    // on a roof, a ledge or cover above the soldier's reach.
    Engine::Vector3 GetWarShopDropPosition() const;
    static constexpr float SupplyDropSpread = 3;
    // Each false when a box could not be made.
    bool SupplyFragGrenades(Engine::Vector3 spawnPosition);
    bool SupplyBodyArmor(Engine::Vector3 spawnPosition);
    bool SupplyPortableMedikits(Engine::Vector3 spawnPosition);
    bool SupplyGrenadeLauncher(Engine::Vector3 spawnPosition);
    bool SupplyRocketLauncher(Engine::Vector3 spawnPosition);

    // Scene data.
    Engine::Transform* m_AllySpawnPoint = nullptr;
    Engine::Transform* m_EnemySpawnPoint = nullptr;
    Engine::Transform* m_CloseAirSupportSpawnPoint = nullptr;
    Engine::Color m_AllyUnitColor;
    Engine::Color m_EnemyUnitColor;
    int m_AllyUnitLimit = 15;
    int m_EnemyUnitLimit = 15;

    static constexpr int m_EnemyUpgradePoint = 20;
    float m_DefaultHMGVDamage = 60;
    float m_DefaultLightGunShipDamage = 20;
    float m_DefaultIFVDamage = 100;

protected:
    void OnStart() override;
    // The mode's start routine: the base's, then the mode's continuation.
    virtual Engine::Routine CoStartGame();
    Engine::Routine CoWarfareStart();
    // Every device after the base's start: ammunition, objective, banner;
    // the host then begins the battle.
    Engine::Routine CoBeginBattle();
    virtual std::string MissionText() const = 0;
    virtual void OnAllyCapturePointCapture() {}
    virtual BaseCharacterController* SpawnUnitConcrete(UnitTeam team, Engine::Vector3 position) = 0;
    virtual void HandleUnitDead(UnitTeam team);
    virtual void HandleMGGunnerDead(UnitTeam team);
    virtual void HandleATGunnerDead(UnitTeam team);
    virtual void HandleHMGVDead(UnitTeam team);
    virtual void HandleIFVDead(UnitTeam team);
    virtual void HandleLightGunshipDead(UnitTeam team);
    virtual void HandleLightGunShipLeft();

    void HandleCapturePoint(CapturePoint& cp);
    void UpdateObjectiveText();
    Engine::Routine CoGiveCapturePointBonus();
    Engine::Routine CoSpawnAllyUnits();
    Engine::Routine CoSpawnEnemyUnits();
    void SpawnStartingUnits();
    Engine::Routine CoSpawnCruiseMissile();
    Engine::Routine CoSpawnClusterBomb();
    Engine::Routine CoSpawnCloseAirSupport();
    // The soldier plan of a stream unit from its side's levels (FrontLine's
    // soldier; FrontLineZ's allies at a share of the levels).
    UnitPlan SoldierPlan(UnitTeam team, float share) const;
    // Spawns a plan on the side and listens to its death (the host's kill
    // count for the enemy side, then the handler).
    Engine::GameObject* SpawnPlanned(const UnitPlan& plan, Engine::Vector3 position,
                                     std::function<void(UnitTeam)> onDead, bool special = false);
    void AddStrategyPoint(int points);
    void AddScore(GotScoreType type, int score);
    static WarShopManager* Shop();

    std::vector<std::vector<Equipment>> m_Weapons;
    std::vector<CapturePoint*> m_CapturePoints;
    std::vector<CapturePointCreator*> m_CapturePointCreators;
    int m_AliveAllyUnits = 0;
    int m_AliveEnemyUnits = 0;
    int m_Killed = 0;
    int m_EnemyUnitKilled = 0;
    int m_EnemyMGKilled = 0, m_EnemyATKilled = 0, m_EnemyHMGVKilled = 0, m_EnemyIFVKilled = 0;
    int m_EnemyUpgradeCounter = 0;
    bool m_RespawnNearByBase = false;
    bool m_ReadyToPlay = false;
    bool m_BattleBegun = false;
    float m_OriginalCabinetReuseTime = 0;

private:
    bool m_NoAllyLogged = false;
    int m_PurchaseListener = 0;
    std::unique_ptr<FrontLineCourse> m_Course;
};

}  // namespace Tarvex
