#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for room creation.
struct LanguageSchemeCreateServerView {
    std::string CreateServer;
    std::string CreatingServer;
    std::string ServerNameRequired;
    std::string PrivatePasswordRequired;
    std::string GeneralSettings;
    std::string AdvancedSettings;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("CreateServer", self.CreateServer);
        visit("CreatingServer", self.CreatingServer);
        visit("ServerNameRequired", self.ServerNameRequired);
        visit("PrivatePasswordRequired", self.PrivatePasswordRequired);
        visit("GeneralSettings", self.GeneralSettings);
        visit("AdvancedSettings", self.AdvancedSettings);
    }
};

} // namespace Tarvex::I18N
