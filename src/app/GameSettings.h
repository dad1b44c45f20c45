#pragma once
#include <array>
#include <string_view>

#include "app/WeaponUpgradeType.h"

namespace Tarvex {

// The balance constants of the game, in one place.
//
// How to read the values:
// - A float below 1 whose name holds Bonus, Penalty, Penelty, Reduction or Rate is a
//   share of the base quantity (0.15 = 15 %); a bonus adds that share, a penalty or
//   reduction removes it.
// - Values ending in Chance, and the dodge and armour-ignore values, are percent chances
//   out of 100.
// - "x perk level" marks values multiplied by the level (0..MaxPerkLevel) of the active
//   perk; the others are flat.
// - Names beginning with Privilege belong to the privileged skill a perk class holds at
//   the highest perk level and tier.
// Some names are misspelled (BulletObstacleDamageMultipleyer, BulletVehicleDamageMultipler,
// the ...ReloadPeneltyValue bipods, PerkSupportAmmoBoxReflenishTimeBonusValue); callers
// use them as they are.
class GameSettings {
public:
    GameSettings() = delete;

    // Perk progression and tiers
    static constexpr int InitialPerkREXP = 100;  // EXP to finish perk level 0 (base term of GetREXP)
    static constexpr int LevelupREXP = 100;  // EXP added per perk level in GetREXP
    static constexpr int MaxPerkLevel = 50;  // highest perk level
    static constexpr int MaxTierLevel = 5;  // highest perk tier
    static constexpr int TierExtraREXP = 100;  // EXP added per tier and per (level + 1) in GetREXP
    static constexpr int Tier1HealthBonus = 50;  // health points added from tier 1 on
    static constexpr int Tier2ArmorBonus = 50;  // armour points added from tier 2 on
    static constexpr float Tier3DamageBonus = 0.15f;  // damage share added from tier 3 on
    static constexpr float Tier4ReloadBonus = 0.15f;  // reload-time share removed from tier 4 on
    static constexpr int Tier5DodgeBonus = 10;  // dodge chance in percent added from tier 5 on

    // Privileged skills (granted at MaxPerkLevel and MaxTierLevel)
    static constexpr float PrivilegeGunslingerDamageBonus = 0.2f;
    static constexpr int PrivilegeGunslingerPenetrationBonus = 1;
    static constexpr float PrivilegeGunslingerPenetrationDamageBonus = 0.15f;
    // share of battle health added (health x 1.4)
    static constexpr float PrivilegeJuggernautHealthBonus = 0.4f;
    static constexpr float PrivilegeJuggernautArmorBonus = 0.4f;  // share of battle armour added
    // percent chance to ignore an armour hit
    static constexpr int PrivilegeJuggernautDamageIgnoreChance = 30;
    static constexpr int PrivilegeRiflemanDuplexChance = 25;  // percent chance of one extra bullet per shot
    static constexpr int PrivilegeShotgunnerHealthBonus = 100;  // health points added
    // damage share added to hits at close range
    static constexpr float PrivilegeShotgunnerCloseDistanceDamageBonus = 0.2f;
    // damage share added to hits on obstacles and vehicles
    static constexpr float PrivilegeShotgunnerObstacleVehicleDamageBonus = 0.25f;
    static constexpr float PrivilegeAssaultReconDamageBonus = 0.3f;
    // cap of the consecutive-shot count: each shot adds 1 (a reload resets it) and each count adds 1 %
    // damage
    static constexpr int PrivilegeMachineGunnerMaxGauge = 20;
    static constexpr float PrivilegeSpecialistDamageBonus = 0.2f;
    static constexpr int PrivilegeSpecialistPenetrationBonus = 1;
    static constexpr float PrivilegeSpecialistPenetrationDamageBonus = 0.2f;
    static constexpr int PrivilegeDemolitionPenetrationBonus = 10;
    static constexpr float PrivilegeDemolitionPenetrationDamageBonus = 0.2f;
    static constexpr float PrivilegeDemolitionReloadSpeedBonus = 0.15f;
    // damage share added to DMR hits on a unit carrying the bleeding-edge mark
    static constexpr float PrivilegeMarksmanDamageBonus = 1.0f;
    // Seconds a unit stays marked after a marksman's DMR hit.
    static constexpr float PrivilegeMarksmanBleedingEdgeTime = 5.0f;
    static constexpr float PrivilegeCombatSniperFireRateBonus = 0.2f;
    static constexpr float PrivilegePyromaniacBurningDamageBonus = 1.0f;
    // percent chance that a kill with a flame weapon makes an inferno explosion at the victim
    static constexpr int PrivilegePyromaniacFlameExplosionChance = 15;
    // factor on the sentry gun's redeploy lock time (half the time)
    static constexpr float PrivilegeTechnicianSentryRedeployTimeBonus = 0.5f;
    // health given back when the own sentry gun is destroyed
    static constexpr int PrivilegeTechnicianHealthHealOnSentryDead = 50;
    // armour given back when the own sentry gun is destroyed
    static constexpr int PrivilegeTechnicianArmorRepairOnSentryDead = 50;
    // largest over-heal pool as a share of the target's maximum health
    static constexpr float PrivilegeFieldMedicOverhealRate = 1.0f;
    static constexpr float PrivilegeSupportAmmoResupplyBonus = 0.3f;  // share added to picked-up ammunition
    // health and armour points given with each ammunition hand-out from the privileged support's ammo box
    static constexpr float PrivilegeSupportHealthAndArmorHealBonus = 0.25f;

