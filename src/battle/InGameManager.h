#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AbilityType.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkStream.h"
#include "battle/BattleAchievements.h"
#include "app/view/ViewBase.h"
#include "battle/KillEvent.h"
#include "battle/LoadoutStatistics.h"
#include "online/MultiplayerEnums.h"
#include "profile/Skill.h"

namespace Tarvex {

class BaseCharacterController;
class InGameUIManager;
class PlayerController;
struct PlayerData;
namespace View {
class ViewBase;
}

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
class InGameManager : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(InGameManager)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set once the start routine has seen every manager.
    static InGameManager* Instance() { return m_Instance.Get(); }

    bool HasAbility(AbilityType ability) const;
    const std::vector<AbilityType>& Abilities() const { return m_Abilities; }
    void SetAbilities(std::vector<AbilityType> abilities) { m_Abilities = std::move(abilities); }
    std::uint32_t GetShootingMask(const BaseCharacterController* unit) const;
    std::uint32_t GetHealingMask(const BaseCharacterController* unit) const;

    void CacheData();
    void InitializeGame();
    void InitializeTutorial();
    // The names the start routine waits for.
    static const std::vector<std::string>& StartDependencies();

    // Soldiers of the room's players, in the order of their actor numbers.
    const std::vector<PlayerController*>& Players() const;
    // The registry itself: actor number -> soldier.
    const std::map<int, Engine::Handle<PlayerController>>& PlayerRegistry() const { return m_Players; }
    // False (and an error logged) when the actor already has another soldier.
    bool AddPlayer(int actorNumber, PlayerController& controller);
    PlayerController* GetPlayerController(const Engine::GameObject& soldier) const;
    PlayerController* GetPlayerByActor(int actorNumber) const;
    void SetPlayerDead(PlayerController& controller);
    void SetPlayerSpawned(PlayerController& controller);
    bool IsPlayerViewID(int viewId) const;

    // Kills, score and counters.
    void HandleKilledEnemy(int attackerViewID, int weaponViewID, WeaponType weaponType, const std::vector<int>& victims);
    void HandleDestructedObstacle(int attackerViewID, int weaponViewID, WeaponType weaponType,
                                  const std::vector<int>& victims);
    void HandleEnemyBodyAmputated(const std::string& partName);
    void IncreaseCarnageCount();
    // On the attacker's own device: the profile's kill counters.
    void IncreaseKillCount(WeaponType weaponType, int kills);
    void IncreaseSentryGunKillCount(int kills);
    // Host: credits kills of a sentry gun to the owner of the soldier who set it up.
    void ForwardSentryGunKills(int ownerSoldierViewID, int kills);
    void SetBodycount(int value);
    void SetScore(int value);
    // What a host can make this device's profile count: no more kills than
    // enemies this device has seen in the battle, each victim credited once.
    int EnemiesSeen();
    // The host spawned a unit here: an enemy is a new life at once, even
    // one that falls and goes before this device's next look.
    void CountEnemySpawn(Engine::GameObject& object);
    // The victims of a kill report that may still be credited here (and
    // marks them credited); a sentry's kills likewise, by count.
    std::vector<int> CreditableKills(const std::vector<int>& victims);
    int CreditableSentryKills(int kills);
    int CarnageCount() const { return m_CarnageCount; }
    // The battle is decided: the figures its result shows (the bodycount
    // and the carnages) stand from the end of this frame on (the deciding
    // kill's report still counts), and the host then sends them to the
    // others, whatever their streams still carry; a guest's figures are the
    // host's. SettleCountersNow settles at once (the end of the battle).
    void SettleCounters();
    void SettleCountersNow();
    // How long (unscaled seconds) a guest's end waits for the host's figures.
    static constexpr double HostCountersWait = 15;
    // Remote call "SyncSettledCounters" (host only): the host's figures at
    // the battle's end, bounded here as its streams are.
    void SyncSettledCounters(int bodycount, int carnage, int score);

    // Pause and play time.
    void PauseGame();
    void ResumeGame();
    void HandleEscape();
    bool Paused() const { return m_Paused; }
    bool DetectPause() const { return m_DetectPause; }
    void SetDetectPause(bool detect) { m_DetectPause = detect; }
    // Seconds of play, paused spans left out (a monotonic clock).
    double GetEstimatedTime() const;
    void PauseTimeAccumulation();
    void RestartTimeAccumulation();
    void OnApplicationPause(bool paused) override;

