/*
 * Works out a soldier's starting values by copying the template values and adding bonuses in a
 * fixed order, from abilities through perk and skills to tier and privilege. Some percentages are
 * taken from the untouched template values and others from the running totals, so moving a step
 * can change the result. Compute keeps no state between calls and passes on, through
 * HealItemKnown, whether BaseHealItems recognised the heal item.
 */
#include "battle/LoadoutStatistics.h"

#include <algorithm>

#include "app/GameSettings.h"
#include "engine/core/Log.h"

namespace Tarvex {

namespace {

bool Has(const std::vector<AbilityType>& list, AbilityType a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

// A skill missing from the map counts as level 0; find is used because operator[] would insert an
// entry and does not work on the const input.
int Level(const LoadoutInput& in, Skill skill) {
    auto it = in.SkillLevels.find(skill);
    return it == in.SkillLevels.end() ? 0 : it->second;
}

// Gives 0 to 2. Each slot is compared with its own variant only, so the second variant placed in
// the first slot adds nothing.
int GadgetCount(const PerkEquipment& l, Equipment g1, Equipment g2) {
    return (l.CharacterGadget1 == g1 ? 1 : 0) + (l.CharacterGadget2 == g2 ? 1 : 0);
}

}  // namespace

// The result 0 has two meanings, and known tells them apart: true for a slot left empty on
// purpose, false for an item that is not a heal item.
int LoadoutStatistics::BaseHealItems(Equipment med, bool& known) {
    known = true;
    switch (med) {
        case Equipment::Med_Bandage: return GameSettings::ItemBandageHealItems;
        case Equipment::Med_FirstAidKitSmall: return GameSettings::ItemMedkitSmallHealItems;
        case Equipment::Med_FirstAidKit: return GameSettings::ItemMedkitHealItems;
        case Equipment::None: return 0;  // a loadout may carry no heal item
        default:
            known = false;
            Engine::Log::Error(Engine::Str("Invalid Medkit: ", Engine::EnumName(med)));
            return 0;
    }
}

LoadoutStatistics LoadoutStatistics::Compute(const LoadoutInput& in) {
    using GS = GameSettings;
    // Template values kept apart from the running ones, so the perk percentages below do not grow
    // with the flat bonuses added before them.
    const float H0 = in.Health, M0 = in.MaxArmor, R0 = in.AbsorptionRate, S0 = in.MoveSpeed;
    // F is a share of the heal item's own uses, not a count; it is collected from several steps
    // and applied once, after the armour item.
    float H = in.Health, A = in.Armor, M = in.MaxArmor, R = in.AbsorptionRate, S = in.MoveSpeed, F = 0;
    int grenades = in.MaxGrenades;
    LoadoutStatistics out;
    const PerkEquipment& l = in.Loadout;
    const int L = in.Perk.level;
    const int T = in.Perk.tier;

    // Abilities.
    if (Has(in.Abilities, AbilityType::BackupPlan)) H += 100;
    if (Has(in.Abilities, AbilityType::ReactiveArmor)) out.ReactiveArmor = true;
    if (Has(in.Abilities, AbilityType::ExplosivePouch)) grenades += GS::AbilityExplosivePouchExtraGrenades;
    if (Has(in.Abilities, AbilityType::MedicalPouch)) F += GS::AbilityMedicalPouchExtraHealItems;

    // Character upgrades.
    H += static_cast<float>(in.EnhanceHealthLevel * GS::CharacterUpgradeHealthFactor);
    // Starting and maximum armour rise by the same amount, so the upgrade does not change the gap
    // between them.
    A += static_cast<float>(in.EnhanceArmorLevel * GS::CharacterUpgradeArmorFactor);
    M += static_cast<float>(in.EnhanceArmorLevel * GS::CharacterUpgradeArmorFactor);

    // Character gadgets, one count per slot.
    H += GadgetCount(l, Equipment::CharacterGadget_ExtraHealth1, Equipment::CharacterGadget_ExtraHealth2) *
         GS::CharacterGadgetExtraHealthBonusValue;
    const int armorGadgets =
        GadgetCount(l, Equipment::CharacterGadget_ExtraArmor1, Equipment::CharacterGadget_ExtraArmor2);
    A += armorGadgets * GS::CharacterGadgetExtraArmorBonusValue;
    M += armorGadgets * GS::CharacterGadgetExtraArmorBonusValue;
    grenades += GadgetCount(l, Equipment::CharacterGadget_ExtraGrenade1, Equipment::CharacterGadget_ExtraGrenade2) *
                GS::CharacterGadgetExtraGrenadeBonusValue;
    F += GadgetCount(l, Equipment::CharacterGadget_ExtraMed1, Equipment::CharacterGadget_ExtraMed2) *
         GS::CharacterGadgetExtraMedBonusValue;

    // Perk.
    switch (in.Perk.perkType) {
        // Health and maximum armour grow per level as a share of the template, starting armour by
        // a flat amount per level; the speed penalty and the absorption bonus are the same at
        // every level.
        case PerkType::Juggernaut:
            H += H0 * L * GS::PerkJuggernautExtraHealthBonusValue;
            M += M0 * L * GS::PerkJuggernautExtraArmorBonusValue;
            A += L * GS::PerkJuggernautStartingArmorBonusValue;
            // The perk cases assign S instead of adding to it. This loses nothing because no step
            // above changes the speed; a speed bonus placed before the switch would be overwritten
            // here.
            S = S0 - S0 * GS::PerkJuggernautMoveSpeedPenaltyValue;
            R = R0 + GS::PerkJuggernautDamageAbsorptionBonusValue;
            break;
        case PerkType::Shotgunner: H += GS::PerkShotgunnerExtraHealthBonusValue; break;
        case PerkType::AssaultRecon: S = S0 + S0 * GS::PerkAssaultReconMoveSpeedBonusValue; break;
        case PerkType::Specialist:
            H += GS::PerkSpecialistExtraHealthBonusValue * L;
            grenades += GS::PerkSpecialistExtraGrenadeBonusValue;
            S = S0 + S0 * L * GS::PerkSpecialistMoveSpeedBonusValue;
            break;
        case PerkType::Demolition: grenades += GS::PerkDemolitionExtraGrenadeBonusValue; break;
        case PerkType::Infiltrator:
            grenades += GS::PerkInfiltratorExtraGrenadeBonusValue;
            S = S0 + S0 * L * GS::PerkInfiltratorMoveSpeedBonusValue;
            F += GS::PerkInfiltratorExtraMedBonusValue;
            break;
        case PerkType::FieldMedic:
            H += GS::PerkFieldMedicExtraHealthBonusValue * L;
            A += GS::PerkFieldMedicExtraArmorBonusValue * L;
            grenades += GS::PerkFieldMedicExtraGrenadeBonusValue;
            F += GS::PerkFieldMedicExtraMedBonusValue;
            S = S0 + S0 * GS::PerkFieldMedicMoveSpeedBonusValue;
            break;
        case PerkType::Support:
            H += GS::PerkSupportExtraHealthBonusValue * L;
            A += GS::PerkSupportExtraArmorBonusValue * L;
            grenades += GS::PerkSupportExtraGrenadeBonusValue;
            break;
        default: break;
    }

    // Skills.
    H += H0 * Level(in, Skill::ToughSkin) * 0.04f;
    A += Level(in, Skill::Preparation) * 5.0f;
    // Added as absolute points, not as a share of R: two levels turn 0.5 into 0.53.
    R += Level(in, Skill::AdvancedArmor) * 0.015f;
    // Works on the speed the perk left, so the two compound: a template speed of 5 with a 10% perk
    // penalty is 4.5, and five levels raise it to 4.95.
    S += S * Level(in, Skill::Sprint) * 0.02f;
    M += Level(in, Skill::MoreArmor) * 0.05f;

    // Armour item.
    if (l.Armor == Equipment::Armor_Helmet) A += GS::ItemHelmetRepairAmount;
    else if (l.Armor == Equipment::Armor_BodyArmor) A += GS::ItemBodyArmorRepairAmount;

    // Heal items.
    const int base = BaseHealItems(l.Med, out.HealItemKnown);
    // The cast drops the fraction: 3 base uses with F at 0.5 give 3 + 1 = 4. With a base of 0 the
    // extra uses vanish too, however large F is.
    out.MaxHealItems = base + static_cast<int>(F * base);

    // Tier and privilege.
    if (T >= 1) H += GS::Tier1HealthBonus;
    // Tiers add up: a soldier of tier 2 has already received the tier 1 health above.
    if (T >= 2) {
        A += GS::Tier2ArmorBonus;
        M += GS::Tier2ArmorBonus;
    }
    const bool privilege = in.Perk.HasPrivilege();
    if (in.Perk.perkType == PerkType::Juggernaut && privilege) {
        // Taken once from the finished starting armour and added to both values; computing it
        // again after A has grown would give the maximum a larger share. With A at 50 and a bonus
        // of 0.2, both rise by 10.
        const float D = A * GS::PrivilegeJuggernautArmorBonus;
        // Unlike the perk step, this multiplies the running total, so gadgets, skills and the tier
        // bonus are raised as well.
        H += H * GS::PrivilegeJuggernautHealthBonus;
        A += D;
        M += D;
    } else if (in.Perk.perkType == PerkType::Shotgunner && privilege) {
        H += GS::PrivilegeShotgunnerHealthBonus;
    }

    out.Health = H;
    out.Armor = A;
    out.MaxArmor = M;
    out.AbsorptionRate = R;
    out.MoveSpeed = S;
    out.HealItemFactor = F;
    out.MaxGrenades = grenades;
    return out;
}

}  // namespace Tarvex