    // Skills, money and fixed rewards
    static constexpr int MaxSkillLevel = 10;  // highest skill level
    static constexpr int BaseSkillCost = 50;  // cash cost of the next skill level = (level + 1) x this
    static constexpr int GoldPerCash = 50;  // cash worth one gold (GetCashToGold, GetGoldToCash)
    // cash per reached perk level at a level-up, paid only while the perk tier is 0
    static constexpr int LevelUpCashReward = 20;
    static constexpr int TutorialRewardCash = 600;  // cash for the first tutorial clear
    static constexpr int TutorialRewardExp = 200;  // EXP for the first tutorial clear

    // AI defaults (values handed to spawned AI units by the game modes)
    static constexpr float AIAttackDistance = 7.5f;  // default attack distance of spawned AI soldiers
    // default delay in seconds before an AI soldier first attacks
    static constexpr float AIPredelayTimeToAttack = 0.5f;
    // attack distance of stationary machine-gun, flame-thrower and grenade gunners
    static constexpr float AIMGAttackDistance = 10.0f;
    static constexpr float AIATAttackDistance = 10.0f;  // attack distance of stationary anti-tank gunners

    // Player colours
    // colour of a new profile and of the character preview
    static constexpr std::string_view PlayerDefaultColor = "#FF821C";
    // The colours offered by the colour pickers of the main screen and the room lobby, in this order.
    static constexpr std::array<std::string_view, 30> PlayerColors{
        "#FF4947", "#DB1E1C", "#890F0E", "#3B80FF", "#054BCC", "#001F59", "#3BD4FF", "#2FA8CB",
        "#1C7A96", "#21C55B", "#169042", "#045421", "#84D441", "#5E9D2B", "#4A801F", "#D4D147",
        "#A4A118", "#636109", "#FFAA64", "#FF821C", "#CA610A", "#E94AA5", "#CA2584", "#98135F",
        "#BD5CC0", "#902E93", "#651D67", "#959595", "#484848", "#000000",
    };

    // Weapon bounds and burning
    static constexpr float MinimumAccuracy = 0.0f;  // lower bound of a weapon's accuracy
    static constexpr float MaximumAccuracy = 0.75f;  // upper bound of a weapon's accuracy
    static constexpr float MaxRange = 20.0f;  // upper bound of a weapon's range
    static constexpr float BurningDamage = 10.0f;  // damage of one burning tick before bonuses

