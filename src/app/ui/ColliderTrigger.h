#pragma once
#include "app/ui/EventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener2D.h"

namespace Tarvex::UI {

// Fires when a player's body (a rigid body on the layer "Player") enters the
// trigger collider on its object; other bodies pass through unnoticed. With
// m_DestroyOnTriggered (the default) it fires once and removes its object;
// without, it fires for every player body that enters.
class ColliderTrigger : public EventTrigger, public Engine::ContactListener2D {
    ENGINE_COMPONENT(ColliderTrigger)
public:
    // From the physics layer: a collider entered the trigger volume.
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    // body is the object carrying the entering collider's rigid body.
    void OnTriggerEnter(Engine::GameObject& body);

    bool Fired() const { return m_Destroyed; }

    bool m_DestroyOnTriggered = true;

private:
    bool m_Destroyed = false;
};

} // namespace Tarvex::UI
