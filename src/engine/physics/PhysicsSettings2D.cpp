/*
 * Copies a component's serialized values into the global physics settings and the clock, once on
 * waking and again whenever Apply is called.
 */
#include "engine/physics/PhysicsSettings2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

ENGINE_REGISTER(PhysicsSettings2D, Engine::Component) {
    c.Field("m_Gravity", &PhysicsSettings2D::m_Gravity);
    c.Field("m_QueriesHitTriggers", &PhysicsSettings2D::m_QueriesHitTriggers);
    c.Field("m_FixedDeltaTime", &PhysicsSettings2D::m_FixedDeltaTime);
    c.Field("m_IgnoredLayerPairs", &PhysicsSettings2D::m_IgnoredLayerPairs);
}

void PhysicsSettings2D::Awake() { Apply(); }

// Ignored pairs are only added to the collision matrix, so a pair missing from the list stays
// ignored if something else ignored it earlier.
void PhysicsSettings2D::Apply() const {
    Physics2D::SetGravity(m_Gravity);
    Physics2D::SetQueriesHitTriggers(m_QueriesHitTriggers);
    // A negative, infinite or NaN value leaves the clock alone just as 0 does; NaN fails the first
    // comparison.
    if (m_FixedDeltaTime > 0 && std::isfinite(m_FixedDeltaTime)) Time::SetFixedDeltaTime(m_FixedDeltaTime);
    for (const auto& pair : m_IgnoredLayerPairs) {
        if (pair.size() != 2) {
            Log::Warning(Str("PhysicsSettings2D on ", GetGameObject().Name(), ": a layer pair needs two names"));
            continue;
        }
        const int a = Layers::NameToLayer(pair[0]), b = Layers::NameToLayer(pair[1]);
        if (a < 0 || b < 0) {
            Log::Warning(Str("PhysicsSettings2D on ", GetGameObject().Name(), ": unknown layer in pair \"", pair[0],
                             "\", \"", pair[1], "\""));
            continue;
        }
        Physics2D::IgnoreLayerCollision(a, b, true);
    }
}

} // namespace Engine