    // Items carried or picked up
    static constexpr int ItemCashAmount = 5;  // cash per collected cash pickup
    // Seconds a dropped weapon lies before it is removed, as long as a
    // field pickup lies.
    static constexpr float DroppedWeaponLifetime = 30.0f;
    static constexpr float ItemBandageHealAmount = 30.0f;  // health healed by one bandage use
    static constexpr int ItemBandageHealItems = 6;  // bandage uses carried into a battle
    static constexpr float ItemMedkitSmallHealAmount = 50.0f;  // health healed by one small medkit use
    static constexpr int ItemMedkitSmallHealItems = 4;  // small medkit uses carried into a battle
    static constexpr float ItemMedkitHealAmount = 125.0f;  // health healed by one medkit use
    static constexpr int ItemMedkitHealItems = 2;  // medkit uses carried into a battle
    static constexpr float ItemHelmetRepairAmount = 25.0f;  // armour points of the worn helmet
    static constexpr float ItemBodyArmorRepairAmount = 50.0f;  // armour points of the worn body armour

    // Perk values (by perk class, in PerkType order)
    static constexpr float PerkGunslingerDamageBonusValue = 0.01f;  // x perk level
    static constexpr float PerkGunslingerReloadBonusValue = 0.005f;  // x perk level
    static constexpr float PerkGunslingerFireRateBonusValue = 0.0075f;  // x perk level
    static constexpr int PerkGunslingerStoppingPowerBonusValue = 15;  // stopping power added
    static constexpr float PerkGunslingerPenetrationBonusValue = 0.08f;  // x perk level
    static constexpr float PerkGunslingerPenetrationDamageBonusValue = 0.003f;  // x perk level
    static constexpr float PerkGunslingerAmmoBonusValue = 0.5f;  // share of a weapon's ammunition added
    static constexpr float PerkGunslingerAmmoPickupBonusValue = 0.01f;  // x perk level
    static constexpr float PerkJuggernautExtraHealthBonusValue = 0.06f;  // health share, x perk level
    static constexpr float PerkJuggernautExtraArmorBonusValue = 0.06f;  // armour share, x perk level
    // health regenerated per second, x perk level
    static constexpr float PerkJuggernautHealthRegenerationBonusValue = 0.2f;
    static constexpr float PerkJuggernautStartingArmorBonusValue = 1.0f;  // x perk level
    static constexpr float PerkJuggernautMoveSpeedPenaltyValue = 0.1f;
    static constexpr float PerkJuggernautDamageAbsorptionBonusValue = 0.2f;
    // cap on the damage of one hit to the player
    static constexpr float PerkJuggernautMaxDamageTakenValue = 25.0f;
    static constexpr float PerkJuggernautHeavyWeaponDamageBonusValue = 0.01f;  // x perk level
    static constexpr float PerkJuggernautHeavyWeaponReloadBonusValue = 0.01f;  // x perk level
    static constexpr float PerkRiflemanDamageBonusValue = 0.01f;  // x perk level
    static constexpr float PerkRiflemanReloadBonusValue = 0.008f;  // x perk level
    static constexpr float PerkShotgunnerDamageBonusValue = 0.014f;  // x perk level
    // damage share added on top of the per-level share
    static constexpr float PerkShotgunnerExtraDamageBonusValue = 0.3f;
    static constexpr float PerkShotgunnerFireRateBonusValue = 0.003f;  // x perk level
    static constexpr float PerkShotgunnerReloadBonusValue = 0.005f;  // x perk level
    static constexpr float PerkShotgunnerPenetrationBonusValue = 0.08f;  // x perk level
    static constexpr float PerkShotgunnerExtraHealthBonusValue = 100.0f;  // health points added
    static constexpr float PerkAssaultReconDamageBonusValue = 0.008f;  // x perk level
    static constexpr float PerkAssaultReconPenetrationBonusValue = 0.08f;  // x perk level
    // share of damage removed, x perk level
    static constexpr float PerkAssaultReconLeapingDamageReductionBonusValue = 0.015f;
    static constexpr float PerkAssaultReconMoveSpeedBonusValue = 0.15f;
    static constexpr int PerkAssaultReconDodgeBonusValue = 30;  // dodge chance in percent
    static constexpr float PerkMachineGunnerDamageBonusValue = 0.007f;  // x perk level
    static constexpr float PerkMachineGunnerAccuracyBonusValue = 0.005f;  // x perk level
    static constexpr float PerkMachineGunnerReloadBonusValue = 0.008f;  // x perk level
    // share of damage removed
    static constexpr float PerkMachineGunnerStandingDamageReductionBonusValue = 0.8f;
    static constexpr float PerkSpecialistDamageBonusValue = 0.003f;  // x perk level
    static constexpr float PerkSpecialistReloadBonusValue = 0.008f;  // x perk level
    static constexpr float PerkSpecialistExtraHealthBonusValue = 1.5f;  // health points, x perk level
    static constexpr float PerkSpecialistMoveSpeedBonusValue = 0.0025f;  // x perk level
    static constexpr int PerkSpecialistExtraGrenadeBonusValue = 2;
    static constexpr float PerkDemolitionDamageBonusValue = 0.01f;  // x perk level
    static constexpr float PerkDemolitionReloadBonusValue = 0.005f;  // x perk level
    static constexpr float PerkDemolitionPenetrationBonusValue = 0.1f;  // x perk level
    static constexpr float PerkDemolitionPenetrationDamageBonusValue = 0.005f;  // x perk level
    static constexpr float PerkDemolitionAmmoPickupBonusValue = 0.01f;  // x perk level
    static constexpr int PerkDemolitionExtraGrenadeBonusValue = 4;
    static constexpr float PerkMarksmanDamageBonusValue = 0.008f;  // x perk level
    static constexpr float PerkMarksmanReloadBonusValue = 0.003f;  // x perk level
    static constexpr float PerkMarksmanPenetrationDamageBonusValue = 0.003f;  // x perk level
    static constexpr float PerkMarksmanAmmoPickupBonusValue = 0.015f;  // x perk level
    static constexpr float PerkCombatSniperDamageBonusValue = 0.007f;  // x perk level
    static constexpr float PerkCombatSniperRangeBonusValue = 0.005f;  // x perk level
    static constexpr float PerkCombatSniperFireRateBonusValue = 0.003f;  // x perk level
    static constexpr float PerkCombatSniperReloadBonusValue = 0.003f;  // x perk level
    static constexpr float PerkCombatSniperPenetrationBonusValue = 0.1f;  // x perk level
    static constexpr float PerkCombatSniperPenetrationDamageBonusValue = 0.002f;  // x perk level
    static constexpr float PerkPyromaniacDamageBonusValue = 0.007f;  // x perk level
    static constexpr float PerkPyromaniacReloadBonusValue = 0.005f;  // x perk level
    static constexpr float PerkPyromaniacPenetrationBonusValue = 0.06f;  // x perk level
    static constexpr float PerkPyromaniacBurningDamageBonusValue = 0.08f;  // x perk level
    static constexpr float PerkPyromaniacFlameDamageReductionValue = 0.9f;  // share of flame damage removed
    static constexpr float PerkTechnicianDamageBonusValue = 0.03f;  // x perk level
    static constexpr float PerkTechnicianPenetrationBonusValue = 0.1f;  // x perk level
    // sentry-gun health points, x perk level
    static constexpr float PerkTechnicianSentryExtraHealthBonusValue = 20.0f;
    static constexpr float PerkTechnicianSentryRepairBonusValue = 1.0f;  // sentry-gun repair, x perk level
    static constexpr float PerkInfiltratorDamageBonusValue = 0.004f;  // x perk level
    static constexpr float PerkInfiltratorReloadBonusValue = 0.004f;  // x perk level
    static constexpr float PerkInfiltratorPenetrationDamageBonusValue = 0.005f;  // x perk level
    static constexpr float PerkInfiltratorMoveSpeedBonusValue = 0.003f;  // x perk level
    static constexpr int PerkInfiltratorExtraGrenadeBonusValue = 2;
    static constexpr float PerkInfiltratorExtraMedBonusValue = 0.5f;  // share of heal-item uses added
    static constexpr float PerkInfiltratorLessDetectionBonusValue = 0.3f;
    static constexpr float PerkFieldMedicExtraHealthBonusValue = 2.0f;  // health points, x perk level
    static constexpr float PerkFieldMedicExtraArmorBonusValue = 2.0f;  // armour points, x perk level
    static constexpr float PerkFieldMedicExtraHealingBonusValue = 0.1f;  // healing share added, x perk level
    // health regenerated per second, x perk level
    static constexpr float PerkFieldMedicHealthRegenerationBonusValue = 0.2f;
    static constexpr int PerkFieldMedicExtraGrenadeBonusValue = 6;
    static constexpr float PerkFieldMedicExtraMedBonusValue = 4.0f;  // heal-item uses added
    static constexpr float PerkFieldMedicMoveSpeedBonusValue = 0.15f;
    static constexpr float PerkSupportExtraHealthBonusValue = 2.0f;  // health points, x perk level
    static constexpr float PerkSupportExtraArmorBonusValue = 2.0f;  // armour points, x perk level
    static constexpr float PerkSupportExtraAmmoBonusValue = 1.0f;  // share of a weapon's ammunition added
    static constexpr int PerkSupportExtraGrenadeBonusValue = 2;
    static constexpr float PerkSupportAmmoBoxBonusValue = 0.06f;  // ammo-box share, x perk level
    // share removed from the ammo-box redeploy time, x perk level
    static constexpr float PerkSupportAmmoBoxRedeployTimeBonusValue = 0.01f;
    // share removed from the ammo-box refill time, x perk level
    static constexpr float PerkSupportAmmoBoxReflenishTimeBonusValue = 0.01f;

