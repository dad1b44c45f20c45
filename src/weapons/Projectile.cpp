/*
 * Runs the life of pooled projectiles, from launch through flight to the final hit, with the host
 * deciding movement and damage. The base class restores authored values before each use, follows
 * the flight and ends it once through DestroyProjectile, which calls OnProjectileDestroy for the
 * type's own effect. Explosive and healing rounds do their work in that hook and then send a
 * visual effect to the other devices. Flames act earlier, on each trigger contact, and use the
 * hook only to forget whom they hit. Weapons set a projectile up after it is taken from the pool,
 * as the restore would undo earlier settings.
 */
#include "weapons/FlameProjectile.h"

#include <cmath>

#include "app/Chance.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/DamageGiver.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "characters/UnitInterfaces.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CameraShake.h"
#include "weapons/PerkRights.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponBase.h"

namespace Tarvex::Weapon {

ENGINE_REGISTER(Projectile, Engine::Component) {
    c.Field("m_ProjectileType", &Projectile::m_ProjectileType);
    c.Field("m_Damage", &Projectile::m_Damage);
    c.Field("m_DamageType", &Projectile::m_DamageType);
    c.Field("m_SpecialDamageType", &Projectile::m_SpecialDamageType);
    c.Field("m_StoppingPower", &Projectile::m_StoppingPower);
    c.Field("m_Range", &Projectile::m_Range);
    c.Field("m_PenetrationCount", &Projectile::m_PenetrationCount);
    c.Field("m_PenetrationDamageFallOff", &Projectile::m_PenetrationDamageFallOff);
    c.Field("m_PenetrationDamageBonus", &Projectile::m_PenetrationDamageBonus);
    c.Field("m_HasGravity", &Projectile::m_HasGravity);
    c.Field("m_HitMask", &Projectile::m_HitMask);
    c.Field("m_SelfDestruction", &Projectile::m_SelfDestruction);
    c.Field("m_SelfDestructionTime", &Projectile::m_SelfDestructionTime);
    c.Field("m_OwnerTeam", &Projectile::m_OwnerTeam);
    c.Field("m_OriginalGravityScale", &Projectile::m_OriginalGravityScale);
}

ENGINE_REGISTER(ExplosiveProjectile, Projectile) {
    c.Field("m_ExplosionRadius", &ExplosiveProjectile::m_ExplosionRadius);
    c.Field("m_ExplosionSounds", &ExplosiveProjectile::m_ExplosionSounds);
    c.Field("m_ExplosionPrefabName", &ExplosiveProjectile::m_ExplosionPrefabName);
    c.Field("m_ShakeCameraOnHit", &ExplosiveProjectile::m_ShakeCameraOnHit);
    c.Field("m_BurningDamage", &ExplosiveProjectile::m_BurningDamage);
    c.Field("m_ExplosionScale", &ExplosiveProjectile::m_ExplosionScale);
    c.Remote("ExplodeVFX", &ExplosiveProjectile::ExplodeVFX, Engine::CallPolicy::HostOnly);
}

ENGINE_REGISTER(HealingProjectile, Projectile) {
    c.Field("m_ExplosionRadius", &HealingProjectile::m_ExplosionRadius);
    c.Field("m_ExplosionSounds", &HealingProjectile::m_ExplosionSounds);
    c.Field("m_ExplosionPrefabName", &HealingProjectile::m_ExplosionPrefabName);
    c.Field("m_ShakeCameraOnHit", &HealingProjectile::m_ShakeCameraOnHit);
    c.Remote("ExplodeVFX", &HealingProjectile::ExplodeVFX, Engine::CallPolicy::HostOnly);
}

ENGINE_REGISTER(FlameProjectile, Projectile) { c.Field("m_BurningDamage", &FlameProjectile::m_BurningDamage); }

namespace {

Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }

void PlayRandomDistanceSound(const std::vector<std::string>& clips, Engine::Vector3 position) {
    if (clips.empty()) return;
    const std::string& name = clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
    // A clip name missing from the library plays nothing.
    if (Engine::Audio::ClipLibrary::Has(name)) AudioManager::PlayDistanceSound(position, Engine::Audio::ClipLibrary::Get(name));
}

void StumbleOnChance(Health& health, int stoppingPower) {
    // The health that was hit may belong to a part of the unit, so the controller is looked up on
    // the root. Units that do not implement IStumbler are left alone, and no chance is rolled for
    // them.
    auto* unit = health.GetRootHealth().GetGameObject().GetComponent<BaseCharacterController>();
    if (auto* stumbler = unit ? dynamic_cast<IStumbler*>(unit) : nullptr)
        if (Chance::Simulate(stoppingPower)) stumbler->Stumble();
}

}  // namespace

