#include "modes/missions/TrainAssaultCourse.h"

#include <cmath>

#include "app/UnitTeam.h"
#include "app/ui/ColliderTrigger.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/missions/TrainAssault.h"

namespace Tarvex {

bool EnemyWithin(float x, float range) {
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (h && !h->Dead() && std::fabs(u->GetTransform().Position().x - x) <= range) return true;
    }
    return false;
}

CourseStep TrainAssaultCourse::NextStep(const PlayerController& soldier, float) {
    CourseStep step;
    if (m_Mode.PlayerEscaped() || !m_Mode.Dropped()) {
        step.done = true;
        return step;
    }
    const float me = soldier.GetTransform().Position().x;
    // Boarding first: the helicopter waits for nobody.
    if (m_Mode.EscapeTriggerOpen()) {
        step.walkTo = 0.5f * (m_Mode.EscapeArea().min.x + m_Mode.EscapeArea().max.x);
        return step;
    }
    if (EnemyWithin(me, FightRange)) {
        step.fight = true;
        return step;
    }
    if (!m_Mode.BombPlanted()) {
        if (m_Mode.BombArea().valid) step.walkTo = 0.5f * (m_Mode.BombArea().min.x + m_Mode.BombArea().max.x);
        return step;
    }
    // The hold: behind its cover, facing the rear.
    if (m_Mode.m_HoldPoint) step.walkTo = m_Mode.m_HoldPoint->Position().x;
    step.aimAt = soldier.GetTransform().Position() + Engine::Vector3{-8, 1.2f, 0};
    return step;
}

}  // namespace Tarvex
