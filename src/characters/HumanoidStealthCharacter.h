#pragma once
#include <vector>

#include "battle/StealthDetector.h"
#include "characters/HumanoidCharacterController.h"

namespace Tarvex {

class IStealthMode;

// The guard of the stealth missions: stands watch or walks a patrol route
// with a detector until it notices someone; then it fights like a foot
// soldier. A guard that notices while the nearest soldier is far first
// radios the alarm, which after five seconds turns the mission loud; one
// that notices, is hit or dies alerts the watchers around it.
class HumanoidStealthCharacter : public HumanoidCharacterController {
    ENGINE_COMPONENT(HumanoidStealthCharacter)
public:
    static constexpr float ReportTime = 5;
    static constexpr float StealthPredelayFactor = 1.5f;

    void Update() override;
    void FixedUpdate() override;
    void Stun(float time) override;

    void SetPatrolPoints(std::vector<Engine::Vector3> points);
    void SetIdleFacingLeft(bool left) { m_IdleFacingLeft = left; }
    bool Reporting() const { return m_Reporting; }
    int CurrentPatrolPointIndex() const { return m_CurrentPatrolPointIndex; }
    bool PatrolHold() const { return m_PatrolHold; }
    Tarvex::StealthDetector* StealthDetector();

    // Alerts the watchers within that distance that face the guard (or see
    // both ways); the guard's own detector is among them.
    void WakeUpNearByEnemies(float detectDistance);
    // Radios the alarm: stands still for five seconds, then the mission
    // turns loud unless the guard died meanwhile.
    void ReportSuspicious();
    // Distance to the nearest living player's soldier; none counts as far.
    float DistanceToNearestSoldier() const;

    // Template data.
    float m_PatrolMoveSpeed = 0.15f;
    std::vector<Engine::Vector3> m_PatrolPoints;
    float m_PatrolMoveTime = 10;
    float m_PatrolPointDetectDistance = 0.5f;
    float m_DetectDistance = 12.5f;
    bool m_IdleFacingLeft = true;

protected:
    void OnStart() override;
    void OnReinitialize() override;
    void OnAIReady() override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;
    void OnLateUpdate() override;
    bool SkipsTarget(const BaseCharacterController& unit) const override;
    float AttackPredelay() const override;

private:
    Tarvex::AIState State();
    bool Loud() const;
    IStealthMode* Mode() const;
    void OnStateChanged(Tarvex::AIState state);
    void OnFirstHit(int attackerViewID);
    void PatrolStep();
    void WeaponStance();
    void StealthStance();
    Engine::Routine CoReport();
    Engine::Routine CoStealthStun(float time);

    int m_CurrentPatrolPointIndex = 0;
    bool m_PatrolHold = true;
    bool m_PatrolShouldMove = false;
    float m_PatrolHoldTime = 0;
    bool m_PatrolFacingLeft = false;
    bool m_Reporting = false;
    Engine::RoutineHandle m_CoReporting;
    Engine::RoutineHandle m_CoStealthStun;
    Engine::Handle<Tarvex::StealthDetector> m_StealthDetector;
    int m_StateListener = 0;
};

}  // namespace Tarvex
