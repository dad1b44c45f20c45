#pragma once
#include "app/ui/EventTrigger.h"
#include "engine/core/GameObject.h"

namespace Tarvex::UI {

// Fires when a player's body enters the trigger volume on its object. With
// m_DestroyOnTriggered (the default) it fires once and removes its object;
// without, it fires for every player body that enters.
class ColliderTrigger : public EventTrigger {
    ENGINE_COMPONENT(ColliderTrigger)
public:
    // Called by the physics layer when a body enters the volume; body is the
    // object carrying the entering collider's rigid body.
    void OnTriggerEnter(Engine::GameObject& body);

    bool Fired() const { return m_Destroyed; }

    bool m_DestroyOnTriggered = true;

private:
    bool m_Destroyed = false;
};

} // namespace Tarvex::UI
