#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DamageType.h"
#include "app/GameSpawnSpeed.h"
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

    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    int MaxSupplyDrop() const override { return MaxArenaSupplyCount; }

    // Remote call "ShowSpawnDoorGlow" (from the host): the door of a spawn
    // point glows for `delay` seconds, then opens. A spawn index outside the
    // scene's points or a delay that is not finite or outside 0-10 s is
    // refused.
    void ShowSpawnDoorGlow(int spawnIndex, float delay);
    // Remote call "SyncNextPhase" (from the host): the next-phase banner
    // and its sound.
    void SyncNextPhase();

    const std::vector<GameDifficultyPhase>& Phases() const { return m_Phases; }
    int TotalKillToClear() const { return m_TotalKillToClear; }
    int SpecialUnitKilled() const { return m_SpecialUnitKilled; }
    int CurrentPhase() const { return m_CurrentPhase; }
    // Phases begun so far, the first included (host).
    int PhasesStarted() const { return m_PhasesStarted; }
    // The kill total of a phase table at a difficulty and length.
    static int SumKillTotal(const std::vector<GameDifficultyPhase>& phases, Difficulty difficulty, GameLength length);
    // Seconds between a door's glow and its unit, by the spawn speed.
    static float SpawnPredelayOf(GameSpawnSpeed speed);
    // The twelve content-pack sidearms, in their order.
    static const std::vector<Equipment>& ContentPackSidearms();
    // What a phase's weapon boxes may drop, in list order: the phase's
    // weapons, the sidearms and the active perk class's weapons, and in
    // some modes the sidearms again.
    std::vector<Equipment> SupplyWeaponList(int phaseIndex) const;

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
    Engine::Routine CoPhase(int phaseIndex);
    // At the start of a phase, after its initial wait: by default the
    // supply drop from the second phase on.
    virtual void OnPhaseStart(int phaseIndex);
    // The factor the spawn speed puts on a phase's respawn wait.
    virtual float RespawnFactorOf(GameSpawnSpeed speed) const;
    // True when a phase ends only once every enemy of it is dead; the last
    // wiped phase clears the battle.
    virtual bool PhaseEndsOnWipe() const { return false; }

    virtual UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const;
    virtual UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const;
    Engine::Routine CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase);
    Engine::Routine CoSpawnSpecialUnit(int spawnIndex, int designIndex, GameDifficultyPhase phase);
    Engine::Routine CoSpawnUnit(int spawnIndex, std::function<UnitPlan()> plan, bool special);
    // Counts the deaths of the units it spawned.
    void OnSpawnedUnitDead(Health& health, bool special) override;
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
    // An ammunition drop above every soldier; the host hears the helicopter.
    void DropAmmunition(int count, bool hostSound);

    void HandleEnemyDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleSpecialUnitDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    // One more kill: the objective follows; the total clears the battle, or
    // with phases that end on a wipe the phase's count marks it wiped.
    virtual void CountKill();

    std::vector<GameDifficultyPhase> m_Phases;
    std::vector<PhaseSpecialUnitDesign> m_SpecialUnits;
    int m_Killed = 0;
    int m_TotalKillToClear = 0;
    int m_SpecialUnitKilled = 0;
    float m_UnitSpawnPredelay = 0;
    int m_CurrentPhase = -1;
    int m_PhasesStarted = 0;
    // The running phase, for modes whose phases end on a wipe.
    int m_SpawnCount = 0;
    int m_KilledInPhase = 0;
    bool m_AllDead = false;

private:
    bool m_TablesBuilt = false;
    bool m_NoSpawnPointsLogged = false;
};

}  // namespace Tarvex
