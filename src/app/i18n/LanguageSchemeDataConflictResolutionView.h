/*
 * Carries the texts for choosing between local and cloud data and exposes them by name to a
 * visitor. The two choices have matching sets of texts, and Visit walks the local set before the
 * cloud set without deciding anything about the data itself.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for the local-versus-cloud profile conflict.
struct LanguageSchemeDataConflictResolutionView {
    std::string DataConflictDetected;
    std::string DataConflictResolutionInfo;
    std::string UseLocalData;
    std::string UseCloudData;
    // Five texts follow the choice of local data: the question, its yes and no answers, and the
    // success and failure messages. The cloud choice has the same five from AskUseCloudData on, so
    // a change to one set usually needs its twin.
    std::string AskUseLocalData;
    std::string UseLocalDataYes;
    std::string UseLocalDataNo;
    std::string UseLocalDataSuccess;
    std::string UseLocalDataFailure;
    std::string AskUseCloudData;
    std::string UseCloudDataYes;
    std::string UseCloudDataNo;
    std::string UseCloudDataSuccess;
    std::string UseCloudDataFailure;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The two sets differ in one word of their names, so check that literal and field both say
        // Local or both say Cloud; a mix-up would compile and swap the texts.
        visit("DataConflictDetected", self.DataConflictDetected);
        visit("DataConflictResolutionInfo", self.DataConflictResolutionInfo);
        visit("UseLocalData", self.UseLocalData);
        visit("UseCloudData", self.UseCloudData);
        visit("AskUseLocalData", self.AskUseLocalData);
        visit("UseLocalDataYes", self.UseLocalDataYes);
        visit("UseLocalDataNo", self.UseLocalDataNo);
        visit("UseLocalDataSuccess", self.UseLocalDataSuccess);
        visit("UseLocalDataFailure", self.UseLocalDataFailure);
        visit("AskUseCloudData", self.AskUseCloudData);
        visit("UseCloudDataYes", self.UseCloudDataYes);
        visit("UseCloudDataNo", self.UseCloudDataNo);
        visit("UseCloudDataSuccess", self.UseCloudDataSuccess);
        visit("UseCloudDataFailure", self.UseCloudDataFailure);
    }
};

} // namespace Tarvex::I18N
