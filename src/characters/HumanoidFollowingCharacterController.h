#pragma once
#include "characters/HumanoidAIController.h"
#include "characters/UnitInterfaces.h"

namespace Tarvex {

// A computer-controlled humanoid that keeps close to a follow target (the
// player's soldier, another unit or a scene point) and shoots at the
// nearest unit of the other team within its attack distance; it neither
// approaches enemies nor backs away from them.
class HumanoidFollowingCharacterController : public HumanoidAIController,
                                             public IMovable,
                                             public IAttackable,
                                             public IStunnable,
                                             public IStumbler {
    ENGINE_COMPONENT(HumanoidFollowingCharacterController)
public:
    void FixedUpdate() override;

    // With a target: follow it (its Health when it has one); none stops the following.
    void SetFollowingTarget(Engine::Transform* target);
    Engine::Transform* FollowTarget() const { return m_FollowTarget.Get() ? &m_FollowTarget.Get()->GetTransform() : nullptr; }
    float PositionOffset() const { return m_PositionOffset; }
    void SetPositionOffset(float offset) { m_PositionOffset = offset; }
    float RandomPositionOffset() const { return m_RandomPositionOffset; }
    void SetRandomPositionOffset(float offset) { m_RandomPositionOffset = offset; }
    bool WasStopped() const { return m_WasStopped; }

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
    void Teleport(Engine::Vector3 destination) override;
    void StumbleRemote() { StumbleRequested(); }

    // Template data.
    float m_MoveSpeed = 0.2f;
    float m_FollowDistance = 2;
    float m_PositionOffset = 0;

protected:
    // Aircraft are out of a rifleman's reach: it fights what is on the ground.
    bool SkipsTarget(const BaseCharacterController& unit) const override;
    bool NeedsActiveToFight() const override { return false; }
    const char* DeadOwnerWeaponText() const override {
        return "Weapon is iniitalized after owner is dead, so don't set the owner";
    }
    void OnLateUpdate() override;

private:
    bool FollowTargetAlive() const;

    Engine::Handle<Engine::GameObject> m_FollowTarget;
    Engine::Handle<Tarvex::Health> m_FollowTargetHealth;
    float m_RandomPositionOffset = 0;
    bool m_WasStopped = false;
};

}  // namespace Tarvex
