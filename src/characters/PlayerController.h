#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "characters/HealthTypes.h"
#include "characters/HumanoidBaseController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "weapons/DamageInfo.h"

namespace Engine::Gfx {
class SpriteRenderer;
}

namespace Tarvex {

class Armor;
class AutoHeal;
class AutoRepair;
class Interactable;
class ItemBase;
// The local soldier's pickups.
using ItemEvent = Engine::Event<ItemBase&>;

enum class PlayerAutoHealType { JuggernautHealthRegeneration = 0, FieldMedicHealthRegeneration = 1,
                                HealthRegenerationGadget1 = 10, HealthRegenerationGadget2 = 11 };
enum class PlayerAutoRepairType { ArmorRegenerationGadget1 = 10, ArmorRegenerationGadget2 = 11 };

// A human player's soldier. The device that owns its network view runs it:
// input, movement, leaps and crouching, weapons, grenades and heal items,
// the perk devices, the damage it takes, its death and respawn. A copy on
// another device only shows it and runs the remote calls sent to it. The
// static instance is this device's own soldier.
class PlayerController : public HumanoidBaseController {
    ENGINE_COMPONENT(PlayerController)
public:
    PlayerController() { m_ControlByMaster = false; }

    static PlayerController* Instance() { return m_Instance.Get(); }
    // The names the soldier's start-up waits for.
    static const std::vector<std::string>& StartDependencies();
    // Every soldier of the room on this device, local one included.
    static const std::vector<PlayerController*>& All() { return m_All; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // Set-up and binding.
    void Bind();
    void UpdateGameSettings();
    void UpdateCosmetics();
    void UpdatePlayerColor();
    // The body colour a player's published colour text gives: always opaque
    // (the picker offers none other), white for a text that is no colour.
    static Engine::Color BodyColor(const std::string& text);
    void UpdateLayerToAlly();
    void SetControllable();
    bool Controllable() const { return m_Control; }
    bool DependenciesLoaded() const { return m_DependenciesLoaded; }
    bool Dead() const;
    bool IsOwner() const;

    // Control loop and movement.
    void Walk();
    void StartLeap();
    void HandleLeapMovement();
    void ToggleCrouch() { m_Crouch = !m_Crouch; }
    void SyncAnimations();
    void SetFlipped(bool flipped) { m_Flipped = flipped; }
    void LateUpdateRemote();
    void AddInteractable(Interactable* interactable);
    void RemoveInteractable(Interactable* interactable);
    Interactable* NearestInteractable() const;
    void Interact();
    const std::vector<Engine::Handle<Interactable>>& Interactables() const { return m_AvailableInteractables; }
    void Teleport(Engine::Vector3 destination) override;
    bool Leaping() const { return m_Leaping; }
    bool Crouch() const { return m_Crouch; }
    bool Sprint() const { return m_Sprint; }
    float Movement() const { return m_Movement; }
    bool Flipped() const { return m_Flipped; }
    float MoveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) { m_MoveSpeed = speed; }
    float CurrentLeapingSpeed() const { return m_CurrentLeapingSpeed; }

    // Weapons.
    void HandleFireInput();
    void SwapWeapon();
    // Seconds a swapped-in weapon waits before it can fire, by the
    // quick-draw skill's level.
    static float SwapFireLockTime(int quickDrawLevel);
    void SetAltWeapon(WeaponBase* weapon);
    void BroadcastAltWeapon();
    void SyncAltWeapon(int weaponViewID, int playerViewID);
    Engine::Transform* GetTargetHolder(const WeaponBase* weapon) const;
    WeaponBase* AltWeapon() const { return m_AltWeapon.Get(); }
    WeaponEvent& OnSwapWeapon() { return m_OnSwapWeapon; }
    void SwitchWeapon();
    void OnWeaponInRange(WeaponBase* weapon);
    void OnWeaponOutRange(WeaponBase* weapon);
    const std::vector<Engine::Handle<WeaponBase>>& WeaponsInRange() const { return m_WeaponsInRange; }
    // Remote call from the host: a support ammunition box refills the weapons.
    void GiveAmmo(int deployerViewID, std::uint8_t ammoGiveType);
    void ShowWeaponName(const std::string& name);

