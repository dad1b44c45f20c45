#include "characters/TechnicalIKSolver.h"

#include <set>
#include <string>

#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(TechnicalIKSolver, Engine::Component) {
    c.Field("m_LeftArmCopyTransform", &TechnicalIKSolver::m_LeftArmCopyTransform);
    c.Field("m_RightArmCopyTransform", &TechnicalIKSolver::m_RightArmCopyTransform);
}

BaseCharacterController* TechnicalIKSolver::CharacterController() {
    if (!m_CharacterController) m_CharacterController = GetGameObject().GetComponent<BaseCharacterController>();
    return m_CharacterController;
}

void TechnicalIKSolver::OnEnable() {
    BaseCharacterController* unit = CharacterController();
    if (!unit) return;
    // The pool drops a returned unit's listeners; one subscription per life.
    if (m_Listener) unit->OnWeaponPickup().RemoveListener(m_Listener);
    m_Listener = unit->OnWeaponPickup().AddListener(*this, [this](WeaponBase& weapon) { UpdateIKTargets(weapon); });
    if (WeaponBase* held = unit->CurrentWeapon()) UpdateIKTargets(*held);
}

void TechnicalIKSolver::UpdateIKTargets(WeaponBase& weapon) {
    Engine::Transform* left = weapon.GetTransform().Find("Sprite/IKFollowL");
    Engine::Transform* right = weapon.GetTransform().Find("Sprite/IKFollowR");
    // Told once per kind of weapon, not at every spawn.
    static std::set<std::string> told;
    if ((!left || !right) && told.insert(weapon.GetGameObject().Name()).second)
        Engine::Log::Warning(Engine::Str(weapon.GetGameObject().Name(), " has no grips for the gunner's hands."));
    // A weapon without grips leaves that hand where the vehicle holds it.
    if (m_LeftArmCopyTransform) m_LeftArmCopyTransform->Target = left ? &left->GetGameObject() : nullptr;
    if (m_RightArmCopyTransform) m_RightArmCopyTransform->Target = right ? &right->GetGameObject() : nullptr;
}

}  // namespace Tarvex
