/*
 * Holds the texts about abilities as plain strings and lists them by name for a visitor. Visit
 * passes each string by reference, so a visitor given a non-const object can fill it in and one
 * given a const object can just read it. The strings start out empty, and a field that a visitor
 * leaves alone keeps what it had.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for one-use abilities: name and description each.
struct LanguageSchemeAbilityView {
    std::string ability;
    std::string back;
    std::string play;
    // From here to DelayedResponseDescription the fields come in pairs, a name followed by the
    // same word with Description added: extraAmmo goes with extraAmmoDescription. A new ability
    // needs both fields and both lines in Visit.
    std::string extraAmmo;
    std::string extraAmmoDescription;
    std::string heavyResponse;
    std::string heavyResponseDescription;
    std::string backupPlan;
    std::string backupPlanDescription;
    std::string takeCover;
    std::string takeCoverDescription;
    std::string barrelsOFun;
    std::string barrelsOFunDescription;
    std::string reactiveArmor;
    std::string reactiveArmorDescription;
    std::string veteran;
    std::string veteranDescription;
    std::string explosivePouch;
    std::string explosivePouchDescription;
    std::string medicalPouch;
    std::string medicalPouchDescription;
    // This pair starts with a capital letter, unlike the abilities above, and its literals in
    // Visit do the same.
    std::string DelayedResponse;
    std::string DelayedResponseDescription;
    std::string equipped;
    std::string ConfirmRefund;
    std::string RefundOk;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Each literal equals its field's name letter for letter, for example barrelsOFun with its
        // capital O and F.
        visit("ability", self.ability);
        visit("back", self.back);
        visit("play", self.play);
        visit("extraAmmo", self.extraAmmo);
        visit("extraAmmoDescription", self.extraAmmoDescription);
        visit("heavyResponse", self.heavyResponse);
        visit("heavyResponseDescription", self.heavyResponseDescription);
        visit("backupPlan", self.backupPlan);
        visit("backupPlanDescription", self.backupPlanDescription);
        visit("takeCover", self.takeCover);
        visit("takeCoverDescription", self.takeCoverDescription);
        visit("barrelsOFun", self.barrelsOFun);
        visit("barrelsOFunDescription", self.barrelsOFunDescription);
        visit("reactiveArmor", self.reactiveArmor);
        visit("reactiveArmorDescription", self.reactiveArmorDescription);
        visit("veteran", self.veteran);
        visit("veteranDescription", self.veteranDescription);
        visit("explosivePouch", self.explosivePouch);
        visit("explosivePouchDescription", self.explosivePouchDescription);
        visit("medicalPouch", self.medicalPouch);
        visit("medicalPouchDescription", self.medicalPouchDescription);
        visit("DelayedResponse", self.DelayedResponse);
        visit("DelayedResponseDescription", self.DelayedResponseDescription);
        visit("equipped", self.equipped);
        visit("ConfirmRefund", self.ConfirmRefund);
        visit("RefundOk", self.RefundOk);
    }
};

} // namespace Tarvex::I18N
