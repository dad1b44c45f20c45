#pragma once
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"
#include "weapons/DamageGiverInterfaces.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarvex::Weapon {

// The airborne body of a cruise missile or cluster bomb: on the host it flies
// straight at its destination at a constant speed and explodes through the
// explosion behaviour it carries, on contact, near its destination, or after
// it has had time enough to get there.
class GuidedMissile : public Engine::Component,
                      public IPooledObject,
                      public IExplosionBehaviour,
                      public Engine::ContactListener2D {
    ENGINE_COMPONENT(GuidedMissile)
public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override;

    BaseExplosionBehaviour* ExplosionBehaviour() override;
    Engine::Rigidbody2D* Rigidbody();
    Engine::Vector3 Destination() const { return m_Destination; }
    void SetDestination(Engine::Vector3 destination);
    void ReturnToPool();

    Engine::Vector3 m_Destination{};
    float m_MoveSpeed = 20;
    bool m_DetonateNearByDestination = false;
    float m_DetonationDistance = 3;
    // A missile still flying this long after its destination was set explodes.
    float m_MaxFlightTime = 20;

private:
    Engine::Handle<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Handle<BaseExplosionBehaviour> m_ExplosionBehaviour;
    float m_FlightTime = 0;
};

}  // namespace Tarvex::Weapon
