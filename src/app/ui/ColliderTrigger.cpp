/*
 * Turns a physics contact into the trigger event: the collider is traced to its rigid body's
 * object, that object's layer is checked, and the base class raises the event.
 */
#include "app/ui/ColliderTrigger.h"

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex::UI {

ENGINE_REGISTER(ColliderTrigger, EventTrigger) {
    c.Field("m_DestroyOnTriggered", &ColliderTrigger::m_DestroyOnTriggered);
}

void ColliderTrigger::OnTriggerEnter2D(Engine::Collider2D* other) {
    // Only a collider carried by a rigid body can be a soldier.
    Engine::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
    if (body) OnTriggerEnter(body->GetGameObject());
}

void ColliderTrigger::OnTriggerEnter(Engine::GameObject& body) {
    // Ignores further bodies that enter after the object has been told to go.
    if (m_Destroyed) return;
    const int player = Engine::Layers::NameToLayer("Player");
    // A negative number is taken as no such layer, so nothing fires.
    if (player < 0 || body.Layer() != player) return;
    Trigger();
    if (m_DestroyOnTriggered) {
        m_Destroyed = true;
        Engine::Destroy(&GetGameObject());
    }
}

} // namespace Tarvex::UI
