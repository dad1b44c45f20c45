/*
 * Finds a computer-run unit's target by scanning the opposing team's list in the InGameUnitManager
 * singleton, and picks the point to walk to when there is none. Both functions keep no state
 * between calls, and without a manager they fall back to null or to the unit's own position.
 */
#include "characters/UnitTargeting.h"

#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

BaseCharacterController* NearestOpponent(const BaseCharacterController& self,
                                         const std::function<bool(BaseCharacterController&)>& skip) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return nullptr;
    const UnitTeam other = self.UnitTeam() == UnitTeam::Enemy ? UnitTeam::Ally : UnitTeam::Enemy;
    const Engine::Vector3 me = self.GetTransform().Position();
    BaseCharacterController* best = nullptr;
    float bestDistance = 0;
    // The distance is asked first: `skip` (dead, out of reach of the
    // weapon) is asked only of a unit that would be the best so far.
    for (BaseCharacterController* unit : units->GetSpawnedUnits(other)) {
        if (!unit || unit == &self || !unit->GetGameObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 p = unit->GetTransform().Position();
        const float d = Engine::Vector2::Distance({me.x, me.y}, {p.x, p.y});
        // The first candidate passes whatever its distance, and a tie keeps the earlier one: at
        // distances 5, 3, 3 with nothing skipped, the second unit wins and `skip` is not asked
        // about the third.
        if (best && !(d < bestDistance)) continue;
        if (skip && skip(*unit)) continue;
        best = unit, bestDistance = d;
    }
    return best;
}

Engine::Vector3 DefaultTargetPointOf(const BaseCharacterController& self) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return self.GetTransform().Position();
    return self.UnitTeam() == UnitTeam::Enemy ? units->EnemyDefaultTargetPoint() : units->AllyDefaultTargetPoint();
}

}  // namespace Tarvex
