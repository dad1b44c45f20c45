/*
 * Spawns short flames from a burning patch at a fixed interval, on the host only. Each flame is a
 * networked FlameProjectile that receives the patch's damage, owner and mask, and from then on it
 * does the hitting and igniting itself.
 */
#include "weapons/GroundedFire.h"

#include "battle/Net.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/FlameProjectile.h"

namespace Tarvex {

ENGINE_REGISTER(GroundedFire, Engine::Component) {
    c.Field("m_Damage", &GroundedFire::m_Damage);
    c.Field("m_Range", &GroundedFire::m_Range);
    c.Field("m_Radius", &GroundedFire::m_Radius);
    c.Field("m_PenetrationCount", &GroundedFire::m_PenetrationCount);
    c.Field("m_HitMask", &GroundedFire::m_HitMask);
}

void GroundedFire::Update() {
    if (!Net::IsHost()) return;
    m_GenerateTimer += Engine::Time::DeltaTime();
    if (m_GenerateTimer >= m_TimeToGenerateProjectile) {
        // The timer restarts from zero and drops the excess: with frames of 0.2 seconds a flame
        // comes at 0.6, and the extra 0.1 is not carried over.
        m_GenerateTimer = 0;
        GenerateFlameProjectile();
    }
}

void GroundedFire::GenerateFlameProjectile() {
    Engine::GameObject* object =
        Net::Instantiate("ProjectileFlame", GetTransform().Position(), GetTransform().Rotation());
    if (!object) return;
    auto* flame = object->GetComponent<Weapon::FlameProjectile>();
    if (!flame) return;
    flame->Initialize(m_AttackerViewID, nullptr);
    flame->SetDamageType(Weapon::DamageType::Flame);
    flame->SetDamage(m_Damage);
    flame->SetRange(1);
    flame->SetBurningDamage(m_BurningDamage);
    flame->SetPenetrationCount(m_PenetrationCount);
    flame->SetPenetrationDamageFallOff(m_PenetrationDamageFallOff);
    flame->SetHitMask(m_HitMask);
    flame->SetOwnedByPlayer(m_OwnedByPlayer);
    flame->SetOwnerTeam(m_OwnerTeam);
    if (auto* circle = object->GetComponent<Engine::CircleCollider2D>()) circle->SetRadius(m_Radius);
    // Reset comes after the flame is placed and before it is pushed, since it takes the current
    // position as the start of the flight and clears the count and hit list of an earlier use.
    flame->Reset();
    // The direction is normalized so that the impulse has the same strength however the patch is
    // turned.
    const Engine::Vector3 up = GetTransform().Up();
    if (Engine::Rigidbody2D* body = flame->Rigidbody())
        body->AddForce(Engine::Vector2{up.x, up.y}.Normalized(), Engine::ForceMode2D::Impulse);
}

}  // namespace Tarvex
