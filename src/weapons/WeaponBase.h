#pragma once
#include <cstdint>
#include <string>

#include "app/WeaponType.h"
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarvex {

class BaseCharacterController;
class WeaponBase;

using WeaponEvent = Engine::Event<WeaponBase&>;

// The weapon component of every gun, launcher, melee and vehicle weapon:
// what units and pools use of it (name, class, ammunition, owner, timed
// removal, the trigger and the reload).
class WeaponBase : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(WeaponBase)
public:
    void Initialize();
    void ForceInitialize() {
        if (!m_Initialized) Initialize();
    }

    const std::string& WeaponName() const { return m_WeaponName; }
    Tarvex::WeaponType WeaponType() const { return m_WeaponType; }
    int CurrentAmmoInClip() const { return m_CurrentAmmoInClip; }
    void SetCurrentAmmoInClip(int rounds) { m_CurrentAmmoInClip = rounds; }
    int CurrentAmmo() const { return m_CurrentAmmo; }
    void SetCurrentAmmo(int rounds) { m_CurrentAmmo = rounds; }
    WeaponBase* SubWeapon() const { return m_SubWeapon.Get(); }
    void SetSubWeapon(WeaponBase* sub);

    Engine::GameObject* Owner() const { return m_Owner.Get(); }
    BaseCharacterController* OwnerController() const { return m_OwnerController.Get(); }
    void SetOwner(Engine::GameObject* owner);

    // Queued removal from the network after `time` seconds unless picked up.
    void QueueDestroy(float time);
    void CancelDestroy();
    bool DestroyQueued() const { return m_DestroyQueued; }

    void Fire();
    bool CanReload() const;
    void Reload();
    void StopReload();
    float GetReloadTime() const { return m_ReloadTime; }
    bool Reloading() const { return m_Reloading; }
    bool IsAmmoOut() const { return m_CurrentAmmoInClip <= 0 && m_CurrentAmmo <= 0; }
    // Whether the weapon suits the active perk class.
    bool IsPerkWeapon() const { return m_PerkWeapon; }
    // Adds the weapon's pick-up rounds to its reserve (and the sub-weapon's).
    void GiveAmmo(int deployerViewID, std::uint8_t ammoGiveType);

    void DetachFromOwner();
    void RemoveAllListeners();
    void DisablePhysics();
    void SetRenderForegroundOrder() {}
    void SetRenderBackgroundOrder() {}
    void SetShootingMask(std::uint32_t mask) { m_ShootingMask = mask; }
    std::uint32_t ShootingMask() const { return m_ShootingMask; }
    void SetShootPoint(Engine::Transform* point) { m_ShootPoint = point; }

    WeaponEvent& OnFire() { return m_OnFire; }
    WeaponEvent& OnEmptyFire() { return m_OnEmptyFire; }
    WeaponEvent& OnReload() { return m_OnReload; }
    WeaponEvent& OnReloadFinish() { return m_OnReloadFinish; }

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override {}
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override;

    // Template data.
    std::string m_WeaponName;
    Tarvex::WeaponType m_WeaponType = Tarvex::WeaponType::Uncategorized;
    int m_ClipSize = 30;
    int m_MaxAmmo = 120;
    int m_PickupAmmo = 30;
    bool m_PerkWeapon = false;
    float m_Damage = 10;
    float m_ReloadTime = 2;
    bool m_DestroyOnThrow = false;
    Engine::Vector3 m_SpriteHolderPosition{};
    bool m_PlayFireAnimation = true;
    float m_WeaponFireAnimationSpeed = 1;

private:
    Engine::Routine CoQueueDestroy(float time);
    Engine::Routine CoReload();

    bool m_Initialized = false;
    int m_CurrentAmmoInClip = 0;
    int m_CurrentAmmo = 0;
    bool m_Reloading = false;
    bool m_DestroyQueued = false;
    Engine::RoutineHandle m_CoQueueDestroy;
    Engine::RoutineHandle m_CoReload;
    std::uint32_t m_ShootingMask = 0;
    Engine::Transform* m_ShootPoint = nullptr;
    Engine::Handle<WeaponBase> m_SubWeapon;
    Engine::Handle<Engine::GameObject> m_Owner;
    Engine::Handle<BaseCharacterController> m_OwnerController;
    WeaponEvent m_OnFire, m_OnEmptyFire, m_OnReload, m_OnReloadFinish;
};

}  // namespace Tarvex
