#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/DamageType.h"
#include "app/Equipment.h"
#include "app/SpecialDamageType.h"
#include "app/WeaponType.h"
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/net/NetworkStream.h"
#include "engine/physics/RaycastHit2D.h"
#include "weapons/WeaponAttachmentGroup.h"
#include "weapons/WeaponVocabulary.h"

namespace Engine::Gfx {
class SpriteRenderer;
class ParticleSystem;
}  // namespace Engine::Gfx

namespace Engine {
class Collider2D;
class Rigidbody2D;
namespace Audio {
class AudioSource;
}
}  // namespace Engine

namespace Tarvex {

class BaseCharacterController;
class Health;
class PooledAudioSource;
class WeaponBase;

using WeaponEvent = Engine::Event<WeaponBase&>;
using WeaponDamageEvent = Engine::Event<WeaponBase&, float>;

// The one weapon component of every gun, launcher, melee and vehicle weapon.
// Kinds differ only in template data. A shot is worked out on the device
// that controls the firing unit; the host applies its damage and spawns its
// projectiles. Everything a peer asks of a weapon by remote call is checked
// against who sent it and what one shot of this weapon can do.
class WeaponBase : public Engine::Component, public IPooledObject, public Engine::INetworkObserved {
    ENGINE_COMPONENT(WeaponBase)
public:
    WeaponBase();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Start-up --------------------------------------------------------------
    void Initialize();
    void ForceInitialize() {
        if (!m_Initialized) Initialize();
    }
    // How opaque the gun and its attachments are drawn (its holder's figure
    // may be unseen). Back to 1 on Initialize.
    void SetOpacity(float alpha);

    // Owner relation ----------------------------------------------------------
    Engine::GameObject* Owner() const;
    void SetOwner(Engine::GameObject* owner);
    BaseCharacterController* OwnerController() const;
    Engine::Transform* ShootPoint() const;
    void SetShootPoint(Engine::Transform* point) { m_ShootPoint = point; }
    std::uint32_t ShootingMask() const;
    void SetShootingMask(std::uint32_t mask) { m_ShootingMask = mask; }
    // The outermost weapon of the parent chain (this one without parent).
    const WeaponBase& Outermost() const;
    WeaponBase& Outermost() { return const_cast<WeaponBase&>(std::as_const(*this).Outermost()); }

    void BroadcastOwner(bool pickup);
    void SyncOwner(int ownerViewID, bool pickup);
    void SyncNoOwner();
    void DetachFromOwner();
    void BroadcastDetachFromOwner();
    bool IsOwnedByLocalPlayer() const;
    bool IsOwnedByPlayer() const;
    bool IsOwnerAlly() const;
    int GetOwnerViewID() const;
    void EnablePhysics();
    void DisablePhysics();

    // Removal ---------------------------------------------------------------
    void QueueDestroy(float time);
    void CancelDestroy();
    void DestroyImmediate();
    void RemoveAllListeners();

    // Effective statistics -----------------------------------------------------
    bool IsPerkWeapon() const;
    float GetDamage() const;
    float GetFireRate() const;
    int GetPenetrationCount() const;
    float GetPenetrationDamageFallOff() const;
    float GetPenetrationDamageBonus() const;
    float GetExplosionRadius() const;
    float GetAccuracy() const;
    float GetRange() const;
    int GetStoppingPower() const;
    Weapon::DamageType GetDamageType() const;
    float GetBurningDamage() const;
    float GetReloadTime() const;
    int GetPellets() const;
    int GetClipSize() const;

