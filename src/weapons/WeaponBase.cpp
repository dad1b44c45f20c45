#include "weapons/WeaponBase.h"

#include <algorithm>

#include "battle/Net.h"
#include "characters/BaseCharacterController.h"

namespace Tarvex {

ENGINE_REGISTER(WeaponBase, Engine::Component) {
    c.Field("m_WeaponName", &WeaponBase::m_WeaponName);
    c.Field("m_WeaponType", &WeaponBase::m_WeaponType);
    c.Field("m_ClipSize", &WeaponBase::m_ClipSize);
    c.Field("m_PickupAmmo", &WeaponBase::m_PickupAmmo);
    c.Field("m_MaxAmmo", &WeaponBase::m_MaxAmmo);
    c.Field("m_Damage", &WeaponBase::m_Damage);
    c.Field("m_ReloadTime", &WeaponBase::m_ReloadTime);
    c.Field("m_DestroyOnThrow", &WeaponBase::m_DestroyOnThrow);
    c.Field("m_SpriteHolderPosition", &WeaponBase::m_SpriteHolderPosition);
    c.Field("m_PlayFireAnimation", &WeaponBase::m_PlayFireAnimation);
    c.Field("m_WeaponFireAnimationSpeed", &WeaponBase::m_WeaponFireAnimationSpeed);
    c.Remote("QueueDestroy", &WeaponBase::QueueDestroy, Engine::CallPolicy::Open);
}

void WeaponBase::Initialize() {
    m_Initialized = true;
    SetOwner(nullptr);
    GetTransform().SetParent(nullptr);
    m_CurrentAmmoInClip = m_ClipSize;
    m_CurrentAmmo = m_MaxAmmo;
}

void WeaponBase::SetSubWeapon(WeaponBase* sub) { m_SubWeapon = sub; }

void WeaponBase::SetOwner(Engine::GameObject* owner) {
    m_Owner = owner;
    m_OwnerController = owner ? owner->GetComponent<BaseCharacterController>() : nullptr;
}

void WeaponBase::QueueDestroy(float time) {
    m_DestroyQueued = true;
    if (!Net::IsHost()) {
        Net::Call(*this, "QueueDestroy", Net::Target::Host, {time});
        return;
    }
    if (m_CoQueueDestroy) StopRoutine(m_CoQueueDestroy);
    m_CoQueueDestroy = StartRoutine(CoQueueDestroy(time));
}

Engine::Routine WeaponBase::CoQueueDestroy(float time) {
    co_await Engine::WaitForSeconds(time);
    m_CoQueueDestroy = {};
    if (m_DestroyQueued && !Owner()) {
        m_DestroyQueued = false;
        Net::Destroy(&GetGameObject());
    }
}

void WeaponBase::CancelDestroy() {
    m_DestroyQueued = false;
    if (m_CoQueueDestroy) StopRoutine(m_CoQueueDestroy);
    m_CoQueueDestroy = {};
}

void WeaponBase::Fire() {
    if (m_Reloading) return;
    if (m_CurrentAmmoInClip <= 0) {
        m_OnEmptyFire.Invoke(*this);
        return;
    }
    --m_CurrentAmmoInClip;
    m_OnFire.Invoke(*this);
}

bool WeaponBase::CanReload() const { return m_CurrentAmmoInClip < m_ClipSize && m_CurrentAmmo > 0; }

void WeaponBase::Reload() {
    if (m_Reloading || !CanReload()) return;
    m_Reloading = true;
    m_OnReload.Invoke(*this);
    m_CoReload = StartRoutine(CoReload());
}

Engine::Routine WeaponBase::CoReload() {
    co_await Engine::WaitForSeconds(m_ReloadTime);
    const int moved = std::min(m_ClipSize - m_CurrentAmmoInClip, m_CurrentAmmo);
    m_CurrentAmmoInClip += moved;
    m_CurrentAmmo -= moved;
    m_Reloading = false;
    m_CoReload = {};
    m_OnReloadFinish.Invoke(*this);
}

void WeaponBase::StopReload() {
    if (m_CoReload) StopRoutine(m_CoReload);
    m_CoReload = {};
    m_Reloading = false;
}

void WeaponBase::DetachFromOwner() {
    SetOwner(nullptr);
    GetTransform().SetParent(nullptr);
}

void WeaponBase::RemoveAllListeners() {
    m_OnFire.RemoveAllListeners();
    m_OnEmptyFire.RemoveAllListeners();
    m_OnReload.RemoveAllListeners();
    m_OnReloadFinish.RemoveAllListeners();
    if (WeaponBase* sub = SubWeapon(); sub && sub != this) sub->RemoveAllListeners();
}

void WeaponBase::DisablePhysics() {}

void WeaponBase::OnPooledObjectReturn() {
    CancelDestroy();
    StopReload();
    SetOwner(nullptr);
}

void WeaponBase::GiveAmmo(int, std::uint8_t) {
    if (m_PickupAmmo > 0) m_CurrentAmmo = std::min(m_MaxAmmo, m_CurrentAmmo + m_PickupAmmo);
    if (WeaponBase* sub = SubWeapon()) sub->GiveAmmo(-1, 0);
}

}  // namespace Tarvex
