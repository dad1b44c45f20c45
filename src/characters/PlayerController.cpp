#include "characters/PlayerController.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "battle/Net.h"
#include "characters/Health.h"

namespace Tarvex {

Engine::Handle<PlayerController> PlayerController::m_Instance;
std::vector<PlayerController*> PlayerController::m_All;

ENGINE_REGISTER(PlayerController, BaseCharacterController) {
    c.Field("m_MoveSpeed", &PlayerController::m_MoveSpeed);
    c.Field("m_MaxGrenades", &PlayerController::m_MaxGrenades);
    c.Field("m_MaxHealItems", &PlayerController::m_MaxHealItems);
}

void PlayerController::OnEnable() {
    if (std::find(m_All.begin(), m_All.end(), this) == m_All.end()) m_All.push_back(this);
    BaseCharacterController::OnEnable();
}

void PlayerController::OnDisable() { std::erase(m_All, this); }

void PlayerController::OnDestroy() {
    std::erase(m_All, this);
    if (m_Instance.Get() == this) m_Instance.Reset();
}

bool PlayerController::Dead() const {
    auto* health = GetGameObject().GetComponent<Tarvex::Health>();
    return health && health->Dead();
}

void PlayerController::OnStart() {
    if (!Net::IsMine(GetGameObject())) return;
    m_Instance = this;
    if (!m_Registered) {
        m_Registered = true;
        DependencyController::SetLoaded("PlayerController", DependencyType::Local);
    }
}

}  // namespace Tarvex
