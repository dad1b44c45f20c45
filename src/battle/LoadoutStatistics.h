#pragma once
#include <map>
#include <vector>

#include "app/AbilityType.h"
#include "app/Equipment.h"
#include "profile/PerkData.h"
#include "profile/PerkEquipment.h"
#include "profile/Skill.h"

namespace Tarvex {

// What the starting statistics of the local soldier are made from: the
// soldier's template values, the active perk, its loadout, the abilities
// bought for this battle, the skill levels and the character upgrades.
struct LoadoutInput {
    float Health = 100;           // H0
    float Armor = 0;              // A0
    float MaxArmor = 0;           // M0
    float AbsorptionRate = 0.5f;  // R0
    float MoveSpeed = 5;          // S0
    int MaxGrenades = 0;          // the template's grenade count
    PerkData Perk;
    PerkEquipment Loadout;
    std::vector<AbilityType> Abilities;
    std::map<Skill, int> SkillLevels;
    int EnhanceHealthLevel = 0;
    int EnhanceArmorLevel = 0;
};

struct LoadoutStatistics {
    float Health = 0;
    float Armor = 0;
    float MaxArmor = 0;
    float AbsorptionRate = 0;
    float MoveSpeed = 0;
    float HealItemFactor = 0;  // F
    int MaxGrenades = 0;
    int MaxHealItems = 0;
    bool ReactiveArmor = false;
    // False for a heal item outside the three known ones (logged).
    bool HealItemKnown = true;

    // The values the battle starts with for this input.
    static LoadoutStatistics Compute(const LoadoutInput& in);
    // Heal-item uses of a loadout item, 0 (and HealItemKnown false) for others.
    static int BaseHealItems(Equipment med, bool& known);
};

}  // namespace Tarvex