// Projectile --------------------------------------------------------------------------

void Projectile::Initialize(int attackerViewID, WeaponBase* sourceWeapon) {
    m_SourceWeapon = sourceWeapon;
    m_AttackerViewID = attackerViewID;
    // This hook also runs from OnEnable, so an override must bear being called more than once in a
    // single use.
    OnProjectileCreate();
}

int Projectile::SourceWeaponViewID() const {
    WeaponBase* w = m_SourceWeapon.Get();
    // The weapon is held by a handle and may be gone before the projectile lands; the id is then
    // 0.
    return w ? Net::ViewId(w->GetGameObject()) : 0;
}

WeaponBase* Projectile::SourceWeapon() const { return m_SourceWeapon.Get(); }

Engine::Collider2D* Projectile::Collider() {
    if (!m_Collider) m_Collider = GetGameObject().GetComponent<Engine::Collider2D>();
    return m_Collider.Get();
}

Engine::Gfx::SpriteRenderer* Projectile::SpriteRenderer() {
    if (!m_SpriteRenderer) {
        auto list = GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true);
        if (!list.empty()) m_SpriteRenderer = list.front();
    }
    return m_SpriteRenderer.Get();
}

Engine::Rigidbody2D* Projectile::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    return m_Rigidbody.Get();
}

// Remembers the values the projectile has before any weapon changes them, including its layer.
// They are taken once and serve every later use.
void Projectile::StoreTemplate() {
    m_Template = {true,          m_Damage,        m_DamageType,       m_SpecialDamageType,         m_StoppingPower,
                  m_PenetrationCount, GetGameObject().Layer(), m_Range, m_PenetrationDamageFallOff,
                  m_PenetrationDamageBonus, m_HitMask, m_OwnerTeam, m_OwnedByPlayer};
}

// The first use has nothing to restore and stores the template instead. Later uses undo what the
// last shooter set: a penetration count raised from 1 to 20 goes back to 1, and the old weapon and
// attacker are forgotten so that they get no credit for the next shot.
void Projectile::RestoreTemplate() {
    if (!m_Template.stored) {
        StoreTemplate();
        return;
    }
    m_Damage = m_Template.damage;
    m_DamageType = m_Template.damageType;
    m_SpecialDamageType = m_Template.specialType;
    m_StoppingPower = m_Template.stopping;
    m_PenetrationCount = m_Template.penetration;
    m_Range = m_Template.range;
    m_PenetrationDamageFallOff = m_Template.falloff;
    m_PenetrationDamageBonus = m_Template.bonus;
    m_HitMask = m_Template.mask;
    m_OwnerTeam = m_Template.team;
    m_OwnedByPlayer = m_Template.ownedByPlayer;
    m_SourceWeapon = nullptr;
    m_AttackerViewID = 0;
    GetGameObject().SetLayer(m_Template.layer);
}

void Projectile::OnPooledObjectBeforeActive() {
    RestoreTemplate();
    // Only the host simulates the body, so movement and contacts are settled in one place.
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetSimulated(Net::IsHost());
}

void Projectile::OnPooledObjectReturn() {
    // A timer left running could end the projectile's next flight early. The ignored collisions
    // are switched back on for the same reason: the next shooter may be another unit.
    if (m_CoSelfDestruct) StopRoutine(m_CoSelfDestruct);
    m_CoSelfDestruct = {};
    IgnoreCollisionsWith({});
}

void Projectile::OnEnable() {
    // Covers an object that is enabled without having gone through the pool's hook first.
    if (!m_Template.stored) StoreTemplate();
    OnProjectileCreate();
    m_Destroyed = false;
    if (Net::IsHost() && m_SelfDestruction) {
        if (m_CoSelfDestruct) StopRoutine(m_CoSelfDestruct);
        m_CoSelfDestruct = StartRoutine(CoSelfDestruct(m_SelfDestructionTime));
    }
    // The explosion effect hides the sprite, so each new use has to show it again.
    if (Engine::Gfx::SpriteRenderer* sprite = SpriteRenderer()) sprite->GetGameObject().SetActive(true);
    m_MovementMagnitude = 0;
    m_LastPosition = XY(GetTransform().Position());
    if (m_HasGravity)
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(m_OriginalGravityScale);
}

