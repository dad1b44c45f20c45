#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/net/NetworkStream.h"

namespace Engine {
class NetworkView;
}

namespace Tarvex {

// Keeps a networked object's position (and rotation) the same on every
// device: the owner of the object's network view streams its pose, the
// copies glide toward it a fixed step per frame, and a teleport makes the
// copies jump.
class SyncTransform : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(SyncTransform)
public:
    void Awake() override;
    void Update() override;

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Tells the copies to jump to where the caller has already put its object.
    void Teleport(Engine::Vector3 destination);
    // Remote-call target of Teleport.
    void TeleportInternal(Engine::Vector3 destination);

    void SetSyncRotation(bool value) { m_SyncRotation = value; }
    Engine::Vector3 SynchronizedPosition() const { return m_SynchronizedPosition; }
    // Units a second, game time, a partner's soldier may cover between two
    // poses on the host (sprinting under the fastest rule and leaping stay
    // well inside), and the allowance for a late update.
    static constexpr double MaxPace = 40;
    static constexpr float PaceSlack = 2;
    float PositionLagCompensation() const { return m_PositionLagCompensation; }
    float RotationLagCompensation() const { return m_RotationLagCompensation; }

    static constexpr bool SyncTransform::*SyncRotationField() { return &SyncTransform::m_SyncRotation; }

private:
    Engine::NetworkView* View();

    Engine::Vector3 m_SynchronizedPosition{};
    Engine::Quaternion m_SynchronizedRotation{};
    float m_PositionLagCompensation = 0;
    float m_RotationLagCompensation = 0;
    bool m_SyncRotation = true;
    // The pace check of a partner's poses on the host.
    Engine::Vector3 Paced(Engine::Vector3 position);
    double m_PacedAt = -1;
    bool m_PaceWarned = false;
    Engine::Handle<Engine::NetworkView> m_View;
};

} // namespace Tarvex