    // One-use abilities (AbilityType; the ability catalogue shows the share values x 100, rounded down)
    static constexpr float AbilityExtraAmmoBonusValue = 0.5f;  // share of a weapon's ammunition added
    // effect value of BackupPlan, shown unchanged
    static constexpr float AbilityBackupPlanBonusValue = 100.0f;
    // share of health added to every obstacle at its start (1 = doubled)
    static constexpr float AbilityTakeCoverBonusValue = 1.0f;
    static constexpr float AbilityBarrelsOFunBonusValue = 1.0f;  // effect share of BarrelsOFun
    static constexpr float AbilityReactiveArmorDamage = 1000.0f;  // damage of the reactive-armour explosion
    // radius of the reactive-armour explosion
    static constexpr float AbilityReactiveArmorExplosionRadius = 17.5f;
    static constexpr float AbilityVeteranBonusValue = 1.0f;  // effect share of Veteran (battle rewards)
    static constexpr int AbilityExplosivePouchExtraGrenades = 1;  // grenades added to the battle maximum
    static constexpr float AbilityMedicalPouchExtraHealItems = 0.5f;  // share of heal-item uses added
    // seconds added before the loud-phase spawner of an infiltration starts
    static constexpr int AbilityDelayedResponseBonusValue = 10;

    // Character upgrades (CharacterUpgradeType)
    static constexpr int MaxCharacterUpgradeLevel = 10;  // highest character-upgrade level
    // from this level on a character upgrade is sold for gold only
    static constexpr int CharacterUpgradeGoldOnlyLevel = 8;
    static constexpr int CharacterUpgradeHealthFactor = 5;  // health points per EnhanceHealth level
    static constexpr int CharacterUpgradeArmorFactor = 5;  // armour points per EnhanceArmor level
    // percent of damage taken removed per GlobalDamageResistance level
    static constexpr int CharacterUpgradeGlobalDamageResistanceFactor = 1;
    static constexpr int CharacterUpgradeCriticalHitFactor = 1;  // value per CriticalHit level