void Projectile::Update() {
    if (!Net::IsHost() || m_Destroyed) return;
    if (Engine::Rigidbody2D* body = Rigidbody()) {
        const Engine::Vector2 v = body->Velocity();
        if (v.SqrMagnitude() > 1e-6f)
            GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, std::atan2(v.y, v.x) * 57.29578f));
    }
    OnUpdate();
}

void Projectile::FixedUpdate() {
    if (!Net::IsHost() || m_Destroyed) return;
    const Engine::Vector2 now = XY(GetTransform().Position());
    // Adds up the path flown, not the straight distance from the muzzle. For a projectile with
    // gravity, range does not end the flight but makes it drop: with a range of 10 and a scale of
    // 1, the scale becomes 2 once more than 10 units are flown.
    m_MovementMagnitude += Engine::Vector2::Distance(m_LastPosition, now);
    m_LastPosition = now;
    if (m_HasGravity && m_Range < m_MovementMagnitude)
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(m_OriginalGravityScale * 2);
    OnFixedUpdate();
}

void Projectile::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (Net::IsHost()) DestroyProjectile();
}

Engine::Routine Projectile::CoSelfDestruct(float time) {
    co_await Engine::WaitForSeconds(time);
    // The handle is cleared before the projectile is destroyed, so that the return to the pool
    // does not try to stop the routine that is still running.
    m_CoSelfDestruct = {};
    DestroyProjectile();
}

// Timer, contact and range can each end the flight, and the flag lets only the first take effect.
// The hook runs before Net::Destroy because it still needs the object's position and its remote
// calls.
void Projectile::DestroyProjectile() {
    if (m_Destroyed) return;
    OnProjectileDestroy();
    m_Destroyed = true;
    Net::Destroy(&GetGameObject());
}

// Replaces the whole set of ignored colliders: the old pairs collide again before the new ones are
// ignored, so an empty list simply clears it. Handles let colliders destroyed in the meantime be
// passed over.
void Projectile::IgnoreCollisionsWith(const std::vector<Engine::Collider2D*>& colliders) {
    Engine::Collider2D* own = Collider();
    for (auto& handle : m_IgnoredColliders)
        if (Engine::Collider2D* c = handle.Get(); c && own) Engine::Physics2D::IgnoreCollision(own, c, false);
    m_IgnoredColliders.clear();
    if (!own) return;
    for (Engine::Collider2D* c : colliders) {
        if (!c) continue;
        Engine::Physics2D::IgnoreCollision(own, c, true);
        m_IgnoredColliders.emplace_back(c);
    }
}

// Empty lists raise no event, so listeners are not called for a shot that killed nothing.
void Projectile::ReportKills(int attacker, int weapon, WeaponType type, const std::vector<int>& killed,
                             const std::vector<int>& destroyed) {
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    if (!killed.empty()) manager->OnKilledEnemy().Invoke(attacker, weapon, type, killed);
    if (!destroyed.empty()) manager->OnDestructedObstacle().Invoke(attacker, weapon, type, destroyed);
}

// Explosive projectile -------------------------------------------------------------------

void ExplosiveProjectile::StoreTemplate() {
    Projectile::StoreTemplate();
    m_TemplateRadius = m_ExplosionRadius;
    m_TemplateBurning = m_BurningDamage;
}

void ExplosiveProjectile::RestoreTemplate() {
    // Read before the base call, since that call stores the template on first use and sets the
    // flag. On that first use the current radius and burning damage are already the authored ones.
    const bool first = !m_Template.stored;
    Projectile::RestoreTemplate();
    if (first) return;
    m_ExplosionRadius = m_TemplateRadius;
    m_BurningDamage = m_TemplateBurning;
}

