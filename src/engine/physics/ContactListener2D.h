#pragma once
#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// What a collision callback receives, seen from the receiving side.
struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if any
    Collider2D* ownCollider = nullptr;     // the receiver's collider in this contact
    Rigidbody2D* ownRigidbody = nullptr;
    Vector2 normal{};                      // points from the other collider toward this one
    std::array<Vector2, 2> points{};       // contact points in world space (enter only)
    int pointCount = 0;
    Vector2 relativeVelocity{};            // the other body's velocity minus this one's
};

// Implement this next to Engine::Component to hear about contacts of the
// colliders on the component's object or of the body the object carries:
//
//   class Pickup : public Engine::Component, public Engine::ContactListener2D {
//       void OnTriggerEnter2D(Engine::Collider2D* other) override;
//   };
//
// Calls come after a physics step, never from inside the physics engine.
// Enter and stay go to components that are active and enabled; exit goes to
// every live component on an object that is not being destroyed, even when
// it is disabled or inactive, so that every enter is followed by an exit (an
// exit can come without an enter to a listener that was off at the enter).
// An exit also comes at once when either collider is disabled, deactivated
// or destroyed, or its body stops simulating; `other` is never null.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace Engine
