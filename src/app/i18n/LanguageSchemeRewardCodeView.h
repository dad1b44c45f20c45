/*
 * Supplies the strings for typing in a reward code and reporting the outcome, and lets a callable
 * read or write them by name through Visit. Names are unique only within this struct; "close", for
 * example, also occurs in the share and tutorial texts.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for reward-code entry and its results.
struct LanguageSchemeRewardCodeView {
    std::string enterTheCode;
    std::string enterTheCodePlaceholder;
    std::string close;
    std::string confirm;
    std::string invalidCode;
    std::string package;
    std::string realityBackupDevice;
    std::string knowledgeBoost;
    std::string advancedResupplyHelo;
    std::string backupAmmoPack;
    std::string rewarded;
    // An empty code has its own text, separate from invalidCode, alreadyUsed and refused. The
    // choice between them is left to the code that checks the entry, since this struct holds no
    // conditions.
    std::string codeIsEmpty;
    std::string alreadyUsed;
    std::string refused;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("enterTheCode", self.enterTheCode);
        visit("enterTheCodePlaceholder", self.enterTheCodePlaceholder);
        visit("close", self.close);
        visit("confirm", self.confirm);
        visit("invalidCode", self.invalidCode);
        visit("package", self.package);
        visit("realityBackupDevice", self.realityBackupDevice);
        visit("knowledgeBoost", self.knowledgeBoost);
        visit("advancedResupplyHelo", self.advancedResupplyHelo);
        visit("backupAmmoPack", self.backupAmmoPack);
        visit("rewarded", self.rewarded);
        visit("codeIsEmpty", self.codeIsEmpty);
        visit("alreadyUsed", self.alreadyUsed);
        visit("refused", self.refused);
    }
};

} // namespace Tarvex::I18N
