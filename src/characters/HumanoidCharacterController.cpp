/*
 * Moves and turns a computer-controlled soldier on the device that controls it. Each physics step,
 * PlanStep proposes a speed from the target's distance, the spacing checks may cancel it or
 * replace it with a step away from a friend, and only then are movement and animation set. Facing
 * is settled later, in the late update, where other devices just show the synchronized one. Scale
 * and tint go out as remote calls that check their values before applying them.
 */
#include "characters/HumanoidCharacterController.h"

#include <cmath>

#include "app/GlobalData.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/MachineCharacterController.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex {

ENGINE_REGISTER(HumanoidCharacterController, HumanoidAIController) {
    c.Field("m_MoveSpeed", &HumanoidCharacterController::m_MoveSpeed);
    c.Field("m_BoostMoveSpeedOnFarTarget", &HumanoidCharacterController::m_BoostMoveSpeedOnFarTarget);
    c.Field("m_BoostMoveSpeedDistance", &HumanoidCharacterController::m_BoostMoveSpeedDistance);
    c.Field("m_BoostMoveSpeedMultiplier", &HumanoidCharacterController::m_BoostMoveSpeedMultiplier);
    c.Field("m_ReloadBackwardSpeed", &HumanoidCharacterController::m_ReloadBackwardSpeed);
    c.Field("m_KeepDistanceFromTargetInEngaging", &HumanoidCharacterController::m_KeepDistanceFromTargetInEngaging);
    c.Field("m_MinimumEngagingDistance", &HumanoidCharacterController::m_MinimumEngagingDistance);
    c.Field("m_EngagingBackwardSpeed", &HumanoidCharacterController::m_EngagingBackwardSpeed);
    c.Field("m_CanSprint", &HumanoidCharacterController::m_CanSprint);
    c.Field("m_SprintDistance", &HumanoidCharacterController::m_SprintDistance);
    c.Field("m_SprintSpeedRate", &HumanoidCharacterController::m_SprintSpeedRate);
    c.Field("m_InfantrySpacing", &HumanoidCharacterController::m_InfantrySpacing);
    c.Remote("SyncScale", &HumanoidCharacterController::SyncScale, Engine::CallPolicy::HostOnly);
    c.Remote("SyncTint", &HumanoidCharacterController::SyncTint, Engine::CallPolicy::HostOnly);
    // A guest that hits the unit asks the host to make it stumble.
    c.Remote("Stumble", &HumanoidCharacterController::StumbleRemote, Engine::CallPolicy::Open);
}

void HumanoidCharacterController::OnStart() {
    HumanoidAIController::OnStart();
    // Sprinting needs both the template's permission and Nightmare; on other difficulties this
    // leaves the flag alone.
    if (m_CanSprint && GlobalData::Difficulty == Difficulty::Nightmare) m_SprintIfPossible = true;
}

// Decides without moving anything. With the default numbers, a sprinting and boosted unit whose
// target is 30 away on the left gets -0.2 * 1.25 * 3 = -0.75. Within attack distance, not
// reloading and not too close, the untouched Step means standing still.
HumanoidCharacterController::Step HumanoidCharacterController::PlanStep(float d, bool left, bool reloading) const {
    Step s;
    if (!reloading && d > ActualAttackDistance()) {
        s.speed = left ? -m_MoveSpeed : m_MoveSpeed;
        if (!m_Stumbled && m_SprintIfPossible && d >= m_SprintDistance) {
            s.speed *= m_SprintSpeedRate;
            s.sprinting = true;
        }
        // A stumble replaces the advance with a push away from the target, so a target on the left
        // gives a positive speed. The boost below still multiplies it.
        if (m_Stumbled) s.speed = left ? m_StumbleBackwardSpeed : -m_StumbleBackwardSpeed;
        if (m_BoostMoveSpeedOnFarTarget && d > m_BoostMoveSpeedDistance) s.speed *= m_BoostMoveSpeedMultiplier;
        s.walking = true;
        s.animSpeed = 1;
        return s;
    }
    const bool tooClose = d <= m_MinimumEngagingDistance;
    if (reloading || (tooClose && m_KeepDistanceFromTargetInEngaging)) {
        // Being too close decides the speed even during a reload: by default 0.3 at distance 1.5,
        // but 0.15 when reloading at distance 8.
        const float back = tooClose ? m_EngagingBackwardSpeed : m_ReloadBackwardSpeed;
        s.speed = left ? back : -back;
        s.animSpeed = left ? -0.4f : 0.4f;
        s.walking = back != 0;
    }
    return s;
}

