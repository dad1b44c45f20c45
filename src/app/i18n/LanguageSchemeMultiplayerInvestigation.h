#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: Investigation.
struct LanguageSchemeMultiplayerInvestigation {
    std::string Investigating;
    std::string CaseClosed;
    std::string InvalidCase;
    std::string DataUpdated;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Investigating", self.Investigating);
        visit("CaseClosed", self.CaseClosed);
        visit("InvalidCase", self.InvalidCase);
        visit("DataUpdated", self.DataUpdated);
    }
};

} // namespace Tarvex::I18N