    // Grenades and heal items.
    void ThrowGrenade();
    void CreateGrenade(int attackerViewID, int serializedType, Engine::Vector3 shootPoint, Engine::Vector2 force,
                       Engine::ValueList grenadeData);
    void AddGrenade(Equipment grenade);
    void AddHealItem(Equipment item);
    void ClearGrenades() { m_Grenades.clear(); }
    void ClearHealItems() { m_HealItems.clear(); }
    void UseHealItem();
    static std::string GetGrenadePoolName(Equipment kind);
    static bool IsLandMine(Equipment kind);
    static float GetGrenadeExplosionDamage(Equipment kind);
    static float GetGrenadeExplosionRadius(Equipment kind);
    static float GetStunTime(Equipment kind);
    static float GetBurningDamage();
    static float GetHealItemAmount(Equipment item);
    // The figures a throw of that kind sends: damage (heal), radius, third figure.
    static std::vector<float> GrenadeData(Equipment kind);
    const std::vector<Equipment>& Grenades() const { return m_Grenades; }
    const std::vector<Equipment>& HealItems() const { return m_HealItems; }
    int MaxGrenades() const { return m_MaxGrenades; }
    int MaxHealItems() const { return m_MaxHealItems; }
    bool ConsumeGrenade() const { return m_ConsumeGrenade; }
    void SetConsumeGrenade(bool consume) { m_ConsumeGrenade = consume; }
    void SetAdrenalineHealTrigger();

    // Perk devices.
    void HandleSentryGun();
    void HandleSupportAmmoBox();
    void DeploySentryGun();
    void TakeSentryGun();
    void LockSentry(float time);
    void SetCreatedSentryGunOwner(int sentryGunViewID);
    void HandleSentryDestroyToOwner();
    void UpdateSupportFeatures();
    void LockDeploy(float time);
    void CreateSentryGunFromMaster(int ownerViewID, float hp, float maxHP, float damage, int penetration);
    void TakeSentryGunFromMaster(int sentryGunViewID);
    void DeployAmmoBox(int deployerViewID);
    void AnswerDeviceRequest(int kind, bool accepted);
    bool SentryDeployed() const { return m_SentryDeployed; }
    int SupportAmmoBoxHave() const { return m_SupportAmmoBoxHave; }
    float DeployCooltime() const { return m_DeployCooltime; }
    float AmmoBoxReplenishTime() const { return m_AmmoBoxReplenishTime; }
    BaseCharacterController* SentryGun() const { return m_SentryGun.Get(); }

    // Damage, death and respawn.
    float CalculateHealthDamage(float value, Weapon::DamageType damageType);
    float CalculateArmorDamage(float value, Weapon::DamageType damageType);
    void SetInvulerable(float time);
    void RemoveInvulnerability();
    bool Invulnerable() const { return m_Invulnerable; }
    bool ReactiveArmor() const { return m_ReactiveArmor; }
    void CreateReactiveArmorExplosion(Engine::Vector3 position);
    void CreateInfernoExplosion(int attackerViewID, int killedViewID);
    void ActiveHealthRegeneration(PlayerAutoHealType type, float amount, float time);
    void StopHealthRegeneration(PlayerAutoHealType type);
    void ActiveArmorRegeneration(PlayerAutoRepairType type, float amount, float time);
    void StopArmorRegeneration(PlayerAutoRepairType type);
    void StartRespawnTimer(int respawnTime);
    void ShowRespawnTimer(int respawnTime);
    void HandlePlayerRespawn();
    void SyncDead(bool carnage, std::string amputatedPartName) override;
    // Remote calls from the host: kills made by this soldier, and by a
    // sentry gun it set up.
    void ProcessKill(int weaponViewID, std::uint8_t weaponType, const std::vector<int>& killedViewIDs);
    void ProcessSentryGunKill(int kills);
    ItemEvent& OnItemPickup() { return m_OnItemPickup; }
    bool RealityBackupDeviceUsed() const { return m_RealityBackupDeviceUsed; }

