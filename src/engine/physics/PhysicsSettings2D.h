#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Scene data for the physics world, applied when the component wakes:
//
//   { "type": "PhysicsSettings2D", "fields": {
//       "m_Gravity": [0, -9.8], "m_QueriesHitTriggers": true,
//       "m_FixedDeltaTime": 0,                       // 0 keeps the runtime's step
//       "m_IgnoredLayerPairs": [["Ally", "AllyProjectile"], ["Item", "Player"]] } }
//
// Layer names that Engine::Layers does not know are reported and skipped.
// The settings stay after the scene ends, until set again.
class PhysicsSettings2D : public Component {
    ENGINE_COMPONENT(PhysicsSettings2D)
public:
    void Awake() override;
    void Apply() const;

    Vector2 m_Gravity{0, -9.8f};
    bool m_QueriesHitTriggers = true;
    float m_FixedDeltaTime = 0;
    std::vector<std::vector<std::string>> m_IgnoredLayerPairs;
};

} // namespace Engine
