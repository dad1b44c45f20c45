/*
 * Registers ContactRecorder as an engine component, with an empty registration body.
 */
#include "PhysicsTestSupport.h"

ENGINE_REGISTER(ContactRecorder, Engine::Component) {}
