#pragma once
#include "characters/BaseCharacterController.h"

namespace Tarvex {

// A unit that is only an obstacle: a destructible object of a team that is
// registered, targeted and damaged like any unit, with no AI, weapon or
// movement. Destroyed, it explodes on every device and is removed.
class ObstacleCharacterController : public BaseCharacterController {
    ENGINE_COMPONENT(ObstacleCharacterController)
public:
    static constexpr float RemovalTime = 5;

    // Remote call from the device that settled the damage.
    void SyncDead();

protected:
    void OnReinitialize() override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;
};

}  // namespace Tarvex
