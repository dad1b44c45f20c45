/*
 * Aims and fires the gun and runs its parachute drop, with the host deciding both. On the host,
 * SetAirDrop starts a fall, FixedUpdate waits for Landed, and the cleared drop flag then lets
 * Update pick targets. Other peers turn the gun to the streamed angle, and remote calls bring them
 * the sounds and parachute animation.
 */
#include "characters/StationaryVehicleCharacterController.h"

#include "app/audio/AudioManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/ParachuteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

ENGINE_REGISTER(StationaryVehicleCharacterController, MachineCharacterController) {
    c.Field("m_WhatIsGround", &StationaryVehicleCharacterController::m_WhatIsGround);
    c.Field("m_GroundCheck", &StationaryVehicleCharacterController::m_GroundCheck);
    c.Remote("SyncAirDrop", &StationaryVehicleCharacterController::SyncAirDrop, Engine::CallPolicy::HostOnly);
    c.Remote("SyncGrounded", &StationaryVehicleCharacterController::SyncGrounded, Engine::CallPolicy::HostOnly);
}

// Clears what an earlier life left behind: a stale m_AirDropping would keep Update from aiming,
// and a stale landing position could end the next drop too early.
void StationaryVehicleCharacterController::OnReinitialize() {
    MachineCharacterController::OnReinitialize();
    m_AirDropping = false;
    m_Grounded = false;
    m_HasAirDroppingTargetPosition = false;
}

void StationaryVehicleCharacterController::Update() {
    if (!Net::IsHost()) {
        RotateGunToStreamedAngle();
        return;
    }
    if (!m_MachineInitialized || !m_TrackTarget || m_AirDropping) return;
    ChooseTarget();
    if (!AttackStep(GetDistance(m_TargetPosition), m_AttackDistance)) return;
    RotateGunToTarget();
}

// The flags and gravity change on the calling peer; SyncAirDrop carries just the sound and the
// animation. A tenth of the gravity slows the fall until FixedUpdate restores it.
void StationaryVehicleCharacterController::SetAirDrop() {
    m_AirDropping = true;
    m_Grounded = false;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(0.1f);
    Net::Call(*this, "SyncAirDrop", Net::Target::All);
}

void StationaryVehicleCharacterController::SetAirDropTargetPosition(Engine::Vector3 position) {
    m_AirDroppingTargetPosition = position;
    m_HasAirDroppingTargetPosition = true;
}

bool StationaryVehicleCharacterController::Landed() const {
    const Engine::Vector3 from = (m_GroundCheck ? *m_GroundCheck : GetTransform()).Position();
    // A mask of 0 counts as not set and falls back to the "Ground" layer.
    const std::uint32_t mask = m_WhatIsGround ? m_WhatIsGround : Engine::Layers::GetMask({"Ground"});
    // With a landing height of -3, a unit at -3.1 has landed even if this short ray down hits
    // nothing.
    if (Engine::Physics2D::RaycastAny({from.x, from.y}, {0, -1}, GroundProbeLength, mask)) return true;
    // The height test needs a landing position: a battlefield may lie below 0.
    return m_HasAirDroppingTargetPosition && GetTransform().Position().y <= m_AirDroppingTargetPosition.y;
}

void StationaryVehicleCharacterController::FixedUpdate() {
    if (!Net::IsHost() || !m_AirDropping || !Landed()) return;
    // Listeners run before the flags change, so they still see AirDropping true and Grounded
    // false.
    m_OnGrounded.Invoke(*this);
    // Forgotten with each landing, so a later drop without its own position is not ended by this
    // height.
    m_HasAirDroppingTargetPosition = false;
    m_AirDropping = false;
    m_Grounded = true;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(1);
    Net::Call(*this, "SyncGrounded", Net::Target::All);
}

void StationaryVehicleCharacterController::SyncAirDrop() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CargoPlaneFlyBySound());
    if (m_ParachuteAnimator) m_ParachuteAnimator->CrossFade("Deploy", 0.01f);
}

void StationaryVehicleCharacterController::SyncGrounded() { PlayLanding(); }

void StationaryVehicleCharacterController::PlayLanding() {
    const Engine::Vector3 p = GetTransform().Position();
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SmallExplosionShake({p.x, p.y});
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlayDistanceSound(p, audio->VehicleLandedSound());
    if (m_ParachuteAnimator) m_ParachuteAnimator->CrossFade("Fold", 0.01f);
}

void StationaryVehicleCharacterController::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(m_GunAngle);
}

void StationaryVehicleCharacterController::OnStreamRead(Engine::NetworkStreamReader& stream) {
    float angle = 0;
    // The last angle stays in use when the read returns false.
    if (ReadStreamedAngle(stream, angle)) m_GunAngle = angle;
}

}  // namespace Tarvex
