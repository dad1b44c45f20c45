#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvex::UI {

// A component that raises OnTriggered when its condition is met.
class EventTrigger : public Engine::Component {
    ENGINE_COMPONENT(EventTrigger)
public:
    Engine::Event<>& OnTriggered() { return m_OnTriggered; }

protected:
    void Trigger() { m_OnTriggered.Invoke(); }

private:
    Engine::Event<> m_OnTriggered;
};

} // namespace Tarvex::UI
