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
    Engine::Handle<Engine::NetworkView> m_View;
};

} // namespace Tarvex
