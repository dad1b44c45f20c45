#pragma once
#include "engine/core/Component.h"

namespace Tarvex {

// A rotor seen from the side: the blade's width swings with its turn.
class RotorBlade : public Engine::Component {
    ENGINE_COMPONENT(RotorBlade)
public:
    void Update() override;
    // Turns per second.
    float m_Speed = 7;

private:
    float m_Phase = 0;
};

}  // namespace Tarvex
