/*
 * Stores the perk texts as fifteen pairs, a class name followed directly by its effect text, and
 * walks them in that order through Visit. The pairing exists only in the field names and the
 * order; a visitor receives single strings and has to join the two halves itself.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the perk classes: a name and an effect text each.
struct LanguageSchemePerk {
    // With positions counted from 1, the name of class n is field 2n-1 and its effect is field 2n.
    // Marksman is the ninth class, so its texts are fields 17 and 18. A new class must add both
    // fields together to keep this pattern.
    std::string gunslinger;
    std::string gunslingerEffect;
    std::string juggernaut;
    std::string juggernautEffect;
    std::string rifleman;
    std::string riflemanEffect;
    std::string shotgunner;
    std::string shotgunnerEffect;
    std::string assaultRecon;
    std::string assaultReconEffect;
    std::string machineGunner;
    std::string machineGunnerEffect;
    std::string specialist;
    std::string specialistEffect;
    std::string demolition;
    std::string demolitionEffect;
    std::string marksman;
    std::string marksmanEffect;
    std::string combatSniper;
    std::string combatSniperEffect;
    std::string pyromaniac;
    std::string pyromaniacEffect;
    // From here on the names begin with a capital, while the eleven classes above begin in lower
    // case. Adding "Effect" to the class name works for both spellings: "Technician" gives
    // "TechnicianEffect".
    std::string Technician;
    std::string TechnicianEffect;
    std::string Infiltrator;
    std::string InfiltratorEffect;
    std::string FieldMedic;
    std::string FieldMedicEffect;
    std::string Support;
    std::string SupportEffect;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The same callable is used for all thirty calls, so a visitor with state, such as a
        // counter or an output buffer, keeps it from one field to the next.
        visit("gunslinger", self.gunslinger);
        visit("gunslingerEffect", self.gunslingerEffect);
        visit("juggernaut", self.juggernaut);
        visit("juggernautEffect", self.juggernautEffect);
        visit("rifleman", self.rifleman);
        visit("riflemanEffect", self.riflemanEffect);
        visit("shotgunner", self.shotgunner);
        visit("shotgunnerEffect", self.shotgunnerEffect);
        visit("assaultRecon", self.assaultRecon);
        visit("assaultReconEffect", self.assaultReconEffect);
        visit("machineGunner", self.machineGunner);
        visit("machineGunnerEffect", self.machineGunnerEffect);
        visit("specialist", self.specialist);
        visit("specialistEffect", self.specialistEffect);
        visit("demolition", self.demolition);
        visit("demolitionEffect", self.demolitionEffect);
        visit("marksman", self.marksman);
        visit("marksmanEffect", self.marksmanEffect);
        visit("combatSniper", self.combatSniper);
        visit("combatSniperEffect", self.combatSniperEffect);
        visit("pyromaniac", self.pyromaniac);
        visit("pyromaniacEffect", self.pyromaniacEffect);
        visit("Technician", self.Technician);
        visit("TechnicianEffect", self.TechnicianEffect);
        visit("Infiltrator", self.Infiltrator);
        visit("InfiltratorEffect", self.InfiltratorEffect);
        visit("FieldMedic", self.FieldMedic);
        visit("FieldMedicEffect", self.FieldMedicEffect);
        visit("Support", self.Support);
        visit("SupportEffect", self.SupportEffect);
    }
};

} // namespace Tarvex::I18N
