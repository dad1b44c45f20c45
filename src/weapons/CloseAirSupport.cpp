/*
 * Flies a pooled aircraft and runs its attack from the host's Update. While the soldier is in
 * reach, Update calls FireWeapon every frame; m_FireLock lets a shot through only after
 * CoResetFireLock has waited out the fire rate. The same routine finds the clip empty after the
 * last shell and removes the aircraft.
 */
#include "weapons/CloseAirSupport.h"

#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CameraShake.h"
#include "weapons/Projectile.h"

namespace Tarvex::Weapon {

ENGINE_REGISTER(CloseAirSupport, Engine::Component) {
    c.Field("m_MoveSpeed", &CloseAirSupport::m_MoveSpeed);
    c.Field("m_Damage", &CloseAirSupport::m_Damage);
    c.Field("m_ExplosiveRadius", &CloseAirSupport::m_ExplosiveRadius);
    c.Field("m_FireSound", &CloseAirSupport::m_FireSound);
    c.Field("m_AttackDistance", &CloseAirSupport::m_AttackDistance);
    c.Field("m_ProjectileLaunchSpeed", &CloseAirSupport::m_ProjectileLaunchSpeed);
    c.Field("m_FireRate", &CloseAirSupport::m_FireRate);
    c.Field("m_BulletPrefabName", &CloseAirSupport::m_BulletPrefabName);
    c.Field("m_ShootPoint", &CloseAirSupport::m_ShootPoint);
    c.Field("m_IdleLifetime", &CloseAirSupport::m_IdleLifetime);
    // The name must match the string Update passes to Net::Call.
    c.Remote("SyncCloseAirSupportVFX", &CloseAirSupport::SyncCloseAirSupportVFX, Engine::CallPolicy::HostOnly);
}

void CloseAirSupport::OnPooledObjectBeforeActive() {
    // A pooled object returns with the state of its last flight, so without this reset it would
    // come back with an empty clip and m_Removed set, and Update would do nothing.
    m_FireCount = 0;
    m_BulletsInClip = 10;
    m_FireLock = false;
    m_Firing = false;
    m_Lifetime = 0;
    m_Removed = false;
}

void CloseAirSupport::Update() {
    if (!Net::IsHost() || m_Removed) return;
    const float dt = Engine::Time::DeltaTime();
    m_Lifetime += dt;
    PlayerController* soldier = PlayerController::Instance();
    if (soldier) {
        const Engine::Vector3 target = soldier->GetTransform().Position();
        // This is a signed gap along x, not a distance. With a reach of 5, an aircraft at 100
        // holds fire for a soldier at 120 and attacks one at 104; once it has passed the soldier
        // the gap is negative, so it goes on firing.
        if (m_AttackDistance >= target.x - GetTransform().Position().x) {
            if (!m_Firing) {
                Net::Call(*this, "SyncCloseAirSupportVFX", Net::Target::All);
                m_Firing = true;
                // Fixed once at the start of the run, so later shells don't follow a soldier who
                // moves.
                m_AttackPoint = target + Engine::Vector3{5, 0, 0};
            }
            FireWeapon();
        }
    } else if (!m_Firing && m_Lifetime >= m_IdleLifetime) {
        Remove();
        return;
    }
    GetTransform().Translate(GetTransform().Right() * (m_MoveSpeed * dt));
}

void CloseAirSupport::FireWeapon() {
    if (m_FireLock) return;
    m_FireLock = true;
    if (m_BulletsInClip > 0) {
        Engine::Transform& muzzle = m_ShootPoint ? *m_ShootPoint : GetTransform();
        Engine::GameObject* object = Net::Instantiate(m_BulletPrefabName, muzzle.Position(), muzzle.Rotation());
        if (auto* shell = object ? object->GetComponent<ExplosiveProjectile>() : nullptr) {
            PlayerController* soldier = PlayerController::Instance();
            shell->Initialize(soldier ? Net::ViewId(soldier->GetGameObject()) : 0, nullptr);
            shell->SetRange(100);
            shell->SetDamage(m_Damage);
            shell->SetPenetrationCount(20);
            shell->SetPenetrationDamageFallOff(0);
            shell->SetPenetrationDamageBonus(0);
            shell->SetExplosionRadius(m_ExplosiveRadius);
            shell->SetDamageType(DamageType::Explosive);
            // The players' strike: its shells report their kills.
            shell->SetOwnedByPlayer(true);
            shell->SetOwnerTeam(UnitTeam::Ally);
            // Each shot aims one unit further right: for a soldier at x 40 when the run began, the
            // first shell aims at 45 and the tenth at 54.
            Engine::Vector3 aim = m_AttackPoint - GetTransform().Position() + Engine::Vector3{static_cast<float>(m_FireCount), 0, 0};
            const float length = aim.Magnitude();
            // A zero vector is left as it is, which avoids a division by zero.
            if (length > 0) aim = aim * (1 / length);
            if (Engine::Rigidbody2D* body = shell->Rigidbody())
                body->AddForce({aim.x * m_ProjectileLaunchSpeed, aim.y * m_ProjectileLaunchSpeed}, Engine::ForceMode2D::Impulse);
        }
        // The shot is used up even when no shell could be created, so the clip still runs out.
        --m_BulletsInClip;
        ++m_FireCount;
    }
    StartRoutine(CoResetFireLock(m_FireRate));
}

Engine::Routine CloseAirSupport::CoResetFireLock(float time) {
    co_await Engine::WaitForSeconds(time);
    m_FireLock = false;
    if (m_BulletsInClip > 0) co_return;
    co_await Engine::WaitForSeconds(5);
    Remove();
}

void CloseAirSupport::Remove() {
    if (m_Removed) return;
    m_Removed = true;
    // With the clip empty, FireWeapon still starts a routine after each unlock, each with its own
    // five-second wait; the first to finish gets here and stops the others.
    StopAllRoutines();
    Net::Destroy(&GetGameObject());
}

void CloseAirSupport::SyncCloseAirSupportVFX() {
    const Engine::Vector3 here = GetTransform().Position();
    CameraShake::BigExplosion({here.x, here.y});
    if (m_FireSound.empty() || !Engine::Audio::ClipLibrary::Has(m_FireSound)) return;
    auto* source = GetGameObject().GetComponent<Engine::Audio::AudioSource>();
    // The source is added only when there is a clip to play and none exists yet.
    if (!source) source = GetGameObject().AddComponent<Engine::Audio::AudioSource>();
    source->PlayOneShot(Engine::Audio::ClipLibrary::Get(m_FireSound));
}

}  // namespace Tarvex::Weapon
