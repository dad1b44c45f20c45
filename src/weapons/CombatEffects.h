#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Tarvex {

// A pooled combat effect: each time it is taken from its pool every particle
// system under it starts afresh; Aim turns them to a direction (the effect is
// authored facing +x, and each use aims it along the shot).
class CombatEffect : public Engine::Component {
    ENGINE_COMPONENT(CombatEffect)
public:
    void OnEnable() override;
    void Aim(float degrees);

private:
    std::vector<float> m_BaseDirections;
    bool m_Captured = false;
};

// Adds the pools of projectiles, grenades, mines, strikes and combat effects
// (the list "effects/CombatPools") to the scene's object pools, before they
// are made. Sits next to the battle scene's InGamePoolManager.
class CombatPools : public Engine::Component {
    ENGINE_COMPONENT(CombatPools)
public:
    void Awake() override;
};

}  // namespace Tarvex
