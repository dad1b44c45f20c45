#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "battle/GameModeBase.h"
#include "battle/GotScoreType.h"
#include "battle/SpawnRecords.h"
#include "engine/core/Routine.h"

namespace Tarvex {

class BaseCharacterController;
class StationaryVehicleCharacterController;
class WaveDefenseShopBase;
class WaveDefenseCourse;

// The wave defence both wave modes share: the players hold the middle while
// numbered waves come from the two spawn points, grouped into phases that
// grow harder. Kills and finished waves pay defense points (DP), kept on
// each device and spent at the shops on the field. The host alone runs the
// waves, spawns, counts and decides; the other device follows through the
// remote calls. The host also keeps, per player, the DP it granted less
// what it charged at its own shops, so a request that creates or removes a
// shared object is carried out only when the buyer could have paid for it.
class WaveDefenseModeBase : public GameModeBase {
    ENGINE_COMPONENT(WaveDefenseModeBase)
public:
    WaveDefenseModeBase();
    ~WaveDefenseModeBase() override;

    static constexpr int m_EnemyKillReward = 1;
    static constexpr int m_BossKillReward = 15;
    static constexpr int m_WaveClearReward = 60;
    static constexpr int m_DefaultMaxContructionLevel = 3;
    // The largest single award the host sends (a boss of the last phase alone).
    static constexpr int MaxAward = m_BossKillReward * 5;

    static int MaxConstructionLevel() { return m_MaxConstructionLevel; }
    static void SetMaxConstructionLevel(int level) { m_MaxConstructionLevel = level; }

    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;
    std::optional<int> ReportedWave() const override { return m_Wave; }
    Equipment GetPrimaryWeapon() override { return Equipment::Weapon_Glock17; }
    Equipment GetSecondaryWeapon() override { return Equipment::Weapon_Glock17; }
    IScriptedCourse* ScriptedCourse() override;

    int KilledBoss() const { return m_KilledBoss; }
    int Phase() const { return m_Phase; }
    int Wave() const { return m_Wave; }
    void SetWave(int wave);
    int DefensePoints() const { return m_DefensePoints; }
    void SetDefensePoints(int points);
    int RemainKillForClear() const { return m_RemainKillForClear; }
    int CurrentSpawned() const { return m_CurrentSpawned; }
    bool InfiniteMode() const { return m_InfiniteMode; }
    const std::vector<GameDifficultyPhase>& Phases() const { return m_Phases; }
    WaveDefenseShopBase* CurrentShop() const { return m_CurrentShop.Get(); }
    // Between waves (the countdown and the preparation), on every device.
    bool Preparing() const { return m_Preparing; }
    // Bosses spawned so far (host).
    int BossesSpawned() const { return m_BossesSpawned; }
    int RegularSpawned() const { return m_RegularSpawned; }
    const std::string& LastError() const { return m_LastError; }

    static int GetWavePerPhase(Difficulty difficulty);
    // Bosses at the start of a wave of the phase (0-based) on the difficulty.
    static int StartBossCount(int phaseIndex, Difficulty difficulty);
    // Every this many regular spawns of a wave a boss joins (from the second phase).
    static int BossSpawnCount(Difficulty difficulty);
    // The DP an enemy kill, a boss kill and a finished wave pay each player.
    static int EnemyKillAward(int phaseIndex, int players);
    static int BossKillAward(int phaseIndex, int players);
    static int WaveClearAward(int wave, int players);
    std::vector<Engine::Transform*> GetSpawnPoints() const;
    // Host: one more enemy of a phase at a spawn point, as a wave spawns it,
    // counted into the wave in play (benchmarks and tests set a field up).
    BaseCharacterController* SpawnPhaseUnit(int phaseIndex, int pointIndex, bool boss, int waveBonus);

    // The shops.
    void InteractShop();
    void ShowInteractionShop(WaveDefenseShopBase& shop);
    void HideInteractionShop();
    void ShowErrorMessage(const std::string& text, float time);
    void HideErrorMessage();
    StationaryVehicleCharacterController* SpawnAllySentryGun(Engine::Vector3 spawnPoint);
    BaseCharacterController* SpawnAllyBarricade(Engine::Vector3 spawnPoint);
    WeaponBase* CreateAndReplaceWeapon(Equipment equipment);

    // The host's account of a player's DP (an actor number; the host's own
    // purchases count under its own actor).
    int HostBalance(int actor) const;
    // The actor a purchase request comes from: the sender of the running
    // call, or this device for a local one.
    static int RequestActor();
    // Host: charges `paid` to the actor when it is the current price, the
    // action is possible and the account covers it; otherwise refunds the
    // buyer (false). `shopViewId` names the shop refunded (0: none).
    bool ChargeAtHost(int actor, int paid, int price, bool possible, int shopViewId);
    // The buyer's device: a payment sent to the host and not yet settled.
    void AddPendingPayment(int amount) { m_PendingPayment += amount; }
    int PendingPayment() const { return m_PendingPayment; }

