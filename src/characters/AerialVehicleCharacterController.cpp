/*
 * Flies a computer-run aircraft from the host. Update picks a target, attacks, tilts the body and
 * aims the gun, while FixedUpdate smooths the velocity from WantedVelocity into the rigid body.
 * Station is kept relative to the local soldier, but firing range is measured to the target. An
 * empty weapon or a Retreat call switches to a climb that ends in Leave, which removes the
 * aircraft without a death. Other devices take just the tilt and gun angles from the stream and
 * turn towards them.
 */
#include "characters/AerialVehicleCharacterController.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex {

namespace {
// Called in from high above (air support arrives out of the sky), the
// aircraft comes down fast, slowing as it nears its band: down to this
// height over the band the plain sink rate holds.
constexpr float FlyInMargin = 5;
// Metres a second of descent per metre above that, up to the top speed
// (the rate it climbs away at when it leaves).
constexpr float FlyInRate = 1;
constexpr float FlyInSpeed = 5;
}  // namespace

ENGINE_REGISTER(AerialVehicleCharacterController, MachineCharacterController) {
    c.Field("m_MoveSpeed", &AerialVehicleCharacterController::m_MoveSpeed);
    c.Field("m_FloatSpeed", &AerialVehicleCharacterController::m_FloatSpeed);
    c.Field("m_RotateRoot", &AerialVehicleCharacterController::m_RotateRoot);
    c.Field("m_MaxRotateAngle", &AerialVehicleCharacterController::m_MaxRotateAngle);
    c.Field("m_MaxBackRotateAngle", &AerialVehicleCharacterController::m_MaxBackRotateAngle);
    c.Field("m_HoverHorizontalThreshold", &AerialVehicleCharacterController::m_HoverHorizontalThreshold);
    c.Field("m_HoverVerticalThreshold", &AerialVehicleCharacterController::m_HoverVerticalThreshold);
    c.Field("m_ReturnYPosition", &AerialVehicleCharacterController::m_ReturnYPosition);
    c.Method("Retreat", &AerialVehicleCharacterController::Retreat);
}

const Engine::Transform* AerialVehicleCharacterController::Soldier() {
    // Asked for anew at each use, because there may be no local soldier; every caller handles
    // null.
    const PlayerController* soldier = PlayerController::Instance();
    return soldier ? &soldier->GetTransform() : nullptr;
}

bool AerialVehicleCharacterController::IsPlayerLeft() const {
    const Engine::Transform* soldier = Soldier();
    // Also false when there is no soldier or both share the same x, so false does not prove that
    // the soldier is to the right.
    return soldier && GetTransform().Position().x > soldier->Position().x;
}

void AerialVehicleCharacterController::OnReinitialize() {
    MachineCharacterController::OnReinitialize();
    // An aircraft used again after a retreat would otherwise go on climbing away with its old
    // velocity.
    m_Retreat = false;
    m_Movement = {};
}

void AerialVehicleCharacterController::OnEmbeddedWeapon(WeaponBase& weapon) {
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->SetAmmoText(weapon, AmmoTextFormat::CurrentAmmoOnly);
    weapon.OnFire().AddListener(*this, [this](WeaponBase& w) {
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->SetAmmoText(w, AmmoTextFormat::CurrentAmmoOnly);
        // The shot that empties the weapon starts the retreat, after the ammo text has been
        // brought up to date.
        if (w.IsAmmoOut()) Retreat();
    });
    weapon.OnReloadFinish().AddListener(*this, [this](WeaponBase& w) {
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->SetAmmoText(w, AmmoTextFormat::CurrentAmmoOnly);
    });
}

void AerialVehicleCharacterController::Retreat() {
    // Only the first call counts, so the start height cannot creep up with the climb and put off
    // the departure.
    if (m_Retreat) return;
    m_Retreat = true;
    m_RetreatStartY = GetTransform().Position().y;
}

void AerialVehicleCharacterController::Update() {
    if (!Net::IsHost()) {
        TurnLocallyTo(m_RotateRoot, m_RotateAngle);
        RotateGunToStreamedAngle();
        return;
    }
    if (!m_MachineInitialized || !m_TrackTarget) return;
    // From here on the aircraft no longer picks targets, attacks or tilts; it only checks whether
    // it is high enough to go.
    if (m_Retreat) {
        CheckDeparture();
        return;
    }
    ChooseTarget();
    // When the attack step returns false, tilt and gun keep their angles for this frame.
    if (!AttackStep(GetDistance(m_TargetPosition), m_AttackDistance)) return;
    Tilt();
    RotateGunToTarget();
}

// Level near the soldier or without one. Farther off, the defaults give 5 degrees with the soldier
// to the left and -20 otherwise.
float AerialVehicleCharacterController::WantedTilt() const {
    const Engine::Transform* soldier = Soldier();
    if (!soldier || GetDistance(soldier->Position()) <= m_HoverHorizontalThreshold) return 0;
    return IsPlayerLeft() ? m_MaxRotateAngle : m_MaxBackRotateAngle;
}

