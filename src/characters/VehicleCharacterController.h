#pragma once
#include <vector>

#include "characters/MachineCharacterController.h"

namespace Tarvex {

class CharacterMovementController;

// A computer-run ground vehicle (technical, armoured car, infantry
// fighting vehicle, tank): drives toward the nearest unit of the other team
// until it is within its attack distance (plus a random offset drawn once),
// backs away from one that comes too close, turns its gun, fires after a
// short wait and faces the target. It can be air-dropped on a parachute.
class VehicleCharacterController : public MachineCharacterController, public IMovable, public IAirDroppable {
    ENGINE_COMPONENT(VehicleCharacterController)
public:
    static constexpr float MovementSmoothing = 0.3f;

    void Update() override;
    void FixedUpdate() override;

    float MoveSpeed() const override { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) override { m_MoveSpeed = speed; }
    CharacterEvent& OnGrounded() override { return m_OnGrounded; }
    bool AirDropping() const { return m_AirDropping; }
    bool RotateWheels() const { return m_RotateWheels; }
    float CurrentWheelRotatingSpeed() const { return m_CurrentWheelRotatingSpeed; }
    float Movement() const { return m_Movement; }
    float ActualAttackDistance() const { return m_AttackDistance + m_CalculatedAttackDistanceOffset; }
    void SetCalculatedAttackDistanceOffset(float offset) { m_CalculatedAttackDistanceOffset = offset; }
    CharacterMovementController* CharacterController();

    // The drive input wanted at distance `d` from a target on that side.
    float DesiredMovement(float d, bool targetLeft) const;
    // True when a living, landed vehicle of the same side stands within
    // `m_VehicleSpacing` on the side the input `movement` drives toward,
    // so a column of vehicles queues instead of driving into one heap.
    bool FriendlyVehicleInWay(float movement);
    // True once the vehicle has been driving without moving for a while:
    // something solid (cover) stands in its way. A blocked vehicle fires
    // from where it stands at a target its gun reaches.
    bool Blocked() const { return m_BlockedTime >= BlockedAfter; }
    // Its gun reaches the target from where it stands.
    bool GunReachesTarget();
    // Lifts it onto low cover ahead on the side `way`: false when nothing
    // low enough stands there.
    bool ClimbOntoLowCover(float way);
    static constexpr float BlockedAfter = 0.75f;
    static constexpr float BlockedStep = 0.001f;  // less than this in a step is standing
    // Host: starts a fall on the parachute.
    void SetAirDrop();
    void HandleWheels(bool rotate);

    // Remote calls.
    void SyncAirDrop();
    void SyncGrounded();

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Template data.
    float m_MoveSpeed = 0.2f;
    bool m_KeepDistanceFromTargetInEngaging = true;
    float m_MinimumEngagingDistance = 4;
    float m_EngagingBackwardSpeed = 0.2f;
    std::vector<Engine::Transform*> m_Wheels;
    float m_WheelRotateSpeed = 1;
    float m_MaxWheelRotateSpeed = 2;
    bool m_InvertWheelRotation = false;
    float m_MinRandomAttackDistanceOffset = -2.5f;
    float m_MaxRandomAttackDistanceOffset = 0;
    // Centre-to-centre distance kept to a friendly vehicle ahead (0: none).
    float m_VehicleSpacing = 0;
    // Cover at most this high it climbs over when held by it with a target
    // out of its gun's reach (0: never), looked for this far ahead.
    float m_ClimbHeight = 0.8f;
    float m_ClimbSearch = 2.5f;

protected:
    void OnReturnToPool() override { m_OnGrounded.RemoveAllListeners(); }
    void OnMachineStart() override;
    bool SkipsUnit(const BaseCharacterController& unit) const override;

private:
    bool m_RotateWheels = false;
    float m_CurrentWheelRotatingSpeed = 0;
    float m_CalculatedAttackDistanceOffset = 0;
    bool m_AirDropping = false;
    float m_Movement = 0;
    float m_TargetDistance = 0;
    float m_BlockedTime = 0;
    float m_LastX = 0;
    CharacterMovementController* m_CharacterController = nullptr;
    CharacterEvent m_OnGrounded;
};

}  // namespace Tarvex
