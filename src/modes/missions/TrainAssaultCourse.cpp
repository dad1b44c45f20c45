#include "modes/missions/TrainAssaultCourse.h"

#include <cmath>
#include <limits>

#include "app/UnitTeam.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/missions/TrainAssault.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

const BaseCharacterController* NearestEnemyWithin(float x, float range, float way, std::optional<float> level) {
    const BaseCharacterController* best = nullptr;
    float bestD = range;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        const Engine::Vector3 p = u->GetTransform().Position();
        if (level && std::fabs(p.y - *level) >= 4.0f) continue;
        const float d = way == 0 ? std::fabs(p.x - x) : (p.x - x) * way;
        if (way != 0 && d <= 0) continue;
        if (h && !h->Dead() && d <= bestD) bestD = d, best = u;
    }
    return best;
}

bool EnemyWithin(float x, float range) { return NearestEnemyWithin(x, range) != nullptr; }

namespace {

// Above this share of its health the soldier stands its ground against
// soldiers close by; below it the player's own fight (cover, heals, falling
// back) takes over.
constexpr float kHoldGroundShare = 0.7f;

}  // namespace

bool WalkFighting(const PlayerController& soldier, float to, CourseStep& step, bool rush, bool holdGround, bool clearAhead) {
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    // Hurt: the player's own fight (cover, heals, falling back) takes over.
    // Worn down, or an enemy at arm's length: it keeps its distance first,
    // as in any fight.
    const float share = health && health->MaxValue() > 0 ? health->Value() / health->MaxValue() : 1.0f;
    // Against a slow horde it never gives ground while it can stand.
    const bool close = EnemyWithin(me.x, 6);
    if ((share < (rush ? 0.25f : 0.4f) && EnemyWithin(me.x, 12)) || (!rush && close && (!holdGround || share < kHoldGroundShare))) {
        step.fight = true;
        return true;
    }
    step.walkTo = to;
    if (const BaseCharacterController* enemy = NearestEnemyWithin(me.x, WalkFightRange)) {
        step.aimAt = enemy->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = true;
        // Close to the goal with an enemy at hand, or fit with one close by:
        // it stands and fires (giving no ground it would have to win back).
        if (std::fabs(to - me.x) < 1.0f || (holdGround && close)) step.walkTo.reset();
    }
    if (clearAhead && std::fabs(to - me.x) >= 1.0f) {
        // The nearest one on the way: left behind, it would fire into the soldier's back.
        if (const BaseCharacterController* ahead = NearestEnemyWithin(me.x, WalkFightRange, to < me.x ? -1.0f : 1.0f, me.y)) {
            step.aimAt = ahead->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
            step.fire = true;
            step.walkTo.reset();
        }
    }
    return true;
}

bool TakesLyingWeapon(const PlayerController& soldier, bool horde) {
    if (soldier.WeaponsInRange().empty()) return false;
    const WeaponBase* lying = soldier.WeaponsInRange().back().Get();
    const WeaponBase* held = soldier.CurrentWeapon();
    if (!lying || !held || lying->Owner() || lying->IsAmmoOut()) return false;
    // Against a horde: one whose rounds go through more bodies.
    if (horde) return lying->GetPenetrationCount() > held->GetPenetrationCount();
    // Against soldiers: any loaded gun for an empty one, a long gun for a handgun.
    const auto handgun = [](const WeaponBase& w) { return static_cast<int>(w.WeaponType()) <= 2; };
    return held->IsAmmoOut() || (handgun(*held) && !handgun(*lying));
}

CourseStep TrainAssaultCourse::NextStep(const PlayerController& soldier, float) {
    CourseStep step;
    if (m_Mode.PlayerEscaped() || !m_Mode.Dropped()) {
        step.done = true;
        return step;
    }
    auto centre = [](const MissionModeBase::Area& a) { return 0.5f * (a.min.x + a.max.x); };
    // Boarding first: the helicopter waits for nobody.
    if (m_Mode.EscapeTriggerOpen()) {
        step.walkTo = centre(m_Mode.EscapeArea());
        return step;
    }
    if (TakesLyingWeapon(soldier, m_Mode.IsHorde())) step.press = "F";
    if (!m_Mode.BombPlanted()) {
        if (m_Mode.BombArea().valid) WalkFighting(soldier, centre(m_Mode.BombArea()), step, m_Mode.IsHorde(), !m_Mode.IsHorde());
        return step;
    }
    // The hold: behind its cover, firing to the rear.
    if (m_Mode.m_HoldPoint) WalkFighting(soldier, m_Mode.m_HoldPoint->Position().x, step, false);
    if (!step.aimAt && !step.fight) step.aimAt = soldier.GetTransform().Position() + Engine::Vector3{-8, 1.2f, 0};
    return step;
}

}  // namespace Tarvex
