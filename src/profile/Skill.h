/*
 * Defines the skill identifiers as one table macro that ENGINE_ENUM turns into the Skill
 * enumeration over a signed 32-bit integer. Each row keeps a name and its number together, so a
 * skill is added in one place. The numbers have gaps: a category uses only the first four of its
 * ten, and the last group jumps from 103 to 200, so values must not be used as dense array indexes
 * or walked by adding one. Skill values end up in profile records, so renaming or renumbering a
 * row can change how an existing record is read.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The skills, four per category, numbered by tens per category (see SkillCategory).
// None is -1. Stored in the profile's skill records.
#define TARVEX_SKILL_VALUES(X)        \
    X(None, -1)                       \
    /* Physical */                    \
    X(ToughSkin, 0)                   \
    X(Sprint, 1)                      \
    X(DuckAndCover, 2)                \
    X(Adrenaline, 3)                  \
    /* Combat */                      \
    X(HardBullet, 10)                 \
    X(HawkEye, 11)                    \
    X(TargetingPractice, 12)          \
    X(FastReload, 13)                 \
    /* Defense */                     \
    X(Preparation, 20)                \
    X(AdvancedArmor, 21)              \
    X(AmmoVest, 22)                   \
    X(MedicalVest, 23)                \
    /* Luck */                        \
    X(CriticalHit, 30)                \
    X(Vampire, 31)                    \
    X(LoadsOfMoney, 32)               \
    X(Richman, 33)                    \
    /* Avoidance */                   \
    X(BunnyHop, 40)                   \
    X(EvasiveManeuver, 41)            \
    X(Ghost, 42)                      \
    X(Refuge, 43)                     \
    /* Tactics */                     \
    X(ReinforcedObstacle, 50)         \
    X(Munitionist, 51)                \
    X(BackupAmmo, 52)                 \
    X(MilitarySchool, 53)             \
    /* Commando */                    \
    X(TacticalReload, 60)             \
    X(QuickDraw, 61)                  \
    X(Marksmanship, 62)               \
    X(Endurance, 63)                  \
    /* Grenadier */                   \
    X(AdvancedCharge, 70)             \
    X(MoreFrags, 71)                  \
    X(EnergyAbsorption, 72)           \
    X(BunkerBuster, 73)               \
    /* Guerilla */                    \
    X(ArmorSteal, 80)                 \
    X(Fugitive, 81)                   \
    X(DodgeArtist, 82)                \
    X(Scavenger, 83)                  \
    /* Armorer */                     \
    X(MoreArmor, 90)                  \
    X(SlopedArmor, 91)                \
    X(ArmorPlate, 92)                 \
    X(ArmorCollector, 93)             \
    /* Berserker */                   \
    X(Frenzy, 100)                    \
    X(SurvivalInstinct, 101)          \
    X(LastDitch, 102)                 \
    X(Durability, 103)                \
    /* Medicine */                    \
    X(AdrenalineShot, 200)            \
    X(BloodPowder, 201)               \
    X(NanoRepair, 202)                \
    X(EmergencyMedicalDrop, 203)
// Passes the name of the list macro, not its expansion, so ENGINE_ENUM can apply its own X to the
// rows. The row X(HawkEye, 11), for example, pairs the name HawkEye with 11. The underlying type
// has to be signed because None is -1.
ENGINE_ENUM(Skill, std::int32_t, TARVEX_SKILL_VALUES)

} // namespace Tarvex
