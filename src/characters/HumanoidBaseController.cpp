#include "characters/HumanoidBaseController.h"

#include "battle/CharacterUI.h"
#include "battle/Net.h"
#include "characters/Health.h"

namespace Tarvex {

ENGINE_REGISTER(HumanoidBaseController, BaseCharacterController) {
    c.Remote("SyncDead", &HumanoidBaseController::SyncDead, Engine::CallPolicy::OwnerOnly);
}

void HumanoidBaseController::OnDead(Weapon::DamageType, float) {
    m_ShownDead = true;
    Net::Call(*this, "SyncDead", Net::Target::Others);
}

void HumanoidBaseController::SyncDead() {
    if (m_ShownDead) return;
    m_ShownDead = true;
    if (Tarvex::Health* health = Health()) health->ForceSetDead();
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->Hide();
    DisableColliders();
}

}  // namespace Tarvex
