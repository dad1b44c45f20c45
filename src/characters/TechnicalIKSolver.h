#pragma once
#include "app/CopyTransform.h"
#include "engine/core/Component.h"

namespace Tarvex {

class BaseCharacterController;
class WeaponBase;

// Keeps the arms of the gunner drawn on a vehicle on the grips of whatever
// weapon the vehicle holds: every weapon pickup moves both arm targets to
// the weapon's "Sprite/IKFollowL" and "Sprite/IKFollowR".
class TechnicalIKSolver : public Engine::Component {
    ENGINE_COMPONENT(TechnicalIKSolver)
public:
    void OnEnable() override;
    void UpdateIKTargets(WeaponBase& weapon);

    Utility::CopyTransform* m_LeftArmCopyTransform = nullptr;
    Utility::CopyTransform* m_RightArmCopyTransform = nullptr;

private:
    BaseCharacterController* CharacterController();
    BaseCharacterController* m_CharacterController = nullptr;
    int m_Listener = 0;
};

}  // namespace Tarvex
