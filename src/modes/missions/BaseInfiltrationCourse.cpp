/*
 * Chooses the scripted soldier's next move from the state of the battle at the moment of the call,
 * keeping nothing between calls. NextStep settles the cases that override the route first (battle
 * over, hiding, a pilot out to lose), then asks NextGoal for a target and heads there, fighting
 * when loud and unseen otherwise. NextGoal swaps a target in another piece of the base for a door
 * toward it, so a longer route is found again after each door. Watched is the sight test behind
 * every stealth decision: leaving cover, entering it, walking on and using a door.
 */
#include "modes/missions/BaseInfiltrationCourse.h"

#include <cmath>
#include <limits>
#include <vector>

#include "battle/Interactables.h"
#include "battle/ScriptedPlayer.h"
#include "battle/StealthDetector.h"
#include "characters/Health.h"
#include "characters/HumanoidStealthCharacter.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/missions/BaseInfiltration.h"
#include "modes/missions/TrainAssaultCourse.h"

namespace Tarvex {

namespace {

float X(const Engine::Component& c) { return c.GetTransform().Position().x; }

// Two points outside every area count as the same piece, since AreaAt gives (0, 0) for both.
bool SameArea(const BaseInfiltration& mode, float a, float b) {
    const Engine::Vector2 x = mode.AreaAt(a), y = mode.AreaAt(b);
    return x.x == y.x && x.y == y.y;
}

}  // namespace

bool BaseInfiltrationCourse::Watched(float x, float y, float margin, float approaching) {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    auto covers = [&](const StealthDetector& d, bool bothWays, bool walking) {
        // A detector already in the Detected state no longer counts as a watcher, so it neither
        // blocks the way nor keeps the soldier in hiding.
        if (!d.Enabled() || !d.GetGameObject().ActiveInHierarchy() || d.AIState() == AIState::Detected) return false;
        const Engine::Vector3 at = d.GetTransform().Position();
        const bool faced = bothWays || (d.FacingLeft() ? x < at.x : x >= at.x);
        // Only a patrol on the move that faces x gets the extra reach. With a detect distance of
        // 8, a margin of 1.5 and 6 for approaching, it covers 15.5 units, while a standing guard
        // covers 9.5.
        const float reach = d.m_DetectDistance + margin + (walking && faced ? approaching : 0.0f);
        return faced && std::hypot(x - at.x, y - at.y) <= reach;
    };
    for (HumanoidStealthCharacter* guard : runtime.FindObjectsOfType<HumanoidStealthCharacter>()) {
        const Health* health = guard->GetGameObject().GetComponent<Health>();
        StealthDetector* d = guard->StealthDetector();
        if (!d || (health && health->Dead())) continue;
        // A patrol resting at its point may turn either way.
        const bool patrol = d->AIState() == AIState::Patrol;
        if (covers(*d, patrol && guard->PatrolHold(), patrol && !guard->PatrolHold())) return true;
    }
    for (StealthCCTV* camera : runtime.FindObjectsOfType<StealthCCTV>())
        if (StealthDetector* d = camera->Detector(); d && covers(*d, false, false)) return true;
    return false;
}

std::optional<BaseInfiltrationCourse::Goal> BaseInfiltrationCourse::NextGoal(const PlayerController& soldier) const {
    const float me = soldier.GetTransform().Position().x;
    Goal goal;
    bool found = false;
    DisableCCTVsInteraction* sw = m_Mode.CameraSwitch();
    // Outside stealth, or with the cameras already off, the switch is passed over and the
    // documents come first.
    if (m_Mode.StealthStatus() == StealthStatus::Stealth && sw && !m_Mode.CamerasSwitchedOff() &&
        sw->GetGameObject().ActiveInHierarchy()) {
        goal = {&sw->GetGameObject(), X(*sw)};
        found = true;
    }
    if (!found) {
        // The nearest document in this piece of the base, else any.
        float best = std::numeric_limits<float>::max();
        for (Loot* loot : Engine::Runtime::Get().FindObjectsOfType<Loot>()) {
            if (loot->Destroyed() || loot->LootType() != LootType::Document) continue;
            const float x = X(*loot);
            // The 1000 ranks every document in this piece before those elsewhere, as long as
            // distances stay below it: one 30 units away here scores 30, one 5 units away behind a
            // door scores 1005.
            const float d = std::fabs(x - me) + (SameArea(m_Mode, x, me) ? 0.0f : 1000.0f);
            if (d < best) best = d, goal = {&loot->GetGameObject(), x}, found = true;
        }
    }
    if (!found && m_Mode.EscapeAvailable() && m_Mode.EscapeArea().valid) {
        // The exit has no object to use, so NextStep just walks to the middle of its area.
        goal = {nullptr, 0.5f * (m_Mode.EscapeArea().min.x + m_Mode.EscapeArea().max.x), false, true};
        found = true;
    }
    if (!found) return std::nullopt;
    if (SameArea(m_Mode, goal.x, me)) return goal;
    // Another piece: the door here that leads there, else one that leads
    // to a piece with such a door.
    const std::vector<Transition*> doors = m_Mode.Doors();
    // Depth 0 takes a door that leads straight to the goal's piece; depth 1 also accepts one whose
    // far side holds such a door. Direct doors thus win over detours, and a goal three doors away
    // yields no goal, which NextStep answers by fighting.
    for (int depth = 0; depth < 2; ++depth)
        for (Transition* door : doors) {
            if (!SameArea(m_Mode, X(*door), me)) continue;
            const float to = door->Destination().x;
            bool leads = SameArea(m_Mode, to, goal.x);
            if (!leads && depth == 1)
                for (Transition* next : doors)
                    if (SameArea(m_Mode, X(*next), to) && SameArea(m_Mode, next->Destination().x, goal.x)) leads = true;
            if (leads) return Goal{&door->GetGameObject(), X(*door), true};
        }
    return std::nullopt;
}

CourseStep BaseInfiltrationCourse::NextStep(const PlayerController& soldier, float) {
    CourseStep step;
    if (m_Mode.IsGameOver()) {
        step.done = true;
        return step;
    }
    const bool hiding = m_Mode.Hiding();
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const ScriptedPlayer* pilot = Engine::Runtime::Get().FindObjectOfType<ScriptedPlayer>();
    if (hiding) {
        // Out again once the spot itself is out of every watcher's sight.
        const Hidable* spot = m_Mode.HidingSpot();
        const Engine::Vector3 at = spot ? spot->GetTransform().Position() : me;
        // Leaving asks for more room than entering did (2.5 and 6 here, 0.5 and 0 below), so the
        // soldier doesn't step out straight back into sight. With a detect distance of 8, a
        // standing guard 9 units off allows entering but not leaving. An empty step means staying
        // hidden.
        if (!Watched(at.x, at.y, 2.5f, 6)) step.press = "E";
        return step;
    }
    if (pilot && pilot->m_Goal == ScriptedPlayer::Goal::Lose) {
        // Out to lose: straight at the furthest guard of this piece, in the
        // open, and the fight there.
        const HumanoidStealthCharacter* target = nullptr;
        for (HumanoidStealthCharacter* guard : Engine::Runtime::Get().FindObjectsOfType<HumanoidStealthCharacter>()) {
            const Health* health = guard->GetGameObject().GetComponent<Health>();
            if ((health && health->Dead()) || !SameArea(m_Mode, X(*guard), me.x)) continue;
            // Furthest means the greatest x, not the greatest distance, so the target may also
            // stand behind the soldier.
            if (!target || X(*guard) > X(*target)) target = guard;
        }
        if (!target || std::fabs(X(*target) - me.x) < 6) step.fight = true;
        else step.walkTo = X(*target);
        return step;
    }
    const std::optional<Goal> goal = NextGoal(soldier);
    if (!goal) {
        step.fight = true;
        return step;
    }
    const bool loud = m_Mode.StealthStatus() == StealthStatus::Loud;
    const bool there = std::fabs(goal->x - me.x) < 0.45f;
    if (loud) {
        WalkFighting(soldier, goal->x, step);
        // The object is used only when WalkFighting left step.fight unset, so a fight comes before
        // a document or door.
        if (!step.fight && goal->object && std::fabs(goal->x - me.x) < 1.2f) step.interact = goal->object;
        return step;
    }
    const float dir = goal->x > me.x ? 1.0f : -1.0f;
    const bool dangerHere = Watched(me.x, me.y, 1.5f, 6);
    // Looking 2 units ahead stops the soldier before the danger test above trips. For a standing
    // guard at x = 20 facing left with a detect distance of 8, a soldier coming from the left
    // waits from x = 8, while danger begins at 10.5. At the goal itself nothing ahead matters.
    const bool blocked = !there && Watched(me.x + 2 * dir, me.y, 2, 5);
    if (dangerHere) {
        // A hiding spot at hand, else the nearest one out of sight.
        const Hidable* best = nullptr;
        // Starting at 14 also sets the limit: spots that far away or further are never chosen.
        float bestD = 14;
        for (Hidable* spot : m_Mode.Hidables()) {
            if (!spot || !spot->GetGameObject().ActiveInHierarchy()) continue;
            const Engine::Vector3 at = spot->GetTransform().Position();
            const float d = std::fabs(at.x - me.x);
            if (d < bestD && !Watched(at.x, at.y, 0.5f, 0)) bestD = d, best = spot;
        }
        if (best) {
            step.walkTo = X(*best);
            if (bestD < 1.0f) step.interact = &const_cast<Hidable*>(best)->GetGameObject();
            return step;
        }
        // With no spot to use, back off from the goal; the next call tests the danger again from
        // the new position.
        step.walkTo = me.x - 6 * dir;
        return step;
    }
    if (blocked) return step;  // wait here, unseen, until the way is clear
    step.walkTo = goal->x;
    if (std::fabs(goal->x - me.x) < 1.2f && goal->object) {
        // A door only while its far side is out of sight.
        if (goal->door) {
            const auto* door = goal->object->GetComponent<Transition>();
            const Engine::Vector3 to = door ? door->Destination() : me;
            // The step keeps its walkTo, so the soldier stays at the door and the far side is
            // tested again on the next call.
            if (Watched(to.x, to.y, 4, 8)) return step;
        }
        step.interact = goal->object;
    }
    return step;
}

}  // namespace Tarvex
