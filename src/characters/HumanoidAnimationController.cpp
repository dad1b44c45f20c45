/*
 * Turns poses and actions into Animator parameters and cross-fades, and passes many of them on to
 * other devices. The setters remember their last value and write on a change alone, while the Play
 * methods build a state name from the weapon and fade to it, mostly on the upper body layer. The
 * methods ending in Internal are what remote calls run: they play locally and send nothing
 * further, so a call does not echo. Crouching also reshapes the unit's capsule, and a leap blocks
 * crouch changes while it lasts.
 */
#include "characters/HumanoidAnimationController.h"

#include <algorithm>

#include "battle/Net.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The names registered here must equal the strings passed to Net::Call further down.
ENGINE_REGISTER(HumanoidAnimationController, Engine::Component) {
    // Scripted animations come from the host; the mirrored poses from the
    // device that runs the unit. Unknown state names change nothing.
    c.Remote("PlayAnimation", &HumanoidAnimationController::PlayAnimation, Engine::CallPolicy::HostOnly);
    c.Remote("PlayUpperBodyAnimationInternal", &HumanoidAnimationController::PlayUpperBodyAnimationInternal,
             Engine::CallPolicy::OwnerOnly);
    c.Remote("PlayLeapingAnimationInternal", &HumanoidAnimationController::PlayLeapingAnimationInternal,
             Engine::CallPolicy::OwnerOnly);
    c.Remote("PlayStunAnimationInternal", &HumanoidAnimationController::PlayStunAnimationInternal,
             Engine::CallPolicy::OwnerOnly);
}

// Several weapon types share one hold: melee weapons use the pistol's, and a type without a case
// falls back to the rifle's.
WeaponAnimationType WeaponAnimationTypeOf(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol:
        case WeaponType::Melee: return WeaponAnimationType::Pistol;
        case WeaponType::Shotgun: return WeaponAnimationType::Shotgun;
        case WeaponType::RocketLauncher: return WeaponAnimationType::RocketLauncher;
        case WeaponType::HeavyWeapon: return WeaponAnimationType::Minigun;
        default: return WeaponAnimationType::Rifle;
    }
}

namespace {
WeaponAnimationType HoldOf(const WeaponBase* weapon) {
    return weapon ? weapon->WeaponAnimationType() : WeaponAnimationType::Rifle;
}
// Joins the prefix and the name of the hold, so the animator needs a state for the combination.
// Empty hands with "Idle" ask for the rifle's idle state.
std::string Named(const char* prefix, const WeaponBase* weapon) {
    return std::string(prefix) + std::string(Engine::EnumName(HoldOf(weapon)));
}
}  // namespace

// A held weapon names the states itself; empty hands take the rifle's.
std::string HumanoidAnimationController::StandName(const WeaponBase* w) {
    return w ? w->GetStandAnimationName() : Named("Idle", w);
}
std::string HumanoidAnimationController::FireName(const WeaponBase* w) {
    return w ? w->GetFireAnimationName() : Named("Fire", w);
}
std::string HumanoidAnimationController::StumbleName(const WeaponBase* w) {
    return w ? w->GetStumbleAnimationName() : Named("Stumble", w);
}
std::string HumanoidAnimationController::StealthStandName(const WeaponBase* w) {
    return w ? w->GetStealthStandAnimationName() : Named("IdleStealth", w);
}
std::string HumanoidAnimationController::PatrolName(const WeaponBase* w) {
    return w ? w->GetPatrolAnimationName() : Named("Patrol", w);
}
// Unlike the other names, this one is built from the hold even when a weapon is present.
std::string HumanoidAnimationController::ReloadName(const WeaponBase* w) { return Named("Reload", w); }
std::string HumanoidAnimationController::LeapingName(const WeaponBase* w) {
    return w ? w->GetLeapingAnimationName() : Named("LeapFrom", w);
}

Engine::Anim::Animator* HumanoidAnimationController::Animator() {
    // Looked up on first use and then kept; a search that finds nothing is repeated at the next
    // call.
    if (!m_Animator) m_Animator = GetGameObject().GetComponentInChildren<Engine::Anim::Animator>(true);
    return m_Animator;
}