    // Character gadgets (the two character-gadget slots of a loadout; a value applies once
    // per slot holding the gadget)
    static constexpr float CharacterGadgetExtraHealthBonusValue = 25.0f;
    static constexpr float CharacterGadgetExtraArmorBonusValue = 25.0f;
    static constexpr int CharacterGadgetExtraGrenadeBonusValue = 1;  // grenades added to the battle maximum
    static constexpr float CharacterGadgetExtraMedBonusValue = 0.25f;  // share of heal-item uses added
    // leap speed share added by recon boots
    static constexpr float CharacterGadgetReconBootsDodgeSpeedBonusValue = 0.05f;
    static constexpr float CharacterGadgetExtraAmmoBonusValue = 0.2f;
    // dodge chance in percent per worn pair of recon boots
    static constexpr int CharacterGadgetReconBootsDodgeBonusValue = 5;
    static constexpr float CharacterGadgetReloadBoostBonusValue = 0.05f;
    static constexpr float CharacterGadgetBlastProtectionBonusValue = 0.15f;
    static constexpr float CharacterGadgetFlameProtectionBonusValue = 0.15f;
    // share of burning damage removed
    static constexpr float CharacterGadgetFlameProtectionBurnProtectionBonusValue = 0.25f;
    static constexpr float CharacterGadgetPenetrateProtectionBonusValue = 0.15f;
    static constexpr float CharacterGadgetLessVisibilityBonusValue = 0.15f;
    static constexpr int CharacterGadgetMoreCriticalHitBonusValue = 5;  // critical-hit chance in percent
    static constexpr float CharacterGadgetReloadProtectionBonusValue = 0.1f;
    static constexpr float CharacterGadgetExtraAccuracyBonusValue = 0.1f;
    static constexpr float CharacterGadgetExtraDamageBonusValue = 0.05f;
    static constexpr int CharacterGadgetHealthRegenerationBonusValue = 1;  // health regenerated per second
    static constexpr int CharacterGadgetArmorRegenerationBonusValue = 1;  // armour regenerated per second
    // percent chance to ignore an armour hit
    static constexpr int CharacterGadgetExtraArmorDamageIgnoreBonusValue = 5;
    static constexpr float CharacterGadgetMoreAmmoPickupBonusValue = 0.15f;
    static constexpr int CharacterGadgetMoreStoppingPowerBonusValue = 5;  // stopping power added

