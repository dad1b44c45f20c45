#pragma once
#include <string>

#include "app/WeaponType.h"
#include "weapons/WeaponVocabulary.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Anim {
class Animator;
}

namespace Tarvex {

class WeaponBase;

// The usual hold of a weapon class (for bodies that show a class only).
WeaponAnimationType WeaponAnimationTypeOf(WeaponType type);

// The bridge between a humanoid's logic and its skeletal animator (the
// upper-body layer 0 and the walk layer 1): movement parameters written
// only when they change, named states with fixed cross-fades, and the
// one-shot poses mirrored to the other devices by remote call.
class HumanoidAnimationController : public Engine::Component {
    ENGINE_COMPONENT(HumanoidAnimationController)
public:
    static constexpr int UpperBodyLayer = 0;
    static constexpr int WalkLayer = 1;

    Engine::Anim::Animator* Animator();

    void SetSprinting(bool sprinting);
    void SetCrouching(bool crouching);
    void SetWalking(bool walking);
    void SetMoveSpeed(float speed);
    void SetFireAnimationSpeed(float speed);

    // Cross-fade 0.1 s on the first layer with the state; the host mirrors it.
    void PlayAnimation(std::string name);
    // Cross-fade 0.1 s on layer 0, mirrored by whoever calls it.
    void PlayUpperBodyAnimation(const std::string& name);
    void PlayUpperBodyAnimationInternal(std::string name);
    void SetWeaponStandAnimation(const WeaponBase* weapon);
    void PlayFireAnimation(const WeaponBase* weapon);
    void PlayStumbleAnimation(const WeaponBase* weapon);
    void SetStealthStandAnimation(const WeaponBase* weapon);
    void SetPatrolAnimation(const WeaponBase* weapon);
    // The reload pose, stretched over the weapon's reload time.
    void PlayReloadAnimation(const WeaponBase* weapon);
    void PlayReportingAnimation() { PlayAnimation("ReportSuspicious"); }
    void PlayLeapingAnimation(const WeaponBase* weapon);
    void PlayLeapingAnimationInternal(std::string name);
    void PlayStunAnimation();
    void PlayStunAnimationInternal();
    void PlayDeadAnimation();

    void Reinitialize();
    void Rebind();
    void SetLayerWeight(int index, float weight);
    void EnableWalkLayer() { SetLayerWeight(WalkLayer, 1); }
    void DisableWalkLayer() { SetLayerWeight(WalkLayer, 0); }
    bool PlayingLeaping() const { return m_PlayingLeaping; }

    // State names of a weapon ("IdleRifle", "FireRifle", "LeapFromRifle"...).
    static std::string StandName(const WeaponBase* weapon);
    static std::string FireName(const WeaponBase* weapon);
    static std::string StumbleName(const WeaponBase* weapon);
    static std::string StealthStandName(const WeaponBase* weapon);
    static std::string PatrolName(const WeaponBase* weapon);
    static std::string ReloadName(const WeaponBase* weapon);
    // Throws "Invalid Weapon Animation Type: " for holds without a leap.
    static std::string LeapingName(const WeaponBase* weapon);

    // Share of the standing height the body's shape keeps while crouching:
    // a crouched soldier is harder to hit and hides behind waist-high cover.
    static constexpr float CrouchingHeight = 0.7f;

private:
    Engine::Routine CoPlayLeapingAnimation(std::string name);
    // Fits the unit's body capsule to the pose (standing or crouched).
    void FitBodyToPose();
    bool CrossFade(const std::string& name, float seconds, int layer);

    Engine::Anim::Animator* m_Animator = nullptr;
    bool m_PreviousSprinting = false;
    bool m_PreviousCrouching = false;
    bool m_PreviousWalking = false;
    float m_PreviousMoveSpeed = 0;
    bool m_PlayingLeaping = false;
    Engine::RoutineHandle m_CoPlayLeapingAnimation;
    float m_PreviousFireAnimationSpeed = 0;
    // The body capsule's standing size and offset, read at first use.
    bool m_BodyRead = false;
    Engine::Vector2 m_StandingSize{}, m_StandingOffset{};
};

}  // namespace Tarvex