    // Template data and battle statistics.
    float m_MoveSpeed = 0.3f;
    float m_SprintSpeedRate = 1.5f;
    float m_CrouchSpeedRate = 0.75f;
    float m_LeapingEndTime = 0.8f;
    int m_MaxGrenades = 2;
    int m_MaxHealItems = 2;
    bool m_ReactiveArmor = false;
    int m_RespawnTime = 30;
    int m_SupportAmmoBoxHave = 3;
    int m_MaxSupportAmmoBoxHave = 3;
    float m_DeployCooltime = 1.5f;
    float m_AmmoBoxReplenishTime = 40;
    Engine::Handle<Engine::Collider2D> m_Interactor;
    Engine::GameObject* m_RespawningCanvas = nullptr;
    Engine::GameObject* m_RespawningText = nullptr;
    Engine::Transform* m_RifleHolder = nullptr;
    Engine::Transform* m_PistolHolder = nullptr;
    Engine::GameObject* m_Crosshair = nullptr;
    Engine::GameObject* m_WeaponName = nullptr;

protected:
    void OnStart() override;
    void OnWeaponPickUp(WeaponBase* weapon) override;
    void OnWeaponDrop(WeaponBase* weapon) override;
    void OnBeforeDead() override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;
    void OnLateUpdate() override;

private:
    friend class PlayerControllerTestAccess;
    Engine::Routine CoWaitDependencies();
    Engine::Routine CoShowWeaponName(std::string name);
    Engine::Routine CoAdrenalineHeal();
    Engine::Routine CoSetInvulerable(float time);
    Engine::Routine CoLockSentry(float time);
    Engine::Routine CoLockAmmoDeploy(float time);
    Engine::Routine CoReplenishAmmoBox(float time);
    Engine::Routine CoRepairSentry(Engine::Handle<BaseCharacterController> sentry);
    Engine::Routine CoStartRespawnTimer(int respawnTime);
    Engine::Routine CoShowRespawnTimer(int respawnTime);
    Engine::Routine CoAwaitDeviceAnswer(int kind, int serial);
    void HandleWeaponFire(WeaponBase& weapon);
    void HandleWeaponEmptyFire(WeaponBase& weapon);
    void HandleGadgetWeaponFire(WeaponBase& sub);
    // A shot of this soldier's that met a target: one of the bullet impact clips.
    static void PlayBulletImpactSound();
    void HandleWeaponDestroy(WeaponBase& weapon);
    void ReloadRule();
    void HandleHeal(Tarvex::Health& health, HealthHealType type, float amount);
    void HandleArmorRepair(Tarvex::Armor& armor, ArmorRepairType type, float amount);
    void HandleHit(Tarvex::Health& health, const Weapon::DamageInfo& info);
    void HandleDead(Tarvex::Health& health, int attackerViewID, Weapon::DamageType type, float distance);
    void HandleBodyAmputation(const std::string& partName);
    void HandleSentryPick();
    void GiveBack(int requestKind);
    void HandleSentryDestroy(Tarvex::Health& health);
    void InitAdrenalineShot();
    void UseAdrenalineShot();
    void StartRegenerations();
    void StopRegenerations();
    void RefreshAmmoText(WeaponBase* weapon);
    void UpdateSwitchButton();
    int ViewId() const;
    // What the local soldier's weapons read of its stance.
    void PublishStance() const;
    static void ClearStance();
    // Host side of the device requests: the requester's published perk.
    bool PublishedPerk(int perkType, int& level, int& tier) const;
    AutoHeal* GetAutoHeal(PlayerAutoHealType type);
    AutoRepair* GetAutoRepair(PlayerAutoRepairType type);

