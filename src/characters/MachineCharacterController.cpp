/*
 * Arms a machine, picks its target, aims, fires, turns it and takes it apart on death.
 * ChooseTarget has to run before AttackStep, RotateGunToTarget and UpdateFacing, which read the
 * unit or point it stores. The host decides the facing and sends it with SyncFlip. OnDead removes
 * the weapon and calls SyncDead on all devices, where ShowDestroyed replaces the sprites with a
 * wreck and explosions. OnReinitialize prepares the same object for another life.
 */
#include "characters/MachineCharacterController.h"

#include <climits>
#include <cmath>

#include "app/DependencyController.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/Health.h"
#include "characters/ParachuteAnimator.h"
#include "characters/UnitTargeting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex {

// Net::Call finds the two remote methods by the strings given here, so a new name must be changed
// at the calls as well.
ENGINE_REGISTER(MachineCharacterController, BaseCharacterController) {
    c.Field("m_MeshRoot", &MachineCharacterController::m_MeshRoot);
    c.Field("m_Gun", &MachineCharacterController::m_Gun);
    c.Field("m_WeaponPosition", &MachineCharacterController::m_WeaponPosition);
    c.Field("m_ParachuteAnimator", &MachineCharacterController::m_ParachuteAnimator);
    c.Field("m_VehicleWeapon", &MachineCharacterController::m_VehicleWeapon);
    c.Field("m_CanAttackAerial", &MachineCharacterController::m_CanAttackAerial);
    c.Field("m_GunRotatingSpeed", &MachineCharacterController::m_GunRotatingSpeed);
    c.Field("m_AttackDistance", &MachineCharacterController::m_AttackDistance);
    c.Field("m_PredelayTimeToAttack", &MachineCharacterController::m_PredelayTimeToAttack);
    c.Field("m_HideWeaponSprites", &MachineCharacterController::m_HideWeaponSprites);
    c.Field("m_AimHeight", &MachineCharacterController::m_AimHeight);
    // Facing and destruction are decided by the host alone.
    c.Remote("SyncFlip", &MachineCharacterController::SyncFlip, Engine::CallPolicy::HostOnly);
    c.Remote("SyncDead", &MachineCharacterController::SyncDead, Engine::CallPolicy::HostOnly);
}

namespace {

// Turns from a toward b by the share t of the arc between them. Callers pass delta time times a
// rate: a 0.02 s frame at rate 10 covers a fifth of what is left, and the clamp keeps a long frame
// from overshooting.
Engine::Quaternion Slerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    t = Engine::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; changing the sign of b picks the
    // shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations are blended linearly: sin(theta) would be a divisor close to zero,
    // and rounding could push dot above 1, where acos gives NaN.
    if (dot > 0.9995f)
        return Engine::Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                                  a.w + (b.w - a.w) * t}
            .Normalized();
    const float theta = std::acos(dot), s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Degrees in -180..180, so a streamed angle and an Euler angle compare.
float Signed(float degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90 and -200 becomes 160.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

// Reads into a local first, so on failure the caller's angle keeps its old value.
bool ReadStreamedAngle(Engine::NetworkStreamReader& stream, float& angle) {
    float value = 0;
    if (!stream.Read(value) || !std::isfinite(value)) return false;
    angle = value;
    return true;
}

bool MachineCharacterController::IsAerial(const BaseCharacterController& unit) {
    return unit.Flies();
}

bool MachineCharacterController::Dead() {
    Tarvex::Health* health = Health();
    return health && health->Dead();
}

// Without control the body becomes kinematic and nothing is armed or started. The two flags are
// set before OnMachineStart, so a derived machine can still change them there.
void MachineCharacterController::OnStart() {
    if (!HasControl()) {
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(true);
        return;
    }
    m_TrackTarget = true;
    m_MachineInitialized = true;
    OnMachineStart();
    StartRoutine(CoArm());
}

// Shows the sprites that ShowDestroyed hid, restarts the attack wait and, under control, sets the
// flags that OnDead cleared. OnMachineStart is not repeated here.
void MachineCharacterController::OnReinitialize() {
    EnableSpriteRenderers();
    if (m_ParachuteAnimator) m_ParachuteAnimator->Hide();
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(!HasControl());
    m_TimeForReadyAttack = 0;
    m_WasFoundTarget = false;
    if (!HasControl()) return;
    m_TrackTarget = true;
    m_MachineInitialized = true;
    StartRoutine(CoArm());
}

Engine::Routine MachineCharacterController::CoArm() {
    // The conditions are tested after the wait, because the machine may have been armed or killed
    // during that frame.
    co_await Engine::NextFrame{};
    if (!CurrentWeapon() && m_VehicleWeapon != Equipment::None && HasControl() && !Dead()) GenerateEmbeddedWeapon();
}

WeaponBase* MachineCharacterController::GenerateEmbeddedWeapon() {
    const Engine::Vector3 at = (m_WeaponPosition ? *m_WeaponPosition : GetTransform()).Position();
    WeaponBase* weapon = SpawnReplacingWeapon(m_VehicleWeapon, at);
    if (!weapon) return nullptr;
    // A dead machine mounts nothing, and the spawned weapon is queued for destruction. It is still
    // returned, so a non-null result does not prove that the machine holds it.
    if (Dead()) {
        weapon->QueueDestroy(10);
        return weapon;
    }
    // The weapon rides on the gun (or where the template puts it).
    if (!m_WeaponHolder) m_WeaponHolder = m_WeaponPosition;
    PickupWeapon(weapon);
    weapon->BroadcastOwner(true);
    if (m_HideWeaponSprites)
        for (auto* r : weapon->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true))
            r->SetEnabled(false);
    // Machines of the battle never run dry, unless their kind says otherwise.
    if (!LimitedAmmunition()) weapon->SetCurrentAmmo(INT_MAX);
    OnEmbeddedWeapon(*weapon);
    return weapon;
}

