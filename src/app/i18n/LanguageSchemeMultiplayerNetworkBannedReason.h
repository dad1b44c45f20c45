#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: NetworkBannedReason.
struct LanguageSchemeMultiplayerNetworkBannedReason {
    std::string Cheat;
    std::string TrollAndGriefing;
    std::string OffensiveExpression;
    std::string ReportAbuse;
    std::string InvestigatingAbuse;
    std::string InvalidAccountDataTransferring;
    std::string Others;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("Cheat", self.Cheat);
        visit("TrollAndGriefing", self.TrollAndGriefing);
        visit("OffensiveExpression", self.OffensiveExpression);
        visit("ReportAbuse", self.ReportAbuse);
        visit("InvestigatingAbuse", self.InvestigatingAbuse);
        visit("InvalidAccountDataTransferring", self.InvalidAccountDataTransferring);
        visit("Others", self.Others);
    }
};

} // namespace Tarvex::I18N
