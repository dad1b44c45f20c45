/*
 * Collects the strings for browsing and joining servers, switching region and reporting a user. It
 * keeps no connection state: the progress, warning and result texts are all present at once, and
 * the caller picks the one that fits. Visit exposes them by name for loading or reading in bulk.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online server list and user reports.
struct LanguageSchemeServerListView {
    std::string CreateServer;
    std::string SwitchRegion;
    std::string ReportUser;
    std::string RegionControlInfo;
    // Connecting, GettingServers, Joining, SwitchingRegion and Reporting are separate progress
    // texts, so one can be reworded without affecting the others.
    std::string Connecting;
    std::string GettingServers;
    std::string Join;
    std::string InvalidPassword;
    std::string Joining;
    std::string PlayersOnline;
    std::string SwitchingRegion;
    std::string ReportingUserTitle;
    std::string ReportingUserTarget;
    std::string ReportingReason;
    std::string ReportingExtraSteps;
    std::string ReportingWarning;
    std::string SelectUserToReport;
    std::string ReportConfirm;
    std::string Reporting;
    std::string ReportingSuccess;
    // Two degrees of ping warning exist, but no limit in milliseconds is kept here; whoever shows
    // the text decides which degree applies.
    std::string WarningHighPing;
    std::string WarningVeryHighPing;
    std::string NoServers;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Every field is a std::string, so one callable taking a name and a string reference fits
        // all the calls.
        visit("CreateServer", self.CreateServer);
        visit("SwitchRegion", self.SwitchRegion);
        visit("ReportUser", self.ReportUser);
        visit("RegionControlInfo", self.RegionControlInfo);
        visit("Connecting", self.Connecting);
        visit("GettingServers", self.GettingServers);
        visit("Join", self.Join);
        visit("InvalidPassword", self.InvalidPassword);
        visit("Joining", self.Joining);
        visit("PlayersOnline", self.PlayersOnline);
        visit("SwitchingRegion", self.SwitchingRegion);
        visit("ReportingUserTitle", self.ReportingUserTitle);
        visit("ReportingUserTarget", self.ReportingUserTarget);
        visit("ReportingReason", self.ReportingReason);
        visit("ReportingExtraSteps", self.ReportingExtraSteps);
        visit("ReportingWarning", self.ReportingWarning);
        visit("SelectUserToReport", self.SelectUserToReport);
        visit("ReportConfirm", self.ReportConfirm);
        visit("Reporting", self.Reporting);
        visit("ReportingSuccess", self.ReportingSuccess);
        visit("WarningHighPing", self.WarningHighPing);
        visit("WarningVeryHighPing", self.WarningVeryHighPing);
        visit("NoServers", self.NoServers);
    }
};

} // namespace Tarvex::I18N
