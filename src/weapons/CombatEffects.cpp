/*
 * Restarts and aims the particle systems of a combat effect, and fills the pool manager with the
 * groups such effects need. CombatEffect replays on every enable, which suits objects that are
 * reused instead of created anew, and CombatPools merges its template list into the manager once,
 * in Awake.
 */
#include "weapons/CombatEffects.h"

#include "battle/InGamePoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/gfx/ParticleSystem.h"

namespace Tarvex {

ENGINE_REGISTER(CombatEffect, Engine::Component) {}
ENGINE_REGISTER(CombatPools, Engine::Component) {}

void CombatEffect::OnEnable() {
    GetTransform().SetLocalScale({1, 1, 1});
    for (auto* p : GetGameObject().GetComponentsInChildren<Engine::Gfx::ParticleSystem>(true)) {
        p->Stop(true);
        p->Play();
    }
}

void CombatEffect::Aim(float degrees) {
    auto systems = GetGameObject().GetComponentsInChildren<Engine::Gfx::ParticleSystem>(true);
    if (!m_Captured) {
        // The directions are captured only once, because after the first Aim they already contain
        // an angle. From a base of 90, Aim(30) gives 120 and a following Aim(10) gives 100, not
        // 130.
        for (auto* p : systems) m_BaseDirections.push_back(p->m_Direction);
        m_Captured = true;
    }
    for (std::size_t i = 0; i < systems.size() && i < m_BaseDirections.size(); ++i)
        systems[i]->m_Direction = m_BaseDirections[i] + degrees;
}

void CombatPools::Awake() {
    auto* pools = GetGameObject().GetComponent<InGamePoolManager>();
    if (!pools) {
        auto found = Engine::Runtime::Get().FindObjectsOfType<InGamePoolManager>();
        if (!found.empty()) pools = found.front();
    }
    const Engine::Json* list = Engine::Templates::Find("effects/CombatPools");
    if (!pools || !list || !list->contains("pools")) {
        Engine::Log::Error("CombatPools: no pool manager or no pool list; combat effects are not pooled.");
        return;
    }
    for (const Engine::Json& entry : list->at("pools")) {
        PoolGroup group = entry.get<PoolGroup>();
        bool present = false;
        // A group already present under the same name wins, so the list only fills gaps.
        for (const PoolGroup& g : pools->m_PoolGroups) present = present || g.name == group.name;
        if (!present) pools->m_PoolGroups.push_back(std::move(group));
    }
}

}  // namespace Tarvex
