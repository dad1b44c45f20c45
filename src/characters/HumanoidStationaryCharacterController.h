#pragma once
#include "characters/HumanoidAIController.h"
#include "characters/UnitInterfaces.h"

namespace Tarvex {

// A crouching gunner behind a mounted weapon that never moves: it turns
// toward the nearest unit of the other team (aircraft included) and fires
// when that unit is within its attack distance.
class HumanoidStationaryCharacterController : public HumanoidAIController, public IAttackable {
    ENGINE_COMPONENT(HumanoidStationaryCharacterController)
public:
    float AttackDistance() const override { return m_AttackDistance; }
    void SetAttackDistance(float distance) override { m_AttackDistance = distance; }
    float PredelayTimeToAttack() const override { return m_PredelayTimeToAttack; }
    void SetPredelayTimeToAttack(float seconds) override { m_PredelayTimeToAttack = seconds; }
    void Teleport(Engine::Vector3 destination) override;

protected:
    bool DrawsAttackOffset() const override { return false; }
    bool CrouchesOnContact() const override { return false; }
    bool NeedsActiveToFight() const override { return false; }
    bool RollsLoot() const override { return false; }
    void OnAIReady() override;
    void OnLateUpdate() override;
};

}  // namespace Tarvex
