#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/RoundRules.h"
#include "battle/SpawnRecords.h"
#include "engine/core/Math.h"
#include "modes/arena/ArenaModeBase.h"
#include "modes/arena/TRMMutation.h"

namespace Tarvex {

class AutoHeal;
class WeaponBase;

// One wave's units, before difficulty scaling.
struct TRMUnitSpawnData : UnitSpawnData {
    std::string SpawnKey;
    int SpawnCount = 0;
    float RespawnTime = 0;
    std::vector<Equipment> Weapons;
    TRMMutation Mutation = TRMMutation::Unknown;
};

// Ten waves. Before each the host draws what the wave is made of and two
// rules that bend the battle for it (physics, the soldier, time, air
// support); every device shows the draw on a slot machine and applies the
// player-side rules to its own soldier when the reels stop. Cleared when
// all ten waves are out and every unit they brought is dead.
class TotallyRandomMess : public ArenaModeBase, public IRoundRules {
    ENGINE_COMPONENT(TotallyRandomMess)
public:
    static constexpr int m_TotalWaves = 10;

    void Awake() override;
    void OnDisable() override;

    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::TotallyRandomMess; }
    const IRoundRules* RoundRules() const override { return this; }
    bool RuleHolds(std::string_view key) const override;
    std::string DrawnRules() const override;
    int ClearCashReward() const override { return 50; }
    int ClearEXPReward() const override { return 150; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }
    int ExtraCashReward() const override { return 5 * m_ClearedWaves; }
    int ExtraEXPReward() const override { return 10 * m_ClearedWaves; }

    // Remote-call receivers of the base's behaviour.
    void GameClear() override { GameModeBase::GameClear(); }
    void MissionFail(std::uint8_t type) override { GameModeBase::MissionFail(type); }
    void CreateAmmoSupplyBoxInternal(int count, Engine::Vector3 position) override {
        GameModeBase::CreateAmmoSupplyBoxInternal(count, position);
    }

    // Remote call "SyncRules" (from the host): the next wave's draw, shown on
    // the slot machine. A draw the host could not have made (an unknown
    // value, an enemy in a rule slot, a rule twice, bullet time with hyper
    // speed, a lone player's rule in a room) is refused.
    void SyncRules(std::uint8_t enemy, std::uint8_t rule1, std::uint8_t rule2);
    static bool IsValidDraw(TRMMutation enemy, TRMMutation rule1, TRMMutation rule2, bool multiplayer);

    std::string GetMutationIcon(TRMMutation mutation) const;
    std::string GetMutationName(TRMMutation mutation) const;
    bool HasRule(TRMMutation rule) const { return m_RuleMutation1 == rule || m_RuleMutation2 == rule; }
    TRMMutation GetRandomEnemyMutation() const;
    TRMMutation GetRandomRuleMutation() const;
    // A second rule for rule 1: never the same, never bullet time with hyper speed.
    TRMMutation DrawSecondRule(TRMMutation rule1) const;
    // The wave table with the difficulty's attack distances and delays.
    static std::map<TRMMutation, TRMUnitSpawnData> CreateUnitSpawnData();
    // Host, before each draw: ends what the last wave's rules left running
    // (the host's mega heal, the air support, the gunship, the rockets).
    void UndoLastWave();
    // Host: runs one wave with the given draw (its slot machine, supplies
    // and spawns), as the wave loop does after its own draw.
    void StartWave(int wave, TRMMutation enemy, TRMMutation rule1, TRMMutation rule2);

    TRMMutation EnemyMutation() const { return m_EnemyMutation; }
    TRMMutation RuleMutation1() const { return m_RuleMutation1; }
    TRMMutation RuleMutation2() const { return m_RuleMutation2; }
    int Spawned() const { return m_Spawned; }
    int ClearedWaves() const { return m_ClearedWaves; }
    int Wave() const { return m_Wave; }
    bool SlotMachineShown() const;
    // One face on a reel: the mutation's icon, and its name at a size that
    // keeps each word of it whole on the reel.
    void ShowFace(TRMMutation mutation, Engine::GameObject* icon, Engine::GameObject* text);
    // Rule steps run so far on this device (each after a slot machine).
    int RuleSteps() const { return m_RuleSteps; }
    bool CloseAirSupportRunning() const { return static_cast<bool>(m_CloseAirSupportCoroutine); }
    bool RainingRocketsRunning() const { return static_cast<bool>(m_RainingRocketsCoroutine); }
    Engine::GameObject* AllyGunship() const { return m_AllyGunship.Get(); }

