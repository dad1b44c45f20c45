#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "app/AbilityType.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "battle/KillEvent.h"
#include "battle/LoadoutStatistics.h"
#include "profile/Skill.h"

namespace Tarvex {

class BaseCharacterController;
class PlayerController;
struct PlayerData;

// The cached skills: property name, Skill value.
#define TARVEX_CACHED_SKILLS(X)                                                                           \
    X(DuckAndCover) X(Adrenaline) X(HardBullet) X(HawkEye) X(TargetingPractice) X(FastReload) X(AmmoVest) \
    X(MedicalVest) X(CriticalHit) X(Vampire) X(LoadsOfMoney) X(EvasiveManeuver) X(Ghost) X(Refuge)        \
    X(Munitionist) X(TacticalReload) X(QuickDraw) X(Marksmanship) X(Endurance) X(AdvancedCharge)          \
    X(MoreFrags) X(EnergyAbsorption) X(BunkerBuster) X(ArmorSteal) X(Fugitive) X(DodgeArtist)             \
    X(Scavenger) X(SlopedArmor) X(ArmorPlate) X(ArmorCollector) X(Frenzy) X(SurvivalInstinct)             \
    X(LastDitch) X(Durability) X(AdrenalineShot) X(BloodPowder) X(NanoRepair) X(EmergencyMedicalDrop)

// The cached gadget flags: property stem, gadget item stem.
#define TARVEX_CACHED_GADGETS(X)                                                        \
    X(CriticalHit, MoreCriticalHit) X(BlastProtection, BlastProtection)                 \
    X(FlameProtection, FlameProtection) X(PenetrateProtection, PenetrateProtection)     \
    X(ReloadProtection, ReloadProtection) X(ExtraAccuracy, ExtraAccuracy)               \
    X(ExtraDamage, ExtraDamage) X(ExtraArmorDamageIgnore, ExtraArmorDamageIgnore)       \
    X(MoreAmmoPickup, MoreAmmoPickup) X(MoreStoppingPower, MoreStoppingPower)

// The battle controller: one per battle scene. Its start routine waits for
// the scene's managers, turns the profile and loadout into the local
// soldier's starting statistics, caches skill levels and gadget flags for
// the damage and weapon code, and then registers as ready.
class InGameManager : public Engine::Component {
    ENGINE_COMPONENT(InGameManager)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Set once the start routine has seen every manager.
    static InGameManager* Instance() { return m_Instance.Get(); }

    bool HasAbility(AbilityType ability) const;
    const std::vector<AbilityType>& Abilities() const { return m_Abilities; }
    std::uint32_t GetShootingMask(const BaseCharacterController* unit) const;
    std::uint32_t GetHealingMask(const BaseCharacterController* unit) const;

    void CacheData();
    void InitializeGame();
    void InitializeTutorial();
    // The names the start routine waits for.
    static const std::vector<std::string>& StartDependencies();

    // Soldiers of the room's players.
    const std::vector<PlayerController*>& Players() const;
    bool IsPlayerViewID(int viewId) const;

    // Pausing: the game stops only in single play. The back key pauses while
    // the pause may be detected.
    void PauseGame();
    void ResumeGame();
    void HandleEscape();
    bool Paused() const { return m_Paused; }
    bool DetectPause() const { return m_DetectPause; }

    // The end of the battle; only the first call counts.
    void GameOver();
    bool IsGameOver() const { return m_GameOver; }

#define TARVEX_SKILL_PROPERTY(name) \
    int SkillLevel##name() const { return SkillLevelOf(Skill::name); }
    TARVEX_CACHED_SKILLS(TARVEX_SKILL_PROPERTY)
#undef TARVEX_SKILL_PROPERTY
#define TARVEX_GADGET_PROPERTY(name, item)                            \
    bool Has##name##Gadget1() const { return m_Has##name##Gadget1; } \
    bool Has##name##Gadget2() const { return m_Has##name##Gadget2; }
    TARVEX_CACHED_GADGETS(TARVEX_GADGET_PROPERTY)
#undef TARVEX_GADGET_PROPERTY
    int SkillLevelOf(Skill skill) const;
    int CharacterGlobalDamageResistanceLevel() const { return m_CharacterGlobalDamageResistanceLevel; }
    int CharacterCriticalHitLevel() const { return m_CharacterCriticalHitLevel; }

    int CollectedCash() const { return m_CollectedCash; }
    void SetCollectedCash(int cash) { m_CollectedCash = cash; }
    int PerkBonusEXP() const { return m_PerkBonusEXP; }
    void SetPerkBonusEXP(int exp) { m_PerkBonusEXP = exp; }
    float WorldTimeScale() const { return m_WorldTimeScale; }
    void SetWorldTimeScale(float scale) { m_WorldTimeScale = scale; }
    int Bodycount() const { return m_Bodycount; }
    int Score() const { return m_Score; }

    KillEvent& OnKilledEnemy() { return m_OnKilledEnemy; }
    KillEvent& OnDestructedObstacle() { return m_OnDestructedObstacle; }
    Engine::Event<>& OnGamePause() { return m_OnGamePause; }
    Engine::Event<>& OnGameResume() { return m_OnGameResume; }
    Engine::Event<>& OnGameOver() { return m_OnGameOver; }
    PlayerEvent& OnPlayerDead() { return m_OnPlayerDead; }
    PlayerEvent& OnPlayerSpawned() { return m_OnPlayerSpawned; }
    PlayerEvent& OnPlayerLeft() { return m_OnPlayerLeft; }
    // The statistics the local soldier started with (after InitializeGame).
    const LoadoutStatistics& StartingStatistics() const { return m_StartingStatistics; }

    // Scene data: layer masks.
    std::uint32_t m_PlayerMask = 0;
    std::uint32_t m_AllyMask = 0;
    std::uint32_t m_AllyHealMask = 0;
    std::uint32_t m_EnemyMask = 0;
    std::uint32_t m_EnemyHealMask = 0;

private:
    Engine::Routine CoStart();
    Engine::Routine CoResetDetectPause(float time);
    void HandleKilledEnemy(int attackerViewID, int weaponViewID, WeaponType weaponType, const std::vector<int>& victims);
    void CacheData(const PlayerData& profile);

    std::map<Skill, int> m_SkillLevels;
    int m_CharacterGlobalDamageResistanceLevel = 0;
    int m_CharacterCriticalHitLevel = 0;
#define TARVEX_GADGET_FIELD(name, item) bool m_Has##name##Gadget1 = false, m_Has##name##Gadget2 = false;
    TARVEX_CACHED_GADGETS(TARVEX_GADGET_FIELD)
#undef TARVEX_GADGET_FIELD
    int m_UnreadMessages = 0;
    KillEvent m_OnKilledEnemy;
    KillEvent m_OnDestructedObstacle;
    Engine::Event<> m_OnGamePause, m_OnGameResume, m_OnGameOver;
    PlayerEvent m_OnPlayerDead, m_OnPlayerSpawned, m_OnPlayerLeft;
    bool m_Paused = false;
    bool m_DetectPause = true;
    Engine::DateTime m_PlayTime;
    bool m_GameOver = false;
    int m_Bodycount = 0;
    int m_CarnageCount = 0;
    int m_Score = 0;
    int m_CollectedCash = 0;
    int m_PerkBonusEXP = 0;
    float m_WorldTimeScale = 1;
    std::vector<AbilityType> m_Abilities;
    LoadoutStatistics m_StartingStatistics;

    static Engine::Handle<InGameManager> m_Instance;
};

}  // namespace Tarvex
