#pragma once
#include <vector>

#include "weapons/Projectile.h"

namespace Tarvex::Weapon {

// Flame-thrower bursts and the flames of ground fire: a trigger that damages
// and ignites each unit it passes through, up to a count, and ends after its
// flight distance.
class FlameProjectile : public Projectile, public IFlammableDamageGiver {
    ENGINE_COMPONENT(FlameProjectile)
public:
    float BurningDamage() const override { return m_BurningDamage; }
    void SetBurningDamage(float damage) override { m_BurningDamage = damage; }
    void Reset();
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

    float m_BurningDamage = 0;

protected:
    void OnProjectileCreate() override {}
    void OnProjectileDestroy() override { m_ProcessedHealthList.clear(); }
    void OnUpdate() override;

private:
    int m_PenetratedCount = 0;
    std::vector<Engine::Handle<Health>> m_ProcessedHealthList;
    Engine::Vector3 m_PreviousPosition{};
    float m_FlyDistance = 0;
};

}  // namespace Tarvex::Weapon
