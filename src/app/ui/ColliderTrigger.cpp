#include "app/ui/ColliderTrigger.h"

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"

namespace Tarvex::UI {

ENGINE_REGISTER(ColliderTrigger, EventTrigger) {
    c.Field("m_DestroyOnTriggered", &ColliderTrigger::m_DestroyOnTriggered);
}

void ColliderTrigger::OnTriggerEnter(Engine::GameObject& body) {
    if (m_Destroyed) return;
    const int player = Engine::Layers::NameToLayer("Player");
    if (player >= 0 && body.Layer() == player) Trigger();
    if (m_DestroyOnTriggered) {
        m_Destroyed = true;
        Engine::Destroy(&GetGameObject());
    }
}

} // namespace Tarvex::UI
