#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// What a health belongs to; weapons scale their damage by it.
#define TARVEX_HEALTH_TYPE_VALUES(X) \
    X(Organic, 0)                    \
    X(Obstacle, 1)                   \
    X(Vehicle, 2)
ENGINE_ENUM(HealthType, std::int32_t, TARVEX_HEALTH_TYPE_VALUES)

// The hit effect a health shows.
#define TARVEX_BLOOD_TYPE_VALUES(X) \
    X(Blood, 0)                     \
    X(Spark, 1)
ENGINE_ENUM(BloodType, std::int32_t, TARVEX_BLOOD_TYPE_VALUES)

// Where a heal came from. Travels as one byte.
#define TARVEX_HEALTH_HEAL_TYPE_VALUES(X) \
    X(ItemPickup, 0)                      \
    X(HealingWeapon, 1)                   \
    X(Regeneration, 10)                   \
    X(SkillAdrenaline, 100)               \
    X(SkillMedicalVest, 101)              \
    X(SkillVampire, 102)                  \
    X(SkillEnergyAbsorption, 103)         \
    X(SkillAdrenalineShot, 104)           \
    X(PrivilegePartnersInWar, 200)        \
    X(PrivilegeAdvancedResupplyPackage, 201) \
    X(Unknown, 255)
ENGINE_ENUM(HealthHealType, std::uint8_t, TARVEX_HEALTH_HEAL_TYPE_VALUES)

// Where an armour repair came from. Travels as one byte.
#define TARVEX_ARMOR_REPAIR_TYPE_VALUES(X) \
    X(ItemPickup, 0)                       \
    X(HealingWeapon, 1)                    \
    X(Regeneration, 10)                    \
    X(SkillArmorSteal, 100)                \
    X(SkillArmorCollector, 101)            \
    X(SkillNanoRepair, 102)                \
    X(PrivilegePartnersInWar, 200)         \
    X(PrivilegeAdvancedResupplyPackage, 201) \
    X(Unknown, 255)
ENGINE_ENUM(ArmorRepairType, std::uint8_t, TARVEX_ARMOR_REPAIR_TYPE_VALUES)

}  // namespace Tarvex
