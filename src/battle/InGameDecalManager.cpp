/*
 * Leaves blood decals on the field and recycles old ones through the pool. The weapons' blood
 * event leads to CreateBloodDecal, which adds each new decal at the end of the list, so the front
 * is the oldest and goes first.
 */
#include "battle/InGameDecalManager.h"

#include "app/DependencyController.h"
#include "battle/GameModeBase.h"
#include "battle/InGamePoolManager.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex {

Engine::Handle<InGameDecalManager> InGameDecalManager::m_Instance;

ENGINE_REGISTER(InGameDecalManager, Engine::Component) {
    c.Field("m_MaxBloodDecal", &InGameDecalManager::m_MaxBloodDecal);
}

void InGameDecalManager::Awake() {
    m_Instance = this;
    WeaponBloodDecal().AddListener(*this, [this](Engine::Vector3 at) { CreateBloodDecal(at, Engine::Quaternion::Identity()); });
    DependencyController::SetLoaded("InGameDecalManager", DependencyType::Local);
}

void InGameDecalManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

Engine::GameObject* InGameDecalManager::CreateBloodDecal(Engine::Vector3 position, Engine::Quaternion rotation) {
    GameModeBase* mode = GameModeBase::Instance();
    InGamePoolManager* pool = InGamePoolManager::Instance();
    // Null is an ordinary answer here, given when the mode keeps no decals or the battle has no
    // mode or pool.
    if (!mode || !mode->ShouldDecalStay() || !pool) return nullptr;
    if (static_cast<int>(m_BloodDecals.size()) > m_MaxBloodDecal) {
        // The handle may be empty if the object has gone meanwhile; its entry is removed either
        // way.
        if (Engine::GameObject* oldest = m_BloodDecals.front().Get()) pool->Return(oldest);
        m_BloodDecals.erase(m_BloodDecals.begin());
    }
    Engine::GameObject* decal = pool->Get("BloodDecal", position, rotation);
    if (decal) m_BloodDecals.emplace_back(decal);
    return decal;
}

void InGameDecalManager::RemoveAllDecal() {
    InGamePoolManager* pool = InGamePoolManager::Instance();
    for (auto& h : m_BloodDecals)
        if (Engine::GameObject* decal = h.Get(); decal && pool) pool->Return(decal);
    // Cleared after the returns, so a decal that is back in the pool is not returned again from
    // here.
    m_BloodDecals.clear();
}

}  // namespace Tarvex