    // Waits, in scaled game time.
    float m_SlotMachineRollingFastWait = 0.05f;
    float m_SlotMachineRollingSlowWait = 0.1f;
    float m_NextSlotBeginDelay = 0.3f;
    float m_SlotMachineWait = 7;
    float m_CloseAirSupportPredelay = 2.5f;
    float m_CloseAirSupportWait = 2.5f;
    float m_RainingRocketsPredelay = 2.5f;
    float m_RainingRocketsTerm = 0.25f;
    float m_RainingRocketsWait = 2.5f;

    // Scene data: the slot machine and its sounds.
    std::string m_MutationImageDefault = TRM::BlankFaceSprite;
    std::string m_SlotBeginSound;
    std::string m_SlotChosenSound;
    Engine::GameObject* m_RollingText = nullptr;
    Engine::GameObject* m_SlotMachine = nullptr;
    Engine::GameObject* m_EnemyMutationIcon = nullptr;
    Engine::GameObject* m_EnemyMutationText = nullptr;
    Engine::GameObject* m_RuleMutation1Icon = nullptr;
    Engine::GameObject* m_RuleMutation1Text = nullptr;
    Engine::GameObject* m_RuleMutation2Icon = nullptr;
    Engine::GameObject* m_RuleMutation2Text = nullptr;

protected:
    void OnStart() override;
    std::vector<GameDifficultyPhase> CreatePhases() const override { return {}; }
    std::string MissionText() const override;

private:
    Engine::Routine CoStartGame();
    Engine::Routine CoWave(int wave);
    Engine::Routine CoRunWave(int wave, TRMMutation enemy, TRMMutation rule1, TRMMutation rule2);
    Engine::Routine CoSpawnEnemy(int spawnIndex, TRMUnitSpawnData data, int wave);
    Engine::Routine CoRunSlotMachine();
    Engine::Routine CoRunSlot(TRMMutation chosen, const std::vector<TRMMutation>* faces, Engine::GameObject* icon,
                              Engine::GameObject* text);
    void PlaySound(const std::string& clip);
    bool LonePlayerDead() const;

    // The rules (each device on its own soldier; the air support on the host).
    void RemovePlayerMegaHeal();
    void ApplyPlayerRules();
    void ApplyWeaponRules();
    void StartAirSupport();
    void ApplyEnemyRules(Engine::GameObject& unit, float speed);
    Engine::Routine CoCloseAirSupport();
    Engine::Routine CoSpawnRainingRockets();
    Engine::GameObject* SpawnCloseAirSupport();
    Engine::GameObject* SpawnCruiseMissile(float offset);
    Engine::GameObject* SpawnAllyLightGunship();
    Engine::Vector3 HostSoldierPosition() const;

    void HandleWaveUnitDead(Health& health, int attackerViewID, int wave);
    void CountWaveUnitGone(int wave);

    TRMMutation m_EnemyMutation = TRMMutation::Unknown;
    TRMMutation m_RuleMutation1 = TRMMutation::Unknown;
    TRMMutation m_RuleMutation2 = TRMMutation::Unknown;
    std::map<TRMMutation, TRMUnitSpawnData> m_UnitSpawnData;
    int m_Spawned = 0;
    int m_ClearedWaves = 0;
    int m_Wave = -1;
    int m_RuleSteps = 0;
    // Per wave: units started, units gone, all of them started.
    struct WaveTally {
        int started = 0, gone = 0;
        bool complete = false;
        bool cleared = false;
    };
    std::vector<WaveTally> m_WaveTally;

    float m_OriginalPlayerMoveSpeed = 0;
    // A weapon's own damage and range, recorded the first time a rule
    // touches it, so a weapon picked up or given at a respawn gets the rule
    // as well and goes back to its own values.
    struct WeaponRecord {
        Engine::Handle<WeaponBase> weapon;
        float damage = 0, range = 0;
        bool consumeAmmo = true;
    };
    std::vector<WeaponRecord> m_WeaponRecords;
    WeaponRecord& RecordOf(WeaponBase& weapon);
    Engine::Vector2 m_SceneGravity{0, -9.8f};
    bool m_GravityRecorded = false;

    Engine::Handle<AutoHeal> m_PlayerMegaHeal;
    Engine::RoutineHandle m_CloseAirSupportCoroutine;
    Engine::RoutineHandle m_RainingRocketsCoroutine;
    Engine::Handle<Engine::GameObject> m_AllyGunship;
    Engine::RoutineHandle m_SlotMachineRoutine;
    bool m_GunshipMissingLogged = false;
    bool m_NoPointsLogged = false;
};

}  // namespace Tarvex