    Engine::RoutineHandle m_CoAdrenalineHeal;
    float m_AdrenalineWait = 3;
    bool m_IsAdrenalineShotAvailable = false;
    std::map<PlayerAutoRepairType, Engine::Handle<AutoRepair>> m_AutoRepairs;
    bool m_Control = true;
    Engine::RoutineHandle m_CoShowWeaponName;
    float m_WaitForDisplayWeaponName = 2;
    bool m_Leaping = false;
    float m_CurrentLeapingSpeed = 0;
    float m_LeapingTime = 0;
    bool m_LeapLeft = false;
    std::vector<Equipment> m_Grenades;
    bool m_ConsumeGrenade = true;
    std::vector<Equipment> m_HealItems;
    std::map<PlayerAutoHealType, Engine::Handle<AutoHeal>> m_AutoHeals;
    std::vector<Engine::Handle<Interactable>> m_AvailableInteractables;
    bool m_Invulnerable = false;
    Engine::RoutineHandle m_CoSetInvulerable;
    float m_Movement = 0;
    bool m_Crouch = false;
    bool m_Sprint = false;
    bool m_WalkingLeft = false;
    bool m_PreviousFlipped = false;
    float m_RespawnWait = 1;
    bool m_RealityBackupDeviceUsed = false;
    bool m_SentryDeployed = false;
    bool m_SentryDeployLock = false;
    Engine::Handle<BaseCharacterController> m_SentryGun;
    float m_SentryGunPreviousHP = 0;
    Engine::RoutineHandle m_CoLockSentry, m_CoRepairSentry;
    bool m_AmmoBoxDeployLock = false;
    Engine::RoutineHandle m_CoLockAmmoDeploy;
    Engine::Handle<WeaponBase> m_AltWeapon;
    WeaponEvent m_OnSwapWeapon;
    std::vector<Engine::Handle<WeaponBase>> m_WeaponsInRange;
    // The before-destroy listener on each weapon of that list.
    std::vector<std::pair<Engine::Handle<WeaponBase>, int>> m_InRangeDestroyListeners;
    bool m_Flipped = false;
    bool m_DependenciesLoaded = false;
    bool m_BackupAmmoPackUsed = false;
    ItemEvent m_OnItemPickup;
    bool m_Registered = false;
    bool m_Bound = false;
    std::vector<int> m_Listeners;  // health and armour listener ids
    int m_AmputationListener = 0;
    // Device requests waiting for the host's answer, by kind.
    int m_RequestSerial = 0;
    std::map<int, int> m_PendingRequests;
    Equipment m_PendingGrenade = Equipment::None;
    // Host side: per requesting soldier (this copy), what it was given.
    bool m_HostReactiveArmorUsed = false;
    // The host's count of the grenades a guest's soldier may still throw: as
    // many as it carries, given back one at a time at the pace of pickups,
    // never faster than a throw, and never more alive at once than it carries.
    static constexpr float GuestGrenadeRefillSeconds = 5;
    static constexpr float GuestGrenadeMinInterval = 0.1f;
    float m_GuestGrenades = -1;  // unset until the first request
    double m_GuestGrenadeCountedAt = 0;
    double m_GuestGrenadeLastAt = -1e9;
    std::vector<Engine::Handle<Engine::GameObject>> m_GuestLiveGrenades;
    bool TakeGuestGrenade(const char*& why);
    Engine::Routine CoReactiveArmorWhenHurt(int sender);
    void ExplodeReactiveArmor();
    // When this device saw the soldier die (a guest's respawn waits its time from there).
    double m_ShownDeadAt = -1e9;
    std::vector<int> m_HostReportedKills;
    int m_HostAmmoBoxesOut = 0;

    static Engine::Handle<PlayerController> m_Instance;
    static std::vector<PlayerController*> m_All;
};

}  // namespace Tarvex
