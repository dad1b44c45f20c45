/*
 * Runs a guard that stands or patrols until its StealthDetector reports Detected, and from then on
 * hands Update, FixedUpdate and OnLateUpdate to the base controller. Before that, Update times the
 * halts, FixedUpdate walks the route and OnLateUpdate sets the facing. OnAIReady connects the
 * events: a first hit can detect or kill the guard, a state change picks stance or report, and a
 * death alerts others nearby. A report holds the guard still through m_Reporting and, if it
 * survives, ends by turning the mission loud.
 */
#include "characters/HumanoidStealthCharacter.h"

#include <algorithm>
#include <limits>

#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "battle/StealthMode.h"
#include "weapons/DamageInfo.h"
#include "weapons/PerkRights.h"

namespace Tarvex {

ENGINE_REGISTER(HumanoidStealthCharacter, HumanoidCharacterController) {
    c.Field("m_PatrolMoveSpeed", &HumanoidStealthCharacter::m_PatrolMoveSpeed);
    c.Field("m_PatrolPoints", &HumanoidStealthCharacter::m_PatrolPoints);
    c.Field("m_PatrolMoveTime", &HumanoidStealthCharacter::m_PatrolMoveTime);
    c.Field("m_PatrolPointDetectDistance", &HumanoidStealthCharacter::m_PatrolPointDetectDistance);
    c.Field("m_DetectDistance", &HumanoidStealthCharacter::m_DetectDistance);
    c.Field("m_IdleFacingLeft", &HumanoidStealthCharacter::m_IdleFacingLeft);
}

// Looked up on first use and kept in a handle; while the handle is empty, the search is repeated
// on each call.
Tarvex::StealthDetector* HumanoidStealthCharacter::StealthDetector() {
    if (!m_StealthDetector) m_StealthDetector = GetGameObject().GetComponentInChildren<Tarvex::StealthDetector>(true);
    return m_StealthDetector.Get();
}

IStealthMode* HumanoidStealthCharacter::Mode() const { return IStealthMode::Active(); }

// Outside a stealth mission there is nothing to keep quiet.
bool HumanoidStealthCharacter::Loud() const {
    const IStealthMode* mode = Mode();
    return !mode || mode->StealthStatus() == StealthStatus::Loud;
}

Tarvex::AIState HumanoidStealthCharacter::State() {
    Tarvex::StealthDetector* detector = StealthDetector();
    // A unit without a detector counts as detected, so it fights like the base controller and
    // never patrols.
    return detector ? detector->AIState() : AIState::Detected;
}

void HumanoidStealthCharacter::SetPatrolPoints(std::vector<Engine::Vector3> points) {
    m_PatrolPoints = std::move(points);
    // The old index may lie beyond the new list. The walk starts with the second point, since
    // PatrolStep advances the index when a halt ends.
    m_CurrentPatrolPointIndex = 0;
}

bool HumanoidStealthCharacter::SkipsTarget(const BaseCharacterController& unit) const {
    return MachineCharacterController::IsAerial(unit);
}

float HumanoidStealthCharacter::AttackPredelay() const {
    return Loud() ? m_PredelayTimeToAttack : m_PredelayTimeToAttack * StealthPredelayFactor;
}

void HumanoidStealthCharacter::OnStart() { HumanoidCharacterController::OnStart(); }

void HumanoidStealthCharacter::OnAIReady() {
    Tarvex::Health* health = Health();
    Tarvex::StealthDetector* detector = StealthDetector();
    if (!health || !detector || !HasControl()) return;
    health->OnHit().AddListener(*this, [this](Tarvex::Health& h, const Weapon::DamageInfo& info) {
        // Must come before OnFirstHit, which may deal damage itself and would otherwise be able to
        // trigger this listener again.
        h.OnHit().RemoveAllListeners();  // only the first hit of a life counts
        OnFirstHit(info.AttackerViewID);
    });
    health->OnDead().AddListener(*this, [this](Tarvex::Health&, int, Weapon::DamageType, float) {
        WakeUpNearByEnemies(m_DetectDistance);
    });
    // Drops the earlier listener when this runs again, so one change is not handled twice.
    if (m_StateListener) detector->OnAIStateChanged().RemoveListener(m_StateListener);
    m_StateListener = detector->OnAIStateChanged().AddListener(
        *this, [this](Engine::GameObject&, Tarvex::AIState state) { OnStateChanged(state); });
    // Applies the present state by hand, since the listener only hears of changes from now on.
    OnStateChanged(detector->AIState());
}

void HumanoidStealthCharacter::OnReinitialize() {
    HumanoidCharacterController::OnReinitialize();
    m_CurrentPatrolPointIndex = 0;
    m_PatrolHold = true;
    m_PatrolShouldMove = false;
    m_PatrolHoldTime = 0;
    // A report left marked as running would keep Update and FixedUpdate blocked in the new life.
    m_Reporting = false;
    // OnDead and a stun switch the detector off, so a reused guard needs it on again.
    if (HasControl())
        if (Tarvex::StealthDetector* detector = StealthDetector()) detector->SetEnabled(true);
}

void HumanoidStealthCharacter::WeaponStance() {
    if (auto* anim = HumanoidAnimationController()) anim->SetWeaponStandAnimation(CurrentWeapon());
}

void HumanoidStealthCharacter::StealthStance() {
    if (auto* anim = HumanoidAnimationController()) anim->SetStealthStandAnimation(CurrentWeapon());
}

// Ignores dead soldiers and counts one without a Health as alive. With nobody left the result is
// infinity, which is beyond any finite detect distance.
float HumanoidStealthCharacter::DistanceToNearestSoldier() const {
    float best = std::numeric_limits<float>::infinity();
    if (const InGameManager* manager = InGameManager::Instance())
        for (PlayerController* soldier : manager->Players()) {
            if (!soldier) continue;
            const Tarvex::Health* health = soldier->GetGameObject().GetComponent<Tarvex::Health>();
            if (health && health->Dead()) continue;
            best = std::min(best, GetDistance(soldier->GetTransform().Position()));
        }
    return best;
}

void HumanoidStealthCharacter::OnStateChanged(Tarvex::AIState state) {
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    auto* anim = HumanoidAnimationController();
    if (state == AIState::Detected) {
        if (anim) anim->EnableWalkLayer();
        // While the mission is quiet, the guard reports if no living soldier is close, and
        // otherwise goes straight for its weapon. With m_DetectDistance 5, a nearest soldier at 8
        // leads to a report and one at 3 to the weapon.
        if (!Loud() && DistanceToNearestSoldier() > m_DetectDistance) ReportSuspicious();
        else WeaponStance();
        // A neighbour woken here can run this same step on its own state change, so the alarm can
        // pass from guard to guard.
        WakeUpNearByEnemies(m_DetectDistance);
    } else {
        if (anim) anim->DisableWalkLayer();
        StealthStance();
    }
}

void HumanoidStealthCharacter::ReportSuspicious() {
    // Replaces a running report, so only one countdown can turn the mission loud.
    if (m_CoReporting) StopRoutine(m_CoReporting);
    m_CoReporting = StartRoutine(CoReport());
}

Engine::Routine HumanoidStealthCharacter::CoReport() {
    m_Reporting = true;
    if (auto* anim = HumanoidAnimationController()) anim->PlayReportingAnimation();
    co_await Engine::WaitForSeconds(ReportTime);
    // Cleared as soon as the wait is over, so a later ReportSuspicious doesn't stop a routine that
    // has moved on.
    m_CoReporting = {};
    Tarvex::Health* health = Health();
    // Killing the guard during the wait prevents the switch to loud. A hit it survives frees it to
    // act through OnFirstHit, but this countdown goes on.
    if (health && health->Dead()) co_return;
    m_Reporting = false;
    if (auto* anim = HumanoidAnimationController()) anim->EnableWalkLayer();
    WeaponStance();
    if (IStealthMode* mode = Mode()) mode->SwitchStealthToLoud();
}

void HumanoidStealthCharacter::WakeUpNearByEnemies(float detectDistance) {
    IStealthMode* mode = Mode();
    std::vector<Tarvex::StealthDetector*> watchers;
    // Works on a copy of the list, so a change to the mode's own list during Detect doesn't
    // disturb the loop.
    if (mode) watchers = mode->Watchers();
    if (Tarvex::StealthDetector* own = StealthDetector();
        own && std::find(watchers.begin(), watchers.end(), own) == watchers.end())
        watchers.push_back(own);
    const float x = GetTransform().Position().x;
    for (Tarvex::StealthDetector* watcher : watchers) {
        if (!watcher || !watcher->Enabled()) continue;
        const Engine::Vector3 at = watcher->GetTransform().Position();
        if (GetDistance(at) > detectDistance) continue;
        // True when this unit is to the left of the watcher, which then has to face left to
        // notice. With this unit at x = 4 and a watcher at 7, one facing right stays unaware
        // unless it notices in both directions.
        const bool guardLeft = x < at.x;
        const bool faces = guardLeft ? watcher->FacingLeft() : !watcher->FacingLeft();
        if (watcher->CanBeNoticedByBothDirection() || faces) watcher->Detect();
    }
}

void HumanoidStealthCharacter::OnFirstHit(int attackerViewID) {
    Tarvex::StealthDetector* detector = StealthDetector();
    Tarvex::Health* health = Health();
    if (!detector || !health) return;
    if (detector->AIState() != AIState::Detected) {
        Engine::GameObject* attacker = Net::FindObject(attackerViewID);
        if (attacker && attacker->GetComponent<PlayerController>() && HasInfiltratorPrivilege(Net::OwnerActor(*attacker))) {
            // A silent kill: exactly what the guard has left, so no damage factor overflows it.
            const Tarvex::Armor* armor = Armor();
            // Negative values count as zero. Health 60, armour 20 and a damage factor of 0.5 give
            // 80 / 0.5 + 1 = 161. The floor of 0.001 on the factor prevents a division by zero.
            const float all = std::max(health->Value(), 0.0f) + (armor ? std::max(armor->Value(), 0.0f) : 0.0f);
            health->TakeDamage(0, 0, all / std::max(health->DamageFactor(), 1e-3f) + 1,
                               static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 0,
                               static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
            // Returns without Detect, so the hit itself raises no alarm; the death listener can
            // still wake those nearby.
            return;
        }
    }
    // Cleared before Detect, because Detect can start a new report that sets it again.
    m_Reporting = false;
    detector->Detect();
}

void HumanoidStealthCharacter::Update() {
    // Also stops the halt timer while the guard reports or stumbles.
    if (!HasControl() || !Active() || !m_AIInitialized || m_Reporting || m_Stumbled) return;
    const Tarvex::AIState state = State();
    if (state == AIState::Detected) {
        HumanoidCharacterController::Update();
        return;
    }
    if (Tarvex::StealthDetector* detector = StealthDetector())
        detector->SetFacingLeft(state == AIState::Idle ? m_IdleFacingLeft : m_PatrolFacingLeft);
    if (m_PatrolHold) {
        m_PatrolHoldTime += Engine::Time::DeltaTime();
        // m_PatrolMoveTime is the length of the halt, not of the walk. Only the flag is set here;
        // PatrolStep ends the halt in a physics step.
        if (m_PatrolHoldTime >= m_PatrolMoveTime) {
            m_PatrolShouldMove = true;
            m_PatrolHoldTime = 0;
        }
    }
}

void HumanoidStealthCharacter::FixedUpdate() {
    if (!HasControl() || !Active() || !m_AIInitialized) return;
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    // Checked before the state, because a reporting guard is already Detected and the base
    // controller would otherwise move it.
    if (m_Reporting) {
        Move(0);
        SetWalking(false);
        SetSprinting(false);
        return;
    }
    if (State() == AIState::Detected) {
        HumanoidCharacterController::FixedUpdate();
        return;
    }
    if (m_Stunned) {
        Move(0);
        SetWalking(false);
        SetSprinting(false);
        return;
    }
    PatrolStep();
}

void HumanoidStealthCharacter::PatrolStep() {
    // An empty route has to leave here: the modulo below would divide by zero and the clamp would
    // get an upper bound of -1.
    if (State() != AIState::Patrol || m_PatrolPoints.empty()) {
        Move(0);
        SetWalking(false);
        return;
    }
    if (m_PatrolHold) {
        if (!m_PatrolShouldMove) {
            Move(0);
            SetWalking(false);
            return;
        }
        m_PatrolHold = false;
        if (auto* anim = HumanoidAnimationController()) anim->SetPatrolAnimation(CurrentWeapon());
        // Wraps around: with three points the index goes 0, 1, 2, 0. With a single point it stays
        // 0, and a guard already there halts again in the same step.
        m_CurrentPatrolPointIndex = (m_CurrentPatrolPointIndex + 1) % static_cast<int>(m_PatrolPoints.size());
    }
    m_CurrentPatrolPointIndex = std::clamp(m_CurrentPatrolPointIndex, 0, static_cast<int>(m_PatrolPoints.size()) - 1);
    const Engine::Vector3 point = m_PatrolPoints[m_CurrentPatrolPointIndex];
    if (GetDistance(point) <= m_PatrolPointDetectDistance) {
        m_PatrolHold = true;
        // Without this reset the next step would end the halt at once, without waiting for the
        // timer in Update.
        m_PatrolShouldMove = false;
        StealthStance();
        Move(0);
        SetWalking(false);
        return;
    }
    const bool left = point.x < GetTransform().Position().x;
    Move(left ? -m_PatrolMoveSpeed : m_PatrolMoveSpeed);
    SetAnimMoveSpeed(1);
    SetWalking(true);
}

void HumanoidStealthCharacter::OnLateUpdate() {
    const Tarvex::AIState state = State();
    // An undetected guard is turned here only by the side that controls it; the other cases belong
    // to the base controller.
    if (!HasControl() || state == AIState::Detected) {
        HumanoidCharacterController::OnLateUpdate();
        return;
    }
    Tarvex::Health* health = Health();
    if (!Active() || (health && health->Dead())) return;
    bool left = m_IdleFacingLeft;
    if (state == AIState::Patrol && !m_PatrolPoints.empty()) {
        const int i = std::clamp(m_CurrentPatrolPointIndex, 0, static_cast<int>(m_PatrolPoints.size()) - 1);
        // Standing at its point it keeps the way it walked.
        if (GetDistance(m_PatrolPoints[i]) > m_PatrolPointDetectDistance)
            m_PatrolFacingLeft = m_PatrolPoints[i].x < GetTransform().Position().x;
        left = m_PatrolFacingLeft;
    } else if (state == AIState::Patrol) {
        // Without a route the guard keeps the last patrol side instead of the idle one.
        left = m_PatrolFacingLeft;
    }
    FaceTowards(left);
}

void HumanoidStealthCharacter::Stun(float time) {
    // A new stun replaces the rest of the old one: with 2 seconds left, a stun of 3 ends 3 seconds
    // from now.
    if (m_CoStealthStun) StopRoutine(m_CoStealthStun);
    m_CoStealthStun = StartRoutine(CoStealthStun(time));
}

Engine::Routine HumanoidStealthCharacter::CoStealthStun(float time) {
    // While the detector is off, WakeUpNearByEnemies passes over this guard.
    if (Tarvex::StealthDetector* detector = StealthDetector()) detector->SetEnabled(false);
    if (auto* anim = HumanoidAnimationController()) {
        anim->EnableWalkLayer();
        anim->PlayStunAnimation();
    }
    m_Stunned = true;
    co_await Engine::WaitForSeconds(time);
    m_CoStealthStun = {};
    m_Stunned = false;
    Tarvex::Health* health = Health();
    // A guard that died while stunned keeps its detector off, as OnDead left it.
    if (health && health->Dead()) co_return;
    Tarvex::StealthDetector* detector = StealthDetector();
    if (!detector) co_return;
    // Switched on before Detect, so the detector is active again when the alarm is raised.
    detector->SetEnabled(true);
    // A stunned guard knows something is up when it comes to.
    if (detector->AIState() == AIState::Detected) WeaponStance();
    else detector->Detect();
}

void HumanoidStealthCharacter::OnDead(Weapon::DamageType damageType, float damageGiverDistance) {
    HumanoidCharacterController::OnDead(damageType, damageGiverDistance);
    // Takes the dead guard out of the wake-up checks; OnReinitialize turns the detector on again.
    if (Tarvex::StealthDetector* detector = StealthDetector()) detector->SetEnabled(false);
    m_Reporting = false;
}

}  // namespace Tarvex