bool MachineCharacterController::SkipsUnit(const BaseCharacterController& unit) const {
    return !m_CanAttackAerial && IsAerial(unit);
}

// m_HasTarget also becomes true when only the default point was found, so code that needs a unit
// must test m_TargetUnit. Without a unit manager it stays false and m_TargetPosition keeps its old
// value.
void MachineCharacterController::ChooseTarget() {
    m_HasTarget = false;
    m_TargetUnit.Reset();
    if (!InGameUnitManager::Instance()) return;
    BaseCharacterController* best =
        NearestOpponent(*this, [this](BaseCharacterController& unit) { return SkipsUnit(unit); });
    if (best) {
        m_TargetUnit = best;
        m_TargetPosition = best->GetTransform().Position();
    } else {
        m_TargetPosition = DefaultTargetPointOf(*this);
    }
    m_HasTarget = true;
}

// The wait grows only while a living target is in range, and leaving the range sets it back to
// zero. With a predelay of 0.5 s and frames of 0.02 s, firing starts after about 25 frames; from
// then on FireCurrentWeapon is called on each such frame, since a shot does not reset the timer
// here.
bool MachineCharacterController::AttackStep(float d, float range) {
    if (d > range) {
        m_WasFoundTarget = false;
        m_TimeForReadyAttack = 0;
        return true;
    }
    m_WasFoundTarget = true;
    BaseCharacterController* unit = m_TargetUnit.Get();
    Tarvex::Health* health = unit ? unit->Health() : nullptr;
    if (!health || health->Dead()) return false;
    m_TimeForReadyAttack += Engine::Time::DeltaTime();
    if (m_TimeForReadyAttack >= m_PredelayTimeToAttack) FireCurrentWeapon();
    return true;
}

void MachineCharacterController::RotateGunToTarget() {
    if (!m_Gun) return;
    const Engine::Vector3 gun = m_Gun->Position();
    const Engine::Vector3 aim = m_TargetPosition + Engine::Vector3{0, m_AimHeight, 0};
    const float angle = std::atan2(aim.y - gun.y, aim.x - gun.x) * Engine::Rad2Deg;
    Engine::Quaternion wanted = Engine::Quaternion::Euler(0, 0, angle);
    // Flip turns the mesh root 180 degrees about y, so the gun gets the same turn and a mirrored z
    // angle, which keeps it upright. A target at 135 degrees, up and to the left, gives z = -(135
    // + 180) = -315, the same as 45, and the turn about y points that to the upper left.
    if (Mirrored() && IsTargetLeft()) {
        const Engine::Vector3 e = wanted.EulerAngles();
        wanted = Engine::Quaternion::Euler(e.x, e.y + 180, -(e.z + 180));
    }
    m_Gun->SetRotation(Slerp(m_Gun->Rotation(), wanted, Engine::Time::DeltaTime() * m_GunRotatingSpeed));
    m_GunAngle = Signed(m_Gun->Rotation().EulerAngles().z);
}

void MachineCharacterController::TurnLocallyTo(Engine::Transform* part, float degrees) {
    if (!part) return;
    part->SetLocalRotation(Slerp(part->LocalRotation(), Engine::Quaternion::Euler(0, 0, degrees),
                                 Engine::Time::DeltaTime() * RemoteTurnRate));
}

