/*
 * Kills a unit whose collider enters the trigger by dealing one huge hit to its root health, and
 * only on the device with authority: the host for host-controlled health, otherwise the owner of
 * the object.
 */
#include "battle/KillVolume.h"

#include "app/DamageType.h"
#include "app/SpecialDamageType.h"
#include "battle/Net.h"
#include "characters/Health.h"

namespace Tarvex {

ENGINE_REGISTER(KillVolume, Engine::Component) {}

void KillVolume::OnTriggerEnter2D(Engine::Collider2D* other) {
    Health* part = Health::GetHealthFromCollider2D(other);
    if (!part) return;
    Health& health = part->GetRootHealth();
    // Once the unit is dead, further colliders of the same body that enter add no second kill.
    if (health.Dead()) return;
    const bool controls = health.ControlByMaster() ? Net::IsHost() : Net::IsMine(health.GetGameObject());
    if (!controls) return;
    ++m_Kills;
    // More than any unit's health and armour together, and still finite.
    health.TakeDamage(0, 0, 1e9f, static_cast<std::uint8_t>(Weapon::DamageType::Unknown), 0,
                      static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
}

}  // namespace Tarvex