    // Weapon gadgets and special ammunition
    static constexpr float GadgetHologramSightAccuracyBonusValue = 0.15f;
    static constexpr float GadgetLaserSightAccuracyBonusValue = 0.15f;
    static constexpr float GadgetLaserSightIRAccuracyBonusValue = 0.05f;
    static constexpr float GadgetLaserSightIRDamageBonusValue = 0.05f;
    static constexpr float GadgetSilencerDamageBonusValue = 0.15f;
    static constexpr float GadgetMuzzlebrakeDamageBonusValue = 0.1f;
    static constexpr float GadgetMuzzlebrakeAccuracyBonusValue = 0.1f;
    static constexpr float GadgetTightChokeAccuracyBonusValue = 0.3f;
    static constexpr float GadgetVerticalGripAccuracyBonusValue = 0.15f;
    static constexpr float GadgetAngledGripAccuracyBonusValue = 0.1f;
    static constexpr float GadgetAngledGripDamageBonusValue = 0.05f;
    static constexpr float GadgetBipodLMGAccuracyBonusValue = 0.2f;
    static constexpr float GadgetBipodLMGDamageBonusValue = 0.1f;
    static constexpr float GadgetBipodLMGReloadPeneltyValue = 0.15f;
    static constexpr float GadgetBipodSniperRifleAccuracyBonusValue = 0.1f;
    static constexpr float GadgetBipodSniperRifleDamageBonusValue = 0.1f;
    static constexpr float GadgetBipodSniperRifleReloadPeneltyValue = 0.15f;
    static constexpr float GadgetBipodDMRAccuracyBonusValue = 0.1f;
    static constexpr float GadgetBipodDMRDamageBonusValue = 0.1f;
    static constexpr float GadgetBipodDMRReloadPeneltyValue = 0.15f;
    static constexpr float GadgetTelescopicScopeRangeBonusValue = 0.2f;
    static constexpr float GadgetHybridSightAccuracyBonusValue = 0.15f;
    static constexpr float GadgetHybridSightRangeBonusValue = 0.15f;
    static constexpr float GadgetMagpullReloadBonusValue = 0.1f;
    static constexpr float GadgetShellCarrierAmmoBonusValue = 0.25f;
    static constexpr float GadgetDotSightAccuracyBonusValue = 0.1f;
    static constexpr float GadgetDotSightDamageBonusValue = 0.05f;
    static constexpr float GadgetReflexSightDamageBonusValue = 0.2f;
    static constexpr float GadgetReflexSightRangePenaltyValue = 0.5f;
    static constexpr float GadgetAmmoBuckShotDamageBonusValue = 0.3f;
    static constexpr float GadgetAmmoBuckShotRangePenaltyValue = 0.2f;
    static constexpr float GadgetAmmoBuckShotAmmoPickupPenaltyValue = 0.3f;
    static constexpr float GadgetAmmoFlechetteDamagePenaltyValue = 0.2f;
    static constexpr float GadgetAmmoFlechetteRangeBonusValue = 0.3f;
    static constexpr int GadgetAmmoFlechettePenetrationBonusValue = 1;
    static constexpr float GadgetAmmoSlugAccuracyBonusValue = 0.2f;
    static constexpr float GadgetAmmoSlugDamagePenaltyValue = 0.3f;
    static constexpr float GadgetAmmoShotgunExplosiveDamagePenaltyValue = 0.15f;
    static constexpr int GadgetAmmoShotgunExplosivePenetrationBonusValue = 3;
    static constexpr float GadgetAmmoHPDamageBonusValue = 0.25f;
    static constexpr int GadgetAmmoHPPenetrationPenaltyValue = 1;
    static constexpr float GadgetAmmoHPPenetrationDamagePenaltyValue = 0.3f;
    static constexpr float GadgetAmmoJHPDamageBonusValue = 0.2f;
    static constexpr int GadgetAmmoJHPPenetrationPenaltyValue = 1;
    static constexpr float GadgetAmmoJHPPenetrationDamagePenaltyValue = 0.2f;
    static constexpr float GadgetAmmoFMJPenetrationDamageBonusValue = 0.2f;
    static constexpr int GadgetAmmoFMJPenetrationBonusValue = 1;
    static constexpr float GadgetAmmoFMJDamagePenaltyValue = 0.3f;
    static constexpr int GadgetAmmoMFAHealingDartsPenetrationBonusValue = 1;
    static constexpr float GadgetAmmoMFAHealingDartsDamagePenaltyValue = 0.5f;
    static constexpr float GadgetAmmoHEExplosionRadiusBonusValue = 0.6f;
    static constexpr float GadgetAmmoHEDamagePenaltyValue = 0.25f;
    static constexpr int GadgetAmmoAPPenetrationBonusValue = 5;
    static constexpr float GadgetAmmoAPPenetrationDamageBonusValue = 0.25f;
    static constexpr float GadgetAmmoAPDamagePenaltyValue = 0.2f;
    static constexpr float GadgetAmmoHEAPExplosionRadiusBonusValue = 0.5f;
    static constexpr int GadgetAmmoHEAPPenetrationBonusValue = 5;
    static constexpr float GadgetAmmoHEAPPenetrationDamageBonusValue = 0.2f;
    static constexpr float GadgetAmmoHEAPDamagePenaltyValue = 0.2f;
    static constexpr float GadgetLowCapacityFuelTankReloadBonusValue = 0.25f;
    static constexpr float GadgetLowCapacityFuelTankCapacityPenaltyValue = 0.3f;
    static constexpr float GadgetHighCapacityFuelTankCapacityBonusValue = 0.3f;
    static constexpr float GadgetHighCapacityFuelTankReloadPenaltyValue = 0.25f;

