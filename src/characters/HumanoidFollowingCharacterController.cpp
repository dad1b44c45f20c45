/*
 * Walks a unit after another object and chooses the side it faces, as two separate decisions:
 * FixedUpdate moves it along x towards a point derived from the follow target, while OnLateUpdate
 * turns it to an enemy first and to the follow target second. It can therefore walk backwards
 * while facing an enemy. SetFollowingTarget stores the object and its health together, and
 * FollowTargetAlive reads both on each step. Without control the unit makes neither decision and
 * only shows the synchronised facing.
 */
#include "characters/HumanoidFollowingCharacterController.h"

#include "characters/Health.h"
#include "characters/MachineCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/SyncTransform.h"

namespace Tarvex {

ENGINE_REGISTER(HumanoidFollowingCharacterController, HumanoidAIController) {
    c.Field("m_MoveSpeed", &HumanoidFollowingCharacterController::m_MoveSpeed);
    c.Field("m_FollowDistance", &HumanoidFollowingCharacterController::m_FollowDistance);
    c.Field("m_PositionOffset", &HumanoidFollowingCharacterController::m_PositionOffset);
    // The remote name "Stumble" leads to StumbleRemote, which passes on to StumbleRequested; the
    // local Stumble() starts the stumble directly.
    c.Remote("Stumble", &HumanoidFollowingCharacterController::StumbleRemote, Engine::CallPolicy::Open);
}

void HumanoidFollowingCharacterController::SetFollowingTarget(Engine::Transform* target) {
    if (!target) {
        m_FollowTarget.Reset();
        m_FollowTargetHealth.Reset();
        return;
    }
    m_FollowTarget = &target->GetGameObject();
    // Assigned even when the target has no Health, so the health of an earlier target can't linger
    // and stop the following.
    m_FollowTargetHealth = target->GetGameObject().GetComponent<Tarvex::Health>();
}

// A follow target without a Health (a scene point) counts as alive.
bool HumanoidFollowingCharacterController::FollowTargetAlive() const {
    if (!m_FollowTarget.Get()) return false;
    const Tarvex::Health* health = m_FollowTargetHealth.Get();
    return !health || !health->Dead();
}

void HumanoidFollowingCharacterController::FixedUpdate() {
    if (!HasControl() || !Active() || !m_AIInitialized) return;
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    if (m_Stunned) {
        Move(0);
        SetWalking(false);
        SetSprinting(false);
        return;
    }
    // A stumble does not end the step: the code below still picks a direction, then reverses it.
    if (m_Stumbled) {
        SetWalking(true);
        SetSprinting(false);
    }
    if (!FollowTargetAlive()) {
        SetWalking(false);
        Move(0);
        return;
    }
    const Engine::Vector3 target = m_FollowTarget.Get()->GetTransform().Position();
    // Both offsets shift the goal along x: a target at x = 10 with offsets 0 and 1.0 gives a
    // destination of 11.
    const Engine::Vector3 destination{target.x + m_PositionOffset + m_RandomPositionOffset, target.y, 0};
    const float d = GetDistance(destination);
    if (d > m_FollowDistance) {
        const bool left = destination.x < GetTransform().Position().x;
        float move = left ? -m_MoveSpeed : m_MoveSpeed;
        float anim = 1;
        // The walk plays forwards when the movement matches the faced side and backwards
        // otherwise. This is chosen before a stumble replaces the speed, so a stumbling unit keeps
        // the animation of its intended direction while it slides away from the destination.
        if (move != 0) anim = ((move < 0) == m_WasFlipped) ? 1.0f : -1.0f;
        if (m_Stumbled) move = left ? m_StumbleBackwardSpeed : -m_StumbleBackwardSpeed;
        Move(move);
        SetAnimMoveSpeed(anim);
        SetWalking(true);
        // A new offset is rolled once per departure, not per step, or the destination would
        // jitter. It takes effect from the next step.
        if (m_WasStopped) m_RandomPositionOffset = Engine::Random::Range(-0.5f, 1.5f);
        m_WasStopped = false;
    } else {
        Move(0);
        SetWalking(false);
        m_WasStopped = true;
    }
}

void HumanoidFollowingCharacterController::OnLateUpdate() {
    if (!HasControl()) {
        ShowSynchronizedFacing();
        return;
    }
    Tarvex::Health* health = Health();
    if (!Active() || (health && health->Dead())) return;
    if (m_Stunned) {
        if (m_WasFlipped) Flip();
        return;
    }
    const float x = GetTransform().Position().x;
    if (m_TrackTarget && m_HasTarget && m_TargetUnit.Get()) {
        FaceTowards(m_TargetPosition.x < x);
    } else if (Engine::GameObject* follow = m_FollowTarget.Get()) {
        FaceTowards(follow->GetTransform().Position().x < x);
    } else if (m_WasFlipped) {
        Flip();
    } else {
        Unflip();
    }
}

void HumanoidFollowingCharacterController::Teleport(Engine::Vector3 destination) {
    Engine::Rigidbody2D* body = Rigidbody();
    if (body) {
        // The body is out of the simulation while the transform jumps, and is non-kinematic and
        // simulated afterwards, whatever it was before.
        body->SetIsKinematic(true);
        body->SetSimulated(false);
    }
    GetTransform().SetPosition(destination);
    if (body) {
        body->SetIsKinematic(false);
        body->SetSimulated(true);
    }
    if (Tarvex::SyncTransform* sync = SyncTransform()) sync->Teleport(destination);
}

bool HumanoidFollowingCharacterController::SkipsTarget(const BaseCharacterController& unit) const {
    return MachineCharacterController::IsAerial(unit);
}

}  // namespace Tarvex