void HumanoidCharacterController::FixedUpdate() {
    // Only the controlling device plans movement.
    if (!HasControl() || !Active() || !m_AIInitialized) return;
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    if (!m_TrackTarget || !m_HasTarget) {
        if (auto* anim = HumanoidAnimationController()) anim->SetCrouching(false);
        return;
    }
    if (m_Stunned) {
        Move(0);
        SetWalking(false);
        SetSprinting(false);
        return;
    }
    const float d = GetDistance(m_TargetPosition);
    const bool left = m_TargetPosition.x < GetTransform().Position().x;
    Step s = PlanStep(d, left, WeaponReloading());
    // Checked in the direction of the planned step, so a friend behind also stops a retreat.
    m_HeldBack = s.speed != 0 && FriendlyInWay(s.speed);
    if (m_HeldBack) {
        s.speed = 0;
        s.walking = s.sprinting = false;
    }
    // Standing on a friend's spot (knocked or spawned onto it, where
    // holding back alone never parts the two): the later of them steps out.
    if (s.speed == 0 && !m_Stumbled)
        if (const float out = StepOutOfFriend(left); out != 0 && !FriendlyInWay(out * m_MoveSpeed, 0.5f * m_InfantrySpacing)) {
            s.speed = out * m_MoveSpeed;
            s.walking = true;
            // Stepping out toward the target plays the walk forward; stepping away from it plays
            // it slowly in reverse.
            s.animSpeed = (out < 0) == left ? 1.0f : -0.4f;
        }
    if (s.walking || s.speed != 0) {
        Move(s.speed);
        SetAnimMoveSpeed(s.animSpeed);
    } else {
        Move(0);
    }
    // A stumbling unit keeps its walking pose even when a friend holds it in place.
    SetWalking(s.walking || m_Stumbled);
    SetSprinting(s.sprinting);
}

// Distances are signed along the walk. Going left from x = 5 with a spacing of 0.6, a friend at
// 4.5 is 0.5 ahead and blocks, while one at 5.5 is behind and does not. A step out passes half the
// spacing as besideWithin, so friends nearer than 0.3 cannot trap it but one 0.4 ahead still can.
bool HumanoidCharacterController::FriendlyInWay(float speed, float besideWithin) {
    if (m_InfantrySpacing <= 0 || speed == 0) return false;
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return false;
    const Engine::Vector3 me = GetTransform().Position();
    const float way = speed < 0 ? -1.0f : 1.0f;
    const int myId = Net::ViewId(GetGameObject());
    for (BaseCharacterController* unit : units->GetSpawnedUnits(UnitTeam())) {
        if (unit == this || !unit) continue;
        const Engine::Vector3 at = unit->GetTransform().Position();
        const float ahead = (at.x - me.x) * way;
        if (ahead < 0 || ahead >= m_InfantrySpacing || std::fabs(at.y - me.y) > 1.0f) continue;
        if (ahead < besideWithin) continue;
        // Only living, active units of this class block; other kinds of friendly unit are walked
        // past.
        auto* other = dynamic_cast<HumanoidCharacterController*>(unit);
        if (!other || !other->Active() || !other->GetGameObject().ActiveInHierarchy()) continue;
        if (const Tarvex::Health* health = other->Health(); health && health->Dead()) continue;
        // Two on one spot: the later one waits, the other walks on.
        if (ahead == 0 && Net::ViewId(other->GetGameObject()) > myId) continue;
        return true;
    }
    return false;
}