bool HumanoidAnimationController::CrossFade(const std::string& name, float seconds, int layer) {
    Engine::Anim::Animator* a = Animator();
    return a && a->CrossFade(name, seconds, layer);
}

void HumanoidAnimationController::SetSprinting(bool v) {
    if (v == m_PreviousSprinting) return;
    m_PreviousSprinting = v;
    // The comma keeps both calls under the one null check.
    if (auto* a = Animator()) a->SetBool("Sprinting", v), a->CountWrite();
}

void HumanoidAnimationController::SetCrouching(bool v) {
    // A change asked for during a leap is dropped, not queued. The remembered value stays as it
    // was, so the same request made after the leap still takes effect.
    if (m_PlayingLeaping || v == m_PreviousCrouching) return;
    m_PreviousCrouching = v;
    if (auto* a = Animator()) a->SetBool("Crouching", v), a->CountWrite();
    FitBodyToPose();
}

void HumanoidAnimationController::FitBodyToPose() {
    auto* body = GetGameObject().GetComponent<Engine::CapsuleCollider2D>();
    if (!body) return;
    // The standing shape is read once, before the first resize. Reading it again while crouched
    // would shrink the body further with each crouch.
    if (!m_BodyRead) {
        m_BodyRead = true;
        m_StandingSize = body->Size();
        m_StandingOffset = body->Offset();
    }
    const float share = m_PreviousCrouching ? CrouchingHeight : 1.0f;
    // The feet stay where they are: only the top comes down.
    const float bottom = m_StandingOffset.y - 0.5f * m_StandingSize.y;
    const float height = m_StandingSize.y * share;
    // The height is not allowed below the width, as an upright capsule cannot be shorter than it
    // is wide. For a standing size of 1 by 2 with offset 1 the bottom is 0; a share of 0.75 would
    // give height 1.5 and offset 0.75, leaving the bottom at 0.
    const Engine::Vector2 size{m_StandingSize.x, std::max(height, m_StandingSize.x)};
    // Leaves the collider untouched when the shape already fits.
    if (body->Size() == size) return;
    body->SetSize(size);
    body->SetOffset({m_StandingOffset.x, bottom + 0.5f * size.y});
}

void HumanoidAnimationController::SetWalking(bool v) {
    if (v == m_PreviousWalking) return;
    m_PreviousWalking = v;
    if (auto* a = Animator()) a->SetBool("Walking", v), a->CountWrite();
}

void HumanoidAnimationController::SetMoveSpeed(float v) {
    if (v == m_PreviousMoveSpeed) return;
    m_PreviousMoveSpeed = v;
    if (auto* a = Animator()) a->SetFloat("MoveSpeed", v), a->CountWrite();
}

void HumanoidAnimationController::SetFireAnimationSpeed(float v) {
    if (v == m_PreviousFireAnimationSpeed) return;
    m_PreviousFireAnimationSpeed = v;
    if (auto* a = Animator()) a->SetFloat("FireSpeed", v), a->CountWrite();
}

void HumanoidAnimationController::PlayAnimation(std::string name) {
    CrossFade(name, 0.1f, -1);
    // The host check ends the chain: a device that receives the call plays the state and does not
    // send it on.
    if (Net::IsHost()) Net::Call(*this, "PlayAnimation", Net::Target::Others, {name});
}

void HumanoidAnimationController::PlayUpperBodyAnimation(const std::string& name) {
    PlayUpperBodyAnimationInternal(name);
    // Only the unit's own device tells the others: a copy that plays it (a
    // pick-up it was told of) would send a call the others refuse.
    if (Net::IsMine(GetGameObject())) Net::Call(*this, "PlayUpperBodyAnimationInternal", Net::Target::Others, {name});
}

void HumanoidAnimationController::PlayUpperBodyAnimationInternal(std::string name) {
    CrossFade(name, 0.1f, UpperBodyLayer);
}

void HumanoidAnimationController::SetWeaponStandAnimation(const WeaponBase* w) { PlayUpperBodyAnimation(StandName(w)); }

void HumanoidAnimationController::PlayFireAnimation(const WeaponBase* w) {
    // A weapon can decline the fire animation; with empty hands it is still played.
    if (w && !w->PlayFireAnimation()) return;
    PlayUpperBodyAnimation(FireName(w));
}

