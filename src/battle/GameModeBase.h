#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/MissionFailureType.h"
#include "app/UnitTeam.h"
#include "app/WeaponType.h"
#include "battle/SpawnRecords.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex {

class Health;
class PlayerController;
class WeaponBase;
class IScriptedCourse;
class IRoundRules;

class BaseCharacterController;
class ItemBox;
class MasterControlledItemBox;
struct FollowingCharacterSpawnData;

// Base of every game mode. The start sequence spawns the local soldier,
// waits for the scene's managers and, in a room, for every player, then
// starts the mode once. A battle is decided once, by GameClear or
// MissionFail, and both end in the battle controller's end of battle.
class GameModeBase : public Engine::Component {
    ENGINE_COMPONENT(GameModeBase)
public:
    static constexpr float m_GhostingWarningTime = 300;
    static constexpr float m_GhostingGameOverTime = 360;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static GameModeBase* Instance() { return m_Instance.Get(); }

    bool Clear() const { return m_Clear; }
    bool IsGameOver() const { return m_GameOver; }
    bool Started() const { return m_Started; }
    bool AllPlayersReady() const { return m_AllPlayersReady; }
    bool ShouldDecalStay() const { return m_ShouldDecalStay; }
    void SetShouldDecalStay(bool stay) { m_ShouldDecalStay = stay; }
    float ResupplyCabinetReuseTime() const { return m_ResupplyCabinetReuseTime; }
    void SetResupplyCabinetReuseTime(float t) { m_ResupplyCabinetReuseTime = t; }
    bool IsSandboxMode() const { return m_Sandbox; }

    // What every mode supplies.
    virtual Tarvex::GameMode GameMode() const = 0;
    virtual int ClearCashReward() const = 0;
    virtual int ClearEXPReward() const = 0;
    virtual float KillCashReward() const = 0;
    virtual float KillEXPReward() const = 0;
    virtual int Kills() const = 0;
    virtual int ExtraCashReward() const = 0;
    virtual int ExtraEXPReward() const = 0;
    // The wave the battle reached, in a mode that counts waves.
    virtual std::optional<int> ReportedWave() const { return std::nullopt; }

    // The point of a player id; the first point (and a logged error) for an
    // id the scene has no point for.
    virtual Engine::Vector3 GetPlayerSpawnPoint(int playerID);
    // A guest respawns at the host's living soldier, else anyone at the first
    // living soldier of the room, else at its own spawn point.
    virtual Engine::Vector3 GetPlayerRespawnPoint(int playerID);
    virtual Equipment GetPrimaryWeapon();
    virtual Equipment GetSecondaryWeapon();

    void StartGame();
    void ForceSetupWeapons() { SetupWeapons(); }
    static std::string GetMissionFailureText(MissionFailureType type);
    // The names the start sequence waits for before it sets up the weapons.
    static const std::vector<std::string>& StartDependencies();

    // Supply drops. Host: every device drops supplyCount + 2 ammunition
    // boxes for its own soldier (a zero position: above that soldier).
    void CreateAmmoSupplyBox(int supplyCount, Engine::Vector3 spawnPos);
    // Remote call "CreateAmmoSupplyBoxInternal" (from the host): a drop is
    // held to 1 to MaxSupplyDrop() boxes at a finite position.
    virtual void CreateAmmoSupplyBoxInternal(int supplyCount, Engine::Vector3 spawnPos);
    // The most boxes one drop of this mode may hold.
    virtual int MaxSupplyDrop() const { return MaxSupplyCount; }
    Engine::Vector3 GetSupplyAirDropPosition() const;
    ItemBox* CreateSupplyBox(Engine::Vector3 position, float randomOffset);
    // Where a box let go at `drop` comes down within a soldier's reach: a
    // soldier climbs nothing, so a box that would come to rest on a ledge,
    // a roof or cover, above open floor, is let go beside it instead (the
    // nearest clear place within 8 units across; as given when none is).
    static Engine::Vector3 ReachableDrop(Engine::Vector3 drop);
    ItemBox* CreateSupplyBox() { return CreateSupplyBox(GetSupplyAirDropPosition(), 3); }
    MasterControlledItemBox* CreateMasterSupplyBox(Engine::Vector3 position, float randomOffset);
    MasterControlledItemBox* CreateMasterSupplyBox() { return CreateMasterSupplyBox(GetSupplyAirDropPosition(), 3); }
    static constexpr int MaxSupplyCount = 200;
    // An allied soldier that follows the data's target, with its weapon and
    // gear, scaled by the difficulty (host: the registry spawns it).
    BaseCharacterController* SpawnAllyFollowing(Engine::Vector3 position, const FollowingCharacterSpawnData& spawnData);

