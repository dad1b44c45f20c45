/*
 * Runs a ground vehicle on the host and mirrors its wheels and gun on clients. Update picks a
 * target, stores the distance to it and handles firing, wheels and gun; FixedUpdate reads that
 * distance to drive, queue behind friendly vehicles and climb low cover. The blocked timer kept in
 * FixedUpdate feeds back into Update, where it can widen the firing reach. An air drop suspends
 * both until the vehicle is grounded.
 */
#include "characters/VehicleCharacterController.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/CharacterMovementController.h"
#include "characters/Health.h"
#include "characters/ParachuteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(VehicleCharacterController, MachineCharacterController) {
    c.Field("m_MoveSpeed", &VehicleCharacterController::m_MoveSpeed);
    c.Field("m_KeepDistanceFromTargetInEngaging", &VehicleCharacterController::m_KeepDistanceFromTargetInEngaging);
    c.Field("m_MinimumEngagingDistance", &VehicleCharacterController::m_MinimumEngagingDistance);
    c.Field("m_EngagingBackwardSpeed", &VehicleCharacterController::m_EngagingBackwardSpeed);
    c.Field("m_Wheels", &VehicleCharacterController::m_Wheels);
    c.Field("m_WheelRotateSpeed", &VehicleCharacterController::m_WheelRotateSpeed);
    c.Field("m_MaxWheelRotateSpeed", &VehicleCharacterController::m_MaxWheelRotateSpeed);
    c.Field("m_InvertWheelRotation", &VehicleCharacterController::m_InvertWheelRotation);
    c.Field("m_MinRandomAttackDistanceOffset", &VehicleCharacterController::m_MinRandomAttackDistanceOffset);
    c.Field("m_MaxRandomAttackDistanceOffset", &VehicleCharacterController::m_MaxRandomAttackDistanceOffset);
    c.Field("m_VehicleSpacing", &VehicleCharacterController::m_VehicleSpacing);
    c.Field("m_ClimbHeight", &VehicleCharacterController::m_ClimbHeight);
    c.Remote("SyncAirDrop", &VehicleCharacterController::SyncAirDrop, Engine::CallPolicy::HostOnly);
    c.Remote("SyncGrounded", &VehicleCharacterController::SyncGrounded, Engine::CallPolicy::HostOnly);
}

CharacterMovementController* VehicleCharacterController::CharacterController() {
    if (!m_CharacterController) m_CharacterController = GetGameObject().GetComponent<CharacterMovementController>();
    return m_CharacterController;
}

// With the default range of -2.5 to 0, a vehicle whose attack distance is 10 gets a stopping
// distance between 7.5 and 10, so a group does not halt at one common distance.
void VehicleCharacterController::OnMachineStart() {
    m_CalculatedAttackDistanceOffset =
        Engine::Random::Range(m_MinRandomAttackDistanceOffset, m_MaxRandomAttackDistanceOffset);
}

// A vehicle still on its parachute counts as airborne: one that cannot attack aerial units passes
// it over until it lands.
bool VehicleCharacterController::SkipsUnit(const BaseCharacterController& unit) const {
    if (m_CanAttackAerial) return false;
    if (IsAerial(unit)) return true;
    const auto* vehicle = dynamic_cast<const VehicleCharacterController*>(&unit);
    return vehicle && vehicle->AirDropping();
}

void VehicleCharacterController::Update() {
    // Clients choose no target: m_RotateWheels and the gun angle come from OnStreamRead, and the
    // wheel speed is worked out locally from that flag.
    if (!Net::IsHost()) {
        HandleWheels(m_RotateWheels);
        RotateGunToStreamedAngle();
        return;
    }
    if (!Active() || !m_MachineInitialized || !m_TrackTarget || m_AirDropping) return;
    ChooseTarget();
    m_TargetDistance = GetDistance(m_TargetPosition);
    // Held short of its distance by cover, it fires from where it stands at
    // a target its gun reaches.
    float reach = ActualAttackDistance();
    // With an attack distance of 10, an offset of -2 and a gun range of 12, the reach is 8 while
    // driving freely and 12 when blocked. Taking the larger value keeps a short gun range from
    // shrinking it.
    if (Blocked())
        if (WeaponBase* gun = CurrentWeapon()) reach = std::max(reach, gun->GetRange());
    if (!AttackStep(m_TargetDistance, reach)) return;
    m_RotateWheels = m_TargetDistance > m_AttackDistance;
    HandleWheels(m_RotateWheels);
    RotateGunToTarget();
}