void AerialVehicleCharacterController::Tilt() {
    if (!m_RotateRoot) return;
    // Closes 3 percent of the gap each frame: from 0 towards -20 the angle goes to -0.6 and then
    // to about -1.18.
    m_RotateAngle = Engine::Lerp(m_RotateAngle, WantedTilt(), TiltSmoothing);
    m_RotateRoot->SetRotation(Engine::Quaternion::Euler(0, 0, m_RotateAngle));
}

void AerialVehicleCharacterController::CheckDeparture() {
    const Engine::Transform* soldier = Soldier();
    // The climb is measured from where the soldier is now, or from the start height if there is
    // none. With the soldier at y 3 and the default 20, the aircraft leaves at y 23.
    const float reference = soldier ? soldier->Position().y : m_RetreatStartY;
    if (GetTransform().Position().y - reference >= m_ReturnYPosition) Leave();
}

void AerialVehicleCharacterController::Leave() {
    // Raised first, while the aircraft is still registered and still has its weapon.
    m_OnLeft.Invoke();
    // Leaving is no death: nobody hears of it, and the registry forgets it.
    if (Tarvex::Health* health = Health()) health->OnDead().RemoveAllListeners();
    if (InGameUnitManager* units = InGameUnitManager::Instance()) {
        // Must be a reference, since the erase below has to change the registry's own list.
        auto& list = units->GetSpawnedUnits(UnitTeam());
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // With both flags down, Update and FixedUpdate do nothing more on the host, even if they run
    // again before the object is gone.
    m_TrackTarget = false;
    m_MachineInitialized = false;
    DestroyEmbeddedWeapon();
    Net::Destroy(&GetGameObject());
}

Engine::Vector2 AerialVehicleCharacterController::WantedVelocity() const {
    // The way out is fixed, up and to the left, whatever the speed fields and the soldier's side.
    if (m_Retreat) return {-1, 5};
    const Engine::Transform* soldier = Soldier();
    if (!soldier) return {};
    const Engine::Vector3 p = GetTransform().Position(), s = soldier->Position();
    Engine::Vector2 wanted{};
    // Moves sideways only while both the soldier and the target are too far off; being near either
    // one holds x at 0. The default speed of 0.2 gives 2 units a second.
    if (GetDistance(s) > m_HoverHorizontalThreshold && GetDistance(m_TargetPosition) > m_AttackDistance)
        wanted.x = 10 * m_MoveSpeed * (s.x < p.x ? -1.0f : 1.0f);
    // With the defaults and the soldier at y 0, sink is 2. At y 13 the aircraft is 6 above its
    // band and wants -3; at y 20 it is 13 above, where the sum of 10 is capped to -5. At or below
    // y 7 it climbs at 2.
    const float sink = 10 * m_FloatSpeed, above = p.y - s.y - m_HoverVerticalThreshold;
    if (above > FlyInMargin)
        wanted.y = -std::min(FlyInSpeed, sink + FlyInRate * (above - FlyInMargin));
    else
        wanted.y = above > 0 ? -sink : sink;
    return wanted;
}

void AerialVehicleCharacterController::FixedUpdate() {
    if (!Net::IsHost() || !m_MachineInitialized || !m_TrackTarget || !m_HasTarget) return;
    const Engine::Vector2 wanted = WantedVelocity();
    // Takes up 1 percent of the difference each step, so from rest towards 2 the first step gives
    // 0.02.
    m_Movement = Engine::Vector2::Lerp(m_Movement, wanted, MovementSmoothing);
    // Flying in, the descent follows the wanted speed at once, so the
    // taper above the band brings it in without overshooting.
    if (wanted.y < -10 * m_FloatSpeed) m_Movement.y = wanted.y;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetVelocity(m_Movement);
}

void AerialVehicleCharacterController::SyncDead() {
    // The check lets this run whether or not the health has already reached dead on this device.
    if (Tarvex::Health* health = Health(); health && !health->Dead()) health->ForceSetDead();
    DisableSpriteRenderers();
    const Engine::Vector3 p = GetTransform().Position();
    AudioManager::PlayDistanceExplosionSound(p);
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->BigExplosionShake({p.x, p.y});
    VFXGenerator::SpawnEffect("Explosion", p, 2, 2);
}

void AerialVehicleCharacterController::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(m_RotateAngle);
    stream.Write(m_GunAngle);
}

void AerialVehicleCharacterController::OnStreamRead(Engine::NetworkStreamReader& stream) {
    float tilt = 0, gun = 0;
    // Both angles must be read before either is stored, so a bad update changes neither. The order
    // is that of OnStreamWrite.
    if (!ReadStreamedAngle(stream, tilt) || !ReadStreamedAngle(stream, gun)) return;
    m_RotateAngle = tilt;
    m_GunAngle = gun;
}

}  // namespace Tarvex