void ExplosiveProjectile::OnProjectileDestroy() {
    const Engine::Vector3 here = GetTransform().Position();
    const float base = m_Damage;
    // The lowest damage a target takes before the type multipliers: a base of 100 gives at least
    // 20, even at the edge of the blast.
    const float floor = 0.2f * base;
    const bool report = m_OwnedByPlayer || m_OwnerTeam == UnitTeam::Ally;
    std::vector<int> killed, destroyed;
    const int weaponId = SourceWeaponViewID();
    int h = 0;
    for (Health* target : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, true)) {
        // The penetration count limits how many living targets one blast can hurt. Dead ones are
        // skipped without using it up.
        if (h >= m_PenetrationCount) break;
        if (!target || target->Dead()) continue;
        const float d = Engine::Vector2::Distance(XY(here), XY(target->GetTransform().Position()));
        float a = base * DamageGiver::GetExplosiveDamageDistanceFallOff(m_ExplosionRadius, d);
        // Each earlier target weakens the blast for the next. At 80 after distance, with a falloff
        // of 0.1 and two targets already hit, 80 - 2 * 8 leaves 64; a bonus of 0.5 then raises it
        // to 96.
        a -= static_cast<float>(h) * (a * m_PenetrationDamageFallOff);
        a += m_PenetrationDamageBonus * a;
        if (a < floor) a = floor;
        // The multiplier is applied after the floor, so a factor below 1 can still bring a vehicle
        // or obstacle under it.
        if (target->HealthType() == HealthType::Vehicle) a *= GameSettings::ExplosiveVehicleDamageMultiplier;
        else if (target->HealthType() == HealthType::Obstacle) a *= GameSettings::ExplosiveObstacleDamageMultiplier;
        a = std::max(a, 0.0f);
        if (m_SpecialDamageType == Weapon::SpecialDamageType::Critical) a *= 2;
        // The hit is reported as Explosive even for a flame round; its flame type only adds the
        // burning below.
        target->TakeDamage(m_AttackerViewID, weaponId, a, static_cast<std::uint8_t>(DamageType::Explosive), d,
                           static_cast<std::uint8_t>(m_SpecialDamageType));
        if (WeaponBase* source = SourceWeapon()) source->OnHitOnce().Invoke(*source);
        ++h;
        // Dead targets were skipped above, so a target that is dead here was killed by this hit.
        // Only Organic health counts as a kill; the rest goes to the destroyed list. Survivors may
        // burn and stumble.
        if (target->Dead()) {
            (target->HealthType() == HealthType::Organic ? killed : destroyed).push_back(Net::ViewId(target->GetGameObject()));
        } else {
            if (m_DamageType == DamageType::Flame)
                DamageGiver::GiveBurningDamage(m_AttackerViewID, weaponId, target, m_BurningDamage, m_OwnedByPlayer, m_OwnerTeam);
            StumbleOnChance(*target, m_StoppingPower);
        }
    }
    if (report) {
        WeaponBase* source = SourceWeapon();
        ReportKills(m_AttackerViewID, weaponId, source ? source->WeaponType() : WeaponType::Uncategorized, killed, destroyed);
    }
    // The host shows the effect directly and sends it only to the others, so it does not play
    // twice here. This happens before DestroyProjectile gives the object to Net::Destroy.
    ExplodeVFX(here);
    Net::Call(*this, "ExplodeVFX", Net::Target::Others, {here});
}

void ExplosiveProjectile::ExplodeVFX(Engine::Vector3 position) {
    // A broken position would spread into the shake, sound and effect, so the whole call is
    // dropped.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (m_ShakeCameraOnHit) CameraShake::SmallExplosion(XY(position));
    if (Engine::Gfx::SpriteRenderer* sprite = SpriteRenderer()) sprite->GetGameObject().SetActive(false);
    PlayRandomDistanceSound(m_ExplosionSounds, position);
    if (!m_ExplosionPrefabName.empty()) VFXGenerator::SpawnEffect(m_ExplosionPrefabName, position, m_ExplosionScale, 2);
}

// Healing projectile ------------------------------------------------------------------------

void HealingProjectile::OnProjectileDestroy() {
    const Engine::Vector3 here = GetTransform().Position();
    bool overHeal = false;
    // The right to over-heal comes from the player who owns the shooter. If the shooter is gone or
    // is not a player unit, the round heals normally.
    if (Engine::GameObject* shooter = Net::FindObject(m_AttackerViewID))
        if (shooter->GetComponent<PlayerController>()) overHeal = HasFieldMedicPrivilege(Net::OwnerActor(*shooter));
    const auto type = static_cast<std::uint8_t>(HealthHealType::HealingWeapon);
    // Unlike an explosion, healing has no distance falloff and no target limit: each Organic
    // target in the radius is given the full m_Damage, and its armour, if any, is repaired by the
    // same amount.
    for (Health* target : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, true)) {
        if (!target || target->HealthType() != HealthType::Organic) continue;
        // The extra health allowed is a share of the target's own maximum, so it grows with
        // tougher units.
        if (overHeal)
            target->OverHeal(m_AttackerViewID, m_Damage, target->MaxValue() * GameSettings::PrivilegeFieldMedicOverhealRate, type);
        else
            target->Heal(m_AttackerViewID, m_Damage, type);
        if (Armor* armor = target->Armor())
            armor->Repair(m_AttackerViewID, m_Damage, static_cast<std::uint8_t>(ArmorRepairType::HealingWeapon));
    }
    IgnoreCollisionsWith({});
    ExplodeVFX(here);
    Net::Call(*this, "ExplodeVFX", Net::Target::Others, {here});
}

