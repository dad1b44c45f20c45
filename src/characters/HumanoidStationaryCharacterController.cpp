/*
 * Keeps a gunner crouched in one place and only turns it: OnAIReady sets the crouch once, and
 * OnLateUpdate faces the tracked target or shows the synchronised facing when the unit has no
 * control.
 */
#include "characters/HumanoidStationaryCharacterController.h"

#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex {

ENGINE_REGISTER(HumanoidStationaryCharacterController, HumanoidAIController) {}

void HumanoidStationaryCharacterController::OnAIReady() {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetCrouching(true);
}

void HumanoidStationaryCharacterController::OnLateUpdate() {
    if (!HasControl()) {
        ShowSynchronizedFacing();
        return;
    }
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    if (m_TrackTarget && m_HasTarget) FaceTowards(m_TargetPosition.x < GetTransform().Position().x);
    else if (m_WasFlipped) Flip();
}

// Leaves the position as it is and only logs a warning.
void HumanoidStationaryCharacterController::Teleport(Engine::Vector3 /*destination*/) {
    Engine::Log::Warning(Engine::Str("Teleport is not supported by ", GetGameObject().Name(), "."));
}

}  // namespace Tarvex
