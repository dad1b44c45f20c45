#include "battle/PlayerCameraController.h"

#include "engine/core/GameObject.h"

namespace Tarvex {

ENGINE_REGISTER(PlayerCameraController, Engine::Component) { c.Field("m_Target", &PlayerCameraController::m_Target); }

void PlayerCameraController::LateUpdate() {
    if (!m_Target) return;
    const Engine::Vector3 target = m_Target->Position();
    const Engine::Vector3 own = GetTransform().Position();
    GetTransform().SetPosition({target.x, target.y, own.z});
}

}  // namespace Tarvex
