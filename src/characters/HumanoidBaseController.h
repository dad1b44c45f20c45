#pragma once
#include "characters/BaseCharacterController.h"

namespace Tarvex {

// Base of every humanoid unit. Here: the death told to the other devices.
class HumanoidBaseController : public BaseCharacterController {
    ENGINE_COMPONENT(HumanoidBaseController)
public:
    // Remote call "SyncDead": the copy on another device shows the death the
    // unit's controller settled. Only the controller may send it.
    virtual void SyncDead();
    bool ShownDead() const { return m_ShownDead; }

protected:
    void OnReinitialize() override { m_ShownDead = false; }
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;

private:
    bool m_ShownDead = false;
};

}  // namespace Tarvex
