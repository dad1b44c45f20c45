#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarvex {

// The blood decals that stay on the ground, from the pool group
// "BloodDecal", the oldest given back once more than m_MaxBloodDecal stay.
class InGameDecalManager : public Engine::Component {
    ENGINE_COMPONENT(InGameDecalManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static InGameDecalManager* Instance() { return m_Instance.Get(); }

    // None in a mode that keeps no decals.
    Engine::GameObject* CreateBloodDecal(Engine::Vector3 position, Engine::Quaternion rotation);
    void RemoveAllDecal();
    std::size_t Count() const { return m_BloodDecals.size(); }
    const std::vector<Engine::Handle<Engine::GameObject>>& BloodDecals() const { return m_BloodDecals; }

    int m_MaxBloodDecal = 30;

private:
    std::vector<Engine::Handle<Engine::GameObject>> m_BloodDecals;
    static Engine::Handle<InGameDecalManager> m_Instance;
};

}  // namespace Tarvex