    // Firing ------------------------------------------------------------------
    void Fire();
    void EmptyFire();
    void SetFireLock(float time);
    void SetSwapFireLock(float time);
    void SetBurstFireLock(float time);
    void ResetFireLock();
    void PreventInstantFire(float lockTime);
    bool CheckHit(const Engine::RaycastHit2D& hit, float damage, Engine::Vector3 shootDirection);
    void LaunchProjectile(Engine::Vector2 shootPosition, Engine::Vector2 shootDirection,
                          Weapon::SpecialDamageType specialDamageType);
    void LaunchProjectileInternal(Engine::Vector2 shootPosition, Engine::Vector2 shootDirection, float damage,
                                  int stoppingPower, float range, int penetrationCount, float penetrationDamageFallOff,
                                  float penetrationDamageBonus, std::uint8_t serializedSpecialDamageType);
    std::string GetProjectileName() const { return Weapon::GetProjectilePoolName(m_ProjectileType); }

    // Settlement (host) ---------------------------------------------------------
    // The damage payload: [critical, n, id0, damage0, id1, damage1, ...].
    // `settledFor`: the peer whose shot the host settles (0: this device's own).
    void ProcessDamage(const Engine::ValueList& serializedDamageData, int settledFor = 0);
    void ProcessHeal(const Engine::ValueList& serializedDamageData);
    // The most targets one shot of this weapon can reach with every published bonus.
    int MaxTargetsPerShot() const;
    // The most damage one target can be given by one shot (before the critical doubling).
    float MaxDamagePerTarget() const;
    // Receiver of the remote call: the payload arrives as one list.
    void ProcessDamageRemote(Engine::ValueList serializedDamageData);

    // Reload and ammunition -------------------------------------------------------
    bool CanReload() const;
    void Reload();
    void StopReload();
    void ResetOverheat() { m_OverheatCount = 0; }
    bool IsAmmoOut() const { return m_CurrentAmmoInClip <= 0 && m_CurrentAmmo <= 0; }
    void ForceSetAmmo(int ammoInClip, int totalAmmo);
    void SyncAmmo();
    void SyncCurrentAmmo(int currentAmmoInClip, int currentAmmo);
    void GiveAmmo(int deployerViewID, AmmoGiveType ammoGiveType);

    // Attachments and sub weapons ---------------------------------------------------
    bool IsAttached(WeaponAttachmentType type) const;
    void AttachAttachment(WeaponAttachmentType type);
    void DetachAttachment(WeaponAttachmentGroup& group);
    WeaponAttachmentGroup* GetWeaponAttachmentGroup(WeaponAttachmentType type);
    bool IsOccupiedByOtherAttachment(WeaponAttachmentPosition position) const;
    void SetAttachmentByEquipment(Equipment equipment, bool preview);
    void SetRandomAttachments();
    void SyncAttachments();
    void SyncAttachmentsInternal(std::vector<std::uint8_t> serializedAttachmentTypes);
    static Equipment GetEquipmentByAttachmentType(WeaponAttachmentType type);
    // The attachment a weapon gadget turns into; false for a value outside the table.
    static bool AttachmentOfGadget(Equipment gadget, WeaponAttachmentType& type);
    WeaponBase* CreateUnderBarrelWeapon(WeaponAttachmentType type);
    void CreateEmbeddedSubWeapon();
    // False (and nothing changed) for a weapon that would close a parent cycle.
    bool SetSubWeapon(WeaponBase* subWeapon);
    void ReleaseSubWeapon();
    void BroadcastSubWeapon(int subWeaponViewID);
    void SyncSubWeapon(int subWeaponViewID);

    // Presentation -------------------------------------------------------------
    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;
    void UpdateRemote();
    void PlayFireVFX();
    void DisplayMuzzleflash();
    void EjectCasings();
    std::string GetEjectingCaseName() const;
    void CreateEjectingCase(const std::string& caseName);
    void PlayReloadSound();
    void PlayPumpSound(bool isFiringPump);
    void PlayFiringPump() { PlayPumpSound(true); }
    void PlaySilentPump() { PlayPumpSound(false); }
    void CreateBulletTracer(Engine::Vector3 startPos, Engine::Vector3 endPos);
    void CreateBloods(std::vector<Engine::Vector2> positions);
    void CreateBlood(Engine::Vector2 position);
    void CreateExplosiveAmmoExplosion(Engine::Vector2 position);
    // A dust or spark puff where a ray met a wall or a target that does not bleed.
    void CreateImpact(Engine::Vector2 position, bool spark);
    void HandleContinuousFire();
    void HandleContinuousFireSound();
    // Stops the looped fire sound and the continuous effect on this device only.
    void StopContinuousFireHere();
    void StartContinuousFireVFX();
    void StopContinuousFireVFX();
    void StartContinuousFireSound();
    void StopContinuousFireSound();
    void SetRenderForegroundOrder();
    void SetRenderBackgroundOrder();

