#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarvex {

// The rigid-body mover of humanoids and ground vehicles: a ground check each
// physics step and a smoothed horizontal velocity with jumps.
class CharacterMovementController : public Engine::Component {
    ENGINE_COMPONENT(CharacterMovementController)
public:
    void Awake() override;
    void FixedUpdate() override;

    // move in -1..1 of the full speed (10 units per second); jump only from the ground.
    void Move(float move, bool jump);
    bool Grounded() const { return m_Grounded; }
    bool CheckGround() const { return m_CheckGround; }
    void SetCheckGround(bool check) { m_CheckGround = check; }
    // Critically damped smoothing toward a target, as used for the velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

    // Template data.
    float m_JumpForce = 400;
    float m_MovementSmoothing = 0.05f;
    bool m_AirControl = false;
    std::uint32_t m_WhatIsGround = 0;
    Engine::Transform* m_GroundCheck = nullptr;

private:
    bool m_CheckGround = false;
    Engine::Rigidbody2D* m_Rigidbody2D = nullptr;
    Engine::Vector3 m_Velocity{};
    bool m_Grounded = false;
};

}  // namespace Tarvex