void MachineCharacterController::Flip() {
    if (m_MeshRoot) m_MeshRoot->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void MachineCharacterController::Unflip() {
    if (m_MeshRoot) m_MeshRoot->SetRotation(Engine::Quaternion::Identity());
}

void MachineCharacterController::UpdateFacing() {
    if (!Mirrored() || Dead()) return;
    if (!Net::IsHost()) {
        if (m_SynchronizedFlip) Flip();
        else Unflip();
        return;
    }
    if (m_TrackTarget && m_HasTarget) {
        const bool left = IsTargetLeft();
        m_WasFlipped = left;
        // The call goes out only when the side changes. It leaves out the host, which has just set
        // its own copy.
        if (left != m_SynchronizedFlip) {
            m_SynchronizedFlip = left;
            Net::Call(*this, "SyncFlip", Net::Target::Others, {left});
        }
        if (left) Flip();
        else Unflip();
    } else if (m_WasFlipped) {
        // With no target to face, a machine that last faced left stays flipped.
        Flip();
    }
}

void MachineCharacterController::LateUpdate() { UpdateFacing(); }

void MachineCharacterController::SyncFlip(bool flipped) { m_SynchronizedFlip = flipped; }

void MachineCharacterController::DestroyEmbeddedWeapon() {
    if (WeaponBase* weapon = CurrentWeapon()) {
        SetCurrentWeapon(nullptr);
        weapon->DestroyImmediate();
    }
}

void MachineCharacterController::OnDead(Weapon::DamageType /*damageType*/, float /*damageGiverDistance*/) {
    // The weapon goes first: LeaveWreck copies the enabled sprites under the mesh root, and those
    // of a weapon mounted there would end up in the wreck.
    DestroyEmbeddedWeapon();
    Net::Call(*this, "SyncDead", Net::Target::All);
    m_TrackTarget = false;
    m_MachineInitialized = false;
    if (InGamePoolManager* pools = InGamePoolManager::Instance())
        pools->DestroyFromNetworkAfter(&GetGameObject(), RemovalTime);
}

void MachineCharacterController::SyncDead() {
    // The other devices count the wreck as dead at once, as the host does.
    if (Tarvex::Health* health = Health(); health && !health->Dead()) health->ForceSetDead();
    ShowDestroyed(3, true);
}

void MachineCharacterController::LeaveWreck() {
    // The burnt-out hull stays where the machine fell until its removal
    // time: a charred copy of its sprites with no body, behind the living.
    if (!m_MeshRoot || (m_ParachuteAnimator && m_ParachuteAnimator->Shown())) return;
    Engine::GameObject* wreck = nullptr;
    for (auto* r : m_MeshRoot->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(false)) {
        const std::string& name = r->GetGameObject().Name();
        if (!r->Enabled() || r->m_Sprite.empty() || name == "Gunner" || name == "ArmL" || name == "ArmR") continue;
        if (!wreck) wreck = Engine::CreateObject("Wreck");
        Engine::GameObject* part = Engine::CreateObject(name, &wreck->GetTransform());
        Engine::Transform& t = part->GetTransform();
        // World values are copied because the parts hang directly under the wreck, however deep
        // they sat in the machine.
        t.SetPosition(r->GetTransform().Position());
        t.SetRotation(r->GetTransform().Rotation());
        t.SetLocalScale(r->GetTransform().LossyScale());
        auto* copy = part->AddComponent<Engine::Gfx::SpriteRenderer>();
        copy->m_Sprite = r->m_Sprite;
        copy->m_SortingLayer = r->m_SortingLayer;
        // Each part moves back by the same amount, so the parts keep their order among themselves:
        // 5 becomes -95 and 7 becomes -93.
        copy->m_SortingOrder = r->m_SortingOrder - WreckSortingOffset;
        copy->m_Color = {0.3f, 0.28f, 0.27f, 1};
    }
    if (wreck) Engine::Destroy(wreck, RemovalTime);
}

// LeaveWreck must run first: it copies only enabled renderers and asks whether the parachute is
// shown, and the next two steps change both.
void MachineCharacterController::ShowDestroyed(int explosions, bool bigShake) {
    LeaveWreck();
    DisableSpriteRenderers();
    if (m_ParachuteAnimator) m_ParachuteAnimator->Hide();
    const Engine::Vector3 p = GetTransform().Position();
    ExplosionParameter series;
    series.Position = p;
    series.Count = explosions;
    series.RandomOffset = 3;
    series.RepeatTime = 0.05f;
    VFXGenerator::CreateMultipleExplosion(series);
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) {
        if (bigShake) camera->BigExplosionShake({p.x, p.y});
        else camera->SmallExplosionShake({p.x, p.y});
    }
}

void MachineCharacterController::Teleport(Engine::Vector3 /*destination*/) {
    Engine::Log::Warning(Engine::Str("Teleport is not supported by ", GetGameObject().Name(), "."));
}

}  // namespace Tarvex
