#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"

namespace Tarvex {

// A trigger volume below the world: a unit that falls into it dies at once
// on the device that controls it, so nothing waits for a fallen unit.
class KillVolume : public Engine::Component, public Engine::ContactListener2D {
    ENGINE_COMPONENT(KillVolume)
public:
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    int Kills() const { return m_Kills; }

private:
    int m_Kills = 0;
};

}  // namespace Tarvex