    // Remote calls (host only).
    void GiveDP(int amount);
    void SyncWaveStartCounter(int wave);
    void SyncWaveComplete();
    // Gives a refused payment back to the actor named, up to its pending payment.
    void RefundDP(int actor, int amount, int shopViewId);
    // The actor's payment was carried out: no longer pending.
    void SettleDP(int actor, int amount);
    // The construction maximum of every device; upward only.
    void SyncMaxConstructionLevel(int level);
    // Open: a buyer's request to raise the construction maximum, with the price paid.
    void RaiseConstructionLevelFromBuyer(int paid);
    // Open: a buyer's weapon upgrade, so that the host's copy of the weapon
    // (which bounds the damage the buyer's shots may claim) follows it; the
    // host checks the weapon is the sender's, the level the next, the price
    // and the account.
    void SyncWeaponUpgrade(int weaponViewId, int level, int paid);
    // The level the host knows for a weapon (0: none).
    int HostWeaponLevel(int weaponViewId) const;
    // Whether the endless stalls may stand on the actor's device: this
    // device's own length, or another device's (which the host cannot see).
    bool StallsStandFor(int actor) const;
    // The construction-level price at the current maximum.
    static int ConstructionLevelCost();

    // Scene data.
    Engine::GameObject* m_WaveText = nullptr;
    Engine::GameObject* m_DefensePointsText = nullptr;
    Engine::GameObject* m_InteractShopButton = nullptr;
    Engine::GameObject* m_ErrorText = nullptr;
    float m_StepTime = 1;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnBeforeSetupWeapons() override;
    void OnPrimaryWeaponCreated(WeaponBase*) override {}
    void OnSecondaryWeaponCreated(WeaponBase*) override {}
    void OnSpawnedUnitDead(Health& health, bool special) override;

    virtual std::string MissionText() const = 0;
public:
    virtual float SentryGunHealth() const = 0;
    virtual float SentryGunDamage() const = 0;
    virtual float SentryGunUpgradeHealth() const = 0;
    virtual float SentryGunUpgradeDamage() const = 0;
    virtual float BarricadeHealth() const = 0;
    virtual float BarricadeUpgradeHealth() const = 0;
protected:
    virtual std::vector<GameDifficultyPhase> CreatePhases() const = 0;
    virtual BaseCharacterController* SpawnEnemyConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                        int waveBonus) = 0;
    virtual BaseCharacterController* SpawnEnemyBossConcrete(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase,
                                                            int waveBonus) = 0;
    virtual GotScoreType GetKilledBossMessage() const = 0;

    Engine::Routine CoStartGame();
    Engine::Routine CoWaveStartCounter();
    Engine::Routine CoNextWavePreparation();
    Engine::Routine CoHideFightText();
    Engine::Routine CoHideErrorMessage(float time);
    void HandleWaveComplete();
    void HandleEnemyDead();
    void HandleEnemyBossDead();
    void SpawnEnemy(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase, int waveBonus);
    void SpawnEnemyBoss(Engine::Vector3 spawnPoint, const GameDifficultyPhase& phase, int waveBonus);
    // The host grants every player's account (each gets the amount).
    void GrantAll(int amount);
    void UpdateObjective(int wavesLeft);
    void PlayMusic(bool battle);

    int m_Killed = 0;
    int m_KilledBoss = 0;
    int m_Phase = 0;
    int m_Wave = 0;
    int m_DefensePoints = 0;
    int m_RemainKillForClear = 0;
    int m_CurrentSpawned = 0;
    Engine::Handle<WaveDefenseShopBase> m_CurrentShop;
    bool m_InfiniteMode = false;
    int m_TotalWavesToClear = 0;
    std::vector<GameDifficultyPhase> m_Phases;
    Engine::GameObject* m_InteractStopButtonText = nullptr;
    Engine::RoutineHandle m_CoHideErrorMessage;
    bool m_Preparing = true;
    int m_CompletedWave = 0;
    int m_BossesSpawned = 0;
    int m_RegularSpawned = 0;
    std::string m_LastError;
    std::string m_ShownShopText;
    bool m_ShopButtonBound = false;
    // Host: DP granted less DP charged, per actor.
    std::map<int, int> m_HostBalance;
    int m_PendingPayment = 0;
    struct HostUpgrade {
        int level = 0;
        float baseDamage = 0;
    };
    std::map<int, HostUpgrade> m_HostWeaponUpgrades;

private:
    static int m_MaxConstructionLevel;
    std::unique_ptr<WaveDefenseCourse> m_Course;
};

}  // namespace Tarvex
