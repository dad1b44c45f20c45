#include "modes/warfare/CourseTargets.h"
#include "modes/warfare/ArmoredStrikeCourse.h"

#include <cmath>
#include <limits>
#include <optional>

#include "battle/InGameUnitManager.h"

#include "battle/CapturePoint.h"
#include "battle/ItemBox.h"
#include "battle/ScriptedPlayer.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/warfare/ArmoredStrike.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

bool Alive(const BaseCharacterController& u) {
    const Health* h = u.GetGameObject().GetComponent<Health>();
    return h && !h->Dead();
}

// The nearest living enemy on the ground across (aircraft too), and how far.
// The nearest unopened box lying within reach across, at about our level.
bool BoxNear(Engine::Vector3 me, float reach, float& x) {
    float best = reach;
    bool found = false;
    for (const ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<ItemBox>()) {
        if (!box->GetGameObject().ActiveInHierarchy() || box->ItemGenerated()) continue;
        const Engine::Vector3 at = box->GetTransform().Position();
        if (std::fabs(at.y - me.y) > 3) continue;
        const float d = std::fabs(at.x - me.x);
        if (d < best) best = d, x = at.x, found = true;
    }
    return found;
}

// The furthest of our soldiers and machines on the ground (the players not counted).
std::optional<float> AllyLead() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return std::nullopt;
    std::optional<float> best;
    for (const BaseCharacterController* u : units->SpawnedAllies()) {
        if (!u || u->Flies() || dynamic_cast<const PlayerController*>(u) || !Alive(*u)) continue;
        const float x = u->GetTransform().Position().x;
        if (!best || x > *best) best = x;
    }
    return best;
}

}  // namespace

CourseStep ArmoredStrikeCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float enemyDistance = 0;
    const BaseCharacterController* enemy = NearestEnemyAcross(me, enemyDistance);
    const bool threat = enemy && enemyDistance <= m_FireDistance;
    if (threat) {
        step.aimAt = enemy->GetTransform().Position() + Engine::Vector3{0, 1.0f, 0};
        step.fire = true;
    } else {
        step.aimAt = me + Engine::Vector3{8, 1.2f, 0};
    }
    const WeaponBase* weapon = soldier.CurrentWeapon();
    if (weapon && !weapon->Reloading() && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    if (const Health* h = soldier.GetGameObject().GetComponent<Health>();
        h && h->Value() < 0.6f * h->MaxValue() && !soldier.HealItems().empty())
        step.press = "H";
    // Set to lose, it takes nothing: it holds where it stands and fights what comes.
    if (const ScriptedPlayer* player = Engine::Runtime::Get().FindObjectOfType<ScriptedPlayer>();
        player && player->m_Goal == ScriptedPlayer::Goal::Lose) {
        step.walkTo = me.x;
        return step;
    }
    // The next point: the first that is not ours.
    const auto& points = m_Mode.Points();
    int next = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] && points[i]->CaptureState() != CaptureState::Ally) {
            next = static_cast<int>(i);
            break;
        }
    // A box that fell for it, while nobody is in range.
    float boxX = 0;
    if (!threat && BoxNear(me, m_BoxReach, boxX)) {
        if (m_BoxTarget == 0 || std::fabs(boxX - m_BoxX) > 0.5f) m_BoxTarget = 1, m_BoxX = boxX;
        step.walkTo = boxX;
        return step;
    }
    if (m_BoxTarget && std::fabs(m_BoxX - me.x) < 1.5f) ++m_BoxesTaken;
    m_BoxTarget = 0;
    if (next < 0) {
        // The row is ours (or not there yet): the bleeding does the rest.
        step.fight = points.empty() || !threat;
        if (!step.fight) step.walkTo = me.x;
        return step;
    }
    // With the row clearly ours the bleeding outpaces what a death costs:
    // it holds the last point taken and fights from there.
    const int lead = m_Mode.CountAllyCP() - m_Mode.CountEnemyCP();
    if (lead >= m_HoldLead && next > 0) {
        const float back = points[next - 1]->GetTransform().Position().x;
        step.walkTo = threat && std::fabs(back - me.x) < 3 ? me.x : back;
        return step;
    }
    const CapturePoint* target = points[next];
    const float x = target->GetTransform().Position().x;
    // Holds inside the capture distance, on the near side of the flag.
    const float hold = x - std::max(0.0f, target->m_CaptureDistance - m_HoldMargin);
    if (next != m_LastTarget && std::fabs(x - me.x) <= target->m_CaptureDistance) m_LastTarget = next, ++m_PointsReached;
    float walkTo = hold;
    // On the way, out of the reach of enemy armour ahead, firing at it,
    // while our own armour and the gunship take it on; held up too long, it
    // pushes on under it with grenades.
    bool blocked = false;
    if (std::fabs(x - me.x) > target->m_CaptureDistance)
        for (const MachineCharacterController* m : Engine::Runtime::Get().FindObjectsOfType<MachineCharacterController>()) {
            if (m->UnitTeam() != UnitTeam::Enemy || m->Flies() || !Alive(*m)) continue;
            const float mx = m->GetTransform().Position().x;
            if (mx < me.x - 2 || mx - me.x > m_ArmourDistance + 2) continue;
            blocked = true;
            step.aimAt = m->GetTransform().Position() + Engine::Vector3{0, 1.0f, 0};
            step.fire = true;
            const Health* armour = m->GetGameObject().GetComponent<Health>();
            const bool worn = armour && armour->Value() < m_WornShare * armour->MaxValue();
            if (worn || (m_BlockedSince >= 0 && clock - m_BlockedSince > m_MaxHold)) {
                if (mx - me.x < 9 && clock >= m_NextGrenade) {
                    step.press = "G";
                    m_NextGrenade = clock + 3;
                }
            } else {
                walkTo = std::min(walkTo, mx - m_ArmourDistance);
            }
        }
    if (!blocked) m_BlockedSince = -1;
    else if (m_BlockedSince < 0) m_BlockedSince = clock;
    // Behind our own lead while it pushes (it takes the first fire), unless
    // it is held up for long; the time runs from when this point became the next.
    if (next != m_WaitTarget) m_WaitTarget = next, m_WaitingSince = clock;
    if (const std::optional<float> lead = AllyLead();
        lead && *lead + m_LeadMargin < hold && clock - m_WaitingSince < m_MaxWait)
        walkTo = std::min(walkTo, std::max(*lead + m_LeadMargin, me.x - 0.3f));
    step.walkTo = walkTo;
    if (std::fabs(hold - me.x) < 0.5f && weapon && weapon->Reloading()) step.hold.insert("S");
    // A wall of enemies in the way: over them.
    if (enemy && enemyDistance < 1.2f && enemy->GetTransform().Position().x > me.x && walkTo > me.x + 3 &&
        clock >= m_NextLeap) {
        step.press = "Space";
        m_NextLeap = clock + 2.5f;
    }
    return step;
}

}  // namespace Tarvex