// The result is signed along x. With the default speeds, a reach of 8 and the target to the left,
// distance 9 gives -0.2 (closing in), 6 gives 0 and 3 gives +0.2 (backing off).
float VehicleCharacterController::DesiredMovement(float d, bool targetLeft) const {
    const float toward = targetLeft ? -1.0f : 1.0f;
    if (d > ActualAttackDistance()) return m_MoveSpeed * toward;
    if (d <= m_MinimumEngagingDistance && m_KeepDistanceFromTargetInEngaging) return -m_EngagingBackwardSpeed * toward;
    return 0;
}

bool VehicleCharacterController::FriendlyVehicleInWay(float movement) {
    if (m_VehicleSpacing <= 0 || movement == 0) return false;
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return false;
    const float x = GetTransform().Position().x;
    for (BaseCharacterController* unit : units->GetSpawnedUnits(UnitTeam())) {
        auto* other = dynamic_cast<VehicleCharacterController*>(unit);
        if (!other || other == this || !other->Active() || other->AirDropping()) continue;
        if (Tarvex::Health* health = other->Health(); health && health->Dead()) continue;
        // Flipped by the heading so that positive means in front: at x 5 driving left, a vehicle
        // at x 3 is 2 ahead. Two vehicles at the same x give 0 and neither waits, so they do not
        // hold each other up.
        const float ahead = (other->GetTransform().Position().x - x) * (movement < 0 ? -1.0f : 1.0f);
        // One heading for a target on the other side is passing, not queueing.
        const bool sameWay = !other->m_HasTarget || other->IsTargetLeft() == IsTargetLeft();
        if (ahead > 0 && ahead < m_VehicleSpacing && sameWay) return true;
    }
    return false;
}

void VehicleCharacterController::FixedUpdate() {
    if (!Net::IsHost()) return;
    if (m_AirDropping) {
        CharacterMovementController* mover = CharacterController();
        if (!mover || !mover->Grounded()) return;
        // Cleared before the remote call and the event, so the landing is handled once and
        // listeners already see AirDropping() as false.
        m_AirDropping = false;
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(1);
        Net::Call(*this, "SyncGrounded", Net::Target::All);
        mover->SetCheckGround(false);
        m_OnGrounded.Invoke(*this);
        return;
    }
    if (!Active() || !m_MachineInitialized || !m_TrackTarget || !m_HasTarget) return;
    float desired = DesiredMovement(m_TargetDistance, IsTargetLeft());
    // Queueing sets the wanted input to 0, which also resets the blocked timer below, so a waiting
    // vehicle is not taken for one held by cover.
    if (FriendlyVehicleInWay(desired)) desired = 0;
    // Driving on without getting anywhere: something solid is in the way.
    const float x = GetTransform().Position().x;
    const float moved = std::fabs(x - m_LastX);
    m_LastX = x;
    // The timer runs only once the smoothed input is at least half the wanted one, so pulling away
    // from rest is not counted: for 0.2 the input goes 0.06, then 0.102, passing the 0.1 mark
    // after two steps. Below that mark the time is held, not cleared.
    if (desired == 0 || moved >= BlockedStep) m_BlockedTime = 0;
    else if (std::fabs(m_Movement) >= 0.5f * std::fabs(desired)) m_BlockedTime += Engine::Time::FixedDeltaTime();
    // Held by low cover with a target its gun does not reach from there: it
    // climbs onto the cover and drives on over it.
    if (Blocked() && desired != 0 && !GunReachesTarget() && ClimbOntoLowCover(desired < 0 ? -1.0f : 1.0f))
        m_BlockedTime = 0;
    m_Movement = Engine::Lerp(m_Movement, desired, MovementSmoothing);
    if (CharacterMovementController* mover = CharacterController()) mover->Move(m_Movement, false);
}

// Uses the distance stored by the last Update and the gun's own range, not the attack distance;
// false without a weapon.
bool VehicleCharacterController::GunReachesTarget() {
    const WeaponBase* gun = CurrentWeapon();
    return gun && m_TargetDistance <= gun->GetRange();
}

