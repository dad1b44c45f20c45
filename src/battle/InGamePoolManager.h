#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Equipment.h"
#include "battle/PoolGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/net/NetworkPool.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarvex {

class IPooledObject;

// The battle scene's object pools. Everything spawned in a battle is taken
// from a named pool and given back to it; the manager also stands in for the
// networking service's pool, so networked spawns and removals use the same
// objects on every device.
class InGamePoolManager : public Engine::Component, public Engine::INetworkPool {
    ENGINE_COMPONENT(InGamePoolManager)
public:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static InGamePoolManager* Instance() { return m_Instance.Get(); }
    // The pool of the positional sounds (AudioManager::PlayDistanceSound).
    static constexpr const char* DistanceSoundPoolName = "DistanceSound";

    // Null (and a logged error) for a name no pool has.
    Engine::GameObject* Get(const std::string& name);
    Engine::GameObject* Get(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation);
    void Return(Engine::GameObject* go);
    void Return(Engine::GameObject* go, float time);
    void DestroyFromNetworkAfter(Engine::GameObject* go, float time);
    // Empty (and a logged error) for a value outside the weapon table.
    std::string GetWeaponPoolName(Equipment equipment) const;
    // Whether a pool of that name makes weapons.
    bool IsWeaponPool(const std::string& name) const;

    // The networking service's pool.
    Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) override;
    void Destroy(Engine::GameObject* object) override;

    // Every weapon value that has a pool, in pool order.
    static const std::vector<Equipment>& WeaponTable();
    const PoolGroup* FindPoolGroup(const std::string& name) const;
    bool HasPendingReturn(Engine::GameObject* go) const { return m_AutoDestroyCoroutines.count(go) > 0; }
    bool HasPendingNetworkRemoval(Engine::GameObject* go) const {
        return m_AutoDestroyFromNetworkCoroutines.count(go) > 0;
    }

    // Scene data.
    std::vector<PoolGroup> m_PoolGroups;
    std::vector<PoolGroup> m_SceneOnlyPoolGroups;
    // Off for test scenes that bring their own weapons.
    bool m_CreateWeaponPools = true;

private:
    void CreateWeaponPoolGroups();
    void ExtendPool(PoolGroup& group, int size);
    PoolGroup* GetPoolGroup(const std::string& name);
    Engine::GameObject* GetAvailableFromPool(PoolGroup& group);
    Engine::GameObject* InternalGet(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation);
    Engine::GameObject* NetworkGet(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation);
    void Place(Engine::GameObject& go, Engine::Vector3 position, Engine::Quaternion rotation);
    Engine::Routine CoReturnAfterTime(Engine::GameObject* go, float time);
    Engine::Routine CoDestroyFromNetworkAfterTime(Engine::GameObject* go, float time);
    void RemoveAutoDestroyCoroutineIfExists(Engine::GameObject* go);
    void RemoveAutoDestroyFromNetworkCoroutineIfExists(Engine::GameObject* go);
    IPooledObject* Hooks(Engine::GameObject* go) const;

    std::map<Equipment, std::string> m_WeaponPoolNames;
    std::unordered_map<Engine::GameObject*, IPooledObject*> m_CachedInterfaces;
    std::unordered_map<Engine::GameObject*, Engine::RoutineHandle> m_AutoDestroyCoroutines;
    std::unordered_map<Engine::GameObject*, Engine::RoutineHandle> m_AutoDestroyFromNetworkCoroutines;
    std::unordered_map<Engine::GameObject*, Engine::Rigidbody2D*> m_CachedRigidbodies;
    std::vector<PoolGroup*> m_TotalPoolGroups;
    std::vector<PoolGroup> m_WeaponPoolGroups;
    Engine::INetworkPool* m_OriginalNetworkPool = nullptr;
    bool m_Installed = false;

    static Engine::Handle<InGamePoolManager> m_Instance;
};

}  // namespace Tarvex
