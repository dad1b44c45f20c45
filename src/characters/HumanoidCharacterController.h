#pragma once
#include "characters/HumanoidAIController.h"
#include "characters/UnitInterfaces.h"

namespace Tarvex {

// The computer-controlled foot soldier (and, by template, zombies and
// bosses): walks toward the nearest unit of the other team until within its
// attack distance, fires after the pre-attack delay, backs off while
// reloading or when the target is too close, may crouch on first contact,
// sprints on Nightmare and can be boosted toward far targets.
class HumanoidCharacterController : public HumanoidAIController,
                                    public IMovable,
                                    public IAttackable,
                                    public IStunnable,
                                    public IStumbler,
                                    public IScalable {
    ENGINE_COMPONENT(HumanoidCharacterController)
public:
    void FixedUpdate() override;

    float MoveSpeed() const override { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) override { m_MoveSpeed = speed; }
    float AttackDistance() const override { return m_AttackDistance; }
    void SetAttackDistance(float distance) override { m_AttackDistance = distance; }
    float PredelayTimeToAttack() const override { return m_PredelayTimeToAttack; }
    void SetPredelayTimeToAttack(float seconds) override { m_PredelayTimeToAttack = seconds; }
    bool Stunned() const override { return m_Stunned; }
    void SetStunned(bool stunned) override { m_Stunned = stunned; }
    void Stun(float time) override { StartStun(time); }
    bool Stumbled() const override { return m_Stumbled; }
    void SetStumbled(bool stumbled) override { m_Stumbled = stumbled; }
    int StumbleResistance() const override { return m_StumbleResistance; }
    void SetStumbleResistance(int resistance) override { m_StumbleResistance = resistance; }
    void Stumble() override { StartStumble(); }
    void Scale(float size) override;
    void SetBoostMoveSpeedOnFarTarget(bool boost) { m_BoostMoveSpeedOnFarTarget = boost; }
    bool SprintIfPossible() const { return m_SprintIfPossible; }
    void Teleport(Engine::Vector3 destination) override;

    // The x speed of one physics step (negative: to the left) and whether
    // it sprints, for a target at distance d on the left or the right.
    struct Step {
        float speed = 0;
        bool walking = false;
        bool sprinting = false;
        float animSpeed = 1;
    };
    Step PlanStep(float d, bool targetLeft, bool reloading) const;
    // True when a living soldier of the same side stands within
    // `m_InfantrySpacing` on the side the speed walks toward (at about the
    // same height), so a group spreads out instead of standing as one.
    // Friends closer than `besideWithin` (the ones a unit steps out of) do
    // not count.
    bool FriendlyInWay(float speed, float besideWithin = 0);
    // -1 or +1: the way to step out of a living friend standing within half
    // `m_InfantrySpacing` of this one (the one of the two with the lower
    // view id stays put); 0 when no friend is that close.
    float StepOutOfFriend(bool targetLeft);

    // The uniform's colour on every device (the host's call): a mode's
    // design of the kind, or the template's own look again.
    void Tint(Engine::Color color);

    // Remote calls.
    void SyncScale(float size);
    void SyncTint(float r, float g, float b, float a);
    void StumbleRemote() { StumbleRequested(); }

    // Template data.
    float m_MoveSpeed = 0.2f;
    bool m_BoostMoveSpeedOnFarTarget = false;
    float m_BoostMoveSpeedDistance = 25;
    float m_BoostMoveSpeedMultiplier = 3;
    float m_ReloadBackwardSpeed = 0.15f;
    bool m_KeepDistanceFromTargetInEngaging = true;
    float m_MinimumEngagingDistance = 2;
    float m_EngagingBackwardSpeed = 0.3f;
    bool m_CanSprint = true;
    float m_SprintDistance = 10;
    float m_SprintSpeedRate = 1.25f;
    // Centre-to-centre distance kept to a soldier of the same side ahead
    // (0: none; the arena modes set a body's width).
    float m_InfantrySpacing = 0;
    static constexpr float BodyWidth = 0.6f;

protected:
    // Aircraft are out of a rifleman's reach: it fights what is on the ground.
    bool SkipsTarget(const BaseCharacterController& unit) const override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool m_SprintIfPossible = false;
};

}  // namespace Tarvex
