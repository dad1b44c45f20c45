/*
 * Registers the widget base class as a component without serialized fields.
 */
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

ENGINE_REGISTER(UIBehaviour, Engine::Component) {}

} // namespace Engine::UI
