#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DamageType.h"
#include "app/GameSpawnSpeed.h"
#include "app/WeaponType.h"
#include "battle/GameModeBase.h"
#include "battle/SpawnRecords.h"

namespace Tarvex {

class Health;
class PlayerController;

// The shape the kill-count, gun-game, boss-hunt and mutation modes share:
// every device runs the opening of the start routine (ammunition bonus,
// texts, banner, fade-in); the host then runs the phases, spawning enemies
// at the scene's spawn doors in sweeps, dropping supplies at each new
// phase, counting kills, clearing the battle at the kill total and failing
// it when every player is dead. A mode gives its tables and rewards and
// overrides the few steps where it differs.
class ArenaModeBase : public GameModeBase {
    ENGINE_COMPONENT(ArenaModeBase)
public:
    static constexpr float MaxDoorGlowDelay = 10;
    // The most ammunition boxes any arena mode asks for in one drop (the
    // longest gun game's last phase).
    static constexpr int MaxArenaSupplyCount = 42;

    // Opened on its own (not from the battle setup), the battle takes the
    // profile's current perk.
    void Awake() override;

    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    // Remote-call receivers of the base's behaviour. A supply drop from the
    // network is held to what the modes send: 1 to 42 boxes at a finite
    // position.
    void GameClear() override { GameModeBase::GameClear(); }
    void MissionFail(std::uint8_t type) override { GameModeBase::MissionFail(type); }
    void CreateAmmoSupplyBoxInternal(int count, Engine::Vector3 position) override;

    // Remote call "ShowSpawnDoorGlow" (from the host): the door of a spawn
    // point glows for `delay` seconds, then opens. A spawn index outside the
    // scene's points or a delay that is not finite or outside 0-10 s is
    // refused.
    void ShowSpawnDoorGlow(int spawnIndex, float delay);
    // Remote call "SyncNextPhase" (from the host): the next-phase banner
    // and its sound.
    void SyncNextPhase();

    const std::vector<GameDifficultyPhase>& Phases() const { return m_Phases; }
    const std::vector<PhaseSpecialUnitDesign>& SpecialUnits() const { return m_SpecialUnits; }
    int TotalKillToClear() const { return m_TotalKillToClear; }
    int SpecialUnitKilled() const { return m_SpecialUnitKilled; }
    int CurrentPhase() const { return m_CurrentPhase; }
    // Phases begun so far, the first included (host).
    int PhasesStarted() const { return m_PhasesStarted; }
    float UnitSpawnPredelay() const { return m_UnitSpawnPredelay; }
    // The kill total of a phase table at a difficulty and length.
    static int SumKillTotal(const std::vector<GameDifficultyPhase>& phases, Difficulty difficulty, GameLength length);
    // Seconds between a door's glow and its unit, by the spawn speed.
    static float SpawnPredelayOf(GameSpawnSpeed speed);
    // The twelve content-pack sidearms, in their order.
    static const std::vector<Equipment>& ContentPackSidearms();

    // Scene data: the pool of the normal enemies.
    std::string m_EnemyTemplate = "Enemy";

protected:
    void OnAwake() override;
    void OnStart() override;

    virtual std::vector<GameDifficultyPhase> CreatePhases() const = 0;
    virtual std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const { return {}; }
    // The localised mission banner.
    virtual std::string MissionText() const = 0;
    // The tables, once: when the mode object wakes, so that a mode's
    // weapon hooks can read them before the battle starts.
    void BuildTables();

    // A. The opening, every device. Modes add to it after the ammunition
    // text, and give the first objective line.
    virtual void OnOpening() {}
    virtual std::vector<int> OpeningObjective() const;
    // B/C. What the host runs after its set-up: by default every phase.
    virtual Engine::Routine CoHostBattle();

    Engine::Routine CoStartGame();
    // Opening: the ammunition bonus on the local soldier's two weapons.
    void ApplyOpeningAmmoBonus();
    // Host: the loss test's listeners (the room's player events, or the
    // lone soldier's death).
    void ListenForLoss();
    Engine::Routine CoPhase(int phaseIndex);
    // At the start of a phase, after its initial wait: by default the
    // supply drop from the second phase on.
    virtual void OnPhaseStart(int phaseIndex);
    // The factor the spawn speed puts on a phase's respawn wait.
    virtual float RespawnFactorOf(GameSpawnSpeed speed) const;
    // True when a phase ends only once every enemy of it is dead; the last
    // wiped phase clears the battle.
    virtual bool PhaseEndsOnWipe() const { return false; }

