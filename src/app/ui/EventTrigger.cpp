/*
 * Registers the event trigger base component, with no fields to declare.
 */
#include "app/ui/EventTrigger.h"

namespace Tarvex::UI {

ENGINE_REGISTER(EventTrigger, Engine::Component) {}

} // namespace Tarvex::UI
