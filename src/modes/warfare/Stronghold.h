/*
 * Declares the component that runs a wave defence battle, with its balance constants, scene
 * references and live counters. A purchase raises a level in one map; the inline bonus getters
 * turn that level into health, repair and damage bonuses, and a private row structure brings base
 * and bonus together for the units built and the units upgraded. Income, waves, production and
 * timed messages are separate routines that share the resource count, the wave state and the
 * counts of living enemies. Objects cross the network as view IDs and enums as bytes, so both
 * machines must number them alike.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UnitTeam.h"
#include "battle/GameModeBase.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/net/NetworkStream.h"
#include "modes/warfare/StrongholdBase.h"
#include "modes/warfare/StrongholdTypes.h"

namespace Weapon {
struct DamageInfo;
}

namespace Tarvex {

// Forward declarations are enough here because these types appear only behind pointers, references
// and smart handles; a source file that uses their members has to include the full headers.
class AutoHeal;
class BaseCharacterController;
class HumanoidStationaryCharacterController;
class StationaryVehicleCharacterController;
class StrongholdBarricadeShopCreator;
class StrongholdBaseUnlockShopCreator;
class SinglePlayRespawn;
class StrongholdCourse;
class StrongholdRocketSentryShopCreator;
class StrongholdSentryShopCreator;
class VehicleCharacterController;

// Stronghold defence: the players hold a headquarters at the left end and
// the bases in front of it against waves that come from the right. The host
// keeps the resources (a steady income, kills, wave bonuses), runs the waves
// in four phases and spends on the command panel's production lines and
// upgrades and on the shops in the field; the guest follows through the
// state stream, the remote calls and the networked units. The HQ's fall
// fails the battle; the last wave's end clears it (never, when endless).
class Stronghold : public GameModeBase, public Engine::INetworkObserved {
    ENGINE_COMPONENT(Stronghold)
public:
    Stronghold();
    // Has to be defined where StrongholdCourse and SinglePlayRespawn are complete types, because
    // the two unique_ptr members delete them. Defaulting it in this header would not compile where
    // they are only forward declared.
    ~Stronghold() override;

    // The enum is written with its namespace because inside the class the plain name GameMode
    // finds this method instead.
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Stronghold; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 400; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }
    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    Engine::Vector3 GetPlayerRespawnPoint(int playerID) override;
    IScriptedCourse* ScriptedCourse() override;
    void GameClear() override;
    void MissionFail(std::uint8_t serializedMissionFailureType) override;

    // The running mode (null in another battle).
    static Stronghold* Current();

    // ---- resources and waves ----
    int Resources() const { return m_Resources; }
    void SetResources(int value);
    void UpdateResourcesText();
    int Wave() const { return m_Wave; }
    void SetWave(int value);
    void UpdateWaveText();
    bool InfiniteMode() const { return m_InfiniteMode; }
    bool WaveInProgress() const { return m_WaveInProgress; }
    int RemainKillForClear() const { return m_RemainKillForClear; }
    int TotalWaves() const { return m_TotalWaves; }
    bool BattleBegun() const { return m_BattleBegun; }
    Engine::Transform* EnemySpawnPoint() const { return m_EnemySpawnPoint; }
    void SetEnemySpawnPoint(Engine::Transform* point) { m_EnemySpawnPoint = point; }
    float ResourceInterval() const { return m_WaitResourceProduction; }
    // Static, with the difficulty as its argument, so it can be asked before a battle runs, by a
    // menu for example.
    static int GetWavePerPhase(Difficulty difficulty);
    int GetEliteSpawnChance() const;
    // The same question for a difficulty given by the caller; the member version above takes no
    // argument and answers for the running battle.
    static int EliteSpawnChanceOf(Difficulty difficulty);
    int KilledHMGV() const { return m_KilledHMGV; }
    int KilledIFV() const { return m_KilledIFV; }
    int KilledMBT() const { return m_KilledMBT; }

    // ---- remote calls (host only) ----
    void SyncHQ(int hqViewID);
    // The base travels as a view ID, since a pointer means nothing on another machine, and
    // baseIndex tells the receiver which base slot it fills.
    void SyncBase(int baseViewID, int baseIndex);
    // The cost is sent along with the shop, so the receiver need not work out the price for
    // itself.
    void SyncBaseShop(int shopViewID, int baseIndex, int cost);
    // The byte is a StrongholdWarningMessageType, the type CoShowWarningMessage takes. Its values
    // must fit in 0 to 255 and mean the same on both machines, so renumbering the enum changes the
    // messages exchanged.
    void ShowWarningMessage(std::uint8_t serializedMessageType, float time);
    void SyncWaveStartCounter();
    void SyncWaveComplete(int totalWaves);
    void SyncPrepareNextWave();
    void SyncBaseBreach();

    // ---- texts ----
    void ShowErrorMessage(const std::string& message, float time);
    // Takes no time, unlike ShowErrorMessage: the panel stays until HideErrorPanel is called.
    void ShowErrorPanel(const std::string& message);
    void HideErrorPanel();
    void HideErrorMessage();
    void HideWarningMessage();
    std::string GetWarningMessageText(StrongholdWarningMessageType type) const;
    std::string WarningMessageShown() const;

    // ---- the HQ and the bases ----
    BaseCharacterController* HQ() const { return m_HQ.Get(); }
    // The groups are stored by value and callers may change them in place. Adding or removing
    // groups can move them, so don't keep a reference or pointer to one across such a change.
    std::vector<StrongholdBaseGroup>& BaseGroups() { return m_BaseGroups; }
    const std::vector<StrongholdBaseGroup>& BaseGroups() const { return m_BaseGroups; }
    // Returns a reference, which leaves no way to say "not found": the base passed in must belong
    // to one of the groups.
    StrongholdBaseGroup& GetStrongholdBaseGroup(const StrongholdBase& base);
    void UnlockBase(StrongholdBase& base);
    void UpdateAllBaseUI();
    void UpdateBaseUI(StrongholdBase& base);
    void UpdateHQHealthText();
    int GetHQHealthPercentage() const;
    Engine::Color GetBaseStatusColor(StrongholdBaseStatus status) const;
    std::string GetBaseStatusText(StrongholdBaseStatus status) const;
    bool HQHitWarningLocked() const { return m_HQHitWarningLocked; }
    void HandleHQHit();
    void HandleHQDestroyed();
    void HandleBaseBreach(StrongholdBase& base);
    // Checked at start: one group a point, one unlock creator a base.
    bool SceneInvariantsHold(std::string& why) const;

    // ---- the command panel (host) ----
    static bool CommandPanelOpened();
    // Asks this instance; the static CommandPanelOpened serves code that has no mode at hand.
    bool PanelOpen() const;
    void ShowCommandPanel();
    void HideCommandPanel();
    void SelectCommandType(StrongholdCommandType type);
    StrongholdCommandType CommandType() const { return m_CommandType; }
    int GetCommandLevel(StrongholdCommand command) const;
    // Tests that the command has an entry, not that it has been bought: an entry at level 0 still
    // counts. Reading m_CommandLevels with operator[] would insert a missing command and make this
    // true, so look levels up with find or GetCommandLevel.
    bool HasCommand(StrongholdCommand command) const { return m_CommandLevels.count(command) > 0; }
    const std::vector<StrongholdCommand>& CommandsOf(StrongholdCommandType type) const;
    int GetCommandCost(StrongholdCommand command) const;
    std::string GetCommandTitle(StrongholdCommand command) const;
    std::string GetCommandDescription(StrongholdCommand command) const;
    // The level is passed in rather than read from the map, so the text can be made for a level
    // not yet reached, such as the next one.
    std::string GetUpgradeDescription(StrongholdCommand command, int level) const;
    std::string GetCommandIcon(StrongholdCommand command) const;
    std::string GetCommandAction(StrongholdCommand command) const;
    // A click on a row's button; false when refused.
    bool PurchaseCommand(StrongholdCommand command);
    // Returns nothing, so a refusal can't be reported from here; PurchaseCommand is the entry that
    // can say no.
    void ApplyUpgrade(StrongholdCommand command);
    int Produced(StrongholdCommand command) const;
    int MaxProduceUnits(StrongholdCommand command) const;
    float ProduceCooltime(StrongholdCommand command) const;
    Engine::GameObject* OpenCommandPanelButton() const { return m_OpenCommandPanelButton; }
    Engine::GameObject* CloseCommandPanelButton() const { return m_CloseCommandPanelButton; }
    Engine::GameObject* CommandTabButton(StrongholdCommandType type) const;
    Engine::GameObject* CommandBuyButton(StrongholdCommand command) const;
    Engine::GameObject* ErrorPanel() const { return m_ErrorPanel; }
    Engine::GameObject* CloseErrorButton() const { return m_CloseErrorButton; }
    Engine::GameObject* CommandPanelItemContainer() const { return m_CommandPanelItemContainer; }
    int CommandsBought() const { return m_CommandsBought; }

    // ---- units (host) ----
    BaseCharacterController* SpawnHumanoidUnit(const UnitSpawnData& spawnData);
    BaseCharacterController* SpawnAllyInfantry(Engine::Vector3 position);
    BaseCharacterController* SpawnAllyAntiTank(Engine::Vector3 position);
    // The phase sets the figures for this part of the battle, and waveBonus comes as a separate
    // number so that waves sharing a phase can still differ.
    BaseCharacterController* SpawnEnemy(Engine::Vector3 position, const GameDifficultyPhase& phase, int waveBonus);
    BaseCharacterController* SpawnEliteEnemy(Engine::Vector3 position, const GameDifficultyPhase& phase, int waveBonus);
    // The team is a parameter because both sides field the same vehicles, the allies from the
    // production lines and the enemies from the waves.
    VehicleCharacterController* SpawnHMGV(UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnIFV(UnitTeam team, Engine::Vector3 position);
    VehicleCharacterController* SpawnMBT(UnitTeam team, Engine::Vector3 position);
    HumanoidStationaryCharacterController* SpawnAllyStationaryMGUnit(Engine::Vector3 position);
    BaseCharacterController* CreateBarricade(Engine::Vector3 position);
    StationaryVehicleCharacterController* CreateSentryGun(Engine::Vector3 position);
    StationaryVehicleCharacterController* CreateRocketSentryGun(Engine::Vector3 position);
    // Static, so it sees no upgrade levels: the caller must work out the upgraded heal amount
    // before the call.
    static void SetAutoHeal(BaseCharacterController& character, float healAmount, float healDuration, float healDistance,
                            bool onlyHealWhenNearByThePlayer);
    void UpdateBarricadeUpgrade();
    void UpdateSentryGunUpgrade();
    void UpdateRocketSentryGunUpgrade();
    void UpdateMachineGunnerUpgrade();
    void UpdateHQHealthUpgrade();
    void UpdateHQAutoRepairUpgrade();
    void UpdateResourceProducing();
    const std::vector<BaseCharacterController*>& AllyBarricades() const { return m_AllyBarricades; }
    const std::vector<BaseCharacterController*>& AllySentryGuns() const { return m_AllySentryGuns; }
    const std::vector<BaseCharacterController*>& AllyRocketSentryGuns() const { return m_AllyRocketSentryGuns; }
    const std::vector<BaseCharacterController*>& AllyMachineGunners() const { return m_AllyMachineGunners; }

    // These getters return only the bonus, without the base figure, and the total for the level
    // rather than the last step. At level 3 this is 3 * 300 = 900, and at m_MaxUpgradeLevel it is
    // 3000 beside a base of 4000.
    float BarricadeUpgradeHealth() const { return Level(StrongholdCommand::UpgradeBarricade) * 300.0f; }
    float BarricadeUpgradeRepairHP() const { return Level(StrongholdCommand::UpgradeBarricade) * 30.0f; }
    float SentryGunUpgradeHealth() const { return Level(StrongholdCommand::UpgradeSentryGun) * 100.0f; }
    float SentryGunUpgradeRepairHP() const { return Level(StrongholdCommand::UpgradeSentryGun) * 10.0f; }
    // A share of the damage, not points: level 4 gives 0.4 and level 0 gives 0. Multiplying the
    // damage by it directly would leave a gun without upgrades harmless.
    float SentryGunUpgradeDamage() const { return 0.1f * Level(StrongholdCommand::UpgradeSentryGun); }
    float RocketSentryGunUpgradeHealth() const { return Level(StrongholdCommand::UpgradeRocketSentryGun) * 250.0f; }
    float RocketSentryGunUpgradeRepairHP() const { return Level(StrongholdCommand::UpgradeRocketSentryGun) * 25.0f; }
    float RocketSentryGunUpgradeDamage() const { return 0.1f * Level(StrongholdCommand::UpgradeRocketSentryGun); }
    // Health and armor grow by the same step: level 2 gives 50 of each, along with 10 regeneration
    // and a damage share of 0.3.
    float MachineGunnerUpgradeHealth() const { return Level(StrongholdCommand::UpgradeMachineGunner) * 25.0f; }
    float MachineGunnerUpgradeArmor() const { return Level(StrongholdCommand::UpgradeMachineGunner) * 25.0f; }
    float MachineGunnerUpgradeRegenerationHP() const { return Level(StrongholdCommand::UpgradeMachineGunner) * 5.0f; }
    float MachineGunnerUpgradeDamage() const { return 0.15f * Level(StrongholdCommand::UpgradeMachineGunner); }

    // ---- the player ----
    float GetPlayerRespawnTime() const;
    // The mode keeps ownership, so callers must not delete the result. It is null until the object
    // has been created.
    SinglePlayRespawn* Respawn() const { return m_Respawn.get(); }
    void HandlePlayerDead();

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    // Must take the fields in the order and with the types OnStreamWrite puts them in. A field
    // added to one side only shifts everything read after it.
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Scene data.
    Engine::GameObject* m_HQIcon = nullptr;
    Engine::GameObject* m_HQHPText = nullptr;
    std::vector<Engine::GameObject*> m_BaseIcons, m_BaseTexts, m_BaseAnimators;
    Engine::Color m_BaseIdleColor, m_BaseEngagingColor, m_BaseBreachedColor;
    Engine::GameObject* m_CommandPanel = nullptr;
    Engine::GameObject* m_CloseCommandPanelButton = nullptr;
    Engine::GameObject* m_CommandPanelTitleText = nullptr;
    Engine::GameObject* m_CommandPanelResourcesText = nullptr;
    Engine::GameObject* m_CommandPanelProductionButton = nullptr;
    Engine::GameObject* m_CommandPanelUpgradesButton = nullptr;
    Engine::GameObject* m_CommandPanelItemContainer = nullptr;
    // The name of a template rather than an object: the panel's rows are made from it when the
    // list is built, and m_Rows remembers them.
    std::string m_CommandPanelItemTemplate = "battle/StrongholdCommandRow";
    Engine::GameObject* m_ErrorPanel = nullptr;
    Engine::GameObject* m_ErrorText = nullptr;
    Engine::GameObject* m_CloseErrorButton = nullptr;
    Engine::Transform* m_AllySpawnPoint = nullptr;
    Engine::GameObject* m_ResourcesText = nullptr;
    Engine::GameObject* m_OpenCommandPanelButton = nullptr;
    Engine::GameObject* m_WarningMessage = nullptr;
    Engine::GameObject* m_ErrorMessage = nullptr;
    Engine::GameObject* m_WaveText = nullptr;
    Engine::Transform* m_EnemySpawnPoint = nullptr;
    Engine::Transform* m_HQSpawnPoint = nullptr;
    // SceneInvariantsHold expects one base group for each of these points, so a point added to the
    // scene needs its group as well.
    std::vector<Engine::Transform*> m_BaseSpawnPoints;
    std::vector<StrongholdBaseUnlockShopCreator*> m_UnlockShopCreators;
    std::vector<StrongholdBarricadeShopCreator*> m_BarricadeShopCreators;
    std::vector<StrongholdSentryShopCreator*> m_SentryShopCreators;
    std::vector<StrongholdRocketSentryShopCreator*> m_RocketSentryShopCreators;

    static constexpr int m_MaxUpgradeLevel = 10;
    static constexpr int m_PlayerDeadLosingResources = 50;
    static constexpr float m_PlayerRespawnTime = 10;
    // Ten steps of 0.5, as many as m_MaxUpgradeLevel allows, take 5 off the 10 of
    // m_PlayerRespawnTime. Raising either number much further could bring the wait down to zero.
    static constexpr float m_UpgradePlayerRespawnReductionTime = 0.5f;
    static constexpr float m_HQHealth = 5000;
    static constexpr float m_BarricadeHealth = 4000, m_BarricadeRepairHP = 50, m_BarricadeRepairDistance = 5;
    static constexpr float m_SentryGunHealth = 1500, m_SentryGunRepairHP = 25, m_SentryGunRepairDistance = 5,
                           m_SentryGunDamage = 20;
    static constexpr float m_RocketSentryGunHealth = 7500, m_RocketSentryGunRepairHP = 50,
                           m_RocketSentryGunRepairDistance = 10, m_RocketSentryGunDamage = 300;
    static constexpr float m_MachineGunnerHealth = 300, m_MachineGunnerArmor = 300, m_MachineGunnerDamage = 20;
    static constexpr int m_UpgradeAutoRepairHP = 15;
    static constexpr int m_UpgradeHQHealthHP = 1000, m_UpgradeHQAutoRepairHP = 100;
    static constexpr float m_UpgradeMoreResourcesRate = 0.05f;
    // One ceiling for each m_AliveEnemy counter. With all four full, 15 + 6 + 4 + 3 = 28 enemies
    // are alive at once.
    static constexpr int m_MaxAliveEnemyInfantryLimit = 15, m_MaxAliveEnemyHMGVLimit = 6, m_MaxAliveEnemyIFVLimit = 4,
                         m_MaxAliveEnemyMBTLimit = 3;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    friend class StrongholdTestAccess;
    // Shorthand for the bonus getters above. They may use it before its declaration because member
    // bodies are compiled once the whole class is known.
    int Level(StrongholdCommand c) const { return GetCommandLevel(c); }
    void InitUI();
    void InitCommandPanel();
    void InitBaseMonitor();
    void BindHostObjects();
    Engine::Routine CoStartGame();
    Engine::Routine CoGenerateResources();
    Engine::Routine CoShowWarningMessage(StrongholdWarningMessageType type, float time);
    // Takes the string by value, unlike ShowErrorMessage: the routine goes on after its caller has
    // returned, and a reference to the caller's string could then dangle.
    Engine::Routine CoShowErrorMessage(std::string message, float time);
    Engine::Routine CoResetHQHitWarning();
    void ListenSinglePlayerDeath();
    // Waves.
    Engine::Routine CoRunWaves();
    Engine::Routine CoStartWaveStartCounter();
    Engine::Routine CoWaveComplete(int totalWaves);
    Engine::Routine CoPrepareNextWave();
    Engine::Routine CoHideFightText();
    // The phase is copied for the same reason, and the copy also keeps the spawning unaffected by
    // later changes to m_Phases.
    Engine::Routine CoSpawnEnemyInfantryUnits(int numberToSpawn, GameDifficultyPhase phase);
    // The kind number is shared with SpawnVehicle and HandleVehicleDead. All three must read it
    // alike, or a death would be counted against another kind's total.
    Engine::Routine CoSpawnEnemyVehicles(int numberToSpawn, int kind);
    void SetObjective(int remaining);
    // The panel.
    void UpdateSelectedCommandTypeButton();
    void GenerateCommandPanelItems();
    void RebuildRows(bool toTop);
    void UpdateCommandPanelResourcesText();
    void UpdateCommandItem(Engine::GameObject* row, StrongholdCommandType tab, StrongholdCommand command);
    void ProduceUnits();
    // The interval is fixed when the routine starts, so a shorter cooltime bought later does not
    // reach a running routine through this argument.
    Engine::Routine CoProduceUnits(StrongholdCommand command, float interval);
    // Returns the common base type so that the production routine can treat soldiers and vehicles
    // alike.
    BaseCharacterController* ProduceOne(StrongholdCommand command, Engine::Vector3 at);
    Engine::Routine CoAutoRepair();
    // A defence's figures at its current upgrade level, as built and as upgraded.
    struct DefenceRow {
        // Base and bonus are kept apart throughout the row, so a new level can replace the old
        // bonus without touching the base.
        float health = 0, healthUpgrade = 0;
        // Says whether the two armor figures below apply. Of the defences with constants above,
        // only the machine gunner has an armor value.
        bool armored = false;
        float armor = 0, armorUpgrade = 0;
        float repairHP = 0, repairDistance = 0;
        bool repairNearPlayer = true;
        // False for a defence without a weapon, such as the barricade, whose damage figures then
        // stay 0 and mean nothing.
        bool armed = false;
        float damage = 0, damageUpgrade = 0;  // the weapon's damage and its upgrade factor
    };
    DefenceRow DefenceRowOf(StrongholdCommand upgrade) const;
    // Shared by both sentry kinds, which differ in template, range and row. The list is a
    // non-const reference so that the new turret can be entered in the one for its kind, where
    // later upgrades look for it.
    StationaryVehicleCharacterController* CreateTurret(const char* templateName, Engine::Vector3 position,
                                                       float attackDistance, const DefenceRow& row,
                                                       std::vector<BaseCharacterController*>& list);
    // The row holds whole-level totals, so they must replace the previous bonus. For barricades
    // going from level 2 to 3, adding 900 to the earlier 600 would give 1500 instead of 900.
    void UpgradeAll(const std::vector<BaseCharacterController*>& units, const DefenceRow& row);
    VehicleCharacterController* SpawnVehicle(UnitTeam team, Engine::Vector3 position, int kind);
    // Deaths.
    void HandleEnemyDead();
    void HandleVehicleDead(UnitTeam team, int kind);
    // The handler runs at the unit's death, long after this call, so it must not capture the
    // caller's locals by reference.
    void WatchDeath(BaseCharacterController& unit, std::function<void(Health&)> handler);
    void AddScore(int type, int score);

    // Held by handle and read through Get(), so HQ() can return null, for instance before the HQ
    // has been set. Callers have to check.
    Engine::Handle<BaseCharacterController> m_HQ;
    std::vector<StrongholdBaseGroup> m_BaseGroups;
    bool m_HQHitWarningLocked = false;
    StrongholdCommandType m_CommandType = StrongholdCommandType::Production;
    std::map<StrongholdCommand, int> m_CommandLevels;
    std::map<StrongholdCommandType, std::vector<StrongholdCommand>> m_Commands;
    std::map<StrongholdCommand, int> m_Produced;
    // A vector rather than a map, so the rows keep the order they were built in. The pointers go
    // stale when the rows are destroyed, so it must be refilled with every rebuild.
    std::vector<std::pair<StrongholdCommand, Engine::GameObject*>> m_Rows;
    int m_Resources = 0;
    float m_WaitResourceProduction = 1;
    // Kept so that a message's routine can be stopped when a newer one replaces it; otherwise the
    // older timer could hide the new text too early.
    Engine::RoutineHandle m_CoShowWarningMessage, m_CoShowErrorMessage;
    Engine::Color m_AllyUnitColor, m_EnemyUnitColor;
    // Plain pointers that own nothing and are not cleared when a unit is destroyed. A dead unit
    // must leave its list before the next upgrade walks through it.
    std::vector<BaseCharacterController*> m_AllyBarricades, m_AllySentryGuns, m_AllyRocketSentryGuns,
        m_AllyMachineGunners;
    AutoHeal* m_HQAutoHeal = nullptr;
    int m_Wave = 0;
    bool m_InfiniteMode = false;
    std::vector<GameDifficultyPhase> m_Phases;
    int m_RemainKillForClear = 0;
    bool m_WaveInProgress = false;
    float m_RespawnTime = 1.75f;
    // These fall again as enemies die, while the killed totals below only grow. A missed decrement
    // would use up a place under the alive limit for the rest of the battle.
    int m_AliveEnemyInfantry = 0, m_AliveEnemyHMGV = 0, m_AliveEnemyIFV = 0, m_AliveEnemyMBT = 0;
    int m_Killed = 0, m_KilledHMGV = 0, m_KilledIFV = 0, m_KilledMBT = 0;
    // Bases and their shops arrive in separate calls, so each kind has its own count of how many
    // have come in.
    int m_SynchronizedBases = 0;
    int m_SynchronizedUnlockShops = 0;
    int m_TotalWaves = 0;
    bool m_BattleBegun = false;
    bool m_InvariantsLogged = false;
    int m_CommandsBought = 0;
    int m_EscapeId = 0;
    int m_HQHitListener = 0, m_HQDeadListener = 0;
    std::string m_WarningShown;
    // Both helpers belong to the mode and die with it. Members are destroyed in reverse order, so
    // m_Respawn goes first and m_Course second, while the fields declared above them still exist.
    std::unique_ptr<StrongholdCourse> m_Course;
    std::unique_ptr<SinglePlayRespawn> m_Respawn;
    // One handle for the whole program, read by Current(). A second Stronghold alive at the same
    // time would have to share it.
    static Engine::Handle<Stronghold> m_Current;
};

}  // namespace Tarvex