void HealingProjectile::ExplodeVFX(Engine::Vector3 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (Engine::Gfx::SpriteRenderer* sprite = SpriteRenderer()) sprite->GetGameObject().SetActive(false);
    PlayRandomDistanceSound(m_ExplosionSounds, position);
    if (!m_ExplosionPrefabName.empty()) VFXGenerator::SpawnEffect(m_ExplosionPrefabName, position, 1, 2);
}

// Flame projectile ------------------------------------------------------------------------------

void FlameProjectile::Reset() {
    // The template restore does not touch these values, so whoever launches a flame calls Reset
    // after placing it; otherwise the distance and count of the last flight would end the new one
    // early.
    m_PenetratedCount = 0;
    m_FlyDistance = 0;
    m_PreviousPosition = GetTransform().Position();
    m_ProcessedHealthList.clear();
}

void FlameProjectile::OnUpdate() {
    const Engine::Vector3 now = GetTransform().Position();
    m_FlyDistance += Engine::Vector2::Distance(XY(m_PreviousPosition), XY(now));
    m_PreviousPosition = now;
    // Checked once per frame, so a flame may overshoot by part of a step: with a range of 1 and
    // 0.3 flown per frame, it ends on the fourth frame at 1.2.
    if (m_FlyDistance >= m_Range) DestroyProjectile();
}

void FlameProjectile::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!Net::IsHost() || Destroyed()) return;
    Health* health = Health::GetHealthFromCollider2D(other);
    if (!health || health->Dead()) return;
    // One health is hurt once per flame, even if it has several colliders or enters the trigger
    // again.
    for (auto& seen : m_ProcessedHealthList)
        if (seen.Get() == health) return;
    m_ProcessedHealthList.emplace_back(health);
    const int weaponId = SourceWeaponViewID();
    // A critical flame doubles the direct hit only; the burning damage passed on below stays as
    // set.
    const float amount = m_SpecialDamageType == Weapon::SpecialDamageType::Critical ? m_Damage * 2 : m_Damage;
    health->TakeDamage(m_AttackerViewID, weaponId, amount, static_cast<std::uint8_t>(m_DamageType), 0,
                       static_cast<std::uint8_t>(m_SpecialDamageType));
    if (WeaponBase* source = SourceWeapon()) source->OnHitOnce().Invoke(*source);
    std::vector<int> killed, destroyed;
    // Burning and stumbling are meant for survivors, so a unit killed by the hit itself gets
    // neither.
    if (health->Dead()) {
        (health->HealthType() == HealthType::Organic ? killed : destroyed).push_back(Net::ViewId(health->GetGameObject()));
    } else {
        DamageGiver::GiveBurningDamage(m_AttackerViewID, weaponId, health, m_BurningDamage, m_OwnedByPlayer, m_OwnerTeam);
        StumbleOnChance(*health, m_StoppingPower);
    }
    ++m_PenetratedCount;
    // Kills are reported only for the players and their side; an enemy's flame still does its
    // damage but raises no kill event.
    if (m_OwnedByPlayer || m_OwnerTeam == UnitTeam::Ally) {
        InGameManager* manager = InGameManager::Instance();
        if (manager && !killed.empty()) manager->OnKilledEnemy().Invoke(m_AttackerViewID, weaponId, WeaponType::FlameWeapon, killed);
        if (manager && !destroyed.empty())
            manager->OnDestructedObstacle().Invoke(m_AttackerViewID, weaponId, WeaponType::ExplosiveBarrel, destroyed);
    }
    // Killed and surviving units both count. With a penetration count of 2, the second unit
    // touched ends the flame, after its damage and report are done.
    if (m_PenetratedCount >= m_PenetrationCount) DestroyProjectile();
}

}  // namespace Tarvex::Weapon
