/*
 * Groups the privileged-skill texts in three runs: two general texts, fifteen skill titles and
 * fifteen descriptions named after the perk classes. Visit passes them on one by one as a name and
 * a string reference, without marking where one run ends and the next begins. A visitor that
 * treats the runs differently has to tell them apart by name or by position.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for privileged skills: titles and one description per perk class.
struct LanguageSchemePrivilege {
    std::string PrivilegedSkill;
    std::string PrivilegedSkillObtained;
    // The fifteen titles carry no class in their names, so a title cannot be matched to a perk
    // class by its name alone. Inserting or moving one also shifts the positions of all fields
    // after it.
    std::string StoppingPower;
    std::string AdvancedArmor;
    std::string DuplexRounds;
    std::string Devastator;
    std::string ArmorPiercingRounds;
    std::string Overheat;
    std::string JackOfAllTrades;
    std::string MadBomber;
    std::string BleedingEdge;
    std::string FastAction;
    std::string Inferno;
    std::string PartnersInWar;
    std::string Hitman;
    std::string Overheal;
    std::string AdvancedResupplyPackage;
    // The descriptions follow the same class order as LanguageSchemePerk, but the spelling
    // differs: they all begin with a capital. The perk name "machineGunner" must become
    // "MachineGunner" before "PrivilegeDescription" is added, whereas "Technician" can be used as
    // it is.
    std::string GunslingerPrivilegeDescription;
    std::string JuggernautPrivilegeDescription;
    std::string RiflemanPrivilegeDescription;
    std::string ShotgunnerPrivilegeDescription;
    std::string AssaultReconPrivilegeDescription;
    std::string MachineGunnerPrivilegeDescription;
    std::string SpecialistPrivilegeDescription;
    std::string DemolitionPrivilegeDescription;
    std::string MarksmanPrivilegeDescription;
    std::string CombatSniperPrivilegeDescription;
    std::string PyromaniacPrivilegeDescription;
    std::string TechnicianPrivilegeDescription;
    std::string InfiltratorPrivilegeDescription;
    std::string FieldMedicPrivilegeDescription;
    std::string SupportPrivilegeDescription;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Visit returns nothing and ignores what the callable returns, so a visitor cannot stop
        // early that way. If it throws, the walk ends there: fields already written keep their new
        // text and the later ones are untouched.
        visit("PrivilegedSkill", self.PrivilegedSkill);
        visit("PrivilegedSkillObtained", self.PrivilegedSkillObtained);
        visit("StoppingPower", self.StoppingPower);
        visit("AdvancedArmor", self.AdvancedArmor);
        visit("DuplexRounds", self.DuplexRounds);
        visit("Devastator", self.Devastator);
        visit("ArmorPiercingRounds", self.ArmorPiercingRounds);
        visit("Overheat", self.Overheat);
        visit("JackOfAllTrades", self.JackOfAllTrades);
        visit("MadBomber", self.MadBomber);
        visit("BleedingEdge", self.BleedingEdge);
        visit("FastAction", self.FastAction);
        visit("Inferno", self.Inferno);
        visit("PartnersInWar", self.PartnersInWar);
        visit("Hitman", self.Hitman);
        visit("Overheal", self.Overheal);
        visit("AdvancedResupplyPackage", self.AdvancedResupplyPackage);
        visit("GunslingerPrivilegeDescription", self.GunslingerPrivilegeDescription);
        visit("JuggernautPrivilegeDescription", self.JuggernautPrivilegeDescription);
        visit("RiflemanPrivilegeDescription", self.RiflemanPrivilegeDescription);
        visit("ShotgunnerPrivilegeDescription", self.ShotgunnerPrivilegeDescription);
        visit("AssaultReconPrivilegeDescription", self.AssaultReconPrivilegeDescription);
        visit("MachineGunnerPrivilegeDescription", self.MachineGunnerPrivilegeDescription);
        visit("SpecialistPrivilegeDescription", self.SpecialistPrivilegeDescription);
        visit("DemolitionPrivilegeDescription", self.DemolitionPrivilegeDescription);
        visit("MarksmanPrivilegeDescription", self.MarksmanPrivilegeDescription);
        visit("CombatSniperPrivilegeDescription", self.CombatSniperPrivilegeDescription);
        visit("PyromaniacPrivilegeDescription", self.PyromaniacPrivilegeDescription);
        visit("TechnicianPrivilegeDescription", self.TechnicianPrivilegeDescription);
        visit("InfiltratorPrivilegeDescription", self.InfiltratorPrivilegeDescription);
        visit("FieldMedicPrivilegeDescription", self.FieldMedicPrivilegeDescription);
        visit("SupportPrivilegeDescription", self.SupportPrivilegeDescription);
    }
};

} // namespace Tarvex::I18N
