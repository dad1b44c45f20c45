#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for shared dialogs and buttons (insufficient cash or gold, confirm, close, yes, no, report).
struct LanguageSchemeCommon {
    std::string dialogInsufficientCash;
    std::string dialogInsufficientGold;
    std::string dialogRedirectShopOk;
    std::string dialogRedirectShopClose;
    std::string adsFailed;
    std::string confirm;
    std::string close;
    std::string Cash;
    std::string Gold;
    std::string Package;
    std::string Submit;
    std::string Back;
    std::string Apply;
    std::string Cancel;
    std::string Yes;
    std::string No;
    std::string Report;
    // The profile file could not be read ({0}: the name it was kept under),
    // could not be opened ({0}: the system's reason), and the question whether
    // the new profile may replace a cloud save that could not be checked.
    std::string ProfileKeptAside;
    std::string ProfileCannotOpen;
    std::string ProfileCloudUnconfirmed;
    std::string saveFailed;  // a change could not be stored and was undone

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("dialogInsufficientCash", self.dialogInsufficientCash);
        visit("dialogInsufficientGold", self.dialogInsufficientGold);
        visit("dialogRedirectShopOk", self.dialogRedirectShopOk);
        visit("dialogRedirectShopClose", self.dialogRedirectShopClose);
        visit("adsFailed", self.adsFailed);
        visit("confirm", self.confirm);
        visit("close", self.close);
        visit("Cash", self.Cash);
        visit("Gold", self.Gold);
        visit("Package", self.Package);
        visit("Submit", self.Submit);
        visit("Back", self.Back);
        visit("Apply", self.Apply);
        visit("Cancel", self.Cancel);
        visit("Yes", self.Yes);
        visit("No", self.No);
        visit("Report", self.Report);
        visit("ProfileKeptAside", self.ProfileKeptAside);
        visit("ProfileCannotOpen", self.ProfileCannotOpen);
        visit("ProfileCloudUnconfirmed", self.ProfileCloudUnconfirmed);
        visit("saveFailed", self.saveFailed);
    }
};

} // namespace Tarvex::I18N
