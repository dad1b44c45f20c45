/*
 * Turns one call to Explode into damage, kill events and a visible effect. The base class guards
 * against repeats and tells its listeners, while the derived classes decide what the blast does:
 * one damages the targets in a radius at once, the other throws out bomblets that explode by
 * themselves later. Both send the effect to all devices before they do their own work. An exploded
 * behaviour stays spent until ResetExplosion is called.
 */
#include "weapons/ExplosionBehaviours.h"

#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/DamageGiver.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CameraShake.h"
#include "weapons/KillReport.h"
#include "weapons/Projectile.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex::Weapon {

ENGINE_REGISTER(BaseExplosionBehaviour, Engine::Component) {
    c.Field("m_HitMask", &BaseExplosionBehaviour::m_HitMask);
    c.Remote("ExplodeVFX", &BaseExplosionBehaviour::ExplodeVFX, Engine::CallPolicy::HostOnly);
}

ENGINE_REGISTER(ExplosionBehaviour, BaseExplosionBehaviour) {
    c.Field("m_Damage", &ExplosionBehaviour::m_Damage);
    c.Field("m_ExplosionRadius", &ExplosionBehaviour::m_ExplosionRadius);
}

ENGINE_REGISTER(ClusterExplosionBehaviour, BaseExplosionBehaviour) {
    c.Field("m_ClusterNumbers", &ClusterExplosionBehaviour::m_ClusterNumbers);
    c.Field("m_Damage", &ClusterExplosionBehaviour::m_Damage);
    c.Field("m_ExplosionRadius", &ClusterExplosionBehaviour::m_ExplosionRadius);
}

// The flag is set before OnExplode, so a second trigger that arrives while damage is being dealt
// returns at once. Listeners are dropped after the call because a reused carrier adds its own
// again for its next flight; without this they would pile up and run several times.
void BaseExplosionBehaviour::Explode() {
    if (m_Exploded) return;
    m_Exploded = true;
    OnExplode();
    m_OnExploded.Invoke();
    m_OnExploded.RemoveAllListeners();
}

void BaseExplosionBehaviour::ExplodeVFX() {
    const Engine::Vector3 here = GetTransform().Position();
    ExplosionParameter series;
    series.Position = here;
    series.Scale = 2;
    VFXGenerator::CreateMultipleExplosion(series);
    CameraShake::BigExplosion({here.x, here.y});
}

// Damage shrinks with the distance between the blast and the target, measured in the plane without
// z. Attacker and weapon ids are both 0, as no unit is credited.
void ExplosionBehaviour::OnExplode() {
    Net::Call(*this, "ExplodeVFX", Net::Target::All);
    const Engine::Vector3 here = GetTransform().Position();
    const int enemyLayer = Engine::Layers::NameToLayer("Enemy");
    std::vector<int> enemies, others;
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        // Targets already dead are skipped here, so those that pass the Dead check after
        // TakeDamage died from this blast and are not reported twice.
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = h->GetTransform().Position();
        const float d = Engine::Vector2::Distance({here.x, here.y}, {p.x, p.y});
        h->TakeDamage(0, 0, m_Damage * DamageGiver::GetExplosiveDamageDistanceFallOff(m_ExplosionRadius, d),
                      static_cast<std::uint8_t>(DamageType::Explosive), d, 0);
        // The players call the strikes in: their own side's losses are not their kills.
        if (!h->Dead() || IsOfSide(*h, UnitTeam::Ally)) continue;
        (h->GetGameObject().Layer() == enemyLayer ? enemies : others).push_back(Net::ViewId(h->GetGameObject()));
    }
    InGameManager* manager = InGameManager::Instance();
    if (manager && !enemies.empty()) manager->OnKilledEnemy().Invoke(0, 0, WeaponType::ExplosiveBarrel, enemies);
    if (manager && !others.empty()) manager->OnDestructedObstacle().Invoke(0, 0, WeaponType::ExplosiveBarrel, others);
}

// Credits the strike to the player unit of the device that runs this, or to 0 when there is none.
int ClusterExplosionBehaviour::AttackerViewID() const {
    PlayerController* local = PlayerController::Instance();
    return local ? Net::ViewId(local->GetGameObject()) : 0;
}

void ClusterExplosionBehaviour::OnExplode() {
    Net::Call(*this, "ExplodeVFX", Net::Target::All);
    Engine::Vector2 v{};
    if (auto* body = GetGameObject().GetComponent<Engine::Rigidbody2D>()) v = body->Velocity();
    for (int i = 0; i < m_ClusterNumbers; ++i) {
        Engine::GameObject* object =
            Net::Instantiate("ProjectileGrenade", GetTransform().Position(), GetTransform().Rotation());
        auto* bomblet = object ? object->GetComponent<ExplosiveProjectile>() : nullptr;
        if (!bomblet) continue;
        // Projectile restores its template values before each pooled use, so settings from an
        // earlier use do not last and are given again here. Without a source weapon, the bomblets
        // report kills as Uncategorized.
        bomblet->Initialize(AttackerViewID(), nullptr);
        bomblet->SetHitMask(m_HitMask);
        bomblet->SetDamage(m_Damage);
        bomblet->SetRange(100);
        bomblet->SetPenetrationCount(20);
        bomblet->SetPenetrationDamageFallOff(0);
        bomblet->SetExplosionRadius(m_ExplosionRadius);
        bomblet->SetPenetrationDamageBonus(0);
        // The players' strike: its bomblets report their kills.
        bomblet->SetOwnedByPlayer(true);
        bomblet->SetOwnerTeam(UnitTeam::Ally);
        // Each bomblet keeps half the carrier's velocity plus a random spread. With a carrier at
        // (20, 0), x falls between -12.5 and 25 and y between -15 and 15.
        if (Engine::Rigidbody2D* body = bomblet->Rigidbody())
            body->SetVelocity({v.x * 0.5f + Engine::Random::Range(-22.5f, 15.0f), v.y * 0.5f + Engine::Random::Range(-15.0f, 15.0f)});
    }
}

}  // namespace Tarvex::Weapon
