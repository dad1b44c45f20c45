#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Tarvex {

// The battle camera: follows its target.
class PlayerCameraController : public Engine::Component {
    ENGINE_COMPONENT(PlayerCameraController)
public:
    void LateUpdate() override;
    Engine::Transform* Target() const { return m_Target; }
    void SetTarget(Engine::Transform* target) { m_Target = target; }

    Engine::Transform* m_Target = nullptr;
};

}  // namespace Tarvex
