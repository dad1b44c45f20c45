#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex::UI {

// Turns its object by m_Velocity degrees per second about x, y and z.
class Rotator : public Engine::Component {
    ENGINE_COMPONENT(Rotator)
public:
    void Update() override;

    Engine::Vector3 m_Velocity{0, 0, 0};
};

} // namespace Tarvex::UI