    // Animation names of the holder.
    std::string GetStandAnimationName() const;
    std::string GetFireAnimationName() const;
    std::string GetStealthStandAnimationName() const;
    std::string GetPatrolAnimationName() const;
    std::string GetStumbleAnimationName() const;
    std::string GetLeapingAnimationName() const;

    // Pool hooks.
    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override;

    // Properties.
    bool Initialized() const { return m_Initialized; }
    Equipment EquipmentType() const { return m_EquipmentType; }
    Equipment EmbeddedSubWeapon() const { return m_EmbeddedSubWeapon; }
    Engine::Gfx::SpriteRenderer* SpriteRenderer() const { return m_SpriteRenderer.Get(); }
    const std::string& WeaponName() const { return m_WeaponName; }
    Tarvex::WeaponType WeaponType() const { return m_WeaponType; }
    Tarvex::WeaponFireType WeaponFireType() const { return m_WeaponFireType; }
    bool PlayFireAnimation() const { return m_PlayFireAnimation; }
    Tarvex::WeaponHitDetectionType WeaponHitDetectionType() const { return m_WeaponHitDetectionType; }
    Tarvex::WeaponAnimationType WeaponAnimationType() const { return m_WeaponAnimationType; }
    float Accuracy() const { return m_Accuracy; }
    // The spread a computer's weapon has widened to on the easy
    // difficulties (the template's value until it fires).
    float WidenedAccuracy() const { return m_WidenedAccuracy < 0 ? m_Accuracy : m_WidenedAccuracy; }
    float Damage() const { return m_Damage; }
    void SetDamage(float damage) { m_Damage = damage; }
    int StoppingPower() const { return m_StoppingPower; }
    int Pellets() const { return m_Pellets; }
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    float FireRate() const { return m_FireRate; }
    int Penetration() const { return m_PenetrationCount; }
    void SetPenetration(int count) { m_PenetrationCount = count; }
    float PenetrationDamageFallOff() const { return m_PenetrationDamageFalloff; }
    void SetPenetrationDamageFallOff(float value) { m_PenetrationDamageFalloff = value; }
    float ExplosionRadius() const { return m_ExplosionRadius; }
    void SetExplosionRadius(float radius) { m_ExplosionRadius = radius; }
    int BurstFireCount() const { return m_BurstFireCount; }
    float BurstFireRate() const { return m_BurstFireRate; }
    int ClipSize() const { return m_ClipSize; }
    int CurrentAmmoInClip() const { return m_CurrentAmmoInClip; }
    void SetCurrentAmmoInClip(int rounds) { m_CurrentAmmoInClip = rounds; }
    int CurrentAmmo() const { return m_CurrentAmmo; }
    void SetCurrentAmmo(int rounds) { m_CurrentAmmo = rounds; }
    int MaxAmmo() const { return m_MaxAmmo; }
    float ReloadTime() const { return m_ReloadTime; }
    bool Reloading() const { return m_Reloading; }
    bool DestroyOnThrow() const { return m_DestroyOnThrow; }
    void SetDestroyOnThrow(bool value) { m_DestroyOnThrow = value; }
    bool CanPickup() const { return m_CanPickup; }
    void SetCanPickup(bool value) { m_CanPickup = value; }
    Engine::Rigidbody2D* Rigidbody();
    Engine::Collider2D* Collider();
    Tarvex::WeaponReloadType WeaponReloadType() const { return m_WeaponReloadType; }
    WeaponBase* ParentWeapon() const { return m_ParentWeapon.Get(); }
    WeaponBase* SubWeapon() const { return m_SubWeapon.Get(); }
    Weapon::ProjectileType ProjectileType() const { return m_ProjectileType; }
    void SetProjectileType(Weapon::ProjectileType type) { m_ProjectileType = type; }
    Weapon::DamageType DamageType() const { return m_DamageType; }
    void SetDamageType(Weapon::DamageType type) { m_DamageType = type; }
    bool ConsumeAmmo() const { return m_ConsumeAmmo; }
    void SetConsumeAmmo(bool value) { m_ConsumeAmmo = value; }
    bool DestroyQueued() const { return m_DestroyQueued; }
    bool Embedded() const { return m_Embedded; }
    int OverheatCount() const { return m_OverheatCount; }
    bool FireLocked() const { return m_FireLock; }
    // Seconds left on the fire lock (0 when it is off).
    float FireLockRemaining() const { return m_FireLock ? std::max(m_ResetFireLockTime - m_FireLockTime, 0.0f) : 0.0f; }
    bool SwapFireLocked() const { return m_SwapFireLock; }
    const std::vector<WeaponAttachmentGroup>& Attachments() const { return m_Attachments; }
    const std::vector<Engine::Vector2>& TotalHitPositions() const { return m_TotalHitPositions; }

