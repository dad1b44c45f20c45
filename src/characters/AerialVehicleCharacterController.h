#pragma once
#include "characters/MachineCharacterController.h"
#include "engine/core/Event.h"

namespace Tarvex {

// A computer-run aircraft (the light gunship): keeps station above and
// beside the local player's soldier rather than its target, fires at the
// nearest unit of the other team, tilts the way it flies and leaves when
// told to retreat or when its ammunition is spent.
class AerialVehicleCharacterController : public MachineCharacterController, public IMovable {
    ENGINE_COMPONENT(AerialVehicleCharacterController)
public:
    static constexpr float TiltSmoothing = 0.03f;
    static constexpr float MovementSmoothing = 0.01f;

    void Update() override;
    void FixedUpdate() override;
    bool Flies() const override { return true; }

    float MoveSpeed() const override { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) override { m_MoveSpeed = speed; }
    Engine::Event<>& OnLeft() { return m_OnLeft; }
    bool Retreating() const { return m_Retreat; }
    Engine::Vector2 Movement() const { return m_Movement; }

    void Retreat();
    void SyncDead() override;
    bool IsPlayerLeft() const;
    // The velocity wanted this step (before smoothing).
    Engine::Vector2 WantedVelocity() const;
    // The tilt wanted this frame.
    float WantedTilt() const;

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Template data.
    float m_MoveSpeed = 0.2f;
    float m_FloatSpeed = 0.2f;
    Engine::Transform* m_RotateRoot = nullptr;
    float m_MaxRotateAngle = 5;
    float m_MaxBackRotateAngle = -20;
    float m_HoverHorizontalThreshold = 5;
    float m_HoverVerticalThreshold = 7;
    float m_ReturnYPosition = 20;

protected:
    void OnReturnToPool() override { m_OnLeft.RemoveAllListeners(); }
    bool SkipsUnit(const BaseCharacterController& /*unit*/) const override { return false; }
    bool Mirrored() const override { return false; }
    // The gunship leaves when its ammunition is spent.
    bool LimitedAmmunition() const override { return true; }
    void OnReinitialize() override;
    void OnEmbeddedWeapon(WeaponBase& weapon) override;

private:
    // The local player's soldier, if any.
    static const Engine::Transform* Soldier();
    void CheckDeparture();
    void Leave();
    void Tilt();

    float m_RotateAngle = 0;
    bool m_Retreat = false;
    float m_RetreatStartY = 0;
    Engine::Vector2 m_Movement{};
    Engine::Event<> m_OnLeft;
};

}  // namespace Tarvex