    // Chat and quick messages.
    void SendChatMessage(const std::string& text);
    // The HUD chat field's text (empty: nothing is sent).
    void SendChatMessage();
    void SendQuickMessage(QuickMessageType type);
    void HandleMessageReceive(MessageType type, const std::string& sender, const std::string& message);
    int UnreadMessages() const { return m_UnreadMessages; }
    void PlayBattleMusic();

    // HUD bindings and displays of the start routine.
    void InitializeUIInputs();
    void InitMultiplayerControls();
    void UpdatePerkTexts();
    void DisplayAbilities();

    // The end of the battle; only the first call counts.
    void GameOver();
    bool IsGameOver() const { return m_GameOver; }
    // The scene a battle without rewards goes back to, and the result scene.
    static constexpr const char* StartSceneName = "Start";
    static constexpr const char* ResultSceneName = "GameResult";

    void OnEnable() override;
    void OnDisable() override;
    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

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
    Engine::Event<>& OnGameOverEvent() { return m_OnGameOver; }

    KillEvent& OnKilledEnemy() { return m_OnKilledEnemy; }
    KillEvent& OnDestructedObstacle() { return m_OnDestructedObstacle; }
    Engine::Event<>& OnGamePause() { return m_OnGamePause; }
    Engine::Event<>& OnGameResume() { return m_OnGameResume; }
    Engine::Event<>& OnGameOver() { return m_OnGameOver; }
    PlayerEvent& OnPlayerDead() { return m_OnPlayerDead; }
    PlayerEvent& OnPlayerSpawned() { return m_OnPlayerSpawned; }
    PlayerEvent& OnPlayerLeft() { return m_OnPlayerLeft; }

    // Scene data: layer masks.
    std::uint32_t m_PlayerMask = 0;
    std::uint32_t m_AllyMask = 0;
    std::uint32_t m_AllyHealMask = 0;
    std::uint32_t m_EnemyMask = 0;
    std::uint32_t m_EnemyHealMask = 0;
    // The pause screen shown when the battle pauses (scene data; none: the current screen).
    View::ViewBase* m_PauseView = nullptr;

private:
    Engine::Routine CoStart();
    Engine::Routine CoResetDetectPause(float time);
    void CacheData(const PlayerData& profile);
    void ShowScore(std::uint8_t type, int score);
    void TakeHostCounters(int bodycount, int carnage, int score);
    Engine::Routine CoSettleCounters();
    Engine::Routine CoGameOverWithHostCounters();
    void CheckKillAchievements(WeaponType weaponType, int kills);
    void RegisterSoldiers();
    void HandlePlayerLeft(int actorNumber);
    void HandleHostChanged();
    void HandleLeftRoom();
    // Steps 5 to 14 of the end: rewards into the profile.
    void GiveRewards();
    void UnlockAchievements(const BattleAchievements::AchievementHelperData& data);
    void UploadHighscore();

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
    // Monotonic seconds when play time last started counting, and the
    // seconds counted before.
    double m_PlayTime = 0;
    double m_AccumulatedTime = 0;
    std::map<int, Engine::Handle<PlayerController>> m_Players;
    mutable std::vector<PlayerController*> m_PlayerList;
    std::vector<int> m_RoomListeners;
    int m_ChatListener = 0;
    bool m_UIInputsBound = false;
    bool m_MultiplayerControlsBound = false;
    bool m_GameOver = false;
    int m_Bodycount = 0;
    bool m_CountersSettled = false;
    bool m_SettlePending = false;
    bool m_WaitingForHostCounters = false;
    std::set<int> m_EnemiesSeen;    // every enemy id that came onto this field
    std::set<int> m_EnemiesPresent; // the ids on the field at the last look
    std::set<int> m_KillsCredited;  // ids whose present life was credited
    int m_EnemyLives = 0;
    int m_KillsCreditedCount = 0;
    int m_SentryKillsCredited = 0;
    bool m_BoundLogged = false;
    void LogBoundOnce(const std::string& what, long long claimed, long long bound);
    int m_CarnageCount = 0;
    int m_Score = 0;
    int m_CollectedCash = 0;
    int m_PerkBonusEXP = 0;
    float m_WorldTimeScale = 1;
    std::vector<AbilityType> m_Abilities;

    static Engine::Handle<InGameManager> m_Instance;
};

}  // namespace Tarvex