    WeaponEvent& OnInitialized() { return m_OnInitialized; }
    WeaponEvent& OnFire() { return m_OnFire; }
    WeaponEvent& OnEachFire() { return m_OnEachFire; }
    WeaponEvent& OnEmptyFire() { return m_OnEmptyFire; }
    WeaponDamageEvent& OnHit() { return m_OnHit; }
    WeaponEvent& OnHitOnce() { return m_OnHitOnce; }
    WeaponEvent& OnReload() { return m_OnReload; }
    WeaponEvent& OnReloadInsert() { return m_OnReloadInsert; }
    WeaponEvent& OnReloadFinish() { return m_OnReloadFinish; }
    WeaponEvent& OnBeforeDestroy() { return m_OnBeforeDestroy; }

    // Template data ------------------------------------------------------------
    std::string m_WeaponName;
    bool m_Embedded = false;
    Equipment m_EmbeddedSubWeapon = Equipment::None;
    Engine::Transform* m_EmbeddedSubWeaponPosition = nullptr;
    Equipment m_EquipmentType = Equipment::None;
    Tarvex::WeaponType m_WeaponType = Tarvex::WeaponType::Uncategorized;
    Tarvex::WeaponHitDetectionType m_WeaponHitDetectionType = Tarvex::WeaponHitDetectionType::HitScan;
    Tarvex::WeaponFireType m_WeaponFireType = Tarvex::WeaponFireType::FullAuto;
    bool m_IntegratedSuppressor = false;
    bool m_ContinuousFireWeapon = false;
    bool m_PlayContinousFireSound = false;
    int m_BurstFireCount = 3;
    float m_BurstFireRate = 1;
    float m_Damage = 20;
    Weapon::DamageType m_DamageType = Weapon::DamageType::Bullet;
    int m_StoppingPower = 0;
    int m_Pellets = 1;
    int m_PenetrationCount = 0;
    float m_PenetrationDamageFalloff = 0.2f;
    float m_Accuracy = 0.1f;
    float m_FireRate = 1;
    float m_ReloadTime = 2;
    Tarvex::WeaponReloadType m_WeaponReloadType = Tarvex::WeaponReloadType::Magazine;
    bool m_ConsumeAmmo = true;
    float m_Range = 50;
    int m_ClipSize = 30;
    int m_MaxAmmo = 120;
    int m_PickupAmmo = 30;
    Tarvex::WeaponAnimationType m_WeaponAnimationType = Tarvex::WeaponAnimationType::Rifle;
    bool m_PlayFireAnimation = true;
    float m_WeaponFireAnimationSpeed = 1;
    bool m_DestroyOnThrow = true;
    bool m_CanPickup = true;
    float m_PickupDistance = 0.75f;
    Engine::Vector3 m_SpriteHolderPosition{};
    std::uint32_t m_ShootingMask = 0;
    int m_EnemyLayer = 0;
    int m_ObstacleLayer = 0;
    bool m_ShakeCameraNearBy = false;
    float m_ShakeDistance = 12;
    float m_ShakeAmount = 0.1f;
    std::vector<WeaponAttachmentGroup> m_Attachments;
    Weapon::ProjectileType m_ProjectileType = Weapon::ProjectileType::Grenade;
    float m_ProjectileLaunchPower = 30;
    float m_ExplosionRadius = 5;
    std::vector<std::string> m_FireSounds;
    std::vector<std::string> m_SilencerFireSounds;
    std::string m_EmptyFireSound;
    std::vector<std::string> m_ReloadSounds;
    std::vector<std::string> m_PumpSounds;
    std::string m_AmmoOutSound;
    bool m_DisplayMuzzleflash = true;
    bool m_EjectingCaseOnFire = true;
    bool m_EjectingCaseOnPump = false;
    bool m_EjectingCaseOnReload = false;
    float m_EjectingCaseScale = 1;
    int m_EjectingCases = 1;
    std::string m_OverrideCaseName;
    bool m_EjectAmmoLinkers = false;
    int m_ForegroundWeaponSpriteOrder = 4;
    int m_ForegroundGadgetSpriteOrder = 5;
    int m_BackgroundWeaponSpriteOrder = -2;
    int m_BackgroundGadgetSpriteOrder = -1;
    Engine::Transform* m_ContinuousFireVFXPosition = nullptr;
    std::string m_ContinuousFireVFXPrefab;
    // The effect pools of this weapon's shot (muzzle flash size follows the class).
    std::string m_MuzzleflashEffect;
    std::string m_ImpactSound = "BulletImpactSounds";