    // Remote calls "GameClear" and "MissionFail" (host only).
    virtual void GameClear();
    virtual void MissionFail(std::uint8_t serializedMissionFailureType);
    // How the battle was lost: the failure told by the host, or the lone
    // soldier's death; empty while it is not lost.
    std::optional<MissionFailureType> FailureType() const { return m_FailureType; }
    bool LostByPlayerDeath() const { return m_LostByPlayerDeath; }
    // The room's players whose soldier is bound and alive (offline: the
    // local soldier).
    static int LivingPlayers();

    // Difficulty scaling, by the battle's difficulty, length and players.
    static float GetHPWithDifficultyFactor(float value);
    static float GetAPWithDifficultyFactor(float value);
    static float GetSpeedWithDifficultyFactor(float value);
    static float GetVehicleSpeedWithDifficultyFactor(float value);
    static float GetAttackDistanceWithDifficultyFactor(float value);
    static float GetPredelayTimeToAttackWithDifficultyFactor(float value);
    static float GetZombiePredelayTimeToAttackWithDifficultyFactor(float value);
    static float GetRespawnTimeWithDifficultyFactor(float value);
    static int GetSpawnCountWithDifficultyFactor(int spawnCount);
    static int GetMaxSpawnCountWithDifficultyFactor(int maxSpawn);
    static int GetSpecialUnitSpawnChanceWithDifficultyFactor();
    int GetSupplyCountBasedOnGameLength(int supplyCount) const;
    static Engine::Color GetUnitColor(UnitTeam team);
    // The same with the inputs given (the statics read the battle's).
    static double DifficultyFactor(const char* function, Difficulty difficulty);
    static float ScaleHitPoints(float value, double factor, int players);
    static int ScaleSpawnCount(int spawnCount, Difficulty difficulty, GameLength length);
    static int ScaleSupplyCount(int supplyCount, GameLength length);

    // The mode's own course for the scripted player; null where the battle
    // is a fight to the end.
    virtual IScriptedCourse* ScriptedCourse() { return nullptr; }
    // The rules a mode draws for each wave, for a mode that draws them.
    virtual const IRoundRules* RoundRules() const { return nullptr; }

    // Scene data.
    bool m_AutoStart = true;
    bool m_ShouldDecalStay = true;
    bool m_Sandbox = false;
    std::vector<Engine::Transform*> m_PlayerSpawnPoints;
    float m_ResupplyCabinetReuseTime = 90;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnBeforeSetupWeapons() {}
    // The local soldier's two weapons from the active perk's loadout (at
    // the start and at every respawn).
    virtual void SetupWeapons();
    // The base fits the loadout's weapon gadgets.
    virtual void OnPrimaryWeaponCreated(WeaponBase* weapon);
    virtual void OnSecondaryWeaponCreated(WeaponBase* weapon);
    void AttachPrimaryWeaponGadgets(WeaponBase* weapon);
    void AttachSecondaryWeaponGadgets(WeaponBase* weapon);
    // Appends the sidearms every drop may hold and the active perk's
    // weapons; duplicates are kept.
    static void ApplyPerkWeapons(std::vector<Equipment>& list);
    // A networked weapon of the value; a value without a template gets the
    // stock pistol, so the soldier is never left unarmed.
    WeaponBase* CreateWeapon(Equipment equipment);
    void SwitchWeapon(WeaponBase* weapon);
    void ApplyAmmoBonus(WeaponBase* weapon);
    // The opening's ammunition bonus on the local soldier's two weapons.
    void ApplyOpeningAmmoBonus();

    // The loss watch (host): offline, the lone soldier's death decides the
    // battle at once and ends it after a few seconds; in a room every
    // death, respawn and leave counts the living players again and the
    // battle fails at zero.
    void ListenForLoss();
    void CheckGameOver();
    // Seconds from the lone soldier's death to the end of the battle.
    static constexpr float SinglePlayerDeathDelay = 5;