// The first friend that qualifies decides. With a spacing of 0.6, unit 7 at x = 5.1 steps right
// (+1) from unit 3 at 5.0 until they are 0.3 apart. Unit 3 skips the higher id and stays, so the
// pair never moves in step.
float HumanoidCharacterController::StepOutOfFriend(bool targetLeft) {
    if (m_InfantrySpacing <= 0) return 0;
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return 0;
    const Engine::Vector3 me = GetTransform().Position();
    const int myId = Net::ViewId(GetGameObject());
    for (BaseCharacterController* unit : units->GetSpawnedUnits(UnitTeam())) {
        if (unit == this || !unit) continue;
        const Engine::Vector3 at = unit->GetTransform().Position();
        const float dx = me.x - at.x;
        if (std::fabs(dx) >= 0.5f * m_InfantrySpacing || std::fabs(at.y - me.y) > 1.0f) continue;
        auto* other = dynamic_cast<HumanoidCharacterController*>(unit);
        if (!other || !other->Active() || !other->GetGameObject().ActiveInHierarchy()) continue;
        if (const Tarvex::Health* health = other->Health(); health && health->Dead()) continue;
        if (Net::ViewId(other->GetGameObject()) > myId) continue;  // the later one steps out
        // Away from the friend; from one spot, back from the target.
        if (dx != 0) return dx > 0 ? 1.0f : -1.0f;
        return targetLeft ? 1.0f : -1.0f;
    }
    return 0;
}

void HumanoidCharacterController::OnLateUpdate() {
    if (!HasControl()) {
        ShowSynchronizedFacing();
        return;
    }
    Tarvex::Health* health = Health();
    if (!Active() || (health && health->Dead())) return;
    if (m_TrackTarget && m_HasTarget && !m_Stunned) FaceTowards(m_TargetPosition.x < GetTransform().Position().x);
    else if (m_WasFlipped) Flip();
}

void HumanoidCharacterController::Scale(float size) { Net::Call(*this, "SyncScale", Net::Target::All, {size}); }

void HumanoidCharacterController::SyncScale(float size) {
    // A size from the network is kept to a sane range.
    if (!std::isfinite(size) || size < 0.1f || size > 10.0f) {
        Engine::Log::Warning(Engine::Str("SyncScale: size ", size, " refused."));
        return;
    }
    GetTransform().SetLocalScale({size, size, size});
}

void HumanoidCharacterController::Tint(Engine::Color color) {
    Net::Call(*this, "SyncTint", Net::Target::All, {color.r, color.g, color.b, color.a});
}

void HumanoidCharacterController::SyncTint(float r, float g, float b, float a) {
    // All four channels are checked before anything is applied, so one bad value refuses the whole
    // colour.
    for (float v : {r, g, b, a})
        if (!std::isfinite(v) || v < 0 || v > 1) {
            Engine::Log::Warning(Engine::Str("SyncTint: channel ", v, " refused."));
            return;
        }
    if (HumanoidRig* rig = Rig()) rig->SetTint({r, g, b, a});
    // Covers the weapon held now; one picked up later takes its alpha from the rig in
    // OnWeaponPickUp.
    if (WeaponBase* weapon = CurrentWeapon()) weapon->SetOpacity(a);
}

// Replaces the base version, which would move the unit: here the position stays unchanged and only
// a warning is logged.
void HumanoidCharacterController::Teleport(Engine::Vector3 /*destination*/) {
    Engine::Log::Warning(Engine::Str("Teleport is not supported by ", GetGameObject().Name(), "."));
}

bool HumanoidCharacterController::SkipsTarget(const BaseCharacterController& unit) const {
    return MachineCharacterController::IsAerial(unit);
}

}  // namespace Tarvex
