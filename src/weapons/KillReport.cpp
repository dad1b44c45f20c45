/*
 * Works out which side an attacker or a damaged object is on, so that blasts can leave out their
 * own side's losses. A unit's team decides where there is one; otherwise the layer does.
 */
#include "weapons/KillReport.h"

#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/Layers.h"

namespace Tarvex {

UnitTeam SideOfAttacker(int attackerViewID) {
    Engine::GameObject* object = attackerViewID ? Net::FindObject(attackerViewID) : nullptr;
    auto* unit = object ? object->GetComponent<BaseCharacterController>() : nullptr;
    return unit ? unit->UnitTeam() : UnitTeam::Ally;
}

bool IsOfSide(const Health& health, UnitTeam side) {
    // The hit part may be a child, so the root is asked. A layer in neither list belongs to no
    // side and gives false.
    const Health& root = const_cast<Health&>(health).GetRootHealth();
    if (auto* unit = root.GetGameObject().GetComponent<BaseCharacterController>()) return unit->UnitTeam() == side;
    const std::string& layer = Engine::Layers::LayerToName(root.GetGameObject().Layer());
    if (side == UnitTeam::Ally) return layer == "Player" || layer == "Ally" || layer == "AllyObstacle";
    return layer == "Enemy" || layer == "EnemyObstacle";
}

}  // namespace Tarvex