    // What one spawn puts on the field.
    enum class ArmorSetting { Keep, UpToHundred, UpTo, Exact };
    struct UnitPlan {
        std::string templateName;
        // The side the registry lists it on.
        UnitTeam team = UnitTeam::Enemy;
        float hp = 100;
        ArmorSetting armor = ArmorSetting::Keep;
        float armorValue = 0;
        float armorMax = 0;  // UpTo: the maximum is the larger of the value and this
        std::optional<Engine::Color> color;
        float speed = 0;
        bool setAttackDistance = true;
        float predelayToAttack = 0;
        std::vector<Equipment> weapons;  // one is drawn
        bool randomAttachments = true;
        bool destroyDroppedWeapon = false;
        bool setCosmetics = true;
        Equipment headGear = Equipment::None;
        Equipment backGear = Equipment::None;
        float scale = 0;  // 0: the template's size
    };
    // A zombie: no armour (cleared from a reused body), the zombie weapon,
    // the zombie attack delay, a size.
    static UnitPlan ZombiePlan(float hp, float speed, const char* color, float scale);
    // The plain zombie of a phase and a special zombie of a design.
    static UnitPlan ZombiePhasePlan(const GameDifficultyPhase& phase);
    static UnitPlan ZombieDesignPlan(const PhaseSpecialZombieDesign& design);
    // The rank-and-file soldier of a phase: its health, speed and weapons
    // (and its armour when armoured), each with the difficulty's factor.
    static UnitPlan SoldierPhasePlan(const GameDifficultyPhase& phase, const std::string& templateName, bool armoured);
    // A unit spawned from a plan (null when the pool had none); its death
    // is heard by OnSpawnedUnitDead.
    Engine::GameObject* SpawnFromPlan(const UnitPlan& plan, Engine::Vector3 position, bool special);
public:
    // The rank and file read apart by what they carry: the weapon's class
    // picks the uniform's cloth and head gear, the weapon one of four
    // variants, so a phase's clump shows several looks. White: the team's
    // own cloth.
    struct InfantryLook {
        Engine::Color tint{1, 1, 1, 1};
        Equipment headGear = Equipment::None;
    };
    // `turn`: how many of the rank and file were dressed before, so that
    // even a phase of one or two guns shows four looks in turn.
    static InfantryLook InfantryLookFor(WeaponType type, Equipment weapon, int turn = 0);

protected:
    int m_InfantryDressed = 0;
    // The uniform colour of a special unit: its kind's look shifted to its design's colour.
    static Engine::Color SpecialUnitTint(Engine::Color look, Engine::Color design);
    // Called for every unit SpawnFromPlan put on the field.
    virtual void OnUnitSpawned(Engine::GameObject& unit, bool special) { (void)unit, (void)special; }
    // A unit SpawnFromPlan put on the field died (once).
    virtual void OnSpawnedUnitDead(Health& health, bool special) { (void)health, (void)special; }
    // Listens once to a unit's death.
    void ListenToDeath(Health& health, std::function<void(Health&)> handler);
    void StopListening(Health& health);

    void ShowGameOver(float time);
    Engine::Routine CoGameOver(float time);
    Engine::Routine Wait(float time);
    // The door of a spawn point (an index the caller has checked) glows red
    // for `delay` seconds, then opens.
    Engine::Routine CoShowSpawnDoorGlow(int spawnIndex, float delay);
    void GameOver();

    // Real seconds the start waits for the scene's managers before it says
    // which ones are missing (once).
    float m_ManagerWaitWarningSeconds = 10;

private:
    Engine::Routine CoStartSequence();
    Engine::Routine CoWaitForManagers();
    Engine::Routine CoGameClear();
    void SpawnPlayer();
    void HandleEveryPlayersReady();
    void DetectGhosting();
    void ApplyGhostingPenalty();
    void HandleSinglePlayerDead();
    void StopLossWatch();

    Engine::Vector3 m_LastPlayerPosition{};
    float m_NoMovementTime = 0;
    bool m_GhostWarned = false;
    bool m_GhostingPenaltyApplied = false;
    bool m_Started = false;
    bool m_GameOver = false;
    bool m_Clear = false;
    bool m_AllPlayersReady = false;
    bool m_Active = false;
    int m_ReadyListener = 0;
    std::optional<MissionFailureType> m_FailureType;
    bool m_LostByPlayerDeath = false;
    std::map<const Health*, int> m_DeathListeners;
    std::vector<int> m_PlayerListeners;

    static Engine::Handle<GameModeBase> m_Instance;
};

}  // namespace Tarvex