    // What one spawn puts on the field.
    enum class ArmorSetting { Keep, UpToHundred, Exact };
    struct UnitPlan {
        std::string templateName;
        float hp = 100;
        ArmorSetting armor = ArmorSetting::Keep;
        float armorValue = 0;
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
    virtual UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const;
    virtual UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const;
    // A zombie of the zombie modes: no armour (cleared from a reused body),
    // the zombie weapon, the zombie attack delay, a size.
    static UnitPlan ZombiePlan(float hp, float speed, const char* color, float scale);
    // The zombie modes' plain zombie of a phase and their special zombies.
    static UnitPlan ZombiePhasePlan(const GameDifficultyPhase& phase);
    static UnitPlan ZombieDesignPlan(const PhaseSpecialZombieDesign& design);
    Engine::Routine CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase);
    Engine::Routine CoSpawnSpecialUnit(int spawnIndex, int designIndex, GameDifficultyPhase phase);
    Engine::Routine CoSpawnUnit(int spawnIndex, std::function<UnitPlan()> plan, bool special);
    // A unit spawned from a plan (null when the pool had none).
    Engine::GameObject* SpawnFromPlan(const UnitPlan& plan, Engine::Vector3 position, bool special);
    // The uniform colour of a special unit: its kind's look shifted to its design's colour.
    static Engine::Color SpecialUnitTint(Engine::Color look, Engine::Color design);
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
    // Called for every unit a spawn routine put on the field.
    virtual void OnUnitSpawned(Engine::GameObject& unit, bool special) { (void)unit, (void)special; }
    // The design of one spawn: the index of a special design that wins its
    // draw, else -1.
    int ChooseSpecialUnit(int phaseIndex, bool everyDesignEligible = false) const;
    static bool ShouldHaveArmor(const GameDifficultyPhase& phase);

    // E. Phase supplies.
    void DropPhaseSupplies(int phaseIndex);
    virtual int PhaseAmmoCount(int phaseIndex) const { return GetSupplyCountBasedOnGameLength(phaseIndex); }
    // The weapons of a phase's boxes before the perk's and content packs'.
    virtual std::vector<Equipment> BoxWeapons(int phaseIndex) const { return m_Phases[phaseIndex].weapons; }
    // Whether the content-pack sidearms come once more after the perk's.
    virtual bool SidearmsTwice() const { return true; }
    std::vector<Equipment> SupplyWeaponList(int phaseIndex) const;
    // An ammunition drop above every soldier; the host hears the helicopter.
    void DropAmmunition(int count, bool hostSound);

    void HandleEnemyDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleSpecialUnitDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleSinglePlayerGameOver(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleMPPlayerDead(PlayerController& player);
    void HandleMPPlayerSpawned(PlayerController& player);
    void HandleMPPlayerLeft(PlayerController& player);
    void CheckGameOver();
    // One more kill: the objective follows; the total clears the battle, or
    // with phases that end on a wipe the phase's count marks it wiped.
    virtual void CountKill();
    // Listens once to a unit's death.
    void ListenToDeath(Health& health, std::function<void(Health&)> handler);
    void StopListening(Health& health);

    std::vector<GameDifficultyPhase> m_Phases;
    std::vector<PhaseSpecialUnitDesign> m_SpecialUnits;
    int m_Killed = 0;
    int m_TotalKillToClear = 0;
    int m_SpecialUnitKilled = 0;
    float m_UnitSpawnPredelay = 0;
    int m_PlayerAlives = 0;
    int m_CurrentPhase = -1;
    int m_PhasesStarted = 0;
    // The running phase, for modes whose phases end on a wipe.
    int m_SpawnCount = 0;
    int m_KilledInPhase = 0;
    bool m_AllDead = false;

private:
    std::map<const Health*, int> m_DeathListeners;
    std::vector<int> m_PlayerListeners;
    bool m_TablesBuilt = false;
    bool m_NoSpawnPointsLogged = false;
};

}  // namespace Tarvex