    // Grenades, mines and the ground fires they leave (damage, radius in world units, stun seconds)
    static constexpr float GrenadeFragDamage = 400.0f;
    static constexpr float GrenadeFragExplosionRadius = 10.0f;
    static constexpr float GrenadeHEDamage = 400.0f;
    static constexpr float GrenadeHEExplosionRadius = 15.0f;
    static constexpr float GrenadeFlashbangExplosionRadius = 12.5f;
    static constexpr float GrenadeFlashbangStunTime = 5.0f;
    static constexpr float GrenadeMolotovCocktailDamage = 100.0f;
    static constexpr float GrenadeMolotovCocktailExplosionRadius = 10.0f;
    static constexpr float GrenadeMolotovCocktailGroundedFireDamage = 20.0f;
    static constexpr float GrenadeMolotovCocktailGroundedFireRadius = 3.0f;
    static constexpr float GrenadeIncendiaryDamage = 50.0f;
    static constexpr float GrenadeIncendiaryExplosionRadius = 10.0f;
    static constexpr float GrenadeIncendiaryGroundedFireDamage = 60.0f;
    static constexpr float GrenadeIncendiaryGroundedFireRadius = 3.0f;
    static constexpr float GrenadeClaymoreDamage = 600.0f;
    static constexpr float GrenadeClaymoreExplosionRadius = 5.0f;
    static constexpr float GrenadeBouncingBettyDamage = 300.0f;
    static constexpr float GrenadeBouncingBettyExplosionRadius = 7.5f;
    static constexpr float GrenadeBouncingBettyIncendiaryDamage = 300.0f;
    static constexpr float GrenadeBouncingBettyIncendiaryExplosionRadius = 7.5f;
    static constexpr float GrenadeAntiTankMineDamage = 3000.0f;
    static constexpr float GrenadeAntiTankMineExplosionRadius = 10.0f;
    static constexpr float GrenadeNanoHealingGrenadeHealAmount = 75.0f;
    static constexpr float GrenadeNanoHealingGrenadeExplosionRadius = 10.0f;

