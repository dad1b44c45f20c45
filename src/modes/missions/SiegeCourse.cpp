/*
 * Chooses the scripted player's next move in the building raid by reading the mode without
 * changing it. A call to NextStep fills a fresh CourseStep from the first case that applies, so
 * the order of its checks is the order of priorities. FightIn and LootIn return false when they
 * find nothing, which lets NextStep fall through to the doors and the stairs. Between calls the
 * course remembers only the level number and the rooms finished on that level.
 */
#include "modes/missions/SiegeCourse.h"

#include <cmath>
#include <limits>

#include "app/UnitTeam.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/missions/Siege.h"
#include "modes/missions/TrainAssaultCourse.h"

namespace Tarvex {

namespace {

// Both ends of the stretch count as inside. A null piece or one without bounds holds nothing, so
// the searches below then find no target.
bool Inside(const MapBase* piece, float x) { return piece && piece->HasBounds() && x >= piece->Bounds.x && x <= piece->Bounds.y; }

}  // namespace

void SiegeCourse::Use(const PlayerController& soldier, Engine::GameObject& object, CourseStep& step) {
    const float x = object.GetTransform().Position().x;
    WalkFighting(soldier, x, step);
    if (std::fabs(soldier.GetTransform().Position().x - x) < 1.0f) step.interact = &object;
}

bool SiegeCourse::FightIn(const PlayerController& soldier, const MapBase* piece, CourseStep& step) const {
    const float me = soldier.GetTransform().Position().x;
    const BaseCharacterController* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        const float x = u->GetTransform().Position().x;
        if (!h || h->Dead() || !Inside(piece, x)) continue;
        if (std::fabs(x - me) < bestD) bestD = std::fabs(x - me), best = u;
    }
    if (!best) return false;
    // Toward it, firing once in range; at a few steps' distance it holds.
    const float x = best->GetTransform().Position().x;
    // The walk aims 6 units short of the enemy, but holding starts below 7, so the soldier stops
    // before the goal. From 10 toward an enemy at 30 the goal is 24, and past 23 he holds. He does
    // not back off from an enemy that comes closer.
    const float stand = x + (me < x ? -6.0f : 6.0f);
    WalkFighting(soldier, std::fabs(x - me) < 7 ? me : stand, step);
    if (!step.fight) {
        step.aimAt = best->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = bestD <= WalkFightRange;
    }
    return true;
}

bool SiegeCourse::LootIn(const PlayerController& soldier, const MapBase* piece, CourseStep& step) const {
    const float me = soldier.GetTransform().Position().x;
    Loot* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (Loot* loot : Engine::Runtime::Get().FindObjectsOfType<Loot>()) {
        const float x = loot->GetTransform().Position().x;
        // Loot already requested is skipped, so the soldier moves on instead of asking for it
        // again.
        if (loot->Destroyed() || loot->Requested() || !loot->GetGameObject().ActiveInHierarchy() || !Inside(piece, x))
            continue;
        if (std::fabs(x - me) < bestD) bestD = std::fabs(x - me), best = loot;
    }
    if (!best) return false;
    Use(soldier, best->GetGameObject(), step);
    return true;
}

CourseStep SiegeCourse::NextStep(const PlayerController& soldier, float) {
    CourseStep step;
    if (m_Mode.IsGameOver()) {
        step.done = true;
        return step;
    }
    if (!m_Mode.ApproachDone()) return step;
    const float me = soldier.GetTransform().Position().x;
    if (!m_Mode.Entered()) {
        if (m_Mode.m_EntryTransition) Use(soldier, m_Mode.m_EntryTransition->GetGameObject(), step);
        return step;
    }
    if (m_Level != m_Mode.CurrentFloorLevel()) {
        m_Level = m_Mode.CurrentFloorLevel();
        m_UsedDoors.clear();
    }
    MapBase* piece = m_Mode.PieceAt(me);
    if (FightIn(soldier, piece, step)) return step;
    if (m_Mode.OnRooftop()) {
        step.fight = true;
        return step;
    }
    if (LootIn(soldier, piece, step)) return step;
    // In a room of two the host's soldier picks the doors: every move takes
    // both soldiers through, so two players each choosing would send each
    // other back and forth. The guest fights and loots where it is taken.
    if (!Net::IsHost()) {
        step.fight = true;
        return step;
    }
    // In a room: its door is used; back to the floor once it is clear.
    if (auto* room = dynamic_cast<MapRoom*>(piece)) {
        // Reached only after FightIn and LootIn found nothing here, so the set holds finished
        // rooms, not merely entered ones.
        m_UsedDoors.insert(room);
        if (room->FloorTransition) Use(soldier, room->FloorTransition->GetGameObject(), step);
        return step;
    }
    auto* floor = dynamic_cast<MapFloor*>(piece);
    if (!floor) {
        step.fight = true;
        return step;
    }
    // The rooms behind the doors not yet used on this level.
    for (MapTransition* door : floor->RoomTransitions) {
        if (!door || door->Locked() || !door->m_MapBase || m_UsedDoors.count(door->m_MapBase)) continue;
        Use(soldier, door->GetGameObject(), step);
        return step;
    }
    if (floor->NextTransition && m_Mode.FloorCleared()) {
        Use(soldier, floor->NextTransition->GetGameObject(), step);
        return step;
    }
    // No room door is left to use, and the stairs are missing or the floor is not yet cleared.
    step.fight = true;
    return step;
}

}  // namespace Tarvex
