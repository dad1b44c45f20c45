#pragma once
#include "app/DamageType.h"
#include "app/SpecialDamageType.h"
#include "app/UnitTeam.h"

namespace Tarvex::Weapon {

// One applied hit, as the hit event reports it.
struct DamageInfo {
    int AttackerViewID = 0;
    int SourceWeaponViewID = 0;
    UnitTeam OwnerTeam = UnitTeam::Ally;
    bool OwnedByPlayer = false;
    float Damage = 0;
    Weapon::DamageType DamageType = Weapon::DamageType::Bullet;
    Weapon::SpecialDamageType SpecialDamageType = Weapon::SpecialDamageType::Generic;
};

// A fire set on a unit: the damage of one tick, how long it burns and how
// often it ticks.
struct BurningOption : DamageInfo {
    float BurningTime = 0;
    float TimeForDamage = 0;
};

}  // namespace Tarvex::Weapon