    // Weapon upgrades (WeaponUpgradeType)
    static constexpr int MaxWeaponUpgradeLevel = 5;  // highest level of each weapon upgrade
    static constexpr float WeaponUpgradeAccuracyValue = 0.05f;  // accuracy share per Accuracy level
    static constexpr float WeaponUpgradeDamageValue = 0.05f;  // damage share per Damage level
    static constexpr float WeaponUpgradeRangeValue = 0.05f;  // range share per Range level
    // penetration count per PenetrationPower level
    static constexpr float WeaponUpgradePenetrationValue = 1.0f;
    // penetration fall-off share per PenetrationDamageFallOff level
    static constexpr float WeaponUpgradePenetrationDamageFallOffValue = 0.05f;
    static constexpr float WeaponUpgradeReloadSpeedValue = 0.05f;  // reload share per ReloadSpeed level

    // Damage by target kind (the HealthType of the hit Health)
    // factor on explosive-projectile damage to a Health of type Obstacle
    static constexpr float ExplosiveObstacleDamageMultiplier = 5.0f;
    // factor on explosive-projectile damage to a Health of type Vehicle
    static constexpr float ExplosiveVehicleDamageMultiplier = 2.0f;
    // share removed from a bullet's damage to a Health of type Obstacle (damage x 0.75)
    static constexpr float BulletObstacleDamageMultipleyer = 0.25f;
    // share removed from a bullet's damage to a Health of type Vehicle (damage x 0.5)
    static constexpr float BulletVehicleDamageMultipler = 0.5f;

    // Rewards, adverts, sale and review
    static constexpr float RewardBoostStep = 0.05f;  // reward boost per genuine-play step
    static constexpr float MaxRewardBoost = 0.2f;  // largest reward boost
    // battles counted before the limited-sale offer shows at the menu
    static constexpr int LimitedSaleCheck = 5;
    static constexpr int WatchAdsCash = 100;  // cash for one watched advert
    static constexpr int WatchAdsGold = 1;  // gold for one watched advert
    // chance that the result screen's advert reward rate becomes 3: a uniform integer 0..99 is drawn and
    // the rate is 3 when this value is at least the draw (21 draws of 100)
    static constexpr int TripleCashRewardChance = 20;
    static constexpr int ShareRewardCash = 100;  // cash for sharing to a social site
    static constexpr int AskingReviewPoint = 3;  // battles played before the review question is asked

    // Online play
    // largest number of players connected to the networking service at once; at or above it the server
    // list refuses to join (text MaxCCUReached)
    static constexpr int MaxCCU = 500;

    // All five operations are static and pure (they read the table and nothing else)

    // EXP a perk needs to finish `level` at `tier`:
    // InitialPerkREXP + level x LevelupREXP + tier x (level + 1) x TierExtraREXP.
    static int GetREXP(int level, int tier);
    // Gold worth `cash`, truncated toward zero (120 -> 2, 49 -> 0, -75 -> -1).
    static int GetCashToGold(int cash);
    // As GetCashToGold(cash), but at least `minGold`.
    static int GetCashToGold(int cash, int minGold);
    static int GetGoldToCash(int gold);
    // Per-level value of a weapon upgrade track; throws std::invalid_argument
    // "Invalid WeaponUpgradeType: <name>" for None and unknown values.
    static float GetUpgradeRatio(WeaponUpgradeType type);
};

} // namespace Tarvex