    // Bounds of what a peer may ask: seconds of a queued removal.
    static constexpr float MaxQueueDestroyTime = 60;
    // Distance a settled target may lie beyond the weapon's reach (movement
    // between the shot and its arrival on the host).
    static constexpr float TargetRangeSlack = 3;
    // Distance a launch point may lie from the muzzle.
    static constexpr float LaunchPointSlack = 3;

    // The sender of the running remote call holds this weapon with its own
    // soldier, or spawned it and nobody holds it here (the host: always).
    bool BelongsToSender() const;

private:
    friend class WeaponTesting;

    // Values that modes may change on a weapon and that its next user must not inherit.
    struct TemplateValues {
        float damage = 0, range = 0;
        bool consumeAmmo = true, destroyOnThrow = true;
        bool stored = false;
        int penetrationCount = 0;
    };

    void ResolveReferences();
    void ApplyUpgrades();
    void StepLocks(float dt);
    void FirePellets(bool critical, float D, int P, float A, float R, float F, float B, int N);
    void FireExplosive(float D, int P, float A, float R, float F, float B, int N);
    void SettleShot(bool critical);
    void AddDamage(Health* h, float damage, bool& isNew);
    Engine::Vector3 SpreadDirection(float spread) const;
    bool IsHealthOfOwner(const Health* h) const;
    bool SenderOwnsOwner() const;
    bool SenderMayChangeOwnership() const;
    bool SenderIsShooter() const;
    bool CheckPayload(const Engine::ValueList& data, bool heal);
    // The host's bound on how fast a peer's shots with this weapon come.
    bool TakeRemoteShot();
    // A peer's shot must find rounds in this device's copy of the magazine.
    bool MagazineEmpty() const { return m_ConsumeAmmo && m_CurrentAmmoInClip <= 0; }
    bool HasOverHealRight() const;
    bool HasCycleWith(const WeaponBase* other) const;
    void PlayClip(const std::string& name);
    void PlayRandomClip(const std::vector<std::string>& names);
    PooledAudioSource* AudioSource();
    Engine::Audio::AudioSource* LoopFireAudioSource();
    Engine::Gfx::ParticleSystem* ContinuousFireVFX();
    Engine::Routine CoQueueDestroy(float time);
    Engine::Routine CoResetReload(float time);
    Engine::Routine CoInsertReload();
    Engine::Routine CoDisplayMuzzleflash();

