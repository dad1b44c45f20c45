#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for web-service request errors.
struct LanguageSchemeXHR {
    std::string FormatError;
    std::string AuthError;
    std::string ServerOffline;
    std::string UnknownError;
    std::string Validating;
    std::string BadRequest;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        visit("FormatError", self.FormatError);
        visit("AuthError", self.AuthError);
        visit("ServerOffline", self.ServerOffline);
        visit("UnknownError", self.UnknownError);
        visit("Validating", self.Validating);
        visit("BadRequest", self.BadRequest);
    }
};

} // namespace Tarvex::I18N
