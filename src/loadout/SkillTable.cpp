/*
 * Holds the fixed data behind the skills screen: which skills belong to which category, their text
 * keys and their effect per level. SkillsView walks Categories to build its list, so the order of
 * rows here is the order on screen, and uses Find for single skills. The data is constant and
 * lives as long as the program, so returned references and pointers stay valid.
 */
#include "loadout/SkillTable.h"

namespace Tarvex::View {

namespace {
using S = Skill;
using C = SkillCategory;
// Short names for SkillRow::Decimal. A W row has its number cut to an integer before use, so a
// fraction such as 2.5 needs D; with W it would count as 2.
constexpr bool W = false, D = true;
// Stems and title keys are matched exactly, including case, against the field names of the skills
// texts. A stem also gets the endings SkillEffect and Description. The array size is fixed: an
// extra row fails to compile, but a missing one would leave an empty row at the end.
const std::array<SkillCategoryRow, 12> Table = {{
    {C::Physical, "physical", {{{S::ToughSkin, "toughSkin", 4, W}, {S::Sprint, "sprint", 2, W}, {S::DuckAndCover, "duckAndCover", 2, W}, {S::Adrenaline, "adrenaline", 2.5f, D}}}},
    {C::Combat, "combat", {{{S::HardBullet, "hardBullet", 3, W}, {S::HawkEye, "hawkEye", 2.5f, D}, {S::TargetingPractice, "targetingPractice", 3, W}, {S::FastReload, "fastReload", 2.5f, D}}}},
    {C::Defense, "defense", {{{S::Preparation, "preparation", 5, W}, {S::AdvancedArmor, "advancedArmor", 1.5f, D}, {S::AmmoVest, "ammoVest", 3, W}, {S::MedicalVest, "medicalVest", 3, W}}}},
    {C::Luck, "luck", {{{S::CriticalHit, "criticalHit", 1, W}, {S::Vampire, "vampire", 1, W}, {S::LoadsOfMoney, "loadsOfMoney", 1, W}, {S::Richman, "richman", 1, D}}}},
    {C::Avoidance, "avoidance", {{{S::BunnyHop, "bunnyHop", 1, D}, {S::EvasiveManeuver, "evasiveManeuver", 2, D}, {S::Ghost, "ghost", 1.5f, D}, {S::Refuge, "refuge", 1.5f, D}}}},
    {C::Tactics, "tactics", {{{S::ReinforcedObstacle, "reinforcedObstacle", 20, W}, {S::Munitionist, "munitionist", 5, D}, {S::BackupAmmo, "backupAmmo", 5, W}, {S::MilitarySchool, "militarySchool", 2, W}}}},
    {C::Commando, "commando", {{{S::TacticalReload, "tacticalReload", 1, D}, {S::QuickDraw, "quickDraw", 7, W}, {S::Marksmanship, "marksmanship", 2, W}, {S::Endurance, "endurance", 2, W}}}},
    {C::Grenadier, "grenadier", {{{S::AdvancedCharge, "advancedCharge", 2.5f, D}, {S::MoreFrags, "moreFrags", 5, W}, {S::EnergyAbsorption, "energyAbsorption", 2.5f, D}, {S::BunkerBuster, "bunkerBuster", 10, W}}}},
    {C::Guerilla, "guerilla", {{{S::ArmorSteal, "armorSteal", 1, W}, {S::Fugitive, "fugitive", 1.5f, D}, {S::DodgeArtist, "dodgeArtist", 1, W}, {S::Scavenger, "scavenger", 1, W}}}},
    {C::Armorer, "Armorer", {{{S::MoreArmor, "MoreArmor", 5, W}, {S::SlopedArmor, "SlopedArmor", 1, W}, {S::ArmorPlate, "ArmorPlate", 5, W}, {S::ArmorCollector, "ArmorCollector", 1, W}}}},
    {C::Berserker, "Berserker", {{{S::Frenzy, "Frenzy", 3, W}, {S::SurvivalInstinct, "SurvivalInstinct", 2.5f, D}, {S::LastDitch, "LastDitch", 1, W}, {S::Durability, "Durability", 2.5f, D}}}},
    {C::Medicine, "Medicine", {{{S::AdrenalineShot, "AdrenalineShot", 5, W}, {S::BloodPowder, "BloodPowder", 2, W}, {S::NanoRepair, "NanoRepair", 2, W}, {S::EmergencyMedicalDrop, "EmergencyMedicalDrop", 10, W}}}},
}};
} // namespace

const std::array<SkillCategoryRow, 12>& SkillTable::Categories() { return Table; }

const SkillRow* SkillTable::Find(Skill skill) {
    for (const auto& c : Table)
        for (const auto& s : c.Skills)
            if (s.Skill == skill) return &s;
    // Null for a skill without a row, such as Skill::None; SkillsView uses that to recognise that
    // nothing is selected.
    return nullptr;
}

} // namespace Tarvex::View
