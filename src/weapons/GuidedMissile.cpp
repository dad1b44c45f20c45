/*
 * Flies a pooled missile to its destination and sets off the explosion behaviour on the same
 * object. FixedUpdate steers by setting the velocity, Update turns the body and decides when to
 * detonate, and a collision detonates it directly; all three act on the host only. The behaviour's
 * exploded event then returns the missile to the pool.
 */
#include "weapons/GuidedMissile.h"

#include <cmath>

#include "battle/Net.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/ExplosionBehaviours.h"

namespace Tarvex::Weapon {

ENGINE_REGISTER(GuidedMissile, Engine::Component) {
    c.Field("m_MoveSpeed", &GuidedMissile::m_MoveSpeed);
    c.Field("m_DetonateNearByDestination", &GuidedMissile::m_DetonateNearByDestination);
    c.Field("m_DetonationDistance", &GuidedMissile::m_DetonationDistance);
    c.Field("m_MaxFlightTime", &GuidedMissile::m_MaxFlightTime);
}

namespace {
Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void GuidedMissile::Start() {
    Rigidbody();
    ExplosionBehaviour();
}

Engine::Rigidbody2D* GuidedMissile::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    return m_Rigidbody.Get();
}

// The lookup tries the single-blast type first, then the common base type, and keeps the result.
// It can return null, so callers check it.
BaseExplosionBehaviour* GuidedMissile::ExplosionBehaviour() {
    if (!m_ExplosionBehaviour) {
        BaseExplosionBehaviour* found = GetGameObject().GetComponent<Weapon::ExplosionBehaviour>();
        if (!found) found = GetGameObject().GetComponent<BaseExplosionBehaviour>();
        m_ExplosionBehaviour = found;
    }
    return m_ExplosionBehaviour.Get();
}

// Setting a destination also restarts the flight clock, so the time limit counts from the latest
// order.
void GuidedMissile::SetDestination(Engine::Vector3 destination) {
    m_Destination = destination;
    m_FlightTime = 0;
}

void GuidedMissile::OnPooledObjectBeforeActive() {
    m_FlightTime = 0;
    if (BaseExplosionBehaviour* b = ExplosionBehaviour()) {
        // Explode removes its listeners after calling them, so the return to the pool is hooked up
        // again for each flight. ResetExplosion is needed as well, or a reused missile would never
        // go off.
        b->OnExploded().AddListener(GetGameObject(), [this] { ReturnToPool(); });
        b->ResetExplosion();
    }
}

void GuidedMissile::OnPooledObjectReturn() {
    if (BaseExplosionBehaviour* b = ExplosionBehaviour()) b->OnKilled().RemoveAllListeners();
}

void GuidedMissile::ReturnToPool() { Net::Destroy(&GetGameObject()); }

void GuidedMissile::FixedUpdate() {
    if (!Net::IsHost()) return;
    Engine::Rigidbody2D* body = Rigidbody();
    if (!body) return;
    const Engine::Vector2 to = XY(m_Destination) - XY(GetTransform().Position());
    const float length = to.Magnitude();
    // Arrived: no direction to fly in; the frame step explodes the missile.
    if (length < 1e-4f) {
        body->SetVelocity({0, 0});
        return;
    }
    // Never more than the rest of the way in one step.
    const float step = Engine::Time::FixedDeltaTime();
    // With 0.1 left to fly and a step of 0.02 seconds, the speed drops from 20 to 5, which lands
    // exactly on the destination instead of swinging past it.
    const float speed = step > 0 ? std::min(m_MoveSpeed, length / step) : m_MoveSpeed;
    body->SetVelocity(to * (speed / length));
}

void GuidedMissile::Update() {
    if (!Net::IsHost()) return;
    BaseExplosionBehaviour* b = ExplosionBehaviour();
    if (!b || b->Exploded()) return;
    if (Engine::Rigidbody2D* body = Rigidbody()) {
        const Engine::Vector2 v = body->Velocity();
        // Below this speed the missile keeps its last heading, as a velocity near zero has no
        // usable angle.
        if (v.SqrMagnitude() > 1e-6f)
            GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, std::atan2(v.y, v.x) * 57.29578f));
    }
    m_FlightTime += Engine::Time::DeltaTime();
    const float distance = Engine::Vector2::Distance(XY(GetTransform().Position()), XY(m_Destination));
    // At its destination with nothing to hit, or flying far longer than the way takes: it goes off.
    const bool arrived = distance < 0.05f;
    if ((m_DetonateNearByDestination && distance <= m_DetonationDistance) || arrived || m_FlightTime >= m_MaxFlightTime)
        b->Explode();
}

void GuidedMissile::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (!Net::IsHost()) return;
    // Contact and the checks in Update may both ask for the explosion; Explode acts on the first
    // request only.
    if (BaseExplosionBehaviour* b = ExplosionBehaviour()) b->Explode();
}

}  // namespace Tarvex::Weapon
