/*
 * Computes how an explosion weakens with distance and hands burning settings to a target's Burning
 * component.
 */
#include "characters/DamageGiver.h"

#include <algorithm>
#include <cmath>

#include "app/Utils.h"
#include "characters/Burning.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

float DamageGiver::GetExplosiveDamageDistanceFallOff(float explosionRadius, float distanceToTarget) {
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(explosionRadius > 0) || !std::isfinite(explosionRadius) || std::isnan(distanceToTarget)) return 0;
    // With radius 10, distance 5 gives 1 - 0.5 + 0.2 = 0.7, and distance 1 gives 1.1, which the
    // clamp cuts to 1.
    const float factor = 1 - Utils::Remap(distanceToTarget, 0, explosionRadius, 0, 1) + 0.2f;
    return std::clamp(factor, 0.0f, 1.0f);
}

void DamageGiver::GiveBurningDamage(int attackerViewID, int sourceWeaponViewID, Health* targetHealth, float damage,
                                    bool ownedByPlayer, UnitTeam ownerTeam) {
    if (!targetHealth) return;
    Burning* burning = targetHealth->GetGameObject().GetComponent<Burning>();
    // A target without a Burning component cannot be set on fire, so the call ends quietly.
    if (!burning) return;
    Weapon::BurningOption option;
    option.AttackerViewID = attackerViewID;
    option.SourceWeaponViewID = sourceWeaponViewID;
    option.OwnedByPlayer = ownedByPlayer;
    option.OwnerTeam = ownerTeam;
    option.Damage = damage;
    option.BurningTime = 5;
    option.TimeForDamage = 0.25f;
    burning->Activate(option);
}

}  // namespace Tarvex