    // Smoothing of a free weapon's copy.
    Engine::Vector3 m_SynchronizedPosition{};
    Engine::Quaternion m_SynchronizedRotation = Engine::Quaternion::Identity();
    float m_PositionLagCompensation = 0;
    float m_RotationLagCompensation = 0;
    bool m_ContinousFiring = false;
    Engine::Handle<Engine::Gfx::SpriteRenderer> m_SpriteRenderer;
    Engine::Transform* m_ShootPoint = nullptr;
    Engine::Handle<Engine::GameObject> m_Muzzleflash;
    Engine::Handle<PooledAudioSource> m_AudioSource;
    Engine::Handle<Engine::Audio::AudioSource> m_LoopFireAudioSource;
    Engine::Handle<Engine::Collider2D> m_Collider;
    Engine::Handle<Engine::Rigidbody2D> m_Rigidbody;
    bool m_IsAlreadyInPickupDistance = false;
    bool m_IsStartScene = false;
    Engine::Handle<Engine::GameObject> m_ContinuousFireVFX;
    bool m_Initialized = false;
    bool m_HasReferences = false;
    bool m_SwapFireLock = false, m_FireLock = false, m_BurstFireLock = false;
    float m_SwapFireLockTime = 0, m_FireLockTime = 0, m_BurstFireLockTime = 0;
    float m_ResetSwapFireLockTime = 0, m_ResetFireLockTime = 0, m_ResetBurstFireLockTime = 0;
    int m_BurstFired = 0;
    int m_CurrentAmmoInClip = 0;
    int m_CurrentAmmo = 0;
    bool m_Reloading = false;
    bool m_TryingFire = false;
    Engine::Handle<WeaponBase> m_ParentWeapon;
    Engine::Handle<WeaponBase> m_SubWeapon;
    Engine::RoutineHandle m_CoDisplayMuzzleflash, m_CoResetReload, m_CoInsertReload;
    float m_AccuracyUpgradeAmount = 0, m_DamageUpgradeAmount = 0, m_RangeUpgradeAmount = 0;
    // A computer's weapon on the easy difficulties: the spread its shots
    // have widened to so far (below 0: not widened yet; back to the
    // template's on every initialisation and return to the pool).
    mutable float m_WidenedAccuracy = -1;
    int m_PenetrationUpgradeAmount = 0;
    float m_PenetrationDamageFallOffUpgradeAmount = 0, m_ReloadSpeedUpgradeAmount = 0;
    int m_OverheatCount = 0;
    Engine::Vector3 m_LastHitPosition{};
    bool m_LastHitBleeds = false;
    bool m_LastHitSpark = false;
    std::vector<std::pair<Health*, float>> m_TotalDamages;
    std::vector<Engine::Vector2> m_TotalHitPositions;
    Engine::RoutineHandle m_CoQueueDestroy;
    bool m_DestroyQueued = false;
    Engine::Handle<Engine::GameObject> m_Owner;
    Engine::Handle<BaseCharacterController> m_OwnerController;
    TemplateValues m_Template;
    // Pace of the shots a peer settles here.
    float m_RemoteShotTokens = 0;
    float m_RemoteShotTime = -1;
    WeaponEvent m_OnInitialized, m_OnFire, m_OnEachFire, m_OnEmptyFire;
    WeaponDamageEvent m_OnHit;
    WeaponEvent m_OnHitOnce, m_OnReload, m_OnReloadInsert, m_OnReloadFinish, m_OnBeforeDestroy;
};

}  // namespace Tarvex
