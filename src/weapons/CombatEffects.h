#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Tarvex {

// Turns the particle systems of a pooled effect to a direction: the effect is
// authored facing +x, and each use aims it along the shot.
class DirectionalEffect : public Engine::Component {
    ENGINE_COMPONENT(DirectionalEffect)
public:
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
