/*
 * Steers a 2D body sideways and makes it jump through the rigid body fetched in Awake. FixedUpdate
 * refreshes m_Grounded with a short downward ray, and Move reads that flag to decide whether it
 * may steer or jump. SmoothDamp keeps its rate of change in m_Velocity between calls, so each Move
 * builds on the one before.
 */
#include "characters/CharacterMovementController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

ENGINE_REGISTER(CharacterMovementController, Engine::Component) {
    c.Field("m_JumpForce", &CharacterMovementController::m_JumpForce);
    c.Field("m_MovementSmoothing", &CharacterMovementController::m_MovementSmoothing);
    c.Field("m_AirControl", &CharacterMovementController::m_AirControl);
    c.Field("m_WhatIsGround", &CharacterMovementController::m_WhatIsGround);
    c.Field("m_GroundCheck", &CharacterMovementController::m_GroundCheck);
}

void CharacterMovementController::Awake() {
    m_Rigidbody2D = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    m_CheckGround = true;
    // A mask of 0 counts as not set in the template.
    if (m_WhatIsGround == 0) m_WhatIsGround = Engine::Layers::GetMask({"Ground"});
}

void CharacterMovementController::FixedUpdate() {
    // While the check is off, m_Grounded keeps its last value.
    if (!m_CheckGround) return;
    m_Grounded = false;
    const Engine::Vector3 from = (m_GroundCheck ? *m_GroundCheck : GetTransform()).Position();
    if (Engine::Physics2D::RaycastAny({from.x, from.y}, {0, -1}, 0.25f, m_WhatIsGround)) m_Grounded = true;
}

float CharacterMovementController::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                              float dt) {
    // The floor keeps the division below finite for a zero or negative smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // With smoothTime 0.05 and dt 0.02, x is 0.8 and e about 0.449; from 0 toward 10 at rest the
    // result is about 1.92.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

void CharacterMovementController::Move(float move, bool jump) {
    if (!m_Rigidbody2D || !std::isfinite(move)) return;
    if (!m_Grounded && !m_AirControl) return;
    const Engine::Vector2 current = m_Rigidbody2D->Velocity();
    const float dt = Engine::Time::DeltaTime();
    const float x = SmoothDamp(current.x, move * 10.0f, m_Velocity.x, m_MovementSmoothing, dt);
    // With target equal to current and a zero rate this returns current.y unchanged, so gravity
    // and jumps keep their vertical speed.
    const float y = SmoothDamp(current.y, current.y, m_Velocity.y, m_MovementSmoothing, dt);
    m_Rigidbody2D->SetVelocity({x, y});
    if (m_Grounded && jump) {
        // Cleared at once so that a second Move before the next ground check cannot add the force
        // again.
        m_Grounded = false;
        m_Rigidbody2D->AddForce({0, m_JumpForce});
    }
}

}  // namespace Tarvex
