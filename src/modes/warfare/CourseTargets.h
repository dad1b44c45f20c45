#pragma once
// What the warfare modes' courses for the scripted player ask of the field.
#include <cmath>
#include <limits>

#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tarvex {

// The nearest living enemy across from `me`, and how far it is in x.
inline const BaseCharacterController* NearestEnemyAcross(Engine::Vector3 me, float& distance) {
    const BaseCharacterController* best = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const float d = std::fabs(u->GetTransform().Position().x - me.x);
        if (d < distance) distance = d, best = u;
    }
    return best;
}

}  // namespace Tarvex