void HumanoidAnimationController::PlayStumbleAnimation(const WeaponBase* w) { PlayUpperBodyAnimation(StumbleName(w)); }
void HumanoidAnimationController::SetStealthStandAnimation(const WeaponBase* w) {
    PlayUpperBodyAnimation(StealthStandName(w));
}
void HumanoidAnimationController::SetPatrolAnimation(const WeaponBase* w) { PlayUpperBodyAnimation(PatrolName(w)); }

void HumanoidAnimationController::PlayReloadAnimation(const WeaponBase* w) {
    if (auto* a = Animator()) {
        const float time = w ? w->GetReloadTime() : 1.0f;
        // The speed is the inverse of the reload time, so 2 seconds gives 0.5. At 0.05 seconds or
        // less it is held at 20, which also avoids dividing by zero.
        a->SetFloat("ReloadSpeed", time > 0.05f ? 1.0f / time : 20.0f);
    }
    PlayUpperBodyAnimation(ReloadName(w));
}

void HumanoidAnimationController::PlayLeapingAnimation(const WeaponBase* w) {
    // The name is settled here and sent as text, so the receivers need not know which weapon is
    // held.
    const std::string name = LeapingName(w);
    PlayLeapingAnimationInternal(name);
    Net::Call(*this, "PlayLeapingAnimationInternal", Net::Target::Others, {name});
}

void HumanoidAnimationController::PlayLeapingAnimationInternal(std::string name) {
    // Stops an earlier leap first; its ending would otherwise clear m_PlayingLeaping in the middle
    // of the new one.
    if (m_CoPlayLeapingAnimation) StopRoutine(m_CoPlayLeapingAnimation);
    m_CoPlayLeapingAnimation = StartRoutine(CoPlayLeapingAnimation(std::move(name)));
}

Engine::Routine HumanoidAnimationController::CoPlayLeapingAnimation(std::string name) {
    // Two layers fade together: the upper body follows the weapon's hold while the walk layer
    // takes a leap shared by all holds.
    CrossFade(name, 0.01f, UpperBodyLayer);
    CrossFade("Leap", 0.01f, WalkLayer);
    m_PlayingLeaping = true;
    co_await Engine::WaitForSeconds(1);
    m_CoPlayLeapingAnimation = {};
    m_PlayingLeaping = false;
}

// Sent to all devices with no separate local call, so this device also plays it through the remote
// call.
void HumanoidAnimationController::PlayStunAnimation() { Net::Call(*this, "PlayStunAnimationInternal", Net::Target::All); }

void HumanoidAnimationController::PlayStunAnimationInternal() { CrossFade("Stunned", 0.5f, UpperBodyLayer); }

void HumanoidAnimationController::PlayDeadAnimation() {
    // The walk layer goes first, so that leg movement does not mix into the death pose;
    // Reinitialize turns it back on.
    DisableWalkLayer();
    // The roll is 1 or 2, an even chance for either state. It is made locally and not sent from
    // here.
    CrossFade(Engine::Random::Range(1, 3) == 1 ? "Death1" : "Death2", 0.01f, -1);
}

void HumanoidAnimationController::Reinitialize() {
    EnableWalkLayer();
    CrossFade("Cleanup", 0.01f, UpperBodyLayer);
    CrossFade("Cleanup", 0.01f, WalkLayer);
}

void HumanoidAnimationController::Rebind() {
    if (auto* a = Animator()) a->Rebind();
    // The remembered values must be reset along with the animator, or the setters would take a
    // repeated value for unchanged and not write it.
    m_PreviousSprinting = m_PreviousCrouching = m_PreviousWalking = false;
    m_PreviousMoveSpeed = 0;
    m_PreviousFireAnimationSpeed = 0;
    // The crouch flag was cleared without SetCrouching, so the capsule has to be brought back to
    // standing height here.
    FitBodyToPose();
}

void HumanoidAnimationController::SetLayerWeight(int index, float weight) {
    if (auto* a = Animator()) a->SetLayerWeight(index, weight);
}

}  // namespace Tarvex
