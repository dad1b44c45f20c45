/*
 * Supplies the data-recovery texts, from creating a snapshot through entering a ticket to the
 * outcome of a restoration. The struct stores no progress of its own: the strings for different
 * stages sit side by side, and code that shows them has to pick the one it needs. Visit gives a
 * visitor all of them, whatever stage is current.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the data-recovery centre.
struct LanguageSchemeDataRecoveryView {
    std::string DataRecoveryCenter;
    std::string DataRecoveryCenterInfo;
    std::string CreateSnapshot;
    std::string Restoration;
    std::string RestorationInstruction;
    std::string SnapshotCreated;
    std::string FailedToCreateSnapshot;
    // NeedSnapshot, SnapshotFound and NoSnapshotFound are three separate texts, and
    // NoSnapshotFound is also distinct from ReasonNoSnapshot further down.
    std::string NeedSnapshot;
    std::string SnapshotFound;
    std::string NoSnapshotFound;
    std::string EnterTicket;
    std::string EnterTicketPlaceholder;
    std::string RestorationSubmitWarning;
    std::string AskEnterTicket;
    std::string InvalidTicket;
    // Reviewing, Rejected and CompletedRestoration each have a companion text next to them, ending
    // in Info or Reason.
    std::string Reviewing;
    std::string ReviewingInfo;
    std::string Rejected;
    std::string RejectedReason;
    std::string RestorationReady;
    std::string RestorationInfo;
    std::string Restore;
    std::string CompletedRestoration;
    std::string CompletedRestorationInfo;
    // The fields starting with Reason are alternatives to one another. ReasonNone, ReasonOthers
    // and ReasonUnknown are three different texts, so none of them can stand in for another
    // without changing what is shown.
    std::string ReasonNone;
    std::string ReasonNoSnapshot;
    std::string ReasonInvalidSnapshot;
    // The name is spelled the same way in the field and in its literal in Visit. Since the literal
    // is what a visitor sees, a new spelling has to reach both of them and the language texts
    // together.
    std::string ReasonUnrecovable;
    std::string ReasonOthers;
    std::string ReasonExpired;
    std::string ReasonInvalidDevice;
    std::string ReasonDeviceNotMatched;
    std::string ReasonUnknown;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("DataRecoveryCenter", self.DataRecoveryCenter);
        visit("DataRecoveryCenterInfo", self.DataRecoveryCenterInfo);
        visit("CreateSnapshot", self.CreateSnapshot);
        visit("Restoration", self.Restoration);
        visit("RestorationInstruction", self.RestorationInstruction);
        visit("SnapshotCreated", self.SnapshotCreated);
        visit("FailedToCreateSnapshot", self.FailedToCreateSnapshot);
        visit("NeedSnapshot", self.NeedSnapshot);
        visit("SnapshotFound", self.SnapshotFound);
        visit("NoSnapshotFound", self.NoSnapshotFound);
        visit("EnterTicket", self.EnterTicket);
        visit("EnterTicketPlaceholder", self.EnterTicketPlaceholder);
        visit("RestorationSubmitWarning", self.RestorationSubmitWarning);
        visit("AskEnterTicket", self.AskEnterTicket);
        visit("InvalidTicket", self.InvalidTicket);
        visit("Reviewing", self.Reviewing);
        visit("ReviewingInfo", self.ReviewingInfo);
        visit("Rejected", self.Rejected);
        visit("RejectedReason", self.RejectedReason);
        visit("RestorationReady", self.RestorationReady);
        visit("RestorationInfo", self.RestorationInfo);
        visit("Restore", self.Restore);
        visit("CompletedRestoration", self.CompletedRestoration);
        visit("CompletedRestorationInfo", self.CompletedRestorationInfo);
        // The reasons are visited by name, not by number, so their position here gives no code
        // that could be used to look one up.
        visit("ReasonNone", self.ReasonNone);
        visit("ReasonNoSnapshot", self.ReasonNoSnapshot);
        visit("ReasonInvalidSnapshot", self.ReasonInvalidSnapshot);
        visit("ReasonUnrecovable", self.ReasonUnrecovable);
        visit("ReasonOthers", self.ReasonOthers);
        visit("ReasonExpired", self.ReasonExpired);
        visit("ReasonInvalidDevice", self.ReasonInvalidDevice);
        visit("ReasonDeviceNotMatched", self.ReasonDeviceNotMatched);
        visit("ReasonUnknown", self.ReasonUnknown);
    }
};

} // namespace Tarvex::I18N
