#pragma once
#include <cstdint>
#include <map>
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

    // Opened on its own (not from the battle setup), the battle takes the
    // profile's current perk.
    void Awake() override;

    int Kills() const override { return m_Killed; }
    int ExtraCashReward() const override;
    int ExtraEXPReward() const override;

    // Remote call "ShowSpawnDoorGlow" (from the host): the door of a spawn
    // point glows for `delay` seconds, then opens. A spawn index outside the
    // scene's points or a delay that is not finite or outside 0-10 s is
    // refused.
    void ShowSpawnDoorGlow(int spawnIndex, float delay);

    const std::vector<GameDifficultyPhase>& Phases() const { return m_Phases; }
    const std::vector<PhaseSpecialUnitDesign>& SpecialUnits() const { return m_SpecialUnits; }
    int TotalKillToClear() const { return m_TotalKillToClear; }
    int SpecialUnitKilled() const { return m_SpecialUnitKilled; }
    int CurrentPhase() const { return m_CurrentPhase; }
    float UnitSpawnPredelay() const { return m_UnitSpawnPredelay; }
    // The kill total of a phase table at a difficulty and length.
    static int SumKillTotal(const std::vector<GameDifficultyPhase>& phases, Difficulty difficulty, GameLength length);
    // Seconds between a door's glow and its unit, by the spawn speed.
    static float SpawnPredelayOf(GameSpawnSpeed speed);

    // Scene data: the pool of the normal enemies.
    std::string m_EnemyTemplate = "Enemy";

protected:
    void OnStart() override;

    virtual std::vector<GameDifficultyPhase> CreatePhases() const = 0;
    virtual std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const { return {}; }
    // The localised mission banner.
    virtual std::string MissionText() const = 0;

    Engine::Routine CoStartGame();
    // Opening: the ammunition bonus on the local soldier's two weapons.
    void ApplyOpeningAmmoBonus();
    // Host: the loss test's listeners (the room's player events, or the
    // lone soldier's death).
    void ListenForLoss();
    Engine::Routine CoPhase(int phaseIndex);
    Engine::Routine CoShowSpawnDoorGlow(int spawnIndex, float delay);
    Engine::Routine CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase);
    Engine::Routine CoSpawnSpecialUnit(int spawnIndex, UnitDesign unitDesign);
    // The unit of one spawn: a special design that wins its draw, else null.
    const PhaseSpecialUnitDesign* ChooseSpecialUnit(int phaseIndex) const;
    static bool ShouldHaveArmor(const GameDifficultyPhase& phase);
    void DropPhaseSupplies(int phaseIndex);
    // The weapon list of a phase's weapon boxes.
    std::vector<Equipment> SupplyWeaponList(const GameDifficultyPhase& phase) const;
    // What a spawn sets on its unit.
    struct UnitTuning {
        float speed = 0;
        std::vector<Equipment> weapons;  // one is drawn, with random attachments
        Equipment headGear = Equipment::None;
        Equipment backGear = Equipment::None;
        bool destroyDroppedWeapon = false;
    };
    void PrepareUnit(Engine::GameObject& unit, const UnitTuning& tuning);

    void HandleEnemyDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleSpecialUnitDead(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleSinglePlayerGameOver(Health& health, int attackerViewID, Weapon::DamageType damageType, float distance);
    void HandleMPPlayerDead(PlayerController& player);
    void HandleMPPlayerSpawned(PlayerController& player);
    void HandleMPPlayerLeft(PlayerController& player);
    void CheckGameOver();
    // One more kill towards the total: the objective follows, and the total
    // clears the battle.
    virtual void CountKill();

    std::vector<GameDifficultyPhase> m_Phases;
    std::vector<PhaseSpecialUnitDesign> m_SpecialUnits;
    int m_Killed = 0;
    int m_TotalKillToClear = 0;
    int m_SpecialUnitKilled = 0;
    float m_UnitSpawnPredelay = 0;
    int m_PlayerAlives = 0;
    int m_CurrentPhase = -1;

private:
    void ListenToDeath(Health& health, bool special);
    void StopListening(Health& health);

    std::map<const Health*, int> m_DeathListeners;
    std::vector<int> m_PlayerListeners;
    bool m_NoSpawnPointsLogged = false;
};

}  // namespace Tarvex
