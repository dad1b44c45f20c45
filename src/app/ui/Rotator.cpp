/*
 * Adds a turn scaled by frame time to the object's local rotation: 90 degrees per second over 0.02
 * s gives 1.8.
 */
#include "app/ui/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tarvex::UI {

ENGINE_REGISTER(Rotator, Engine::Component) { c.Field("m_Velocity", &Rotator::m_Velocity); }

void Rotator::Update() {
    Engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() * Engine::Quaternion::Euler(m_Velocity * Engine::Time::DeltaTime()));
}

} // namespace Tarvex::UI
