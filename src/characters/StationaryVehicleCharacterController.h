#pragma once
#include <cstdint>

#include "characters/MachineCharacterController.h"

namespace Tarvex {

// A gun that never moves (sentry gun, rocket sentry, anti-air turret): turns
// toward the nearest unit of the other team, fires after a short wait while
// that unit is within range and faces it. It can be air-dropped on a
// parachute and lands on ground or at a given height.
class StationaryVehicleCharacterController : public MachineCharacterController, public IAirDroppable {
    ENGINE_COMPONENT(StationaryVehicleCharacterController)
public:
    static constexpr float GroundProbeLength = 0.25f;

    void Update() override;
    void FixedUpdate() override;

    CharacterEvent& OnGrounded() override { return m_OnGrounded; }
    bool AirDropping() const { return m_AirDropping; }
    bool Grounded() const { return m_Grounded; }
    bool HasAirDroppingTargetPosition() const { return m_HasAirDroppingTargetPosition; }

    void SetAirDrop();
    void SetAirDropTargetPosition(Engine::Vector3 position);

    // Remote calls.
    void SyncAirDrop();
    void SyncGrounded();

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Template data.
    std::uint32_t m_WhatIsGround = 0;
    Engine::Transform* m_GroundCheck = nullptr;

protected:
    void OnReturnToPool() override { m_OnGrounded.RemoveAllListeners(); }
    void OnReinitialize() override;

private:
    bool Landed() const;
    void PlayLanding();

    bool m_AirDropping = false;
    bool m_Grounded = false;
    bool m_HasAirDroppingTargetPosition = false;
    Engine::Vector3 m_AirDroppingTargetPosition{};
    CharacterEvent m_OnGrounded;
};

}  // namespace Tarvex
