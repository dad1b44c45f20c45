#include "modes/missions/StealthModeBase.h"

#include "battle/Net.h"
#include "battle/Interactables.h"
#include "battle/InGameUnitManager.h"
#include "battle/SpawnRecords.h"
#include "battle/StealthDetector.h"
#include "characters/Armor.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidRig.h"
#include "characters/HumanoidStealthCharacter.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

ENGINE_REGISTER(StealthModeBase, GameModeBase) {
    c.Remote("SwitchStealthToLoud", &StealthModeBase::SwitchStealthToLoud, Engine::CallPolicy::HostOnly);
}

void StealthModeBase::SwitchStealthToLoud() {
    if (m_StealthStatus == Tarvex::StealthStatus::Loud) return;
    if (Net::IsHost()) Net::Call(*this, "SwitchStealthToLoud", Net::Target::Others);
    m_StealthStatus = Tarvex::StealthStatus::Loud;
    if (m_HidingSpot) m_HidingSpot->ShowHideIndicator();
    m_HidingSpot = nullptr;
    ++m_LoudCount;
    if (Net::IsHost())
        for (StealthDetector* d : m_StealthEnemies)
            if (d) d->Detect();
    OnLoud();
}

HumanoidStealthCharacter* StealthModeBase::SpawnStealthEnemy(const UnitSpawnData& data) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!Net::IsHost() || !units) return nullptr;
    Engine::GameObject* go = units->SpawnEnemy("StealthEnemy", data.Position);
    auto* guard = go ? go->GetComponent<HumanoidStealthCharacter>() : nullptr;
    if (!guard) return nullptr;
    if (data.Health > 0) guard->Health()->Initialize(data.Health, data.Health);
    if (data.Armor > 0)
        if (Tarvex::Armor* armor = guard->Armor()) armor->Initialize(data.Armor);
    if (data.UnitColor.a > 0)
        if (HumanoidRig* rig = guard->Rig()) rig->SetTint(data.UnitColor);
    if (data.MoveSpeed > 0) guard->SetMoveSpeed(data.MoveSpeed);
    if (data.AttackDistance > 0) guard->SetAttackDistance(data.AttackDistance);
    if (data.PredelayTimeToAttack > 0) guard->SetPredelayTimeToAttack(data.PredelayTimeToAttack);
    if (data.Weapon != Equipment::None) guard->GenerateWeapon(data.Weapon);
    if (data.CosmeticHat != Equipment::None || data.CosmeticBack != Equipment::None)
        if (CosmeticController* cosmetics = guard->CosmeticController()) {
            if (data.CosmeticHat != Equipment::None) cosmetics->SetHeadGear(data.CosmeticHat);
            if (data.CosmeticBack != Equipment::None) cosmetics->SetBackGear(data.CosmeticBack);
            cosmetics->UpdateCosmetics();
        }
    if (StealthDetector* detector = guard->StealthDetector()) AddStealthEnemy(detector);
    return guard;
}

void StealthModeBase::Hide(Hidable& spot) {
    if (m_StealthStatus == Tarvex::StealthStatus::Loud) return;
    m_HidingSpot = &spot;
    spot.ShowExitIndicator();
}

void StealthModeBase::Unhide() {
    if (!m_HidingSpot) return;
    m_HidingSpot->ShowHideIndicator();
    m_HidingSpot = nullptr;
}

}  // namespace Tarvex