bool VehicleCharacterController::ClimbOntoLowCover(float way) {
    Engine::Rigidbody2D* body = Rigidbody();
    if (!body || m_ClimbHeight <= 0) return false;
    const Engine::Vector3 at = GetTransform().Position();
    const std::uint32_t solid = Engine::Physics2D::GetLayerCollisionMask(GetGameObject().Layer());
    // What stops it: the first solid thing along the ground ahead that is not its own.
    const Engine::Collider2D* cover = nullptr;
    Engine::Vector2 contact{};
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll({at.x, at.y + 0.15f}, {way, 0}, m_ClimbSearch, solid)) {
        if (!hit.collider || hit.collider->IsTrigger() || hit.collider->AttachedRigidbody() == body) continue;
        if (hit.collider->GetGameObject().Layer() == Engine::Layers::NameToLayer("Ground")) return false;  // a wall or a slope
        cover = hit.collider;
        contact = hit.point;
        break;
    }
    if (!cover) return false;
    // Its top, looked for from above just past the contact.
    const float from = at.y + m_ClimbHeight + 0.3f;
    float top = 0;
    bool found = false;
    // The ray comes down 0.05 past the contact and ends level with the vehicle's origin. At a
    // climb height of 0.8 it starts 1.1 up: a top at 0.6 is accepted, one at 0.95 is found but
    // refused below. Hits on other colliders, such as something lying on the cover, are ignored.
    for (const Engine::RaycastHit2D& hit :
         Engine::Physics2D::RaycastAll({contact.x + way * 0.05f, from}, {0, -1}, m_ClimbHeight + 0.3f, solid))
        if (hit.collider == cover) {
            top = hit.point.y;
            found = true;
            break;
        }
    if (!found || top - at.y > m_ClimbHeight) return false;
    body->Teleport({at.x + way * 0.3f, top + 0.05f, at.z});
    return true;
}

void VehicleCharacterController::HandleWheels(bool rotate) {
    const float rate = Engine::Time::DeltaTime() * m_WheelRotateSpeed;
    // With the default values of 1 and 2, the speed takes two seconds to reach its limit and one
    // to run down, as it falls at twice the rate. The clamp at 0 keeps the wheels from turning
    // backwards as they stop.
    if (rotate) m_CurrentWheelRotatingSpeed = std::min(m_CurrentWheelRotatingSpeed + rate, m_MaxWheelRotateSpeed);
    else m_CurrentWheelRotatingSpeed = std::max(m_CurrentWheelRotatingSpeed - 2 * rate, 0.0f);
    if (m_CurrentWheelRotatingSpeed <= 0) return;
    const float spin = m_InvertWheelRotation ? -m_CurrentWheelRotatingSpeed : m_CurrentWheelRotatingSpeed;
    for (Engine::Transform* wheel : m_Wheels)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Engine::Quaternion::Euler(0, 0, spin));
}

// The ground check must be on, since FixedUpdate waits for Grounded() to end the fall. On landing
// it switches the check off again and puts the gravity scale back to 1.
void VehicleCharacterController::SetAirDrop() {
    if (CharacterMovementController* mover = CharacterController()) mover->SetCheckGround(true);
    m_AirDropping = true;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(0.1f);
    Net::Call(*this, "SyncAirDrop", Net::Target::All);
}

void VehicleCharacterController::SyncAirDrop() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CargoPlaneFlyBySound());
    if (m_ParachuteAnimator) m_ParachuteAnimator->CrossFade("Deploy", 0.01f);
}

void VehicleCharacterController::SyncGrounded() {
    const Engine::Vector3 p = GetTransform().Position();
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SmallExplosionShake({p.x, p.y});
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlayDistanceSound(p, audio->VehicleLandedSound());
    if (m_ParachuteAnimator) m_ParachuteAnimator->CrossFade("Fold", 0.01f);
}

// The order and types written here must match what OnStreamRead takes out.
void VehicleCharacterController::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(m_RotateWheels);
    stream.Write(m_GunAngle);
}

void VehicleCharacterController::OnStreamRead(Engine::NetworkStreamReader& stream) {
    bool rotate = false;
    float angle = 0;
    // Both values go into locals first, so a failed read leaves the fields as they were.
    if (!stream.Read(rotate) || !ReadStreamedAngle(stream, angle)) return;
    m_RotateWheels = rotate;
    m_GunAngle = angle;
}

}  // namespace Tarvex
